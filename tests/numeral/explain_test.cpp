// The explaining functions: the steps of a reading, with the roles and
// reasons the rule gives each letter, add up to ReadNumeral()'s value, and
// the pieces of a writing, with their places, join to NumeralText()'s text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "numeral/notation.h"
#include "support/notations.h"

namespace {

using numeral::CNotation;
using numeral::CReading;
using numeral::CReadingStep;
using numeral::CWritingStep;
using numeral::Form;
using numeral::LargeValues;
using numeral::LetterCase;
using numeral::Letters;
using numeral::ReadError;
using numeral::Role;

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// A reading step as "offset,size count×letters=value role reason".
std::string Show(const CReadingStep& step) {
  static const char* const kRoles[] = {"+", "-", "plus", "minus"};
  static const char* const kReasons[] = {"rightmost", "larger", "smaller",
                                         "equal", "sign"};
  return std::to_string(step.nOffset) + "," + std::to_string(step.nSize) + " " +
         std::to_string(step.nCount) + "x" + std::string(step.letters) + "=" +
         std::to_string(step.nValue) + " " +
         kRoles[static_cast<int>(step.eRole)] + " " +
         kReasons[static_cast<int>(step.eReason)];
}

// A writing step as "place/bars text×times=value", with " pair" for a
// subtractive pair.
std::string Show(const CWritingStep& step) {
  static const char* const kPlaces[] = {"sign",
                                        "ones",
                                        "tens",
                                        "hundreds",
                                        "thousands",
                                        "ten-thousands",
                                        "hundred-thousands"};
  return std::string(kPlaces[static_cast<int>(step.ePlace)]) + "/" +
         std::to_string(step.nBars) + " " + std::string(step.text) + "x" +
         std::to_string(step.nTimes) + "=" + std::to_string(step.nValue) +
         (step.bSubtractivePair ? " pair" : "");
}

std::vector<CReadingStep> ReadingSteps(std::string_view text,
                                       CReading& reading) {
  std::vector<CReadingStep> steps;
  reading = numeral::ExplainReading(
      text, [&steps](const CReadingStep& step) { steps.push_back(step); });
  return steps;
}

std::vector<CWritingStep> WritingSteps(std::int32_t nValue,
                                       const CNotation& notation) {
  std::vector<CWritingStep> steps;
  numeral::ExplainWriting(nValue, notation, [&steps](const CWritingStep& step) {
    steps.push_back(step);
  });
  return steps;
}

// The steps as shown above, as they come.
std::vector<std::string> ShownReading(std::string_view text,
                                      CReading& reading) {
  std::vector<std::string> shown;
  reading = numeral::ExplainReading(text, [&shown](const CReadingStep& step) {
    shown.push_back(Show(step));
  });
  return shown;
}
std::vector<std::string> ShownWriting(std::int32_t nValue,
                                      const CNotation& notation) {
  std::vector<std::string> shown;
  numeral::ExplainWriting(nValue, notation, [&shown](const CWritingStep& step) {
    shown.push_back(Show(step));
  });
  return shown;
}

void ExpectSameReading(const CReading& reading, const CReading& expected) {
  EXPECT_EQ(reading.eError, expected.eError);
  EXPECT_EQ(reading.nValue, expected.nValue);
  EXPECT_EQ(reading.nOffset, expected.nOffset);
  EXPECT_EQ(reading.nSize, expected.nSize);
  EXPECT_EQ(reading.cCodePoint, expected.cCodePoint);
}

TEST(NotationExplaining, SaysWhyEachLetterIsAddedOrSubtracted) {
  const struct {
    std::string text;
    std::vector<std::string> steps;  // from the right, as the rule goes
  } kCases[] = {
      {"MCMXCIV",
       {"6,1 1xV=5 + rightmost", "5,1 1xI=1 - smaller", "4,1 1xC=100 + larger",
        "3,1 1xX=10 - smaller", "2,1 1xM=1000 + larger",
        "1,1 1xC=100 - smaller", "0,1 1xM=1000 + larger"}},
      {"IIII", {"0,4 4xI=1 + rightmost"}},
      {"IIX", {"2,1 1xX=10 + rightmost", "0,2 2xI=1 - smaller"}},
      {"xX", {"1,1 1xX=10 + rightmost", "0,1 1xX=10 + equal"}},
      {"15", {"1,1 1xV=5 + rightmost", "0,1 1xI=1 - smaller"}},
      {"Ⅻ", {"0,3 2xXII=1 + rightmost", "0,3 1xXII=10 + larger"}},
      {"ⅡⅡ", {"0,6 4xII=1 + rightmost"}},
      {"ⅰⅹ", {"3,3 1xX=10 + rightmost", "0,3 1xI=1 - smaller"}},
      {"ↁↁM", {"6,1 1xM=1000 + rightmost", "0,6 2x=5000 + larger"}},
      {"MV̅", {"1,3 1xV=5000 + rightmost", "0,1 1xM=1000 - smaller"}},
      {"-I̅V̅",
       {"4,3 1xV=5000 + rightmost", "1,3 1xI=1000 - smaller",
        "0,1 1x=0 minus sign"}},
      {"\u2212XX", {"3,2 2xX=10 + rightmost", "0,3 1x=0 minus sign"}},
      {"+", {"0,1 1x=0 plus sign"}},
      {"", {}},
      // Out of range by its value: the steps are all there.
      {"M̿̿", {"0,5 1xM=2147483648 + rightmost"}},
      // A character error: no steps, not even for the letters before it.
      {"XIIZ", {}},
      {"X\xff", {}},
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.text);
    CReading reading;
    EXPECT_EQ(ShownReading(row.text, reading), row.steps);
    ExpectSameReading(reading, numeral::ReadNumeral(row.text));
  }
}

