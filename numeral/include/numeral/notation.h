// Numeral notations beyond CTessel's: the Unicode numeral letters, the
// vinculum and the apostrophus, written straight into a caller's buffer and
// read from any bytes without throwing.
//
// Writing. A notation chooses the letters (ASCII I V X L C D M, or the
// Number Forms letters U+2160 U+2164 U+2169 U+216C U+216D U+216E U+216F),
// their case (lower case is U+2170... for the Unicode letters) and how values
// from 4000 up are written:
//   * kRepeatedM: one M per thousand, as CTessel writes them. In ASCII upper
//     case the text is byte for byte CTessel's own.
//   * kVinculum: the thousands (the value / 1000) written by this same rule
//     with a combining overline U+0305 after every character, then the value
//     mod 1000 as usual; from 4,000,000 up the millions carry two overlines.
//     So 4000 is I̅V̅ and 1,000,000 is M̅.
//   * kApostrophus: one ↈ (U+2188) per 100,000, then the thousands below
//     that (the value / 1000 mod 100) as a standard numeral whose I V X L C
//     are M ↁ ↂ ↇ ↈ (U+2181 U+2182 U+2187 U+2188), then the value mod 1000.
//     So 4000 is Mↁ and 90,000 is ↂↈ. These characters have no lower case.
// Below 4000 all three give the standard numeral. A negative value gets an
// ASCII '-', 0 the empty text, and kNoNumeral (INT32_MIN, whose magnitude
// does not fit) has no text in any notation.
//
// Reading is one lenient rule for every notation, whatever the text's bytes:
//   * ASCII texts give exactly what CTessel::RomanToArabic gives, a value or
//     a refusal: either case, 1 and 5 for I and V, a leading '+' or '-'.
//   * The Number Forms letters of both cases count by their value; a
//     ligature (Ⅻ, ⅷ...) stands for the letters of its compatibility
//     decomposition, in order. ↀ is 1000, ↁ 5000, ↂ 10,000, ↇ 50,000,
//     ↈ 100,000, ↅ is VI and ↆ is L. No other character is a numeral
//     character.
//   * A combining overline U+0305 or macron U+0304 after a character
//     multiplies its value by 1000, a double overline U+033F by 1,000,000;
//     marks stack, and a mark after a ligature bars each of its letters.
//   * A leading U+2212 MINUS SIGN is a sign as '-' is.
//   * The value comes from CTessel's right-to-left rule over the sequence of
//     character values, so non-standard forms have one (MV̅ is 4000).
// A text is refused, with the byte offset and size of the offending
// character, for an invalid UTF-8 byte or a character outside the notation
// (kNotNumeralCharacter) and for a mark with no numeral character before it
// (kMarkWithoutCharacter). A text whose value, or the value of one of its
// characters, lies outside the 32-bit range is refused as kOutOfRange.
//
// Nothing here allocates except NumeralText() and, for texts of the same
// size as a candidate, IsStandardNumeral(); nothing throws but
// NumeralText()'s std::bad_alloc. Every text that WriteNumeral() writes
// reads back to its value.
#ifndef NUMERAL_NOTATION_H
#define NUMERAL_NOTATION_H

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace numeral {

enum class Letters { kAscii, kUnicode };
enum class LetterCase { kUpper, kLower };
enum class LargeValues { kRepeatedM, kVinculum, kApostrophus };

struct CNotation {
  Letters eLetters = Letters::kAscii;
  LetterCase eCase = LetterCase::kUpper;
  LargeValues eLarge = LargeValues::kRepeatedM;
};

// The one value without a numeral.
inline constexpr std::int32_t kNoNumeral =
    std::numeric_limits<std::int32_t>::min();

// Writing. WriteNumeral() writes the text, with no NUL, at `pOut` and
// returns its end. `pOut` must have NumeralRoom() bytes, a bound that is
// cheap to work out: the text and up to 32 bytes of scratch after it, which
// WriteNumeral() may overwrite. NumeralSize() is the text's exact size.
// For kNoNumeral all three give nothing.
[[nodiscard]] std::size_t NumeralRoom(std::int32_t nValue,
                                      const CNotation& notation) noexcept;
char* WriteNumeral(std::int32_t nValue, const CNotation& notation,
                   char* pOut) noexcept;
[[nodiscard]] std::size_t NumeralSize(std::int32_t nValue,
                                      const CNotation& notation) noexcept;
// The same text in a new string.
[[nodiscard]] std::string NumeralText(std::int32_t nValue,
                                      const CNotation& notation);

// Reading.
enum class ReadError {
  kNone,
  kNotNumeralCharacter,   // an invalid byte, or a character outside it
  kMarkWithoutCharacter,  // a bar first in the text or right after a sign
  kOutOfRange,            // a value outside the signed 32-bit range
};

struct CReading {
  std::int32_t nValue = 0;  // the value, when eError is kNone
  ReadError eError = ReadError::kNone;
  // The offending character's bytes, for the character errors: an invalid
  // byte is one byte long. Both 0 for the others.
  std::size_t nOffset = 0;
  std::size_t nSize = 0;

  [[nodiscard]] bool Ok() const noexcept { return eError == ReadError::kNone; }
};

// Reads `text` (any bytes, NUL included, not NUL-terminated). The empty
// text, and a lone sign, are 0. A character error is the first one from the
// left; it is reported before a range error.
[[nodiscard]] CReading ReadNumeral(std::string_view text) noexcept;

// The first character of a non-empty `text` as the reader sees it: a code
// point and its size in bytes, or, for an invalid UTF-8 sequence, its first
// byte alone (nSize 1) with bValid false. For callers that show a text or
// walk it character by character as the reader does.
struct CCharacter {
  char32_t cCodePoint = 0;
  std::size_t nSize = 1;
  bool bValid = false;
};
[[nodiscard]] CCharacter FirstCharacter(std::string_view text) noexcept;

// True when `text` is exactly the text that WriteNumeral() gives `nValue` in
// one of the notations: any letters, either case, any large-value style. So
// MMMM, I̅V̅, Mↁ and ⅯⅯⅯⅯ are standard for 4000; Ⅻ, a macron bar and MV̅ are
// not. False for kNoNumeral.
[[nodiscard]] bool IsStandardNumeral(std::string_view text,
                                     std::int32_t nValue);

}  // namespace numeral

#endif  // NUMERAL_NOTATION_H
