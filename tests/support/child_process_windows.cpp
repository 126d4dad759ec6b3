// The child process on Windows: CreateProcessW with three pipes, of which
// the child inherits only its own ends, and the command line quoted as the
// child's C runtime splits it.
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

#include <memory>
#include <stdexcept>

#include "support/child_process.h"
#include "support/windows_command_line.h"

namespace support {

namespace {

// ReadFile and WriteFile count in DWORD.
constexpr DWORD kMostAtOnce = DWORD{1} << 30;

void Close(HANDLE& hHandle) {
  if (hHandle != nullptr) CloseHandle(hHandle);
  hHandle = nullptr;
}

}  // namespace

// Closes what is open, also when the constructor gives up half way.
struct CChildProcess::CSystem {
  HANDLE hProcess = nullptr;
  HANDLE hInput = nullptr;  // this process's ends of the three pipes
  HANDLE hOutput = nullptr;
  HANDLE hError = nullptr;

  ~CSystem() {
    for (HANDLE* pHandle : {&hInput, &hOutput, &hError, &hProcess})
      Close(*pHandle);
  }
};

namespace {

std::wstring Utf16(const std::string& text) {
  const int nUnits =
      MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                          static_cast<int>(text.size()), nullptr, 0);
  if (nUnits == 0 && !text.empty())
    throw std::runtime_error("not UTF-8, which a command line must be");
  std::wstring wide(static_cast<std::size_t>(nUnits), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                      static_cast<int>(text.size()), wide.data(), nUnits);
  return wide;
}

// A pipe made for the child: `hChild`, its end, inheritable; `hOwn`, this
// process's end, not, or the child would hold its own input open.
bool ChildPipe(bool bChildReads, HANDLE& hChild, HANDLE& hOwn) {
  HANDLE hRead = nullptr, hWrite = nullptr;
  if (CreatePipe(&hRead, &hWrite, nullptr, 0) == 0) return false;
  hChild = bChildReads ? hRead : hWrite;
  hOwn = bChildReads ? hWrite : hRead;
  return SetHandleInformation(hChild, HANDLE_FLAG_INHERIT,
                              HANDLE_FLAG_INHERIT) != 0;
}

// The attribute that limits what a child inherits to `handles`, so that it
// gets none of the other inheritable handles of this process.
class CInheritedHandles {
 public:
  explicit CInheritedHandles(HANDLE (&handles)[3]) {
    SIZE_T nSize = 0;
    InitializeProcThreadAttributeList(nullptr, 1, 0, &nSize);
    // new[] aligns it for any type, as the list needs.
    storage_ = std::make_unique<char[]>(nSize);
    pList_ = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(storage_.get());
    bMade_ = InitializeProcThreadAttributeList(pList_, 1, 0, &nSize) != 0;
    bReady_ = bMade_ && UpdateProcThreadAttribute(
                            pList_, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST,
                            handles, sizeof handles, nullptr, nullptr) != 0;
  }
  ~CInheritedHandles() {
    if (bMade_) DeleteProcThreadAttributeList(pList_);
  }
  CInheritedHandles(const CInheritedHandles&) = delete;
  CInheritedHandles& operator=(const CInheritedHandles&) = delete;

  // Null if the list could not be made.
  LPPROC_THREAD_ATTRIBUTE_LIST List() const {
    return bReady_ ? pList_ : nullptr;
  }

 private:
  std::unique_ptr<char[]> storage_;
  LPPROC_THREAD_ATTRIBUTE_LIST pList_ = nullptr;
  bool bMade_ = false;
  bool bReady_ = false;
};

}  // namespace

CChildProcess::CChildProcess(const std::vector<std::string>& command)
    : pSystem_(std::make_unique<CSystem>()) {
  HANDLE hChild[3] = {nullptr, nullptr, nullptr};
  const bool bPiped = ChildPipe(true, hChild[0], pSystem_->hInput) &&
                      ChildPipe(false, hChild[1], pSystem_->hOutput) &&
                      ChildPipe(false, hChild[2], pSystem_->hError);
  bool bStarted = false;
  DWORD nError = 0;
  if (bPiped) {
    const CInheritedHandles inherited(hChild);
    STARTUPINFOEXW startup{};
    startup.StartupInfo.cb = sizeof startup;
    startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    startup.StartupInfo.hStdInput = hChild[0];
    startup.StartupInfo.hStdOutput = hChild[1];
    startup.StartupInfo.hStdError = hChild[2];
    startup.lpAttributeList = inherited.List();
    const std::wstring application = Utf16(command[0]);
    // CreateProcessW may write to the line it is given.
    std::wstring line = Utf16(WindowsCommandLine(command));
    PROCESS_INFORMATION process{};
    bStarted =
        startup.lpAttributeList != nullptr &&
        CreateProcessW(application.c_str(), line.data(), nullptr, nullptr, TRUE,
                       EXTENDED_STARTUPINFO_PRESENT, nullptr, nullptr,
                       &startup.StartupInfo, &process) != 0;
    nError = GetLastError();
    if (bStarted) {
      CloseHandle(process.hThread);
      pSystem_->hProcess = process.hProcess;
    }
  } else {
    nError = GetLastError();
  }
  for (HANDLE& hHandle : hChild) Close(hHandle);
  if (!bStarted)
    throw std::runtime_error("cannot start " + command[0] + ": error " +
                             std::to_string(nError));
}

CChildProcess::~CChildProcess() = default;

bool CChildProcess::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD nWritten = 0;
    const DWORD nChunk = bytes.size() < kMostAtOnce
                             ? static_cast<DWORD>(bytes.size())
                             : kMostAtOnce;
    if (WriteFile(pSystem_->hInput, bytes.data(), nChunk, &nWritten, nullptr) ==
        0)
      return false;
    bytes.remove_prefix(nWritten);
  }
  return true;
}

void CChildProcess::CloseInput() { Close(pSystem_->hInput); }

bool CChildProcess::Read(EOutput output, std::string& text) {
  char buffer[65536];
  DWORD nRead = 0;
  // A pipe whose writer has gone fails with ERROR_BROKEN_PIPE: its end.
  if (ReadFile(
          output == EOutput::kStandard ? pSystem_->hOutput : pSystem_->hError,
          buffer, sizeof buffer, &nRead, nullptr) == 0 ||
      nRead == 0)
    return false;
  text.append(buffer, nRead);
  return true;
}

CChildProcess::CExit CChildProcess::Wait() {
  WaitForSingleObject(pSystem_->hProcess, INFINITE);
  DWORD nCode = 0;
  GetExitCodeProcess(pSystem_->hProcess, &nCode);
  // Windows keeps the peak of an ended process; Wine reports 0 for it,
  // which no program has: not told, then.
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  const bool bTold = GetProcessMemoryInfo(pSystem_->hProcess, &counters,
                                          sizeof counters) != 0 &&
                     counters.PeakWorkingSetSize > 0;
  return {static_cast<int>(nCode),
          bTold ? static_cast<long>(counters.PeakWorkingSetSize / 1024) : -1};
}

}  // namespace support
