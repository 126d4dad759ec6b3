// The built numeral program as a script uses it: round trips through both
// directions, answers to a coprocess, and memory that stays bounded
// whatever the input.
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "support/launcher.h"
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
        ASSERT_EQ(written.nStatus, 0) << written.stderr;
        // Read back strictly: each text is one that numeral writes.
        const support::CProgramRun read =
            support::RunProgram(NUMERAL_PROGRAM, {"--strict"}, written.stdout);
        EXPECT_EQ(read.nStatus, 0) << read.stderr.substr(0, 200);
        EXPECT_EQ(Lines(read.stdout), values);
      }
}

// numeral with both ends a pipe held by this process, which writes one
// question at a time and waits for its answer with the input still open.
class CCoprocess {
 public:
  CCoprocess() {
    int nIn[2], nOut[2];
    EXPECT_EQ(pipe(nIn), 0);
    EXPECT_EQ(pipe(nOut), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, nIn[0], 0);
    posix_spawn_file_actions_adddup2(&actions, nOut[1], 1);
    for (const int nFd : {nIn[0], nIn[1], nOut[0], nOut[1]})
      posix_spawn_file_actions_addclose(&actions, nFd);
    std::vector<std::string> command = support::LaunchCommand(NUMERAL_PROGRAM);
    const std::vector<char*> argv = support::Argv(command);
    EXPECT_EQ(
        posix_spawn(&nPid_, argv[0], &actions, nullptr, argv.data(), environ),
        0);
    posix_spawn_file_actions_destroy(&actions);
    close(nIn[0]);
    close(nOut[1]);
    nToProgram_ = nIn[1];
    nFromProgram_ = nOut[0];
  }
  ~CCoprocess() {
    if (nToProgram_ >= 0) close(nToProgram_);
    close(nFromProgram_);
    if (nPid_ > 0) waitpid(nPid_, nullptr, 0);
  }
  CCoprocess(const CCoprocess&) = delete;
  CCoprocess& operator=(const CCoprocess&) = delete;

  // Writes `question` and returns what comes back before a line end, or
  // what came before nothing more arrived for a long while.
  std::string Ask(const std::string& question) {
    EXPECT_EQ(write(nToProgram_, question.data(), question.size()),
              static_cast<ssize_t>(question.size()));
    std::string answer;
    char c = 0;
    // Long enough never to fail on a slow machine; before the answers were
    // written out ahead of a wait, this was the whole test's time.
    pollfd fd{nFromProgram_, POLLIN, 0};
    while (poll(&fd, 1, 120'000) == 1 && read(nFromProgram_, &c, 1) == 1 &&
           c != '\n')
      answer += c;
    return answer;
  }

  // Closes the program's input and returns its exit status.
  int Finish() {
    close(nToProgram_);
    nToProgram_ = -1;
    int nStatus = 0;
    waitpid(nPid_, &nStatus, 0);
    nPid_ = -1;
    return WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
  }

 private:
  pid_t nPid_ = -1;
  int nToProgram_ = -1;
  int nFromProgram_ = -1;
};

TEST(NumeralProgram, AnswersACoprocessQuestionByQuestion) {
  CCoprocess numeral;
  EXPECT_EQ(numeral.Ask("2026\n"), "MMXXVI");
  EXPECT_EQ(numeral.Ask("xiv 0\n"), "14");
  EXPECT_EQ(numeral.Ask(""), "N");
  EXPECT_EQ(numeral.Finish(), 0);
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
