// Reading numeral text: characters, whole texts, and what a bad text leaves.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "numeral/tessel.h"

namespace {

using Bad = CTessel::EBadRomanInputException;

struct CReadCase {
  const char* szText;
  std::int32_t nExpected;
};

TEST(CTesselReading, ReadsStandardNonCanonicalAndLenientForms) {
  const CReadCase kCases[] = {
      // Standard numerals.
      {"I", 1},
      {"IV", 4},
      {"IX", 9},
      {"XIV", 14},
      {"XL", 40},
      {"XC", 90},
      {"CD", 400},
      {"CM", 900},
      {"CXXIII", 123},
      {"MCMXCIX", 1999},
      {"MMMCMXCIX", 3999},
      {"MMMM", 4000},
      // Non-canonical forms, by the right-to-left rule.
      {"IIX", 8},
      {"IXX", 19},
      {"XIIX", 18},
      {"VIX", 14},
      {"IIII", 4},
      {"LXXXX", 90},
      {"IM", 999},
      {"VX", 5},
      {"DM", 500},
      {"IIIIIIV", -1},
      // Case, and the digits 1 and 5.
      {"mcmxcix", 1999},
      {"McMxCiX", 1999},
      {"i", 1},
      {"iv", 4},
      {"1", 1},
      {"5", 5},
      {"15", 4},
      {"51", 6},
      // Signs, in first place only.
      {"-XV", -15},
      {"+XV", 15},
      {"-", 0},
      {"+", 0},
      {"-iv", -4},
      // Empty.
      {"", 0},
  };
  for (const CReadCase& c : kCases) {
    SCOPED_TRACE(c.szText);
    EXPECT_EQ(CTessel::RomanToArabic(c.szText), c.nExpected);
    EXPECT_EQ(CTessel(c.szText).GetArabic(), c.nExpected);
  }
  EXPECT_EQ(CTessel::RomanToArabic(nullptr), 0);
  EXPECT_EQ(CTessel(static_cast<const char*>(nullptr)).GetArabic(), 0);
}

TEST(CTesselReading, RejectsCharactersOutsideTheNotationLeavingValue) {
  const std::string kCases[] = {
      "X-V", "XV-", "--X",  "+-X",  "0",     "9",        "A", "XV I",
      " X",  "X\t", "IIIJ", "\x80", "X\xff", "\xc3\x89", "Z",
  };
  for (const std::string& text : kCases) {
    SCOPED_TRACE(text);
    EXPECT_THROW(static_cast<void>(CTessel::RomanToArabic(text.c_str())), Bad);
    EXPECT_THROW(CTessel{text.c_str()}, Bad);
    CTessel t(42);
    EXPECT_THROW(t.SetRoman(text.c_str()), Bad);
    EXPECT_EQ(t.GetArabic(), 42);
    EXPECT_THROW(t = text.c_str(), Bad);
    EXPECT_EQ(t.GetArabic(), 42);
  }
}

TEST(CTesselReading, MapsEachCharacterToItsValue) {
  const std::string kValid = "IiVvXxLlCcDdMm15";
  const std::int32_t kValues[] = {1,   1,   5,   5,   10,   10,   50, 50,
                                  100, 100, 500, 500, 1000, 1000, 1,  5};
  for (std::size_t i = 0; i < kValid.size(); ++i) {
    SCOPED_TRACE(kValid[i]);
    EXPECT_EQ(CTessel::RomanCharToArabic(kValid[i]), kValues[i]);
  }
  for (int byte = 0; byte < 256; ++byte) {
    const char c = static_cast<char>(byte);
    if (kValid.find(c) != std::string::npos) continue;
    SCOPED_TRACE(byte);
    EXPECT_THROW(static_cast<void>(CTessel::RomanCharToArabic(c)), Bad);
  }
}

// The exact value is what counts, not the running total on the way: a text
// is rejected only when its value lies outside the signed 32-bit range.
TEST(CTesselReading, ReadsTextsUpToTheRangeLimitsAndRejectsBeyond) {
  const std::string kMs(2147483, 'M');  // 2,147,483,000
  const struct {
    std::string text;
    std::int32_t nExpected;
  } kInRange[] = {
      {kMs + "DCXLVII", std::numeric_limits<std::int32_t>::max()},
      {"-" + kMs + "DCXLVIII", std::numeric_limits<std::int32_t>::min()},
      // The running total passes the limit but the D on the left brings it
      // back inside.
      {"D" + kMs + "M", 2147483500},
  };
  for (const auto& c : kInRange) {
    SCOPED_TRACE(c.text.substr(c.text.size() - 8));
    EXPECT_EQ(CTessel::RomanToArabic(c.text.c_str()), c.nExpected);
  }

  const std::string kOutOfRange[] = {
      kMs + "DCXLVIII",
      "-" + kMs + "DCXLIX",
      kMs + "M",
  };
  for (const std::string& text : kOutOfRange) {
    SCOPED_TRACE(text.substr(text.size() - 8));
    CTessel t(7);
    EXPECT_THROW(t.SetRoman(text.c_str()), Bad);
    EXPECT_EQ(t.GetArabic(), 7);
  }
}

}  // namespace
