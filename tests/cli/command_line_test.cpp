// Which words of numeral's command line are values and which are options:
// a lone '-' and the words of a sign and a letter that no option has are
// values, to be converted or refused one by one; the rest are options.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cli/command_line.h"

namespace {

cli::CCommandLine Parse(const std::vector<const char*>& arguments) {
  std::vector<const char*> argv = {"numeral"};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return cli::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

std::string Trace(const std::vector<const char*>& arguments) {
  std::string trace;
  for (const char* szArgument : arguments) trace.append(" ").append(szArgument);
  return trace;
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
    SCOPED_TRACE(Trace(row.arguments));
    const cli::CCommandLine line = Parse(row.arguments);
    EXPECT_EQ(line.eAction, row.eAction) << line.error;
    EXPECT_EQ(line.values, row.values);
    EXPECT_EQ(line.conversion.eDirection, row.eDirection);
  }
}

// --concise=N chooses the spreadsheets' form N, alone form 4 and 0 the
// classic one; the last one given counts. Any other N, and --additive
// with it, are usage errors.
TEST(CliCommandLine, ChoosesTheForm) {
  using enum cli::CCommandLine::Action;
  using enum numeral::Form;
  struct CRow {
    std::vector<const char*> arguments;
    cli::CCommandLine::Action eAction;
    numeral::Form eForm;
  };
  const std::vector<CRow> rows = {
      {{}, kConvert, kSubtractive},
      {{"--additive"}, kConvert, kAdditive},
      {{"--concise"}, kConvert, kConcise4},
      {{"--concise=0"}, kConvert, kSubtractive},
      {{"--concise=1"}, kConvert, kConcise1},
      {{"--conc=2"}, kConvert, kConcise2},
      {{"--concise=3", "X"}, kConvert, kConcise3},
      {{"--concise=3", "--concise"}, kConvert, kConcise4},
      {{"--concise=5"}, kUsageError, kSubtractive},
      {{"--concise="}, kUsageError, kSubtractive},
      {{"--concise=12"}, kUsageError, kSubtractive},
      {{"--concise=x"}, kUsageError, kSubtractive},
      {{"--concise", "--additive"}, kUsageError, kSubtractive},
      {{"--additive", "--concise=0"}, kUsageError, kSubtractive},
      {{"--lower=1"}, kUsageError, kSubtractive},
  };
  for (const CRow& row : rows) {
    SCOPED_TRACE(Trace(row.arguments));
    const cli::CCommandLine line = Parse(row.arguments);
    EXPECT_EQ(line.eAction, row.eAction) << line.error;
    EXPECT_EQ(line.conversion.notation.eForm, row.eForm);
  }
  EXPECT_EQ(Parse({"--concise=5"}).error,
            "option '--concise' takes a form from 0 to 4, not '5'; try "
            "'numeral --help'");
}

// --words takes the direction, --strict, --invalid and the fields; an
// option that shapes a numeral, --explain and --in-text are usage errors
// whose message names both options, the one given first among several.
TEST(CliCommandLine, WordsRefuseWhatShapesOrExplainsANumeral) {
  struct CRow {
    std::vector<const char*> arguments;
    const char* szRefused;  // the option named, or null: accepted
  };
  const std::vector<CRow> rows = {
      {{"--words", "-r", "5"}, nullptr},
      {{"-n", "--words", "--strict", "--invalid=warn"}, nullptr},
      {{"--words", "-z", "-d,", "--field=2", "--header"}, nullptr},
      {{"--words", "--additive"}, "--additive"},
      {{"--conc=1", "--words"}, "--concise"},
      {{"--words", "--concise"}, "--concise"},
      {{"--lower", "--unicode", "--words"}, "--lower"},
      {{"--words", "--unicode"}, "--unicode"},
      {{"--words", "--vinculum"}, "--vinculum"},
      {{"--words", "--apostrophus", "-r"}, "--apostrophus"},
      {{"--words", "-e"}, "--explain"},
      // With --in-text, --explain is the trace, which shows the words.
      {{"--in-text", "--words", "-e"}, nullptr},
      {{"--in-text", "-r", "--words", "--lower"}, "--lower"},
  };
  for (const CRow& row : rows) {
    SCOPED_TRACE(Trace(row.arguments));
    const cli::CCommandLine line = Parse(row.arguments);
    if (row.szRefused == nullptr) {
      EXPECT_EQ(line.eAction, cli::CCommandLine::Action::kConvert)
          << line.error;
      EXPECT_TRUE(line.conversion.bWords);
      continue;
    }
    EXPECT_EQ(line.eAction, cli::CCommandLine::Action::kUsageError);
    EXPECT_NE(line.error.find("--words"), std::string::npos) << line.error;
    EXPECT_NE(line.error.find(row.szRefused), std::string::npos) << line.error;
  }
}

// --kinds: a comma list of the kinds, each by a prefix, only with
// --in-text; an unknown or empty name is refused with the list of kinds.
TEST(CliCommandLine, KindsChooseWhatInTextConverts) {
  using cli::in_text::Kind;
  struct CRow {
    std::vector<const char*> arguments;
    std::vector<Kind> kinds;  // those chosen; none: refused
    const char* szError;      // a part of the message when refused
  };
  const std::vector<CRow> rows = {
      {{"--in-text"},
       {Kind::kRegnal, Kind::kSection, Kind::kTitle, Kind::kYear, Kind::kPage,
        Kind::kOrdinal},
       nullptr},
      {{"--in-text", "--kinds=regnal"}, {Kind::kRegnal}, nullptr},
      {{"--in-text", "--kinds", "year,page"},
       {Kind::kYear, Kind::kPage},
       nullptr},
      {{"--kin=o,s,ti", "--in-text", "-r"},
       {Kind::kOrdinal, Kind::kSection, Kind::kTitle},
       nullptr},
      {{"--in-text", "--kinds=page", "--kinds=year"}, {Kind::kYear}, nullptr},
      {{"--in-text", "--kinds=regnal,king"}, {}, "'king' for '--kinds'"},
      {{"--in-text", "--kinds="}, {}, "'ordinal'"},
      {{"--in-text", "--kinds=year,"}, {}, "'' for '--kinds'"},
      {{"--in-text", "--kinds=guard"}, {}, "'guard'"},
      {{"--in-text", "--kinds=joined"}, {}, "'joined'"},
      {{"--kinds=year", "X"}, {}, "needs --in-text"},
  };
  for (const CRow& row : rows) {
    SCOPED_TRACE(Trace(row.arguments));
    const cli::CCommandLine line = Parse(row.arguments);
    if (row.kinds.empty()) {
      EXPECT_EQ(line.eAction, cli::CCommandLine::Action::kUsageError);
      EXPECT_NE(line.error.find(row.szError), std::string::npos) << line.error;
      continue;
    }
    ASSERT_EQ(line.eAction, cli::CCommandLine::Action::kConvert) << line.error;
    for (const Kind eKind : cli::in_text::kChoosableKinds)
      EXPECT_EQ(line.kinds.Has(eKind),
                std::find(row.kinds.begin(), row.kinds.end(), eKind) !=
                    row.kinds.end())
          << cli::in_text::KindName(eKind);
  }
}

}  // namespace
