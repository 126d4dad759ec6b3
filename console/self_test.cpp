#include "self_test.h"

#include <cstring>
#include <ostream>

#include "numeral/tessel.h"

namespace {

constexpr int kLastValue = 2000;
constexpr int kEntriesPerLine = 6;
constexpr std::size_t kEntryWidth = 12;

}  // namespace

bool SelfTest(std::ostream& out) {
  CTessel a(0);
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
