#include "bench/run_to_end.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>

double RunToEnd(benchmark::State& state,
                const std::vector<std::string>& command, const char* szInput) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, szInput, O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  argv.reserve(command.size() + 1);
  std::transform(
      command.begin(), command.end(), std::back_inserter(argv),
      [](const std::string& word) { return const_cast<char*>(word.c_str()); });
  argv.push_back(nullptr);
  double dPeakMegabytes = 0;
  for (auto _ : state) {
    pid_t nPid = 0;
    int nStatus = 0;
    rusage usage{};
    if (posix_spawn(&nPid, argv[0], &actions, nullptr, argv.data(), environ) !=
            0 ||
        wait4(nPid, &nStatus, 0, &usage) != nPid || !WIFEXITED(nStatus) ||
        WEXITSTATUS(nStatus) != 0) {
      state.SkipWithError("the program did not run to a clean end");
      dPeakMegabytes = -1;
      break;
    }
    dPeakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;  // KiB
  }
  posix_spawn_file_actions_destroy(&actions);
  return dPeakMegabytes;
}
