#include "support/run_program.h"

#include "support/launcher.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace support {
namespace {

// Moves what is ready on one pipe into `text`; false once it has closed.
bool Drain(int nFd, std::string& text) {
  char buffer[65536];
  const ssize_t n = read(nFd, buffer, sizeof buffer);
  if (n <= 0) return false;
  text.append(buffer, static_cast<std::size_t>(n));
  return true;
}

}  // namespace

CProgramRun RunProgram(const std::string& program,
                       const std::vector<std::string>& arguments,
                       const std::vector<CInputPiece>& input) {
  int nIn[2], nOut[2], nErr[2];
  if (pipe(nIn) != 0 || pipe(nOut) != 0 || pipe(nErr) != 0)
    throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, nIn[0], 0);
  posix_spawn_file_actions_adddup2(&actions, nOut[1], 1);
  posix_spawn_file_actions_adddup2(&actions, nErr[1], 2);
  for (const int nFd : {nIn[0], nIn[1], nOut[0], nOut[1], nErr[0], nErr[1]})
    posix_spawn_file_actions_addclose(&actions, nFd);
  std::vector<std::string> command = LaunchCommand(program);
  command.insert(command.end(), arguments.begin(), arguments.end());
  const std::vector<char*> argv = Argv(command);
  pid_t nPid = 0;
  const int nSpawn =
      posix_spawn(&nPid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(nIn[0]);
  close(nOut[1]);
  close(nErr[1]);
  if (nSpawn != 0) throw std::runtime_error("cannot start " + program);

  // A program that stops reading early must not kill the test.
  std::signal(SIGPIPE, SIG_IGN);
  CProgramRun run;
  // The next byte to write: piece, repetition, offset in the text.
  std::size_t nPiece = 0, nRepeat = 0, nOffset = 0;
  const auto SkipDone = [&] {
    while (nPiece < input.size() &&
           (nRepeat == input[nPiece].nRepeat || input[nPiece].text.empty())) {
      ++nPiece;
      nRepeat = 0;
    }
  };
  SkipDone();
  int nInFd = nIn[1];
  if (nPiece == input.size()) {
    close(nInFd);
    nInFd = -1;
  }
  bool bOut = true, bErr = true;
  while (bOut || bErr) {
    pollfd fds[3] = {{bOut ? nOut[0] : -1, POLLIN, 0},
                     {bErr ? nErr[0] : -1, POLLIN, 0},
                     {nInFd, POLLOUT, 0}};
    poll(fds, 3, -1);
    if (fds[0].revents != 0) bOut = Drain(nOut[0], run.stdout);
    if (fds[1].revents != 0) bErr = Drain(nErr[0], run.stderr);
    if (nInFd >= 0 && fds[2].revents != 0) {
      const std::string& text = input[nPiece].text;
      const ssize_t n =
          (fds[2].revents & POLLOUT) != 0
              ? write(nInFd, text.data() + nOffset, text.size() - nOffset)
              : -1;
      if (n > 0) nOffset += static_cast<std::size_t>(n);
      if (nOffset == text.size()) {
        nOffset = 0;
        ++nRepeat;
        SkipDone();
      }
      if (n < 0 || nPiece == input.size()) {
        close(nInFd);
        nInFd = -1;
      }
    }
  }
  if (nInFd >= 0) close(nInFd);
  close(nOut[0]);
  close(nErr[0]);
  int nStatus = 0;
  rusage usage{};
  wait4(nPid, &nStatus, 0, &usage);
  run.nStatus =
      WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : 128 + WTERMSIG(nStatus);
  run.nPeakKilobytes = usage.ru_maxrss;
  return run;
}

}  // namespace support
