// The self test in process, and the whole program against a program that
// only writes the same bytes with the same flushes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <ostream>
#include <streambuf>

#include "bench/run_to_end.h"
#include "console/self_test.h"

namespace {

// Discards everything, the way /dev/null would, but in process.
class CNullBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

void BM_SelfTest(benchmark::State& state) {
  CNullBuffer buffer;
  std::ostream out(&buffer);
  for (auto _ : state) benchmark::DoNotOptimize(SelfTest(out));
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_SelfTest)->Unit(benchmark::kMicrosecond);

// From start to the banner and on to the end of an empty input.
void BM_Program_Roman(benchmark::State& state) {
  RunToEnd(state, {ROMAN_PROGRAM}, "/dev/null");
}
void BM_Program_BytesOnly(benchmark::State& state) {
  RunToEnd(state, {START_WRITER_PROGRAM}, "/dev/null");
}
BENCHMARK(BM_Program_Roman)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Program_BytesOnly)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The largest value through the whole program, for its peak memory: the
// answer is 2.1 million characters long.
void BM_Program_LargestValue(benchmark::State& state) {
  char szPath[] = "/tmp/roman_bench_XXXXXX";
  const int nFd = mkstemp(szPath);
  const char kInput[] = "v\n2147483647\ni\n";
  if (nFd < 0 || write(nFd, kInput, sizeof kInput - 1) != sizeof kInput - 1) {
    state.SkipWithError("cannot write the input file");
    return;
  }
  close(nFd);
  RunToEnd(state, {ROMAN_PROGRAM}, szPath);
  state.counters["peak_rss_MiB"] = PeakMemoryMiB({ROMAN_PROGRAM}, szPath);
  unlink(szPath);
}
BENCHMARK(BM_Program_LargestValue)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
