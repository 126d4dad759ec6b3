// Stream buffers over a file descriptor that remember why they failed.
//
// The standard streams keep no errno: a failed write only sets badbit, and a
// failed read looks the same as the end of input. The programs need both the
// failure and its reason, to end with "PROGRAM: write error: REASON", so they
// talk to their standard input and output through these buffers instead.
//
// Neither buffer owns its descriptor; it is neither opened nor closed here.
// They reach the system only through ReadSome and WriteAll (io/system.h).
#ifndef IO_FD_STREAMS_H
#define IO_FD_STREAMS_H

#include <cstddef>
#include <memory>
#include <streambuf>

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
  // The end of the room that Room() gave, which may reach beyond the bytes
  // asked for: a caller writing many small pieces asks once.
  [[nodiscard]] char* RoomEnd() const noexcept { return epptr(); }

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

}  // namespace io

#endif  // IO_FD_STREAMS_H
