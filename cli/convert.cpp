#include "convert.h"

#include <charconv>
#include <cstdint>
#include <iterator>
#include <optional>

namespace cli {
namespace {

constexpr std::size_t kQuotedCharacters = 32;
// U+2212 MINUS SIGN, a sign for integers and numerals alike.
constexpr std::string_view kMinusSign = "\u2212";

// The token's sign, if it has one, and the rest.
struct CSigned {
  bool bNegative = false;
  std::string_view rest;
};
CSigned SplitSign(std::string_view token) {
  if (token.starts_with('+') || token.starts_with('-'))
    return {token[0] == '-', token.substr(1)};
  if (token.starts_with(kMinusSign))
    return {true, token.substr(kMinusSign.size())};
  return {false, token};
}

// An optional sign and at least one decimal digit, nothing else.
bool IsInteger(std::string_view token) {
  const std::string_view digits = SplitSign(token).rest;
  return !digits.empty() &&
         digits.find_first_not_of("0123456789") == std::string_view::npos;
}

void AppendDecimal(std::string& answer, std::int32_t nValue) {
  char digits[16];
  const auto result =
      std::to_chars(std::begin(digits), std::end(digits), nValue);
  answer.append(digits, result.ptr);
}

void AppendNumeral(std::string& answer, std::int32_t nValue,
                   const numeral::CNotation& notation) {
  const std::size_t nOld = answer.size();
  answer.resize(nOld + numeral::NumeralSize(nValue, notation));
  numeral::WriteNumeral(nValue, notation, answer.data() + nOld);
}

constexpr std::string_view kLowerHex = "0123456789abcdef";
constexpr std::string_view kUpperHex = "0123456789ABCDEF";

void AppendHex(std::string& text, char32_t nValue, int nDigits,
               std::string_view digits) {
  for (int nShift = 4 * (nDigits - 1); nShift >= 0; nShift -= 4)
    text.push_back(digits[nValue >> nShift & 0xF]);
}

// Why `token` was refused by the reader.
std::string WhyNotNumeral(std::string_view token,
                          const numeral::CReading& reading) {
  const std::string_view character = token.substr(reading.nOffset, reading.nSize);
  switch (reading.eError) {
    case numeral::ReadError::kNotNumeralCharacter:
      return Quote(token) + " is not a numeral: " + Quote(character) +
             " is not a numeral character";
    case numeral::ReadError::kMarkWithoutCharacter: {
      std::string error = Quote(token) + " is not a numeral: the bar U+";
      AppendHex(error, numeral::FirstCharacter(character).cCodePoint, 4,
                kUpperHex);
      return error + " has no numeral character before it";
    }
    case numeral::ReadError::kOutOfRange:
    case numeral::ReadError::kNone: break;
  }
  return Quote(token) + " has a value outside the 32-bit range";
}

// The value of an integer token, or nothing with `error` set.
std::optional<std::int32_t> ReadInteger(std::string_view token,
                                        std::string& error) {
  const CSigned value = SplitSign(token);
  std::uint64_t nMagnitude = 0;
  const auto result = std::from_chars(
      value.rest.data(), value.rest.data() + value.rest.size(), nMagnitude);
  const std::uint64_t nLimit = value.bNegative ? std::uint64_t{1} << 31
                                               : (std::uint64_t{1} << 31) - 1;
  if (result.ec == std::errc::result_out_of_range || nMagnitude > nLimit) {
    error = Quote(token) + " is outside the 32-bit range";
    return std::nullopt;
  }
  const auto nSigned = static_cast<std::int64_t>(nMagnitude);
  return static_cast<std::int32_t>(value.bNegative ? -nSigned : nSigned);
}

// Strict reading: the token must be a text that numeral writes.
bool IsStandardForm(std::string_view token, std::int32_t nValue,
                    std::string& error) {
  if (numeral::IsStandardNumeral(token, nValue)) return true;
  error = Quote(token) + " is not a standard numeral; ";
  AppendDecimal(error, nValue);
  if (nValue == numeral::kNoNumeral) {
    error += " has none";
  } else if (nValue == 0) {
    error += " is the empty numeral";
  } else {
    error += " is ";
    AppendNumeral(error, nValue, numeral::CNotation{});
  }
  return false;
}

// How Quote() shows one character: as it is, or the escape to write.
enum class Shown { kAsIs, kByte, kCodePoint };
Shown ShowAs(const numeral::CCharacter& character) {
  const char32_t c = character.cCodePoint;
  if (!character.bValid || c < 0x20 || c == 0x7F || c == '\'' || c == '\\')
    return Shown::kByte;
  const bool bInvisible = (c >= 0x80 && c <= 0x9F) ||
                          (c >= 0x200B && c <= 0x200F) ||
                          (c >= 0x202A && c <= 0x202E) || c == 0x2060 ||
                          (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
  return bInvisible ? Shown::kCodePoint : Shown::kAsIs;
}

}  // namespace

bool Convert(std::string_view token, const CConversion& conversion,
             std::string& answer, std::string& error) {
  const bool bInteger =
      conversion.eDirection != Direction::kToNumber && IsInteger(token);
  if (!bInteger && conversion.eDirection == Direction::kToRoman) {
    error = Quote(token) + " is not an integer";
    return false;
  }
  if (bInteger) {
    const std::optional<std::int32_t> nValue = ReadInteger(token, error);
    if (!nValue) return false;
    if (*nValue == numeral::kNoNumeral) {
      error = Quote(token) + " has no numeral";
      return false;
    }
    AppendNumeral(answer, *nValue, conversion.notation);
  } else {
    const numeral::CReading reading = numeral::ReadNumeral(token);
    if (!reading.Ok()) {
      error = WhyNotNumeral(token, reading);
      return false;
    }
    if (conversion.bStrict && !IsStandardForm(token, reading.nValue, error))
      return false;
    AppendDecimal(answer, reading.nValue);
  }
  answer.push_back('\n');
  return true;
}

std::string Quote(std::string_view token) {
  std::string quoted = "'";
  std::size_t nCharacters = 0;
  while (!token.empty() && nCharacters < kQuotedCharacters) {
    const numeral::CCharacter character = numeral::FirstCharacter(token);
    switch (ShowAs(character)) {
      case Shown::kAsIs: quoted.append(token.substr(0, character.nSize)); break;
      case Shown::kByte:
        quoted += "\\x";
        AppendHex(quoted, static_cast<unsigned char>(token[0]), 2, kLowerHex);
        break;
      case Shown::kCodePoint:
        quoted += "\\u";
        AppendHex(quoted, character.cCodePoint, 4, kLowerHex);
        break;
    }
    token.remove_prefix(character.nSize);
    ++nCharacters;
  }
  quoted.push_back('\'');
  if (!token.empty()) quoted += "...";
  return quoted;
}

}  // namespace cli
