// The command line of `numeral`, read the way GNU tools read theirs.
#ifndef CLI_COMMAND_LINE_H
#define CLI_COMMAND_LINE_H

#include <string>
#include <vector>

#include "convert.h"

namespace cli {

struct CCommandLine {
  enum class Action { kConvert, kHelp, kVersion, kUsageError };
  Action eAction = Action::kConvert;
  CConversion conversion;
  std::vector<std::string> values;  // none: read standard input
  std::string error;                // for kUsageError: what is wrong
};

// Options may stand anywhere before "--", and short ones may be bundled
// (-ns). An argument of '-' followed by a digit or a numeral letter (-15,
// -XV, -l) is a value, not an option.
[[nodiscard]] CCommandLine ParseCommandLine(int argc, const char* const* argv);

}  // namespace cli

#endif  // CLI_COMMAND_LINE_H
