// The converter's console program: the self test, the banner, and the
// alternating dialogue that reads a numeral and answers with its value, then
// reads an integer and answers with its numeral, until the user quits.
#ifndef CONSOLE_DIALOGUE_H
#define CONSOLE_DIALOGUE_H

#include <iosfwd>

namespace io {
class CInputBuffer;
}

// How a run of the converter ended.
enum class Ending {
  kFarewell,        // the user quit, or the input ended: status 0
  kSelfTestFailed,  // the failure line was written; no banner, no dialogue
  kOutputFailed,    // `out` went bad; nothing was read after that
  kInputFailed,     // a read failed (badbit, or the input buffer's Error())
};

// The self test to run first; SelfTest() in the program.
using SelfTestRoutine = bool (*)(std::ostream& out);

// Runs the whole program, reading from `input` and writing to `out`. Every
// ended line is flushed, and `out` is flushed before every read; `out` is
// checked before every read and after the farewell, and the input after
// every read, so that a read that fails, within a token too, ends the
// dialogue before anything more is written.
Ending RunConverter(io::CInputBuffer& input, std::ostream& out,
                    SelfTestRoutine selfTest);

// The same over any stream, where only badbit tells a failed read.
Ending RunConverter(std::istream& in, std::ostream& out,
                    SelfTestRoutine selfTest);

#endif  // CONSOLE_DIALOGUE_H
