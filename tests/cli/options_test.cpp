// The long options live in the parser, and are listed again in --help, in
// the manual page and in the bash completion: all four must name the same.
// The help, the manual page and the README show what --explain writes.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "cli/separators.h"
#include "cli/texts.h"
#include "support/run_program.h"

namespace {

using COptions = std::set<std::string>;

std::string FileText(const char* szPath) {
  std::ifstream file(szPath, std::ios::binary);
  EXPECT_TRUE(file) << szPath;
  return {std::istreambuf_iterator<char>(file), {}};
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Every match of the first group of `pattern` in `text`.
COptions Matches(const std::string& text, const std::string& pattern) {
  COptions options;
  const std::regex regex(pattern, std::regex::multiline);
  for (auto it = std::sregex_iterator(text.begin(), text.end(), regex);
       it != std::sregex_iterator(); ++it)
    options.insert((*it)[1]);
  return options;
}

// The words of the completion's list `name`, as in options="--additive ...".
COptions CompletionList(const std::string& name) {
  const std::string completion = FileText(NUMERAL_COMPLETION);
  const std::string start = name + "=\"";
  const std::size_t nStart = completion.find(start);
  EXPECT_NE(nStart, std::string::npos) << name;
  if (nStart == std::string::npos) return {};
  const std::size_t nFirst = nStart + start.size();
  std::istringstream words(
      completion.substr(nFirst, completion.find('"', nFirst) - nFirst));
  COptions listed;
  for (std::string word; words >> word;) listed.insert(word);
  return listed;
}

TEST(CliOptions, HelpManualPageAndCompletionListEveryLongOption) {
  COptions parsed;
  for (const std::string_view name : cli::LongOptionNames())
    parsed.emplace(name);
  ASSERT_FALSE(parsed.empty());

  // --help: the lines of its table, "  -n, --to-number  ..." or
  // "      --lower  ...".
  const support::CProgramRun help =
      support::RunProgram(NUMERAL_PROGRAM, {"--help"}, "");
  ASSERT_EQ(help.nStatus, 0);
  EXPECT_EQ(Matches(help.output, R"(^ +(?:-[a-z], )?(--[a-z-]+)[ =[])"),
            parsed);

  // The manual page: the line after each .TP, with \- for each dash.
  std::string page = FileText(NUMERAL_MANUAL_PAGE);
  page = std::regex_replace(page, std::regex(R"(\\-)"), "-");
  EXPECT_EQ(Matches(page, R"(^\.TP\n\.B[RI]? (?:-[a-z] ", " )?(--[a-z-]+))"),
            parsed);

  // The completion: the words it offers, but "--", which ends the options,
  // each without the "=" at which it stops.
  COptions offered;
  for (const std::string& word : CompletionList("options"))
    if (word.starts_with("--") && word != "--")
      offered.insert(word.substr(0, word.find('=')));
  EXPECT_EQ(offered, parsed);
}

// The short options have no list of their own in the parser: the
// completion offers those that the help's table names ("  -n, --to-number").
TEST(CliOptions, CompletionOffersTheShortOptionsOfTheHelp) {
  const support::CProgramRun help =
      support::RunProgram(NUMERAL_PROGRAM, {"--help"}, "");
  ASSERT_EQ(help.nStatus, 0);
  COptions offered;
  for (const std::string& word : CompletionList("options"))
    if (word.size() == 2 && word[0] == '-' && word != "--")
      offered.insert(word);
  EXPECT_EQ(offered, Matches(help.output, R"(^ +(-[a-z]), --)"));
}

// The completion offers the values that numeral takes: the modes and the
// kinds that its refusals of --invalid and --kinds list, and the forms
// --concise= accepts, which are single digits.
TEST(CliOptions, CompletionOffersTheValuesNumeralTakes) {
  const support::CProgramRun refusal =
      support::RunProgram(NUMERAL_PROGRAM, {"--invalid=x", "1"}, "");
  ASSERT_EQ(refusal.nStatus, 2);
  const std::size_t nList = refusal.error.find("valid arguments are");
  ASSERT_NE(nList, std::string::npos) << refusal.error;
  const std::string list =
      refusal.error.substr(nList, refusal.error.find(';', nList) - nList);
  EXPECT_EQ(CompletionList("modes"), Matches(list, "'([a-z]+)'"));

  const support::CProgramRun kinds =
      support::RunProgram(NUMERAL_PROGRAM, {"--in-text", "--kinds=x"}, "");
  ASSERT_EQ(kinds.nStatus, 2);
  const std::size_t nKinds = kinds.error.find("valid arguments are");
  ASSERT_NE(nKinds, std::string::npos) << kinds.error;
  EXPECT_EQ(CompletionList("kinds"),
            Matches(kinds.error.substr(nKinds,
                                       kinds.error.find(';', nKinds) - nKinds),
                    "'([a-z]+)'"));

  COptions forms;
  for (char c = '0'; c <= '9'; ++c) {
    const std::string form(1, c);
    if (support::RunProgram(NUMERAL_PROGRAM, {"--concise=" + form, "1"}, "")
            .nStatus == 0)
      forms.insert(form);
  }
  EXPECT_EQ(CompletionList("forms"), forms);
}

// The refusal of --in-text with a notation option but no --to-roman names
// every option that the parser counts as one, and no other.
TEST(CliOptions, InTextNotationRefusalNamesTheParsersNotationOptions) {
  COptions named =
      Matches(std::string(cli::texts::kInTextNotation), "(--[a-z-]+)");
  named.erase("--in-text");
  named.erase("--to-roman");
  COptions parsed;
  for (const std::string_view name : cli::NotationOptionNames())
    parsed.emplace(name);
  EXPECT_EQ(named, parsed);
  for (const std::string_view name : cli::NotationOptionNames()) {
    SCOPED_TRACE(name);
    const support::CProgramRun run = support::RunProgram(
        NUMERAL_PROGRAM, {"--in-text", std::string(name)}, "");
    EXPECT_EQ(run.nStatus, 2);
    EXPECT_NE(run.error.find(cli::texts::kInTextNotation), std::string::npos)
        << run.error;
  }
}

// The help and the manual page name the separators of cli/separators.h,
// in its order, each by the name a person knows it by.
TEST(CliOptions, HelpAndManualPageNameTheSeparators) {
  const auto Name = [](char c) -> std::string {
    switch (c) {
      case ' ': return "blanks";
      case '\t': return "tabs";
      case '\n': return "LF";
      case '\v': return "vertical tabs";
      case '\f': return "form feeds";
      case '\r': return "CR";
      default: return "byte " + std::to_string(static_cast<unsigned char>(c));
    }
  };
  std::string names;
  for (std::size_t i = 0; i < cli::kSeparators.size(); ++i)
    names += (i == 0                             ? ""
              : i + 1 == cli::kSeparators.size() ? " and "
                                                 : ", ") +
             Name(cli::kSeparators[i]);
  // Each text joined into one line, as a reader sees it.
  const auto Joined = [](const std::string& text) {
    return std::regex_replace(text, std::regex("\n"), " ");
  };
  EXPECT_NE(Joined(FileText(NUMERAL_MANUAL_PAGE))
                .find("the separators are " + names + "."),
            std::string::npos)
      << names;
  const support::CProgramRun help =
      support::RunProgram(NUMERAL_PROGRAM, {"--help"}, "");
  EXPECT_NE(Joined(help.output).find("between " + names + "."),
            std::string::npos)
      << names;
}

// The part of `text` from the line after `start` to the line that
// starts with `stop`, with the manual page's escapes of - and × undone.
std::string Example(std::string text, const std::string& start,
                    const std::string& stop) {
  text = std::regex_replace(text, std::regex(R"(\\-)"), "-");
  text = std::regex_replace(text, std::regex(R"(\\\[mu\])"), "\u00d7");
  const std::size_t nStart = text.find(start + "\n");
  if (nStart == std::string::npos) return "(no '" + start + "')";
  const std::size_t nFirst = nStart + start.size() + 1;
  return text.substr(nFirst, text.find("\n" + stop, nFirst) + 1 - nFirst);
}

TEST(CliOptions, HelpManualPageAndReadmeShowWhatExplainWrites) {
  const support::CProgramRun vix =
      support::RunProgram(NUMERAL_PROGRAM, {"--explain", "VIX"}, "");
  ASSERT_EQ(vix.nStatus, 0);
  // The help indents the block by two spaces and leaves out its empty line.
  std::string indented;
  for (const std::string& line : Lines(vix.output))
    if (!line.empty()) indented += "  " + line + "\n";
  const support::CProgramRun help =
      support::RunProgram(NUMERAL_PROGRAM, {"--help"}, "");
  EXPECT_EQ(
      Example(help.output, "For example, numeral --explain VIX writes", "\n"),
      indented);

  const support::CProgramRun two =
      support::RunProgram(NUMERAL_PROGRAM, {"--explain", "MCMXCIX", "IIX"}, "");
  ASSERT_EQ(two.nStatus, 0);
  const std::string kCommand = "$ numeral --explain MCMXCIX IIX";
  EXPECT_EQ(Example(FileText(NUMERAL_MANUAL_PAGE), kCommand, "$ "), two.output);
  EXPECT_EQ(Example(FileText(NUMERAL_README), kCommand, "$ "), two.output);
}

}  // namespace
