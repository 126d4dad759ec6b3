// numeral's own words, in one place: the help, and the fixed phrases of
// its messages. Messages that name a word or an option are put together
// where they arise, from these phrases and the word as Quote() shows it
// (cli/messages.h). The golden cases in tests/cli_cases/ are the
// independent check of every byte; the help's list of options is held to
// the parser's by tests/cli/options_test.cpp.
#ifndef CLI_TEXTS_H
#define CLI_TEXTS_H

#include <string_view>

namespace cli::texts {

// The program's name, which begins each of its failure lines.
inline constexpr std::string_view kProgram = "numeral";

// The usage and the options come first, within a 24-line screen; the rest
// summarizes the manual page, which has the full rules.
inline constexpr std::string_view kHelp =
    R"(Usage: numeral [OPTION]... [VALUE]...
Convert each VALUE between Roman numerals and integers, one answer a line.
With no VALUE, convert the words of standard input until it ends.

  -n, --to-number    read every value as a numeral; 1 and 5 stand for I and V
  -r, --to-roman     take every value as an integer
  -s, --strict       accept a numeral only as numeral writes its value in the
                     form the options choose, in any notation and case:
                     VIII, viii, I̅V̅ or Mↁ, not IIX, Viii or Ⅷ; and IIII, not
                     IV, with --additive, ID, not CDXCIX, with --concise
  -e, --explain      show how each answer comes about: a block of lines that
                     ends with the answer's line and an empty line
      --additive     write every place additively: 4 IIII, 9 VIIII, 90 LXXXX
      --concise[=N]  write the spreadsheets' form N, 1 to 4 (alone 4, 0 the
                     classic form): 499 gives LDVLIV, XDIX, VDIV or ID
      --lower        write numerals in lower case
      --unicode      write the Unicode numeral letters, Ⅰ Ⅴ Ⅹ Ⅼ Ⅽ Ⅾ Ⅿ
      --vinculum     write the thousands from 4000 up with a bar over them:
                     12345 gives X̅I̅I̅CCCXLV
      --apostrophus  write thousands with ↁ ↂ ↇ ↈ: 40000 gives ↂↇ
  -h, --help         show this help and exit
      --version      show the version and exit

A value made of an optional sign (+, - or U+2212) and decimal digits is an
integer and is written as a numeral (2026 gives MMXXVI); any other value is
read as a numeral and written in decimal (mcmxcix gives 1999, IIX gives 8).
0 is written N, and N or n alone reads as 0; inside a longer value (nulla,
XN, -N) it is refused. An empty value or a sign alone is refused.

Numerals are read in every notation and form, in any case, without an
option: ASCII letters, the Unicode numeral letters and their ligatures (Ⅻ is
XII), the apostrophus characters ↀ ↁ ↂ ↇ ↈ, and bars: U+0305 or U+0304 after
a character multiplies it by 1000, U+033F by 1,000,000 (I̅V̅ gives 4000).
From the right, a character smaller than its right-hand neighbour is
subtracted, a larger one added, and an equal one goes as its neighbour went.
Without --vinculum or --apostrophus a thousand is one M, however many.

For example, numeral --explain VIX writes
  X   +10  added: the rightmost letter is always added
  I    -1  subtracted: it is smaller than the X to its right
  V    +5  added: it is larger than the I to its right
     = 14
  the standard numeral for 14 is XIV
  14

Long options may be abbreviated to any unambiguous prefix (--vinc).
A lone '-' is a value, refused as a sign alone; it never means standard
input. A word of '-' and then a digit, a numeral letter, N or a character
beyond ASCII is a value too: -V is the numeral -5 (the option is
--version), -m is -1000 and -15 is an integer. '--' ends the options.

Exit status: 0 when every value was converted, 1 when one was not or when
reading or writing failed, 2 for a usage error.
The full rules of reading and writing: man numeral.
)";

// Failures of the program as a whole.
inline constexpr std::string_view kReadError = "read error";
inline constexpr std::string_view kWriteError = "write error";
inline constexpr std::string_view kUnreadableCommandLine =
    "the command line cannot be read";

// Usage errors, each followed by kTryHelp.
inline constexpr std::string_view kTryHelp = "; try 'numeral --help'";
inline constexpr std::string_view kUnknownOption = "unknown option ";
inline constexpr std::string_view kOption = "option ";
inline constexpr std::string_view kAmbiguous = " is ambiguous; possibilities:";
inline constexpr std::string_view kTakesNoArgument = " takes no argument";
inline constexpr std::string_view kDirectionsCombined =
    "--to-number and --to-roman cannot be combined";
inline constexpr std::string_view kLargeValuesCombined =
    "--vinculum and --apostrophus cannot be combined";
inline constexpr std::string_view kFormsCombined =
    "--concise and --additive cannot be combined";
inline constexpr std::string_view kConciseTakesForm =
    "option '--concise' takes a form from 0 to 4, not ";

// Why a word was refused; all but the first follow the quoted word.
inline constexpr std::string_view kEmptyWord =
    "an empty argument is not a numeral or a number";
inline constexpr std::string_view kSignAlone =
    " is a sign with nothing after it";
inline constexpr std::string_view kNotInteger = " is not an integer";
inline constexpr std::string_view kIntegerOutOfRange =
    " is outside the 32-bit range";
inline constexpr std::string_view kNoNumeral = " has no numeral";
inline constexpr std::string_view kTooLong = " is too long: more than ";
inline constexpr std::string_view kBytes = " bytes";
inline constexpr std::string_view kNumeralOutOfRange =
    " has a value outside the 32-bit range";
inline constexpr std::string_view kNotNumeral = " is not a numeral: ";
inline constexpr std::string_view kBar = "the bar U+";
inline constexpr std::string_view kBarAlone =
    " has no numeral character before it";
inline constexpr std::string_view kZeroOnlyAlone = " stands for 0 only alone";
inline constexpr std::string_view kNotNumeralCharacter =
    " is not a numeral character";
inline constexpr std::string_view kNotStandard = " is not a standard numeral; ";
inline constexpr std::string_view kHasNone = " has none";
inline constexpr std::string_view kIs = " is ";

}  // namespace cli::texts

#endif  // CLI_TEXTS_H
