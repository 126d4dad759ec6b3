// The line path: every byte goes to the transformer once and in order,
// whatever the block size; header lines go whole to Header(); what a
// transformer leaves begins the next window; a read error is told apart
// from the end; and pending output goes out only before a read that would
// wait.
#include "cli/line_io.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <string_view>
#include <utility>

#include "support/line_path.h"

namespace {

// A descriptor that reads back `bytes`, at most a pipe's capacity, and
// then ends: a pipe, written and closed.
int InputOf(const std::string& bytes) {
  int nPipe[2];
  EXPECT_TRUE(support::MakePipe(nPipe));
  EXPECT_EQ(write(nPipe[1], bytes.data(), static_cast<unsigned>(bytes.size())),
            static_cast<int>(bytes.size()));
  close(nPipe[1]);
  return nPipe[0];
}

// Records what the reader hands out; Lines() leaves the last `nLeave`
// bytes of a window that is not final, as a transformer holding back a
// word does.
struct CRecorder {
  std::size_t nLeave = 0;
  bool bPauseFails = false;
  std::string headers;
  std::string lines;
  std::size_t nPauses = 0;
  bool bSawFinal = false;

  bool Pause() {
    ++nPauses;
    return !bPauseFails;
  }
  bool Header(std::string_view text) {
    headers += text;
    return true;
  }
  std::size_t Lines(std::string_view window, bool bFinal) {
    EXPECT_FALSE(bSawFinal);
    bSawFinal = bFinal;
    std::size_t nTaken = window.size();
    if (!bFinal) nTaken = window.size() <= nLeave ? 0 : window.size() - nLeave;
    lines += window.substr(0, nTaken);
    return nTaken;
  }
};

TEST(LineReader, HandsOutEveryByteOnceWhateverTheBlock) {
  using namespace std::string_literals;
  const std::string input = "year,title\r\n1999,X\0Y\n\nlast"s;
  for (const std::size_t nBlock : {1u, 2u, 3u, 7u, 4096u})
    for (const std::size_t nLeave : {0u, 1u, 5u}) {
      SCOPED_TRACE(std::to_string(nBlock) + " " + std::to_string(nLeave));
      const int nFd = InputOf(input);
      CRecorder recorder;
      recorder.nLeave = nLeave;
      cli::CLineReader reader(nFd, '\n', nBlock, 64);
      EXPECT_EQ(reader.Run(recorder, 1), cli::CLineReader::Result::kEnd);
      close(nFd);
      EXPECT_EQ(recorder.headers, "year,title\r\n");
      EXPECT_EQ(recorder.lines, input.substr(12));
      EXPECT_TRUE(recorder.bSawFinal);
    }
}

TEST(LineReader, HeaderLinesEndAtTheTerminator) {
  using namespace std::string_literals;
  // The header's lines, and where they end.
  const std::pair<std::uint64_t, std::size_t> kSplits[] = {
      {1, 4}, {2, 6}, {5, 7}};
  for (const auto& [nHeaderLines, nSplit] : kSplits) {
    SCOPED_TRACE(nHeaderLines);
    const std::string input = "a\nb\0c\0d"s;
    const int nFd = InputOf(input);
    CRecorder recorder;
    cli::CLineReader reader(nFd, '\0', 2, 16);
    EXPECT_EQ(reader.Run(recorder, nHeaderLines),
              cli::CLineReader::Result::kEnd);
    close(nFd);
    EXPECT_EQ(recorder.headers, input.substr(0, nSplit));
    EXPECT_EQ(recorder.lines, input.substr(nSplit));
  }
}

// A transformer that holds back more than a block makes the window grow,
// up to its bound.
TEST(LineReader, GrowsTheWindowForWhatIsHeldBack) {
  const std::string input(1000, 'M');
  const int nFd = InputOf(input);
  CRecorder recorder;
  recorder.nLeave = 100;
  cli::CLineReader reader(nFd, '\n', 16, 256);
  EXPECT_EQ(reader.Run(recorder, 0), cli::CLineReader::Result::kEnd);
  close(nFd);
  EXPECT_EQ(recorder.lines, input);
}

TEST(LineReader, TellsAReadErrorFromTheEnd) {
  CRecorder recorder;
  cli::CLineReader reader(-1, '\n', 16, 16);
  EXPECT_EQ(reader.Run(recorder, 0), cli::CLineReader::Result::kReadError);
  EXPECT_EQ(reader.Error(), EBADF);
  EXPECT_TRUE(recorder.bSawFinal);
}

TEST(LineReader, KeepsOutputPendingWhileInputIsReady) {
  const int nFd = InputOf("i ii iii iv v vi vii viii ix x");
  CRecorder recorder;
  cli::CLineReader reader(nFd, '\n', 3, 16);
  EXPECT_EQ(reader.Run(recorder, 0), cli::CLineReader::Result::kEnd);
  close(nFd);
  EXPECT_EQ(recorder.nPauses, 0u);
}

// An empty pipe whose writer is still there: the read would wait, so the
// pending output goes first, and when it cannot be written the reader
// stops rather than wait for input whose answers could never arrive.
TEST(LineReader, StopsBeforeWaitingWhenPendingOutputFails) {
  int nPipe[2];
  ASSERT_TRUE(support::MakePipe(nPipe));
  CRecorder recorder;
  recorder.bPauseFails = true;
  cli::CLineReader reader(nPipe[0], '\n', 16, 16);
  EXPECT_EQ(reader.Run(recorder, 0), cli::CLineReader::Result::kOutputFailed);
  EXPECT_EQ(recorder.nPauses, 1u);
  close(nPipe[0]);
  close(nPipe[1]);
}

}  // namespace
