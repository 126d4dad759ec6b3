// The bytes that separate numeral's words, defined once: the help, the
// manual page and every reader take the set from kSeparators, and a test
// holds the manual page to it. A word is a run of bytes between them; NUL
// and every byte from 0x21 up are parts of words.
//
// CStopSet is the set of bytes that end a word in one run of the program:
// the separators, and whatever else ends a field there (the NUL of -z, the
// first byte of a -d delimiter).
#ifndef CLI_SEPARATORS_H
#define CLI_SEPARATORS_H

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "cli/little_endian.h"

namespace cli {

// Blank, tab, LF, vertical tab, form feed and CR.
inline constexpr std::string_view kSeparators = " \t\n\v\f\r";

class CStopSet {
 public:
  // The separators and `extra`, bytes that end a word as well.
  explicit constexpr CStopSet(std::string_view extra = {}) {
    for (const char c : kSeparators) Add(c);
    for (const char c : extra) Add(c);
  }

  [[nodiscard]] constexpr bool Contains(char c) const noexcept {
    return stops_[static_cast<unsigned char>(c)];
  }

  // The first byte of the set in [p, pEnd), or pEnd.
  [[nodiscard]] const char* Find(const char* p,
                                 const char* pEnd) const noexcept {
    return bAllLow_ ? FindLow(p, pEnd) : FindEach(p, pEnd);
  }

  // Find() for a set whose every byte lies below 0x21, eight bytes at a
  // time: only a byte below 0x21 can be one, and (w - 0x21...) & ~w &
  // 0x80... marks every such byte of a word w, and perhaps bytes above the
  // first one that it marks, when w is read in little-endian order (the
  // borrow runs upwards); each mark is looked up. Figures: bench/README.md,
  // "Finding the end of a word".
  [[nodiscard]] const char* FindLow(const char* p,
                                    const char* pEnd) const noexcept {
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    for (; pEnd - p >= 8; p += 8) {
      const std::uint64_t w = LittleEndian<8>(p);
      for (std::uint64_t nMarks = (w - 0x21 * kOnes) & ~w & (0x80 * kOnes);
           nMarks != 0; nMarks &= nMarks - 1) {
        const char* const pMarked = p + std::countr_zero(nMarks) / 8;
        if (Contains(*pMarked)) return pMarked;
      }
    }
    return FindEach(p, pEnd);
  }

 private:
  [[nodiscard]] const char* FindEach(const char* p,
                                     const char* pEnd) const noexcept {
    while (p != pEnd && !Contains(*p)) ++p;
    return p;
  }

  constexpr void Add(char c) {
    stops_[static_cast<unsigned char>(c)] = true;
    if (static_cast<unsigned char>(c) > 0x20) bAllLow_ = false;
  }

  // A table rather than comparisons one by one: bench/README.md, "Finding
  // the end of a word".
  std::array<bool, 256> stops_{};
  bool bAllLow_ = true;
};

}  // namespace cli

#endif  // CLI_SEPARATORS_H
