// The integer that a word spells, when it is a sign and decimal digits:
// any number of digits, leading zeros included, read eight at a time
// (cli/decimal.h). Inline, as the conversion of a word asks it of every
// word and most numerals are told apart by their first byte: out of line,
// the call around that one test costs more than the test.
#ifndef CLI_INTEGER_H
#define CLI_INTEGER_H

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "cli/decimal.h"
#include "numeral/notation.h"

namespace cli {

// True when `text` is one decimal digit or more, and nothing else.
[[nodiscard]] inline bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return c >= '0' && c <= '9';
  });
}

// True when `text` is digits in groups of three parted by commas after a
// first group of one to three, 1,000 or 12,345,678: a number written with
// thousands separators, which numeral does not read.
[[nodiscard]] inline bool HasThousandsSeparators(std::string_view text) {
  const std::size_t nFirst = text.find(',');
  if (nFirst == 0 || nFirst > 3 || nFirst == std::string_view::npos ||
      !AllDigits(text.substr(0, nFirst)))
    return false;
  for (text.remove_prefix(nFirst); !text.empty(); text.remove_prefix(4))
    if (text.size() < 4 || text[0] != ',' || !AllDigits(text.substr(1, 3)))
      return false;
  return true;
}

// The integer that `token` spells, when it is its `sign` (as ReadSign()
// found it) and then only decimal digits: true, and either the value or,
// beyond 32 bits, `bOutOfRange`. False when it is not an integer.
[[nodiscard]] inline bool ReadInteger(std::string_view token,
                                      const numeral::CSign& sign,
                                      std::int32_t& nValue, bool& bOutOfRange) {
  std::string_view digits = token.substr(sign.nSize);
  // A numeral is told by its first byte, before the digits are read.
  if (digits.empty() || static_cast<unsigned char>(digits[0] - '0') > 9)
    return false;
  // Eight digits at a time, the odd ones first. Held at 2^32 once beyond
  // it, which is out of range either way and keeps any number of digits
  // from overflowing.
  constexpr std::uint64_t kHeld = std::uint64_t{1} << 32;
  std::uint64_t nMagnitude = 0;
  for (std::size_t nChunk = (digits.size() - 1) % 8 + 1; !digits.empty();
       nChunk = 8) {
    constexpr std::array<std::uint64_t, 9> kShifts = {
        1, 10, 100, 1000, 10'000, 100'000, 1'000'000, 10'000'000, 100'000'000};
    std::uint32_t nChunkValue = 0;
    if (!ReadDigits(digits.substr(0, nChunk), nChunkValue)) return false;
    nMagnitude = std::min(nMagnitude * kShifts[nChunk] + nChunkValue, kHeld);
    digits.remove_prefix(nChunk);
  }
  const std::uint64_t nLimit =
      (std::uint64_t{1} << 31) - (sign.bNegative ? 0 : 1);
  bOutOfRange = nMagnitude > nLimit;
  const auto nSigned = static_cast<std::int64_t>(nMagnitude);
  nValue = bOutOfRange
               ? 0
               : static_cast<std::int32_t>(sign.bNegative ? -nSigned : nSigned);
  return true;
}

}  // namespace cli

#endif  // CLI_INTEGER_H
