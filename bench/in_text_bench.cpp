// --in-text in process: CTextNumerals over the corpus's prose (every line
// of which holds a word shaped like a numeral), and over the same prose
// with no candidate in it, against copying the same bytes. The figure is
// the time a byte (`per_byte`). And the whole program, numeral --in-text
// over about 100 MB of the same prose from a file to /dev/null, against
// the floor that reads those bytes and writes what numeral writes
// (floor_filter.cpp).
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "bench/prose_files.h"
#include "bench/run_to_end.h"
#include "cli/in_text/text_numerals.h"

namespace {

constexpr std::size_t kProseBytes = 8u << 20;
constexpr std::size_t kProgramBytes = std::size_t{100} << 20;

// Counts what it is handed, as a sink that writes would.
class CCountingSink final : public cli::CTextSink {
 public:
  void Write(std::string_view bytes) override { nBytes += bytes.size(); }
  std::size_t nBytes = 0;
};

const std::string& Prose() {
  static const std::string prose = CorpusProse(IN_TEXT_CORPUS_DIR, kProseBytes);
  return prose;
}

// The prose with its numeral letters changed for others, so that no word
// is a candidate: the scan alone.
const std::string& ProseWithoutCandidates() {
  static const std::string prose = [] {
    std::string text = Prose();
    for (char& c : text) {
      const char* pLetter = std::strchr("IVXLCDMivxlcdm", c);
      if (c != '\0' && pLetter != nullptr)
        c = "JWYKBEFjwykbef"[pLetter - "IVXLCDMivxlcdm"];
    }
    return text;
  }();
  return prose;
}

void SetBytes(benchmark::State& state, std::size_t nBytes) {
  state.SetBytesProcessed(state.iterations() *
                          static_cast<std::int64_t>(nBytes));
  state.counters["per_byte"] =
      benchmark::Counter(static_cast<double>(nBytes),
                         benchmark::Counter::kIsIterationInvariantRate |
                             benchmark::Counter::kInvert);
}

void Convert(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    cli::CTextNumerals converter(cli::TextDirection::kToNumber);
    CCountingSink sink;
    converter.Feed(text, sink);
    converter.Finish(sink);
    benchmark::DoNotOptimize(sink.nBytes);
  }
  SetBytes(state, text.size());
}

void BM_InText_Prose(benchmark::State& state) { Convert(state, Prose()); }
BENCHMARK(BM_InText_Prose)->Unit(benchmark::kMillisecond);

void BM_InText_NoCandidates(benchmark::State& state) {
  Convert(state, ProseWithoutCandidates());
}
BENCHMARK(BM_InText_NoCandidates)->Unit(benchmark::kMillisecond);

void BM_InText_Copy(benchmark::State& state) {
  const std::string& text = Prose();
  std::string copy(text.size(), '\0');
  for (auto _ : state) {
    std::memcpy(copy.data(), text.data(), text.size());
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  SetBytes(state, text.size());
}
BENCHMARK(BM_InText_Copy)->Unit(benchmark::kMillisecond);

// The files of the whole-program rows, made once and removed at exit.
const CProsePair& ProgramProse() {
  static CProseFiles files(IN_TEXT_CORPUS_DIR);
  return files.Get(kProgramBytes);
}

void BM_InText_Program(benchmark::State& state) {
  const CProsePair& pair = ProgramProse();
  RunToEnd(state, {NUMERAL_PROGRAM, "--in-text"}, pair.text.c_str());
  SetBytes(state, std::filesystem::file_size(pair.text));
}
BENCHMARK(BM_InText_Program)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_InText_Floor(benchmark::State& state) {
  const CProsePair& pair = ProgramProse();
  RunToEnd(state, {FLOOR_FILTER_PROGRAM, pair.converted}, pair.text.c_str());
  SetBytes(state, std::filesystem::file_size(pair.text));
}
BENCHMARK(BM_InText_Floor)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
