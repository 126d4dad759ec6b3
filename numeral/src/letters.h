// The numeral letters, the one table of them that CTessel and the notation
// functions share: the upper-case letter of each of the seven values, and
// from it the value of every byte as a numeral character.
#ifndef NUMERAL_SRC_LETTERS_H
#define NUMERAL_SRC_LETTERS_H

#include <array>
#include <cstdint>

namespace numeral_detail {

// The seven values that have a letter, smallest first.
inline constexpr std::array<std::int32_t, 7> kLetterValues = {1,   5,   10,  50,
                                                              100, 500, 1000};

// The upper-case letter of one of the seven values; '\0' for any other.
constexpr char UpperLetter(std::int32_t nValue) noexcept {
  switch (nValue) {
    case 1: return 'I';
    case 5: return 'V';
    case 10: return 'X';
    case 50: return 'L';
    case 100: return 'C';
    case 500: return 'D';
    case 1000: return 'M';
    default: return '\0';
  }
}

// The value of every byte as a numeral character: each letter in either
// case, and the digits 1 and 5 for I and V. 0 marks a byte outside the
// notation; bytes above 127 are all outside.
inline constexpr std::array<std::int16_t, 256> kCharValues = [] {
  std::array<std::int16_t, 256> values{};
  for (const std::int32_t nValue : kLetterValues) {
    const char cUpper = UpperLetter(nValue);
    values[static_cast<unsigned char>(cUpper)] =
        static_cast<std::int16_t>(nValue);
    values[static_cast<unsigned char>(cUpper - 'A' + 'a')] =
        static_cast<std::int16_t>(nValue);
  }
  values['1'] = 1;
  values['5'] = 5;
  return values;
}();

}  // namespace numeral_detail

#endif  // NUMERAL_SRC_LETTERS_H
