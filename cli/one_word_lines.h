// The fast path of the line path for a line that holds one plain word: an
// integer of 1 to 3999 in decimal, or a standard numeral of 1 to 3999 in
// ASCII letters, then the line end, with nothing before or between. A
// cheap guess of the value, then an exact check of the line against the
// value's text in a table made at compile time, so that a line is taken
// only when the general path would write the same bytes for it, and
// any other line is left to that path untouched: the guess never decides
// alone. Figures: bench/README.md, "One word a line".
//
// - An integer: the line end found among the first sixteen bytes
//   (cli/bytes/byte_masks.h), the digits combined eight at a time
//   (cli/decimal.h), then the line compared with the value's decimal text,
//   which also refuses any other byte, a sign and leading zeros. The answer
//   is the standard numeral, one 16-byte copy from the library's table
//   (numeral/src/standard_numerals.h, made from the one table of
//   notations).
// - A numeral: the line end found the same way, the text's key looked up
//   in the library's perfect hash of the standard numerals, whose one
//   comparison is the check. The answer is the value's decimal text, one
//   8-byte copy.
//
// COneWordLines holds what a run allows: the integers only where the
// answer is a standard numeral in ASCII letters and the direction takes an
// integer; the numerals only where the direction reads a numeral and
// --strict, if given, takes the standard form, in one case throughout.
#ifndef CLI_ONE_WORD_LINES_H
#define CLI_ONE_WORD_LINES_H

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "cli/bytes/byte_masks.h"
#include "cli/convert.h"
#include "cli/decimal.h"
#include "numeral/src/standard_numerals.h"

namespace cli {

// The decimal text of each value from 1 to 3999 as a number, its first
// byte in the lowest place as the loads read it, and its size in the
// highest byte.
constexpr std::array<std::uint64_t, numeral_detail::kStandardEnd>
MakeDecimalTexts() {
  std::array<std::uint64_t, numeral_detail::kStandardEnd> texts{};
  for (std::size_t n = 1; n < texts.size(); ++n) {
    std::size_t nSize = 0;
    for (std::size_t m = n; m > 0; m /= 10) ++nSize;
    std::uint64_t nText = std::uint64_t{nSize} << 56;
    std::size_t m = n;
    for (std::size_t i = nSize; i > 0; --i, m /= 10)
      nText |= std::uint64_t{'0' + m % 10} << (8 * (i - 1));
    texts[n] = nText;
  }
  return texts;
}

class COneWordLines {
 public:
  // Line() reads kLook bytes at its line, which must all be readable, and
  // writes up to kRoom bytes of answer.
  static constexpr std::size_t kLook = 16;
  static constexpr std::size_t kRoom = 16;

  constexpr COneWordLines(const CConversion& conversion, char cTerminator,
                          std::size_t nMaxWord) noexcept
      // Its answers are standard numerals and decimals, never words.
      : bIntegers_(!conversion.bWords &&
                   conversion.eDirection != Direction::kToNumber &&
                   numeral_detail::InStandardTable(1, conversion.notation)),
        bNumerals_(!conversion.bWords &&
                   conversion.eDirection != Direction::kToRoman &&
                   (!conversion.bStrict ||
                    conversion.notation.eForm == numeral::Form::kSubtractive)),
        bStrict_(conversion.bStrict),
        bLower_(conversion.notation.eCase == numeral::LetterCase::kLower),
        cTerminator_(cTerminator),
        nMaxWord_(std::min<std::size_t>(nMaxWord, kLook - 1)) {}

  // Whether any line may be taken.
  [[nodiscard]] constexpr bool Any() const noexcept {
    return (bIntegers_ || bNumerals_) && nMaxWord_ > 0;
  }

  // Whether the line at `p` may be one that Line() takes: its end among
  // the bytes looked at, after a word of a size that Line() takes. A look
  // of a few instructions, for a caller to try Line() only then: setting
  // up its loop costs more than this at every line that it would leave.
  template <class TBytes>
  [[nodiscard]] bool MayTake(const char* p) const noexcept {
    return MayTakeWord(p, SizeOf<TBytes>(TBytes::Load(p)));
  }
  // The same look at a word of `nSize` bytes at `p`, for Word().
  [[nodiscard]] bool MayTakeWord(const char* p,
                                 std::size_t nSize) const noexcept {
    return nSize - 1 < (IsDigit(*p) ? std::size_t{4} : nMaxWord_);
  }

  // Whether Line() must be given kStrict true.
  [[nodiscard]] constexpr bool Strict() const noexcept { return bStrict_; }

