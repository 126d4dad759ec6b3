// numeral's line path in process, for the tests and the fuzz target: bytes
// through CLineReader and CLineConverter over two pipes, a thread writing
// the input and another collecting the output, so that neither side waits
// for the other whatever the sizes. And an oracle written apart from the
// product, plainly, line by line and byte by byte: what the line path must
// write for an input. The oracle shares only the conversion of one word
// with the product, which is not what it checks.
#ifndef TESTS_SUPPORT_LINE_PATH_H
#define TESTS_SUPPORT_LINE_PATH_H

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>

#include "cli/answer.h"
#include "cli/command_line.h"
#include "cli/convert.h"
#include "cli/line_converter.h"
#include "cli/line_io.h"
#include "io/fd_streams.h"

namespace support {

struct CLineRun {
  std::string output;
  cli::CLineReader::Result eResult = cli::CLineReader::Result::kEnd;
  bool bRefused = false;
};

inline bool MakePipe(int nPipe[2]) {
#ifdef _WIN32
  return _pipe(nPipe, 1 << 16, _O_BINARY) == 0;
#else
  return pipe(nPipe) == 0;
#endif
}

// Runs `input` through the line path with the options of `line`, in blocks
// of `nBlock` bytes and with words of at most `nMaxWord` bytes. The mode
// should be warn or ignore (a refusal's message goes to standard error).
inline CLineRun RunLinePath(const std::string& input,
                            const cli::CCommandLine& line, std::size_t nBlock,
                            std::size_t nMaxWord) {
  CLineRun run;
  int nIn[2];
  int nOut[2];
  if (!MakePipe(nIn) || !MakePipe(nOut)) return run;
  std::thread writer([&] {
    for (std::size_t i = 0; i < input.size();) {
      const auto n = write(nIn[1], input.data() + i,
                           static_cast<unsigned>(input.size() - i));
      if (n <= 0) break;
      i += static_cast<std::size_t>(n);
    }
    close(nIn[1]);
  });
  std::thread collector([&] {
    char cBlock[4096];
    for (long n; (n = read(nOut[0], cBlock, sizeof cBlock)) > 0;)
      run.output.append(cBlock, static_cast<std::size_t>(n));
    close(nOut[0]);
  });
  {
    io::CFdOutputBuffer output(nOut[1], 256);
    std::ostream out(&output);
    cli::CLineConverter converter(line, nMaxWord, output, out);
    cli::CLineReader reader(nIn[0], line.cTerminator, nBlock,
                            cli::CLineConverter::Window(nMaxWord, nBlock));
    run.eResult = reader.Run(converter, line.nHeaderLines);
    converter.Finish();
    run.bRefused = converter.AnyRefused();
  }
  close(nOut[1]);
  writer.join();
  collector.join();
  close(nIn[0]);
  return run;
}

// The answer that the general conversion gives `word`, without its line
// end; false when it refuses the word.
inline bool AnswerText(std::string_view word,
                       const cli::CConversion& conversion, std::string& text) {
  cli::CAnswer answer;
  std::string error;
  if (!cli::Convert(word, conversion, answer, error)) return false;
  text.assign(cli::AnswerRoom(answer, conversion.notation), '\0');
  const char* const pEnd =
      cli::WriteAnswer(answer, conversion.notation, text.data());
  text.resize(static_cast<std::size_t>(pEnd - 1 - text.data()));
  return true;
}

// What the line path writes for `input`: lines end at the terminator; the
// first nHeaderLines go out as they are; in the others, without a
// delimiter a field is a word (a run of bytes between separators), with
// one the text between two delimiters; every word of a chosen field is
// replaced by its answer when it converts and is at most nMaxWord bytes
// long, and every other byte is written as it came.
inline std::string ExpectedLines(const std::string& input,
                                 const cli::CCommandLine& line,
                                 std::size_t nMaxWord, bool& bRefused) {
  bRefused = false;
  const auto IsSeparator = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
           c == '\r';
  };
  std::string expected;
  // The words of `text`, converted when `bChosen`, the rest as it is.
  const auto Words = [&](std::string_view text, bool bChosen,
                         std::uint64_t* pField) {
    std::size_t i = 0;
    while (i < text.size()) {
      if (IsSeparator(text[i])) {
        expected += text[i++];
        continue;
      }
      std::size_t j = i;
      while (j < text.size() && !IsSeparator(text[j])) ++j;
      const std::string_view word = text.substr(i, j - i);
      bool bConvert = bChosen;
      if (pField != nullptr) bConvert = line.fields.Contains(++*pField);
      std::string written;
      if (bConvert && word.size() <= nMaxWord &&
          AnswerText(word, line.conversion, written)) {
        expected += written;
      } else {
        bRefused = bRefused || bConvert;
        expected += word;
      }
      i = j;
    }
  };
  std::uint64_t nLine = 0;
  for (std::size_t nStart = 0; nStart < input.size(); ++nLine) {
    std::size_t nEnd = input.find(line.cTerminator, nStart);
    nEnd = nEnd == std::string::npos ? input.size() : nEnd + 1;
    const bool bEnded = input[nEnd - 1] == line.cTerminator;
    const std::string_view text(input.data() + nStart,
                                nEnd - nStart - (bEnded ? 1 : 0));
    if (nLine < line.nHeaderLines) {
      expected += text;
    } else if (line.delimiter.empty()) {
      std::uint64_t nField = 0;
      Words(text, false, &nField);
    } else {
      std::uint64_t nField = 1;
      for (std::size_t i = 0;;) {
        const std::size_t j = text.find(line.delimiter, i);
        Words(text.substr(i, j - i), line.fields.Contains(nField), nullptr);
        if (j == std::string_view::npos) break;
        expected += line.delimiter;
        i = j + line.delimiter.size();
        ++nField;
      }
    }
    if (bEnded) expected += line.cTerminator;
    nStart = nEnd;
  }
  return expected;
}

// A run of the line path beside what the oracle expects of it.
struct COracleRun {
  CLineRun run;
  std::string expected;
  bool bRefused = false;
};
inline COracleRun RunWithOracle(const std::string& input,
                                const cli::CCommandLine& line,
                                std::size_t nBlock, std::size_t nMaxWord) {
  COracleRun oracle;
  oracle.expected = ExpectedLines(input, line, nMaxWord, oracle.bRefused);
  oracle.run = RunLinePath(input, line, nBlock, nMaxWord);
  return oracle;
}

}  // namespace support

#endif  // TESTS_SUPPORT_LINE_PATH_H
