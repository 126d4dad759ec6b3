// Stream buffers over a file descriptor that remember why they failed.
//
// The standard streams keep no errno: a failed write only sets badbit, and a
// failed read looks the same as the end of input. The programs need both the
// failure and its reason, to end with "PROGRAM: write error: REASON", so they
// talk to their standard input and output through these buffers instead.
//
// Neither buffer owns its descriptor; it is neither opened nor closed here.
#ifndef IO_FD_STREAMS_H
#define IO_FD_STREAMS_H

#include <cstddef>
#include <istream>
#include <memory>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace io {

// Output through a buffer of its own, written out when it is full and at
// every flush. The first write(2) that fails makes this and every later
// overflow, sync and Room() report failure, so the stream sets badbit and
// nothing more is taken in; what was still buffered is dropped, since it can
// no longer arrive in order.
class CFdOutputBuffer : public std::streambuf {
 public:
  CFdOutputBuffer(int nFd, std::size_t nCapacity);

  // The errno of the first failed write, or 0 while none has failed.
  [[nodiscard]] int Error() const noexcept { return nError_; }

  // Direct writing into the buffer, for callers that format in place:
  // Room() makes room for `nSize` bytes, writing out what is buffered when
  // needed, and returns where they go; null when `nSize` exceeds the
  // capacity, or when what is buffered had to be written out and could not
  // be (Error() then tells why). Commit() then takes the bytes up to `pEnd`,
  // which lies within that room.
  [[nodiscard]] char* Room(std::size_t nSize) {
    if (static_cast<std::size_t>(epptr() - pptr()) < nSize &&
        (nSize > nCapacity_ || !WriteOut()))
      return nullptr;
    return pptr();
  }
  void Commit(const char* pEnd) noexcept {
    pbump(static_cast<int>(pEnd - pptr()));
  }

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  bool WriteOut();

  int nFd_;
  int nError_ = 0;
  std::unique_ptr<char[]> buffer_;
  std::size_t nCapacity_;
};

// Input read in blocks of the given size. The end of input is not sticky,
// as at a terminal: after Ctrl-D the next read waits for more. A failed
// read(2) ends the input as the end of input does, and Error() keeps why,
// which ReadFailed() tells the stream's reader. (Throwing from underflow()
// would not do: libstdc++ turns it into badbit, but libc++ lets it escape
// from the sentry of a formatted read.)
class CFdInputBuffer : public std::streambuf {
 public:
  CFdInputBuffer(int nFd, std::size_t nCapacity);

  // The errno of the failed read, or 0 while none has failed.
  [[nodiscard]] int Error() const noexcept { return nError_; }

 protected:
  int_type underflow() override;

 private:
  int nFd_;
  int nError_ = 0;
  std::unique_ptr<char[]> buffer_;
  std::size_t nCapacity_;
};

// True when `in` reads through a CFdInputBuffer whose read has failed.
[[nodiscard]] bool ReadFailed(const std::istream& in);

// The descriptors of standard input, output and error, on every platform.
inline constexpr int kStandardInput = 0;
inline constexpr int kStandardOutput = 1;
inline constexpr int kStandardError = 2;

// The standard streams as the programs need them, for as long as the object
// lives: the same bytes on every platform. On Windows the three descriptors
// are put in binary mode, so that no LF becomes CR LF, and a console is
// switched to UTF-8 (code page 65001) for output and input, and switched
// back when the object goes; elsewhere there is nothing to do.
class CStandardStreams {
 public:
  CStandardStreams();
  // Not trivial on Windows, where it restores the console's code pages.
  ~CStandardStreams();  // NOLINT(performance-trivially-destructible)
  CStandardStreams(const CStandardStreams&) = delete;
  CStandardStreams& operator=(const CStandardStreams&) = delete;

 private:
#ifdef _WIN32
  unsigned nOutputCodePage_ = 0;  // the console's before, or 0: none
  unsigned nInputCodePage_ = 0;
#endif
};

// The program's arguments in UTF-8, argv[0] first. On Windows `argv` holds
// them in the ANSI code page, where a numeral such as Ⅻ becomes '?', so
// they are taken from the wide command line instead; elsewhere they are
// `argv` as it is.
[[nodiscard]] std::vector<std::string> Utf8Arguments(int argc,
                                                     const char* const* argv);

// Reads up to `nSize` bytes from `nFd` into `pBuffer`, retrying when a signal
// interrupts the read: the byte count, 0 at the end of input, or -1 with
// errno set.
[[nodiscard]] long ReadSome(int nFd, char* pBuffer, std::size_t nSize);

// True when a read of `nFd` would not wait: input is there, the input has
// ended, or the descriptor is in error, which the read then reports. A file
// is always ready; a pipe or a terminal is not while its writer pauses. (A
// Windows console is never taken as ready: its input is a line at a time.)
[[nodiscard]] bool InputReady(int nFd);

// Writes all `nSize` bytes, retrying after interruptions and partial writes;
// false, with errno set, when a write fails.
[[nodiscard]] bool WriteAll(int nFd, const char* pData, std::size_t nSize);

// Writes "PROGRAM: MESSAGE" and a line end to standard error in one write.
void ReportError(std::string_view program, std::string_view message);

// Writes "PROGRAM: WHAT: REASON" in the same way, REASON being the system's
// text for `nError` (strerror).
void ReportError(std::string_view program, std::string_view what, int nError);

}  // namespace io

#endif  // IO_FD_STREAMS_H
