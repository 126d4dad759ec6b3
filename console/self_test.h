// The start-up self test: writes every value from 1 to 2000 as a numeral,
// reads it back, and prints the numerals as a table, six entries to a line,
// each at least 12 characters wide.
#ifndef CONSOLE_SELF_TEST_H
#define CONSOLE_SELF_TEST_H

#include <cstddef>
#include <cstring>
#include <ostream>

#include "numeral/tessel.h"

// The routine itself, over any type with CTessel's interface, so that a test
// can run it against a conversion that is broken on purpose. Returns true
// when every value read back as itself; on the first that does not, reports
// it on `out` and returns false.
template <class Numeral>
bool SelfTestOf(std::ostream& out) {
  constexpr int kLastValue = 2000;
  constexpr int kEntriesPerLine = 6;
  constexpr std::size_t kEntryWidth = 12;
  Numeral a(0);
  int nCounter = 0;
  int nLineEntries = 0;
  out << "Initiating self test sequence..." << std::endl;
  while (a++ < kLastValue) {
    ++nCounter;
    // Write the value and read it back from its own text.
    a.SetRoman(a.GetRoman());
    out << a;
    // Pad the entry to its column; a longer entry gets no space.
    const std::size_t nLength = std::strlen(a.GetRoman());
    for (std::size_t i = nLength; i < kEntryWidth; ++i) out << ' ';
    if (++nLineEntries == kEntriesPerLine) {
      nLineEntries = 0;
      out << std::endl;
    }
    if (a != nCounter) {
      out << "Self test FAIL at " << nCounter << std::endl;
      return false;
    }
  }
  out << std::endl << "Self test complete..." << std::endl << std::endl;
  return true;
}

// The self test of CTessel, the one the program runs.
inline bool SelfTest(std::ostream& out) { return SelfTestOf<CTessel>(out); }

#endif  // CONSOLE_SELF_TEST_H
