// The POSIX side of io/system.h: read(2), write(2) and poll(2) on the
// descriptors as they are.
#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "io/system.h"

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
  // POLLIN, POLLHUP, POLLERR or POLLNVAL: the read returns at once. A
  // failed poll says nothing, and counts as a wait.
  return n > 0;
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

std::optional<std::vector<std::string>> Utf8Arguments(int argc,
                                                      const char* const* argv) {
  return std::vector<std::string>(argv, argv + argc);
}

CStandardStreams::CStandardStreams() = default;

}  // namespace io
