// What a Windows input handle's type and peek say about waiting, run on
// every platform: only a confirmed answer lets the program read without
// writing out its answers first. A failed peek, as under Wine on a pipe
// made outside it, or on a socket, must not count as ready.
#include "io/wait_rule.h"

#include <gtest/gtest.h>

namespace {

using io::FileType;
using io::PipePeek;

constexpr PipePeek kEveryPeek[] = {PipePeek::kData, PipePeek::kEmpty,
                                   PipePeek::kWriterGone, PipePeek::kFailed};

TEST(WaitRule, APipeIsReadyOnlyWithDataOrAtItsEnd) {
  const struct {
    PipePeek ePeek;
    bool bReady;
  } kCases[] = {
      {PipePeek::kData, true},
      {PipePeek::kWriterGone, true},
      {PipePeek::kEmpty, false},
      {PipePeek::kFailed, false},
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(static_cast<int>(row.ePeek));
    EXPECT_EQ(io::ReadWillNotWait(FileType::kPipe, row.ePeek), row.bReady);
  }
}

TEST(WaitRule, OtherHandlesGoByTheirTypeAlone) {
  const struct {
    FileType eType;
    bool bReady;
  } kCases[] = {
      {FileType::kDisk, true},
      {FileType::kCharacter, false},
      {FileType::kUnknown, false},
  };
  for (const auto& row : kCases)
    for (const PipePeek ePeek : kEveryPeek) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(row.eType) << ' '
                                      << static_cast<int>(ePeek));
      EXPECT_EQ(io::ReadWillNotWait(row.eType, ePeek), row.bReady);
    }
}

}  // namespace
