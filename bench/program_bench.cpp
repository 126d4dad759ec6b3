// The self test in process, and the whole program against a program that
// only writes the same bytes with the same flushes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ostream>
#include <streambuf>

#include "self_test.h"

namespace {

// Discards everything, the way /dev/null would, but in process.
class NullBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

void BM_SelfTest(benchmark::State& state) {
  NullBuffer buffer;
  std::ostream out(&buffer);
  for (auto _ : state) benchmark::DoNotOptimize(SelfTest(out));
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_SelfTest)->Unit(benchmark::kMicrosecond);

// Runs `szProgram` with standard input from `szInput` and standard output
// on /dev/null until it ends; returns the peak resident memory in MiB of the
// last run, or a negative value when a run did not end cleanly.
double RunToEnd(benchmark::State& state, const char* szProgram,
                const char* szInput) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, szInput, O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  char* argv[] = {const_cast<char*>(szProgram), nullptr};
  double dPeakMegabytes = 0;
  for (auto _ : state) {
    pid_t pid = 0;
    int status = 0;
    rusage usage{};
    if (posix_spawn(&pid, szProgram, &actions, nullptr, argv, environ) != 0 ||
        wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
      state.SkipWithError("the program did not run to a clean end");
      dPeakMegabytes = -1;
      break;
    }
    dPeakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;  // KiB
  }
  posix_spawn_file_actions_destroy(&actions);
  return dPeakMegabytes;
}

// From start to the banner and on to the end of an empty input.
void BM_Program_Roman(benchmark::State& state) {
  RunToEnd(state, ROMAN_PROGRAM, "/dev/null");
}
void BM_Program_BytesOnly(benchmark::State& state) {
  RunToEnd(state, START_WRITER_PROGRAM, "/dev/null");
}
BENCHMARK(BM_Program_Roman)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Program_BytesOnly)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The largest value through the whole program, for its peak memory: the
// answer is 2.1 million characters long.
void BM_Program_LargestValue(benchmark::State& state) {
  char szPath[] = "/tmp/roman_bench_XXXXXX";
  const int fd = mkstemp(szPath);
  const char kInput[] = "v\n2147483647\ni\n";
  if (fd < 0 || write(fd, kInput, sizeof kInput - 1) != sizeof kInput - 1) {
    state.SkipWithError("cannot write the input file");
    return;
  }
  close(fd);
  state.counters["peak_rss_MiB"] = RunToEnd(state, ROMAN_PROGRAM, szPath);
  unlink(szPath);
}
BENCHMARK(BM_Program_LargestValue)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
