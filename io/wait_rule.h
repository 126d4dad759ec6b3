// Whether a read of a Windows input handle would not wait, from what the
// system says of the handle. Answers go out before a read that may wait, so
// the rule errs towards waiting: an extra flush costs nothing, while a read
// that waits with answers still buffered can leave a coprocess waiting for
// them for ever. A pure function of the system's answers, so that it runs,
// and is tested, on every platform; InputReady applies it on Windows.
#ifndef IO_WAIT_RULE_H
#define IO_WAIT_RULE_H

namespace io {

// The types of handle that GetFileType tells apart.
enum class FileType {
  kDisk,
  kPipe,       // an anonymous or named pipe, and on Windows a socket too
  kCharacter,  // a console, or a device such as NUL
  kUnknown,    // GetFileType failed or gave a type of no use here
};

// What PeekNamedPipe says of a handle.
enum class PipePeek {
  kData,        // bytes are waiting
  kEmpty,       // none yet, and the writer is still there
  kWriterGone,  // it failed with ERROR_BROKEN_PIPE: the input has ended
  kFailed,      // it failed otherwise: on a socket, on what is no pipe, and
                // under Wine on a pipe made outside Wine (error 50)
};

// True only when the system has confirmed that the read will not wait: a
// disk file, or a pipe with bytes waiting or whose writer has gone. `ePeek`
// counts only for a pipe.
[[nodiscard]] bool ReadWillNotWait(FileType eType, PipePeek ePeek) noexcept;

}  // namespace io

#endif  // IO_WAIT_RULE_H
