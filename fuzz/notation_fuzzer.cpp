// Any bytes through the notation reader: it never fails to answer, a
// refusal names a character inside the text as FirstCharacter() sees it,
// and a value read back from each notation's text for it is the same
// value, a text the strict check accepts.
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "numeral/notation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const numeral::CReading reading = numeral::ReadNumeral(text);
  if (!reading.Ok()) {
    FuzzCheck(reading.nOffset + reading.nSize <= size, "offender in the text");
    if (reading.eError == numeral::ReadError::kOutOfRange) return 0;
    const numeral::CCharacter offender =
        numeral::FirstCharacter(text.substr(reading.nOffset));
    FuzzCheck(
        offender.nSize == reading.nSize &&
            offender.bValid ==
                (reading.eError != numeral::ReadError::kInvalidUtf8) &&
            (!offender.bValid || offender.cCodePoint == reading.cCodePoint),
        "the offender is the character that FirstCharacter sees");
    return 0;
  }
  if (reading.nValue == numeral::kNoNumeral) return 0;
  for (const numeral::Letters eLetters :
       {numeral::Letters::kAscii, numeral::Letters::kUnicode})
    for (const numeral::LargeValues eLarge :
         {numeral::LargeValues::kRepeatedM, numeral::LargeValues::kVinculum,
          numeral::LargeValues::kApostrophus}) {
      // Repeated M of a large value is megabytes, which would slow every
      // run down; the other two notations cover the whole range.
      const bool bLarge =
          reading.nValue > 9'999'999 || reading.nValue < -9'999'999;
      if (eLarge == numeral::LargeValues::kRepeatedM && bLarge) continue;
      const numeral::CNotation notation{eLetters, numeral::LetterCase::kLower,
                                        eLarge};
      const std::string standard =
          numeral::NumeralText(reading.nValue, notation);
      const numeral::CReading again = numeral::ReadNumeral(standard);
      FuzzCheck(again.Ok() && again.nValue == reading.nValue,
                "the standard form reads back");
      FuzzCheck(numeral::IsStandardNumeral(standard, reading.nValue),
                "the standard form is standard");
    }
  return 0;
}
