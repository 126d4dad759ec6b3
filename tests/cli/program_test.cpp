// The built numeral program as a script uses it: round trips through both
// directions, answers to a coprocess, arguments that arrive whole, and
// memory that stays bounded whatever the input.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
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
  EXPECT_EQ(toRoman.error, "");
  const support::CProgramRun toNumber =
      support::RunProgram(NUMERAL_PROGRAM, {"--to-number"}, toRoman.output);
  EXPECT_EQ(toNumber.nStatus, 0);
  EXPECT_EQ(toNumber.error, "");
  EXPECT_EQ(Lines(toNumber.output), values);
  return Lines(toRoman.output);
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
  EXPECT_EQ(Lines(strict.output).back(), "2026");
}

TEST(NumeralProgram, RoundTripsASeededWideSample) {
  std::mt19937 random(20261216);
  std::uniform_int_distribution<std::int32_t> values(1, 1'000'000);
  std::vector<std::string> sample{"2147483647", "-2147483647", "0"};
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
        ASSERT_EQ(written.nStatus, 0) << written.error;
        // Read back strictly: each text is one that numeral writes.
        const support::CProgramRun read =
            support::RunProgram(NUMERAL_PROGRAM, {"--strict"}, written.output);
        EXPECT_EQ(read.nStatus, 0) << read.error.substr(0, 200);
        EXPECT_EQ(Lines(read.output), values);
      }
}

// numeral as a coprocess: each question is written with the input still
// open, and its answer must come before the next.
TEST(NumeralProgram, AnswersACoprocessQuestionByQuestion) {
  // Long enough never to fail on a slow machine; before the answers were
  // written out ahead of a wait, this was the whole test's time.
  constexpr std::chrono::minutes kPatience(2);
  support::CRunningProgram numeral(NUMERAL_PROGRAM, {});
  EXPECT_TRUE(numeral.Write("2026\n"));
  EXPECT_EQ(numeral.ReadLine(kPatience), "MMXXVI");
  EXPECT_TRUE(numeral.Write("xiv 0\tmm\n"));
  EXPECT_EQ(numeral.ReadLine(kPatience), "14 N\t2000");
  const support::CProgramRun run = numeral.Finish();
  EXPECT_EQ(run.nStatus, 0);
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(run.error, "");
}

// --in-text as a coprocess: a line's numerals are decided at its end, and
// its answer comes before the next line is written.
TEST(NumeralProgram, AnswersACoprocessLineByLineInText) {
  constexpr std::chrono::minutes kPatience(2);
  support::CRunningProgram numeral(NUMERAL_PROGRAM, {"--in-text"});
  EXPECT_TRUE(numeral.Write("Chapter XIV\n"));
  EXPECT_EQ(numeral.ReadLine(kPatience), "Chapter 14");
  EXPECT_TRUE(numeral.Write("Louis XIV and I mix it\n"));
  EXPECT_EQ(numeral.ReadLine(kPatience), "Louis 14 and I mix it");
  EXPECT_TRUE(numeral.Write("II."));
  const support::CProgramRun run = numeral.Finish();
  EXPECT_EQ(run.nStatus, 0);
  EXPECT_EQ(run.output, "2.");
  EXPECT_EQ(run.error, "");
}

