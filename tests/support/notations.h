// The notations for the tests of the notation functions, as the library
// lists them (numeral::Notations()): every letter set in every style of
// large values, of one form or of all, and a name for each, for a trace.
#ifndef TESTS_SUPPORT_NOTATIONS_H
#define TESTS_SUPPORT_NOTATIONS_H

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "numeral/notation.h"

namespace notations {

inline std::vector<numeral::CNotation> All() {
  const auto all = numeral::Notations();
  return {all.begin(), all.end()};
}

inline std::vector<numeral::CNotation> All(numeral::Form eForm) {
  std::vector<numeral::CNotation> ofForm;
  const auto all = numeral::Notations();
  std::copy_if(all.begin(), all.end(), std::back_inserter(ofForm),
               [eForm](const numeral::CNotation& notation) {
                 return notation.eForm == eForm;
               });
  return ofForm;
}

inline std::string Describe(const numeral::CNotation& notation) {
  std::string name;
  switch (notation.eLetters) {
    case numeral::Letters::kAscii: name = "ascii"; break;
    case numeral::Letters::kUnicode: name = "unicode"; break;
  }
  switch (notation.eCase) {
    case numeral::LetterCase::kUpper: name += " upper"; break;
    case numeral::LetterCase::kLower: name += " lower"; break;
  }
  switch (notation.eLarge) {
    case numeral::LargeValues::kRepeatedM: name += " repeated M"; break;
    case numeral::LargeValues::kVinculum: name += " vinculum"; break;
    case numeral::LargeValues::kApostrophus: name += " apostrophus"; break;
  }
  switch (notation.eForm) {
    case numeral::Form::kSubtractive: name += " subtractive"; break;
    case numeral::Form::kAdditive: name += " additive"; break;
  }
  return name;
}

}  // namespace notations

#endif  // TESTS_SUPPORT_NOTATIONS_H
