#include "command_line.h"

#include <string_view>
#include <utility>

namespace cli {
namespace {

// '-' and then a digit or a numeral letter: a negative value.
bool IsNegativeValue(std::string_view argument) {
  constexpr std::string_view kValueStarts = "0123456789IVXLCDMivxlcdm";
  return argument.size() >= 2 && argument[0] == '-' &&
         kValueStarts.find(argument[1]) != std::string_view::npos;
}

// Applies one short option letter; false when there is no such option.
bool ApplyShort(char cOption, CCommandLine& line) {
  switch (cOption) {
    case 'n': line.conversion.eDirection = Direction::kToNumber; return true;
    case 'r': line.conversion.eDirection = Direction::kToRoman; return true;
    case 's': line.conversion.bStrict = true; return true;
    case 'h': line.eAction = CCommandLine::Action::kHelp; return true;
    default: return false;
  }
}

// The short option that a long one stands for; '\0' for --lower and
// --version, which have none, and for unknown options.
char ShortFor(std::string_view option) {
  if (option == "--to-number") return 'n';
  if (option == "--to-roman") return 'r';
  if (option == "--strict") return 's';
  if (option == "--help") return 'h';
  return '\0';
}

CCommandLine UsageError(std::string message) {
  CCommandLine line;
  line.eAction = CCommandLine::Action::kUsageError;
  line.error = std::move(message);
  return line;
}

}  // namespace

CCommandLine ParseCommandLine(int argc, const char* const* argv) {
  CCommandLine line;
  bool bToNumber = false;
  bool bToRoman = false;
  bool bOptionsEnded = false;
  bool bVersion = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (bOptionsEnded || argument.empty() || argument[0] != '-' ||
        IsNegativeValue(argument)) {
      line.values.emplace_back(argument);
      continue;
    }
    if (argument == "--") {
      bOptionsEnded = true;
      continue;
    }
    bool bKnown = true;
    if (argument.starts_with("--")) {
      if (argument == "--lower") {
        line.conversion.bLower = true;
      } else if (argument == "--version") {
        bVersion = true;
      } else {
        const char cShort = ShortFor(argument);
        bKnown = cShort != '\0' && ApplyShort(cShort, line);
      }
    } else {
      for (const char cOption : argument.substr(1))
        bKnown = bKnown && ApplyShort(cOption, line);
      bKnown = bKnown && argument.size() > 1;
    }
    if (!bKnown)
      return UsageError("unknown option " + Quote(argument) +
                        "; try 'numeral --help'");
    bToNumber = bToNumber || line.conversion.eDirection == Direction::kToNumber;
    bToRoman = bToRoman || line.conversion.eDirection == Direction::kToRoman;
  }
  if (bToNumber && bToRoman)
    return UsageError(
        "--to-number and --to-roman cannot be combined; try 'numeral --help'");
  if (line.eAction == CCommandLine::Action::kConvert && bVersion)
    line.eAction = CCommandLine::Action::kVersion;
  return line;
}

}  // namespace cli
