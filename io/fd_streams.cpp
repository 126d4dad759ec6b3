#include "fd_streams.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <poll.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

namespace io {

namespace {

// One read(2) or write(2); the Windows C runtime counts in unsigned int.
#ifdef _WIN32
constexpr std::size_t kMostAtOnce = std::size_t{1} << 30;
long ReadOnce(int nFd, char* pBuffer, std::size_t nSize) {
  return _read(
      nFd, pBuffer,
      static_cast<unsigned>(nSize < kMostAtOnce ? nSize : kMostAtOnce));
}
long WriteOnce(int nFd, const char* pData, std::size_t nSize) {
  return _write(
      nFd, pData,
      static_cast<unsigned>(nSize < kMostAtOnce ? nSize : kMostAtOnce));
}
#else
long ReadOnce(int nFd, char* pBuffer, std::size_t nSize) {
  return static_cast<long>(read(nFd, pBuffer, nSize));
}
long WriteOnce(int nFd, const char* pData, std::size_t nSize) {
  return static_cast<long>(write(nFd, pData, nSize));
}
#endif

}  // namespace

long ReadSome(int nFd, char* pBuffer, std::size_t nSize) {
  long n = 0;
  do {
    n = ReadOnce(nFd, pBuffer, nSize);
  } while (n < 0 && errno == EINTR);
  return n;
}

bool InputReady(int nFd) {
#ifdef _WIN32
  const auto hInput = reinterpret_cast<HANDLE>(_get_osfhandle(nFd));
  switch (GetFileType(hInput)) {
    case FILE_TYPE_PIPE: {
      DWORD nAvailable = 0;
      // A failure, such as a writer that has gone, is for the read to tell.
      return PeekNamedPipe(hInput, nullptr, 0, nullptr, &nAvailable, nullptr) ==
                 0 ||
             nAvailable > 0;
    }
    case FILE_TYPE_CHAR: return false;
    default: return true;
  }
#else
  pollfd descriptor{nFd, POLLIN, 0};
  int n = 0;
  do {
    n = poll(&descriptor, 1, 0);
  } while (n < 0 && errno == EINTR);
  return n != 0;
#endif
}

bool WriteAll(int nFd, const char* pData, std::size_t nSize) {
  while (nSize > 0) {
    const long n = WriteOnce(nFd, pData, nSize);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    pData += n;
    nSize -= static_cast<std::size_t>(n);
  }
  return true;
}

#ifdef _WIN32
std::vector<std::string> Utf8Arguments(int, const char* const*) {
  int nCount = 0;
  wchar_t** const pWide = CommandLineToArgvW(GetCommandLineW(), &nCount);
  std::vector<std::string> arguments;
  for (int i = 0; pWide != nullptr && i < nCount; ++i) {
    const int nBytes = WideCharToMultiByte(CP_UTF8, 0, pWide[i], -1, nullptr, 0,
                                           nullptr, nullptr);
    std::string argument(static_cast<std::size_t>(nBytes > 0 ? nBytes : 1),
                         '\0');
    WideCharToMultiByte(CP_UTF8, 0, pWide[i], -1, argument.data(), nBytes,
                        nullptr, nullptr);
    argument.pop_back();  // the NUL that ends it
    arguments.push_back(std::move(argument));
  }
  LocalFree(pWide);
  return arguments;
}
#else
std::vector<std::string> Utf8Arguments(int argc, const char* const* argv) {
  return {argv, argv + argc};
}
#endif

#ifdef _WIN32
CStandardStreams::CStandardStreams() {
  for (const int nFd : {kStandardInput, kStandardOutput, kStandardError})
    _setmode(nFd, _O_BINARY);
  // Only a console has code pages; for a file or a pipe both calls fail
  // and there is nothing to restore.
  nOutputCodePage_ = GetConsoleOutputCP();
  nInputCodePage_ = GetConsoleCP();
  if (nOutputCodePage_ != 0) SetConsoleOutputCP(CP_UTF8);
  if (nInputCodePage_ != 0) SetConsoleCP(CP_UTF8);
}
CStandardStreams::~CStandardStreams() {
  if (nOutputCodePage_ != 0) SetConsoleOutputCP(nOutputCodePage_);
  if (nInputCodePage_ != 0) SetConsoleCP(nInputCodePage_);
}
#else
CStandardStreams::CStandardStreams() = default;
CStandardStreams::~CStandardStreams() = default;
#endif

void ReportError(std::string_view program, std::string_view message) {
  std::string line(program);
  line.append(": ").append(message).push_back('\n');
  // Nothing is left to tell if standard error fails as well.
  static_cast<void>(WriteAll(kStandardError, line.data(), line.size()));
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
