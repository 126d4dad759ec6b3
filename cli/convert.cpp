#include "cli/convert.h"

#include "cli/integer.h"
#include "cli/messages.h"
#include "cli/texts.h"

namespace cli {

bool IsZeroNumeral(std::string_view text) {
  return text == ZeroNumeral(numeral::LetterCase::kUpper) ||
         text == ZeroNumeral(numeral::LetterCase::kLower);
}

bool Convert(std::string_view token, const CConversion& conversion,
             CAnswer& answer, std::string& error) {
  // Neither is 0 by accident, as they would be by the reading rule: an
  // unset shell variable or a stray sign is a mistake to be told about.
  if (token.empty()) {
    error = texts::kEmptyWord;
    return false;
  }
  const numeral::CSign sign = numeral::ReadSign(token);
  if (sign.nSize == token.size()) {
    error = Refusal(token, texts::kSignAlone);
    return false;
  }
  bool bOutOfRange = false;
  const bool bInteger = conversion.eDirection != Direction::kToNumber &&
                        ReadInteger(token, sign, answer.nValue, bOutOfRange);
  if (!bInteger && conversion.eDirection == Direction::kToRoman) {
    error = NotIntegerMessage(token, sign);
    return false;
  }
  if (bInteger) {
    if (bOutOfRange) {
      error = Refusal(token, texts::kIntegerOutOfRange);
      return false;
    }
    if (answer.nValue == numeral::kNoNumeral && !conversion.bWords) {
      error = Refusal(token, texts::kNoNumeral);
      return false;
    }
    answer.bNumeral = true;
    answer.bWords = conversion.bWords;
    return true;
  }
  if (IsZeroNumeral(token)) {
    answer = {0, false, conversion.bWords};
    return true;
  }
  const numeral::CReading reading = numeral::ReadNumeral(token);
  if (!reading.Ok()) {
    // 1,000 is refused for its comma: say that it is a number written
    // with thousands separators, which are not read.
    error = conversion.eDirection == Direction::kByForm &&
                    HasThousandsSeparators(token.substr(sign.nSize))
                ? NotIntegerMessage(token, sign)
                : NotNumeralMessage(token, reading);
    return false;
  }
  // Strict reading: the token must be a text that numeral writes in the
  // form that the options choose; the message names the one that they
  // choose.
  if (conversion.bStrict &&
      !numeral::IsStandardNumeral(token, reading.nValue,
                                  conversion.notation.eForm)) {
    error = NotStandardMessage(token, reading.nValue, conversion.notation);
    return false;
  }
  answer = {reading.nValue, false, conversion.bWords};
  return true;
}

}  // namespace cli
