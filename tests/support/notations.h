// The notations for the tests of the notation functions: the twelve of a
// form (letters, case and large values in every combination), and a name
// for each, for a trace.
#ifndef TESTS_SUPPORT_NOTATIONS_H
#define TESTS_SUPPORT_NOTATIONS_H

#include <algorithm>
#include <string>
#include <vector>

#include "numeral/notation.h"

namespace notations {

inline std::vector<numeral::CNotation> All(numeral::Form eForm) {
  std::vector<numeral::CNotation> all(12);
  int i = 0;
  std::generate(all.begin(), all.end(), [&i, eForm] {
    const int n = i++;
    return numeral::CNotation{static_cast<numeral::Letters>(n / 6),
                              static_cast<numeral::LetterCase>(n / 3 % 2),
                              static_cast<numeral::LargeValues>(n % 3), eForm};
  });
  return all;
}

// The twenty-four of both forms.
inline std::vector<numeral::CNotation> All() {
  std::vector<numeral::CNotation> all = All(numeral::Form::kSubtractive);
  const std::vector<numeral::CNotation> additive =
      All(numeral::Form::kAdditive);
  all.insert(all.end(), additive.begin(), additive.end());
  return all;
}

inline std::string Describe(const numeral::CNotation& notation) {
  static const char* const kLarge[] = {"repeated M", "vinculum", "apostrophus"};
  return std::string(notation.eLetters == numeral::Letters::kAscii
                         ? "ascii"
                         : "unicode") +
         (notation.eCase == numeral::LetterCase::kUpper ? " upper "
                                                        : " lower ") +
         kLarge[static_cast<int>(notation.eLarge)] +
         (notation.eForm == numeral::Form::kSubtractive ? " subtractive"
                                                        : " additive");
}

}  // namespace notations

#endif  // TESTS_SUPPORT_NOTATIONS_H
