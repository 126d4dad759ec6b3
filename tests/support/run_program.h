// Runs a built program with arguments and a standard input given as bytes,
// and collects what it wrote, its status and its peak memory.
#ifndef TESTS_SUPPORT_RUN_PROGRAM_H
#define TESTS_SUPPORT_RUN_PROGRAM_H

#include <cstddef>
#include <string>
#include <vector>

namespace support {

struct CProgramRun {
  std::string stdout;
  std::string stderr;
  int nStatus = -1;          // exit status, or 128 + signal
  long nPeakKilobytes = -1;  // peak resident memory
};

// Part of a standard input: `text`, `nRepeat` times over. A large input is
// given this way so that it never stands in this process's memory, which a
// child counts in its own peak until it has started the program.
struct CInputPiece {
  std::string text;
  std::size_t nRepeat = 1;
};

// Feeds the input through a pipe while reading both outputs, so that neither
// side waits for the other whatever the sizes.
CProgramRun RunProgram(const std::string& program,
                       const std::vector<std::string>& arguments,
                       const std::vector<CInputPiece>& input);
inline CProgramRun RunProgram(const std::string& program,
                              const std::vector<std::string>& arguments,
                              const std::string& input) {
  return RunProgram(program, arguments, std::vector{CInputPiece{input}});
}

}  // namespace support

#endif  // TESTS_SUPPORT_RUN_PROGRAM_H
