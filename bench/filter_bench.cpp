// numeral as a filter and as a one-shot command, against careful C-style
// programs that write the same bytes (c_filter.cpp, one_write.c). The
// filter inputs go from a file on standard input to /dev/null:
//   * a million integers from 1 to 3999, then their numerals;
//   * a million values spread over the 32-bit range, about as many of each
//     number of digits, then their vinculum texts.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "numeral/notation.h"
#include "run_to_end.h"

namespace {

constexpr int kValues = 1'000'000;
constexpr numeral::CNotation kVinculum{numeral::Letters::kAscii,
                                       numeral::LetterCase::kUpper,
                                       numeral::LargeValues::kVinculum};

std::string WriteTemporary(const std::string& text) {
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

// One input file and the file of its answers, written once, removed at exit.
class CFilterInput {
 public:
  CFilterInput(const std::vector<std::int32_t>& values,
               const numeral::CNotation& notation) {
    std::string integers, numerals;
    for (const std::int32_t n : values) {
      integers += std::to_string(n) + '\n';
      numerals += numeral::NumeralText(n, notation) + '\n';
    }
    integers_ = WriteTemporary(integers);
    numerals_ = WriteTemporary(numerals);
  }
  ~CFilterInput() {
    unlink(integers_.c_str());
    unlink(numerals_.c_str());
  }
  CFilterInput(const CFilterInput&) = delete;
  CFilterInput& operator=(const CFilterInput&) = delete;

  [[nodiscard]] const char* Integers() const { return integers_.c_str(); }
  [[nodiscard]] const char* Numerals() const { return numerals_.c_str(); }

 private:
  std::string integers_;
  std::string numerals_;
};

const CFilterInput& StandardInput() {
  static const CFilterInput input = [] {
    std::mt19937 random(3999);
    std::uniform_int_distribution<std::int32_t> values(1, 3999);
    std::vector<std::int32_t> sample(kValues);
    std::generate(sample.begin(), sample.end(), [&] { return values(random); });
    return CFilterInput(sample, numeral::CNotation{});
  }();
  return input;
}

const CFilterInput& VinculumInput() {
  static const CFilterInput input = [] {
    std::mt19937 random(32);
    std::uniform_int_distribution<int> digits(1, 10);
    std::vector<std::int32_t> sample(kValues);
    for (std::int32_t& n : sample) {
      const int nDigits = digits(random);
      std::int64_t nLow = 1;
      for (int i = 1; i < nDigits; ++i) nLow *= 10;
      const std::int64_t nHigh = std::min<std::int64_t>(
          nLow * 10 - 1, std::numeric_limits<std::int32_t>::max());
      n = static_cast<std::int32_t>(
          std::uniform_int_distribution<std::int64_t>(nLow, nHigh)(random));
    }
    return CFilterInput(sample, kVinculum);
  }();
  return input;
}

enum class Input { kIntegers, kNumerals, kVinculumIntegers, kVinculumTexts };

void Filter(benchmark::State& state, const std::vector<std::string>& command,
            Input eInput) {
  const char* szInput = nullptr;
  switch (eInput) {
    case Input::kIntegers: szInput = StandardInput().Integers(); break;
    case Input::kNumerals: szInput = StandardInput().Numerals(); break;
    case Input::kVinculumIntegers: szInput = VinculumInput().Integers(); break;
    case Input::kVinculumTexts: szInput = VinculumInput().Numerals(); break;
  }
  RunToEnd(state, command, szInput);
  state.SetItemsProcessed(state.iterations() * kValues);
}

void OneShot(benchmark::State& state, const std::vector<std::string>& command) {
  RunToEnd(state, command, "/dev/null");
}

// The figures are alike, so they are registered here rather than one
// function each.
const bool kFiltersRegistered = [] {
  const auto Register = [](const char* szName,
                           const std::vector<std::string>& command,
                           Input eInput) {
    benchmark::RegisterBenchmark(szName, Filter, command, eInput)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
  };
  const std::string numeral = NUMERAL_PROGRAM;
  const std::string c = C_FILTER_PROGRAM;
  Register("BM_Filter_Numeral_ToRoman", {numeral}, Input::kIntegers);
  Register("BM_Filter_NumeralR_ToRoman", {numeral, "-r"}, Input::kIntegers);
  Register("BM_Filter_C_ToRoman", {c}, Input::kIntegers);
  Register("BM_Filter_Numeral_ToNumber", {numeral}, Input::kNumerals);
  Register("BM_Filter_NumeralN_ToNumber", {numeral, "-n"}, Input::kNumerals);
  Register("BM_Filter_C_ToNumber", {c}, Input::kNumerals);
  Register("BM_Filter_Numeral_ToVinculum", {numeral, "--vinculum"},
           Input::kVinculumIntegers);
  Register("BM_Filter_C_ToVinculum", {c, "--vinculum"},
           Input::kVinculumIntegers);
  Register("BM_Filter_Numeral_FromVinculum", {numeral}, Input::kVinculumTexts);
  Register("BM_Filter_C_FromVinculum", {c, "--vinculum"},
           Input::kVinculumTexts);
  // sh runs "cat | PROGRAM", with the program's name as $0.
  const auto ThroughPipe = [](const std::string& program) {
    return std::vector<std::string>{"/bin/sh", "-c", "cat | \"$0\"", program};
  };
  Register("BM_Pipe_Numeral_ToRoman", ThroughPipe(numeral), Input::kIntegers);
  Register("BM_Pipe_C_ToRoman", ThroughPipe(c), Input::kIntegers);

  const auto RegisterOneShot = [](const char* szName,
                                  const std::vector<std::string>& command) {
    benchmark::RegisterBenchmark(szName, OneShot, command)
        ->UseRealTime()
        ->Unit(benchmark::kMicrosecond);
  };
  RegisterOneShot("BM_Start_Numeral", {numeral, "2026"});
  RegisterOneShot("BM_Start_OneWrite", {ONE_WRITE_PROGRAM});
  return true;
}();

}  // namespace
