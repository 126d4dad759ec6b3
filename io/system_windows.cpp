// The Windows side of io/system.h: the C runtime's _read and _write for
// files and pipes, GetFileType and PeekNamedPipe to tell whether a read
// would wait, GetFileInformationByHandleEx to name a failed read of a
// directory, and a console's own wide calls, which need no code page.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <string_view>

#include "io/system.h"
#include "io/wait_rule.h"
#include "io/wide_text.h"

namespace io {

namespace {

// The C runtime counts in unsigned int.
constexpr std::size_t kMostAtOnce = std::size_t{1} << 30;
// A console takes the buffers of its calls from a shared heap of 64 KB, so
// its text goes in pieces well below that.
constexpr std::size_t kConsoleUnitsAtOnce = 4096;

HANDLE HandleOf(int nFd) {
  return reinterpret_cast<HANDLE>(_get_osfhandle(nFd));
}

// A standard descriptor, read and written in UTF-16 when it is a console
// (GetConsoleMode succeeds on that very handle, which a redirected one
// fails), with what one call left unfinished for the next.
class CConsole {
 public:
  explicit CConsole(int nFd) : hConsole_(HandleOf(nFd)) {
    DWORD nMode = 0;
    bConsole_ = GetConsoleMode(hConsole_, &nMode) != 0;
  }
  [[nodiscard]] bool IsConsole() const noexcept { return bConsole_; }

  long Read(char* pBuffer, std::size_t nSize) {
    while (!input_.HasBytes()) {
      std::array<wchar_t, kConsoleUnitsAtOnce> units;
      DWORD nRead = 0;
      if (ReadConsoleW(hConsole_, units.data(), kConsoleUnitsAtOnce, &nRead,
                       nullptr) == 0) {
        errno = EIO;
        return -1;
      }
      if (!input_.Take(std::u16string(units.data(), units.data() + nRead)))
        break;
    }
    return static_cast<long>(input_.Give(pBuffer, nSize));
  }

  bool Write(const char* pData, std::size_t nSize) {
    std::u16string units;
    toUtf16_.Convert(std::string_view(pData, nSize), units);
    const std::wstring wide(units.begin(), units.end());
    for (std::size_t nDone = 0; nDone < wide.size();) {
      std::size_t nCount = std::min(wide.size() - nDone, kConsoleUnitsAtOnce);
      // The two halves of a surrogate pair go in one call.
      if (nDone + nCount < wide.size() &&
          IS_HIGH_SURROGATE(wide[nDone + nCount - 1]))
        --nCount;
      DWORD nWritten = 0;
      if (WriteConsoleW(hConsole_, wide.data() + nDone,
                        static_cast<DWORD>(nCount), &nWritten, nullptr) == 0 ||
          nWritten == 0) {
        errno = EIO;
        return false;
      }
      nDone += nWritten;
    }
    return true;
  }

 private:
  HANDLE hConsole_;
  bool bConsole_ = false;
  CConsoleInput input_;
  CUtf8ToUtf16 toUtf16_;
};

// The console behind standard input, output or error, or null when it is
// none. What these objects hold outlives any one reader or writer, as the
// handle does: a character half written by one flush is finished by the
// next, whichever buffer or error line writes it.
CConsole* ConsoleOf(int nFd) {
  static std::array<CConsole, 3> consoles{CConsole(kStandardInput),
                                          CConsole(kStandardOutput),
                                          CConsole(kStandardError)};
  if (nFd < 0 || nFd >= static_cast<int>(consoles.size())) return nullptr;
  CConsole& console = consoles[static_cast<std::size_t>(nFd)];
  return console.IsConsole() ? &console : nullptr;
}

FileType TypeOf(HANDLE hFile) {
  switch (GetFileType(hFile)) {
    case FILE_TYPE_DISK: return FileType::kDisk;
    case FILE_TYPE_PIPE: return FileType::kPipe;
    case FILE_TYPE_CHAR: return FileType::kCharacter;
    default: return FileType::kUnknown;
  }
}

// Whether the handle is a directory. Reading one fails with ReadFile's
// ERROR_INVALID_FUNCTION, which the C runtime turns into EINVAL; a POSIX
// read says EISDIR.
bool IsDirectory(HANDLE hFile) {
  FILE_STANDARD_INFO info{};
  return GetFileInformationByHandleEx(hFile, FileStandardInfo, &info,
                                      sizeof info) != 0 &&
         info.Directory != FALSE;
}

PipePeek PeekAt(HANDLE hFile) {
  DWORD nAvailable = 0;
  if (PeekNamedPipe(hFile, nullptr, 0, nullptr, &nAvailable, nullptr) != 0)
    return nAvailable > 0 ? PipePeek::kData : PipePeek::kEmpty;
  return GetLastError() == ERROR_BROKEN_PIPE ? PipePeek::kWriterGone
                                             : PipePeek::kFailed;
}

}  // namespace

long ReadSome(int nFd, char* pBuffer, std::size_t nSize) {
  if (CConsole* const pConsole = ConsoleOf(nFd))
    return pConsole->Read(pBuffer, nSize);
  const int n =
      _read(nFd, pBuffer, static_cast<unsigned>(std::min(nSize, kMostAtOnce)));
  // Asked only once a read has failed, so that a directory as input is
  // reported as on POSIX systems, "Is a directory", at no cost to a read
  // that works.
  if (n < 0 && IsDirectory(HandleOf(nFd))) errno = EISDIR;
  return n;
}

bool InputReady(int nFd) {
  const HANDLE hInput = HandleOf(nFd);
  const FileType eType = TypeOf(hInput);
  // Only a pipe's peek counts, and only a pipe is peeked at.
  return ReadWillNotWait(
      eType, eType == FileType::kPipe ? PeekAt(hInput) : PipePeek::kFailed);
}

bool WriteAll(int nFd, const char* pData, std::size_t nSize) {
  if (CConsole* const pConsole = ConsoleOf(nFd))
    return pConsole->Write(pData, nSize);
  while (nSize > 0) {
    const int n =
        _write(nFd, pData, static_cast<unsigned>(std::min(nSize, kMostAtOnce)));
    if (n < 0) return false;
    pData += n;
    nSize -= static_cast<std::size_t>(n);
  }
  return true;
}

std::optional<std::vector<std::string>> Utf8Arguments(int, const char* const*) {
  int nCount = 0;
  wchar_t** const pWide = CommandLineToArgvW(GetCommandLineW(), &nCount);
  if (pWide == nullptr) return std::nullopt;
  std::vector<std::string> arguments(static_cast<std::size_t>(nCount));
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::wstring_view wide(pWide[i]);
    CUtf16ToUtf8 converter;
    converter.Convert(std::u16string(wide.begin(), wide.end()), arguments[i]);
    converter.Finish(arguments[i]);
  }
  LocalFree(pWide);
  return arguments;
}

CStandardStreams::CStandardStreams() {
  for (const int nFd : {kStandardInput, kStandardOutput, kStandardError})
    _setmode(nFd, _O_BINARY);
}

}  // namespace io