// Any text of these pieces, every way they may go wrong included: the
// reading is ReadNumeral()'s, a refused text has no steps but when it is
// out of range by its value, and the steps cover the text from the right,
// character by character, and add up to the value.
TEST(NotationExplaining, ReadingStepsAddUpToTheReading) {
  const std::vector<std::string> kPieces = {
      "I",      "V",      "X", "L", "C",      "D", "M",    "i",
      "x",      "1",      "5", "Ⅰ", "Ⅴ",      "Ⅻ", "ⅷ",    "Ⅱ",
      "ↀ",      "ↁ",      "ↂ", "ↇ", "ↈ",      "ↅ", "ↆ",    "\u0305",
      "\u0304", "\u033f", "-", "+", "\u2212", "Z", "\xff", "\xe2\x85"};
  std::mt19937 random(2024);
  std::uniform_int_distribution<std::size_t> length(0, 12);
  std::uniform_int_distribution<std::size_t> pick(0, kPieces.size() - 1);
  // Long runs of a few pieces as well, to join.
  std::uniform_int_distribution<std::size_t> repeat(1, 4);
  for (int i = 0; i < 50'000; ++i) {
    std::string text;
    for (std::size_t n = length(random); n > 0; --n) {
      const std::string& piece = kPieces[pick(random)];
      for (std::size_t r = i % 2 ? repeat(random) : 1; r > 0; --r)
        text += piece;
    }
    SCOPED_TRACE(text);
    CReading reading;
    const std::vector<CReadingStep> steps = ReadingSteps(text, reading);
    const CReading expected = numeral::ReadNumeral(text);
    ExpectSameReading(reading, expected);
    if (!reading.Ok() && reading.eError != ReadError::kOutOfRange) {
      ASSERT_TRUE(steps.empty());
      continue;
    }
    std::int64_t nSum = 0;
    bool bNegative = false;
    std::size_t nCovered = text.size();  // the text from here on is covered
    for (const CReadingStep& step : steps) {
      ASSERT_LE(step.nOffset + step.nSize, text.size());
      if (step.eRole == Role::kMinusSign || step.eRole == Role::kPlusSign) {
        ASSERT_EQ(step.nOffset, 0u);
        ASSERT_EQ(step.nOffset + step.nSize, nCovered);
        nCovered = 0;
        bNegative = step.eRole == Role::kMinusSign;
        continue;
      }
      // The characters left of the covered part, or, for more letters of
      // a ligature, the one that starts it.
      if (step.nOffset + step.nSize == nCovered)
        nCovered = step.nOffset;
      else
        ASSERT_EQ(step.nOffset, nCovered);
      ASSERT_GT(step.nCount, 0u);
      ASSERT_EQ(step.nValue, std::min<std::int64_t>(step.nLetter * step.nFactor,
                                                    std::int64_t{kMax} + 1));
      const auto nRun = static_cast<std::int64_t>(step.nCount) * step.nValue;
      nSum += step.eRole == Role::kSubtracted ? -nRun : nRun;
    }
    if (bNegative) nSum = -nSum;
    EXPECT_EQ(nCovered, 0u);
    if (reading.Ok()) {
      EXPECT_EQ(nSum, reading.nValue);
    }
  }
}

TEST(NotationExplaining, RunsOfOneCharacterAreOneStep) {
  CReading reading;
  const std::string kIs(8 << 20, 'I');
  const std::vector<CReadingStep> ones = ReadingSteps(kIs, reading);
  ASSERT_EQ(ones.size(), 1u);
  EXPECT_EQ(ones[0].nCount, kIs.size());
  EXPECT_EQ(ones[0].nSize, kIs.size());

  const std::string largest = std::string(2'147'483, 'M') + "DCXLVII";
  const std::vector<std::string> kLargest = {
      "2147488,2 2xI=1 + rightmost",      "2147487,1 1xV=5 + larger",
      "2147486,1 1xL=50 + larger",        "2147485,1 1xX=10 - smaller",
      "2147484,1 1xC=100 + larger",       "2147483,1 1xD=500 + larger",
      "0,2147483 2147483xM=1000 + larger"};
  EXPECT_EQ(ShownReading(largest, reading), kLargest);
  EXPECT_EQ(reading.nValue, kMax);
}

