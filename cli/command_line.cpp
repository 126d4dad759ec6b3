#include "cli/command_line.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <string_view>
#include <utility>

#include "cli/integer.h"
#include "cli/messages.h"
#include "cli/prefix_match.h"
#include "cli/texts.h"
#include "numeral/notation.h"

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
  kInvalid,
  kField,
  kDelimiter,
  kHeader,
  kZeroTerminated,
  kInText,
  kKinds,
  kWords,
};

enum class Argument { kNone, kRequired, kOptional };

struct CLongOption {
  std::string_view name;
  Option eOption;
  Argument eArgument = Argument::kNone;
};
// In alphabetical order, the order in which an ambiguous prefix lists them.
constexpr std::array<CLongOption, 20> kLongOptions = {{
    {"--additive", Option::kAdditive},
    {"--apostrophus", Option::kApostrophus},
    {"--concise", Option::kConcise, Argument::kOptional},
    {"--delimiter", Option::kDelimiter, Argument::kRequired},
    {"--explain", Option::kExplain},
    {"--field", Option::kField, Argument::kRequired},
    {"--header", Option::kHeader, Argument::kOptional},
    {"--help", Option::kHelp},
    {"--in-text", Option::kInText},
    {"--invalid", Option::kInvalid, Argument::kRequired},
    {"--kinds", Option::kKinds, Argument::kRequired},
    {"--lower", Option::kLower},
    {"--strict", Option::kStrict},
    {"--to-number", Option::kToNumber},
    {"--to-roman", Option::kToRoman},
    {"--unicode", Option::kUnicode},
    {"--version", Option::kVersion},
    {"--vinculum", Option::kVinculum},
    {"--words", Option::kWords},
    {"--zero-terminated", Option::kZeroTerminated},
}};

// A word that is a value rather than an option: any word that does not
// start with '-'; a lone '-', as getopt takes it; and '-' and then a
// digit, a numeral letter, N or a byte beyond ASCII (-15, -XV, -N, -Ⅻ), a
// negative value or a mistyped one, to be converted or refused with the
// other values. The letter d is the option -d, as in cut and numfmt; -D
// is a value. No other option has such a letter; -n is the option.
bool IsValue(std::string_view argument) {
  constexpr std::string_view kValueStarts = "0123456789IVXLCDMNivxlcm";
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
  bool bFieldsChosen = false;  // --field, --delimiter or --header
  // What --in-text takes or refuses: --field or --delimiter, --invalid,
  // and an option of the notation or the form, the first one given, which
  // --words names when it refuses it.
  bool bFieldsSplit = false;
  bool bInvalid = false;
  bool bKinds = false;  // --kinds, which only --in-text takes
  std::string_view notationOption;
  // The word of digits after --header, which --header does not take: the
  // usage error points at --header=N.
  std::string_view headerDigits;
};

// The options of the notation and the form, which shape the numerals
// written: --in-text takes them only with --to-roman, and --words not at all.
bool ShapesNumerals(Option eOption) {
  switch (eOption) {
    case Option::kAdditive:
    case Option::kConcise:
    case Option::kLower:
    case Option::kUnicode:
    case Option::kVinculum:
    case Option::kApostrophus: return true;
    default: return false;
  }
}

// --kinds: a comma list of kinds, as cut writes a list, each named in full
// or by a prefix, as --invalid's modes are. False, with `error` set as
// --invalid's refusal is, at a name that is none.
bool ParseKinds(std::string_view list, std::string_view name,
                in_text::CKindSet& kinds, std::string& error) {
  kinds = {};
  for (;;) {
    const std::size_t nComma = list.find(',');
    const std::string_view item = list.substr(0, nComma);
    const auto match =
        MatchPrefix(in_text::kChoosableKinds, item, 0, in_text::KindName);
    if (match.nMatches != 1) {
      error = std::string(match.nMatches == 0 ? texts::kInvalidArgument
                                              : texts::kAmbiguousArgument) +
              Quote(item) + std::string(texts::kFor) + Quote(name) +
              std::string(texts::kValidArguments);
      for (const in_text::Kind eKind : in_text::kChoosableKinds)
        error.append(" '").append(in_text::KindName(eKind)).push_back('\'');
      return false;
    }
    kinds.Add(*match.pItem);
    if (nComma == std::string_view::npos) return true;
    list.remove_prefix(nComma + 1);
  }
}

