// Decimal digits for numeral's hot path, several at a time: reading up to
// eight digits as one word, and writing a value's digits by pairs into a
// scratch and out with one copy, without a branch on how many there are.
// The number of digits of the benchmark's values is as good as random from
// one word to the next, and the loops of the plain ways mispredict their
// ends once a word (bench/README.md, "Digits eight at a time" and "Digits
// by pairs").
//
// Words are put together in little-endian order on every platform, so that
// the arithmetic on their bytes is the same on a big-endian machine.
#ifndef CLI_DECIMAL_H
#define CLI_DECIMAL_H

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "numeral/src/byte_loads.h"

namespace cli {

inline constexpr std::uint64_t kDigitOnes = 0x0101010101010101;

// The number that the 1 to 8 digit values in the low `n` bytes of `w` give,
// the first in the lowest byte, the bytes above them zero. Bytes that are
// not digit values give some number, with no overflow to fear.
inline std::uint32_t CombineDigits(std::uint64_t w, std::size_t n) noexcept {
  // The first digit in the highest place of eight, zeros before it; then
  // pairs, fours and the eight combined.
  w <<= 8 * (8 - n);
  w = w * 10 + (w >> 8);
  w = ((w & 0x000000FF000000FF) * (100 + (std::uint64_t{1000000} << 32)) +
       ((w >> 16) & 0x000000FF000000FF) * (1 + (std::uint64_t{10000} << 32))) >>
      32;
  return static_cast<std::uint32_t>(w);
}

// The value of `digits`, 1 to 8 bytes, when every one is a decimal digit:
// true and `nValue`; false otherwise.
inline bool ReadDigits(std::string_view digits,
                       std::uint32_t& nValue) noexcept {
  const std::size_t n = digits.size();
  const std::uint64_t nMask =
      n == 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * n)) - 1;
  // Each digit's byte becomes its value; any other byte gets a high nibble,
  // or a low one above 9, which the 6 added carries into the high nibble.
  const std::uint64_t w =
      numeral_detail::LowBytes(digits.data(), n) ^ (0x30 * kDigitOnes & nMask);
  if (((w | (w + 6 * kDigitOnes)) & 0xF0 * kDigitOnes) != 0) return false;
  nValue = CombineDigits(w, n);
  return true;
}

// Writing: at most a sign and ten digits, and the room that the one copy
// needs.
inline constexpr std::size_t kDecimalCopy = 16;
inline constexpr std::size_t kDecimalRoom = 1 + kDecimalCopy;

// Writes `nValue` in decimal at `pOut`, which has kDecimalRoom bytes, and
// returns the end; the rest of the room may be overwritten.
inline char* WriteDecimal(std::int32_t nValue, char* pOut) noexcept {
  static constexpr auto kPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
      pairs[2 * i] = static_cast<char>('0' + i / 10);
      pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
  }();
  static constexpr std::array<std::uint32_t, 10> kPowers = {
      1,      10,      100,      1000,      10000,
      100000, 1000000, 10000000, 100000000, 1000000000};
  *pOut = '-';
  pOut += nValue < 0;
  const std::uint32_t nMagnitude = nValue < 0
                                       ? 0 - static_cast<std::uint32_t>(nValue)
                                       : static_cast<std::uint32_t>(nValue);
  // All ten digits, as five pairs from the right, then as many as the
  // value has (one for 0): by its bits, a guess that is at most one short.
  char digits[10 + kDecimalCopy] = {};
  std::uint32_t n = nMagnitude;
  for (std::size_t i = 10; i > 0; i -= 2, n /= 100)
    std::memcpy(digits + i - 2, &kPairs[std::size_t{2} * (n % 100)], 2);
  const auto nGuess =
      static_cast<std::size_t>((std::bit_width(nMagnitude | 1) * 1233) >> 12);
  const std::size_t nDigits = nGuess + ((nMagnitude | 1) >= kPowers[nGuess]);
  std::memcpy(pOut, digits + 10 - nDigits, kDecimalCopy);
  return pOut + nDigits;
}

}  // namespace cli

#endif  // CLI_DECIMAL_H
