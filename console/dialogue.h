// The converter's console program: the self test, the banner, and the
// alternating dialogue that reads a numeral and answers with its value, then
// reads an integer and answers with its numeral, until the user quits.
#ifndef CONSOLE_DIALOGUE_H
#define CONSOLE_DIALOGUE_H

#include <iosfwd>

// Runs the whole program over `in` and `out` and returns its exit status,
// which is 0 on every orderly end: after a failed self test (no dialogue),
// when the user quits, and at the end of input. Every ended line is flushed,
// and `out` is flushed before every read from `in`.
int RunConverter(std::istream& in, std::ostream& out);

#endif  // CONSOLE_DIALOGUE_H
