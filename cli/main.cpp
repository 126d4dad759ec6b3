// numeral: converts its arguments, or the words of standard input in
// place, between Roman numerals and integers.
#include <algorithm>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "cli/line_converter.h"
#include "cli/line_io.h"
#include "cli/text_lines.h"
#include "cli/texts.h"
#include "io/fd_streams.h"
#include "io/report_error.h"
#include "io/system.h"

namespace {

namespace texts = cli::texts;

// Large enough for the longest text that numeral writes (2,147,483,647 as
// repeated Ⅿ, 6,442,470 bytes), small enough to keep memory bounded.
constexpr std::size_t kMaxToken = std::size_t{8} << 20;
// The blocks read and the output buffer: larger ones made the filter
// slower (bench/README.md, "Blocks of 64 KiB").
constexpr std::size_t kBlock = std::size_t{64} * 1024;

// Reports why `output` failed; the exit status for it.
int WriteError(const io::CFdOutputBuffer& output) {
  io::ReportError(texts::kProgram, texts::kWriteError, output.Error());
  return 1;
}

// Writes `text` and returns `nStatus`, or 1 when the write fails.
int WriteAndExit(std::ostream& out, const io::CFdOutputBuffer& output,
                 std::string_view text, int nStatus) {
  out << text << std::flush;
  return out ? nStatus : WriteError(output);
}

// --in-text: the lines of the values, or of standard input, through the
// detector. Nothing is refused, so the status is 0 unless reading or
// writing fails. The detector holds what it has not decided, in bounded
// memory, so every window is taken whole and a block is enough.
int ConvertText(const cli::CCommandLine& line, io::CFdOutputBuffer& output) {
  cli::CTextLines text(line.conversion.eDirection == cli::Direction::kToRoman
                           ? cli::TextDirection::kToRoman
                           : cli::TextDirection::kToNumber,
                       line.conversion.notation,
                       {line.kinds, line.conversion.bWords}, line.cTerminator,
                       line.bExplain, output);
  if (!line.values.empty()) {
    // Stops at the first value whose line could not be written.
    static_cast<void>(std::all_of(
        line.values.begin(), line.values.end(),
        [&text](const std::string& value) { return text.Value(value); }));
  } else {
    cli::CLineReader reader(io::kStandardInput, line.cTerminator, kBlock,
                            kBlock);
    if (reader.Run(text, line.nHeaderLines) ==
        cli::CLineReader::Result::kReadError) {
      if (!text.Finish()) return WriteError(output);
      io::ReportError(texts::kProgram, texts::kReadError, reader.Error());
      return 1;
    }
  }
  return text.Finish() ? 0 : WriteError(output);
}

}  // namespace

int main(int argc, char** argv) {
  const io::CStandardStreams streams;
  io::CFdOutputBuffer output(io::kStandardOutput, kBlock);
  std::ostream out(&output);
  const std::optional<std::vector<std::string>> arguments =
      io::Utf8Arguments(argc, argv);
  if (!arguments) {
    io::ReportError(texts::kProgram, texts::kUnreadableCommandLine);
    return 1;
  }
  std::vector<const char*> words(arguments->size());
  std::transform(arguments->begin(), arguments->end(), words.begin(),
                 [](const std::string& argument) { return argument.c_str(); });
  const cli::CCommandLine line =
      cli::ParseCommandLine(static_cast<int>(words.size()), words.data());
  switch (line.eAction) {
    case cli::CCommandLine::Action::kUsageError:
      io::ReportError(texts::kProgram, line.error);
      return 2;
    case cli::CCommandLine::Action::kHelp:
      return WriteAndExit(out, output, texts::kHelp, 0);
    case cli::CCommandLine::Action::kVersion:
      return WriteAndExit(out, output,
                          std::string(texts::kProgram) + " " ROMAN_VERSION "\n",
                          0);
    case cli::CCommandLine::Action::kConvert: break;
  }

  if (line.bInText) return ConvertText(line, output);
  cli::CLineConverter converter(line, kMaxToken, output, out);
  if (!line.values.empty()) {
    static_cast<void>(std::all_of(line.values.begin(), line.values.end(),
                                  [&converter](const std::string& value) {
                                    return converter.Value(value);
                                  }));
  } else {
    // Answers go out before the program waits for input; while input keeps
    // coming they go out a block at a time, which is what makes a fast
    // filter. A window holds a word of kMaxToken bytes and the block after
    // it.
    cli::CLineReader reader(io::kStandardInput, line.cTerminator, kBlock,
                            cli::CLineConverter::Window(kMaxToken, kBlock));
    if (reader.Run(converter, line.nHeaderLines) ==
        cli::CLineReader::Result::kReadError) {
      if (!converter.Finish()) return WriteError(output);
      io::ReportError(texts::kProgram, texts::kReadError, reader.Error());
      return 1;
    }
  }
  if (!converter.Finish() || converter.OutputFailed())
    return WriteError(output);
  return converter.AnyRefused() && cli::RefusalCost(line.eInvalid).bFail ? 1
                                                                         : 0;
}
