// Reading lines and writing text back, in bounded memory whatever a line's
// length: the line path that numeral's modes share.
//
// CLineReader reads a descriptor in blocks and hands a transformer the
// input in windows, in order and each byte once. The first N lines go to
// the transformer's Header() whole or in pieces; the rest goes to Lines()
// in windows that may hold many lines, end anywhere, and hold at most
// nMaxWindow bytes, so that a line of any length costs no more memory than
// a short one. Lines() returns how many bytes of its window it took; the
// rest, a word cut by the window's end, begins the next window, which the
// reader fills after it. A transformer that cares where lines end finds
// them by the terminator, which is one of its stop bytes anyway: a second
// pass over every line to find its end would cost more than the work.
//
// A transformer T provides:
//   bool T::Pause()  -- the reader is about to read, and the read may wait
//     (a terminal, a coprocess, a pipe whose writer pauses): write out
//     what is buffered, so that whoever writes the input sees every answer
//     to what it has written; false when the output has failed.
//   bool T::Header(std::string_view text) -- a header line, or a piece of
//     one; false to stop.
//   std::size_t T::Lines(std::string_view window, bool bFinal) -- the bytes
//     taken, all of them when bFinal (the input has ended), at least one
//     when the window holds nMaxWindow bytes; kStop to stop.
// The end of input is final: once a read has returned nothing, as after
// Ctrl-D at a terminal, the reader never reads again.
//
// The reader neither owns nor closes its descriptor.
#ifndef CLI_LINE_IO_H
#define CLI_LINE_IO_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "io/fd_streams.h"
#include "io/system.h"

namespace cli {

class CLineReader {
 public:
  enum class Result {
    kEnd,           // the input has ended, and every byte was handed out
    kReadError,     // a read failed (Error() tells why), after every byte
                    // read before it was handed out
    kStopped,       // the transformer asked to stop
    kOutputFailed,  // Pause() failed
  };
  static constexpr std::size_t kStop = static_cast<std::size_t>(-1);

  // Reads `nFd` in blocks of `nBlock` bytes, lines ending in `cTerminator`;
  // a window holds at most `nMaxWindow` bytes (at least `nBlock`).
  CLineReader(int nFd, char cTerminator, std::size_t nBlock,
              std::size_t nMaxWindow);

  // Hands the input to `transformer`, the first `nHeaderLines` lines to its
  // Header(), the rest to its Lines(), until the end, a failure or a stop.
  template <class Transformer>
  Result Run(Transformer& transformer, std::uint64_t nHeaderLines);

  // The errno of the failed read, after kReadError.
  [[nodiscard]] int Error() const noexcept { return nError_; }

 private:
  enum class Fill { kRead, kEnded, kFailed, kOutputFailed };
  // Moves the unread bytes to the front, making room after them (up to
  // nMaxWindow_), and reads; at the end of input, kEnded and no read.
  template <class Transformer>
  Fill More(Transformer& transformer);
  Fill Read();

  int nFd_;
  char cTerminator_;
  std::size_t nBlock_;
  std::size_t nMaxWindow_;
  std::size_t nCapacity_;
  std::unique_ptr<char[]> buffer_;
  std::size_t nStart_ = 0;  // the unread bytes of buffer_
  std::size_t nEnd_ = 0;
  bool bEnded_ = false;
  int nError_ = 0;
};

// Writes `text` to `output`: into its buffer when it fits there, else
// through the stream buffer's own writing; false once the output has
// failed.
inline bool WriteText(io::CFdOutputBuffer& output, std::string_view text) {
  if (char* const pRoom = output.Room(text.size())) {
    std::memcpy(pRoom, text.data(), text.size());
    output.Commit(pRoom + text.size());
    return true;
  }
  return output.Error() == 0 &&
         output.sputn(text.data(), static_cast<std::streamsize>(text.size())) ==
             static_cast<std::streamsize>(text.size());
}

template <class Transformer>
CLineReader::Fill CLineReader::More(Transformer& transformer) {
  if (bEnded_) return Fill::kEnded;
  // One poll(2) a read: nothing to measure against the read(2) after it.
  if (!io::InputReady(nFd_) && !transformer.Pause()) return Fill::kOutputFailed;
  return Read();
}

template <class Transformer>
CLineReader::Result CLineReader::Run(Transformer& transformer,
                                     std::uint64_t nHeaderLines) {
  for (;;) {
    const Fill eFill = More(transformer);
    if (eFill == Fill::kOutputFailed) return Result::kOutputFailed;
    const bool bFinal = eFill != Fill::kRead;
    char* const pBuffer = buffer_.get();
    while (nHeaderLines > 0 && nStart_ != nEnd_) {
      const char* const pStart = pBuffer + nStart_;
      const auto* pLineEnd = static_cast<const char*>(
          std::memchr(pStart, cTerminator_, nEnd_ - nStart_));
      const std::size_t nSize =
          pLineEnd == nullptr ? nEnd_ - nStart_
                              : static_cast<std::size_t>(pLineEnd + 1 - pStart);
      if (!transformer.Header(std::string_view(pStart, nSize)))
        return Result::kStopped;
      nStart_ += nSize;
      if (pLineEnd != nullptr) --nHeaderLines;
    }
    if (nHeaderLines == 0) {
      const std::size_t nTaken = transformer.Lines(
          std::string_view(pBuffer + nStart_, nEnd_ - nStart_), bFinal);
      if (nTaken == kStop) return Result::kStopped;
      nStart_ += nTaken;
    }
    if (eFill == Fill::kFailed) return Result::kReadError;
    if (bFinal) return Result::kEnd;
  }
}

}  // namespace cli

#endif  // CLI_LINE_IO_H
