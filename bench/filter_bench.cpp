// numeral as a filter, against a plain table-driven filter that reads and
// writes the same bytes: a million integers from 1 to 3999, then their
// numerals, from a file on standard input to /dev/null.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "run_to_end.h"
#include "support/plain_numerals.h"

namespace {

constexpr int kValues = 1'000'000;

// The two input files, written once and removed at exit.
class CFilterInputs {
 public:
  CFilterInputs() {
    std::mt19937 random(3999);
    std::uniform_int_distribution<int> values(1, 3999);
    std::string integers, numerals;
    for (int i = 0; i < kValues; ++i) {
      const int n = values(random);
      integers += std::to_string(n) + '\n';
      numerals += plain::Write(n) + '\n';
    }
    integers_ = Write(integers);
    numerals_ = Write(numerals);
  }
  ~CFilterInputs() {
    unlink(integers_.c_str());
    unlink(numerals_.c_str());
  }
  CFilterInputs(const CFilterInputs&) = delete;
  CFilterInputs& operator=(const CFilterInputs&) = delete;

  [[nodiscard]] const char* Integers() const { return integers_.c_str(); }
  [[nodiscard]] const char* Numerals() const { return numerals_.c_str(); }

 private:
  static std::string Write(const std::string& text) {
    char szPath[] = "/tmp/roman_filter_bench_XXXXXX";
    const int nFd = mkstemp(szPath);
    if (nFd < 0 || write(nFd, text.data(), text.size()) !=
                       static_cast<ssize_t>(text.size())) {
      std::perror("roman_bench: cannot write the filter input");
      std::exit(1);
    }
    close(nFd);
    return szPath;
  }

  std::string integers_;
  std::string numerals_;
};

const CFilterInputs& Inputs() {
  static const CFilterInputs inputs;
  return inputs;
}

// One figure: `szProgram` over the integers or over the numerals.
void Filter(benchmark::State& state, const char* szProgram, bool bNumerals) {
  RunToEnd(state, szProgram,
           bNumerals ? Inputs().Numerals() : Inputs().Integers());
  state.SetItemsProcessed(state.iterations() * kValues);
}

// The four figures are alike, so they are registered here rather than one
// function each.
const bool kFiltersRegistered = [] {
  const auto Register = [](const char* szName, const char* szProgram,
                           bool bNumerals) {
    benchmark::RegisterBenchmark(szName, Filter, szProgram, bNumerals)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
  };
  Register("BM_Filter_Numeral_ToRoman", NUMERAL_PROGRAM, false);
  Register("BM_Filter_Plain_ToRoman", PLAIN_FILTER_PROGRAM, false);
  Register("BM_Filter_Numeral_ToNumber", NUMERAL_PROGRAM, true);
  Register("BM_Filter_Plain_ToNumber", PLAIN_FILTER_PROGRAM, true);
  return true;
}();

}  // namespace
