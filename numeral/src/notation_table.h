// The table of notations: the letter sets, the styles of large values and
// the forms that the writer knows, one entry each, and every notation made
// of them. The writer's tables, the strict check, the standard numerals'
// table and numeral::Notations() (for the explanation and the tests) all
// take their lists from here, so that a new letter set or form is one entry
// here and only what is truly new about it elsewhere.
#ifndef NUMERAL_SRC_NOTATION_TABLE_H
#define NUMERAL_SRC_NOTATION_TABLE_H

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "numeral/notation.h"
#include "numeral/src/letters.h"
#include "numeral/src/number_forms.h"

namespace numeral_detail {

// A letter set: the characters of the seven values, in the order of
// kLetterValues (I V X L C D M).
struct CLetterSet {
  numeral::Letters eLetters;
  numeral::LetterCase eCase;
  std::array<char32_t, 7> letters;
};

constexpr std::array<char32_t, 7> AsciiLetters(numeral::LetterCase eCase) {
  std::array<char32_t, 7> letters{};
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const char cUpper = UpperLetter(kLetterValues[i]);
    letters[i] = static_cast<unsigned char>(
        eCase == numeral::LetterCase::kUpper ? cUpper : cUpper - 'A' + 'a');
  }
  return letters;
}
constexpr std::array<char32_t, 7> NumberFormsLetters(
    numeral::LetterCase eCase) {
  std::array<char32_t, 7> letters = kUnicodeLetters;
  if (eCase == numeral::LetterCase::kLower)
    for (char32_t& cLetter : letters) cLetter += kLowerCaseOffset;
  return letters;
}

inline constexpr auto kLetterSets = std::to_array<CLetterSet>({
    {numeral::Letters::kAscii, numeral::LetterCase::kUpper,
     AsciiLetters(numeral::LetterCase::kUpper)},
    {numeral::Letters::kAscii, numeral::LetterCase::kLower,
     AsciiLetters(numeral::LetterCase::kLower)},
    {numeral::Letters::kUnicode, numeral::LetterCase::kUpper,
     NumberFormsLetters(numeral::LetterCase::kUpper)},
    {numeral::Letters::kUnicode, numeral::LetterCase::kLower,
     NumberFormsLetters(numeral::LetterCase::kLower)},
});

// The styles of large values; how each writes is the writer's walk
// (notation_writer.cpp).
inline constexpr auto kLargeValues = std::to_array<numeral::LargeValues>(
    {numeral::LargeValues::kRepeatedM, numeral::LargeValues::kVinculum,
     numeral::LargeValues::kApostrophus});

// A form: how it writes each decimal digit of a place, as a pattern in which
// I, V and X stand for the place's one, five and ten (for the tens X, L and
// C). The pieces of every place and letter set are made from it.
struct CFormRule {
  numeral::Form eForm;
  std::array<std::string_view, 10> digits;
};
inline constexpr auto kForms = std::to_array<CFormRule>({
    {numeral::Form::kSubtractive,
     {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"}},
    {numeral::Form::kAdditive,
     {"", "I", "II", "III", "IIII", "V", "VI", "VII", "VIII", "VIIII"}},
});

// Which of a place's characters a pattern's letter stands for: 0 its one,
// 1 its five, 2 its ten.
constexpr std::size_t PlaceCharacter(char cPattern) {
  return cPattern == 'I' ? 0 : cPattern == 'V' ? 1 : 2;
}

constexpr const CFormRule& FormRule(numeral::Form eForm) {
  return *std::find_if(
      kForms.begin(), kForms.end(),
      [eForm](const CFormRule& form) { return form.eForm == eForm; });
}

// Whether a form writes the digit `d` as a smaller character before a
// larger one (IV and IX in the subtractive form).
constexpr bool IsSubtractivePair(std::int32_t d, numeral::Form eForm) {
  const std::string_view pattern =
      FormRule(eForm).digits[static_cast<std::size_t>(d)];
  for (std::size_t i = 1; i < pattern.size(); ++i)
    if (PlaceCharacter(pattern[i - 1]) < PlaceCharacter(pattern[i]))
      return true;
  return false;
}

// Every notation: each form, each letter set in it, each style of large
// values in that, in the order of the entries above.
inline constexpr std::size_t kNotationCount =
    kForms.size() * kLetterSets.size() * kLargeValues.size();
inline constexpr std::array<numeral::CNotation, kNotationCount> kNotations =
    [] {
      std::array<numeral::CNotation, kNotationCount> notations{};
      std::size_t i = 0;
      for (const CFormRule& form : kForms)
        for (const CLetterSet& set : kLetterSets)
          for (const numeral::LargeValues eLarge : kLargeValues)
            notations[i++] = {set.eLetters, set.eCase, eLarge, form.eForm};
      return notations;
    }();

// The index in kLetterSets of a notation's letter set, by one look-up.
inline constexpr std::size_t kLettersCount = [] {
  std::size_t n = 0;
  for (const CLetterSet& set : kLetterSets)
    n = std::max(n, static_cast<std::size_t>(set.eLetters) + 1);
  return n;
}();
inline constexpr std::size_t kCaseCount = 2;  // upper and lower
inline constexpr auto kLetterSetIndex = [] {
  std::array<std::uint8_t, kLettersCount * kCaseCount> index{};
  for (std::size_t i = 0; i < kLetterSets.size(); ++i)
    index[static_cast<std::size_t>(kLetterSets[i].eLetters) * kCaseCount +
          static_cast<std::size_t>(kLetterSets[i].eCase)] =
        static_cast<std::uint8_t>(i);
  return index;
}();
constexpr std::size_t LetterSetIndex(const numeral::CNotation& notation) {
  return kLetterSetIndex[static_cast<std::size_t>(notation.eLetters) *
                             kCaseCount +
                         static_cast<std::size_t>(notation.eCase)];
}

}  // namespace numeral_detail

#endif  // NUMERAL_SRC_NOTATION_TABLE_H
