// numeral as a filter and as a one-shot command, against careful C-style
// programs that write the same bytes (c_filter.cpp, one_write.c) and the
// floor that converts nothing (floor_filter.cpp). The filter inputs go from
// a file on standard input to /dev/null, in the four directions of
// kDirections.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "bench/run_to_end.h"
#include "bench/sized_benchmarks.h"
#include "bench/word_files.h"

namespace {

// Runs `command` on the direction's words; the floor is given the file of
// their answers as its one argument.
void Filter(benchmark::State& state, CWordFiles& files,
            std::vector<std::string> command, const CDirection& direction,
            bool bGivenAnswers, std::int64_t nWords) {
  const CWordPair& pair = files.Pair(direction.eSample, nWords);
  if (bGivenAnswers) command.push_back(direction.Answers(pair));
  RunToEnd(state, command, direction.Words(pair).c_str());
  state.SetItemsProcessed(state.iterations() * nWords);
}

// Runs `command` on the integers laid out as `eLayout`; the floor is given
// the file of their answers.
void LaidFilter(benchmark::State& state, CWordFiles& files,
                std::vector<std::string> command, Layout eLayout,
                bool bGivenAnswers, std::int64_t nWords) {
  const CWordPair& pair = files.Laid(eLayout, nWords);
  if (bGivenAnswers) command.push_back(pair.numerals);
  RunToEnd(state, command, pair.integers.c_str());
  state.SetItemsProcessed(state.iterations() * nWords);
}

void OneShot(benchmark::State& state, const std::vector<std::string>& command) {
  RunToEnd(state, command, "/dev/null");
}

}  // namespace

void RegisterFilterBenchmarks(CWordFiles& files, std::int64_t nWords) {
  // A whole-program benchmark, in wall-clock milliseconds.
  const auto RegisterRun = [](const std::string& name, auto body) {
    benchmark::RegisterBenchmark(name.c_str(), body)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
  };
  const auto Register =
      [&files, nWords, RegisterRun](
          const std::string& name, const std::vector<std::string>& command,
          const CDirection& direction, bool bGivenAnswers = false) {
        RegisterRun(name, [&files, command, direction, bGivenAnswers,
                           nWords](benchmark::State& state) {
          Filter(state, files, command, direction, bGivenAnswers, nWords);
        });
      };
  const std::string numeral = NUMERAL_PROGRAM;
  const std::string c = C_FILTER_PROGRAM;
  for (const CDirection& direction : kDirections) {
    const std::string name = direction.szName;
    std::vector<std::string> numeralCommand{numeral};
    if (direction.NumeralWritesVinculum())
      numeralCommand.emplace_back("--vinculum");
    std::vector<std::string> cCommand{c};
    if (direction.CFilterVinculum()) cCommand.emplace_back("--vinculum");
    Register("BM_Filter_Numeral_" + name, numeralCommand, direction);
    // numeral with the direction given, where the words' form would do.
    if (direction.eSample == Sample::kStandard)
      Register((direction.bNumerals ? "BM_Filter_NumeralN_"
                                    : "BM_Filter_NumeralR_") +
                   name,
               {numeral, direction.bNumerals ? "-n" : "-r"}, direction);
    Register("BM_Filter_C_" + name, cCommand, direction);
    Register("BM_Filter_Floor_" + name, {FLOOR_FILTER_PROGRAM}, direction,
             true);
  }
  // Several words a line, and one column of five converted, beside the
  // floor and cut, which writes only the column.
  const auto RegisterLaid = [&files, nWords, RegisterRun](
                                const std::string& name,
                                const std::vector<std::string>& command,
                                Layout eLayout, bool bGivenAnswers = false) {
    RegisterRun(name, [&files, command, eLayout, bGivenAnswers,
                       nWords](benchmark::State& state) {
      LaidFilter(state, files, command, eLayout, bGivenAnswers, nWords);
    });
  };
  const std::pair<const char*, Layout> kLaid[] = {
      {"TenSpaced", Layout::kTenSpaced}, {"TenWithRuns", Layout::kTenWithRuns}};
  for (const auto& [szName, eLayout] : kLaid) {
    RegisterLaid(std::string("BM_Lines_Numeral_") + szName, {numeral}, eLayout);
    RegisterLaid(std::string("BM_Lines_Floor_") + szName,
                 {FLOOR_FILTER_PROGRAM}, eLayout, true);
  }
  RegisterLaid("BM_Lines_Numeral_Csv", {numeral, "-d,", "--field=3"},
               Layout::kCsv);
  RegisterLaid("BM_Lines_Floor_Csv", {FLOOR_FILTER_PROGRAM}, Layout::kCsv,
               true);
  RegisterLaid("BM_Lines_Cut_Csv", {"/usr/bin/cut", "-d,", "-f3"},
               Layout::kCsv);

  // sh runs "cat | PROGRAM", with the program's name as $0.
  const auto ThroughPipe = [](const std::string& program) {
    return std::vector<std::string>{"/bin/sh", "-c", "cat | \"$0\"", program};
  };
  Register("BM_Pipe_Numeral_ToRoman", ThroughPipe(numeral), kDirections[0]);
  Register("BM_Pipe_C_ToRoman", ThroughPipe(c), kDirections[0]);

  const auto RegisterOneShot = [](const char* szName,
                                  const std::vector<std::string>& command) {
    benchmark::RegisterBenchmark(szName, OneShot, command)
        ->UseRealTime()
        ->Unit(benchmark::kMicrosecond);
  };
  RegisterOneShot("BM_Start_Numeral", {numeral, "2026"});
  RegisterOneShot("BM_Start_OneWrite", {ONE_WRITE_PROGRAM});
}
