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
//   * ASCII texts without NUL give exactly what CTessel::RomanToArabic
//     gives, a value or a refusal: either case, 1 and 5 for I and V, a
//     leading '+' or '-'. (The class reads a C string, so it stops at a
//     NUL; here a NUL is a byte like any other, outside the notation.)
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
// character, for an invalid UTF-8 sequence (kInvalidUtf8, its first byte),
// a valid character outside the notation (kNotNumeralCharacter) and a mark
// with no numeral character before it (kMarkWithoutCharacter). A text whose
// value, or the value of one of its characters, lies outside the 32-bit
// range is refused as kOutOfRange, and so is every text of more than 2^31
// bytes that holds a character beyond ASCII after its sign and has no
// character error. Up to
// that size no sum of characters can leave 64 bits; beyond it only ASCII
// letters, at most 1000 a byte, are summed, so that an ASCII text of any
// size reads as CTessel reads it. The character errors come first: the
// first one from the left is reported whatever the value.
//
// Nothing here throws or allocates, but NumeralText(), which allocates the
// string it returns and may throw std::bad_alloc. Every text that
// WriteNumeral() writes reads back to its value and is standard.
#ifndef NUMERAL_NOTATION_H
#define NUMERAL_NOTATION_H

#include <charconv>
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

// Writing.
//
// WriteNumeral(pFirst, pLast, ...) writes the text, with no NUL, into
// [pFirst, pLast), as std::to_chars does: on success it returns the end of
// the text and std::errc{}. When the text does not fit it returns
// {pLast, std::errc::value_too_large}, and for kNoNumeral, which has no
// text, {pFirst, std::errc::invalid_argument}; the range then holds
// unspecified bytes. It never writes at or beyond pLast.
[[nodiscard]] std::to_chars_result WriteNumeral(
    char* pFirst, char* pLast, std::int32_t nValue,
    const CNotation& notation) noexcept;

// The text's exact size in bytes; 0 for 0 and for kNoNumeral.
[[nodiscard]] std::size_t NumeralSize(std::int32_t nValue,
                                      const CNotation& notation) noexcept;

// The fast path for callers that format into a buffer of their own, such
// as an output buffer: WriteNumeral(nValue, notation, pOut) writes the text
// at `pOut` and returns its end, copying whole table pieces, so that it may
// overwrite up to kNumeralScratch bytes after the text. `pOut` must have
// NumeralRoom() bytes, which is exactly NumeralSize() + kNumeralScratch.
// For kNoNumeral it writes nothing and returns `pOut`.
inline constexpr std::size_t kNumeralScratch = 32;
[[nodiscard]] std::size_t NumeralRoom(std::int32_t nValue,
                                      const CNotation& notation) noexcept;
[[nodiscard]] char* WriteNumeral(std::int32_t nValue, const CNotation& notation,
                                 char* pOut) noexcept;

// The text in a string of exactly its size, so that a short text stays in
// the string's own storage; empty for kNoNumeral.
[[nodiscard]] std::string NumeralText(std::int32_t nValue,
                                      const CNotation& notation);

// Reading.
enum class ReadError {
  kNone,
  kInvalidUtf8,           // a byte that starts no valid UTF-8 sequence
  kNotNumeralCharacter,   // a valid character outside the notation
  kMarkWithoutCharacter,  // a bar first in the text or right after a sign
  kOutOfRange,            // a value outside the signed 32-bit range
};

struct CReading {
  std::int32_t nValue = 0;  // the value, when eError is kNone
  ReadError eError = ReadError::kNone;
  // For the three character errors, the offending character: its byte
  // offset and size (1 for kInvalidUtf8) and, but for kInvalidUtf8, its
  // code point. All 0 for the others.
  std::size_t nOffset = 0;
  std::size_t nSize = 0;
  char32_t cCodePoint = 0;

  [[nodiscard]] bool Ok() const noexcept { return eError == ReadError::kNone; }
};

// Reads `text` (any bytes, NUL included, not NUL-terminated). The empty
// text, and a lone sign, are 0.
[[nodiscard]] CReading ReadNumeral(std::string_view text) noexcept;

// The sign at the front of `text` as the reader takes it: '+', '-' or
// U+2212 MINUS SIGN, and its size in bytes; size 0 when there is none.
// For callers that read integers with the same signs.
struct CSign {
  bool bNegative = false;
  std::size_t nSize = 0;
};
[[nodiscard]] CSign ReadSign(std::string_view text) noexcept;

// The first character of `text` as the reader sees it: a code point and
// its size in bytes, or, for an invalid UTF-8 sequence, its first byte
// alone (nSize 1) with bValid false. For the empty text, size 0, so that a
// caller walking a text by its sizes stops there. For callers that show a
// text or walk it character by character as the reader does.
struct CCharacter {
  char32_t cCodePoint = 0;
  std::size_t nSize = 0;
  bool bValid = false;
};
[[nodiscard]] CCharacter FirstCharacter(std::string_view text) noexcept;

// True when `text` is exactly the text that WriteNumeral() gives `nValue` in
// one of the notations: any letters, either case, any large-value style. So
// MMMM, I̅V̅, Mↁ and ⅯⅯⅯⅯ are standard for 4000; Ⅻ, a macron bar and MV̅ are
// not. False for kNoNumeral. It compares `text` with each notation's pieces
// as they are made, so it allocates nothing and walks each notation once.
[[nodiscard]] bool IsStandardNumeral(std::string_view text,
                                     std::int32_t nValue) noexcept;

}  // namespace numeral

#endif  // NUMERAL_NOTATION_H
