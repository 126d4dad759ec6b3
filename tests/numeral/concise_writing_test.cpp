// The spreadsheet forms through the notation functions: every value below
// 4000 in every notation of every form reads back and is standard in its
// own form (the seeded sample of the whole range in every notation is
// NotationRoundTrip's); the spreadsheets' values for each form and
// the large values of the vinculum and the apostrophus; and the strict
// check both ways.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "numeral/notation.h"
#include "numeral/scratch_writer.h"
#include "support/notations.h"

namespace {

using numeral::CNotation;
using numeral::Form;
using numeral::LargeValues;
using numeral::LetterCase;
using numeral::Letters;

constexpr std::array<Form, 4> kConciseForms = {
    Form::kConcise1, Form::kConcise2, Form::kConcise3, Form::kConcise4};

std::string Text(std::int32_t nValue, Form eForm,
                 LargeValues eLarge = LargeValues::kRepeatedM) {
  return numeral::NumeralText(
      nValue, {Letters::kAscii, LetterCase::kUpper, eLarge, eForm});
}

// The text through each way of writing it agrees, reads back and is
// standard in its form. (The explain fuzz target holds the pieces of every
// form to the text.)
void ExpectWritten(std::int32_t nValue, const CNotation& notation) {
  const std::string text = numeral::NumeralText(nValue, notation);
  ASSERT_EQ(text.size(), numeral::NumeralSize(nValue, notation));
  std::vector<char> room(numeral::NumeralRoom(nValue, notation));
  const char* const pEnd = numeral::WriteNumeral(nValue, notation, room.data());
  ASSERT_EQ(std::string(static_cast<const char*>(room.data()), pEnd), text);
  const numeral::CReading reading = numeral::ReadNumeral(text);
  ASSERT_TRUE(reading.Ok()) << text;
  EXPECT_EQ(reading.nValue, nValue) << text;
  EXPECT_TRUE(numeral::IsStandardNumeral(text, nValue, notation.eForm)) << text;
}

TEST(ConciseWriting, WritesEveryValueBelow4000InEveryNotation) {
  for (const Form eForm : kConciseForms)
    for (const CNotation& notation : notations::All(eForm)) {
      SCOPED_TRACE(notations::Describe(notation));
      for (std::int32_t n = 1; n <= 3999; ++n) {
        ExpectWritten(n, notation);
        if (HasFatalFailure()) return;
      }
    }
}

TEST(ConciseWriting, GivesTheSpreadsheetsTexts) {
  struct CCase {
    std::int32_t nValue;
    std::array<const char*, 5> texts;  // forms 0 to 4
  };
  const CCase kCases[] = {
      {499, {"CDXCIX", "LDVLIV", "XDIX", "VDIV", "ID"}},
      {999, {"CMXCIX", "LMVLIV", "XMIX", "VMIV", "IM"}},
      {45, {"XLV", "VL", "VL", "VL", "VL"}},
      {3999, {"MMMCMXCIX", "MMMLMVLIV", "MMMXMIX", "MMMVMIV", "MMMIM"}},
      {490, {"CDXC", "LDXL", "XD", "XD", "XD"}},
      {1999, {"MCMXCIX", "MLMVLIV", "MXMIX", "MVMIV", "MIM"}},
      {4999, {"MMMMCMXCIX", "MMMMLMVLIV", "MMMMXMIX", "MMMMVMIV", "MMMMIM"}},
      {-95, {"-XCV", "-VC", "-VC", "-VC", "-VC"}},
      {8, {"VIII", "VIII", "VIII", "VIII", "VIII"}},
  };
  const std::array<Form, 5> kForms = {Form::kSubtractive, Form::kConcise1,
                                      Form::kConcise2, Form::kConcise3,
                                      Form::kConcise4};
  for (const CCase& c : kCases)
    for (std::size_t i = 0; i < kForms.size(); ++i) {
      SCOPED_TRACE(std::to_string(c.nValue) + " in form " + std::to_string(i));
      EXPECT_EQ(Text(c.nValue, kForms[i]), c.texts[i]);
    }
  const CNotation lower{Letters::kUnicode, LetterCase::kLower,
                        LargeValues::kRepeatedM, Form::kConcise4};
  EXPECT_EQ(numeral::NumeralText(499, lower), "\u2170\u217e");  // ⅰⅾ
}

// From 4000 up, each group that the notation writes as a standard numeral
// follows the rule on its own: the vinculum's thousands (one bar) and
// millions (two), the apostrophus's thousands in M ↁ ↂ ↇ ↈ.
TEST(ConciseWriting, WritesTheLargeValuesGroupByGroup) {
  const std::string k1 = "\u0305";        // one bar
  const std::string k2 = "\u0305\u0305";  // two
  const auto Barred = [](const std::string& letters, const std::string& bars) {
    std::string text;
    for (const char c : letters) text.append(1, c).append(bars);
    return text;
  };
  struct CCase {
    std::int32_t nValue;
    LargeValues eLarge;
    std::array<std::string, 4> texts;  // forms 1 to 4
  };
  const std::string kTop =  // 2147 in millions, 483 in thousands: every form
      Barred("MMCVLII", k2) + Barred("LDXXXIII", k1) + "DCVLII";
  const std::string k5k = "\u2181", k10k = "\u2182", k50k = "\u2187",
                    k100k = "\u2188";
  const CCase kCases[] = {
      {4999,
       LargeValues::kVinculum,
       {Barred("IV", k1) + "LMVLIV", Barred("IV", k1) + "XMIX",
        Barred("IV", k1) + "VMIV", Barred("IV", k1) + "IM"}},
      {499'999,
       LargeValues::kVinculum,
       {Barred("LDVLIV", k1) + "LMVLIV", Barred("XDIX", k1) + "XMIX",
        Barred("VDIV", k1) + "VMIV", Barred("ID", k1) + "IM"}},
      {2'147'483'647, LargeValues::kVinculum, {kTop, kTop, kTop, kTop}},
      {4999,
       LargeValues::kApostrophus,
       {"M" + k5k + "LMVLIV", "M" + k5k + "XMIX", "M" + k5k + "VMIV",
        "M" + k5k + "IM"}},
      {499'999,
       LargeValues::kApostrophus,
       {k100k + k100k + k100k + k100k + k5k + k100k + "M" + k5k + "LMVLIV",
        k100k + k100k + k100k + k100k + "M" + k100k + "XMIX",
        k100k + k100k + k100k + k100k + "M" + k100k + "VMIV",
        k100k + k100k + k100k + k100k + "M" + k100k + "IM"}},
      {49'000,
       LargeValues::kApostrophus,
       {k5k + k50k + "M" + k5k, "M" + k50k, "M" + k50k, "M" + k50k}},
  };
  for (const CCase& c : kCases)
    for (std::size_t i = 0; i < kConciseForms.size(); ++i) {
      SCOPED_TRACE(std::to_string(c.nValue) + " in form " +
                   std::to_string(i + 1));
      EXPECT_EQ(Text(c.nValue, kConciseForms[i], c.eLarge), c.texts[i]);
    }
  // 2,147,483,647 with the apostrophus: 21,474 ↈ, then 83 thousands and
  // 647, which have no 4 or 9 that a step could change but the 47.
  std::string apostrophus;
  for (int i = 0; i < 21'474; ++i) apostrophus += k100k;
  apostrophus += k50k + k10k + k10k + k10k + "MMMDCVLII";
  for (const Form eForm : kConciseForms)
    EXPECT_EQ(Text(2'147'483'647, eForm, LargeValues::kApostrophus),
              apostrophus);
}

// --strict with --concise=N: the texts of form N and no others, in every
// notation; where two forms write the same text it is standard in both.
TEST(ConciseWriting, StrictCheckAcceptsExactlyTheFormsTexts) {
  const std::array<Form, 6> kForms = {Form::kSubtractive, Form::kAdditive,
                                      Form::kConcise1,    Form::kConcise2,
                                      Form::kConcise3,    Form::kConcise4};
  for (const std::int32_t n : {499, 999, 490, 45, 8, 4999, 499'999}) {
    for (const Form eWritten : kForms)
      for (const CNotation& notation : notations::All(eWritten)) {
        const std::string text = numeral::NumeralText(n, notation);
        for (const Form eChecked : kForms) {
          SCOPED_TRACE(text + " in form " +
                       std::to_string(static_cast<int>(eChecked)));
          CNotation checked = notation;
          checked.eForm = eChecked;
          EXPECT_EQ(numeral::IsStandardNumeral(text, n, eChecked),
                    numeral::NumeralText(n, checked) == text);
        }
      }
  }
  EXPECT_TRUE(numeral::IsStandardNumeral("ID", 499, Form::kConcise4));
  EXPECT_FALSE(numeral::IsStandardNumeral("CDXCIX", 499, Form::kConcise4));
  EXPECT_FALSE(numeral::IsStandardNumeral("ID", 499, Form::kConcise3));
  EXPECT_FALSE(numeral::IsStandardNumeral("ID", 499, Form::kSubtractive));
  EXPECT_TRUE(numeral::IsStandardNumeral("VL", 45, Form::kConcise1));
  EXPECT_TRUE(numeral::IsStandardNumeral("XD", 490, Form::kConcise2));
  EXPECT_FALSE(numeral::IsStandardNumeral("XD", 490, Form::kConcise1));
}

// The pieces of a writing as "text=value", with " pair" for a pair.
std::vector<std::string> Pieces(std::int32_t nValue, LargeValues eLarge) {
  std::vector<std::string> pieces;
  numeral::ExplainWriting(
      nValue, {Letters::kAscii, LetterCase::kUpper, eLarge, Form::kConcise1},
      [&](const numeral::CWritingStep& step) {
        pieces.push_back(std::string(step.text) + "=" +
                         std::to_string(step.nValue) +
                         (step.bSubtractivePair ? " pair" : ""));
      });
  return pieces;
}

// The pairs say what they are worth: LD is 450 in 499's form 1.
TEST(ConciseWriting, ExplainsThePairs) {
  EXPECT_EQ(
      Pieces(499, LargeValues::kRepeatedM),
      (std::vector<std::string>{"LD=450 pair", "VL=45 pair", "IV=4 pair"}));
  EXPECT_EQ(Pieces(499'999, LargeValues::kApostrophus),
            (std::vector<std::string>{
                "\u2188=400000", "\u2181\u2188=95000 pair", "M\u2181=4000 pair",
                "LM=950 pair", "VL=45 pair", "IV=4 pair"}));
}

}  // namespace
