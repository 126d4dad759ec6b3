// What becomes of a word that numeral refuses, as --invalid chooses it:
// the modes, how their names are read, and what a refusal costs. Every
// path that refuses a word (the line path, the values, the exit status)
// asks RefusalCost() and nothing else.
#ifndef CLI_INVALID_H
#define CLI_INVALID_H

#include <string>
#include <string_view>

namespace cli {

// The modes, as numfmt's --invalid names them.
enum class Invalid {
  kAbort,   // stop there, with status 1
  kFail,    // write it back unchanged, say why, and end with status 1
  kWarn,    // the same, with status 0
  kIgnore,  // write it back unchanged, silently, with status 0
};

// What one refused word costs.
struct CRefusalCost {
  bool bStop;     // nothing after the word is converted or written
  bool bMessage;  // its message goes to standard error
  bool bFail;     // the exit status is 1
};

[[nodiscard]] constexpr CRefusalCost RefusalCost(Invalid eInvalid) {
  switch (eInvalid) {
    case Invalid::kAbort: return {true, true, true};
    case Invalid::kFail: return {false, true, true};
    case Invalid::kWarn: return {false, true, false};
    case Invalid::kIgnore: break;
  }
  return {false, false, false};
}

// Reads the mode that `argument` names in full or by a prefix of one mode
// only, for the option `option`; false, with `error` set to the usage
// error (an unknown, empty or ambiguous mode, with the valid ones), when
// it names none or several.
[[nodiscard]] bool ParseInvalidMode(std::string_view argument,
                                    std::string_view option, Invalid& eInvalid,
                                    std::string& error);

}  // namespace cli

#endif  // CLI_INVALID_H
