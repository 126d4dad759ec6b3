// The command line that starts a program with a given argv on Windows,
// where a program gets one line of text and splits it itself, by the rules
// that the C runtime and CommandLineToArgvW share. A pure function, so that
// it is tested on every platform.
#ifndef TESTS_SUPPORT_WINDOWS_COMMAND_LINE_H
#define TESTS_SUPPORT_WINDOWS_COMMAND_LINE_H

#include <string>
#include <vector>

namespace support {

// `command` is the program's path, which Windows never lets hold a quote,
// then its arguments, any UTF-8 text. The line is UTF-8 too: every
// character that quoting concerns is ASCII, which no other character's
// UTF-8 bytes contain, so it converts to UTF-16 as it stands.
std::string WindowsCommandLine(const std::vector<std::string>& command);

}  // namespace support

#endif  // TESTS_SUPPORT_WINDOWS_COMMAND_LINE_H
