// The built numeral program as a script uses it: round trips through both
// directions, and memory that stays bounded whatever the input.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "support/plain_numerals.h"
#include "support/run_program.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  return text;
}

// Converts `values` to numerals and back, through standard input both ways;
// returns the numerals.
std::vector<std::string> RoundTrip(const std::vector<std::string>& values) {
  const support::CProgramRun toRoman =
      support::RunProgram(NUMERAL_PROGRAM, {}, Joined(values));
  EXPECT_EQ(toRoman.nStatus, 0);
  EXPECT_EQ(toRoman.stderr, "");
  const support::CProgramRun toNumber =
      support::RunProgram(NUMERAL_PROGRAM, {"--to-number"}, toRoman.stdout);
  EXPECT_EQ(toNumber.nStatus, 0);
  EXPECT_EQ(toNumber.stderr, "");
  EXPECT_EQ(Lines(toNumber.stdout), values);
  return Lines(toRoman.stdout);
}

TEST(NumeralProgram, RoundTripsEveryStandardNumeral) {
  std::vector<std::string> values, standard;
  for (int n = 1; n <= 3999; ++n) {
    values.push_back(std::to_string(n));
    standard.push_back(plain::Write(n));
  }
  EXPECT_EQ(RoundTrip(values), standard);
  // Strictly read, the standard numerals are accepted in both cases.
  const support::CProgramRun strict = support::RunProgram(
      NUMERAL_PROGRAM, {"-ns"}, Joined(standard) + "mmxxvi\n");
  EXPECT_EQ(strict.nStatus, 0);
  EXPECT_EQ(Lines(strict.stdout).back(), "2026");
}

TEST(NumeralProgram, RoundTripsASeededWideSample) {
  std::mt19937 random(20261216);
  std::uniform_int_distribution<std::int32_t> values(1, 1'000'000);
  // 0 is left out: its numeral is the empty line, which reads as no token.
  std::vector<std::string> sample{"2147483647", "-2147483647"};
  for (int i = 0; i < 5000; ++i) {
    const std::int32_t n = values(random);
    sample.push_back(std::to_string(i % 2 == 0 ? n : -n));
  }
  EXPECT_EQ(RoundTrip(sample).size(), sample.size());
}

// Values spread over the number of digits, up to `nDigits`, a third of
// them negative, after the extremes.
std::vector<std::string> SpreadValues(int nDigits) {
  std::vector<std::string> values{"2147483647", "-2147483647", "3999", "4000"};
  std::mt19937 random(1388);
  std::uniform_int_distribution<int> digits(1, nDigits);
  for (int i = 0; i < 300; ++i) {
    std::int64_t nLimit = 1;
    for (int d = digits(random); d > 1; --d) nLimit *= 10;
    const auto n = std::uniform_int_distribution<std::int64_t>(
        1, std::min<std::int64_t>(nLimit * 9, 2147483647))(random);
    values.push_back(std::to_string(i % 3 == 0 ? -n : n));
  }
  return values;
}

TEST(NumeralProgram, RoundTripsEveryNotation) {
  // Repeated M of a large value is megabytes; a few of them are enough.
  const std::vector<std::string> kShort = SpreadValues(7);
  const std::vector<std::string> kLong = SpreadValues(10);
  for (const char* szLetters : {"", "--unicode"})
    for (const char* szCase : {"", "--lower"})
      for (const char* szLarge : {"", "--vinculum", "--apostrophus"}) {
        const std::array<const char*, 3> chosen = {szLetters, szCase, szLarge};
        std::vector<std::string> options;
        std::copy_if(chosen.begin(), chosen.end(), std::back_inserter(options),
                     [](const char* szOption) { return *szOption != '\0'; });
        SCOPED_TRACE(Joined(options));
        const std::vector<std::string>& values =
            *szLarge == '\0' ? kShort : kLong;
        const support::CProgramRun written =
            support::RunProgram(NUMERAL_PROGRAM, options, Joined(values));
        ASSERT_EQ(written.nStatus, 0) << written.stderr;
        // Read back strictly: each text is one that numeral writes.
        const support::CProgramRun read =
            support::RunProgram(NUMERAL_PROGRAM, {"--strict"}, written.stdout);
        EXPECT_EQ(read.nStatus, 0) << read.stderr.substr(0, 200);
        EXPECT_EQ(Lines(read.stdout), values);
      }
}

TEST(NumeralProgram, SkipsATokenTooLongToHoldInBoundedMemory) {
  // 150 MB in one token, then a value that must still be answered.
  const support::CProgramRun run =
      support::RunProgram(NUMERAL_PROGRAM, {},
                          std::vector<support::CInputPiece>{
                              {std::string(1'000'000, 'M'), 150}, {"\nxiv\n"}});
  EXPECT_EQ(run.nStatus, 1);
  EXPECT_EQ(run.stdout, "14\n");
  EXPECT_TRUE(run.stderr.ends_with(" is too long: more than 8388608 bytes\n"))
      << run.stderr;
  EXPECT_LT(run.nPeakKilobytes, 100 * 1024);
}

}  // namespace
