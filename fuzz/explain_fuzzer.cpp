// The explaining functions against the reader and the writer. Any bytes
// are read through ExplainReading(): the reading is ReadNumeral()'s, a
// text refused for a character has no steps, and the steps of a value add
// up to it. The first five bytes are also a value and a notation, whose
// pieces from ExplainWriting() join to the text and add up to the value's
// magnitude.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "numeral/notation.h"

namespace {

void CheckReading(std::string_view text) {
  std::int64_t nSum = 0;
  bool bNegative = false;
  bool bAnyStep = false;
  const numeral::CReading reading =
      numeral::ExplainReading(text, [&](const numeral::CReadingStep& step) {
        bAnyStep = true;
        const auto nRun = static_cast<std::int64_t>(step.nCount) * step.nValue;
        switch (step.eRole) {
          case numeral::Role::kAdded: nSum += nRun; break;
          case numeral::Role::kSubtracted: nSum -= nRun; break;
          case numeral::Role::kMinusSign: bNegative = true; break;
          case numeral::Role::kPlusSign: break;
        }
      });
  const numeral::CReading expected = numeral::ReadNumeral(text);
  FuzzCheck(reading.eError == expected.eError &&
                reading.nValue == expected.nValue &&
                reading.nOffset == expected.nOffset &&
                reading.nSize == expected.nSize &&
                reading.cCodePoint == expected.cCodePoint,
            "the reading is ReadNumeral's");
  if (!reading.Ok()) {
    FuzzCheck(reading.eError == numeral::ReadError::kOutOfRange || !bAnyStep,
              "a text refused for a character has no steps");
    return;
  }
  FuzzCheck((bNegative ? -nSum : nSum) == reading.nValue,
            "the steps add up to the value");
}

void CheckWriting(const std::uint8_t* data) {
  std::uint32_t nBits = 0;
  std::memcpy(&nBits, data, 4);
  std::int32_t nValue = static_cast<std::int32_t>(nBits);
  const std::uint8_t nChoice = data[4];
  const numeral::CNotation notation{
      static_cast<numeral::Letters>(nChoice & 1),
      static_cast<numeral::LetterCase>(nChoice >> 1 & 1),
      static_cast<numeral::LargeValues>((nChoice >> 2 & 3) % 3),
      static_cast<numeral::Form>(nChoice >> 4 & 1)};
  // Repeated M of a large value is megabytes, which would slow every run.
  if (notation.eLarge == numeral::LargeValues::kRepeatedM) nValue %= 10'000'000;
  std::string joined;
  std::int64_t nSum = 0;
  numeral::ExplainWriting(nValue, notation,
                          [&](const numeral::CWritingStep& step) {
                            for (std::size_t i = 0; i < step.nTimes; ++i)
                              joined += step.text;
                            nSum += step.nValue;
                          });
  FuzzCheck(joined == numeral::NumeralText(nValue, notation),
            "the pieces join to the text");
  const std::int64_t nMagnitude = nValue == numeral::kNoNumeral ? 0
                                  : nValue < 0 ? -std::int64_t{nValue}
                                               : nValue;
  FuzzCheck(nSum == nMagnitude, "the pieces add up to the magnitude");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  CheckReading(std::string_view(reinterpret_cast<const char*>(data), size));
  if (size >= 5) CheckWriting(data);
  return 0;
}
