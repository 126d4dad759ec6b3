// numeral's conversion path in process, as its main takes it for standard
// input: the line reader over a file and the line converter, which writes
// each answer into the output buffer, here over /dev/null. The cost per word
// should not grow with the number of words (BM_Scale_*, from a thousand words
// up) and should grow with a word's length no faster than the word
// (BM_Length_*: reading words of 1, 10, 100 and 1000 M, and writing them).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <ostream>
#include <string>

#include "bench/sized_benchmarks.h"
#include "bench/word_files.h"
#include "cli/command_line.h"
#include "cli/line_converter.h"
#include "cli/line_io.h"
#include "io/fd_streams.h"

namespace {

// numeral's own block and longest word (cli/main.cpp).
constexpr std::size_t kBlock = std::size_t{64} * 1024;
constexpr std::size_t kMaxToken = std::size_t{8} << 20;
// Words of each length in BM_Length_*.
constexpr std::int64_t kLengthWords = 10'000;

// Converts every word of `path` once an iteration; fails the benchmark on
// a word that does not convert or an input or output that fails.
void ConvertFile(benchmark::State& state, const std::string& path,
                 const cli::CConversion& conversion, std::int64_t nWords) {
  const int nInput = open(path.c_str(), O_RDONLY);
  const int nOutput = open("/dev/null", O_WRONLY);
  cli::CCommandLine line;
  line.conversion = conversion;
  for (auto _ : state) {
    if (nInput < 0 || nOutput < 0 || lseek(nInput, 0, SEEK_SET) != 0) {
      state.SkipWithError("cannot open the words or /dev/null");
      break;
    }
    io::CFdOutputBuffer output(nOutput, kBlock);
    std::ostream out(&output);
    cli::CLineConverter converter(line, kMaxToken, output, out);
    cli::CLineReader reader(nInput, '\n', kBlock, kMaxToken + kBlock);
    const cli::CLineReader::Result eResult = reader.Run(converter, 0);
    if (eResult != cli::CLineReader::Result::kEnd || !converter.Finish() ||
        converter.AnyRefused()) {
      state.SkipWithError("a word did not convert, or a read or write failed");
      break;
    }
  }
  if (nInput >= 0) close(nInput);
  if (nOutput >= 0) close(nOutput);
  state.SetItemsProcessed(state.iterations() * nWords);
  state.counters["per_word"] =
      benchmark::Counter(static_cast<double>(nWords),
                         benchmark::Counter::kIsIterationInvariantRate |
                             benchmark::Counter::kInvert);
}

}  // namespace

void RegisterScaleBenchmarks(CWordFiles& files, std::int64_t nMaxWords) {
  for (const CDirection& direction : kDirections) {
    cli::CConversion conversion;
    if (direction.NumeralWritesVinculum())
      conversion.notation = kVinculumNotation;
    benchmark::RegisterBenchmark(
        (std::string("BM_Scale_") + direction.szName).c_str(),
        [&files, direction, conversion](benchmark::State& state) {
          const std::int64_t nWords = state.range(0);
          ConvertFile(state,
                      direction.Words(files.Pair(direction.eSample, nWords)),
                      conversion, nWords);
        })
        ->RangeMultiplier(10)
        ->Range(1000, nMaxWords)
        ->Unit(benchmark::kMicrosecond);
  }
  // Words of nLength M read as numerals, and the integers of as many
  // thousands written as them.
  for (const bool bNumerals : {true, false}) {
    benchmark::RegisterBenchmark(
        bNumerals ? "BM_Length_ToNumber" : "BM_Length_ToRoman",
        [&files, bNumerals](benchmark::State& state) {
          const CWordPair& pair =
              files.Pair(Sample::kRepeatedM, kLengthWords, state.range(0));
          ConvertFile(state, bNumerals ? pair.numerals : pair.integers,
                      cli::CConversion{}, kLengthWords);
        })
        ->RangeMultiplier(10)
        ->Range(1, 1000)
        ->Unit(benchmark::kMicrosecond);
  }
}
