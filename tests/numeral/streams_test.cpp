// Stream extraction and insertion of a CTessel on string streams.
#include <gtest/gtest.h>

#include <iomanip>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>

#include "numeral/tessel.h"

namespace {

// Clears the flags first, since a stream left at eof or fail yields no characters, then returns
// everything not yet extracted.
std::string Rest(std::istringstream& in) {
  in.clear();
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(CTesselExtraction, ReadsOneTokenAndLeavesTheRest) {
  const struct {
    std::string input;
    std::int32_t nExpected;
    std::string rest;
  } kCases[] = {
      {"  xiv  ", 14, "  "},
      {"X V", 10, " V"},
      {"MCMXCIX\n1998\n", 1999, "\n1998\n"},
      {"\t\v\f\r\n-xv", -15, ""},
      {"IV\r\n", 4, "\r\n"},
      // A NUL byte ends the text; the rest of its token is dropped.
      {std::string("X\0V I", 5), 10, " I"},
  };
  // Starting t at 99 shows that it was overwritten: extraction skips leading whitespace, takes one
  // token and leaves the whitespace after it in the stream.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.input);
    std::istringstream in(c.input);
    CTessel t(99);
    EXPECT_EQ(&(in >> t), &in);
    EXPECT_FALSE(in.fail());
    EXPECT_EQ(t, c.nExpected);
    EXPECT_EQ(Rest(in), c.rest);
  }
}

TEST(CTesselExtraction, GivesZeroAndFailsWhenNothingCanBeRead) {
  // Input that holds no token fails the stream and sets t to 0 rather than leaving 99.
  for (const std::string input : {"", "   \n\t "}) {
    SCOPED_TRACE(input);
    std::istringstream in(input);
    CTessel t(99);
    in >> t;
    EXPECT_TRUE(in.fail());
    EXPECT_EQ(t, 0);
  }
  std::istringstream failed("XIV");
  // A stream that has already failed is not read at all, yet t still becomes 0.
  failed.setstate(std::ios::failbit);
  CTessel t(99);
  failed >> t;
  EXPECT_EQ(t, 0);
  EXPECT_EQ(Rest(failed), "XIV");  // a failed stream gives nothing up
}

TEST(CTesselExtraction, BadTokenThrowsAfterTakingIt) {
  // The whole token "x0" is consumed before it is read as a numeral; the throw leaves t at 3 and
  // the stream at the space after the token.
  std::istringstream in("x0 V");
  CTessel t(3);
  EXPECT_THROW(in >> t, CTessel::EBadRomanInputException);
  EXPECT_EQ(t, 3);
  EXPECT_EQ(Rest(in), " V");
}

TEST(CTesselExtraction, StoresAtMost2047CharactersOfAToken) {
  const struct {
    std::size_t nLength;
    std::int32_t nExpected;
    std::size_t nLeft;
  } kCases[] = {
      {2047, 2047, 0}, {2048, 2047, 1}, {100000, 2047, 100000 - 2047}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.nLength);
    std::istringstream in(std::string(c.nLength, 'I') + " V");
    CTessel t;
    in >> t;
    EXPECT_EQ(t, c.nExpected);
    EXPECT_EQ(Rest(in), std::string(c.nLeft, 'I') + " V");
  }
  std::istringstream in("MMMM");
  CTessel t;
  in >> std::setw(3) >> t;  // a set width limits the token further
  EXPECT_EQ(t, 2000);
}

TEST(CTesselInsertion, WritesTheNumeralAndNothingElse) {
  const struct {
    std::int32_t nValue;
    const char* szExpected;
  } kCases[] = {{1999, "MCMXCIX"}, {0, ""}, {-4, "-IV"}, {4000, "MMMM"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.nValue);
    std::ostringstream out;
    CTessel t(c.nValue);
    // Insertion returns the stream for chaining; for zero it writes no characters at all.
    EXPECT_EQ(&(out << t), &out);
    EXPECT_EQ(out.str(), c.szExpected);
  }
}

TEST(CTesselInsertion, WritesNothingForTheMostNegativeValue) {
  std::ostringstream out;
  CTessel t(std::numeric_limits<std::int32_t>::min());
  // kMin throws before anything reaches the stream, while kMin + 1 can be written.
  EXPECT_THROW(out << t, CTessel::EBadRomanInputException);
  EXPECT_EQ(out.str(), "");
}

}  // namespace
