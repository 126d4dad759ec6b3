// Runs the benchmarks and then prints each project figure as a ratio to its
// baseline, measured in the same run. Run with repetitions on a noisy
// machine, e.g. --benchmark_repetitions=9 --benchmark_report_aggregates_only.
// --words=N gives the filters N words instead of a million, and takes the
// in-process figures up to N words.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "bench/ratio_reporter.h"
#include "bench/sized_benchmarks.h"
#include "bench/word_files.h"

namespace {

constexpr std::string_view kWordsFlag = "--words=";
constexpr std::int64_t kDefaultWords = 1'000'000;
constexpr std::int64_t kFewestWords = 1000;

void PrintHelp() {
  benchmark::PrintDefaultHelp();
  std::printf(
      "  [--words=N]   the filters' inputs have N words (%lld by default), "
      "and the\n"
      "                in-process figures go from %lld words up to N\n",
      static_cast<long long>(kDefaultWords),
      static_cast<long long>(kFewestWords));
}

// Takes --words=N out of argv; the number, or 0 when it is no whole number
// from kFewestWords up.
std::int64_t TakeWords(int& argc, char** argv) {
  std::int64_t nWords = kDefaultWords;
  int nKept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument.substr(0, kWordsFlag.size()) != kWordsFlag) {
      argv[nKept++] = argv[i];
      continue;
    }
    const std::string_view number = argument.substr(kWordsFlag.size());
    const auto [pEnd, error] =
        std::from_chars(number.data(), number.data() + number.size(), nWords);
    if (error != std::errc{} || pEnd != number.data() + number.size() ||
        nWords < kFewestWords)
      return 0;
  }
  argc = nKept;
  return nWords;
}

// Each project figure and the baseline it is measured against: among them
// each filter against the C filter and the floor, the C filter against the
// floor, and the in-process cost per word at the most words against a
// thousand and at the longest words against the shortest.
std::vector<CRatioTarget> Targets(std::int64_t nWords) {
  std::vector<CRatioTarget> targets{
      {"BM_Write_CTessel", "BM_Write_Plain", 3.0},
      {"BM_Write_CTessel", "BM_Write_PlainFreshBuffer", 0},
      {"BM_Read_CTessel_Standard", "BM_Read_Plain_Standard", 2.0},
      {"BM_Read_CTessel_LowerCase", "BM_Read_Plain_LowerCase", 2.0},
      {"BM_Read_CTessel_NonCanonical", "BM_Read_Plain_NonCanonical", 2.0},
      {"BM_Extract_CTessel", "BM_Extract_Plain", 0},
      {"BM_Write_Notation", "BM_Write_Plain", 0},
      {"BM_Read_Notation_Standard", "BM_Read_Plain_Standard", 0},
      {"BM_Insert_CTessel", "BM_Insert_Plain", 0},
      {"BM_Program_Roman", "BM_Program_BytesOnly", 1.3},
  };
  for (const CDirection& direction : kDirections) {
    const std::string name = direction.szName;
    targets.push_back(
        {"BM_Filter_Numeral_" + name, "BM_Filter_C_" + name, 1.05});
    targets.push_back(
        {"BM_Filter_Numeral_" + name, "BM_Filter_Floor_" + name, 0});
    targets.push_back({"BM_Filter_C_" + name, "BM_Filter_Floor_" + name, 0});
  }
  targets.insert(
      targets.end(),
      {
          {"BM_Pipe_Numeral_ToRoman", "BM_Pipe_C_ToRoman", 1.05},
          {"BM_Filter_NumeralR_ToRoman", "BM_Filter_Numeral_ToRoman", 1.0},
          {"BM_Filter_NumeralN_ToNumber", "BM_Filter_Numeral_ToNumber", 1.0},
          {"BM_Start_Numeral", "BM_Start_OneWrite", 1.5},
          {"BM_Lines_Numeral_TenSpaced", "BM_Lines_Floor_TenSpaced", 0},
          {"BM_Lines_Numeral_TenWithRuns", "BM_Lines_Floor_TenWithRuns", 0},
          {"BM_Lines_Numeral_Csv", "BM_Lines_Floor_Csv", 0},
          {"BM_Lines_Numeral_Csv", "BM_Lines_Cut_Csv", 0},
      });
  for (const CDirection& direction : kDirections) {
    const std::string name = std::string("BM_Scale_") + direction.szName;
    targets.push_back({name + "/" + std::to_string(nWords),
                       name + "/" + std::to_string(kFewestWords), 0});
  }
  targets.push_back({"BM_Length_ToNumber/1000", "BM_Length_ToNumber/1", 0});
  targets.push_back({"BM_Length_ToRoman/1000", "BM_Length_ToRoman/1", 0});
  targets.push_back({"BM_InText_Prose", "BM_InText_Copy", 0});
  targets.push_back({"BM_InText_NoCandidates", "BM_InText_Copy", 0});
  targets.push_back({"BM_InText_Program_Prose", "BM_InText_Floor_Prose", 2.0});
  targets.push_back({"BM_InText_Program_Dense", "BM_InText_Floor_Dense", 4.0});
  targets.push_back(
      {"BM_InText_Program_LongLine", "BM_InText_Floor_LongLine", 0});
  return targets;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv, PrintHelp);
  const std::int64_t nWords = TakeWords(argc, argv);
  if (nWords == 0) {
    std::fprintf(stderr,
                 "roman_bench: --words wants a whole number from %lld up\n",
                 static_cast<long long>(kFewestWords));
    return 1;
  }
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::AddCustomContext("words", std::to_string(nWords));
  CWordFiles files;
  RegisterFilterBenchmarks(files, nWords);
  RegisterScaleBenchmarks(files, nWords);

  CRatioReporter reporter(Targets(nWords));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
