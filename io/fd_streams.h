// Stream buffers over a file descriptor that remember why they failed.
//
// The standard streams keep no errno: a failed write only sets badbit, and a
// failed read looks the same as the end of input. The programs need both the
// failure and its reason, to end with "PROGRAM: write error: REASON", so they
// talk to their standard input and output through these buffers instead.
//
// Neither buffer owns its descriptor; it is neither opened nor closed here.
// CStandardStreams, Utf8Arguments, ReadSome, InputReady and WriteAll are
// what differs between systems: each has one definition in
// fd_streams_posix.cpp and one in fd_streams_windows.cpp, of which CMake
// builds the one for the target.
#ifndef IO_FD_STREAMS_H
#define IO_FD_STREAMS_H

#include <cstddef>
#include <memory>
#include <optional>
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

// An input stream buffer that keeps the reason of a failed read, which the
// stream over it cannot tell from the end of input.
class CInputBuffer : public std::streambuf {
 public:
  // The errno of the failed read, or 0 while none has failed.
  [[nodiscard]] virtual int Error() const noexcept = 0;
};

// Input read in blocks of the given size. The end of input is not sticky,
// as at a terminal: after Ctrl-D the next read waits for more. A failed
// read(2) ends the input as the end of input does, and Error() keeps why.
// (Throwing from underflow() would not do: libstdc++ turns it into badbit,
// but libc++ lets it escape from the sentry of a formatted read.)
class CFdInputBuffer final : public CInputBuffer {
 public:
  CFdInputBuffer(int nFd, std::size_t nCapacity);

  [[nodiscard]] int Error() const noexcept override { return nError_; }

 protected:
  int_type underflow() override;

 private:
  int nFd_;
  int nError_ = 0;
  std::unique_ptr<char[]> buffer_;
  std::size_t nCapacity_;
};

// The descriptors of standard input, output and error, on every platform.
inline constexpr int kStandardInput = 0;
inline constexpr int kStandardOutput = 1;
inline constexpr int kStandardError = 2;

// The standard streams as the programs need them, for as long as the object
// lives: the same bytes on every platform. On Windows the three descriptors
// are put in binary mode, so that no LF becomes CR LF; elsewhere there is
// nothing to do. (A Windows console needs no set-up: ReadSome and WriteAll
// speak UTF-16 to it, so its code pages are left as they are.)
class CStandardStreams {
 public:
  CStandardStreams();
  CStandardStreams(const CStandardStreams&) = delete;
  CStandardStreams& operator=(const CStandardStreams&) = delete;
};

// The program's arguments in UTF-8, argv[0] first. On Windows `argv` holds
// them in the ANSI code page, where a numeral such as Ⅻ becomes '?', so
// they are taken from the wide command line instead, and nothing is
// returned when the system cannot split it (CommandLineToArgvW fails);
// elsewhere they are `argv` as it is.
[[nodiscard]] std::optional<std::vector<std::string>> Utf8Arguments(
    int argc, const char* const* argv);

// Reads up to `nSize` bytes from `nFd` into `pBuffer`, retrying when a signal
// interrupts the read: the byte count, 0 at the end of input, or -1 with
// errno set. A Windows console is read with ReadConsoleW and its UTF-16
// handed out as UTF-8; a line that begins with Ctrl-Z ends its input, as
// it does for ReadFile.
[[nodiscard]] long ReadSome(int nFd, char* pBuffer, std::size_t nSize);

// True when the system confirms that a read of `nFd` would not wait: input
// is there, the input has ended, or (poll(2)) the descriptor is in error,
// which the read then reports. A file is always ready; a pipe or a terminal
// is not while its writer pauses. Where the system gives no such answer it
// is false, so that the caller writes out its answers before a read that
// may wait: a failed poll or peek, a Windows console (a line at a time), a
// socket or a handle of unknown type (wait_rule.h).
[[nodiscard]] bool InputReady(int nFd);

// Writes all `nSize` bytes, retrying after interruptions and partial writes;
// false, with errno set, when a write fails. A Windows console is written
// with WriteConsoleW, the UTF-8 turned into UTF-16; a character that the
// bytes cut in two is finished by the next call.
[[nodiscard]] bool WriteAll(int nFd, const char* pData, std::size_t nSize);

// Writes "PROGRAM: MESSAGE" and a line end to standard error in one write.
void ReportError(std::string_view program, std::string_view message);

// Writes "PROGRAM: WHAT: REASON" in the same way, REASON being the system's
// text for `nError` (strerror).
void ReportError(std::string_view program, std::string_view what, int nError);

}  // namespace io

#endif  // IO_FD_STREAMS_H
