// numeral's own words, in one place: the help, the fixed phrases of its
// messages, and the words of --explain. Messages that name a word or an
// option are put together where they arise, from these phrases and the
// word as Quote() shows it (cli/messages.h). The golden cases in
// tests/cli_cases/ are the independent check of every byte; the help's
// list of options is held to the parser's by tests/cli/options_test.cpp.
#ifndef CLI_TEXTS_H
#define CLI_TEXTS_H

#include <array>
#include <string_view>

namespace cli::texts {

// The program's name, which begins each of its failure lines.
inline constexpr std::string_view kProgram = "numeral";

// The usage and the options come first, within a 24-line screen; the rest
// summarizes the manual page, which has the full rules.
inline constexpr std::string_view kHelp =
    R"(Usage: numeral [OPTION]... [VALUE]...
Convert each VALUE between Roman numerals and integers, one answer a line.
With no VALUE, convert the words of standard input in place, line by line.

  -n, --to-number    read every value as a numeral; 1 and 5 stand for I and V
  -r, --to-roman     take every value as an integer
  -s, --strict       accept a numeral only as numeral writes its value: this
                     catches typos (read leniently, MCMCIV is 2004)
  -e, --explain      show how each answer comes about, a block for each word
      --additive     write every place additively: 4 IIII, 9 VIIII, 90 LXXXX
      --concise[=N]  write spreadsheet form N (1-4, alone 4): 499 LDVLIV to ID
      --lower        write numerals in lower case
      --unicode      write the Unicode numeral letters, Ⅰ Ⅴ Ⅹ Ⅼ Ⅽ Ⅾ Ⅿ
      --vinculum     write thousands from 4000 up with a bar: 12345 X̅I̅I̅CCCXLV
      --apostrophus  write thousands with ↁ ↂ ↇ ↈ: 40000 gives ↂↇ
      --words        write each answer in English words: -15 minus fifteen
      --field=FIELDS convert only these fields, as cut lists them (2, 1,3-5,
                     4-, -); every field by default, where numfmt takes 1
  -d, --delimiter=X  a field ends at the character X, not at blanks
      --header[=N]   write the first N lines (1) as they are
      --invalid=MODE for a refused word: abort, or keep it in place and fail
                     (the default, status 1), warn (status 0) or ignore
  -z, --zero-terminated  lines end in NUL, not LF
      --in-text      running text: only the numerals that stand for numbers
                     become integers; with -r, numbers after Chapter, Louis...
      --kinds=LIST   with --in-text, convert only these kinds: regnal, section,
                     title, year, page, ordinal (all by default; a comma list)
  -h, --help         show this help and exit
      --version      show the version and exit

A word is a run of bytes between blanks, tabs, LF, vertical tabs, form feeds
and CR. Every byte that is not a converted word is written as it came, and a
line goes out for each line in. Quoted CSV is not read: a delimiter inside
quotes still ends a field, as with cut and numfmt.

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
  not standard: each place is written once, from the largest down
  X   +10  added: the rightmost letter is always added
  I    -1  subtracted: it is smaller than the X to its right
  V    +5  added: it is larger than the I to its right
     = 14
  the standard numeral for 14 is XIV
  14

Long options may be abbreviated to any unambiguous prefix (--vinc).
A lone '-' is a value, refused as a sign alone; it never means standard
input. A word of '-' and then a digit, a numeral letter but d, N or a
character beyond ASCII is a value too: -V is the numeral -5 (the option is
--version), -m is -1000 and -15 is an integer. '--' ends the options.
--field, --delimiter and --header choose what is read from standard input,
and cannot be given with values.

--in-text leaves every other byte as it came and refuses nothing: Chapter
XIV, Louis XIV's, (iv), the XIVth century and MCMXCIX are converted; the
pronoun I, C. S. Lewis, vitamin C, DC, mix and an XL shirt stay. It takes
-r, -n, --header, -z, -s (it reads only standard numerals anyway),
--explain (a line for each candidate and the rule that decided it, instead
of the text), the notation options with -r, and --words, which writes what
a reader says: Henry the Eighth, the fourteenth century, World War Two,
Nineteen Ninety-nine; not --field, -d or --invalid.

Exit status: 0 when every value was converted (or with --invalid=warn or
ignore, or --in-text), 1 when one was not or when reading or writing failed,
2 for a usage error.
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
inline constexpr std::string_view kRequiresArgument = " requires an argument";
inline constexpr std::string_view kInvalidArgument = "invalid argument ";
inline constexpr std::string_view kAmbiguousArgument = "ambiguous argument ";
inline constexpr std::string_view kFor = " for ";
inline constexpr std::string_view kValidArguments = "; valid arguments are";
inline constexpr std::string_view kDelimiterNotOneCharacter =
    "the delimiter must be one character, not ";
inline constexpr std::string_view kInvalidHeader = "invalid header value ";
inline constexpr std::string_view kHeaderLines =
    ": give a number of lines, 1 or more";
inline constexpr std::string_view kHeaderEquals =
    "--header takes its number of lines only after '=', as --header=";
inline constexpr std::string_view kFieldsWithValues =
    "--field, --delimiter and --header choose what is read from standard "
    "input, and cannot be given with values";
inline constexpr std::string_view kInTextFields =
    "--in-text reads whole lines of running text, which --field and "
    "--delimiter do not split";
inline constexpr std::string_view kInTextInvalid =
    "--in-text refuses no word, so --invalid has nothing to choose";
inline constexpr std::string_view kInTextNotation =
    "--in-text writes numerals only with --to-roman, which --additive, "
    "--concise, --lower, --unicode, --vinculum and --apostrophus shape";
inline constexpr std::string_view kKindsWithoutInText =
    "--kinds chooses what --in-text converts: it needs --in-text";
// --words and an option of the notation, which it names.
inline constexpr std::string_view kWordsAnd = "--words and ";
inline constexpr std::string_view kCannotBeCombined = " cannot be combined";
inline constexpr std::string_view kWordsExplain =
    "--explain shows how numerals are read and written, not words: --explain "
    "and --words cannot be combined";

// What is wrong with a field list, after the option's name.
inline constexpr std::string_view kEmptyFieldItem =
    "the field list has an empty item";
inline constexpr std::string_view kInvalidFieldRange = "invalid field range ";
inline constexpr std::string_view kFieldRangeForms =
    ": use N, N-, N-M, -M or -";
inline constexpr std::string_view kFieldsFromOne = "fields are numbered from 1";
inline constexpr std::string_view kFieldNumber = "field number ";
inline constexpr std::string_view kTooLarge = " is too large";
inline constexpr std::string_view kDecreasingRange =
    "invalid decreasing range ";
inline constexpr std::string_view kFormsCombined =
    "--concise and --additive cannot be combined";
inline constexpr std::string_view kConciseTakesForm =
    "option '--concise' takes a form from 0 to 4, not ";

// Where a refused word of standard input stands, before its message:
// "-:37: ", and "field 2: " with --field or -d.
inline constexpr std::string_view kStandardInput = "-:";
inline constexpr std::string_view kField = "field ";

// Why a word was refused; all but the first follow the quoted word.
inline constexpr std::string_view kEmptyWord =
    "an empty argument is not a numeral or a number";
inline constexpr std::string_view kSignAlone =
    " is a sign with nothing after it";
inline constexpr std::string_view kNotInteger = " is not an integer";
inline constexpr std::string_view kThousandsSeparators =
    " is not an integer: thousands separators are not read";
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
inline constexpr std::string_view kIsNot = " is not ";
inline constexpr std::string_view kNumeralOf = " numeral; ";
inline constexpr std::string_view kNumeralOfForm = "a numeral of ";
inline constexpr std::string_view kHasNone = " has none";
inline constexpr std::string_view kIs = " is ";

// The words of --explain, which cli/explain.cpp puts together with the
// letters and values of a block; they are for a person who has never read
// a numeral.
//
// The total of a block's values, before it.
inline constexpr std::string_view kTotal = "= ";
inline constexpr std::string_view kMinusSign =
    "minus sign: the value is negative";
inline constexpr std::string_view kPlusSign =
    "plus sign: the value is positive";
// 0: after the zero numeral, N or n, which each of these names.
inline constexpr std::string_view kZeroIntegerHasNone =
    "0 has no Roman numeral; ";
inline constexpr std::string_view kZeroStandsForIt = " stands for it";
inline constexpr std::string_view kZeroAlone = " alone stands for 0";
inline constexpr std::string_view kAsInNulla = " as in nulla, Latin for none";
// An integer's places; with bars a place is a thousand times larger per
// bar, up to the billions. A piece that spans places, as a pair of the
// spreadsheets' forms may, names the first and the last.
inline constexpr std::string_view kPlaceOfSign = "sign";
inline constexpr std::array<std::string_view, 10> kPlaces = {
    "ones",      "tens",          "hundreds",
    "thousands", "ten thousands", "hundred thousands",
    "millions",  "ten millions",  "hundred millions",
    "billions"};
inline constexpr std::string_view kPlaceAndPlace = " and ";
inline constexpr std::string_view kPlaceToPlace = " to ";
// A piece: a subtractive pair, "C before M: 1000 - 100"; what the
// letters of a ligature stand for, "Ⅻ̅ = X I I, each × 1000"; and why a
// bar counts.
inline constexpr std::string_view kBefore = " before ";
inline constexpr std::string_view kEach = ", each ";
inline constexpr std::string_view kOneBar = "a bar multiplies by 1000";
inline constexpr std::string_view kEachBar = "each bar multiplies by 1000";
// Why the reading rule added or subtracted a letter, or a run of one
// letter: "added: it is larger than the I to its right"; "subtracted: the
// I next to the X is smaller than that X; the I before it equals that I,
// so it is subtracted too".
inline constexpr std::string_view kAdded = "added";
inline constexpr std::string_view kSubtracted = "subtracted";
inline constexpr std::string_view kRightmostAdded =
    "the rightmost letter is always added";
inline constexpr std::string_view kIt = "it";
inline constexpr std::string_view kThe = "the ";
inline constexpr std::string_view kThat = "that ";
inline constexpr std::string_view kAtTheRightEnd = " at the right end";
inline constexpr std::string_view kNextToThe = " next to the ";
inline constexpr std::string_view kIsAlwaysAdded = " is always added";
inline constexpr std::string_view kIsLarger = " is larger than ";
inline constexpr std::string_view kIsSmaller = " is smaller than ";
inline constexpr std::string_view kEquals = " equals ";
inline constexpr std::string_view kToItsRight = " to its right";
inline constexpr std::string_view kWhichWas = ", which was ";
inline constexpr std::string_view kTheOneBefore = "; the ";
inline constexpr std::string_view kEachOneBefore = "; each ";
inline constexpr std::string_view kBeforeItEquals = " before it equals ";
inline constexpr std::string_view kSoItIs = ", so it is ";
inline constexpr std::string_view kToo = " too";
// A numeral's verdict, the first line of its block: "standard: written as
// numeral writes 1999", or "not standard: " and the first rule of the
// form that it breaks, "a letter is subtracted only once"; each line fits
// 80 columns.
inline constexpr std::string_view kStandard = "standard";
inline constexpr std::string_view kAStandard = "a standard";
inline constexpr std::string_view kAdditive = "additive";
inline constexpr std::string_view kAnAdditive = "an additive";
inline constexpr std::string_view kFormNumber = "form ";
inline constexpr std::string_view kWrittenAs = ": written as numeral writes ";
inline constexpr std::string_view kNot = "not ";
inline constexpr std::string_view kRuleAdditive =
    "the additive form subtracts no letter";
inline constexpr std::string_view kRuleSubtractOnce =
    "a letter is subtracted only once";
inline constexpr std::string_view kRuleSubtractOnly =
    "only I, X and C are subtracted, never V, L or D";
inline constexpr std::string_view kRuleNextTwo =
    "I goes before V and X only, X before L and C, C before D and M";
inline constexpr std::string_view kRuleThreeTimes =
    "I, X and C stand at most three times in a row";
inline constexpr std::string_view kRuleFourTimes =
    "I, X and C stand at most four times in a row";
inline constexpr std::string_view kRuleFiveOnce = "V, L and D stand only once";
inline constexpr std::string_view kRulePlaces =
    "each place is written once, from the largest down";
inline constexpr std::string_view kRuleNoNumeral =
    "numeral writes no numeral for its value";
inline constexpr std::string_view kRuleLetters =
    "numeral writes its letters, case or bars otherwise";
// The standard numeral for a reading's value, or that it has none
// (kNoNumeral).
inline constexpr std::string_view kNumeralFor = " numeral for ";

}  // namespace cli::texts

#endif  // CLI_TEXTS_H
