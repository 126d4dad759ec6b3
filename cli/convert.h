// What `numeral` does with one token: the direction is chosen by the
// token's form or by an option, the value goes through CTessel, and a token
// that cannot be converted gets a message that names it.
#ifndef CLI_CONVERT_H
#define CLI_CONVERT_H

#include <string>
#include <string_view>

namespace cli {

enum class Direction {
  kByForm,  // an optional sign and decimal digits is an integer; else a numeral
  kToNumber,  // every token is a numeral, the digits 1 and 5 included
  kToRoman,   // every token must be an integer
};

struct CConversion {
  Direction eDirection = Direction::kByForm;
  // A numeral must be exactly the standard form of its value, in upper or
  // in lower case.
  bool bStrict = false;
  bool bLower = false;  // write numerals in lower case
};

// Converts `token` (which may hold any bytes, NUL included). On success
// appends the answer and a line end to `answer` and returns true. Otherwise
// leaves `answer` alone, sets `error` to a sentence that names the token and
// says what is wrong, and returns false.
[[nodiscard]] bool Convert(const std::string& token,
                           const CConversion& conversion, std::string& answer,
                           std::string& error);

// The token as a message shows it: in single quotes, with bytes outside
// printable ASCII (and the quote and backslash) escaped as \xNN, and cut
// short, followed by "...", when it is long.
[[nodiscard]] std::string Quote(std::string_view token);

}  // namespace cli

#endif  // CLI_CONVERT_H
