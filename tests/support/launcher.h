// How the tests start a built program: the program itself, or, where the
// tests run under qemu (a cross build for Linux), the emulator with the
// program after it, since this machine cannot run the program's code.
// Under Wine a Windows program starts another without being told.
#ifndef TESTS_SUPPORT_LAUNCHER_H
#define TESTS_SUPPORT_LAUNCHER_H

#include <algorithm>
#include <string>
#include <vector>

namespace support {

inline std::vector<std::string> LaunchCommand(const std::string& program) {
#ifdef ROMAN_PROGRAM_LAUNCHER
  return {ROMAN_PROGRAM_LAUNCHER, program};
#else
  return {program};
#endif
}

// The argv of `command` for exec or posix_spawn: pointers into its words,
// then the null that ends it. Valid while `command` is.
inline std::vector<char*> Argv(std::vector<std::string>& command) {
  std::vector<char*> argv(command.size() + 1, nullptr);
  std::transform(command.begin(), command.end(), argv.begin(),
                 [](std::string& word) { return word.data(); });
  return argv;
}

}  // namespace support

#endif  // TESTS_SUPPORT_LAUNCHER_H
