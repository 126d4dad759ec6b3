// Extraction from any input takes exactly the first whitespace-delimited
// token (at most 2047 characters, cut at a NUL) and nothing more; inserting
// what was read writes a text that reads back to the same value.
#include <cstdint>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>

#include "fuzz/fuzz_check.h"
#include "numeral/tessel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::size_t nBegin = 0;
  while (nBegin < input.size() && IsSpace(input[nBegin])) ++nBegin;
  std::size_t nEnd = nBegin;
  while (nEnd < input.size() && nEnd - nBegin < 2047 && !IsSpace(input[nEnd]))
    ++nEnd;
  const std::string token = input.substr(nBegin, nEnd - nBegin);

  std::istringstream in(input);
  constexpr std::int32_t kBefore = 12345;
  CTessel t(kBefore);
  bool bThrew = false;
  try {
    in >> t;
  } catch (const CTessel::EBadRomanInputException&) {
    bThrew = true;
  }
  FuzzCheck(in.fail() == token.empty(), "fails exactly when there is no token");
  in.clear();
  const std::string rest{std::istreambuf_iterator<char>(in), {}};
  FuzzCheck(rest == input.substr(nEnd), "takes the token and nothing more");
  if (bThrew) {
    FuzzCheck(t == kBefore, "a bad token leaves the value");
    return 0;
  }
  FuzzCheck(t == CTessel::RomanToArabic(token.c_str()), "value of the token");

  if (t == std::numeric_limits<std::int32_t>::min()) return 0;
  std::ostringstream out;
  out << t;
  FuzzCheck(CTessel::RomanToArabic(out.str().c_str()) == t.GetArabic(),
            "inserted text reads back");
  return 0;
}
