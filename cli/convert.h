// What `numeral` does with one word: the direction is chosen by the word's
// form or by an option, the value is read by the notation functions of the
// library (or, for an integer, by cli/integer.h), and a word that cannot
// be converted gets a message that names it (cli/messages.h). How the
// answer is written is cli/answer.h.
#ifndef CLI_CONVERT_H
#define CLI_CONVERT_H

#include <cstdint>
#include <string>
#include <string_view>

#include "numeral/notation.h"

namespace cli {

enum class Direction {
  kByForm,  // an optional sign and decimal digits is an integer; else a numeral
  kToNumber,  // every token is a numeral, the digits 1 and 5 included
  kToRoman,   // every token must be an integer
};

struct CConversion {
  Direction eDirection = Direction::kByForm;
  // A numeral must be exactly a text that numeral writes for its value in
  // the form of `notation`, in some choice of letters, case and large-value
  // notation.
  bool bStrict = false;
  numeral::CNotation notation;  // how numerals are written
  // Every answer is the value's cardinal in English words, in lower case,
  // whatever its direction: INT32_MIN too, which has no numeral.
  bool bWords = false;
};

// What a token converts to: a value to write as a numeral or in decimal,
// or, with bWords, as its words.
struct CAnswer {
  std::int32_t nValue = 0;
  bool bNumeral = false;
  bool bWords = false;
};

// numeral writes 0 as N, for nulla, in every notation, and reads N and n
// as 0 when they are the whole word: the empty text that the library and
// CTessel give 0 would be an empty line, which holds no word and so cannot
// be read back. Everything that writes, reads or names the zero numeral
// asks these two.
[[nodiscard]] constexpr std::string_view ZeroNumeral(
    numeral::LetterCase eCase) {
  return eCase == numeral::LetterCase::kLower ? "n" : "N";
}

// True for N and n, the numeral 0 when it is the whole token.
[[nodiscard]] bool IsZeroNumeral(std::string_view text);

// Converts `token` (which may hold any bytes, NUL included). N and n are
// the numeral 0 as a whole token; inside a longer one the message says
// so. The empty token and a lone sign are refused. On success sets
// `answer` and returns true. Otherwise sets `error` to a sentence that
// names the token and says what is wrong, and returns false.
[[nodiscard]] bool Convert(std::string_view token,
                           const CConversion& conversion, CAnswer& answer,
                           std::string& error);

}  // namespace cli

#endif  // CLI_CONVERT_H