  // The line at `p`: when it is proved, its answer and line end are
  // written at `pOut`, which moves past them, and the bytes of the line
  // are returned, its line end included; otherwise 0, and nothing is
  // written. kStrict is Strict(), a constant so that the usual run does
  // not test it line by line.
  template <class TBytes, bool kStrict>
  std::size_t Line(const char* p, char*& pOut) const noexcept {
    const typename TBytes::CBlock block = TBytes::Load(p);
    const std::size_t nSize = SizeOf<TBytes>(block);
    if (nSize - 1 >= nMaxWord_ || !Answer<TBytes, kStrict>(block, nSize, pOut))
      return 0;
    *pOut++ = cTerminator_;
    return nSize + 1;
  }

  // The same proof for a word of `nSize` bytes at `p` that the caller has
  // found, with kLook bytes readable at `p`: true when its answer, without
  // a line end, was written at `pOut`, which moves past it.
  template <class TBytes, bool kStrict>
  bool Word(const char* p, std::size_t nSize, char*& pOut) const noexcept {
    return nSize - 1 < nMaxWord_ &&
           Answer<TBytes, kStrict>(TBytes::Load(p), nSize, pOut);
  }

 private:
  // The bytes before the first line end of a block; 16 when it holds none,
  // 0 for an empty line.
  template <class TBytes>
  std::size_t SizeOf(const typename TBytes::CBlock& block) const noexcept {
    return static_cast<std::uint32_t>(std::countr_zero(
        TBytes::EqualMask(block, cTerminator_) | std::uint32_t{1} << 16));
  }

  // The answer to the first nSize bytes of `block`, 1 to 15, when they are
  // proved to be a word that the path takes.
  template <class TBytes, bool kStrict>
  bool Answer(const typename TBytes::CBlock& block, std::size_t nSize,
              char*& pOut) const noexcept {
    const typename TBytes::CBlock word = TBytes::Prefix(block, nSize);
    const std::uint64_t nLow = TBytes::Low(word);
    if (IsDigit(static_cast<char>(nLow))) {
      if (!bIntegers_ || nSize > 4) return false;
      const std::uint32_t nValue =
          CombineDigits(nLow ^ (0x30 * kDigitOnes >> (8 * (8 - nSize))), nSize);
      if (nValue - 1 >= numeral_detail::kStandardEnd - 1 ||
          kDecimalTexts[nValue] != (nLow | std::uint64_t{nSize} << 56))
        return false;
      pOut = numeral_detail::WriteStandard(static_cast<std::int32_t>(nValue),
                                           bLower_, pOut);
      return true;
    }
    if (!bNumerals_) return false;
    const std::uint64_t nHigh = TBytes::High(word);
    const numeral_detail::CTextKey key = {
        nLow | numeral_detail::kEveryByte20,
        nHigh | std::uint64_t{nSize} << 56 | numeral_detail::kEveryByte20};
    const std::size_t nValue = numeral_detail::StandardCandidate(key);
    if (numeral_detail::KeyOf(numeral_detail::kStandardTexts[nValue]) != key ||
        (kStrict && !OneCase(nLow, nHigh, nSize)))
      return false;
    pOut = WriteDecimalText(kDecimalTexts[nValue], pOut);
    return true;
  }

  static constexpr bool IsDigit(char c) noexcept {
    return static_cast<unsigned char>(c - '0') <= 9;
  }

  static constexpr std::array<std::uint64_t, numeral_detail::kStandardEnd>
      kDecimalTexts = MakeDecimalTexts();

  // Writes a text of kDecimalTexts at `pOut` with one 8-byte store, in the
  // order of its bytes on any machine; returns its end.
  static char* WriteDecimalText(std::uint64_t nText, char* pOut) noexcept {
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(pOut, &nText, 8);
    } else {
      for (std::size_t i = 0; i < 8; ++i)
        pOut[i] = static_cast<char>(nText >> (8 * i));
    }
    return pOut + (nText >> 56);
  }

  // Whether the numeral's letters, sure to be letters, share one case,
  // which --strict asks of a standard numeral: the 0x20 of lower case in
  // none of the bytes kept by the masks, or in all.
  static bool OneCase(std::uint64_t nLow, std::uint64_t nHigh,
                      std::size_t nSize) noexcept {
    constexpr std::uint64_t k20 = numeral_detail::kEveryByte20;
    const std::uint64_t nLowCase = nLow & k20;
    const std::uint64_t nHighCase = nHigh & k20;
    const auto& mask = bytes::kPrefixMasks[nSize].bytes;
    return (nLowCase | nHighCase) == 0 ||
           (nLowCase == (k20 & LittleEndian<8>(mask.data())) &&
            nHighCase == (k20 & LittleEndian<8>(mask.data() + 8)));
  }

  bool bIntegers_;
  bool bNumerals_;
  bool bStrict_;
  bool bLower_;
  char cTerminator_;
  std::size_t nMaxWord_;  // the longest word taken, at most kLook - 1
};

}  // namespace cli

#endif  // CLI_ONE_WORD_LINES_H
