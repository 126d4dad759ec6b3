// --in-text in process: CTextNumerals over the corpus's prose (every line
// of which holds a word shaped like a numeral), and over the same prose
// with no candidate in it, against copying the same bytes. The figure is
// the time a byte (`per_byte`). And the whole program, numeral --in-text
// from a file to /dev/null, each row against the floor that reads the same
// bytes and writes what numeral writes (floor_filter.cpp): on ordinary
// prose (the system's licence texts), on the corpus's lines, dense with
// numerals, and on those lines as one line with no newline, each about
// 20 MB. The program rows also give numeral's peak resident memory
// (`peak_rss_MiB`), which a line's length should not raise.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/prose_files.h"
#include "bench/run_to_end.h"
#include "cli/in_text/text_numerals.h"

namespace {

constexpr std::size_t kProseBytes = 8u << 20;
constexpr std::size_t kProgramBytes = 20'000'000;
// Debian's base-files puts the licences' texts here.
constexpr const char* kLicenceDir = "/usr/share/common-licenses";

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

// The files of the whole-program rows, each made when its first row runs
// (so that a run of other rows does not wait for them) and removed at exit.
CProseFiles& DenseFiles() {
  static CProseFiles files("in_text_dense", [] {
    return CorpusProse(IN_TEXT_CORPUS_DIR, kProgramBytes);
  });
  return files;
}

CProseFiles& LongLineFiles() {
  static CProseFiles files("in_text_long_line", [] {
    std::string text = CorpusProse(IN_TEXT_CORPUS_DIR, kProgramBytes);
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
  });
  return files;
}

CProseFiles& LicenceFiles() {
  static CProseFiles files("in_text_licences", [] {
    return FolderProse(kLicenceDir, kProgramBytes);
  });
  return files;
}

// numeral --in-text on the pair's text, with its peak memory.
void Program(benchmark::State& state, CProseFiles& files) {
  const CProsePair& pair = files.Get();
  const std::vector<std::string> command{NUMERAL_PROGRAM, "--in-text"};
  RunToEnd(state, command, pair.text.c_str());
  state.counters["peak_rss_MiB"] = PeakMemoryMiB(command, pair.text.c_str());
  SetBytes(state, std::filesystem::file_size(pair.text));
}

// The floor on the same text, writing what numeral writes.
void Floor(benchmark::State& state, CProseFiles& files) {
  const CProsePair& pair = files.Get();
  RunToEnd(state, {FLOOR_FILTER_PROGRAM, pair.converted}, pair.text.c_str());
  SetBytes(state, std::filesystem::file_size(pair.text));
}

// Each text's two rows, in wall-clock milliseconds. The licence rows are
// left out, with a word on standard error, where the folder is missing.
[[maybe_unused]] const bool kProgramRowsRegistered = [] {
  const auto Register = [](const std::string& name,
                           void (*body)(benchmark::State&, CProseFiles&),
                           CProseFiles& (*files)()) {
    benchmark::RegisterBenchmark(
        name.c_str(),
        [body, files](benchmark::State& state) { body(state, files()); })
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
  };
  const auto RegisterPair = [&Register](const std::string& text,
                                        CProseFiles& (*files)()) {
    Register("BM_InText_Program_" + text, Program, files);
    Register("BM_InText_Floor_" + text, Floor, files);
  };
  std::error_code error;
  if (std::filesystem::is_directory(kLicenceDir, error))
    RegisterPair("Prose", LicenceFiles);
  else
    std::fprintf(stderr,
                 "roman_bench: %s: no such folder; the rows of ordinary "
                 "prose are skipped\n",
                 kLicenceDir);
  RegisterPair("Dense", DenseFiles);
  RegisterPair("LongLine", LongLineFiles);
  return true;
}();

}  // namespace
