// Which words of numeral's command line are values and which are options:
// a lone '-' and the words of a sign and a letter that no option has are
// values, to be converted or refused one by one; the rest are options.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/command_line.h"

namespace {

cli::CCommandLine Parse(const std::vector<const char*>& arguments) {
  std::vector<const char*> argv = {"numeral"};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return cli::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

TEST(CliCommandLine, TellsValuesFromOptions) {
  using enum cli::CCommandLine::Action;
  using enum cli::Direction;
  struct CRow {
    std::vector<const char*> arguments;
    cli::CCommandLine::Action eAction;
    std::vector<std::string> values;
    cli::Direction eDirection;
  };
  const std::vector<CRow> rows = {
      {{"5", "-", "7"}, kConvert, {"5", "-", "7"}, kByForm},
      // A lone '-' is a value to refuse, never standard input.
      {{"-"}, kConvert, {"-"}, kByForm},
      {{"-", "-n"}, kConvert, {"-"}, kToNumber},
      {{"-N", "+N", "-Nulla"}, kConvert, {"-N", "+N", "-Nulla"}, kByForm},
      {{"-n", "N"}, kConvert, {"N"}, kToNumber},
      {{"-XV", "-15", "-l"}, kConvert, {"-XV", "-15", "-l"}, kByForm},
      {{"--", "-n", "-h"}, kConvert, {"-n", "-h"}, kByForm},
      {{"-nN"}, kUsageError, {}, kByForm},
      {{"-q", "5"}, kUsageError, {}, kByForm},
  };
  for (const CRow& row : rows) {
    std::string trace;
    for (const char* szArgument : row.arguments)
      trace.append(" ").append(szArgument);
    SCOPED_TRACE(trace);
    const cli::CCommandLine line = Parse(row.arguments);
    EXPECT_EQ(line.eAction, row.eAction) << line.error;
    EXPECT_EQ(line.values, row.values);
    EXPECT_EQ(line.conversion.eDirection, row.eDirection);
  }
}

}  // namespace
