// A number as the English words a reader says: its cardinal (one thousand
// nine hundred ninety-nine), its ordinal (fourteenth) or, for a year, as a
// year is said (nineteen ninety-nine), in lower case, capitalized or all
// capitals, for every signed 32-bit value. Written as <charconv> writes:
// into a caller's buffer, with a result of ptr and errc; nothing here
// allocates or throws.
//
// The words follow The Chicago Manual of Style for numbers spelled out,
// which writes them in American usage:
//   * a hyphen joins the tens and the ones from twenty-one to ninety-nine,
//     and their ordinals (twenty-first); no other words are joined (one
//     hundred, two thousand, eleven);
//   * no "and" after hundred, thousand or million, as American usage
//     writes them (British usage says "one hundred and one"): 1999 is one
//     thousand nine hundred ninety-nine;
//   * the scales are the short ones, thousand, million and billion, each
//     named after the group of three digits it counts, and a group of
//     zeros is left out: 1,000,001 is one million one;
//   * a negative value begins with "minus" (minus fifteen, minus first),
//     and 0 is zero (zeroth).
// The ordinal changes only the last word: first, second, third, fifth,
// eighth, ninth and twelfth are irregular, a word in -y ends in -ieth
// (twentieth), and the others add -th (fourth, hundredth, millionth).
//
// A year from 1000 to 9999 is said as years are said in American English,
// which no style guide prescribes, by the first of these rules that fits:
//   1. its last three digits below 10, the cardinal: 2000 two thousand,
//      2001 two thousand one, 1005 one thousand five, which is how the
//      years 2000 to 2009 are said;
//   2. its last two digits 00, its first two and "hundred": 1900 nineteen
//      hundred, 1100 eleven hundred;
//   3. its tens digit 0, its first two, "oh" and the last digit: 1905
//      nineteen oh five;
//   4. otherwise its two pairs of digits: 1999 nineteen ninety-nine, 1066
//      ten sixty-six, 2010 twenty ten, 2026 twenty twenty-six.
// Rule 4 says 2010 as twenty ten, the same pairs that say 1066 as ten
// sixty-six; rule 1 keeps the thousands for the years whose pairs would be
// a round number and "oh". A year below 1000 (and below 0) or above 9999
// is its cardinal: 476 four hundred seventy-six.
//
// Case: kLower writes every letter in lower case; kUpper every letter in
// capitals (TWENTY-FIRST); kCapitalized gives each word a capital and
// keeps the part after a hyphen in lower case (Twenty-first, One Thousand
// Nine Hundred Ninety-nine, Nineteen Oh Five), as The Chicago Manual of
// Style capitalizes a title: a hyphenated spelled-out number is one word
// whose second part takes no capital.
#ifndef NUMERAL_NUMBER_WORDS_H
#define NUMERAL_NUMBER_WORDS_H

#include <charconv>
#include <cstddef>
#include <cstdint>

namespace numeral {

enum class WordStyle { kCardinal, kOrdinal, kYear };
enum class WordCase { kLower, kCapitalized, kUpper };

struct CWording {
  WordStyle eStyle = WordStyle::kCardinal;
  WordCase eCase = WordCase::kLower;
};

// The most bytes that WriteNumberWords() writes for any value, style and
// case: the ordinal of -1,777,777,777, minus one billion seven hundred
// seventy-seven million ... seven hundred seventy-seventh. A buffer of this
// size always suffices, as one of std::numeric_limits<T>::digits10 + 2
// does for std::to_chars.
inline constexpr std::size_t kNumberWordsMax = 120;

// Writes the words of `nValue` in `wording`, ASCII only and with no NUL,
// into [pFirst, pLast), as std::to_chars does: on success it returns the
// end of the text and std::errc{}. When the words do not fit it returns
// {pLast, std::errc::value_too_large}, and the range then holds
// unspecified bytes. It never writes at or beyond pLast.
[[nodiscard]] std::to_chars_result WriteNumberWords(
    char* pFirst, char* pLast, std::int32_t nValue,
    const CWording& wording = {}) noexcept;

}  // namespace numeral

#endif  // NUMERAL_NUMBER_WORDS_H
