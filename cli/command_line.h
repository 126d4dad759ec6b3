// The command line of `numeral`, read the way GNU tools read theirs.
#ifndef CLI_COMMAND_LINE_H
#define CLI_COMMAND_LINE_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/convert.h"
#include "cli/field_list.h"
#include "cli/in_text/kinds.h"
#include "cli/invalid.h"

namespace cli {

struct CCommandLine {
  enum class Action { kConvert, kHelp, kVersion, kUsageError };
  Action eAction = Action::kConvert;
  CConversion conversion;
  bool bExplain = false;  // a block for each word, not its answer
  bool bInText = false;   // running text: only its numerals are converted
  in_text::CKindSet kinds = in_text::CKindSet::All();  // what --in-text does
  Invalid eInvalid = Invalid::kFail;
  CFieldList fields;                // the fields converted in each line
  std::string delimiter;            // one character; empty: fields are words
  std::uint64_t nHeaderLines = 0;   // written unconverted
  char cTerminator = '\n';          // what ends a line: '\0' with -z
  std::vector<std::string> values;  // none: read standard input
  std::string error;                // for kUsageError: what is wrong
};

// Options may stand anywhere before "--", short ones may be bundled (-ns),
// and long ones abbreviated to any unambiguous prefix (--vinc). A lone '-'
// is a value (never standard input), and so is an argument of '-' followed
// by a digit, a numeral letter but d, N or a byte beyond ASCII (-15, -XV,
// -l, -N, -Ⅻ). An option's argument follows '=' or is the next word
// (--field=2, --field 2, -d, and -d ,), but --header's, which is optional,
// only follows '='.
[[nodiscard]] CCommandLine ParseCommandLine(int argc, const char* const* argv);

// Every long option that ParseCommandLine() knows, "--" included in each
// name, in alphabetical order: what the help, the manual page and the
// completion must list.
[[nodiscard]] std::vector<std::string_view> LongOptionNames();

// The long options that shape how numerals are written, in alphabetical
// order: those that the refusal of --in-text without --to-roman names.
[[nodiscard]] std::vector<std::string_view> NotationOptionNames();

}  // namespace cli

#endif  // CLI_COMMAND_LINE_H
