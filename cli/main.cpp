// numeral: converts its arguments, or the words of standard input in
// place, between Roman numerals and integers.
#include <algorithm>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/line_converter.h"
#include "cli/line_io.h"
#include "command_line.h"
#include "io/fd_streams.h"

namespace {

constexpr std::string_view kProgram = "numeral";

// Large enough for the longest text that numeral writes (2,147,483,647 as
// repeated Ⅿ, 6,442,470 bytes), small enough to keep memory bounded.
constexpr std::size_t kMaxToken = std::size_t{8} << 20;
constexpr std::size_t kBlock = std::size_t{64} * 1024;

// The usage and the options come first, within a 24-line screen; the rest
// summarizes the manual page, which has the full rules.
constexpr std::string_view kHelp =
    R"(Usage: numeral [OPTION]... [VALUE]...
Convert each VALUE between Roman numerals and integers, one answer a line.
With no VALUE, convert the words of standard input in place, line by line.

  -n, --to-number    read every value as a numeral; 1 and 5 stand for I and V
  -r, --to-roman     take every value as an integer
  -s, --strict       accept a numeral only as numeral writes its value: this
                     catches typos (read leniently, MCMCIV is 2004)
  -e, --explain      show how each answer comes about, a block for each word
      --additive     write every place additively: 4 IIII, 9 VIIII, 90 LXXXX
      --lower        write numerals in lower case
      --unicode      write the Unicode numeral letters, Ⅰ Ⅴ Ⅹ Ⅼ Ⅽ Ⅾ Ⅿ
      --vinculum     write thousands from 4000 up with a bar: 12345 X̅I̅I̅CCCXLV
      --apostrophus  write thousands with ↁ ↂ ↇ ↈ: 40000 gives ↂↇ
      --field=FIELDS convert only these fields, as cut lists them (2, 1,3-5,
                     4-, -); every field by default, where numfmt takes 1
  -d, --delimiter=X  a field ends at the character X, not at blanks
      --header[=N]   write the first N lines (1) as they are
      --invalid=MODE for a refused word: abort, or keep it in place and fail
                     (the default, status 1), warn (status 0) or ignore
  -z, --zero-terminated  lines end in NUL, not LF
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

For example, numeral --explain IIX writes
  X     10  added: rightmost
  I ×2   2  subtracted: smaller than X, then the same as its neighbour
         8
  the standard numeral for 8 is VIII
  8

Long options may be abbreviated to any unambiguous prefix (--vinc).
A lone '-' is a value, refused as a sign alone; it never means standard
input. A word of '-' and then a digit, a numeral letter but d, N or a
character beyond ASCII is a value too: -V is the numeral -5 (the option is
--version), -m is -1000 and -15 is an integer. '--' ends the options.
--field, --delimiter and --header choose what is read from standard input,
and cannot be given with values.

Exit status: 0 when every value was converted (or with --invalid=warn or
ignore), 1 when one was not or when reading or writing failed, 2 for a usage
error.
The full rules of reading and writing: man numeral.
)";

// Reports why `output` failed; the exit status for it.
int WriteError(const io::CFdOutputBuffer& output) {
  io::ReportError(kProgram, "write error", output.Error());
  return 1;
}

// Writes `text` and returns `nStatus`, or 1 when the write fails.
int WriteAndExit(std::ostream& out, const io::CFdOutputBuffer& output,
                 std::string_view text, int nStatus) {
  out << text << std::flush;
  return out ? nStatus : WriteError(output);
}

}  // namespace

int main(int argc, char** argv) {
  const io::CStandardStreams streams;
  io::CFdOutputBuffer output(io::kStandardOutput, kBlock);
  std::ostream out(&output);
  const std::optional<std::vector<std::string>> arguments =
      io::Utf8Arguments(argc, argv);
  if (!arguments) {
    io::ReportError(kProgram, "the command line cannot be read");
    return 1;
  }
  std::vector<const char*> words(arguments->size());
  std::transform(arguments->begin(), arguments->end(), words.begin(),
                 [](const std::string& argument) { return argument.c_str(); });
  const cli::CCommandLine line =
      cli::ParseCommandLine(static_cast<int>(words.size()), words.data());
  switch (line.eAction) {
    case cli::CCommandLine::Action::kUsageError:
      io::ReportError(kProgram, line.error);
      return 2;
    case cli::CCommandLine::Action::kHelp:
      return WriteAndExit(out, output, kHelp, 0);
    case cli::CCommandLine::Action::kVersion:
      return WriteAndExit(out, output, "numeral " ROMAN_VERSION "\n", 0);
    case cli::CCommandLine::Action::kConvert: break;
  }

  cli::CLineConverter converter(line, kMaxToken, output, out);
  if (!line.values.empty()) {
    for (const std::string& value : line.values)
      if (!converter.Value(value)) break;
  } else {
    // Answers go out before the program waits for input; while input keeps
    // coming they go out a block at a time, which is what makes a fast
    // filter. A window holds a word of kMaxToken bytes and the block after
    // it.
    cli::CLineReader reader(io::kStandardInput, line.cTerminator, kBlock,
                            kMaxToken + kBlock);
    if (reader.Run(converter, line.nHeaderLines) ==
        cli::CLineReader::Result::kReadError) {
      if (!converter.Finish()) return WriteError(output);
      io::ReportError(kProgram, "read error", reader.Error());
      return 1;
    }
  }
  if (!converter.Finish() || converter.OutputFailed()) return WriteError(output);
  const bool bFailed = converter.AnyRefused() &&
                       (line.eInvalid == cli::Invalid::kAbort ||
                        line.eInvalid == cli::Invalid::kFail);
  return bFailed ? 1 : 0;
}
