// numeral: converts its arguments, or the words of standard input, between
// Roman numerals and integers, one answer a line.
#include <algorithm>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/answer.h"
#include "cli/command_line.h"
#include "cli/convert.h"
#include "cli/explain.h"
#include "cli/messages.h"
#include "cli/texts.h"
#include "cli/token_reader.h"
#include "io/fd_streams.h"
#include "io/report_error.h"
#include "io/system.h"

namespace {

namespace texts = cli::texts;

// Large enough for the longest text that numeral writes (2,147,483,647 as
// repeated Ⅿ, 6,442,470 bytes), small enough to keep memory bounded.
constexpr std::size_t kMaxToken = std::size_t{8} << 20;
constexpr std::size_t kBlock = std::size_t{64} * 1024;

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
  io::ReportError(texts::kProgram, texts::kWriteError, output.Error());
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
      io::ReportError(texts::kProgram, texts::kReadError, tokens.Error());
      return 1;
    }
    if (result == cli::CTokenReader::Result::kTooLong) {
      error = cli::Quote(token) + std::string(texts::kTooLong) +
              std::to_string(kMaxToken) + std::string(texts::kBytes);
    } else if (cli::Convert(token, conversion, answer, error)) {
      if (bExplain ? !WriteExplanation(token, conversion, answer, out, block)
                   : !WriteAnswerLine(answer, conversion.notation, out, output))
        break;
      continue;
    }
    // Answers written so far come first, in a log that gathers both streams.
    out.flush();
    if (!out) break;
    io::ReportError(texts::kProgram, error);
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

  if (!line.values.empty()) {
    CArgumentTokens tokens(line.values);
    return ConvertAll(tokens, line.conversion, line.bExplain, out, output);
  }
  // Answers go out before the program waits for input; while input keeps
  // coming they go out a block at a time, which is what makes a fast filter.
  cli::CTokenReader reader(io::kStandardInput, kBlock, kMaxToken, &out);
  return ConvertAll(reader, line.conversion, line.bExplain, out, output);
}
