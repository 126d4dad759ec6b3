// The buffers, the same on every system.
#include "io/fd_streams.h"

#include <cerrno>

#include "io/system.h"

namespace io {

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

}  // namespace io
