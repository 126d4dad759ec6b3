#include "fd_streams.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace io {

long ReadSome(int nFd, char* pBuffer, std::size_t nSize) {
  ssize_t n = 0;
  do {
    n = read(nFd, pBuffer, nSize);
  } while (n < 0 && errno == EINTR);
  return static_cast<long>(n);
}

bool InputReady(int nFd) {
  pollfd descriptor{nFd, POLLIN, 0};
  int n = 0;
  do {
    n = poll(&descriptor, 1, 0);
  } while (n < 0 && errno == EINTR);
  return n != 0;
}

bool WriteAll(int nFd, const char* pData, std::size_t nSize) {
  while (nSize > 0) {
    const ssize_t n = write(nFd, pData, nSize);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    pData += n;
    nSize -= static_cast<std::size_t>(n);
  }
  return true;
}

void ReportError(std::string_view program, std::string_view message) {
  std::string line(program);
  line.append(": ").append(message).push_back('\n');
  // Nothing is left to tell if standard error fails as well.
  static_cast<void>(WriteAll(STDERR_FILENO, line.data(), line.size()));
}

void ReportError(std::string_view program, std::string_view what, int nError) {
  ReportError(program, std::string(what) + ": " + std::strerror(nError));
}

CFdOutputBuffer::CFdOutputBuffer(int nFd, std::size_t nCapacity)
    : nFd_(nFd),
      buffer_(std::make_unique<char[]>(nCapacity)),
      nCapacity_(nCapacity) {
  setp(buffer_.get(), buffer_.get() + nCapacity_);
}

bool CFdOutputBuffer::WriteOut() {
  const auto nPending = static_cast<std::size_t>(pptr() - pbase());
  if (nError_ == 0 && WriteAll(nFd_, buffer_.get(), nPending)) {
    setp(buffer_.get(), buffer_.get() + nCapacity_);
    return true;
  }
  if (nError_ == 0) nError_ = errno;
  // No room from now on, so that every later write comes back here and
  // fails rather than filling a buffer that can never be written.
  setp(buffer_.get(), buffer_.get());
  return false;
}

CFdOutputBuffer::int_type CFdOutputBuffer::overflow(int_type c) {
  if (!WriteOut()) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof()))
    return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

int CFdOutputBuffer::sync() { return WriteOut() ? 0 : -1; }

CFdInputBuffer::CFdInputBuffer(int nFd, std::size_t nCapacity)
    : nFd_(nFd),
      buffer_(std::make_unique<char[]>(nCapacity)),
      nCapacity_(nCapacity) {
  setg(buffer_.get(), buffer_.get(), buffer_.get());
}

CFdInputBuffer::int_type CFdInputBuffer::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  const long n = ReadSome(nFd_, buffer_.get(), nCapacity_);
  if (n < 0) nError_ = errno;
  if (n <= 0) return traits_type::eof();
  setg(buffer_.get(), buffer_.get(), buffer_.get() + n);
  return traits_type::to_int_type(*gptr());
}

bool ReadFailed(const std::istream& in) {
  const auto* const pBuffer = dynamic_cast<const CFdInputBuffer*>(in.rdbuf());
  return pBuffer != nullptr && pBuffer->Error() != 0;
}

}  // namespace io
