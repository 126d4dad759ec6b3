// A program started with its standard input, output and error each a pipe
// whose other end this object owns; the system's part, one source for each
// family of systems (child_process_posix.cpp, child_process_windows.cpp).
// One thread may write the input while one other thread reads each output.
#ifndef TESTS_SUPPORT_CHILD_PROCESS_H
#define TESTS_SUPPORT_CHILD_PROCESS_H

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace support {

class CChildProcess {
 public:
  enum class EOutput { kStandard, kError };
  struct CExit {
    // The exit status, or 128 + the signal that ended the program; on
    // Windows the exit code, which for a crash is its NTSTATUS.
    int nStatus = -1;
    long nPeakKilobytes = -1;  // peak resident memory, -1 if not told
  };

  // Starts the program at `command[0]` with the words after it as its
  // arguments; throws std::runtime_error if it cannot.
  explicit CChildProcess(const std::vector<std::string>& command);
  // Closes the pipes still open and reaps the program if Wait did not.
  ~CChildProcess();
  CChildProcess(const CChildProcess&) = delete;
  CChildProcess& operator=(const CChildProcess&) = delete;

  // Writes all of `bytes` to the program's input; false once the program
  // has closed it.
  bool Write(std::string_view bytes);
  // Ends the program's input.
  void CloseInput();
  // Waits for the next bytes of `output` and appends them to `text`; false
  // once the program has closed it.
  bool Read(EOutput output, std::string& text);
  // Waits for the program to end; once.
  CExit Wait();

 private:
  struct CSystem;  // the descriptors or handles and the process
  std::unique_ptr<CSystem> pSystem_;
};

}  // namespace support

#endif  // TESTS_SUPPORT_CHILD_PROCESS_H
