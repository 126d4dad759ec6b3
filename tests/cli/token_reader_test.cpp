// Tokens come out the same whatever the block size, a token longer than the
// limit is reported once and skipped, a read error is told apart from the
// end of input, and pending output is written out only before a read that
// would wait.
#include "cli/token_reader.h"

#include <gtest/gtest.h>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

#ifdef _WIN32
int MakePipe(int nPipe[2]) { return _pipe(nPipe, 1 << 16, _O_BINARY); }
#else
int MakePipe(int nPipe[2]) { return pipe(nPipe); }
#endif

// A descriptor that reads back `bytes`, at most a pipe's capacity, and
// then ends: a pipe, written and closed.
int InputOf(const std::string& bytes) {
  int nPipe[2];
  EXPECT_EQ(MakePipe(nPipe), 0);
  EXPECT_EQ(write(nPipe[1], bytes.data(), static_cast<unsigned>(bytes.size())),
            static_cast<int>(bytes.size()));
  close(nPipe[1]);
  return nPipe[0];
}

using Result = cli::CTokenReader::Result;

std::vector<std::pair<Result, std::string>> ReadAll(const std::string& bytes,
                                                    std::size_t nBlock,
                                                    std::size_t nMaxToken) {
  const int nFd = InputOf(bytes);
  cli::CTokenReader reader(nFd, nBlock, nMaxToken, nullptr);
  std::vector<std::pair<Result, std::string>> results;
  std::string_view token;
  for (Result result; (result = reader.Next(token)) != Result::kEnd;) {
    results.emplace_back(result, token);
    if (result == Result::kError) break;
  }
  close(nFd);
  return results;
}

TEST(TokenReader, SplitsAtEveryKindOfWhitespaceWhateverTheBlockSize) {
  using namespace std::string_literals;
  const std::string input = "  xiv\t2026\r\n\v\fM\0X \n12"s;
  const std::vector<std::pair<Result, std::string>> expected = {
      {Result::kToken, "xiv"},
      {Result::kToken, "2026"},
      {Result::kToken, std::string("M\0X", 3)},
      {Result::kToken, "12"}};
  for (const std::size_t nBlock : {1u, 2u, 3u, 7u, 4096u}) {
    SCOPED_TRACE(nBlock);
    EXPECT_EQ(ReadAll(input, nBlock, 100), expected);
  }
}

TEST(TokenReader, ReportsATooLongTokenAndGoesOn) {
  for (const std::size_t nBlock : {1u, 3u, 4096u}) {
    SCOPED_TRACE(nBlock);
    const std::vector<std::pair<Result, std::string>> expected = {
        {Result::kToken, "IIII"},
        {Result::kTooLong, "MMMM"},
        {Result::kToken, "V"},
        {Result::kTooLong, "XXXX"}};
    EXPECT_EQ(ReadAll("IIII MMMMM V XXXXXXXXXXXX", nBlock, 4), expected);
  }
}

TEST(TokenReader, TellsAReadErrorFromTheEnd) {
  cli::CTokenReader reader(-1, 16, 16, nullptr);
  std::string_view token;
  EXPECT_EQ(reader.Next(token), Result::kError);
  EXPECT_EQ(reader.Error(), EBADF);
  EXPECT_EQ(ReadAll("", 16, 16).size(), 0u);
}

// Output that counts its flushes, each of which fails when `bFails`.
class CCountingOutput : public std::streambuf {
 public:
  explicit CCountingOutput(bool bFails) : bFails_(bFails) {}
  [[nodiscard]] int Flushes() const { return nFlushes_; }

 protected:
  int sync() override {
    ++nFlushes_;
    return bFails_ ? -1 : 0;
  }

 private:
  bool bFails_;
  int nFlushes_ = 0;
};

TEST(TokenReader, KeepsOutputPendingWhileInputIsReady) {
  CCountingOutput counting(false);
  std::ostream pending(&counting);
  const int nFd = InputOf("i ii iii iv v vi vii viii ix x");
  cli::CTokenReader reader(nFd, 3, 16, &pending);
  std::string_view token;
  int nTokens = 0;
  while (reader.Next(token) == Result::kToken) ++nTokens;
  close(nFd);
  EXPECT_EQ(nTokens, 10);
  EXPECT_EQ(counting.Flushes(), 0);
}

// An empty pipe whose writer is still there: the read would wait, so the
// pending output goes first, and when it cannot be written the reader
// stops rather than wait for input whose answers could never arrive.
TEST(TokenReader, StopsBeforeWaitingWhenPendingOutputFails) {
  int nPipe[2];
  ASSERT_EQ(MakePipe(nPipe), 0);
  CCountingOutput counting(true);
  std::ostream pending(&counting);
  cli::CTokenReader reader(nPipe[0], 16, 16, &pending);
  std::string_view token;
  EXPECT_EQ(reader.Next(token), Result::kOutputFailed);
  EXPECT_EQ(counting.Flushes(), 1);
  close(nPipe[0]);
  close(nPipe[1]);
}

}  // namespace

// Whitespace is found eight bytes at a time: every other byte, controls and
// bytes above 127 included, before it or after it in the word or in the
// next one, leaves it where a byte-by-byte search finds it.
TEST(TokenReader, FindsWhitespaceAfterEveryOtherByteAtEveryPlace) {
  constexpr std::string_view kSpaces(" \t\n\v\f\r", 6);
  for (const char cSpace : kSpaces)
    for (int nByte = 0; nByte < 256; ++nByte) {
      const char cOther = static_cast<char>(nByte);
      if (kSpaces.find(cOther) != std::string_view::npos) continue;
      for (std::size_t nAt = 0; nAt < 18; ++nAt) {
        // cOther at nAt, twice, then the whitespace, then letters.
        std::string text(nAt, 'X');
        text += std::string(2, cOther) + cSpace + std::string(9, 'I');
        const char* const pFound = cli::CTokenReader::FindSpace(
            text.data(), text.data() + text.size());
        ASSERT_EQ(pFound - text.data(), static_cast<long>(nAt) + 2)
            << "byte " << nByte << " at " << nAt << ", space "
            << static_cast<int>(cSpace);
      }
    }
  const std::string none(20, '\x1f');
  EXPECT_EQ(cli::CTokenReader::FindSpace(none.data(), none.data() + 20),
            none.data() + 20);
}
