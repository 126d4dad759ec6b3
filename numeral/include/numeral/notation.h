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
// Below 4000 all three give the same text. The form says how each place
// is written:
//   * kSubtractive, the standard numeral: 4 IV, 9 IX, 40 XL, 90 XC, 400 CD,
//     900 CM, as above.
//   * kAdditive: ones and fives only, so 4 IIII, 9 VIIII, 40 XXXX,
//     90 LXXXX, 400 CCCC, 900 DCCCC, and 1999 is MDCCCCLXXXXVIIII. The large
//     values follow it: the vinculum's barred places (4000 is I̅I̅I̅I̅) and
//     the apostrophus's thousands and ten thousands (4000 is MMMM, 9000
//     ↁMMMM, 90,000 ↇↂↂↂↂ).
// Reading needs no form: an additive text reads by the same rule. A
// negative value gets an ASCII '-', 0 the empty text, and kNoNumeral
// (INT32_MIN, whose magnitude does not fit) has no text in any notation.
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
// Explaining. ExplainReading() and ExplainWriting() hand out the steps of
// a reading or a writing, as the reader and the writer take them, to a
// callback; see "Explaining" below.
//
// Nothing here throws or allocates, but NumeralText(), which allocates the
// string it returns and may throw std::bad_alloc, and the explaining
// functions, through which the callback's exceptions pass. Every text that
// WriteNumeral() writes reads back to its value and is standard in its form.
// For callers with a buffer of their own, such as an output buffer, a faster
// writer that may write beyond the text is in numeral/scratch_writer.h.
#ifndef NUMERAL_NOTATION_H
#define NUMERAL_NOTATION_H

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace numeral {

enum class Letters { kAscii, kUnicode };
enum class LetterCase { kUpper, kLower };
enum class LargeValues { kRepeatedM, kVinculum, kApostrophus };
enum class Form { kSubtractive, kAdditive };

struct CNotation {
  Letters eLetters = Letters::kAscii;
  LetterCase eCase = LetterCase::kUpper;
  LargeValues eLarge = LargeValues::kRepeatedM;
  Form eForm = Form::kSubtractive;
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

// Every notation that the writer knows, each letter set (the letters and
// their case) in each style of large values, grouped by form. The strict
// check compares a text with those of one form. A later version may add
// notations; a value not listed here is not one.
[[nodiscard]] std::span<const CNotation> Notations() noexcept;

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
// For callers that read integers with the same signs; it is the reader's
// own.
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
// one of the notations of the form `eForm`: any letters, either case, any
// large-value style. So MMMM, I̅V̅, Mↁ and ⅯⅯⅯⅯ are standard for 4000 in the
// subtractive form; Ⅻ, a macron bar, MV̅ and IIII (for 4) are not. In the
// additive form MMMM, I̅I̅I̅I̅ and IIII are, and IV is not; where the two forms
// write the same text (III, or MMMM for 4000) it is standard in both. False
// for kNoNumeral. It compares `text` with each notation's pieces as they
// are made, so it allocates nothing and walks each notation once.
[[nodiscard]] bool IsStandardNumeral(std::string_view text, std::int32_t nValue,
                                     Form eForm = Form::kSubtractive) noexcept;

// Explaining.
//
// CVisitor<TStep> is how the explaining functions take a callback: a
// reference to any callable with `const TStep&`, kept as a pointer to it
// and a pointer to a function that calls it, so that nothing is copied or
// allocated. The callable must outlive the call that takes it, as a lambda
// written in that call does.
template <class TStep>
class CVisitor {
 public:
  // Implicit, as a callback is; never in place of the copy constructor.
  template <class TCallable,
            class = std::enable_if_t<
                !std::is_same_v<std::remove_cvref_t<TCallable>, CVisitor> &&
                std::is_invocable_v<TCallable&, const TStep&>>>
  // cppcheck-suppress noExplicitConstructor
  CVisitor(TCallable&& callable) noexcept
      : pCallable_(const_cast<void*>(static_cast<const void*>(&callable))),
        pCall_([](void* pCallable, const TStep& step) {
          (*static_cast<std::remove_reference_t<TCallable>*>(pCallable))(step);
        }) {}

  void operator()(const TStep& step) const { pCall_(pCallable_, step); }

 private:
  void* pCallable_;
  void (*pCall_)(void*, const TStep&);
};

// A step of a reading: a run of letters that the rule takes one after the
// other, from the right, all equal and all added or all subtracted, that
// come from one character written once or several times in a row (a
// ligature stands for several letters), or the sign.
enum class Role { kAdded, kSubtracted, kPlusSign, kMinusSign };
// Why a letter was added or subtracted: by the letter to its right.
enum class Reason {
  kRightmost,  // none: the last letter of the text, added
  kLarger,     // larger than it: added
  kSmaller,    // smaller than it: subtracted
  kEqual,      // equal to it: added or subtracted as that one was
  kSign,       // a sign, which is no letter
};
struct CReadingStep {
  // The bytes of the run's characters, bars included: a letter of a
  // ligature has the ligature's bytes, and so has each of its letters.
  std::size_t nOffset = 0;
  std::size_t nSize = 0;
  std::size_t nCount = 0;   // letters in the run; 1 for a sign
  char32_t cCodePoint = 0;  // the character, without its bars
  // What the character stands for: its ASCII letters (I for 1, i and Ⅰ, XII
  // for Ⅻ, M for ↀ), empty for ↁ ↂ ↇ ↈ, which no letter writes, and for a
  // sign. It points into the library's constant tables.
  std::string_view letters;
  std::int32_t nLetter = 0;  // the value of each letter without its bars
  std::int64_t nFactor = 1;  // the bars': 1, 1000, 1,000,000, ...
  // Each letter with its bars; a value beyond the 32-bit range counts as
  // 2^31, as does a factor, so that the sums stay in 64 bits.
  std::int64_t nValue = 0;
  Role eRole = Role::kAdded;
  Reason eReason = Reason::kRightmost;  // that of the run's rightmost letter
};

// Reads `text` exactly as ReadNumeral() does, through the same code, and
// returns the same reading; on the way it hands `visitor` the steps of the
// reading in the order the rule takes them: the letters from the right,
// then the sign. The run's letters after its rightmost one are each equal
// to their right-hand neighbour and go its way, so a word of a million I
// is one step. nCount times nValue, added or subtracted, summed over the
// steps and negated by a minus sign, is the value. A text refused for a
// character, or for its size beyond 2^31 bytes, gets no step at all; a
// text out of range by its value gets all of them.
CReading ExplainReading(std::string_view text, CVisitor<CReadingStep> visitor);

// A step of a writing: one piece of the text, from the left, as the writer
// copies it from its tables.
enum class Place {
  kSign,              // the '-' of a negative value
  kOnes,              // a decimal place of a value below 4000; with bars
  kTens,              //   each of its characters is worth 1000 times more
  kHundreds,          //   per bar: the vinculum's thousands have one, its
  kThousands,         //   millions two
  kTenThousands,      // the apostrophus: ↂ ↇ ↈ
  kHundredThousands,  // the apostrophus: one ↈ per 100,000
};
struct CWritingStep {
  Place ePlace = Place::kOnes;
  int nBars = 0;  // bars after each character of the piece
  // The piece, written nTimes in a row: more than once only for one M per
  // thousand (kThousands of kRepeatedM) and one ↈ per 100,000. It points
  // into the library's constant tables.
  std::string_view text;
  std::size_t nTimes = 1;
  std::int32_t nValue = 0;  // what the piece is worth, nTimes included
  // A smaller character before a larger one: IV, CM, I̅X̅, Mↁ, ↂↈ...
  bool bSubtractivePair = false;
};

// Hands `visitor` the pieces that WriteNumeral() writes for `nValue` in
// `notation`, through the same walk of the same tables, from the left; a
// place with nothing to write gives no piece. The pieces joined are the
// text, and their values add up to the value's magnitude. kNoNumeral
// gives none.
void ExplainWriting(std::int32_t nValue, const CNotation& notation,
                    CVisitor<CWritingStep> visitor);

}  // namespace numeral

#endif  // NUMERAL_NOTATION_H
