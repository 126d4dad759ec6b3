#include "convert.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>

#include "numeral/tessel.h"

namespace cli {
namespace {

constexpr std::int32_t kNoNumeral = std::numeric_limits<std::int32_t>::min();
constexpr std::size_t kQuotedLength = 32;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// 1 when the token starts with a sign, else 0.
std::size_t SignLength(std::string_view token) {
  return !token.empty() && (token[0] == '+' || token[0] == '-') ? 1 : 0;
}

// An optional sign and at least one decimal digit, nothing else.
bool IsInteger(std::string_view token) {
  token.remove_prefix(SignLength(token));
  return !token.empty() && std::all_of(token.begin(), token.end(), IsDigit);
}

void AppendDecimal(std::string& answer, std::int32_t nValue) {
  char digits[16];
  const auto result =
      std::to_chars(std::begin(digits), std::end(digits), nValue);
  answer.append(digits, result.ptr);
}

void AppendLower(std::string& answer, std::string_view text) {
  std::transform(
      text.begin(), text.end(), std::back_inserter(answer), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
      });
}

// Why `token` is not a numeral: its first character outside the notation (a
// sign counts only in first place), or else a value beyond 32 bits.
std::string WhyNotNumeral(std::string_view token) {
  for (std::size_t i = SignLength(token); i < token.size(); ++i) {
    try {
      static_cast<void>(CTessel::RomanCharToArabic(token[i]));
    } catch (const CTessel::EBadRomanInputException&) {
      return Quote(token) + " is not a numeral: " + Quote(token.substr(i, 1)) +
             " is not a numeral character";
    }
  }
  return Quote(token) + " has a value outside the 32-bit range";
}

// The value of a numeral token, or nothing with `error` set. CTessel reads a
// NUL-terminated text, so a NUL inside the token is caught here, before it
// could cut the token short.
std::optional<std::int32_t> ReadNumeral(const std::string& token,
                                        std::string& error) {
  if (token.find('\0') == std::string::npos) {
    try {
      return CTessel::RomanToArabic(token.c_str());
    } catch (const CTessel::EBadRomanInputException&) {
    }
  }
  error = WhyNotNumeral(token);
  return std::nullopt;
}

std::optional<std::int32_t> ReadInteger(std::string_view token,
                                        std::string& error) {
  std::string_view digits = token;
  if (digits[0] == '+') digits.remove_prefix(1);
  std::int32_t nValue = 0;
  const auto result =
      std::from_chars(digits.data(), digits.data() + digits.size(), nValue);
  if (result.ec == std::errc::result_out_of_range) {
    error = Quote(token) + " is outside the 32-bit range";
    return std::nullopt;
  }
  return nValue;
}

// Strict reading: the token must be the standard form of its value, all in
// upper or all in lower case.
bool IsStandardForm(std::string_view token, std::int32_t nValue,
                    std::string& error) {
  if (nValue == kNoNumeral) {
    error = Quote(token) + " is not a standard numeral; -2147483648 has none";
    return false;
  }
  CTessel standard(nValue);
  const std::string_view upper = standard.GetRoman();
  std::string lower;
  AppendLower(lower, upper);
  if (token == upper || token == lower) return true;
  error = Quote(token) + " is not a standard numeral; ";
  AppendDecimal(error, nValue);
  if (upper.empty())
    error += " is the empty numeral";
  else
    error.append(" is ").append(upper);
  return false;
}

}  // namespace

bool Convert(const std::string& token, const CConversion& conversion,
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
    if (*nValue == kNoNumeral) {
      error = Quote(token) + " has no numeral";
      return false;
    }
    CTessel value(*nValue);
    if (conversion.bLower)
      AppendLower(answer, value.GetRoman());
    else
      answer += value.GetRoman();
  } else {
    const std::optional<std::int32_t> nValue = ReadNumeral(token, error);
    if (!nValue) return false;
    if (conversion.bStrict && !IsStandardForm(token, *nValue, error))
      return false;
    AppendDecimal(answer, *nValue);
  }
  answer.push_back('\n');
  return true;
}

std::string Quote(std::string_view token) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string quoted = "'";
  for (const char c : token.substr(0, kQuotedLength)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7f && c != '\'' && c != '\\') {
      quoted.push_back(c);
    } else {
      quoted.append("\\x").push_back(kHex[byte >> 4]);
      quoted.push_back(kHex[byte & 0xf]);
    }
  }
  quoted.push_back('\'');
  if (token.size() > kQuotedLength) quoted += "...";
  return quoted;
}

}  // namespace cli
