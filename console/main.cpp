#include <cstddef>
#include <ostream>

#include "console/dialogue.h"
#include "console/self_test.h"
#include "io/fd_streams.h"
#include "io/report_error.h"
#include "io/system.h"

int main() {
  // The console through buffers of the program's own, which keep the reason
  // when a read or write fails. Every line and prompt is flushed anyway, so
  // the output buffer only gathers the pieces of one line.
  constexpr std::size_t kBlock = std::size_t{64} * 1024;
  const io::CStandardStreams streams;
  io::CFdOutputBuffer output(io::kStandardOutput, kBlock);
  io::CFdInputBuffer input(io::kStandardInput, kBlock);
  std::ostream out(&output);

  switch (RunConverter(input, out, SelfTest)) {
    case Ending::kFarewell: return 0;
    case Ending::kSelfTestFailed: return 1;
    case Ending::kOutputFailed:
      io::ReportError("roman", "write error", output.Error());
      return 1;
    case Ending::kInputFailed:
      io::ReportError("roman", "read error", input.Error());
      return 1;
  }
  return 1;
}
