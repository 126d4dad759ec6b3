// The writer's tables: every piece of text a numeral is made of, one table
// per decimal place, letter set, number of bars and form, all made at
// compile time, so that writing a value costs a handful of copies.
#ifndef NUMERAL_SRC_WRITING_TABLES_H
#define NUMERAL_SRC_WRITING_TABLES_H

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "numeral/notation.h"
#include "numeral/src/concise_form.h"
#include "numeral/src/letters.h"
#include "numeral/src/notation_table.h"
#include "numeral/src/number_forms.h"

namespace numeral_detail {

inline constexpr int kMostBars = 2;  // the millions of the vinculum

// The text of one decimal digit, copied whole: kRoom bytes in all, the
// size in the last. A piece has at most as many characters as its form's
// longest digit pattern, each of up to three bytes followed by up to two
// bars of two bytes: 28 bytes for the subtractive form (four characters),
// 35 for the additive one (five).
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

// The room of a form's pieces: its longest piece and the size byte, in
// whole words of eight bytes.
constexpr std::size_t RoomOf(numeral::Form eForm) {
  std::size_t nLongest = 0;
  for (const std::string_view pattern : FormRule(eForm).digits)
    nLongest = std::max(nLongest, pattern.size());
  const std::size_t nBytes = nLongest * (3 + 2 * kMostBars) + 1;
  return (nBytes + 7) / 8 * 8;
}

// The digits 0 to 9 of a place in the form `eForm`, from the characters for
// its one, five and ten, by the form's patterns.
template <std::size_t kRoom>
constexpr CDigitTable<kRoom> MakeDigits(const CUtf8& one, const CUtf8& five,
                                        const CUtf8& ten, int nBars,
                                        numeral::Form eForm) {
  const std::array<const CUtf8*, 3> characters = {&one, &five, &ten};
  CDigitTable<kRoom> digits{};
  for (std::size_t d = 0; d < digits.size(); ++d)
    for (const char c : FormRule(eForm).digits[d])
      digits[d].Append(*characters[PlaceCharacter(c)], nBars);
  return digits;
}

// The letter of one of the seven values in a letter set.
constexpr CUtf8 Letter(std::int32_t nValue, const CLetterSet& set) {
  const auto* const pValue =
      std::find(kLetterValues.begin(), kLetterValues.end(), nValue);
  return EncodeUtf8(
      set.letters[static_cast<std::size_t>(pValue - kLetterValues.begin())]);
}

// The bytes of a short piece, which a writer may copy in one move of 16
// rather than whole.
inline constexpr std::size_t kShortPiece = 16;

// Everything one letter set needs in one form.
template <std::size_t kRoom>
struct CLetterTables {
  // [bars][place]: ones, tens, hundreds, thousands. The thousands hold
  // only 0 to 3, the most a value below 4000 has; the rest stay empty.
  std::array<std::array<CDigitTable<kRoom>, 4>, kMostBars + 1> places{};
  // [bars]: whether every piece of places[bars] has at most kShortPiece
  // bytes: those without bars, and in ASCII letters those with one bar.
  std::array<bool, kMostBars + 1> shortPlaces{};
  CUtf8 thousand;  // M, repeated for the thousands
  // The apostrophus thousands, M ↁ ↂ for one, five and ten, and its ten
  // thousands, ↂ ↇ ↈ, the same in every letter set.
  CDigitTable<kRoom> apostrophusThousands{};
  CDigitTable<kRoom> apostrophusTenThousands{};
};

template <std::size_t kRoom>
constexpr CLetterTables<kRoom> MakeLetterTables(const CLetterSet& set,
                                                numeral::Form eForm) {
  CLetterTables<kRoom> tables;
  for (int nBars = 0; nBars <= kMostBars; ++nBars) {
    auto& places = tables.places[static_cast<std::size_t>(nBars)];
    std::int32_t nUnit = 1;
    for (std::size_t i = 0; i < 3; ++i, nUnit *= 10)
      places[i] = MakeDigits<kRoom>(Letter(nUnit, set), Letter(5 * nUnit, set),
                                    Letter(10 * nUnit, set), nBars, eForm);
    // Only 0 to 3 thousands, so only the one is needed.
    const CDigitTable<kRoom> thousands =
        MakeDigits<kRoom>(Letter(1000, set), CUtf8{}, CUtf8{}, nBars, eForm);
    std::copy_n(thousands.begin(), 4, places[3].begin());
    tables.shortPlaces[static_cast<std::size_t>(nBars)] = std::all_of(
        places.begin(), places.end(), [](const CDigitTable<kRoom>& digits) {
          return std::all_of(digits.begin(), digits.end(),
                             [](const CPiece<kRoom>& piece) {
                               return piece.nSize <= kShortPiece;
                             });
        });
  }
  tables.thousand = Letter(1000, set);
  tables.apostrophusThousands = MakeDigits<kRoom>(
      tables.thousand, EncodeUtf8(kFiveThousandForm.cCodePoint),
      EncodeUtf8(kTenThousandForm.cCodePoint), 0, eForm);
  tables.apostrophusTenThousands =
      MakeDigits<kRoom>(EncodeUtf8(kTenThousandForm.cCodePoint),
                        EncodeUtf8(kFiftyThousandForm.cCodePoint),
                        EncodeUtf8(kHundredThousandForm.cCodePoint), 0, eForm);
  return tables;
}

// The form whose tables `eForm` writes its digits with: the first in the
// table of forms with the same digit patterns, so that the spreadsheets'
// forms share the subtractive form's tables rather than copy them.
constexpr numeral::Form TablesOf(numeral::Form eForm) {
  return std::find_if(kForms.begin(), kForms.end(),
                      [eForm](const CFormRule& form) {
                        return form.digits == FormRule(eForm).digits;
                      })
      ->eForm;
}

// The tables of every letter set in one form, indexed by LetterSetIndex().
template <numeral::Form eForm>
constexpr auto MakeTables() {
  constexpr std::size_t kRoom = RoomOf(eForm);
  constexpr std::size_t kSets = kLetterSets.size();
  std::array<CLetterTables<kRoom>, kSets> tables{};
  for (std::size_t i = 0; i < kSets; ++i)
    tables[i] = MakeLetterTables<kRoom>(kLetterSets[i], eForm);
  return tables;
}
template <numeral::Form eForm>
inline constexpr auto kTables = MakeTables<eForm>();

// Whether the places without bars are short in every letter set of the
// forms kForms[i...], which lets a writer know it without reading
// shortPlaces.
template <std::size_t... i>
constexpr bool ShortWithoutBars(std::index_sequence<i...> /*forms*/) {
  const auto AllShort = [](const auto& tables) {
    return std::all_of(tables.begin(), tables.end(),
                       [](const auto& set) { return set.shortPlaces[0]; });
  };
  return (AllShort(kTables<TablesOf(kForms[i].eForm)>) && ...);
}
inline constexpr bool kShortWithoutBars =
    ShortWithoutBars(std::make_index_sequence<kForms.size()>{});

// The spreadsheet forms' pairs whose smaller letter has taken a step or
// more, at one place: [0 for a 4, 1 for a 9][steps - 1]. The pairs of no
// step are the subtractive form's own 4 and 9. Two characters with their
// bars and the size byte, in whole words of eight bytes.
inline constexpr std::size_t kPairRoom =
    (std::size_t{2} * (3 + 2 * kMostBars) + 1 + 7) / 8 * 8;
using CPairTable =
    std::array<std::array<CPiece<kPairRoom>, kMostConciseSteps>, 2>;

// The pairs at the place of power `i` of a numeral whose characters,
// smallest first, are `characters` (I V X L C D M, or the apostrophus's
// M ↁ ↂ ↇ ↈ for its thousands), each followed by nBars bars: the larger
// one is the place's five or ten, the smaller one `steps` below its one.
template <std::size_t kCharacters>
constexpr CPairTable MakePairs(const std::array<CUtf8, kCharacters>& characters,
                               std::size_t i, int nBars) {
  CPairTable pairs{};
  for (std::size_t nNine = 0; nNine < 2; ++nNine)
    for (std::size_t nSteps = 1;
         nSteps <= std::min<std::size_t>(kMostConciseSteps, 2 * i); ++nSteps) {
      CPiece<kPairRoom>& piece = pairs[nNine][nSteps - 1];
      piece.Append(characters[2 * i - nSteps], nBars);
      piece.Append(characters[2 * i + 1 + nNine], nBars);
    }
  return pairs;
}

// The spreadsheet forms' pairs of one letter set: [bars][power] for the
// ones, tens and hundreds (the ones' pairs take no step and stay empty),
// and the apostrophus thousands' [power], for its thousands and ten
// thousands.
struct CPairTables {
  std::array<std::array<CPairTable, 3>, kMostBars + 1> places{};
  std::array<CPairTable, 2> apostrophus{};
};

constexpr CPairTables MakePairTables(const CLetterSet& set) {
  CPairTables tables;
  std::array<CUtf8, kLetterValues.size()> letters{};
  for (std::size_t i = 0; i < letters.size(); ++i)
    letters[i] = Letter(kLetterValues[i], set);
  for (int nBars = 0; nBars <= kMostBars; ++nBars)
    for (std::size_t i = 0; i < 3; ++i)
      tables.places[static_cast<std::size_t>(nBars)][i] =
          MakePairs(letters, i, nBars);
  const std::array<CUtf8, 5> apostrophus = {
      Letter(1000, set), EncodeUtf8(kFiveThousandForm.cCodePoint),
      EncodeUtf8(kTenThousandForm.cCodePoint),
      EncodeUtf8(kFiftyThousandForm.cCodePoint),
      EncodeUtf8(kHundredThousandForm.cCodePoint)};
  for (std::size_t i = 0; i < 2; ++i)
    tables.apostrophus[i] = MakePairs(apostrophus, i, 0);
  return tables;
}

// Indexed by LetterSetIndex().
constexpr auto MakeEveryPairTable() {
  constexpr std::size_t kSets = kLetterSets.size();
  std::array<CPairTables, kSets> tables{};
  for (std::size_t i = 0; i < kSets; ++i)
    tables[i] = MakePairTables(kLetterSets[i]);
  return tables;
}
inline constexpr auto kPairTables = MakeEveryPairTable();

inline constexpr CUtf8 kHundredThousand =
    EncodeUtf8(kHundredThousandForm.cCodePoint);

inline constexpr CPiece<RoomOf(numeral::Form::kSubtractive)> kMinus = [] {
  CPiece<RoomOf(numeral::Form::kSubtractive)> piece;
  piece.Append(EncodeUtf8('-'), 0);
  return piece;
}();

}  // namespace numeral_detail

#endif  // NUMERAL_SRC_WRITING_TABLES_H
