/*
 * Starts the program through LaunchCommand with the arguments after it, and feeds its standard
 * input while two threads drain standard output and error. Output goes to output_ under a mutex,
 * with a condition variable so that ReadLine can wait for a line. Finish closes input, joins both
 * readers, then waits for the exit.
 */
#include "support/run_program.h"

#include "support/launcher.h"

namespace support {
namespace {

std::vector<std::string> Command(const std::string& program,
                                 const std::vector<std::string>& arguments) {
  std::vector<std::string> command = LaunchCommand(program);
  command.insert(command.end(), arguments.begin(), arguments.end());
  return command;
}

}  // namespace

CRunningProgram::CRunningProgram(const std::string& program,
                                 const std::vector<std::string>& arguments)
    : child_(Command(program, arguments)),
      outputReader_([this] {
        std::string text;
        // Read appends to text, so it is cleared after each chunk moves into output_.
        while (child_.Read(CChildProcess::EOutput::kStandard, text)) {
          const std::lock_guard lock(mutex_);
          output_ += text;
          text.clear();
          outputArrived_.notify_all();
        }
        // Set after the loop so that a waiting ReadLine wakes when output ends, not only on a line
        // end.
        const std::lock_guard lock(mutex_);
        bOutputEnded_ = true;
        outputArrived_.notify_all();
      }),
      errorReader_([this] {
        while (child_.Read(CChildProcess::EOutput::kError, error_)) {
        }
      }) {}

CRunningProgram::~CRunningProgram() {
  if (!bFinished_) Finish();
}

bool CRunningProgram::Write(std::string_view bytes) {
  return child_.Write(bytes);
}

std::string CRunningProgram::ReadLine(std::chrono::milliseconds patience) {
  std::unique_lock lock(mutex_);
  outputArrived_.wait_for(lock, patience, [this] {
    return bOutputEnded_ || output_.find('\n') != std::string::npos;
  });
  const std::size_t nEnd = output_.find('\n');
  std::string line = output_.substr(0, nEnd);
  // With no line end, nEnd is npos, substr takes everything and all of output_ is erased.
  output_.erase(0, line.size() + (nEnd == std::string::npos ? 0 : 1));
  return line;
}

CProgramRun CRunningProgram::Finish() {
  bFinished_ = true;
  // Closing input first lets the child see its end and exit, closing the pipes so that both joins
  // return.
  child_.CloseInput();
  outputReader_.join();
  errorReader_.join();
  const CChildProcess::CExit ended = child_.Wait();
  return {std::move(output_), std::move(error_), ended.nStatus,
          ended.nPeakKilobytes};
}

CProgramRun RunProgram(const std::string& program,
                       const std::vector<std::string>& arguments,
                       const std::vector<CInputPiece>& input) {
  CRunningProgram running(program, arguments);
  bool bReading = true;
  for (const CInputPiece& piece : input)
    for (std::size_t i = 0; bReading && i < piece.nRepeat; ++i)
      bReading = running.Write(piece.text);
  return running.Finish();
}

}  // namespace support
