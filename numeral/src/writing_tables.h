// The writer's tables: every piece of text a numeral is made of, one table
// per decimal place, letter set, number of bars and form, all made at
// compile time, so that writing a value costs a handful of copies.
#ifndef NUMERAL_SRC_WRITING_TABLES_H
#define NUMERAL_SRC_WRITING_TABLES_H

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "concise_form.h"
#include "letters.h"
#include "number_forms.h"
#include "numeral/notation.h"

namespace numeral_detail {

// The text of one decimal digit, copied whole: kRoom bytes in all. A
// subtractive piece has up to four characters of three bytes, each followed
// by up to two bars of two bytes, 28 bytes; an additive one up to five, 35.
inline constexpr std::size_t kSubtractiveRoom = 32;
inline constexpr std::size_t kAdditiveRoom = 40;
template <std::size_t kRoom>
struct CPiece {
  std::array<char, kRoom - 1> bytes{};
  std::uint8_t nSize = 0;

  constexpr void Append(const CUtf8& character, int nBars) {
    for (std::size_t i = 0; i < character.nSize; ++i)
      bytes[nSize++] = character.bytes[i];
    const CUtf8 bar = EncodeUtf8(kCombiningOverline);
    for (int n = 0; n < nBars; ++n) {
      bytes[nSize++] = bar.bytes[0];
      bytes[nSize++] = bar.bytes[1];
    }
  }
};
template <std::size_t kRoom>
using CDigitTable = std::array<CPiece<kRoom>, 10>;

// Whether the digit `d` is written as a smaller character before a larger
// one: 4 and 9, in every form but the additive one.
constexpr bool IsSubtractivePair(std::int32_t d, numeral::Form eForm) {
  return eForm != numeral::Form::kAdditive && IsPairDigit(d);
}

// The steps that a pair's smaller letter may take in `eForm`: the
// spreadsheet form's number, 0 for the others.
constexpr int ConciseSteps(numeral::Form eForm) {
  switch (eForm) {
    case numeral::Form::kConcise1: return 1;
    case numeral::Form::kConcise2: return 2;
    case numeral::Form::kConcise3: return 3;
    case numeral::Form::kConcise4: return 4;
    case numeral::Form::kSubtractive:
    case numeral::Form::kAdditive: return 0;
  }
  return 0;
}

// The digits 0 to 9 from the characters for one, five and ten of the
// place: "", I, II, III, then IV or IIII, V, VI, VII, VIII, then IX or
// VIIII.
template <std::size_t kRoom>
constexpr CDigitTable<kRoom> MakeDigits(const CUtf8& one, const CUtf8& five,
                                        const CUtf8& ten, int nBars,
                                        numeral::Form eForm) {
  CDigitTable<kRoom> digits{};
  for (std::int32_t d = 1; d <= 9; ++d) {
    CPiece<kRoom>& piece = digits[static_cast<std::size_t>(d)];
    if (IsSubtractivePair(d, eForm)) {
      piece.Append(one, nBars);
      piece.Append(d == 4 ? five : ten, nBars);
      continue;
    }
    if (d >= 5) piece.Append(five, nBars);
    for (std::int32_t n = 0; n < d % 5; ++n) piece.Append(one, nBars);
  }
  return digits;
}

// The letter of one of the seven values in a letter set.
constexpr CUtf8 Letter(std::int32_t nValue, numeral::Letters eLetters,
                       numeral::LetterCase eCase) {
  const bool bUpper = eCase == numeral::LetterCase::kUpper;
  const char cUpper = UpperLetter(nValue);
  if (eLetters == numeral::Letters::kAscii)
    return EncodeUtf8(bUpper ? char32_t(cUpper) : char32_t(cUpper - 'A' + 'a'));
  const auto* const pValue =
      std::find(kLetterValues.begin(), kLetterValues.end(), nValue);
  const char32_t cCodePoint =
      kUnicodeLetters[static_cast<std::size_t>(pValue - kLetterValues.begin())];
  return EncodeUtf8(bUpper ? cCodePoint : cCodePoint + kLowerCaseOffset);
}

inline constexpr int kMostBars = 2;  // the millions of the vinculum

// The pairs of the spreadsheet forms whose smaller letter has taken a step
// or more, at one place: [0 for a 4, 1 for a 9][steps - 1]. The pairs of
// no step are the subtractive form's own 4 and 9.
template <std::size_t kRoom>
using CPairTable = std::array<std::array<CPiece<kRoom>, kMostConciseSteps>, 2>;

// The pairs at the place of power `i` of a numeral whose letters, smallest
// first, are `letters` (I V X L C D M, or the apostrophus's M ↁ ↂ ↇ ↈ for
// its thousands), each followed by nBars bars: the larger letter is the
// place's five or ten, the smaller one `steps` letters below its one.
template <std::size_t kRoom, std::size_t kLetters>
constexpr CPairTable<kRoom> MakePairs(
    const std::array<CUtf8, kLetters>& letters, std::size_t i, int nBars) {
  CPairTable<kRoom> pairs{};
  for (std::size_t nNine = 0; nNine < 2; ++nNine)
    for (std::size_t nSteps = 1;
         nSteps <= std::min<std::size_t>(kMostConciseSteps, 2 * i); ++nSteps) {
      CPiece<kRoom>& piece = pairs[nNine][nSteps - 1];
      piece.Append(letters[2 * i - nSteps], nBars);
      piece.Append(letters[2 * i + 1 + nNine], nBars);
    }
  return pairs;
}

// The spreadsheet forms' pairs of one letter set: [bars][power] for the
// ones, tens and hundreds (the ones' pairs take no step and stay empty),
// and the apostrophus thousands' [power], for its thousands and ten
// thousands.
struct CPairTables {
  std::array<std::array<CPairTable<kSubtractiveRoom>, 3>, kMostBars + 1>
      places{};
  std::array<CPairTable<kSubtractiveRoom>, 2> apostrophus{};
};

// Everything one letter set needs in one form.
template <std::size_t kRoom>
struct CLetterTables {
  // [bars][place]: ones, tens, hundreds, thousands. The thousands hold
  // only 0 to 3, the most a value below 4000 has; the rest stay empty.
  std::array<std::array<CDigitTable<kRoom>, 4>, kMostBars + 1> places{};
  CUtf8 thousand;  // M, repeated for the thousands
  // The apostrophus thousands, M ↁ ↂ for one, five and ten, and its ten
  // thousands, ↂ ↇ ↈ, the same in every letter set.
  CDigitTable<kRoom> apostrophusThousands{};
  CDigitTable<kRoom> apostrophusTenThousands{};
};

template <std::size_t kRoom>
constexpr CLetterTables<kRoom> MakeLetterTables(numeral::Letters eLetters,
                                                numeral::LetterCase eCase,
                                                numeral::Form eForm) {
  CLetterTables<kRoom> tables;
  for (int nBars = 0; nBars <= kMostBars; ++nBars) {
    auto& places = tables.places[static_cast<std::size_t>(nBars)];
    std::int32_t nUnit = 1;
    for (std::size_t i = 0; i < 3; ++i, nUnit *= 10)
      places[i] = MakeDigits<kRoom>(
          Letter(nUnit, eLetters, eCase), Letter(5 * nUnit, eLetters, eCase),
          Letter(10 * nUnit, eLetters, eCase), nBars, eForm);
    // Only 0 to 3 thousands, so only the one is needed.
    const CDigitTable<kRoom> thousands = MakeDigits<kRoom>(
        Letter(1000, eLetters, eCase), CUtf8{}, CUtf8{}, nBars, eForm);
    std::copy_n(thousands.begin(), 4, places[3].begin());
  }
  tables.thousand = Letter(1000, eLetters, eCase);
  tables.apostrophusThousands = MakeDigits<kRoom>(
      tables.thousand, EncodeUtf8(kFiveThousandForm.cCodePoint),
      EncodeUtf8(kTenThousandForm.cCodePoint), 0, eForm);
  tables.apostrophusTenThousands =
      MakeDigits<kRoom>(EncodeUtf8(kTenThousandForm.cCodePoint),
                        EncodeUtf8(kFiftyThousandForm.cCodePoint),
                        EncodeUtf8(kHundredThousandForm.cCodePoint), 0, eForm);
  return tables;
}

constexpr CPairTables MakePairTables(numeral::Letters eLetters,
                                     numeral::LetterCase eCase) {
  CPairTables tables;
  std::array<CUtf8, kLetterValues.size()> letters{};
  for (std::size_t i = 0; i < letters.size(); ++i)
    letters[i] = Letter(kLetterValues[i], eLetters, eCase);
  for (int nBars = 0; nBars <= kMostBars; ++nBars)
    for (std::size_t i = 0; i < 3; ++i)
      tables.places[static_cast<std::size_t>(nBars)][i] =
          MakePairs<kSubtractiveRoom>(letters, i, nBars);
  const std::array<CUtf8, 5> apostrophus = {
      Letter(1000, eLetters, eCase), EncodeUtf8(kFiveThousandForm.cCodePoint),
      EncodeUtf8(kTenThousandForm.cCodePoint),
      EncodeUtf8(kFiftyThousandForm.cCodePoint),
      EncodeUtf8(kHundredThousandForm.cCodePoint)};
  for (std::size_t i = 0; i < 2; ++i)
    tables.apostrophus[i] = MakePairs<kSubtractiveRoom>(apostrophus, i, 0);
  return tables;
}

// Indexed by LetterSet().
template <std::size_t kRoom>
constexpr std::array<CLetterTables<kRoom>, 4> MakeTables(numeral::Form eForm) {
  using numeral::LetterCase;
  using numeral::Letters;
  return {
      MakeLetterTables<kRoom>(Letters::kAscii, LetterCase::kUpper, eForm),
      MakeLetterTables<kRoom>(Letters::kAscii, LetterCase::kLower, eForm),
      MakeLetterTables<kRoom>(Letters::kUnicode, LetterCase::kUpper, eForm),
      MakeLetterTables<kRoom>(Letters::kUnicode, LetterCase::kLower, eForm),
  };
}
constexpr std::size_t LetterSet(const numeral::CNotation& notation) {
  return (notation.eLetters == numeral::Letters::kUnicode ? 2U : 0U) +
         (notation.eCase == numeral::LetterCase::kLower ? 1U : 0U);
}

inline constexpr std::array<CLetterTables<kSubtractiveRoom>, 4>
    kSubtractiveTables =
        MakeTables<kSubtractiveRoom>(numeral::Form::kSubtractive);
inline constexpr std::array<CLetterTables<kAdditiveRoom>, 4> kAdditiveTables =
    MakeTables<kAdditiveRoom>(numeral::Form::kAdditive);
inline constexpr std::array<CPairTables, 4> kPairTables = {
    MakePairTables(numeral::Letters::kAscii, numeral::LetterCase::kUpper),
    MakePairTables(numeral::Letters::kAscii, numeral::LetterCase::kLower),
    MakePairTables(numeral::Letters::kUnicode, numeral::LetterCase::kUpper),
    MakePairTables(numeral::Letters::kUnicode, numeral::LetterCase::kLower),
};

inline constexpr CUtf8 kHundredThousand =
    EncodeUtf8(kHundredThousandForm.cCodePoint);

inline constexpr CPiece<kSubtractiveRoom> kMinus = [] {
  CPiece<kSubtractiveRoom> piece;
  piece.Append(EncodeUtf8('-'), 0);
  return piece;
}();

}  // namespace numeral_detail

#endif  // NUMERAL_SRC_WRITING_TABLES_H
