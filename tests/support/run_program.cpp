#include "support/run_program.h"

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
bool Drain(int fd, std::string& text) {
  char buffer[65536];
  const ssize_t n = read(fd, buffer, sizeof buffer);
  if (n <= 0) return false;
  text.append(buffer, static_cast<std::size_t>(n));
  return true;
}

}  // namespace

CProgramRun RunProgram(const std::string& program,
                       const std::vector<std::string>& arguments,
                       const std::vector<CInputPiece>& input) {
  int in[2], out[2], err[2];
  if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0)
    throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  for (const int fd : {in[0], in[1], out[0], out[1], err[0], err[1]})
    posix_spawn_file_actions_addclose(&actions, fd);
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments)
    argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int nSpawn = posix_spawn(&pid, program.c_str(), &actions, nullptr,
                                 argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(in[0]);
  close(out[1]);
  close(err[1]);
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
  int inFd = in[1];
  if (nPiece == input.size()) {
    close(inFd);
    inFd = -1;
  }
  bool bOut = true, bErr = true;
  while (bOut || bErr) {
    pollfd fds[3] = {{bOut ? out[0] : -1, POLLIN, 0},
                     {bErr ? err[0] : -1, POLLIN, 0},
                     {inFd, POLLOUT, 0}};
    poll(fds, 3, -1);
    if (fds[0].revents != 0) bOut = Drain(out[0], run.stdout);
    if (fds[1].revents != 0) bErr = Drain(err[0], run.stderr);
    if (inFd >= 0 && fds[2].revents != 0) {
      const std::string& text = input[nPiece].text;
      const ssize_t n =
          (fds[2].revents & POLLOUT) != 0
              ? write(inFd, text.data() + nOffset, text.size() - nOffset)
              : -1;
      if (n > 0) nOffset += static_cast<std::size_t>(n);
      if (nOffset == text.size()) {
        nOffset = 0;
        ++nRepeat;
        SkipDone();
      }
      if (n < 0 || nPiece == input.size()) {
        close(inFd);
        inFd = -1;
      }
    }
  }
  if (inFd >= 0) close(inFd);
  close(out[0]);
  close(err[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  run.nStatus =
      WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.nPeakKilobytes = usage.ru_maxrss;
  return run;
}

}  // namespace support
