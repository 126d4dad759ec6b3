#include "cli/line_io.h"

#include <algorithm>
#include <cerrno>

namespace cli {

CLineReader::CLineReader(int nFd, char cTerminator, std::size_t nBlock,
                         std::size_t nMaxWindow)
    : nFd_(nFd),
      cTerminator_(cTerminator),
      nBlock_(nBlock),
      nMaxWindow_(std::max(nBlock, nMaxWindow)),
      nCapacity_(nBlock),
      buffer_(std::make_unique<char[]>(nBlock)) {}

CLineReader::Fill CLineReader::Read() {
  const std::size_t nKept = nEnd_ - nStart_;
  // A window grows only while a transformer holds back a long word, one
  // that fills half of it; it doubles, so that a word is moved a few
  // times, not once a block.
  if (nKept > nCapacity_ / 2 && nCapacity_ < nMaxWindow_) {
    const std::size_t nCapacity = std::min(nCapacity_ * 2, nMaxWindow_);
    auto buffer = std::make_unique<char[]>(nCapacity);
    std::copy(buffer_.get() + nStart_, buffer_.get() + nEnd_, buffer.get());
    buffer_ = std::move(buffer);
    nCapacity_ = nCapacity;
  } else if (nStart_ != 0) {
    std::copy(buffer_.get() + nStart_, buffer_.get() + nEnd_, buffer_.get());
  }
  nStart_ = 0;
  nEnd_ = nKept;
  const long n = io::ReadSome(nFd_, buffer_.get() + nEnd_,
                              std::min(nBlock_, nCapacity_ - nEnd_));
  if (n <= 0) {
    bEnded_ = true;
    if (n < 0) {
      nError_ = errno;
      return Fill::kFailed;
    }
    return Fill::kEnded;
  }
  nEnd_ += static_cast<std::size_t>(n);
  return Fill::kRead;
}

}  // namespace cli
