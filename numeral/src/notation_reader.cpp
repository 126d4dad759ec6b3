// Reading any text in any of the notations: a pass from the left that finds
// the first offending character, and one from the right that turns each
// character and its bars into letter values for CTessel's rule
// (right_to_left.h).
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "letters.h"
#include "number_forms.h"
#include "numeral/notation.h"
#include "right_to_left.h"

namespace numeral {
namespace {

using numeral_detail::kMostLetters;

constexpr std::int64_t kMaxValue = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kMinValue = std::numeric_limits<std::int32_t>::min();

// A character's letter values: one for a letter, several for a ligature.
struct CLetterRun {
  std::array<std::int32_t, kMostLetters> values{};
  std::size_t nCount = 0;  // 0: not a numeral character
};

constexpr CLetterRun RunOf(std::string_view letters) {
  CLetterRun run;
  for (const char c : letters)
    run.values[run.nCount++] =
        numeral_detail::kCharValues[static_cast<unsigned char>(c)];
  return run;
}

// The letters of every character of the Number Forms block.
constexpr auto kNumberForms = [] {
  using namespace numeral_detail;
  std::array<CLetterRun, kLastNumberForm - kFirstNumberForm + 1> forms{};
  const auto Set = [&forms](char32_t cCodePoint, const CLetterRun& run) {
    forms[cCodePoint - kFirstNumberForm] = run;
  };
  for (std::size_t i = 0; i < kLetterValues.size(); ++i) {
    const CLetterRun run{{kLetterValues[i]}, 1};
    Set(kUnicodeLetters[i], run);
    Set(kUnicodeLetters[i] + kLowerCaseOffset, run);
  }
  for (const CLigature& ligature : kLigatures) {
    Set(ligature.cCodePoint, RunOf(ligature.letters));
    if (ligature.bHasLowerCase)
      Set(ligature.cCodePoint + kLowerCaseOffset, RunOf(ligature.letters));
  }
  for (const CValuedForm& form :
       {kThousandForm, kFiveThousandForm, kTenThousandForm,
        kFiftyThousandForm, kHundredThousandForm})
    Set(form.cCodePoint, CLetterRun{{form.nValue}, 1});
  return forms;
}();

// The factor of a bar, or 0 when `cCodePoint` is not one.
constexpr std::int64_t BarFactor(char32_t cCodePoint) {
  switch (cCodePoint) {
    case numeral_detail::kCombiningMacron:
    case numeral_detail::kCombiningOverline: return 1000;
    case numeral_detail::kCombiningDoubleOverline: return 1'000'000;
    default: return 0;
  }
}

CReading CharacterError(ReadError eError, const unsigned char* pBegin,
                        const unsigned char* pAt, std::size_t nSize) {
  CReading reading;
  reading.eError = eError;
  reading.nOffset = static_cast<std::size_t>(pAt - pBegin);
  reading.nSize = nSize;
  return reading;
}

// The first pass beyond plain ASCII letters: from `p`, the first character
// that is not a numeral character, or a bar with no numeral character
// before it. Everything before `p`, back to `pFirst`, is numeral letters.
CReading FirstError(const unsigned char* pBegin, const unsigned char* pFirst,
                    const unsigned char* p, const unsigned char* pEnd) {
  while (p != pEnd) {
    if (numeral_detail::kCharValues[*p] != 0) {
      ++p;
      continue;
    }
    const numeral_detail::CDecoded character =
        numeral_detail::DecodeUtf8(p, static_cast<std::size_t>(pEnd - p));
    const char32_t c = character.cCodePoint;
    const bool bBar = character.bValid && BarFactor(c) != 0;
    // Before a bar there is a numeral character or another bar; since the
    // first error ends the pass, only the first position lacks one.
    if (bBar && p == pFirst)
      return CharacterError(ReadError::kMarkWithoutCharacter, pBegin, p,
                            character.nSize);
    const bool bNumberForm = character.bValid &&
                             c >= numeral_detail::kFirstNumberForm &&
                             c <= numeral_detail::kLastNumberForm &&
                             kNumberForms[c - numeral_detail::kFirstNumberForm]
                                     .nCount != 0;
    if (!bBar && !bNumberForm)
      return CharacterError(ReadError::kNotNumeralCharacter, pBegin, p,
                            character.nSize);
    p += character.nSize;
  }
  return {};
}

}  // namespace

CReading ReadNumeral(std::string_view text) noexcept {
  CReading reading;
  // Each character is worth at most about 2^31 (more is out of range at
  // once), so below this size the sums cannot leave 64 bits.
  if (text.size() > std::size_t{1} << 31) {
    reading.eError = ReadError::kOutOfRange;
    return reading;
  }
  const auto* const pBegin =
      reinterpret_cast<const unsigned char*>(text.data());
  const auto* const pEnd = pBegin + text.size();
  const auto* pFirst = pBegin;  // after the sign

  bool bNegative = false;
  if (pFirst != pEnd && (*pFirst == '-' || *pFirst == '+')) {
    bNegative = *pFirst++ == '-';
  } else if (pFirst != pEnd && *pFirst >= 0x80) {
    const numeral_detail::CDecoded sign =
        numeral_detail::DecodeUtf8(pFirst, text.size());
    if (sign.cCodePoint == numeral_detail::kMinusSign) {
      bNegative = true;
      pFirst += sign.nSize;
    }
  }

  // Two passes: from the left for the first error, so that the message can
  // name it, then from the right for the value. The first pass over plain
  // ASCII letters, by far the most common text, is a table look-up a byte.
  const auto* p = pFirst;
  while (p != pEnd && numeral_detail::kCharValues[*p] != 0) ++p;
  const bool bPlain = p == pEnd;
  if (!bPlain) {
    reading = FirstError(pBegin, pFirst, p, pEnd);
    if (!reading.Ok()) return reading;
  }

  numeral_detail::CRightToLeft rule;
  bool bCharacterTooLarge = false;
  if (bPlain) {
    while (p != pFirst) rule.Add(numeral_detail::kCharValues[*--p]);
  } else {
    // The text is valid UTF-8 from here on. Bars come after their character,
    // so walking back they are met first and their product waits for it.
    std::int64_t nFactor = 1;
    for (p = pEnd; p != pFirst;) {
      CLetterRun letters;
      if (*--p < 0x80) {
        letters = CLetterRun{{numeral_detail::kCharValues[*p]}, 1};
      } else {
        while ((*p & 0xC0) == 0x80) --p;  // back to the lead byte
        const char32_t c =
            numeral_detail::DecodeUtf8(p, static_cast<std::size_t>(pEnd - p))
                .cCodePoint;
        if (const std::int64_t nBar = BarFactor(c); nBar != 0) {
          if (nFactor <= kMaxValue) nFactor *= nBar;
          continue;
        }
        letters = kNumberForms[c - numeral_detail::kFirstNumberForm];
      }
      // A ligature's letters, last first, each with the bars.
      for (std::size_t i = letters.nCount; i-- > 0;) {
        const std::int64_t v = letters.values[i] * std::min(nFactor, kMaxValue + 1);
        bCharacterTooLarge = bCharacterTooLarge || v > kMaxValue;
        rule.Add(std::min(v, kMaxValue + 1));
      }
      nFactor = 1;
    }
  }

  std::int64_t nResult = rule.Result();
  if (bNegative) nResult = -nResult;
  if (bCharacterTooLarge || nResult < kMinValue || nResult > kMaxValue) {
    reading.eError = ReadError::kOutOfRange;
    return reading;
  }
  reading.nValue = static_cast<std::int32_t>(nResult);
  return reading;
}

CCharacter FirstCharacter(std::string_view text) noexcept {
  if (text.empty()) return {};
  const numeral_detail::CDecoded character = numeral_detail::DecodeUtf8(
      reinterpret_cast<const unsigned char*>(text.data()), text.size());
  return {character.cCodePoint, character.nSize, character.bValid};
}

}  // namespace numeral
