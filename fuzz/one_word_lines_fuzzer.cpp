// The fast path for a line of one plain word against the general path:
// at every line start of any input, both twins of the byte masks take the
// same line and write the same bytes, and what they take is the general
// conversion's answer and the line end; the whole input through the line
// path, in windows large enough for the fast path, is what the oracle of
// support/line_path.h writes.
#include <cstdint>
#include <string>

#include "cli/bytes/byte_masks.h"
#include "cli/one_word_lines.h"
#include "fuzz/fuzz_check.h"
#include "numeral/notation.h"
#include "support/line_path.h"

namespace {

template <class TBytes>
std::size_t Line(const cli::COneWordLines& oneWord, const char* p,
                 std::string& output) {
  output.assign(cli::COneWordLines::kRoom, '\0');
  char* pOut = output.data();
  const std::size_t nTaken = oneWord.Strict()
                                 ? oneWord.Line<TBytes, true>(p, pOut)
                                 : oneWord.Line<TBytes, false>(p, pOut);
  output.resize(static_cast<std::size_t>(pOut - output.data()));
  return nTaken;
}

}  // namespace

// The first byte picks the conversion and the line end, the second the
// block size and the limit on a word; the rest is the input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  if (size < 2) return 0;
  cli::CCommandLine line;
  line.eInvalid = cli::Invalid::kIgnore;
  cli::CConversion& conversion = line.conversion;
  conversion.eDirection = static_cast<cli::Direction>(data[0] % 3);
  conversion.bStrict = (data[0] & 4) != 0;
  conversion.notation.eCase = (data[0] & 8) != 0 ? numeral::LetterCase::kLower
                                                 : numeral::LetterCase::kUpper;
  conversion.notation.eForm = (data[0] & 16) != 0 ? numeral::Form::kAdditive
                                                  : numeral::Form::kSubtractive;
  line.cTerminator = (data[0] & 32) != 0 ? '\0' : '\n';
  const std::size_t nBlock = std::size_t{16} << (data[1] % 8);
  const std::size_t nMaxWord = 1 + std::size_t{data[1]} / 8;
  const std::string input(reinterpret_cast<const char*>(data) + 2, size - 2);

  // Every line start, with the look's bytes readable beyond the input.
  const cli::COneWordLines oneWord(conversion, line.cTerminator, nMaxWord);
  const std::string padded =
      input + std::string(cli::COneWordLines::kLook, line.cTerminator);
  for (std::size_t i = 0; i < input.size();) {
    std::string portable;
    const std::size_t nTaken =
        Line<cli::bytes::CPortable>(oneWord, padded.data() + i, portable);
#ifdef CLI_BYTES_HAVE_SSE2
    std::string sse2;
    FuzzCheck(
        Line<cli::bytes::CSse2>(oneWord, padded.data() + i, sse2) == nTaken &&
            sse2 == portable,
        "the twins take the same line alike");
#endif
    if (nTaken != 0) {
      FuzzCheck(padded[i + nTaken - 1] == line.cTerminator, "a whole line");
      std::string expected;
      FuzzCheck(support::AnswerText(padded.substr(i, nTaken - 1), conversion,
                                    expected) &&
                    portable == expected + line.cTerminator,
                "the general path's answer");
    }
    const std::size_t nEnd = input.find(line.cTerminator, i);
    i = nEnd == std::string::npos ? input.size() : nEnd + 1;
  }

  const support::COracleRun oracle =
      support::RunWithOracle(input, line, nBlock, nMaxWord);
  const support::CLineRun& run = oracle.run;
  FuzzCheck(run.eResult == cli::CLineReader::Result::kEnd, "read to the end");
  FuzzCheck(run.output == oracle.expected, "the oracle's bytes");
  FuzzCheck(run.bRefused == oracle.bRefused, "refused as the oracle refuses");
  return 0;
}