// Applies the option's argument; false, with `error` set, when it is not
// one the option takes.
bool ApplyArgument(Option eOption, std::string_view name,
                   std::string_view argument, CParse& parse,
                   std::string& error) {
  CCommandLine& line = parse.line;
  switch (eOption) {
    case Option::kInvalid:
      parse.bInvalid = true;
      return ParseInvalidMode(argument, name, line.eInvalid, error);
    case Option::kKinds:
      parse.bKinds = true;
      return ParseKinds(argument, name, line.kinds, error);
    case Option::kField:
      parse.bFieldsChosen = true;
      parse.bFieldsSplit = true;
      if (CFieldList::Parse(argument, line.fields, error)) return true;
      error = std::string(name) + ": " + error;
      return false;
    case Option::kDelimiter: {
      parse.bFieldsChosen = true;
      parse.bFieldsSplit = true;
      const numeral::CCharacter character = numeral::FirstCharacter(argument);
      if (!argument.empty() && character.bValid &&
          character.nSize == argument.size()) {
        line.delimiter = argument;
        return true;
      }
      error = std::string(texts::kDelimiterNotOneCharacter) + Quote(argument);
      return false;
    }
    case Option::kConcise: {
      // One digit from 0 to 4.
      const std::size_t nForm =
          argument.size() == 1 ? static_cast<unsigned char>(argument[0] - '0')
                               : kConciseForms.size();
      if (nForm < kConciseForms.size()) {
        parse.bConcise = true;
        parse.eConciseForm = kConciseForms[nForm];
        return true;
      }
      error = std::string(texts::kConciseTakesForm) + Quote(argument);
      return false;
    }
    case Option::kHeader: {
      parse.bFieldsChosen = true;
      std::uint64_t nLines = 0;
      const auto [pEnd, eError] = std::from_chars(
          argument.data(), argument.data() + argument.size(), nLines);
      if (eError == std::errc{} && pEnd == argument.data() + argument.size() &&
          nLines > 0 && !argument.empty() && argument[0] != '+') {
        line.nHeaderLines = nLines;
        return true;
      }
      error = std::string(texts::kInvalidHeader) + Quote(argument) +
              std::string(texts::kHeaderLines);
      return false;
    }
    default: return true;
  }
}

void Apply(Option eOption, CParse& parse) {
  numeral::CNotation& notation = parse.line.conversion.notation;
  switch (eOption) {
    case Option::kToNumber: parse.bToNumber = true; break;
    case Option::kToRoman: parse.bToRoman = true; break;
    case Option::kStrict: parse.line.conversion.bStrict = true; break;
    case Option::kExplain: parse.line.bExplain = true; break;
    case Option::kAdditive: parse.bAdditive = true; break;
    case Option::kConcise:  // without an argument
      parse.bConcise = true;
      parse.eConciseForm = kConciseForms[kConciseAlone];
      break;
    case Option::kLower: notation.eCase = numeral::LetterCase::kLower; break;
    case Option::kUnicode:
      notation.eLetters = numeral::Letters::kUnicode;
      break;
    case Option::kVinculum: parse.bVinculum = true; break;
    case Option::kApostrophus: parse.bApostrophus = true; break;
    case Option::kHelp: parse.bHelp = true; break;
    case Option::kVersion: parse.bVersion = true; break;
    case Option::kHeader:  // without an argument
      parse.bFieldsChosen = true;
      parse.line.nHeaderLines = 1;
      break;
    case Option::kZeroTerminated: parse.line.cTerminator = '\0'; break;
    case Option::kInText: parse.line.bInText = true; break;
    case Option::kWords: parse.line.conversion.bWords = true; break;
    case Option::kInvalid:
    case Option::kKinds:
    case Option::kField:
    case Option::kDelimiter: break;  // by ApplyArgument()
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
    case 'd': eOption = Option::kDelimiter; return true;
    case 'z': eOption = Option::kZeroTerminated; return true;
    default: return false;
  }
}

// The long option that `argument` names in full or by an unambiguous
// prefix; false, with `error` saying why, when it names none or several or
// gives an argument to an option that takes none.
bool LongOption(std::string_view argument, const CLongOption*& pOption,
                std::string& error) {
  const std::size_t nEquals = argument.find('=');
  const std::string_view name = argument.substr(0, nEquals);
  const auto match =
      MatchPrefix(kLongOptions, name, 2,
                  [](const CLongOption& option) { return option.name; });
  const CLongOption* const pMatch = match.pItem;
  if (match.nMatches == 0) {
    error = std::string(texts::kUnknownOption) + Quote(argument) +
            std::string(texts::kTryHelp);
  } else if (match.nMatches > 1) {
    error = std::string(texts::kOption) + Quote(name) +
            std::string(texts::kAmbiguous) + match.candidates +
            std::string(texts::kTryHelp);
  } else if (nEquals != std::string_view::npos &&
             pMatch->eArgument == Argument::kNone) {
    error = std::string(texts::kOption) + Quote(pMatch->name) +
            std::string(texts::kTakesNoArgument) + std::string(texts::kTryHelp);
  } else {
    pOption = pMatch;
  }
  return error.empty();
}

