// --in-text --words: a converted numeral (or, with --to-roman, integer)
// written as the words a reader says in its place.
//
// How it is said follows from its kind and its rule:
//   * regnal: "the" and the ordinal, Henry the Eighth, Louis the
//     Fourteenth's court; and the ordinal alone where "the" stands before
//     it already, after a name, whatever rule converted it (Henry the
//     VIII: Henry the Eighth);
//   * ordinal: the ordinal, the fourteenth century, the Thirty-third
//     Olympiad; and any numeral with an ordinal ending, before a word that
//     counts (century, Corps) or before a book of the Bible (II Kings:
//     Second Kings), whatever rule converted it;
//   * year: as a year is said, Nineteen Ninety-nine; a date's month as its
//     name, 12 April 1999;
//   * title, section and page: the cardinal, World War Two, Chapter
//     Fourteen, p. twelve, (four);
//   * joined, a range's or a list's later end: as the numeral it is joined
//     to, Chapters Three-Six, Popes Pius the Eleventh and the Twelfth.
// Its case follows the text: in a line in capitals, capitals; a numeral in
// capitals gives capitalised words (Fourteen, Nineteen Ninety-nine), one in
// lower case lower case; an integer takes the case of the word before it.
// An ordinal takes the case of the word it counts, the word after it (the
// fourteenth century, Fourth Corps). A word that begins a sentence, after
// a full stop, or an ordinal at a line's start, takes a capital. A month
// and a regnal ordinal always do, but for "the" (Henry the Eighth).
#ifndef CLI_IN_TEXT_SPOKEN_H
#define CLI_IN_TEXT_SPOKEN_H

#include <charconv>
#include <cstddef>
#include <cstdint>

#include "cli/in_text/rules.h"
#include "numeral/number_words.h"

namespace cli::in_text {

enum class Saying : std::uint8_t {
  kCardinal,  // fourteen
  kOrdinal,   // fourteenth
  kRegnal,    // the Fourteenth
  kNamed,     // Fourteenth, a regnal number after "the": Louis the XIV
  kYear,      // nineteen ninety-nine
  kMonth,     // April
};

// How a numeral that `rule` converted as `eKind` (never kJoined: a joined
// one is said as its partner) is said.
[[nodiscard]] Saying SayingOf(const CRule& rule, Kind eKind);

// What the text shows around a numeral that decides the case of its words.
struct CCaseFacts {
  bool bCaps = false;   // its line is in capitals
  bool bUpper = false;  // the numeral is in capitals (an integer: the word
                        // before it starts with one)
  // The shape of the word after it (characters.h), kShapeOther when none.
  std::uint8_t eNextShape = 0;
  bool bLineStart = false;  // the first word of its line
  bool bAfterStop = false;  // after a full stop that ends a sentence
};

[[nodiscard]] numeral::WordCase CaseOf(Saying eSaying, const CCaseFacts& facts);

// The most bytes WriteSaid() writes: "the " and the longest words.
inline constexpr std::size_t kSaidMax = numeral::kNumberWordsMax + 4;

// Writes `nValue` said as `eSaying` in `eCase` into [pFirst, pLast), as
// numeral::WriteNumberWords() writes. A month is 1 to 12.
[[nodiscard]] std::to_chars_result WriteSaid(char* pFirst, char* pLast,
                                             std::int32_t nValue,
                                             Saying eSaying,
                                             numeral::WordCase eCase);

}  // namespace cli::in_text

#endif  // CLI_IN_TEXT_SPOKEN_H
