// Writing values as numeral text, and reading the text back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "numeral/tessel.h"
#include "support/plain_numerals.h"

namespace {

// The range limits, used for the largest texts and for the one value that cannot be written.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// The rows sit on either side of each midpoint between neighbouring values: 3 is the midpoint of 1
// and 5 and goes up to 5, 7 stays at 5 and 8 goes to 10, and 30, 75, 300 and 750 are likewise ties
// that go up.
TEST(CTesselNearestRomanValue, PicksTheNearestWithTiesGoingUp) {
  const struct {
    std::int32_t nArabic, nExpected;
  } kCases[] = {
      {1, 1},           {2, 1},        {3, 5},        {7, 5},
      {8, 10},          {29, 10},      {30, 50},      {74, 50},
      {75, 100},        {299, 100},    {300, 500},    {749, 500},
      {750, 1000},      {46341, 1000}, {65536, 1000}, {1 << 30, 1000},
      {kMax - 1, 1000}, {kMax, 1000},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.nArabic);
    EXPECT_EQ(CTessel::NearestRomanValue(c.nArabic), c.nExpected);
  }
}

TEST(CTesselNearestRomanValue, GivesOneThousandForEveryLargeValue) {
  // Squared distances above about 46,341 overflow 32 bits; sweep a window
  // there and sample the rest of the range.
  for (std::int32_t a = 750; a < 200000; ++a)
    ASSERT_EQ(CTessel::NearestRomanValue(a), 1000) << a;
  // A fixed seed gives the same samples on every run, so any failure repeats.
  std::mt19937 rng(20261216);
  std::uniform_int_distribution<std::int32_t> any(750, kMax);
  for (int i = 0; i < 100000; ++i) {
    const std::int32_t a = any(rng);
    ASSERT_EQ(CTessel::NearestRomanValue(a), 1000) << a;
  }
}

// Each value from 1 to 3999 is compared with the text from plain::Write and then read back, so the
// writer and the reader are checked against each other.
TEST(CTesselWriting, WritesStandardNumeralsFromOneTo3999) {
  CTessel t;
  for (int n = 1; n <= 3999; ++n) {
    t = n;
    // One CTessel is reassigned each time, so every GetRoman call must reflect the latest value.
    const char* szText = t.GetRoman();
    ASSERT_STREQ(szText, plain::Write(n).c_str()) << n;
    ASSERT_EQ(CTessel::RomanToArabic(szText), n);
  }
}

TEST(CTesselWriting, WritesZeroNegativesAndLargeValues) {
  const struct {
    std::int32_t nArabic;
    std::string expected;
  } kCases[] = {
      {0, ""},
      {-1, "-I"},
      {-15, "-XV"},
      {-3999, "-MMMCMXCIX"},
      {888, "DCCCLXXXVIII"},
      {1888, "MDCCCLXXXVIII"},
      {4000, "MMMM"},
      {12345, std::string(12, 'M') + "CCCXLV"},
      {kMax, std::string(2147483, 'M') + "DCXLVII"},
      {kMin + 1, "-" + std::string(2147483, 'M') + "DCXLVII"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.nArabic);
    CTessel t(c.nArabic);
    const char* szText = t.GetRoman();
    // Beyond 3999 the writer repeats M once per thousand: 12345 becomes twelve M followed by
    // CCCXLV, and kMax needs 2,147,483 of them.
    EXPECT_EQ(szText, c.expected);
    EXPECT_EQ(CTessel::RomanToArabic(szText), c.nArabic);
  }
}

TEST(CTesselWriting, RoundTripsSeededValuesOverAWideRange) {
  // Magnitudes spread evenly over the orders from 1 to a million, so that
  // every length of text is covered without writing millions of M each time.
  std::mt19937 rng(12345);
  // n is 10 raised to an exponent drawn uniformly from [0, 6) and then truncated, so it lies
  // between 1 and 999,999 and each decade gets about the same share.
  std::uniform_real_distribution<double> exponent(0.0, 6.0);
  std::bernoulli_distribution negative(0.5);
  CTessel t;
  for (int i = 0; i < 50000; ++i) {
    auto n = static_cast<std::int32_t>(std::pow(10.0, exponent(rng)));
    if (negative(rng)) n = -n;
    t = n;
    ASSERT_EQ(CTessel::RomanToArabic(t.GetRoman()), n);
  }
}

TEST(CTesselWriting, RejectsTheMostNegativeValueKeepingTheOldText) {
  CTessel t(14);
  const char* szOld = t.GetRoman();
  // Storing kMin succeeds; only asking for its text throws.
  t = kMin;
  EXPECT_THROW(t.GetRoman(), CTessel::EBadRomanInputException);
  EXPECT_THROW(t.ArabicToRoman(kMin), CTessel::EBadRomanInputException);
  EXPECT_STREQ(szOld, "XIV");  // still alive: nothing was freed
  EXPECT_EQ(t.GetArabic(), kMin);
}

TEST(CTesselWriting, MapsTheSevenValuesToUpperCaseCharacters) {
  const std::int32_t kValues[] = {1, 5, 10, 50, 100, 500, 1000};
  const char kChars[] = "IVXLCDM";
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(CTessel::ArabicToRomanChar(kValues[i]), kChars[i]);
  // Only the seven exact values have characters; values near them, between them and at the range
  // limits all throw.
  for (const std::int32_t nOther :
       {0, 2, 4, 9, 13, 14, 1001, 1013, -1, kMin, kMax})
    EXPECT_THROW(static_cast<void>(CTessel::ArabicToRomanChar(nOther)),
                 CTessel::EBadRomanInputException)
        << nOther;
}

}  // namespace
