#include "token_reader.h"

#include <cerrno>

#include "fd_streams.h"

namespace cli {
namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
         c == '\r';
}

}  // namespace

CTokenReader::CTokenReader(int nFd, std::size_t nBlock, std::size_t nMaxToken,
                           std::ostream* pTie)
    : nFd_(nFd),
      nBlock_(nBlock),
      nMaxToken_(nMaxToken),
      pTie_(pTie),
      buffer_(std::make_unique<char[]>(nBlock)) {}

bool CTokenReader::Fill() {
  if (pTie_ != nullptr) pTie_->flush();
  const long n = io::ReadSome(nFd_, buffer_.get(), nBlock_);
  if (n < 0) nError_ = errno;
  if (n <= 0) return false;
  pNext_ = buffer_.get();
  pEnd_ = pNext_ + n;
  return true;
}

CTokenReader::Result CTokenReader::Next(std::string& token) {
  token.clear();
  bool bStarted = false;
  bool bTooLong = false;
  for (;;) {
    if (pNext_ == pEnd_ && !Fill()) {
      if (nError_ != 0) return Result::kError;
      if (!bStarted) return Result::kEnd;
      break;  // the input ends the token
    }
    if (!bStarted) {
      while (pNext_ != pEnd_ && IsSpace(*pNext_)) ++pNext_;
      if (pNext_ == pEnd_) continue;
      bStarted = true;
    }
    const char* pStop = pNext_;
    while (pStop != pEnd_ && !IsSpace(*pStop)) ++pStop;
    const auto nPiece = static_cast<std::size_t>(pStop - pNext_);
    const std::size_t nRoom = nMaxToken_ - token.size();
    if (nPiece > nRoom) bTooLong = true;
    token.append(pNext_, nPiece < nRoom ? nPiece : nRoom);
    pNext_ = pStop;
    if (pStop != pEnd_) break;  // whitespace ends the token
  }
  return bTooLong ? Result::kTooLong : Result::kToken;
}

}  // namespace cli
