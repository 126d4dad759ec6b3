// The fixed word lists of the detector merged into one table to look words
// up in, and the check of a list's limits where it is compiled: the context
// keeps the words before a candidate in lower case and at most kWordPrefix
// bytes, so an entry in another case or longer would silently never match.
#ifndef CLI_IN_TEXT_WORD_SET_H
#define CLI_IN_TEXT_WORD_SET_H

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "cli/in_text/characters.h"
#include "numeral/src/byte_loads.h"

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

// A word of at most kWordPrefix bytes as two numbers, its bytes from the
// lowest place up, zero above the last, and its size in the top byte: two
// keys are equal exactly when the words are, so that a look-up compares
// two numbers where it compared byte by byte (bench/README.md, "In-text
// candidates", "one table of every list").
struct CWordKey {
  std::uint64_t nLow = 0;
  std::uint64_t nHigh = 0;

  // The key of `word`, in lower case when `bLower` (ASCII letters only);
  // no key (nothing matches it) when it is empty or longer than
  // kWordPrefix.
  [[nodiscard]] static constexpr CWordKey Of(std::string_view word,
                                             bool bLower = false) {
    const std::size_t n = word.size();
    if (n == 0 || n > kWordPrefix) return {};
    CWordKey key;
    if (n <= 8) {
      key.nLow = numeral_detail::LowBytes(word.data(), n);
    } else {
      key.nLow = numeral_detail::LittleEndian<8>(word.data());
      key.nHigh = numeral_detail::LowBytes(word.data() + 8, n - 8);
    }
    if (bLower) {
      key.nLow |= BytesInRange(key.nLow, 'A', 'Z') >> 2;
      key.nHigh |= BytesInRange(key.nHigh, 'A', 'Z') >> 2;
    }
    key.nHigh |= static_cast<std::uint64_t>(n) << 56;
    return key;
  }
  // The key of the word of `nSize` bytes kept in `cKept`, zero beyond them
  // (the memory's words, CWord): two loads, nothing to cut or pad.
  [[nodiscard]] static constexpr CWordKey OfKept(
      const std::array<char, kWordPrefix>& cKept, std::size_t nSize) {
    return {numeral_detail::LittleEndian<8>(cKept.data()),
            numeral_detail::LittleEndian<8>(cKept.data() + 7) >> 8 |
                static_cast<std::uint64_t>(nSize) << 56};
  }
  constexpr bool operator==(const CWordKey&) const = default;
};

// What the table knows of a word: the set of the lists it is in, as bits,
// and its place in the list of records that a caller chose (the section
// words), or 0xFFFF.
struct CWordFacts {
  std::uint32_t nLists = 0;
  std::uint16_t nPlace = 0xFFFF;
};

// Every fixed word list in one table, of room for `N` words, so that one
// look-up of a word answers for all the lists it may be in, where a rule
// probed a table of each list in turn (bench/README.md, "In-text
// candidates", "one table of every list"). Open addressing in at least
// four slots a word, by a hash of the word's key: a look-up most often
// compares one key.
template <std::size_t N>
class CWordTable {
 public:
  // `word` (in lower case when `bLower`) is in the list of bit `nList`, at
  // `nPlace` of the list of records if it is that one. A word added again
  // gains the list.
  constexpr void Add(std::string_view word, std::uint32_t nList,
                     std::uint16_t nPlace = 0xFFFF, bool bLower = false) {
    const CWordKey key = CWordKey::Of(word, bLower);
    std::size_t nSlot = Slot(key);
    for (; slots_[nSlot] != 0; nSlot = (nSlot + 1) & kMask) {
      CEntry& entry = entries_[slots_[nSlot] - 1u];
      if (entry.key == key) {
        entry.facts.nLists |= nList;
        if (nPlace != 0xFFFF) entry.facts.nPlace = nPlace;
        return;
      }
    }
    entries_[nEntries_] = {key, {nList, nPlace}};
    slots_[nSlot] = static_cast<std::uint16_t>(++nEntries_);
  }

  // What the lists have of the word of `key`: no list when none has it.
  [[nodiscard]] constexpr CWordFacts Find(const CWordKey& key) const {
    for (std::size_t nSlot = Slot(key); slots_[nSlot] != 0;
         nSlot = (nSlot + 1) & kMask) {
      const CEntry& entry = entries_[slots_[nSlot] - 1u];
      if (entry.key == key) return entry.facts;
    }
    return {};
  }

 private:
  static constexpr std::size_t kSlots = std::bit_ceil(4 * N);
  static constexpr std::size_t kMask = kSlots - 1;
  static_assert(N < 0xFFFF);

  struct CEntry {
    CWordKey key;
    CWordFacts facts;
  };

  static constexpr std::size_t Slot(const CWordKey& key) {
    // The high bits of a multiplication by 2^64 over the golden ratio.
    const std::uint64_t nMixed =
        (key.nLow ^ (key.nHigh * 0xC2B2AE3D27D4EB4Fu)) * 0x9E3779B97F4A7C15u;
    return static_cast<std::size_t>(nMixed >> 40) & kMask;
  }

  std::array<CEntry, N> entries_{};
  std::array<std::uint16_t, kSlots> slots_{};
  std::size_t nEntries_ = 0;
};

}  // namespace cli::in_text

#endif  // CLI_IN_TEXT_WORD_SET_H
