// The characters of the notations beyond ASCII, shared by their writer and
// their reader: the Number Forms letters (U+2160-U+2188), the combining bars
// and UTF-8 in both directions.
#ifndef NUMERAL_SRC_NUMBER_FORMS_H
#define NUMERAL_SRC_NUMBER_FORMS_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "numeral/src/letters.h"

namespace numeral_detail {

inline constexpr char32_t kFirstNumberForm = 0x2160;
inline constexpr char32_t kLastNumberForm = 0x2188;
// Lower-case Ⅰ..Ⅿ lie this far after their upper-case letters.
inline constexpr char32_t kLowerCaseOffset = 0x10;

// Where each of the seven letters (in the order of kLetterValues) lies in
// the block: Ⅰ Ⅴ Ⅹ Ⅼ Ⅽ Ⅾ Ⅿ.
inline constexpr std::array<char32_t, 7> kUnicodeLetters = {
    0x2160, 0x2164, 0x2169, 0x216C, 0x216D, 0x216E, 0x216F};

// The apostrophus characters and their values; they have no lower case.
struct CValuedForm {
  char32_t cCodePoint;
  std::int32_t nValue;
};
inline constexpr CValuedForm kThousandForm = {0x2180, 1000};  // ↀ, read only
inline constexpr CValuedForm kFiveThousandForm = {0x2181, 5000};
inline constexpr CValuedForm kTenThousandForm = {0x2182, 10'000};
inline constexpr CValuedForm kFiftyThousandForm = {0x2187, 50'000};
inline constexpr CValuedForm kHundredThousandForm = {0x2188, 100'000};

// The characters that stand for several letters, by their compatibility
// decomposition: the ligatures of Ⅰ..Ⅻ (each with a lower-case twin
// kLowerCaseOffset after it), and ↅ and ↆ, which have none.
struct CLigature {
  char32_t cCodePoint;
  std::string_view letters;
  bool bHasLowerCase;
};
inline constexpr std::array<CLigature, 11> kLigatures = {{
    {0x2161, "II", true},
    {0x2162, "III", true},
    {0x2163, "IV", true},
    {0x2165, "VI", true},
    {0x2166, "VII", true},
    {0x2167, "VIII", true},
    {0x2168, "IX", true},
    {0x216A, "XI", true},
    {0x216B, "XII", true},
    {0x2185, "VI", false},
    {0x2186, "L", false},
}};
inline constexpr std::size_t kMostLetters = 4;  // Ⅷ

// Bars: each multiplies the value of the character it follows.
inline constexpr char32_t kCombiningMacron = 0x0304;
inline constexpr char32_t kCombiningOverline = 0x0305;
inline constexpr char32_t kCombiningDoubleOverline = 0x033F;
// All three are two bytes in UTF-8 that begin with this one.
inline constexpr unsigned char kBarLeadByte = 0xCC;

// The UTF-8 bytes of a code point below U+10000 (all that is written here).
struct CUtf8 {
  std::array<char, 3> bytes{};
  std::size_t nSize = 0;
};
constexpr CUtf8 EncodeUtf8(char32_t cCodePoint) {
  CUtf8 utf8;
  const auto Byte = [](char32_t nBits) {
    return static_cast<char>(static_cast<unsigned char>(nBits));
  };
  if (cCodePoint < 0x80) {
    utf8.bytes[0] = Byte(cCodePoint);
    utf8.nSize = 1;
  } else if (cCodePoint < 0x800) {
    utf8.bytes[0] = Byte(0xC0 | cCodePoint >> 6);
    utf8.bytes[1] = Byte(0x80 | (cCodePoint & 0x3F));
    utf8.nSize = 2;
  } else {
    utf8.bytes[0] = Byte(0xE0 | cCodePoint >> 12);
    utf8.bytes[1] = Byte(0x80 | (cCodePoint >> 6 & 0x3F));
    utf8.bytes[2] = Byte(0x80 | (cCodePoint & 0x3F));
    utf8.nSize = 3;
  }
  return utf8;
}

static_assert(
    [] {
      for (const char32_t cBar :
           {kCombiningMacron, kCombiningOverline, kCombiningDoubleOverline}) {
        const CUtf8 bar = EncodeUtf8(cBar);
        if (bar.nSize != 2 ||
            static_cast<unsigned char>(bar.bytes[0]) != kBarLeadByte)
          return false;
      }
      return true;
    }(),
    "every bar is two bytes that begin with kBarLeadByte");

// One character decoded from UTF-8. An invalid sequence (a stray
// continuation byte, a truncated or overlong sequence, a surrogate, beyond
// U+10FFFF) decodes as its first byte alone, with bValid false.
struct CDecoded {
  char32_t cCodePoint = 0;
  std::size_t nSize = 1;
  bool bValid = false;
};
constexpr CDecoded DecodeUtf8(const unsigned char* p, std::size_t nLeft) {
  const unsigned char b = p[0];
  if (b < 0x80) return {b, 1, true};
  std::size_t nSize = 0;
  char32_t cCodePoint = 0;
  char32_t cSmallest = 0;  // below this the sequence is overlong
  if (b >= 0xC2 && b <= 0xDF) {
    nSize = 2;
    cCodePoint = b & 0x1Fu;
    cSmallest = 0x80;
  } else if (b >= 0xE0 && b <= 0xEF) {
    nSize = 3;
    cCodePoint = b & 0x0Fu;
    cSmallest = 0x800;
  } else if (b >= 0xF0 && b <= 0xF4) {
    nSize = 4;
    cCodePoint = b & 0x07u;
    cSmallest = 0x10000;
  } else {
    return {};
  }
  if (nLeft < nSize) return {};
  for (std::size_t i = 1; i < nSize; ++i) {
    if ((p[i] & 0xC0) != 0x80) return {};
    cCodePoint = cCodePoint << 6 | (p[i] & 0x3Fu);
  }
  if (cCodePoint < cSmallest || cCodePoint > 0x10FFFF ||
      (cCodePoint >= 0xD800 && cCodePoint <= 0xDFFF))
    return {};
  return {cCodePoint, nSize, true};
}

}  // namespace numeral_detail

#endif  // NUMERAL_SRC_NUMBER_FORMS_H