// Each argument reaches the program whole, as its message quotes it back
// and its line gives it back: on Windows, through the one command line the
// program splits itself.
TEST(NumeralProgram, GetsEachArgumentAsGiven) {
  struct CRow {
    std::string argument;
    std::string message;  // the argument as numeral's messages quote it
  };
  const CRow kRows[] = {
      {"a b", "'a b'"},           {"a\tb", "'a\\x09b'"},
      {"a\"b", "'a\"b'"},         {"a\"\"", "'a\"\"'"},
      {"a\\b", "'a\\x5cb'"},      {"a\\\"b", "'a\\x5c\"b'"},
      {"a\\\\", "'a\\x5c\\x5c'"}, {"a b\\", "'a b\\x5c'"},
      {"aé Ⅻ", "'aé Ⅻ'"},
  };
  for (const CRow& row : kRows) {
    SCOPED_TRACE(row.argument);
    const support::CProgramRun run =
        support::RunProgram(NUMERAL_PROGRAM, {"xiv", row.argument, ""}, "");
    EXPECT_EQ(run.output, "14\n" + row.argument + "\n\n");
    EXPECT_EQ(run.error,
              "numeral: " + row.message +
                  " is not a numeral: 'a' is not a numeral character\n"
                  "numeral: an empty argument is not a numeral or a number\n");
    EXPECT_EQ(run.nStatus, 1);
  }
}

// The peak memory of a run, or a skip when the system does not tell it.
// Under AddressSanitizer a program's peak holds the sanitizer's shadow
// memory and its quarantine of freed blocks too, which grow with the work
// done and not with what the program keeps: the bound is not its own.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPeakIsTheProgramsOwn = false;
#else
constexpr bool kPeakIsTheProgramsOwn = true;
#endif

#define EXPECT_PEAK_BELOW(run, nKilobytes)                                    \
  if ((run).nPeakKilobytes < 0)                                               \
    GTEST_SKIP() << "the peak memory is not checked: the system did not "     \
                    "tell it (Wine tells none for a program that has ended)"; \
  if (!kPeakIsTheProgramsOwn)                                                 \
    GTEST_SKIP() << "the peak memory is not checked under AddressSanitizer";  \
  EXPECT_LT((run).nPeakKilobytes, nKilobytes)

TEST(NumeralProgram, WritesATokenTooLongToHoldBackWholeInBoundedMemory) {
  // 150 MB in one token, then a value that must still be answered.
  const support::CProgramRun run =
      support::RunProgram(NUMERAL_PROGRAM, {},
                          std::vector<support::CInputPiece>{
                              {std::string(1'000'000, 'M'), 150}, {"\nxiv\n"}});
  EXPECT_EQ(run.nStatus, 1);
  EXPECT_EQ(run.output.size(), 150'000'004u);
  EXPECT_EQ(run.output.find_first_not_of('M'), 150'000'000u);
  EXPECT_TRUE(run.output.ends_with("\n14\n"));
  EXPECT_TRUE(run.error.ends_with(" is too long: more than 8388608 bytes\n"))
      << run.error;
  EXPECT_PEAK_BELOW(run, 100 * 1024);
}

// --explain: a reading of a million pairs, a line each, in the memory of a
// short word; with -z each block ends in the NUL that ends its answer.
TEST(NumeralProgram, ExplainsALongWordInBoundedMemoryAndEndsBlocksAsLines) {
  const support::CProgramRun shortWord =
      support::RunProgram(NUMERAL_PROGRAM, {"--explain"}, "IV\n");
  const support::CProgramRun longWord = support::RunProgram(
      NUMERAL_PROGRAM, {"--explain"},
      std::vector<support::CInputPiece>{{"IV", 1'000'000}, {"\n"}});
  EXPECT_EQ(longWord.nStatus, 0);
  EXPECT_TRUE(longWord.output.ends_with("\n4000000\n\n"))
      << longWord.output.substr(longWord.output.size() - 200);
  EXPECT_GT(longWord.output.size(), 2'000'000u * 40);

  const support::CProgramRun zero = support::RunProgram(
      NUMERAL_PROGRAM, {"-ez"}, std::string("IIX\0XII\0", 8));
  EXPECT_EQ(zero.nStatus, 0);
  EXPECT_EQ(std::count(zero.output.begin(), zero.output.end(), '\0'), 2);
  EXPECT_TRUE(zero.output.ends_with(std::string("\n12\0", 4)));
  EXPECT_NE(zero.output.find(std::string("\n8\0standard: ", 12)),
            std::string::npos)
      << zero.output;

  if (shortWord.nPeakKilobytes < 0) GTEST_SKIP() << "no peak memory told";
  EXPECT_PEAK_BELOW(longWord, shortWord.nPeakKilobytes + 16L * 1024);
}

