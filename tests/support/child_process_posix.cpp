// The child process on POSIX: posix_spawn with three pipes, wait4 for the
// status and the peak memory.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <stdexcept>

#include "support/child_process.h"
#include "support/launcher.h"

namespace support {

namespace {

void Close(int& nFd) {
  if (nFd >= 0) close(nFd);
  nFd = -1;
}

}  // namespace

// Closes what is open and reaps the program, also when the constructor
// gives up half way.
struct CChildProcess::CSystem {
  pid_t nPid = -1;
  int nInput = -1;  // this process's ends of the three pipes
  int nOutput = -1;
  int nError = -1;
  bool bWaited = false;

  ~CSystem() {
    for (int* pFd : {&nInput, &nOutput, &nError}) Close(*pFd);
    if (nPid > 0 && !bWaited) waitpid(nPid, nullptr, 0);
  }
};

CChildProcess::CChildProcess(const std::vector<std::string>& command)
    : pSystem_(std::make_unique<CSystem>()) {
  // Writing to a program that has stopped reading must fail here, not kill
  // the test; the program gets SIGPIPE's default back below, as a shell
  // would give it.
  std::signal(SIGPIPE, SIG_IGN);
  // Close-on-exec, so that no other program started meanwhile holds them
  // open; the child's copies made by dup2 are not.
  int nIn[2], nOut[2], nErr[2];
  if (pipe2(nIn, O_CLOEXEC) != 0 || pipe2(nOut, O_CLOEXEC) != 0 ||
      pipe2(nErr, O_CLOEXEC) != 0)
    throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, nIn[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, nOut[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, nErr[1], STDERR_FILENO);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  std::vector<std::string> words = command;
  const std::vector<char*> argv = Argv(words);
  pid_t nPid = -1;  // unspecified after a failure, so kept apart
  const int nSpawn =
      posix_spawn(&nPid, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  close(nIn[0]);
  close(nOut[1]);
  close(nErr[1]);
  pSystem_->nInput = nIn[1];
  pSystem_->nOutput = nOut[0];
  pSystem_->nError = nErr[0];
  if (nSpawn != 0)
    throw std::runtime_error("cannot start " + command[0] + ": " +
                             std::strerror(nSpawn));
  pSystem_->nPid = nPid;
}

CChildProcess::~CChildProcess() = default;

bool CChildProcess::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(pSystem_->nInput, bytes.data(), bytes.size());
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

void CChildProcess::CloseInput() { Close(pSystem_->nInput); }

bool CChildProcess::Read(EOutput output, std::string& text) {
  char buffer[65536];
  const ssize_t n =
      read(output == EOutput::kStandard ? pSystem_->nOutput : pSystem_->nError,
           buffer, sizeof buffer);
  if (n <= 0) return false;
  text.append(buffer, static_cast<std::size_t>(n));
  return true;
}

CChildProcess::CExit CChildProcess::Wait() {
  int nStatus = 0;
  rusage usage{};
  wait4(pSystem_->nPid, &nStatus, 0, &usage);
  pSystem_->bWaited = true;
  return {WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : 128 + WTERMSIG(nStatus),
          usage.ru_maxrss};
}

}  // namespace support
