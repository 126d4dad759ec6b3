// Who owns the cached numeral text, and how long a returned pointer lives.
// Freed or shared buffers show up as wrong texts here and as reports in the
// sanitizer and valgrind runs.
#include <gtest/gtest.h>

#include <cstdint>

#include "numeral/tessel.h"

namespace {

TEST(CTesselOwnership, RebuildsTheTextOnEveryCall) {
  CTessel t(4);
  EXPECT_STREQ(t.GetRoman(), "IV");
  t.SetArabic(9);
  EXPECT_STREQ(t.GetRoman(), "IX");
  t += 1;
  EXPECT_STREQ(t.GetRoman(), "X");
}

TEST(CTesselOwnership, ChangingTheValueLeavesTheTextAlive) {
  CTessel t(12);
  const char* szText = t.GetRoman();
  const CTessel other(3);
  t = other;
  t = 5;
  t = "MM";
  t += 7;
  ++t;
  t.SetRoman("L");
  t.SetArabic(1);
  EXPECT_STREQ(szText, "XII");
  EXPECT_EQ(t.GetArabic(), 1);
}

TEST(CTesselOwnership, CopiesNeverShareText) {
  CTessel source(1999);
  const char* szSource = source.GetRoman();
  {
    CTessel copy(source);
    const char* szCopy = copy.GetRoman();
    EXPECT_NE(szCopy, szSource);
    EXPECT_STREQ(szCopy, "MCMXCIX");
    CTessel assigned(3);
    const char* szAssigned = assigned.GetRoman();
    assigned = source;
    EXPECT_STREQ(szAssigned, "III");  // its own text, untouched
    EXPECT_STREQ(assigned.GetRoman(), "MCMXCIX");
  }  // destroying the copies frees only their own texts
  EXPECT_STREQ(szSource, "MCMXCIX");
}

TEST(CTesselOwnership, ResultsOfArithmeticStartWithoutText) {
  CTessel t(10);
  const char* szText = t.GetRoman();
  CTessel sum = t + 5;
  CTessel old = t++;
  EXPECT_STREQ(sum.GetRoman(), "XV");
  EXPECT_STREQ(old.GetRoman(), "X");
  EXPECT_STREQ(szText, "X");
  EXPECT_STREQ(t.GetRoman(), "XI");
}

}  // namespace
