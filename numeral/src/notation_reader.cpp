// Reading any text in any of the notations, for ReadNumeral() and, with
// its steps, ExplainReading(). Letter values go to CTessel's rule
// (right_to_left.h) from the right, where a character's bars are met
// before it. A text of ASCII letters and bars takes one pass; any other
// takes a pass from the left that finds the first offending character, for
// the message, and then the general pass from the right goes on where the
// first one stopped.
#include "numeral/src/notation_reader.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "numeral/notation.h"
#include "numeral/src/letters.h"
#include "numeral/src/number_forms.h"
#include "numeral/src/reading_explainer.h"
#include "numeral/src/right_to_left.h"
#include "numeral/src/standard_numerals.h"

namespace numeral {
namespace {

using numeral_detail::kMaxValue;
using numeral_detail::kMinValue;
using numeral_detail::kMostLetters;

// A character's letter values: one for a letter, several for a ligature.
struct CLetterRun {
  std::array<std::int32_t, kMostLetters> values{};
  std::size_t nCount = 0;  // 0: not a numeral character
};

constexpr CLetterRun SingleLetter(std::int32_t nValue) {
  CLetterRun run;
  run.values[0] = nValue;
  run.nCount = 1;
  return run;
}

constexpr CLetterRun RunOf(std::string_view letters) {
  CLetterRun run;
  for (const char c : letters)
    run.values[run.nCount++] =
        numeral_detail::kCharValues[static_cast<unsigned char>(c)];
  return run;
}

// The letters of every character of the Number Forms block.
constexpr std::size_t kNumberFormCount =
    numeral_detail::kLastNumberForm - numeral_detail::kFirstNumberForm + 1;
constexpr std::array<CLetterRun, kNumberFormCount> MakeNumberForms() {
  std::array<CLetterRun, kNumberFormCount> forms{};
  const auto Set = [&forms](char32_t cCodePoint, const CLetterRun& run) {
    forms[cCodePoint - numeral_detail::kFirstNumberForm] = run;
  };
  const auto& values = numeral_detail::kLetterValues;
  for (std::size_t i = 0; i != values.size(); ++i) {
    const char32_t cUpper = numeral_detail::kUnicodeLetters[i];
    Set(cUpper, SingleLetter(values[i]));
    Set(cUpper + numeral_detail::kLowerCaseOffset, SingleLetter(values[i]));
  }
  for (const numeral_detail::CLigature& ligature : numeral_detail::kLigatures) {
    Set(ligature.cCodePoint, RunOf(ligature.letters));
    if (ligature.bHasLowerCase)
      Set(ligature.cCodePoint + numeral_detail::kLowerCaseOffset,
          RunOf(ligature.letters));
  }
  for (const numeral_detail::CValuedForm& form :
       {numeral_detail::kThousandForm, numeral_detail::kFiveThousandForm,
        numeral_detail::kTenThousandForm, numeral_detail::kFiftyThousandForm,
        numeral_detail::kHundredThousandForm})
    Set(form.cCodePoint, SingleLetter(form.nValue));
  return forms;
}
constexpr std::array<CLetterRun, kNumberFormCount> kNumberForms =
    MakeNumberForms();

// The factor of a bar, or 0 when `cCodePoint` is not one.
constexpr std::int64_t BarFactor(char32_t cCodePoint) {
  switch (cCodePoint) {
    case numeral_detail::kCombiningMacron:
    case numeral_detail::kCombiningOverline: return 1000;
    case numeral_detail::kCombiningDoubleOverline: return 1'000'000;
    default: return 0;
  }
}

// The factor of a bar that starts at `p`, or 0 when none does. Every bar is
// two bytes with the same first one (number_forms.h checks it), so a bar is
// told by its bytes, walking either way, without decoding.
constexpr auto kBarFactorBySecondByte = [] {
  std::array<std::int64_t, 256> factors{};
  for (const char32_t cBar :
       {numeral_detail::kCombiningMacron, numeral_detail::kCombiningOverline,
        numeral_detail::kCombiningDoubleOverline})
    factors[static_cast<unsigned char>(
        numeral_detail::EncodeUtf8(cBar).bytes[1])] = BarFactor(cBar);
  return factors;
}();
std::int64_t BarAt(const unsigned char* p, const unsigned char* pEnd) {
  return pEnd - p >= 2 && p[0] == numeral_detail::kBarLeadByte
             ? kBarFactorBySecondByte[p[1]]
             : 0;
}

CReading CharacterError(ReadError eError, const unsigned char* pBegin,
                        const unsigned char* pAt,
                        const numeral_detail::CDecoded& character) {
  CReading reading;
  reading.eError = eError;
  reading.nOffset = static_cast<std::size_t>(pAt - pBegin);
  reading.nSize = character.nSize;
  reading.cCodePoint = character.cCodePoint;
  return reading;
}

// The pass from the left: the first character after the sign (at
// `pFirst`) that is not a numeral character, or a bar with no numeral
// character before it; no error when there is none. Offsets count from
// `pBegin`.
CReading FirstError(const unsigned char* pBegin, const unsigned char* pFirst,
                    const unsigned char* pEnd) {
  const unsigned char* p = pFirst;
  while (p != pEnd) {
    if (numeral_detail::kCharValues[*p] != 0) {
      ++p;
      continue;
    }
    // Before a bar there is a numeral character or another bar; since the
    // first error ends the pass, only the first position lacks one.
    if (BarAt(p, pEnd) != 0) {
      if (p == pFirst)
        return CharacterError(ReadError::kMarkWithoutCharacter, pBegin, p,
                              numeral_detail::DecodeUtf8(p, 2));
      p += 2;
      continue;
    }
    const numeral_detail::CDecoded character =
        numeral_detail::DecodeUtf8(p, static_cast<std::size_t>(pEnd - p));
    if (!character.bValid)
      return CharacterError(ReadError::kInvalidUtf8, pBegin, p, character);
    const char32_t c = character.cCodePoint;
    const bool bNumberForm =
        c >= numeral_detail::kFirstNumberForm &&
        c <= numeral_detail::kLastNumberForm &&
        kNumberForms[c - numeral_detail::kFirstNumberForm].nCount != 0;
    if (!bNumberForm)
      return CharacterError(ReadError::kNotNumeralCharacter, pBegin, p,
                            character);
    p += character.nSize;
  }
  return {};
}

// The steps of ReadNumeral(), which nobody sees: every call compiles to
// nothing, so that ReadNumeral() runs the instructions it would run if the
// reading had no steps.
struct CNoSteps {
  static constexpr bool kExplains = false;
  void Letter(const numeral_detail::CTakenLetter& /*letter*/) {}
  void Sign(const CSign& /*sign*/) {}
};

// The rule over letter values taken from the right, and whether one of
// them, with its bars, lies beyond the 32-bit range. Each letter, with
// what the rule made of it, goes to the steps; [pAt, pAfter) are the bytes
// of its character, bars included.
template <class TSteps>
class CLetterValues {
 public:
  explicit CLetterValues(TSteps& steps) : steps_(steps) {}