// A line of 24 MB without a line end converts in the memory of a short one.
// A message names its line however the lines before it were answered:
// lines of one word, which a fast path answers many at a time, and lines
// of several words, over many windows of input, with LF or NUL ends.
TEST(NumeralProgram, NamesTheLineOfARefusedWordAfterManyLines) {
  const struct {
    const char* szCase;
    std::string line;  // repeated 30000 times before the refused word
    std::vector<std::string> arguments;
  } kCases[] = {
      {"one integer a line", "1234\n", {}},
      {"one numeral a line", "MCMXCIX\n", {"--strict"}},
      {"two words a line", "XIV 12\n", {}},
      {"one word a line ended by NUL", std::string("12\0", 3), {"-z"}},
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.szCase);
    const char cEnd = row.line.back();
    const support::CProgramRun run = support::RunProgram(
        NUMERAL_PROGRAM, row.arguments,
        std::vector<support::CInputPiece>{{row.line, 30'000},
                                          {std::string("bad") + cEnd, 1}});
    EXPECT_EQ(run.nStatus, 1);
    EXPECT_EQ(run.error,
              "numeral: -:30001: 'bad' is not a numeral: 'b' is not a "
              "numeral character\n");
  }
}

TEST(NumeralProgram, ConvertsALongLineInTheMemoryOfAShortOne) {
  const support::CProgramRun shortLine =
      support::RunProgram(NUMERAL_PROGRAM, {}, "XIV \n");
  const support::CProgramRun longLine = support::RunProgram(
      NUMERAL_PROGRAM, {},
      std::vector<support::CInputPiece>{{"XIV 12\t", 3'000'000}});
  EXPECT_EQ(longLine.nStatus, 0);
  EXPECT_EQ(longLine.output.size(), 3'000'000u * 7);
  EXPECT_TRUE(longLine.output.starts_with("14 XII\t14 XII\t"));
  if (shortLine.nPeakKilobytes < 0) GTEST_SKIP() << "no peak memory told";
  EXPECT_PEAK_BELOW(longLine, shortLine.nPeakKilobytes + 4L * 1024);
}

// --in-text over a line of 21 MB and a word of 16 MB, without a line end
// between them, in the memory of a short line.
TEST(NumeralProgram, ConvertsALongLineOfTextInTheMemoryOfAShortOne) {
  const support::CProgramRun shortLine =
      support::RunProgram(NUMERAL_PROGRAM, {"--in-text"}, "Book II\n");
  const support::CProgramRun longLine = support::RunProgram(
      NUMERAL_PROGRAM, {"--in-text"},
      std::vector<support::CInputPiece>{{"Henry VIII, mix; ", 1'250'000},
                                        {std::string(1'000'000, 'M'), 16},
                                        {" Book II\n"}});
  EXPECT_EQ(longLine.nStatus, 0);
  EXPECT_EQ(longLine.error, "");
  const std::string converted = "Henry 8, mix; ";
  ASSERT_EQ(longLine.output.size(),
            converted.size() * 1'250'000 + 16'000'000 + 8);
  EXPECT_TRUE(longLine.output.starts_with(converted + converted));
  EXPECT_EQ(
      longLine.output.find_first_not_of('M', converted.size() * 1'250'000),
      converted.size() * 1'250'000 + 16'000'000);
  EXPECT_TRUE(longLine.output.ends_with(" Book 2\n"));
  if (shortLine.nPeakKilobytes < 0) GTEST_SKIP() << "no peak memory told";
  EXPECT_PEAK_BELOW(longLine, shortLine.nPeakKilobytes + 4L * 1024);
}

}  // namespace
