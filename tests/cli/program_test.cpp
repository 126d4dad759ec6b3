// The built numeral program as a script uses it: round trips through both
// directions, and memory that stays bounded whatever the input.
#include <gtest/gtest.h>

#include <cstdint>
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

TEST(NumeralProgram, SkipsATokenTooLongToHoldInBoundedMemory) {
  // 150 MB in one token, then a value that must still be answered.
  const support::CProgramRun run =
      support::RunProgram(NUMERAL_PROGRAM, {},
                          std::vector<support::CInputPiece>{
                              {std::string(1'000'000, 'M'), 150}, {"\nxiv\n"}});
  EXPECT_EQ(run.nStatus, 1);
  EXPECT_EQ(run.stdout, "14\n");
  EXPECT_TRUE(
      run.stderr.ends_with(" is too long: more than 8388608 bytes\n"))
      << run.stderr;
  EXPECT_LT(run.nPeakKilobytes, 100 * 1024);
}

}  // namespace
