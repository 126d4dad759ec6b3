// Runs a built program with arguments and a standard input given as bytes,
// and collects what it wrote, its status and its peak memory. In a cross
// build for Linux the program starts under the emulator (launcher.h).
#ifndef TESTS_SUPPORT_RUN_PROGRAM_H
#define TESTS_SUPPORT_RUN_PROGRAM_H

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "support/child_process.h"

namespace support {

// The outputs are not named stdout and stderr, which may be macros.
struct CProgramRun {
  std::string output;        // standard output
  std::string error;         // standard error
  int nStatus = -1;          // as CChildProcess::CExit gives it
  long nPeakKilobytes = -1;  // peak resident memory, -1 if not told
};

// Part of a standard input: `text`, `nRepeat` times over. A large input is
// given this way so that it never stands in this process's memory, which a
// child counts in its own peak until it has started the program.
struct CInputPiece {
  std::string text;
  std::size_t nRepeat = 1;
};

// A program at work, with its input written from here while a thread of
// its own collects each output, so that neither side waits for the other
// whatever the sizes.
class CRunningProgram {
 public:
  // Starts `program` with `arguments`; throws std::runtime_error if it
  // cannot.
  CRunningProgram(const std::string& program,
                  const std::vector<std::string>& arguments);
  // Finishes the run if Finish did not.
  ~CRunningProgram();
  CRunningProgram(const CRunningProgram&) = delete;
  CRunningProgram& operator=(const CRunningProgram&) = delete;

  // Writes all of `bytes` to standard input; false once the program has
  // stopped reading it.
  bool Write(std::string_view bytes);
  // Takes standard output up to its next line end, which is dropped,
  // waiting at most `patience` for it: what came before the output ended or
  // the time ran out, if no line end came.
  std::string ReadLine(std::chrono::milliseconds patience);
  // Closes standard input and waits for the program to end: both outputs
  // (but what ReadLine took), the status and the peak memory. Once.
  CProgramRun Finish();

 private:
  CChildProcess child_;
  std::mutex mutex_;  // guards output_ and bOutputEnded_
  std::condition_variable outputArrived_;
  std::string output_;
  bool bOutputEnded_ = false;
  std::string error_;  // the error reader's alone until it is joined
  bool bFinished_ = false;
  std::thread outputReader_;
  std::thread errorReader_;
};

// The whole run at once: the input written, then Finish.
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