std::string MissingArgument(std::string_view name) {
  return std::string(texts::kOption) + Quote(name) +
         std::string(texts::kRequiresArgument) + std::string(texts::kTryHelp);
}

CCommandLine UsageError(std::string message) {
  CCommandLine line;
  line.eAction = CCommandLine::Action::kUsageError;
  line.error = std::move(message);
  return line;
}

// Why --in-text cannot be given with the other options, or nothing when it
// can. It takes the direction, --words, --kinds, --header, -z, --explain
// (its trace), and --strict, which it obeys already: it reads only
// standard numerals.
std::string_view InTextConflict(const CParse& parse) {
  if (parse.bFieldsSplit) return texts::kInTextFields;
  if (parse.bInvalid) return texts::kInTextInvalid;
  if (!parse.notationOption.empty() && !parse.bToRoman)
    return texts::kInTextNotation;
  return {};
}

// Why --words cannot be given with the other options, or nothing when it
// can: it writes no numeral for the notation options to shape, and
// --explain shows how numerals are read and written, not words; but with
// --in-text it is the trace, which shows the words.
std::string WordsConflict(const CParse& parse) {
  if (!parse.notationOption.empty())
    return std::string(texts::kWordsAnd) + std::string(parse.notationOption) +
           std::string(texts::kCannotBeCombined);
  if (parse.line.bExplain && !parse.line.bInText)
    return std::string(texts::kWordsExplain);
  return {};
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
    std::string error;
    if (argument.starts_with("--")) {
      const CLongOption* pOption = nullptr;
      if (!LongOption(argument, pOption, error)) return UsageError(error);
      if (ShapesNumerals(pOption->eOption) && parse.notationOption.empty())
        parse.notationOption = pOption->name;
      const std::size_t nEquals = argument.find('=');
      if (nEquals != std::string_view::npos) {
        if (!ApplyArgument(pOption->eOption, pOption->name,
                           argument.substr(nEquals + 1), parse, error))
          return UsageError(error + std::string(texts::kTryHelp));
      } else if (pOption->eArgument == Argument::kRequired) {
        if (++i == argc) return UsageError(MissingArgument(pOption->name));
        if (!ApplyArgument(pOption->eOption, pOption->name, argv[i], parse,
                           error))
          return UsageError(error + std::string(texts::kTryHelp));
      } else {
        Apply(pOption->eOption, parse);
        if (pOption->eOption == Option::kHeader && i + 1 < argc &&
            AllDigits(argv[i + 1]))
          parse.headerDigits = argv[i + 1];
      }
      continue;
    }
    // Bundled short options, -ns; -d takes the rest of the word, or the
    // next word, as its argument (-d, or -d ,).
    for (std::size_t j = 1; j < argument.size(); ++j) {
      Option eOption{};
      if (!ShortOption(argument[j], eOption))
        return UsageError(std::string(texts::kUnknownOption) + Quote(argument) +
                          std::string(texts::kTryHelp));
      if (eOption != Option::kDelimiter) {
        Apply(eOption, parse);
        continue;
      }
      std::string_view delimiter = argument.substr(j + 1);
      if (delimiter.empty()) {
        if (++i == argc) return UsageError(MissingArgument("-d"));
        delimiter = argv[i];
      }
      if (!ApplyArgument(eOption, "-d", delimiter, parse, error))
        return UsageError(error + std::string(texts::kTryHelp));
      break;
    }
  }
  if (parse.bKinds && !parse.line.bInText)
    return UsageError(std::string(texts::kKindsWithoutInText) +
                      std::string(texts::kTryHelp));
  if (parse.line.bInText) {
    const std::string_view conflict = InTextConflict(parse);
    if (!conflict.empty())
      return UsageError(std::string(conflict) + std::string(texts::kTryHelp));
  }
  if (parse.line.conversion.bWords) {
    const std::string conflict = WordsConflict(parse);
    if (!conflict.empty())
      return UsageError(conflict + std::string(texts::kTryHelp));
  }
  if (!parse.headerDigits.empty() && !parse.line.values.empty())
    return UsageError(std::string(texts::kHeaderEquals) +
                      std::string(parse.headerDigits) +
                      std::string(texts::kTryHelp));
  if (parse.bFieldsChosen && !parse.line.values.empty())
    return UsageError(std::string(texts::kFieldsWithValues) +
                      std::string(texts::kTryHelp));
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

std::vector<std::string_view> NotationOptionNames() {
  std::vector<std::string_view> names;
  for (const CLongOption& option : kLongOptions)
    if (ShapesNumerals(option.eOption)) names.push_back(option.name);
  return names;
}

std::vector<std::string_view> LongOptionNames() {
  std::vector<std::string_view> names(kLongOptions.size());
  std::transform(kLongOptions.begin(), kLongOptions.end(), names.begin(),
                 [](const CLongOption& option) { return option.name; });
  return names;
}

}  // namespace cli
