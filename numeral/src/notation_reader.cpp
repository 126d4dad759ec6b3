// Reading any text in any of the notations: one pass from left to right
// that decodes UTF-8, turns each character and its bars into letter values,
// and feeds them to the right-to-left rule in the form that can be fed from
// the left (right_to_left.h).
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
  const auto* p = pBegin;

  bool bNegative = false;
  if (p != pEnd && (*p == '-' || *p == '+')) {
    bNegative = *p++ == '-';
  } else if (p != pEnd && *p >= 0x80) {
    const numeral_detail::CDecoded sign = numeral_detail::DecodeUtf8(p, text.size());
    if (sign.cCodePoint == numeral_detail::kMinusSign) {
      bNegative = true;
      p += sign.nSize;
    }
  }

  numeral_detail::CRightToLeft rule;
  bool bCharacterTooLarge = false;
  while (p != pEnd) {
    // The plain ASCII letter without a bar is by far the most common case.
    if (*p < 0x80) {
      const std::int32_t v = numeral_detail::kCharValues[*p];
      if (v == 0)
        return CharacterError(ReadError::kNotNumeralCharacter, pBegin, p, 1);
      if (++p == pEnd || *p != numeral_detail::kBarLeadByte) {
        rule.Add(v);
        continue;
      }
      --p;
    }
    CLetterRun letters;
    const numeral_detail::CDecoded character =
        numeral_detail::DecodeUtf8(p, static_cast<std::size_t>(pEnd - p));
    const char32_t c = character.cCodePoint;
    if (character.bValid && c < 0x80) {
      letters = CLetterRun{{numeral_detail::kCharValues[c]}, 1};
    } else if (character.bValid && c >= numeral_detail::kFirstNumberForm &&
               c <= numeral_detail::kLastNumberForm) {
      letters = kNumberForms[c - numeral_detail::kFirstNumberForm];
    }
    if (letters.nCount == 0) {
      const bool bBar = character.bValid && BarFactor(c) != 0;
      return CharacterError(bBar ? ReadError::kMarkWithoutCharacter
                                 : ReadError::kNotNumeralCharacter,
                            pBegin, p, character.nSize);
    }
    p += character.nSize;

    // The bars after it, multiplied together; a character beyond the 32-bit
    // range makes the whole text out of range.
    std::int64_t nFactor = 1;
    while (pEnd - p >= 2 && *p == numeral_detail::kBarLeadByte) {
      const numeral_detail::CDecoded bar = numeral_detail::DecodeUtf8(p, 2);
      const std::int64_t nBar = bar.bValid ? BarFactor(bar.cCodePoint) : 0;
      if (nBar == 0) break;
      if (nFactor <= kMaxValue) nFactor *= nBar;
      p += 2;
    }
    for (std::size_t i = 0; i < letters.nCount; ++i) {
      std::int64_t v = nFactor > kMaxValue ? kMaxValue + 1
                                           : letters.values[i] * nFactor;
      if (v > kMaxValue) {
        bCharacterTooLarge = true;
        v = kMaxValue + 1;
      }
      rule.Add(v);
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
