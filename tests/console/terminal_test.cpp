// The built program at a real terminal: a pseudo-terminal whose line
// discipline echoes what is typed and turns line ends into CR LF. Each answer
// is typed only once its prompt is on the screen, so a prompt that was not
// flushed before the read would leave the test waiting for it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "console/texts.h"
#include "support/launcher.h"

namespace {

// How long to wait for text that should appear at once: long enough never to
// fail on a slow machine, short enough to end a hung run.
constexpr int kPatienceMs = 120'000;

class CTerminalSession {
 public:
  // Standard output goes to `szOutput` when given, instead of the terminal.
  explicit CTerminalSession(const char* szProgram,
                            const char* szOutput = nullptr) {
    nPid_ = forkpty(&nMaster_, nullptr, nullptr, nullptr);
    if (nPid_ == 0) {
      if (szOutput != nullptr) {
        const int nFd = open(szOutput, O_WRONLY);
        if (nFd < 0 || dup2(nFd, STDOUT_FILENO) < 0) _exit(126);
        close(nFd);
      }
      std::vector<std::string> command = support::LaunchCommand(szProgram);
      const std::vector<char*> argv = support::Argv(command);
      execv(argv[0], argv.data());
      _exit(127);
    }
  }
  ~CTerminalSession() {
    if (nMaster_ >= 0) close(nMaster_);
    if (nPid_ > 0 && !bReaped_) {
      kill(nPid_, SIGKILL);
      waitpid(nPid_, nullptr, 0);
    }
  }
  CTerminalSession(const CTerminalSession&) = delete;
  CTerminalSession& operator=(const CTerminalSession&) = delete;

  bool Started() const { return nPid_ > 0 && nMaster_ >= 0; }

  // Reads the screen until it ends with `text`; false if the program ended
  // or nothing came for kPatienceMs first.
  bool WaitFor(const std::string& text) {
    while (!screen_.ends_with(text)) {
      if (!ReadSome()) return false;
    }
    return true;
  }

  void Type(const std::string& keys) const {
    ASSERT_EQ(write(nMaster_, keys.data(), keys.size()),
              static_cast<ssize_t>(keys.size()));
  }

  // Reads what is left on the screen and returns the exit status.
  int Finish() {
    while (ReadSome()) {
    }
    int nStatus = 0;
    waitpid(nPid_, &nStatus, 0);
    bReaped_ = true;
    return WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
  }

  const std::string& Screen() const { return screen_; }

 private:
  bool ReadSome() {
    pollfd fd{nMaster_, POLLIN, 0};
    if (poll(&fd, 1, kPatienceMs) <= 0) return false;
    char buffer[4096];
    const ssize_t n = read(nMaster_, buffer, sizeof buffer);
    if (n <= 0) return false;  // EIO once the program has ended
    screen_.append(buffer, static_cast<std::size_t>(n));
    return true;
  }

  int nMaster_ = -1;
  pid_t nPid_ = -1;
  bool bReaped_ = false;
  std::string screen_;
};

// The terminal shows each line end as CR LF.
std::string OnTerminal(const std::string& text) {
  std::string shown;
  for (const char c : text) {
    if (c == '\n') shown += '\r';
    shown += c;
  }
  return shown;
}

std::string StartOutput() {
  std::ifstream file(ROMAN_START_OUT, std::ios::binary);
  return OnTerminal(std::string(std::istreambuf_iterator<char>(file), {}));
}

const std::string kNumeralPrompt(texts::kNumeralPrompt);
const std::string kIntegerPrompt(texts::kIntegerPrompt);
const std::string kFarewell = std::string(texts::kFarewell) + "\r\n";

TEST(ConverterAtTerminal, AnswersTypedLinesAndEndsWithCtrlD) {
  CTerminalSession session(ROMAN_PROGRAM);
  ASSERT_TRUE(session.Started());
  ASSERT_TRUE(session.WaitFor(kNumeralPrompt));
  session.Type("xiv\n");
  ASSERT_TRUE(session.WaitFor(kIntegerPrompt));
  session.Type("1998\n");
  ASSERT_TRUE(session.WaitFor(kNumeralPrompt));
  session.Type("\x04");  // Ctrl-D: end of input for the numeral read
  ASSERT_TRUE(session.WaitFor(kIntegerPrompt));
  session.Type("\x04");  // and for the integer read: the dialogue ends
  EXPECT_EQ(session.Finish(), 0);
  EXPECT_EQ(session.Screen(), StartOutput() + kNumeralPrompt + "xiv\r\n" +
                                  std::string(texts::kNumeralAnswer) +
                                  "14\r\n" + kIntegerPrompt + "1998\r\n" +
                                  std::string(texts::kIntegerAnswer) +
                                  "MCMXCVIII\r\n" + kNumeralPrompt +
                                  std::string(texts::kNumeralAnswer) + "0\r\n" +
                                  kIntegerPrompt + kFarewell);
}

TEST(ConverterAtTerminal, QuitsWhenTheNumeralIsOne) {
  CTerminalSession session(ROMAN_PROGRAM);
  ASSERT_TRUE(session.Started());
  ASSERT_TRUE(session.WaitFor(kNumeralPrompt));
  session.Type("I\n");
  EXPECT_EQ(session.Finish(), 0);
  EXPECT_EQ(session.Screen(),
            StartOutput() + kNumeralPrompt + "I\r\n" + kFarewell);
}

// numeral reading a terminal answers each line before it waits for the
// next, though it buffers its output everywhere else.
TEST(NumeralAtTerminal, AnswersEachLineBeforeTheNextRead) {
  CTerminalSession session(NUMERAL_PROGRAM);
  ASSERT_TRUE(session.Started());
  session.Type("xiv 2026\n");
  ASSERT_TRUE(session.WaitFor("xiv 2026\r\n14 MMXXVI\r\n"));
  session.Type("v XIIZ\n");
  // The refused word stays in its line; standard error is the terminal
  // too, and its message follows the line.
  ASSERT_TRUE(
      session.WaitFor("v XIIZ\r\n5 XIIZ\r\nnumeral: -:2: 'XIIZ' is not a "
                      "numeral: 'Z' is not a numeral character\r\n"));
  session.Type("v\n");
  ASSERT_TRUE(session.WaitFor("v\r\n5\r\n"));
  session.Type("\x04");
  EXPECT_EQ(session.Finish(), 1);  // XIIZ failed
}

// Ctrl-D after a word hands the word over; a second one is the end of the
// input, and numeral reads no more: what is typed after it is not read.
TEST(NumeralAtTerminal, EndsAtTheEndOfInput) {
  CTerminalSession session(NUMERAL_PROGRAM);
  ASSERT_TRUE(session.Started());
  session.Type("XII\x04\x04");
  ASSERT_TRUE(session.WaitFor("XII12"));
  session.Type("V\n\x04");
  EXPECT_EQ(session.Finish(), 0);
  EXPECT_EQ(session.Screen().find('5'), std::string::npos) << session.Screen();
}

// Reading a terminal, numeral stops at the first answer it cannot write,
// as it does in every other input mode, instead of reading on until Ctrl-D.
TEST(NumeralAtTerminal, StopsAtTheFirstFailedWrite) {
  CTerminalSession session(NUMERAL_PROGRAM, "/dev/full");
  ASSERT_TRUE(session.Started());
  session.Type("12\n");
  ASSERT_TRUE(session.WaitFor(
      "12\r\nnumeral: write error: No space left on device\r\n"));
  EXPECT_EQ(session.Finish(), 1);
}

}  // namespace
