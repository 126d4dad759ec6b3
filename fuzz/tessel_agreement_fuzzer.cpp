// The notation functions against CTessel where both speak the same text:
// the first four bytes are a value that both writers must write alike (in
// ASCII upper case with repeated M), and the rest, made ASCII, a text that
// both readers must read alike, a value or a refusal.
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/fuzz_check.h"
#include "numeral/notation.h"
#include "numeral/tessel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  if (size < 4) return 0;
  std::uint32_t nBits = 0;
  std::memcpy(&nBits, data, 4);
  // Kept below ten million, a few thousand M, so that each run is quick.
  const auto nValue = static_cast<std::int32_t>(nBits) % 10'000'000;
  CTessel tessel(nValue);
  FuzzCheck(
      numeral::NumeralText(nValue, numeral::CNotation{}) == tessel.GetRoman(),
      "both writers write the same text");

  // The class reads up to a NUL, so the text ends at the first one.
  std::string text;
  for (std::size_t i = 4; i < size && (data[i] & 0x7F) != 0; ++i)
    text.push_back(static_cast<char>(data[i] & 0x7F));
  bool bClassRead = true;
  std::int32_t nClassValue = 0;
  try {
    nClassValue = CTessel::RomanToArabic(text.c_str());
  } catch (const CTessel::EBadRomanInputException&) {
    bClassRead = false;
  }
  const numeral::CReading reading = numeral::ReadNumeral(text);
  FuzzCheck(reading.Ok() == bClassRead, "both readers accept alike");
  FuzzCheck(!bClassRead || reading.nValue == nClassValue,
            "both readers give the same value");
  return 0;
}
