#include "io/wait_rule.h"

namespace io {

bool ReadWillNotWait(FileType eType, PipePeek ePeek) noexcept {
  switch (eType) {
    case FileType::kDisk: return true;
    case FileType::kPipe:
      return ePeek == PipePeek::kData || ePeek == PipePeek::kWriterGone;
    // A console hands over a line at a time, whatever the peek; a device
    // or a handle of unknown type gives no answer to rely on.
    case FileType::kCharacter:
    case FileType::kUnknown: return false;
  }
  return false;
}

}  // namespace io
