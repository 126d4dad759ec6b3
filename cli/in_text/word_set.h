// The fixed word lists of the detector as sets to look words up in, and
// the check of a list's limits where it is compiled: the context keeps the
// words before a candidate in lower case and at most kWordPrefix bytes, so
// an entry in another case or longer would silently never match.
#ifndef CLI_IN_TEXT_WORD_SET_H
#define CLI_IN_TEXT_WORD_SET_H

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "cli/in_text/characters.h"

namespace cli::in_text {

// The bytes of a word that the memory of the text keeps, in lower case.
inline constexpr std::size_t kWordPrefix = 15;

enum class WordCase : std::uint8_t { kLower, kUpper, kTitle };

// Whether every entry of `words` is in `eCase`, of ASCII letters and at
// most `nMax` bytes, and none is empty: for static_assert beside a list.
template <std::size_t N>
constexpr bool WordsFit(const std::array<std::string_view, N>& words,
                        WordCase eCase, std::size_t nMax = kWordPrefix) {
  for (const std::string_view word : words) {
    if (word.empty() || word.size() > nMax) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
      const bool bUpper =
          eCase == WordCase::kUpper || (eCase == WordCase::kTitle && i == 0);
      if (!(bUpper ? IsAsciiUpper(word[i]) : IsAsciiLower(word[i])))
        return false;
    }
  }
  return true;
}

// A fixed list of words, looked up in a table of at least four slots a
// word by a hash of the word's size and its first two and last two bytes,
// with open addressing: a look-up most often compares one word, where a
// binary search of the sorted list took up to eight steps
// (bench/README.md, "In-text scan").
template <std::size_t N>
class CWordSet {
 public:
  constexpr explicit CWordSet(const std::array<std::string_view, N>& words)
      : words_(words) {
    for (std::size_t i = 0; i < N; ++i) {
      std::size_t nSlot = Slot(words[i]);
      while (slots_[nSlot] != 0) nSlot = (nSlot + 1) & kMask;
      slots_[nSlot] = static_cast<std::uint16_t>(i + 1);
    }
  }

  // The place of `word` in the list, or N.
  [[nodiscard]] constexpr std::size_t Find(std::string_view word) const {
    for (std::size_t nSlot = Slot(word); slots_[nSlot] != 0;
         nSlot = (nSlot + 1) & kMask) {
      const std::size_t i = slots_[nSlot] - 1u;
      if (Equal(words_[i], word)) return i;
    }
    return N;
  }
  [[nodiscard]] constexpr bool Has(std::string_view word) const {
    return Find(word) != N;
  }

 private:
  static constexpr std::size_t kSlots = std::bit_ceil(4 * N);
  static constexpr std::size_t kMask = kSlots - 1;
  static_assert(N < 0xFFFF);

  static constexpr std::size_t Slot(std::string_view word) {
    if (word.empty()) return 0;
    const std::size_t n = word.size();
    const auto at = [word](std::size_t i) {
      return static_cast<std::uint64_t>(static_cast<unsigned char>(word[i]));
    };
    const std::uint64_t nKey = n | at(0) << 8 | at(n > 1 ? 1 : 0) << 16 |
                               at(n - 1) << 24 | at(n > 1 ? n - 2 : 0) << 32;
    // The high bits of a multiplication by 2^64 over the golden ratio.
    return static_cast<std::size_t>((nKey * 0x9E3779B97F4A7C15u) >> 32) & kMask;
  }
  // Compared in line: the words are short, and a call to memcmp cost
  // more than the comparing.
  static constexpr bool Equal(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (a[i] != b[i]) return false;
    return true;
  }

  std::array<std::string_view, N> words_;
  std::array<std::uint16_t, kSlots> slots_{};
};

}  // namespace cli::in_text

#endif  // CLI_IN_TEXT_WORD_SET_H
