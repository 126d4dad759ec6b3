// The start-up self test: writes every value from 1 to 2000 as a numeral,
// reads it back, and prints the numerals as a table.
#ifndef CONSOLE_SELF_TEST_H
#define CONSOLE_SELF_TEST_H

#include <iostream>

// Returns true when every value read back as itself; on the first that does
// not, reports it on `out` and returns false.
bool SelfTest(std::ostream& out = std::cout);

#endif  // CONSOLE_SELF_TEST_H
