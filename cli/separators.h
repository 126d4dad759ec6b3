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

  // The first byte of the set in [p, pEnd), or pEnd. While every byte of
  // the set but at most one lies below 0x21, eight bytes are tested at a
  // time: (w - 0x21...) & ~w & 0x80... marks every byte below 0x21 of a
  // word w, and perhaps bytes above the first one that it marks, when w is
  // read in little-endian order (the borrow runs upwards); the same test
  // of w ^ (c * 0x01...) for 0x01 marks every byte c; each mark is looked
  // up. Figures: bench/README.md, "Finding the end of a word".
  [[nodiscard]] const char* Find(const char* p,
                                 const char* pEnd) const noexcept {
    if (nHigh_ == 0) return FindLow(p, pEnd);
    if (nHigh_ > 1) return FindEach(p, pEnd);
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    const std::uint64_t nHigh = kOnes * static_cast<unsigned char>(cHigh_);
    for (; pEnd - p >= 8; p += 8) {
      const std::uint64_t w = LittleEndian<8>(p);
      const std::uint64_t x = w ^ nHigh;
      if (const char* const pFound =
              Marked(p, ((w - 0x21 * kOnes) & ~w & (0x80 * kOnes)) |
                            ((x - kOnes) & ~x & (0x80 * kOnes))))
        return pFound;
    }
    return FindEach(p, pEnd);
  }

  // Find() for a set whose every byte lies below 0x21.
  [[nodiscard]] const char* FindLow(const char* p,
                                    const char* pEnd) const noexcept {
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    for (; pEnd - p >= 8; p += 8) {
      const std::uint64_t w = LittleEndian<8>(p);
      if (const char* const pFound =
              Marked(p, (w - 0x21 * kOnes) & ~w & (0x80 * kOnes)))
        return pFound;
    }
    return FindEach(p, pEnd);
  }

 private:
  // The first marked byte of the eight at `p` that is in the set, or null.
  [[nodiscard]] const char* Marked(const char* p,
                                   std::uint64_t nMarks) const noexcept {
    for (; nMarks != 0; nMarks &= nMarks - 1) {
      const char* const pMarked = p + std::countr_zero(nMarks) / 8;
      if (Contains(*pMarked)) return pMarked;
    }
    return nullptr;
  }

  [[nodiscard]] const char* FindEach(const char* p,
                                     const char* pEnd) const noexcept {
    while (p != pEnd && !Contains(*p)) ++p;
    return p;
  }

  constexpr void Add(char c) {
    if (stops_[static_cast<unsigned char>(c)]) return;
    stops_[static_cast<unsigned char>(c)] = true;
    if (static_cast<unsigned char>(c) > 0x20) {
      cHigh_ = c;
      ++nHigh_;
    }
  }

  std::array<bool, 256> stops_{};
  int nHigh_ = 0;   // bytes of the set above 0x20
  char cHigh_ = 0;  // the last of them
};

}  // namespace cli

#endif  // CLI_SEPARATORS_H
