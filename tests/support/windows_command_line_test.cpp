// The Windows command line: each word comes back whole from the C
// runtime's split, whatever spaces, tabs, quotes and backslashes it holds.
#include "support/windows_command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(WindowsCommandLine, QuotesEachWordAsTheCRuntimeSplitsIt) {
  struct CRow {
    std::vector<std::string> command;
    std::string line;
  };
  const CRow kRows[] = {
      {{"numeral.exe"}, "numeral.exe"},
      {{"numeral.exe", "xiv", "2026"}, "numeral.exe xiv 2026"},
      // The path has no escapes, so its backslashes stay single.
      {{"C:\\Program Files\\numeral.exe", "x"},
       "\"C:\\Program Files\\numeral.exe\" x"},
      {{"numeral.exe", ""}, "numeral.exe \"\""},
      {{"numeral.exe", "a b", "a\tb"}, "numeral.exe \"a b\" \"a\tb\""},
      {{"numeral.exe", "a\"b"}, "numeral.exe \"a\\\"b\""},
      // Backslashes are escapes only before a quote.
      {{"numeral.exe", "a\\b", "a\\\\"}, "numeral.exe a\\b a\\\\"},
      {{"numeral.exe", "a\\\"b"}, "numeral.exe \"a\\\\\\\"b\""},
      {{"numeral.exe", "a b\\"}, "numeral.exe \"a b\\\\\""},
      {{"numeral.exe", "a b\\\\"}, "numeral.exe \"a b\\\\\\\\\""},
      {{"numeral.exe", "\"\""}, "numeral.exe \"\\\"\\\"\""},
      // UTF-8 beyond ASCII holds no byte that quoting concerns.
      {{"numeral.exe", "Ⅻ", "é ↈ"}, "numeral.exe Ⅻ \"é ↈ\""},
  };
  for (const CRow& row : kRows) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(support::WindowsCommandLine(row.command), row.line);
  }
}

}  // namespace
