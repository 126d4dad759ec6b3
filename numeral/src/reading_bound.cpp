// The reader with a size bound of the caller's choosing, apart from the
// reader itself so that ReadNumeral() stays the one caller of its reading.
#include "reading_bound.h"

numeral::CReading numeral_detail::ReadNumeralWithin(
    std::string_view text, std::size_t nLongestSummed) noexcept {
  numeral::CReading reading;
  if (text.size() > nLongestSummed && RefusedBeyondBound(text, reading))
    return reading;
  return numeral::ReadNumeral(text);
}
