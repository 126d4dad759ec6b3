// A word read as a numeral, for the detector: the standard numerals of
// 1 to 3999 in ASCII letters of one case or in the Number Forms letters,
// with an ordinal ending that fits (XIVth); the word list's numerals that
// are words; and the integers that --to-roman writes as numerals.
#ifndef CLI_IN_TEXT_NUMERAL_WORD_H
#define CLI_IN_TEXT_NUMERAL_WORD_H

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace cli::in_text {

// The longest word that may be a candidate; a longer one is passed on.
inline constexpr std::size_t kMaxWord = 48;

// A word as a numeral: the letters' value and case, and the ordinal ending
// after them.
struct CNumeralWord {
  std::int32_t nValue = 0;
  bool bUpper = false;
  bool bNumberForms = false;
  std::size_t nLetters = 0;
  std::string_view letters;
  std::string_view ending;
};

// `word` as a numeral, its ending in lower case or, in a line in capitals
// (`bCaps`), in upper case; false when it is none.
[[nodiscard]] bool ReadNumeralWord(std::string_view word, bool bCaps,
                                   CNumeralWord& out);

// A numeral that the word list has as a word, in the numeral's case or, in
// a line in capitals, in any.
[[nodiscard]] bool IsListedWord(std::string_view word, bool bCaps);
// The same in two steps, for a caller that asks of one word in more than
// one way: the cases the word list has `word` in (kListListedLower,
// kListListedUpper of lexicons.h), and from them the answer above.
[[nodiscard]] std::uint32_t ListedCases(std::string_view word);
[[nodiscard]] bool IsListedAs(std::uint32_t nCases, std::string_view word,
                              bool bCaps);

// The numerals that a label, an enumerator or a heading takes although the
// word list has them: the ones a list starts with.
[[nodiscard]] bool IsListNumeral(std::string_view letters);

// A lone C, D, L or M: a letter far more often than a number.
[[nodiscard]] bool IsLoneHundredLetter(const CNumeralWord& numeral);

// The value of a numeral that has passed, from its first letters in lower
// case; 0 when they are cut (`bCut`) or spell none.
[[nodiscard]] std::int32_t ValueOf(std::string_view lower, bool bCut);

// The integers that --to-roman writes as numerals: 1 to 3999 in decimal
// digits, without leading zeros. 0 for any other word.
[[nodiscard]] std::int32_t RomanableInteger(std::string_view word);

}  // namespace cli::in_text

#endif  // CLI_IN_TEXT_NUMERAL_WORD_H