  void Letter(std::int64_t v, const unsigned char* pAt,
              const unsigned char* pAfter) {
    Take(v, v, 1, pAt, pAfter);
  }
  void Letter(std::int64_t nLetter, std::int64_t nFactor,
              const unsigned char* pAt, const unsigned char* pAfter) {
    const std::int64_t v = nLetter * nFactor;
    bTooLarge_ = bTooLarge_ || v > kMaxValue;
    Take(std::min(v, kMaxValue + 1), nLetter, nFactor, pAt, pAfter);
  }

  [[nodiscard]] bool TooLarge() const { return bTooLarge_; }
  [[nodiscard]] std::int64_t Result() const { return rule_.Result(); }

 private:
  void Take(std::int64_t v, std::int64_t nLetter, std::int64_t nFactor,
            const unsigned char* pAt, const unsigned char* pAfter) {
    const std::int64_t nRight = rule_.Right();
    rule_.Add(v);
    steps_.Letter(
        {pAt, pAfter, nLetter, nFactor, v, nRight, rule_.Subtracting()});
  }

  numeral_detail::CRightToLeft<std::int64_t, numeral_detail::Signing::kMasked>
      rule_;
  bool bTooLarge_ = false;
  TSteps& steps_;
};

// The factor of bars so far and one more, held just above the range,
// which keeps the products in 64 bits.
std::int64_t WithBar(std::int64_t nFactor, std::int64_t nBar) {
  return std::min(nFactor * nBar, kMaxValue + 1);
}

// One pass from the right over a text of ASCII letters and bars, all that
// ASCII and the vinculum write, rather than the pass from the left that
// looks for an error and the general pass after it (bench/README.md, "One
// pass for letters and bars"). A bar is a lead byte and a second one,
// which cannot be the second byte of anything else, so walking back meets
// the same characters as walking forward.
// Returns `pFirst` when the whole text is read; at the first byte that is
// neither, or at a bar with no letter before it, it stops and returns the
// end of the part left to the other passes, whose reading goes on from
// there.
template <class TSteps>
const unsigned char* ReadLettersAndBars(const unsigned char* pFirst,
                                        const unsigned char* pEnd,
                                        CLetterValues<TSteps>& values) {
  for (const unsigned char* p = pEnd; p != pFirst;) {
    const unsigned char* const pAfter = p;
    std::int32_t v = numeral_detail::kCharValues[*--p];
    if (v != 0) {
      values.Letter(v, p, pAfter);
      continue;
    }
    // Bars, and the letter before them.
    std::int64_t nFactor = 1;
    do {
      const std::int64_t nBar = kBarFactorBySecondByte[*p];
      if (nBar == 0 || p - pFirst < 2 || p[-1] != numeral_detail::kBarLeadByte)
        return pAfter;
      nFactor = WithBar(nFactor, nBar);
      p -= 2;
      v = numeral_detail::kCharValues[*p];
    } while (v == 0);
    values.Letter(v, nFactor, p, pAfter);
  }
  return pFirst;
}

// Goes on from the right with the part [pFirst, pEnd) of a text that
// FirstError() has found valid.
template <class TSteps>
void ReadValidText(const unsigned char* pFirst, const unsigned char* pEnd,
                   CLetterValues<TSteps>& values) {
  std::int64_t nFactor = 1;  // of the bars met since the last character
  const unsigned char* pAfter = pEnd;  // the end of those bars
  for (const unsigned char* p = pEnd; p != pFirst;) {
    if (*--p < 0x80) {
      values.Letter(numeral_detail::kCharValues[*p], nFactor, p, pAfter);
      nFactor = 1;
      pAfter = p;
      continue;
    }
    while ((*p & 0xC0) == 0x80) --p;  // back to the lead byte
    if (const std::int64_t nBar = BarAt(p, pEnd); nBar != 0) {
      nFactor = WithBar(nFactor, nBar);
      continue;
    }
    const char32_t c =
        numeral_detail::DecodeUtf8(p, static_cast<std::size_t>(pEnd - p))
            .cCodePoint;
    // A ligature's letters, last first, each with the bars.
    const CLetterRun& letters =
        kNumberForms[c - numeral_detail::kFirstNumberForm];
    for (std::size_t i = letters.nCount; i-- > 0;)
      values.Letter(letters.values[i], nFactor, p, pAfter);
    nFactor = 1;
    pAfter = p;
  }
}

// The reading of ReadNumeral() and ExplainReading(), which hands its steps
// to `steps`.
template <class TSteps>
CReading ReadText(std::string_view text, TSteps& steps) {
  const auto* const pBegin =
      reinterpret_cast<const unsigned char*>(text.data());
  const auto* const pEnd = pBegin + text.size();
  const CSign sign = ReadSign(text);
  const auto* const pFirst = pBegin + sign.nSize;

  CReading reading;
  // Up to the bound no sum can leave 64 bits, whatever the characters: each
  // is worth at most about 2^31 (more is out of range at once).
  if (text.size() > numeral_detail::kLongestSummed &&
      numeral_detail::RefusedBeyondBound(text, reading))
    return reading;
  // A text with a character error gets no steps: the pass from the right
  // would have handed out some before the pass from the left found it.
  if constexpr (TSteps::kExplains) {
    reading = FirstError(pBegin, pFirst, pEnd);
    if (!reading.Ok()) return reading;
  }
  CLetterValues<TSteps> values(steps);
  if (const unsigned char* const pRest =
          ReadLettersAndBars(pFirst, pEnd, values);
      pRest != pFirst) {
    reading = FirstError(pBegin, pFirst, pEnd);
    if (!reading.Ok()) return reading;
    ReadValidText(pFirst, pRest, values);
  }
  steps.Sign(sign);
  std::int64_t nResult = values.Result();
  if (sign.bNegative) nResult = -nResult;
  if (values.TooLarge() || nResult < kMinValue || nResult > kMaxValue) {
    reading.eError = ReadError::kOutOfRange;
    return reading;
  }
  reading.nValue = static_cast<std::int32_t>(nResult);
  return reading;
}

}  // namespace

CReading ReadNumeral(std::string_view text) noexcept {
  // A standard numeral of 1 to 3999 in ASCII letters is looked up whole,
  // one hash and one comparison instead of a walk over its letters
  // (bench/README.md, "The standard numerals' table"); any other text is
  // read as below.
  if (const std::int32_t nStandard = numeral_detail::ReadStandard(text)) {
    CReading standard;
    standard.nValue = nStandard;
    return standard;
  }
  CNoSteps steps;
  return ReadText(text, steps);
}

CReading ExplainReading(std::string_view text, CVisitor<CReadingStep> visitor) {
  numeral_detail::CReadingExplainer steps(text, visitor);
  return ReadText(text, steps);
}

CSign ReadSign(std::string_view text) noexcept {
  constexpr std::string_view kMinusSign = "\xE2\x88\x92";  // U+2212 in UTF-8
  if (text.starts_with('-') || text.starts_with('+'))
    return {text[0] == '-', 1};
  if (text.starts_with(kMinusSign)) return {true, kMinusSign.size()};
  return {};
}

CCharacter FirstCharacter(std::string_view text) noexcept {
  if (text.empty()) return {};
  const numeral_detail::CDecoded character = numeral_detail::DecodeUtf8(
      reinterpret_cast<const unsigned char*>(text.data()), text.size());
  return {character.cCodePoint, character.nSize, character.bValid};
}

}  // namespace numeral

bool numeral_detail::RefusedBeyondBound(std::string_view text,
                                        numeral::CReading& reading) {
  using numeral::ReadError;
  const auto* const pBegin =
      reinterpret_cast<const unsigned char*>(text.data());
  const auto* const pEnd = pBegin + text.size();
  const auto* const pFirst = pBegin + numeral::ReadSign(text).nSize;
  const auto NotALetter = [](unsigned char c) { return kCharValues[c] == 0; };
  if (std::find_if(pFirst, pEnd, NotALetter) == pEnd) return false;
  reading = numeral::FirstError(pBegin, pFirst, pEnd);
  if (reading.Ok()) reading.eError = ReadError::kOutOfRange;
  return true;
}
