// Stream insertion and extraction of a CTessel as numeral text.
#include "numeral/tessel.h"

#include <istream>
#include <ostream>

std::ostream& operator<<(std::ostream& os, CTessel& tessel) {
  return os << tessel.GetRoman();
}

std::istream& operator>>(std::istream& is, CTessel& tessel) {
  // The array extractor stores at most 2047 characters and the NUL. It stores
  // nothing when the stream is already failed, hence the empty text first.
  char cTemporaryBuffer[2048];
  cTemporaryBuffer[0] = '\0';
  is >> cTemporaryBuffer;
  tessel = cTemporaryBuffer;
  return is;
}
