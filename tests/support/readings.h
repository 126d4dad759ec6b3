// A text's reading by the class and by the notation reader, as a value or
// "refused", for the tests that hold the two readers equal.
#ifndef TESTS_SUPPORT_READINGS_H
#define TESTS_SUPPORT_READINGS_H

#include <string>

#include "numeral/notation.h"
#include "numeral/tessel.h"

namespace readings {

inline std::string ClassReading(const std::string& text) {
  try {
    return std::to_string(CTessel::RomanToArabic(text.c_str()));
  } catch (const CTessel::EBadRomanInputException&) {
    return "refused";
  }
}

inline std::string NotationReading(const std::string& text) {
  const numeral::CReading reading = numeral::ReadNumeral(text);
  return reading.Ok() ? std::to_string(reading.nValue) : "refused";
}

}  // namespace readings

#endif  // TESTS_SUPPORT_READINGS_H