TEST(NotationExplaining, NamesThePlaceOfEachPiece) {
  const auto In = [](LargeValues eLarge, Form eForm = Form::kSubtractive) {
    return CNotation{Letters::kAscii, LetterCase::kUpper, eLarge, eForm};
  };
  const CNotation kPlain = In(LargeValues::kRepeatedM);
  const struct {
    std::int32_t nValue;
    CNotation notation;
    std::vector<std::string> steps;
  } kCases[] = {
      {1999,
       kPlain,
       {"thousands/0 Mx1=1000", "hundreds/0 CMx1=900 pair",
        "tens/0 XCx1=90 pair", "ones/0 IXx1=9 pair"}},
      {1999,
       In(LargeValues::kRepeatedM, Form::kAdditive),
       {"thousands/0 Mx1=1000", "hundreds/0 DCCCCx1=900", "tens/0 LXXXXx1=90",
        "ones/0 VIIIIx1=9"}},
      {-4, kPlain, {"sign/0 -x1=0", "ones/0 IVx1=4 pair"}},
      {0, kPlain, {}},
      {numeral::kNoNumeral, kPlain, {}},
      {kMax,
       kPlain,
       {"thousands/0 Mx2147483=2147483000", "hundreds/0 DCx1=600",
        "tens/0 XLx1=40 pair", "ones/0 VIIx1=7"}},
      {12'345,
       In(LargeValues::kVinculum),
       {"tens/1 X̅x1=10000", "ones/1 I̅I̅x1=2000", "hundreds/0 CCCx1=300",
        "tens/0 XLx1=40 pair", "ones/0 Vx1=5"}},
      {4'000'500,
       In(LargeValues::kVinculum),
       {"ones/2 I̅̅V̅̅x1=4000000 pair", "hundreds/0 Dx1=500"}},
      {490'000,
       In(LargeValues::kApostrophus),
       {"hundred-thousands/0 ↈx4=400000", "ten-thousands/0 ↂↈx1=90000 pair"}},
      {9000,
       In(LargeValues::kApostrophus, Form::kAdditive),
       {"thousands/0 ↁMMMMx1=9000"}},
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(std::to_string(row.nValue) + " in " +
                 notations::Describe(row.notation));
    EXPECT_EQ(ShownWriting(row.nValue, row.notation), row.steps);
  }
}

// In every notation, for the boundaries and a seeded sample: the pieces
// joined are the text, their values add up to the magnitude, each piece
// reads as its value, and a piece is a subtractive pair exactly when its
// reading subtracts.
TEST(NotationExplaining, WritingPiecesJoinToTheText) {
  std::vector<std::int32_t> values{
      1,         -1,   3999,  4000, 3'999'999,          4'000'000,
      9'999'999, kMax, -kMax, 0,    numeral::kNoNumeral};
  std::mt19937 random(1492);
  std::uniform_int_distribution<std::int32_t> any(-kMax, kMax);
  std::uniform_int_distribution<std::int32_t> small(-99'999, 99'999);
  for (int i = 0; i < 400; ++i)
    values.push_back(i % 2 ? any(random) : small(random));
  for (const CNotation& notation : notations::All()) {
    SCOPED_TRACE(notations::Describe(notation));
    for (const std::int32_t n : values) {
      // Repeated M of a large value is megabytes; NamesThePlaceOfEachPiece
      // has the largest.
      if (notation.eLarge == LargeValues::kRepeatedM &&
          (n > 9'999'999 || n < -9'999'999))
        continue;
      SCOPED_TRACE(n);
      std::string joined;
      std::int64_t nSum = 0;
      for (const CWritingStep& step : WritingSteps(n, notation)) {
        for (std::size_t i = 0; i < step.nTimes; ++i) joined += step.text;
        if (step.ePlace == numeral::Place::kSign) {
          ASSERT_EQ(step.text, "-");
          continue;
        }
        nSum += step.nValue;
        CReading reading;
        const std::vector<CReadingStep> read = ReadingSteps(step.text, reading);
        ASSERT_TRUE(reading.Ok());
        ASSERT_EQ(static_cast<std::int64_t>(reading.nValue) *
                      static_cast<std::int64_t>(step.nTimes),
                  step.nValue);
        const bool bSubtracts = std::any_of(
            read.begin(), read.end(),
            [](const CReadingStep& s) { return s.eRole == Role::kSubtracted; });
        ASSERT_EQ(step.bSubtractivePair, bSubtracts) << step.text;
      }
      ASSERT_EQ(joined, numeral::NumeralText(n, notation));
      if (n != numeral::kNoNumeral) {
        ASSERT_EQ(nSum, n < 0 ? -std::int64_t{n} : n);
      }
    }
  }
}

}  // namespace
