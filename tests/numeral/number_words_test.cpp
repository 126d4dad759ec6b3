// The words of a number (numeral/number_words.h), held to tables written
// out by hand: the cardinals from 0 to 100 and the scales, from which the
// cardinals and ordinals of 0 to 3999 are put together here in a way of
// their own, and the years by their rules. A seeded property reads the
// cardinals of the whole 32-bit range back and checks the sizes and cases
// of every style.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "numeral/number_words.h"

namespace {

using numeral::CWording;
using numeral::WordCase;
using numeral::WordStyle;

// Written out, not made from the library's tables.
constexpr std::array<std::string_view, 101> kPlain = {
    "zero",         "one",           "two",           "three",
    "four",         "five",          "six",           "seven",
    "eight",        "nine",          "ten",           "eleven",
    "twelve",       "thirteen",      "fourteen",      "fifteen",
    "sixteen",      "seventeen",     "eighteen",      "nineteen",
    "twenty",       "twenty-one",    "twenty-two",    "twenty-three",
    "twenty-four",  "twenty-five",   "twenty-six",    "twenty-seven",
    "twenty-eight", "twenty-nine",   "thirty",        "thirty-one",
    "thirty-two",   "thirty-three",  "thirty-four",   "thirty-five",
    "thirty-six",   "thirty-seven",  "thirty-eight",  "thirty-nine",
    "forty",        "forty-one",     "forty-two",     "forty-three",
    "forty-four",   "forty-five",    "forty-six",     "forty-seven",
    "forty-eight",  "forty-nine",    "fifty",         "fifty-one",
    "fifty-two",    "fifty-three",   "fifty-four",    "fifty-five",
    "fifty-six",    "fifty-seven",   "fifty-eight",   "fifty-nine",
    "sixty",        "sixty-one",     "sixty-two",     "sixty-three",
    "sixty-four",   "sixty-five",    "sixty-six",     "sixty-seven",
    "sixty-eight",  "sixty-nine",    "seventy",       "seventy-one",
    "seventy-two",  "seventy-three", "seventy-four",  "seventy-five",
    "seventy-six",  "seventy-seven", "seventy-eight", "seventy-nine",
    "eighty",       "eighty-one",    "eighty-two",    "eighty-three",
    "eighty-four",  "eighty-five",   "eighty-six",    "eighty-seven",
    "eighty-eight", "eighty-nine",   "ninety",        "ninety-one",
    "ninety-two",   "ninety-three",  "ninety-four",   "ninety-five",
    "ninety-six",   "ninety-seven",  "ninety-eight",  "ninety-nine",
    "one hundred"};
// Indexed by value from 0 to 19. It is used whole when the last two digits are below 20, and as
// the word after the hyphen otherwise: 21 gives "twenty-" plus "first".
constexpr std::array<std::string_view, 20> kOrdinalUnits = {
    "zeroth",    "first",     "second",      "third",      "fourth",
    "fifth",     "sixth",     "seventh",     "eighth",     "ninth",
    "tenth",     "eleventh",  "twelfth",     "thirteenth", "fourteenth",
    "fifteenth", "sixteenth", "seventeenth", "eighteenth", "nineteenth"};
// Indexed by the tens digit. Entries 0 and 1 are never read, because PlainCardinal looks here only
// when the last two digits are 20 or more and end in 0.
constexpr std::array<std::string_view, 10> kOrdinalTens = {
    "",         "",         "twentieth",  "thirtieth", "fortieth",
    "fiftieth", "sixtieth", "seventieth", "eightieth", "ninetieth"};

// The default CWording gives the lower-case cardinal, as the tables below show. The buffer holds
// exactly kNumberWordsMax bytes, so every value in every style must fit in it. A refusal fails the
// current test but does not stop it.
std::string Words(std::int32_t nValue, CWording wording = {}) {
  std::array<char, numeral::kNumberWordsMax> c{};
  const auto [pEnd, eError] =
      numeral::WriteNumberWords(c.data(), c.data() + c.size(), nValue, wording);
  EXPECT_EQ(eError, std::errc{});
  return {c.data(), pEnd};
}

// 0 to 3999 from kPlain: the thousands, the hundreds, then the rest; and
// the ordinal, whose last word is ordinal.
std::string PlainCardinal(std::size_t n, bool bOrdinal = false) {
  // Each part is pushed as one entry, then joined with single spaces at the end.
  std::vector<std::string> words;
  // n / 1000 is at most 3 for n up to 3999, so the index stays in kPlain: 2026 gives "two
  // thousand".
  if (n >= 1000) words.push_back(std::string(kPlain[n / 1000]) + " thousand");
  // For 2026 the hundreds digit is 0, so no hundreds word is pushed; for 1999 it is 9, giving
  // "nine hundred".
  if (n / 100 % 10 != 0)
    words.push_back(std::string(kPlain[n / 100 % 10]) + " hundred");
  const std::size_t nRest = n % 100;
  // The last two digits are spoken unless they are 00. The n == 0 case is the only way "zero" is
  // written.
  if (nRest != 0 || n == 0) {
    std::string rest(kPlain[nRest]);
    if (bOrdinal && nRest < 20) rest = kOrdinalUnits[nRest];
    // A round ten above 19 takes its own ordinal: 40 gives kOrdinalTens[4], "fortieth".
    if (bOrdinal && nRest >= 20 && nRest % 10 == 0)
      rest = kOrdinalTens[nRest / 10];
    // Otherwise the tens stay cardinal and only the unit becomes ordinal: 73 gives "seventy-" plus
    // "third".
    if (bOrdinal && nRest >= 20 && nRest % 10 != 0)
      rest = std::string(kPlain[nRest - nRest % 10]) + "-" +
             std::string(kOrdinalUnits[nRest % 10]);
    words.push_back(rest);
  } else if (bOrdinal) {
    // Reached only when the last two digits are 00 and n is not 0, so words already holds a
    // hundreds or thousands entry: 300 gives "three hundredth" and 2000 gives "two thousandth".
    words.back() += "th";  // hundredth, thousandth
  }
  std::string joined;
  for (const std::string& word : words)
    joined += (joined.empty() ? "" : " ") + word;
  return joined;
}

// The cardinal's value, read with kPlain: its words below 100, hundred and
// the scales.
std::int64_t ReadCardinal(std::string_view text) {
  bool bNegative = false;
  // A 64-bit total holds the magnitude of the lowest 32-bit value, 2,147,483,648, which is one
  // more than the 32-bit maximum.
  std::int64_t nTotal = 0;
  std::int64_t nGroup = 0;
  // The loop reads one space-separated word at a time. Hyphenated compounds such as "forty-seven"
  // are single kPlain entries, so they match whole.
  while (!text.empty()) {
    // find gives npos when no space is left; the min then takes the rest of the text as the last
    // word.
    const std::size_t nSpace = std::min(text.find(' '), text.size());
    const std::string_view word = text.substr(0, nSpace);
    // The min keeps the removal within the text, so taking the final word empties it and ends the
    // loop.
    text.remove_prefix(std::min(nSpace + 1, text.size()));
    // The last entry, "one hundred", holds a space and could never equal a single word, so the
    // search leaves it out. A miss returns kPlain.end() - 1.
    const auto* const pPlain =
        std::find(kPlain.begin(), kPlain.end() - 1, word);
    if (word == "minus") {
      bNegative = true;
    } else if (pPlain != kPlain.end() - 1) {
      // The entry's index is its value: "forty-seven" sits at index 47.
      nGroup += pPlain - kPlain.begin();
    } else if (word == "hundred") {
      // This builds the value of one group below 1000: "six hundred forty-seven" becomes 6, then
      // 600, then 647.
      nGroup *= 100;
    } else {
      const std::array<std::string_view, 3> kScales = {"thousand", "million",
                                                       "billion"};
      const std::array<std::int64_t, 3> kScaleValues = {1'000, 1'000'000,
                                                        1'000'000'000};
      const auto nScale = static_cast<std::size_t>(
          std::find(kScales.begin(), kScales.end(), word) - kScales.begin());
      // Any word that is not a sign, a kPlain entry, "hundred" or a scale fails the test and
      // yields 0.
      if (nScale == kScales.size()) {
        ADD_FAILURE() << "not a word of a cardinal: " << word;
        return 0;
      }
      // A scale word closes the group. In "two billion one hundred forty-seven million", 2 is
      // multiplied by 10^9, then 147 by 10^6.
      nTotal += nGroup * kScaleValues[nScale];
      nGroup = 0;
    }
  }
  // Whatever group follows the last scale word is below 1000 and is added unscaled.
  nTotal += nGroup;
  return bNegative ? -nTotal : nTotal;
}

TEST(NumberWords, CardinalsAndOrdinalsOfTheStandardRange) {
  for (std::size_t n = 0; n <= 3999; ++n) {
    SCOPED_TRACE(n);
    // n never exceeds 3999, so the cast keeps its value.
    const auto nValue = static_cast<std::int32_t>(n);
    EXPECT_EQ(Words(nValue), PlainCardinal(n));
    EXPECT_EQ(Words(nValue, {WordStyle::kOrdinal}), PlainCardinal(n, true));
  }
}

TEST(NumberWords, ScalesAndThe32BitEdges) {
  struct CRow {
    std::int32_t nValue;
    std::string_view cardinal;
    std::string_view ordinal;
  };
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  // Scale words, not only hundreds, take "th" in the ordinal: 1'001'000 ends "thousandth", while
  // 1'000'001 ends "first". The kMin row ends "forty-eight", since its magnitude is one more than
  // kMax's.
  const std::vector<CRow> rows = {
      {-1, "minus one", "minus first"},
      {-15, "minus fifteen", "minus fifteenth"},
      {100, "one hundred", "one hundredth"},
      {1000, "one thousand", "one thousandth"},
      {1001, "one thousand one", "one thousand first"},
      {10'000, "ten thousand", "ten thousandth"},
      {100'012, "one hundred thousand twelve", "one hundred thousand twelfth"},
      {1'000'000, "one million", "one millionth"},
      {1'000'001, "one million one", "one million first"},
      {1'001'000, "one million one thousand", "one million one thousandth"},
      {1'000'000'000, "one billion", "one billionth"},
      {1'000'000'021, "one billion twenty-one", "one billion twenty-first"},
      {2'000'000'000, "two billion", "two billionth"},
      {kMax,
       "two billion one hundred forty-seven million four hundred eighty-three "
       "thousand six hundred forty-seven",
       "two billion one hundred forty-seven million four hundred eighty-three "
       "thousand six hundred forty-seventh"},
      {kMin,
       "minus two billion one hundred forty-seven million four hundred "
       "eighty-three thousand six hundred forty-eight",
       "minus two billion one hundred forty-seven million four hundred "
       "eighty-three thousand six hundred forty-eighth"},
  };
  for (const CRow& row : rows) {
    SCOPED_TRACE(row.nValue);
    EXPECT_EQ(Words(row.nValue), row.cardinal);
    EXPECT_EQ(Words(row.nValue, {WordStyle::kOrdinal}), row.ordinal);
  }
}

TEST(NumberWords, SaysYearsAsYearsAreSaid) {
  struct CRow {
    std::int32_t nYear;
    std::string_view words;
  };
  // The rows show the rules. From 1000 to 9999, a zero hundreds digit with last two digits below
  // 10 is said in thousands. Last digits 00 give the first two digits and "hundred". Last digits
  // 01 to 09 give "oh" and the unit. Anything else in that range is said as two pairs. Values
  // outside the range get the cardinal.
  const std::vector<CRow> rows = {
      // Rule 1, the thousands.
      {1000, "one thousand"},
      {1005, "one thousand five"},
      {2000, "two thousand"},
      {2001, "two thousand one"},
      {2009, "two thousand nine"},
      // Rule 2, the hundreds.
      {1100, "eleven hundred"},
      {1900, "nineteen hundred"},
      {2100, "twenty-one hundred"},
      // Rule 3, oh.
      {1101, "eleven oh one"},
      {1905, "nineteen oh five"},
      // Rule 4, the pairs.
      {1010, "ten ten"},
      {1066, "ten sixty-six"},
      {1999, "nineteen ninety-nine"},
      {2010, "twenty ten"},
      {2026, "twenty twenty-six"},
      {9999, "ninety-nine ninety-nine"},
      // Beyond 1000 to 9999, the cardinal.
      {0, "zero"},
      {-44, "minus forty-four"},
      {476, "four hundred seventy-six"},
      {999, "nine hundred ninety-nine"},
      {10'000, "ten thousand"},
      {19'999, "nineteen thousand nine hundred ninety-nine"},
  };
  for (const CRow& row : rows) {
    SCOPED_TRACE(row.nYear);
    EXPECT_EQ(Words(row.nYear, {WordStyle::kYear}), row.words);
  }
}

TEST(NumberWords, WritesEachCase) {
  using enum WordCase;
  struct CRow {
    std::int32_t nValue;
    CWording wording;
    std::string_view words;
  };
  // Capitalized raises the first letter after a space but not after a hyphen, so 21 gives
  // "Twenty-first" and 1999 ends "Ninety-nine".
  const std::vector<CRow> rows = {
      {2, {WordStyle::kCardinal, kCapitalized}, "Two"},
      {14, {WordStyle::kOrdinal, kCapitalized}, "Fourteenth"},
      {21, {WordStyle::kOrdinal, kCapitalized}, "Twenty-first"},
      {1999,
       {WordStyle::kCardinal, kCapitalized},
       "One Thousand Nine Hundred Ninety-nine"},
      {-15, {WordStyle::kCardinal, kCapitalized}, "Minus Fifteen"},
      {1905, {WordStyle::kYear, kCapitalized}, "Nineteen Oh Five"},
      {21, {WordStyle::kOrdinal, kUpper}, "TWENTY-FIRST"},
      {1999, {WordStyle::kYear, kUpper}, "NINETEEN NINETY-NINE"},
      {0, {WordStyle::kCardinal, kUpper}, "ZERO"},
  };
  for (const CRow& row : rows) {
    SCOPED_TRACE(row.words);
    EXPECT_EQ(Words(row.nValue, row.wording), row.words);
  }
}

// As std::to_chars: the words fit exactly, or the range is too small and
// nothing is written beyond it.
TEST(NumberWords, NeverWritesBeyondTheRange) {
  // This text is 37 bytes. Every room from 0 to 37 is tried, and only the full 37 may succeed.
  const std::string_view words = "one thousand nine hundred ninety-nine";
  std::array<char, 64> c{};
  for (std::size_t nRoom = 0; nRoom <= words.size(); ++nRoom) {
    SCOPED_TRACE(nRoom);
    // Refilling on each pass keeps bytes written in an earlier pass from passing for untouched
    // ones.
    c.fill('#');
    const auto [pEnd, eError] =
        numeral::WriteNumberWords(c.data(), c.data() + nRoom, 1999);
    // No byte at or after the range end may change, whether the write succeeds or is refused.
    EXPECT_TRUE(std::all_of(c.begin() + static_cast<std::ptrdiff_t>(nRoom),
                            c.end(), [](char cByte) { return cByte == '#'; }));
    if (nRoom == words.size()) {
      EXPECT_EQ(eError, std::errc{});
      EXPECT_EQ(std::string_view(c.data(), pEnd), words);
    } else {
      EXPECT_EQ(eError, std::errc::value_too_large);
      // On refusal the returned end is the range's end, as std::to_chars returns it.
      EXPECT_EQ(pEnd, c.data() + nRoom);
    }
  }
}

// Over the whole 32-bit range: the cardinal reads back to its value, the
// ordinal changes only its last word, every style fits in kNumberWordsMax
// (which the longest text fills), and the cases differ from lower case
// only as they say.
TEST(NumberWords, HoldsEveryValueOfThe32BitRange) {
  // The ordinal of -1'777'777'777 fills kNumberWordsMax exactly, so the constant is no larger than
  // the longest text needs.
  EXPECT_EQ(Words(-1'777'777'777, {WordStyle::kOrdinal}).size(),
            numeral::kNumberWordsMax);
  std::mt19937 random(20261217);
  std::uniform_int_distribution<std::int32_t> values(
      std::numeric_limits<std::int32_t>::min(),
      std::numeric_limits<std::int32_t>::max());
  for (int i = 0; i < 20'000; ++i) {
    const std::int32_t nValue = values(random);
    SCOPED_TRACE(nValue);
    const std::string cardinal = Words(nValue);
    ASSERT_EQ(ReadCardinal(cardinal), nValue) << cardinal;
    const std::string ordinal = Words(nValue, {WordStyle::kOrdinal});
    // This finds the start of the last word, after the last space or hyphen: "minus fifteen" gives
    // 6. With neither, as in "zero", npos + 1 wraps to 0 and the compared prefixes are empty.
    const std::size_t nLastWord = cardinal.find_last_of(" -") + 1;
    EXPECT_EQ(ordinal.substr(0, nLastWord), cardinal.substr(0, nLastWord));
    for (const WordStyle eStyle :
         {WordStyle::kCardinal, WordStyle::kOrdinal, WordStyle::kYear}) {
      const std::string lower = Words(nValue, {eStyle});
      const std::string upper = Words(nValue, {eStyle, WordCase::kUpper});
      const std::string capitalized =
          Words(nValue, {eStyle, WordCase::kCapitalized});
      ASSERT_LE(lower.size(), numeral::kNumberWordsMax);
      // The words are ASCII, so changing case changes no size, and the checks below can compare
      // byte by byte.
      ASSERT_EQ(upper.size(), lower.size());
      ASSERT_EQ(capitalized.size(), lower.size());
      for (std::size_t j = 0; j < lower.size(); ++j) {
        // A word starts only at the text's start or after a space; a letter after a hyphen stays
        // lower case.
        const bool bWordStart = j == 0 || lower[j - 1] == ' ';
        // The cast to unsigned char keeps std::toupper's argument in its defined range.
        const auto cUpper = static_cast<char>(
            std::toupper(static_cast<unsigned char>(lower[j])));
        ASSERT_EQ(upper[j], cUpper) << lower;
        ASSERT_EQ(capitalized[j], bWordStart ? cUpper : lower[j]) << lower;
      }
    }
  }
}

}  // namespace
