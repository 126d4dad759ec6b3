#include "cli/token_reader.h"

#include <cerrno>

#include "io/system.h"

namespace cli {

CTokenReader::CTokenReader(int nFd, std::size_t nBlock, std::size_t nMaxToken,
                           std::ostream* pPending)
    : nFd_(nFd),
      nBlock_(nBlock),
      nMaxToken_(nMaxToken),
      pPending_(pPending),
      buffer_(std::make_unique<char[]>(nBlock)) {}

bool CTokenReader::Fill() {
  // One poll(2) a block, only when the block is used up: nothing to measure
  // against the read(2) that follows it.
  if (pPending_ != nullptr && !io::InputReady(nFd_) && !pPending_->flush()) {
    bOutputFailed_ = true;
    return false;
  }
  const long n = io::ReadSome(nFd_, buffer_.get(), nBlock_);
  if (n < 0) nError_ = errno;
  if (n <= 0) return false;
  pNext_ = buffer_.get();
  pEnd_ = pNext_ + n;
  return true;
}

CTokenReader::Result CTokenReader::Stopped() const noexcept {
  if (bOutputFailed_) return Result::kOutputFailed;
  return nError_ != 0 ? Result::kError : Result::kEnd;
}

CTokenReader::Result CTokenReader::NextAcrossBlocks(std::string_view& token) {
  // Skip the whitespace before the token, across blocks.
  do {
    while (pNext_ != pEnd_ && IsSpace(*pNext_)) ++pNext_;
  } while (pNext_ == pEnd_ && Fill());
  if (pNext_ == pEnd_) return Stopped();

  const char* pStop = FindSpace(pNext_, pEnd_);
  auto nPiece = static_cast<std::size_t>(pStop - pNext_);
  if (pStop != pEnd_ && nPiece <= nMaxToken_) {  // within the block
    token = std::string_view(pNext_, nPiece);
    pNext_ = pStop;
    return Result::kToken;
  }

  // The token goes on past the block, or past the limit: gather what fits.
  spanning_.clear();
  bool bTooLong = false;
  for (;;) {
    const std::size_t nRoom = nMaxToken_ - spanning_.size();
    if (nPiece > nRoom) bTooLong = true;
    spanning_.append(pNext_, nPiece < nRoom ? nPiece : nRoom);
    pNext_ = pStop;
    if (pStop != pEnd_ || !Fill()) break;  // whitespace or the end ends it
    pStop = FindSpace(pNext_, pEnd_);
    nPiece = static_cast<std::size_t>(pStop - pNext_);
  }
  if (nError_ != 0 || bOutputFailed_) return Stopped();
  token = spanning_;
  return bTooLong ? Result::kTooLong : Result::kToken;
}

}  // namespace cli
