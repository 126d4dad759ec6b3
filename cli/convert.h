// What `numeral` does with one token: the direction is chosen by the
// token's form or by an option, the value is read and written by the
// notation functions of the library, and a token that cannot be converted
// gets a message that names it.
#ifndef CLI_CONVERT_H
#define CLI_CONVERT_H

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
  // A numeral must be exactly a text that numeral writes for its value, in
  // some choice of letters, case and large-value notation.
  bool bStrict = false;
  numeral::CNotation notation;  // how numerals are written
};

// Converts `token` (which may hold any bytes, NUL included). On success
// appends the answer and a line end to `answer` and returns true. Otherwise
// leaves `answer` alone, sets `error` to a sentence that names the token and
// says what is wrong, and returns false.
[[nodiscard]] bool Convert(std::string_view token,
                           const CConversion& conversion, std::string& answer,
                           std::string& error);

// The token as a message shows it, in single quotes: valid, printable UTF-8
// as it is; invalid bytes, C0 controls, DEL, the quote and the backslash as
// \xNN; C1 controls and the invisible characters that can reorder or hide
// text on a terminal as \uNNNN. A token of more than 32 characters is cut
// after the 32nd, never inside one, and followed by "...".
[[nodiscard]] std::string Quote(std::string_view token);

}  // namespace cli

#endif  // CLI_CONVERT_H
