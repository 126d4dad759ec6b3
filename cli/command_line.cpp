#include "cli/command_line.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

#include "cli/messages.h"
#include "cli/texts.h"

namespace cli {
namespace {

enum class Option {
  kToNumber,
  kToRoman,
  kStrict,
  kExplain,
  kAdditive,
  kConcise,
  kLower,
  kUnicode,
  kVinculum,
  kApostrophus,
  kHelp,
  kVersion,
};

struct CLongOption {
  std::string_view name;
  Option eOption;
  bool bTakesArgument = false;  // optional, after '='
};
// In alphabetical order, the order in which an ambiguous prefix lists them.
constexpr std::array<CLongOption, 12> kLongOptions = {{
    {"--additive", Option::kAdditive},
    {"--apostrophus", Option::kApostrophus},
    {"--concise", Option::kConcise, true},
    {"--explain", Option::kExplain},
    {"--help", Option::kHelp},
    {"--lower", Option::kLower},
    {"--strict", Option::kStrict},
    {"--to-number", Option::kToNumber},
    {"--to-roman", Option::kToRoman},
    {"--unicode", Option::kUnicode},
    {"--version", Option::kVersion},
    {"--vinculum", Option::kVinculum},
}};

// A word that is a value rather than an option: any word that does not
// start with '-'; a lone '-', as getopt takes it; and '-' and then a
// digit, a numeral letter, N or a byte beyond ASCII (-15, -XV, -N, -Ⅻ), a
// negative value or a mistyped one, to be converted or refused with the
// other values. No option has such a letter; -n is the option.
bool IsValue(std::string_view argument) {
  constexpr std::string_view kValueStarts = "0123456789IVXLCDMNivxlcdm";
  return argument.size() < 2 || argument[0] != '-' ||
         kValueStarts.find(argument[1]) != std::string_view::npos ||
         static_cast<unsigned char>(argument[1]) >= 0x80;
}

// The forms of --concise=N, by N: the spreadsheets' form numbers, 0 the
// classic form.
constexpr std::array<numeral::Form, 5> kConciseForms = {
    numeral::Form::kSubtractive, numeral::Form::kConcise1,
    numeral::Form::kConcise2, numeral::Form::kConcise3,
    numeral::Form::kConcise4};
constexpr std::size_t kConciseAlone = 4;  // --concise with no form

// The state that the options build up.
struct CParse {
  CCommandLine line;
  bool bAdditive = false;
  bool bConcise = false;
  numeral::Form eConciseForm = numeral::Form::kSubtractive;
  bool bToNumber = false;
  bool bToRoman = false;
  bool bVinculum = false;
  bool bApostrophus = false;
  bool bHelp = false;
  bool bVersion = false;
};

void Apply(Option eOption, CParse& parse) {
  numeral::CNotation& notation = parse.line.conversion.notation;
  switch (eOption) {
    case Option::kToNumber: parse.bToNumber = true; break;
    case Option::kToRoman: parse.bToRoman = true; break;
    case Option::kStrict: parse.line.conversion.bStrict = true; break;
    case Option::kExplain: parse.line.bExplain = true; break;
    case Option::kAdditive: parse.bAdditive = true; break;
    case Option::kConcise: parse.bConcise = true; break;
    case Option::kLower: notation.eCase = numeral::LetterCase::kLower; break;
    case Option::kUnicode:
      notation.eLetters = numeral::Letters::kUnicode;
      break;
    case Option::kVinculum: parse.bVinculum = true; break;
    case Option::kApostrophus: parse.bApostrophus = true; break;
    case Option::kHelp: parse.bHelp = true; break;
    case Option::kVersion: parse.bVersion = true; break;
  }
}

// The option a short letter stands for; false when there is none.
bool ShortOption(char cOption, Option& eOption) {
  switch (cOption) {
    case 'n': eOption = Option::kToNumber; return true;
    case 'r': eOption = Option::kToRoman; return true;
    case 's': eOption = Option::kStrict; return true;
    case 'e': eOption = Option::kExplain; return true;
    case 'h': eOption = Option::kHelp; return true;
    default: return false;
  }
}

// The form that --concise's argument names, if it has one: one digit from
// 0 to 4; false, with `error` saying why, for any other.
bool ConciseForm(std::optional<std::string_view> argument, numeral::Form& eForm,
                 std::string& error) {
  std::size_t nForm = kConciseAlone;
  if (argument) {
    nForm = argument->size() == 1
                ? static_cast<unsigned char>((*argument)[0] - '0')
                : kConciseForms.size();
    if (nForm >= kConciseForms.size()) {
      error = std::string(texts::kConciseTakesForm) + Quote(*argument) +
              std::string(texts::kTryHelp);
      return false;
    }
  }
  eForm = kConciseForms[nForm];
  return true;
}

// The long option that `argument` names in full or by an unambiguous
// prefix, and what follows its '=', if there is one; false, with
// `error` saying why, when it names none or several or gives an option an
// argument that it does not take.
bool LongOption(std::string_view argument, Option& eOption,
                std::optional<std::string_view>& value, std::string& error) {
  const std::size_t nEquals = argument.find('=');
  const std::string_view name = argument.substr(0, nEquals);
  std::string candidates;
  const CLongOption* pMatch = nullptr;
  int nMatches = 0;
  for (const CLongOption& option : kLongOptions) {
    if (option.name == name) {  // a full name is never ambiguous
      pMatch = &option;
      nMatches = 1;
      break;
    }
    if (name.size() == 2 || !option.name.starts_with(name)) continue;
    pMatch = &option;
    ++nMatches;
    candidates.append(" '").append(option.name).push_back('\'');
  }
  if (nMatches == 0) {
    error = std::string(texts::kUnknownOption) + Quote(argument) +
            std::string(texts::kTryHelp);
  } else if (nMatches > 1) {
    error = std::string(texts::kOption) + Quote(name) +
            std::string(texts::kAmbiguous) + candidates +
            std::string(texts::kTryHelp);
  } else if (nEquals != std::string_view::npos && !pMatch->bTakesArgument) {
    error = std::string(texts::kOption) + Quote(pMatch->name) +
            std::string(texts::kTakesNoArgument) + std::string(texts::kTryHelp);
  } else {
    eOption = pMatch->eOption;
    if (nEquals != std::string_view::npos) value = argument.substr(nEquals + 1);
  }
  return error.empty();
}

CCommandLine UsageError(std::string message) {
  CCommandLine line;
  line.eAction = CCommandLine::Action::kUsageError;
  line.error = std::move(message);
  return line;
}

}  // namespace

CCommandLine ParseCommandLine(int argc, const char* const* argv) {
  CParse parse;
  bool bOptionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (bOptionsEnded || IsValue(argument)) {
      parse.line.values.emplace_back(argument);
      continue;
    }
    if (argument == "--") {
      bOptionsEnded = true;
      continue;
    }
    Option eOption{};
    if (argument.starts_with("--")) {
      std::string error;
      std::optional<std::string_view> value;
      if (!LongOption(argument, eOption, value, error) ||
          (eOption == Option::kConcise &&
           !ConciseForm(value, parse.eConciseForm, error)))
        return UsageError(error);
      Apply(eOption, parse);
      continue;
    }
    // Bundled short options, -ns.
    bool bKnown = true;
    for (const char cOption : argument.substr(1)) {
      bKnown = bKnown && ShortOption(cOption, eOption);
      if (bKnown) Apply(eOption, parse);
    }
    if (!bKnown)
      return UsageError(std::string(texts::kUnknownOption) + Quote(argument) +
                        std::string(texts::kTryHelp));
  }
  if (parse.bToNumber && parse.bToRoman)
    return UsageError(std::string(texts::kDirectionsCombined) +
                      std::string(texts::kTryHelp));
  if (parse.bVinculum && parse.bApostrophus)
    return UsageError(std::string(texts::kLargeValuesCombined) +
                      std::string(texts::kTryHelp));
  if (parse.bConcise && parse.bAdditive)
    return UsageError(std::string(texts::kFormsCombined) +
                      std::string(texts::kTryHelp));
  CCommandLine& line = parse.line;
  if (parse.bAdditive)
    line.conversion.notation.eForm = numeral::Form::kAdditive;
  if (parse.bConcise) line.conversion.notation.eForm = parse.eConciseForm;
  if (parse.bToNumber) line.conversion.eDirection = Direction::kToNumber;
  if (parse.bToRoman) line.conversion.eDirection = Direction::kToRoman;
  if (parse.bVinculum)
    line.conversion.notation.eLarge = numeral::LargeValues::kVinculum;
  if (parse.bApostrophus)
    line.conversion.notation.eLarge = numeral::LargeValues::kApostrophus;
  if (parse.bHelp)
    line.eAction = CCommandLine::Action::kHelp;
  else if (parse.bVersion)
    line.eAction = CCommandLine::Action::kVersion;
  return line;
}

std::vector<std::string_view> LongOptionNames() {
  std::vector<std::string_view> names(kLongOptions.size());
  std::transform(kLongOptions.begin(), kLongOptions.end(), names.begin(),
                 [](const CLongOption& option) { return option.name; });
  return names;
}

}  // namespace cli
