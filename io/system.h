// What the programs ask of the system: the standard descriptors, set up
// so that the same bytes go through them on every platform, the arguments
// in UTF-8, and reading and writing that retry until they are done. Each
// function has one definition in io/system_posix.cpp and one in
// io/system_windows.cpp, of which CMake builds the one for the target;
// nothing else in the tree calls the system for these.
#ifndef IO_SYSTEM_H
#define IO_SYSTEM_H

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace io {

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
// errno set, EISDIR for a directory on every system. A Windows console is
// read with ReadConsoleW and its UTF-16 handed out as UTF-8; a line that
// begins with Ctrl-Z ends its input, as it does for ReadFile.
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

}  // namespace io

#endif  // IO_SYSTEM_H
