// The long options live in the parser, and are listed again in --help, in
// the manual page and in the bash completion: all four must name the same.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "command_line.h"
#include "support/run_program.h"

namespace {

using COptions = std::set<std::string>;

std::string FileText(const char* szPath) {
  std::ifstream file(szPath, std::ios::binary);
  EXPECT_TRUE(file) << szPath;
  return {std::istreambuf_iterator<char>(file), {}};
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
  EXPECT_EQ(Matches(help.output, R"(^ +(?:-[a-z], )?(--[a-z-]+) )"), parsed);

  // The manual page: the line after each .TP, with \- for each dash.
  std::string page = FileText(NUMERAL_MANUAL_PAGE);
  page = std::regex_replace(page, std::regex(R"(\\-)"), "-");
  EXPECT_EQ(Matches(page, R"(^\.TP\n\.BR? (?:-[a-z] ", " )?(--[a-z-]+))"),
            parsed);

  // The completion: the words it offers, but "--", which ends the options.
  const std::string completion = FileText(NUMERAL_COMPLETION);
  const std::size_t nStart = completion.find("options=\"");
  ASSERT_NE(nStart, std::string::npos);
  std::istringstream words(completion.substr(
      nStart + 9, completion.find('"', nStart + 9) - nStart - 9));
  COptions offered;
  for (std::string word; words >> word;)
    if (word.starts_with("--") && word != "--") offered.insert(word);
  EXPECT_EQ(offered, parsed);
}

}  // namespace
