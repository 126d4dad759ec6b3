/*
 * Reads the --invalid mode from an option argument. A table pairs each mode name with its Invalid
 * value, and MatchPrefix looks the argument up in it by name. Exactly one match sets the mode;
 * none or several build a usage error that quotes the argument and the option and lists the valid
 * names.
 */
#include "cli/invalid.h"

#include <array>

#include "cli/messages.h"
#include "cli/prefix_match.h"
#include "cli/texts.h"

namespace cli {
namespace {

struct CInvalidMode {
  std::string_view name;
  // cppcheck-suppress unusedStructMember ; read through the match
  Invalid eInvalid;
};
constexpr std::array<CInvalidMode, 4> kInvalidModes = {{
    {"abort", Invalid::kAbort},
    {"fail", Invalid::kFail},
    {"warn", Invalid::kWarn},
    {"ignore", Invalid::kIgnore},
}};

}  // namespace

bool ParseInvalidMode(std::string_view argument, std::string_view option,
                      Invalid& eInvalid, std::string& error) {
  const auto match =
      MatchPrefix(kInvalidModes, argument, 0,
                  [](const CInvalidMode& mode) { return mode.name; });
  if (match.nMatches == 1) {
    eInvalid = match.pItem->eInvalid;
    return true;
  }
  error = std::string(match.nMatches == 0 ? texts::kInvalidArgument
                                          : texts::kAmbiguousArgument) +
          Quote(argument) + std::string(texts::kFor) + Quote(option) +
          std::string(texts::kValidArguments);
  // The valid names follow in table order, each quoted after a space: 'abort' 'fail' 'warn'
  // 'ignore'.
  for (const CInvalidMode& mode : kInvalidModes)
    error.append(" '").append(mode.name).push_back('\'');
  return false;
}

}  // namespace cli
