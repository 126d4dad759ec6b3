// Runs a program and writes down its peak memory. Run as `peak_memory
// REPORT PROGRAM [ARG...]`, it starts PROGRAM with this process's standard
// input and output, waits for it, writes its peak resident set in KiB, as
// the kernel counts it (wait4's ru_maxrss), in decimal to the file REPORT,
// and exits with 0 when the program exited with 0, 1 otherwise (2 for a
// wrong command line).
//
// Why a process of its own: Linux counts into a process's peak the peak of
// the program that it replaced at exec, and a program started by
// posix_spawn or fork from the benchmark replaces the benchmark's image,
// which holds tens of MiB of texts. Started from this small process, a
// program's figure is its own, from this process's size up.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  const pid_t nPid = fork();
  if (nPid < 0) return 1;
  if (nPid == 0) {
    execv(argv[2], argv + 2);
    _exit(127);
  }
  int nStatus = 0;
  rusage usage{};
  if (wait4(nPid, &nStatus, 0, &usage) != nPid) return 1;
  const int nReport = open(argv[1], O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (nReport < 0 || dprintf(nReport, "%ld\n", usage.ru_maxrss) < 0 ||
      close(nReport) != 0)
    return 1;
  return WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0 ? 0 : 1;
}
