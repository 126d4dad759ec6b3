// How the tests start a built program: the program itself, or, where the
// tests run under an emulator (a cross build), the emulator with the
// program after it, since this machine cannot run the program's code.
#ifndef TESTS_SUPPORT_LAUNCHER_H
#define TESTS_SUPPORT_LAUNCHER_H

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

}  // namespace support

#endif  // TESTS_SUPPORT_LAUNCHER_H
