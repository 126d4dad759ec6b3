// Where the trace of --in-text says a candidate stands: the column counts
// characters, and a byte that is not part of a well-formed UTF-8 sequence
// counts as one, as a message shows it escaped, however the text is cut
// into pieces.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "cli/in_text/trace.h"

namespace {

TEST(InTextTracePosition, CountsEachCharacterAndEachStrayByteOnce) {
  const struct {
    const char* szCase;
    std::string before;  // the bytes of the line before the candidate
    std::uint64_t nColumn;
  } kCases[] = {
      {"ASCII", "abcd ", 6},
      {"two-byte and three-byte characters", "\xC3\xA9\xE2\x80\x94 ", 4},
      {"a four-byte character", "\xF0\x9F\x98\x80 ", 3},
      {"stray continuation bytes", "\x80\x80\x80\x80 ", 6},
      {"an overlong form", "\xC0\x80\xC0\x80 ", 6},
      {"an encoded surrogate", "\xED\xA0\x80 ", 5},
      {"a lead byte beyond Unicode", "\xF8\x88\x80\x80\x80 ", 7},
      {"a sequence cut short by a space", "\xE2\x80 ", 4},
      {"a sequence cut short by the candidate", "\xE2\x80", 3},
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.szCase);
    // Whole, and one byte a piece.
    cli::in_text::CTracePosition whole('\n');
    whole.Pass(row.before);
    EXPECT_EQ(whole.Column(), row.nColumn);
    cli::in_text::CTracePosition pieces('\n');
    for (const char c : row.before) pieces.Pass(std::string(1, c));
    EXPECT_EQ(pieces.Column(), row.nColumn);
  }
}

TEST(InTextTracePosition, StartsEachLineAtColumnOne) {
  cli::in_text::CTracePosition position('\n');
  position.Pass("ab\xE2\x80\nxy");
  EXPECT_EQ(position.Line(), 2u);
  EXPECT_EQ(position.Column(), 3u);
  position.Pass("\xE2");
  position.EndLine();
  EXPECT_EQ(position.Line(), 3u);
  EXPECT_EQ(position.Column(), 1u);
}

}  // namespace
