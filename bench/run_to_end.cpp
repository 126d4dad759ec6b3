/*
 * Starts programs with posix_spawn, with standard input opened from a given file and standard
 * output on /dev/null, and waits for each one. CSpawn prepares the file actions and argv once, so
 * RunToEnd's timed loop only spawns and waits. PeakMemoryMiB puts the peak_memory program and a
 * temporary report file in front of the command, runs it once and reads back the KiB figure.
 */
#include "bench/run_to_end.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace {

// The command's standard input and output, and its argv; owns neither the
// command's words nor anything beyond the spawn's file actions.
class CSpawn {
 public:
  CSpawn(const std::vector<std::string>& command, const char* szInput) {
    posix_spawn_file_actions_init(&actions_);
    posix_spawn_file_actions_addopen(&actions_, 0, szInput, O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions_, 1, "/dev/null", O_WRONLY, 0);
    argv_.reserve(command.size() + 1);
    std::transform(command.begin(), command.end(), std::back_inserter(argv_),
                   [](const std::string& word) {
                     // argv_ points into the strings of `command`, so `command` must outlive the
                     // CSpawn; the cast is there because posix_spawn takes char* const*.
                     return const_cast<char*>(word.c_str());
                   });
    argv_.push_back(nullptr);
  }
  ~CSpawn() { posix_spawn_file_actions_destroy(&actions_); }
  CSpawn(const CSpawn&) = delete;
  CSpawn& operator=(const CSpawn&) = delete;

  // Runs the command to its end; whether it exited with 0.
  bool Run() {
    pid_t nPid = 0;
    int nStatus = 0;
    // posix_spawn takes argv_[0] as the path and does no PATH search; success needs the spawn, the
    // wait and a normal exit with status 0.
    return posix_spawn(&nPid, argv_[0], &actions_, nullptr, argv_.data(),
                       environ) == 0 &&
           waitpid(nPid, &nStatus, 0) == nPid && WIFEXITED(nStatus) &&
           WEXITSTATUS(nStatus) == 0;
  }

 private:
  posix_spawn_file_actions_t actions_{};
  std::vector<char*> argv_;
};

}  // namespace

void RunToEnd(benchmark::State& state, const std::vector<std::string>& command,
              const char* szInput) {
  CSpawn spawn(command, szInput);
  for (auto _ : state) {
    if (!spawn.Run()) {
      state.SkipWithError("the program did not run to a clean end");
      // After SkipWithError the loop must be left, or the benchmark would keep timing failing
      // runs.
      break;
    }
  }
}

double PeakMemoryMiB(const std::vector<std::string>& command,
                     const char* szInput) {
  char szReport[] = "/tmp/roman_bench_peak_XXXXXX";
  const int nFd = mkstemp(szReport);
  if (nFd < 0) return -1;
  // Only the unique name is needed; the descriptor is closed so peak_memory can open and truncate
  // the file itself.
  close(nFd);
  std::vector<std::string> measured{PEAK_MEMORY_PROGRAM, szReport};
  measured.insert(measured.end(), command.begin(), command.end());
  long nKiB = -1;
  // nKiB keeps -1 when the measured run fails, and the function then returns -1.
  if (CSpawn(measured, szInput).Run()) std::ifstream(szReport) >> nKiB;
  unlink(szReport);
  // The report holds KiB, so dividing by 1024 gives MiB: 2048 KiB becomes 2.0.
  return nKiB < 0 ? -1 : static_cast<double>(nKiB) / 1024.0;
}
