// The notation functions in process: writing 1..3999 into one buffer, in
// the subtractive and the additive form, and reading the standard numerals
// back, beside the plain baselines of conversion_bench.cpp, and the largest
// value in each notation.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "numeral/notation.h"
#include "numeral/scratch_writer.h"
#include "support/plain_numerals.h"

namespace {

constexpr int kLast = 3999;
constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();

// 1..3999 written into one buffer in a form.
void WriteInForm(benchmark::State& state, numeral::Form eForm) {
  numeral::CNotation notation;
  notation.eForm = eForm;
  std::vector<char> buffer(numeral::NumeralRoom(3888, notation));
  for (auto _ : state) {
    for (int n = 1; n <= kLast; ++n) {
      benchmark::DoNotOptimize(
          numeral::WriteNumeral(n, notation, buffer.data()));
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(state.iterations() * kLast);
}
void BM_Write_Notation(benchmark::State& state) {
  WriteInForm(state, numeral::Form::kSubtractive);
}
// The additive form, beside it: longer texts from the same walk.
void BM_Write_Notation_Additive(benchmark::State& state) {
  WriteInForm(state, numeral::Form::kAdditive);
}
BENCHMARK(BM_Write_Notation);
BENCHMARK(BM_Write_Notation_Additive);

void BM_Read_Notation_Standard(benchmark::State& state) {
  std::vector<std::string> texts;
  for (int n = 1; n <= kLast; ++n) texts.push_back(plain::Write(n));
  for (auto _ : state)
    for (const std::string& text : texts)
      benchmark::DoNotOptimize(numeral::ReadNumeral(text));
  state.SetItemsProcessed(state.iterations() * kLast);
}
BENCHMARK(BM_Read_Notation_Standard);

// 2,147,483,647 written, with the size of its text as a counter.
void WriteLargest(benchmark::State& state, numeral::CNotation notation) {
  std::vector<char> buffer(numeral::NumeralRoom(kLargest, notation));
  for (auto _ : state)
    benchmark::DoNotOptimize(
        numeral::WriteNumeral(kLargest, notation, buffer.data()));
  state.counters["bytes"] =
      static_cast<double>(numeral::NumeralSize(kLargest, notation));
}
void BM_WriteLargest_RepeatedM(benchmark::State& state) {
  WriteLargest(state, {});
}
void BM_WriteLargest_UnicodeM(benchmark::State& state) {
  WriteLargest(state, {numeral::Letters::kUnicode, numeral::LetterCase::kUpper,
                       numeral::LargeValues::kRepeatedM});
}
void BM_WriteLargest_Vinculum(benchmark::State& state) {
  WriteLargest(state, {numeral::Letters::kAscii, numeral::LetterCase::kUpper,
                       numeral::LargeValues::kVinculum});
}
void BM_WriteLargest_Apostrophus(benchmark::State& state) {
  WriteLargest(state, {numeral::Letters::kAscii, numeral::LetterCase::kUpper,
                       numeral::LargeValues::kApostrophus});
}
BENCHMARK(BM_WriteLargest_RepeatedM)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteLargest_UnicodeM)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteLargest_Vinculum)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_WriteLargest_Apostrophus)->Unit(benchmark::kMicrosecond);

}  // namespace
