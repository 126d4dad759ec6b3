// The standard numerals from 1 to 3999 in ASCII letters, whole: the fast
// paths of the writer and the reader for the values and texts that most
// callers meet. Each text is held in 16 bytes, so that one copy writes it;
// a perfect hash of the texts finds the value of a text with one look-up
// and one comparison. The tables are made at compile time
// (standard_numerals.cpp). Everything else, and every text the hash does not
// know, goes the general way, which the tests hold these paths equal to.
//
// Words are put together from bytes in little-endian order on every
// platform (byte_loads.h), so that the hash and the tables are the same on a
// big-endian machine.
#ifndef NUMERAL_SRC_STANDARD_NUMERALS_H
#define NUMERAL_SRC_STANDARD_NUMERALS_H

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "numeral/notation.h"
#include "numeral/src/byte_loads.h"

namespace numeral_detail {

// The values that the tables hold: 1 to kStandardEnd - 1.
inline constexpr std::int32_t kStandardEnd = 4000;

// Whether the table holds the text of `nValue` in `notation`: the
// subtractive form in ASCII letters, upper or lower case, below 4000, where
// every style of large values writes the same.
constexpr bool InStandardTable(std::int32_t nValue,
                               const numeral::CNotation& notation) {
  return notation.eLetters == numeral::Letters::kAscii &&
         notation.eForm == numeral::Form::kSubtractive && nValue > 0 &&
         nValue < kStandardEnd;
}

// A standard numeral's upper-case text, then zero bytes, and its size (at
// most 15) in the last byte. Index 0 is all zeros, which no text matches.
using CStandardText = std::array<unsigned char, 16>;
extern const std::array<CStandardText, kStandardEnd> kStandardTexts;

// The perfect hash: a text's bucket gives the number that its slot is
// moved by, and the slot gives the value whose text it may be (0: none).
inline constexpr int kBucketBits = 12;
inline constexpr int kSlotBits = 13;
extern const std::array<std::uint16_t, std::size_t{1} << kBucketBits>
    kStandardShifts;
extern const std::array<std::uint16_t, std::size_t{1} << kSlotBits>
    kStandardSlots;

// A text of 1 to 15 bytes as the hash sees it: the bytes, zero bytes up to
// 15, and the size, as two words; every byte with 0x20 set, which is lower
// case for a letter and makes the look-up blind to case. Only a letter
// becomes a lower-case numeral letter this way (I and i are the only
// bytes that become i), so a text of letters in any mix of cases matches
// the same entry, and nothing else does.
struct CTextKey {
  std::uint64_t nLow = 0;
  std::uint64_t nHigh = 0;
  friend constexpr bool operator==(const CTextKey&, const CTextKey&) = default;
};
inline constexpr std::uint64_t kEveryByte20 = 0x2020202020202020;

// The text's bytes are read without reaching past its end: beyond the
// first eight, the rest by one load that ends at the text's end.
template <class TByte>
constexpr CTextKey KeyOf(const TByte* p, std::size_t nSize) {
  CTextKey key;
  if (nSize > 8) {
    key.nLow = LittleEndian<8>(p);
    key.nHigh = LittleEndian<8>(p + nSize - 8) >> (8 * (16 - nSize));
  } else {
    key.nLow = LowBytes(p, nSize);
  }
  key.nHigh |= std::uint64_t{nSize} << 56;
  key.nLow |= kEveryByte20;
  key.nHigh |= kEveryByte20;
  return key;
}

constexpr CTextKey KeyOf(const CStandardText& text) {
  return {LittleEndian<8>(text.data()) | kEveryByte20,
          LittleEndian<8>(text.data() + 8) | kEveryByte20};
}

// The key mixed into 64 bits: the top kBucketBits are the bucket, the
// kSlotBits below them the slot before its shift.
constexpr std::uint64_t HashOf(const CTextKey& key) {
  std::uint64_t h =
      key.nLow * 0x9E3779B97F4A7C15 ^ key.nHigh * 0xC2B2AE3D27D4EB4F;
  h ^= h >> 29;
  return h * 0x165667B19E3779F9;
}
constexpr std::size_t BucketOf(std::uint64_t nHash) {
  return static_cast<std::size_t>(nHash >> (64 - kBucketBits));
}
constexpr std::size_t SlotOf(std::uint64_t nHash) {
  return static_cast<std::size_t>(nHash >> (64 - kBucketBits - kSlotBits)) &
         ((std::size_t{1} << kSlotBits) - 1);
}

// The one value whose standard numeral may have the key `key`, as KeyOf()
// makes it, 0 to kStandardEnd - 1: it has it when KeyOf() of its text is
// `key` (never for 0, whose text is empty).
inline std::size_t StandardCandidate(const CTextKey& key) noexcept {
  const std::uint64_t nHash = HashOf(key);
  return kStandardSlots[SlotOf(nHash) ^ kStandardShifts[BucketOf(nHash)]];
}

// The value whose standard numeral has the key `key`; 0 when none has it.
inline std::int32_t ReadStandardKey(const CTextKey& key) noexcept {
  const std::size_t nValue = StandardCandidate(key);
  return KeyOf(kStandardTexts[nValue]) == key
             ? static_cast<std::int32_t>(nValue)
             : 0;
}

// The value of `text` when it is the standard numeral of 1 to 3999 in
// ASCII letters, of either case or any mix of them; 0 when it is not.
inline std::int32_t ReadStandard(std::string_view text) noexcept {
  if (text.empty() || text.size() > 15) return 0;
  return ReadStandardKey(KeyOf(text.data(), text.size()));
}

// Writes the standard numeral of 1 <= nValue < kStandardEnd at `pOut`, in
// upper or lower case, as one copy of 16 bytes; returns the text's end.
inline char* WriteStandard(std::int32_t nValue, bool bLower,
                           char* pOut) noexcept {
  const CStandardText& text = kStandardTexts[static_cast<std::size_t>(nValue)];
  std::uint64_t nWords[2];
  std::memcpy(nWords, text.data(), sizeof nWords);
  if (bLower) {  // lower case is every letter with 0x20
    nWords[0] |= kEveryByte20;
    nWords[1] |= kEveryByte20;
  }
  std::memcpy(pOut, nWords, sizeof nWords);
  return pOut + text[15];
}

}  // namespace numeral_detail

#endif  // NUMERAL_SRC_STANDARD_NUMERALS_H
