// Reading any text: when it is a numeral, writing its value and reading that
// back gives the same value, and from 1 to 3999 the text written is the
// standard numeral.
#include <cstdint>
#include <limits>
#include <string>

#include "fuzz/fuzz_check.h"
#include "numeral/tessel.h"
#include "support/plain_numerals.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::int32_t nValue = 0;
  try {
    nValue = CTessel::RomanToArabic(text.c_str());
  } catch (const CTessel::EBadRomanInputException&) {
    return 0;
  }
  if (nValue == std::numeric_limits<std::int32_t>::min()) return 0;
  CTessel t(nValue);
  const char* szWritten = t.GetRoman();
  FuzzCheck(CTessel::RomanToArabic(szWritten) == nValue,
            "written text reads back");
  if (nValue >= 1 && nValue <= 3999)
    FuzzCheck(plain::Write(nValue) == szWritten,
              "standard numeral from 1 to 3999");
  return 0;
}
