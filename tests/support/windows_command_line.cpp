#include "support/windows_command_line.h"

#include <cstddef>
#include <string_view>

namespace support {
namespace {

// Space and tab end a word outside quotes; a quote opens or closes them.
bool NeedsQuotes(std::string_view word, std::string_view special) {
  return word.empty() || word.find_first_of(special) != std::string_view::npos;
}

// In quotes, where a run of backslashes stands for itself unless a quote
// follows it: then it stands for half as many, and an odd one out makes
// the quote a character of the word. So the backslashes before a quote of
// the word are doubled and one more added, and those before the closing
// quote doubled.
void AppendArgument(std::string& line, std::string_view word) {
  if (!NeedsQuotes(word, " \t\"")) {
    line += word;
    return;
  }
  line += '"';
  std::size_t nBackslashes = 0;
  for (const char c : word) {
    if (c == '\\') {
      ++nBackslashes;
      continue;
    }
    line.append(c == '"' ? 2 * nBackslashes + 1 : nBackslashes, '\\');
    line += c;
    nBackslashes = 0;
  }
  line.append(2 * nBackslashes, '\\');
  line += '"';
}

}  // namespace

std::string WindowsCommandLine(const std::vector<std::string>& command) {
  std::string line;
  for (std::size_t i = 0; i < command.size(); ++i) {
    if (i == 0) {
      // The program's path is read up to a space or tab, or in quotes up to
      // the next quote, with no escapes at all.
      const bool bQuoted = NeedsQuotes(command[0], " \t");
      if (bQuoted) line += '"';
      line += command[0];
      if (bQuoted) line += '"';
    } else {
      line += ' ';
      AppendArgument(line, command[i]);
    }
  }
  return line;
}

}  // namespace support
