// numeral: converts its arguments, or the words of standard input, between
// Roman numerals and integers, one answer a line.
#include <algorithm>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "command_line.h"
#include "convert.h"
#include "explain.h"
#include "fd_streams.h"
#include "token_reader.h"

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

// The values given as arguments, handed out as CTokenReader hands out the
// words of standard input.
class CArgumentTokens {
 public:
  explicit CArgumentTokens(const std::vector<std::string>& values)
      : values_(values) {}
  cli::CTokenReader::Result Next(std::string_view& token) {
    if (nNext_ == values_.size()) return cli::CTokenReader::Result::kEnd;
    token = values_[nNext_++];
    return cli::CTokenReader::Result::kToken;
  }
  [[nodiscard]] int Error() const noexcept { return 0; }

 private:
  const std::vector<std::string>& values_;
  std::size_t nNext_ = 0;
};

// Reports why `output` failed; the exit status for it.
int WriteError(const io::CFdOutputBuffer& output) {
  io::ReportError(kProgram, "write error", output.Error());
  return 1;
}

// Writes the answer's line straight into the output buffer, or, when its
// bound is larger than the whole buffer, through a string of its exact
// room; false once the output has failed.
bool WriteAnswerLine(const cli::CAnswer& answer,
                     const numeral::CNotation& notation, std::ostream& out,
                     io::CFdOutputBuffer& output) {
  if (char* const pRoom = output.Room(cli::AnswerRoomBound(answer, notation))) {
    output.Commit(cli::WriteAnswer(answer, notation, pRoom));
    return true;
  }
  if (output.Error() != 0) return false;
  std::string line(cli::AnswerRoom(answer, notation), '\0');
  const char* const pEnd = cli::WriteAnswer(answer, notation, line.data());
  out.write(line.data(), pEnd - line.data());
  return static_cast<bool>(out);
}

// Writes the block that explains the answer to `token`; false once the
// output has failed.
bool WriteExplanation(std::string_view token,
                      const cli::CConversion& conversion,
                      const cli::CAnswer& answer, std::ostream& out,
                      std::string& block) {
  block.clear();
  cli::AppendExplanation(token, conversion, answer, block);
  out.write(block.data(), static_cast<std::streamsize>(block.size()));
  return static_cast<bool>(out);
}

// Converts every token of `tokens`, writing the answers, or with
// `bExplain` the blocks that explain them, to `output` and a line for each
// token that fails to standard error; returns the exit status.
template <class Tokens>
int ConvertAll(Tokens& tokens, const cli::CConversion& conversion,
               bool bExplain, std::ostream& out, io::CFdOutputBuffer& output) {
  bool bAnyFailed = false;
  std::string_view token;
  cli::CAnswer answer;
  std::string error;
  std::string block;
  for (;;) {
    const cli::CTokenReader::Result result = tokens.Next(token);
    if (result == cli::CTokenReader::Result::kEnd ||
        result == cli::CTokenReader::Result::kOutputFailed)
      break;
    if (result == cli::CTokenReader::Result::kError) {
      out.flush();
      io::ReportError(kProgram, "read error", tokens.Error());
      return 1;
    }
    if (result == cli::CTokenReader::Result::kTooLong) {
      error = cli::Quote(token) + " is too long: more than " +
              std::to_string(kMaxToken) + " bytes";
    } else if (cli::Convert(token, conversion, answer, error)) {
      if (bExplain ? !WriteExplanation(token, conversion, answer, out, block)
                   : !WriteAnswerLine(answer, conversion.notation, out, output))
        break;
      continue;
    }
    // Answers written so far come first, in a log that gathers both streams.
    out.flush();
    if (!out) break;
    io::ReportError(kProgram, error);
    bAnyFailed = true;
  }
  out.flush();
  if (!out) return WriteError(output);
  return bAnyFailed ? 1 : 0;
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

  if (!line.values.empty()) {
    CArgumentTokens tokens(line.values);
    return ConvertAll(tokens, line.conversion, line.bExplain, out, output);
  }
  // Answers go out before the program waits for input; while input keeps
  // coming they go out a block at a time, which is what makes a fast filter.
  cli::CTokenReader reader(io::kStandardInput, kBlock, kMaxToken, &out);
  return ConvertAll(reader, line.conversion, line.bExplain, out, output);
}
