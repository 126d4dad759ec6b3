// numeral as a filter and as a one-shot command, against careful C-style
// programs that write the same bytes (c_filter.cpp, one_write.c) and the
// floor that converts nothing (floor_filter.cpp). The filter inputs go from
// a file on standard input to /dev/null, in the four directions of
// kDirections.
#include <benchmark/benchmark.h>

#include <string>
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

void OneShot(benchmark::State& state, const std::vector<std::string>& command) {
  RunToEnd(state, command, "/dev/null");
}

}  // namespace

void RegisterFilterBenchmarks(CWordFiles& files, std::int64_t nWords) {
  const auto Register =
      [&files, nWords](
          const std::string& name, const std::vector<std::string>& command,
          const CDirection& direction, bool bGivenAnswers = false) {
        benchmark::RegisterBenchmark(name.c_str(),
                                     [&files, command, direction, bGivenAnswers,
                                      nWords](benchmark::State& state) {
                                       Filter(state, files, command, direction,
                                              bGivenAnswers, nWords);
                                     })
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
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
