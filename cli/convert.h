// What `numeral` does with one token: the direction is chosen by the
// token's form or by an option, the value is read and written by the
// notation functions of the library, and a token that cannot be converted
// gets a message that names it.
#ifndef CLI_CONVERT_H
#define CLI_CONVERT_H

#include <cstddef>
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
};

// What a token converts to: a value to write as a numeral or in decimal.
struct CAnswer {
  std::int32_t nValue = 0;
  bool bNumeral = false;
};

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

// The answer's line: AnswerRoom() bytes are enough for WriteAnswer(), which
// writes the text (N for the numeral 0) and a line end at `pOut` and
// returns the end; the rest of the room may be overwritten. AnswerRoom()
// is exact for the text; AnswerRoomBound(), at least as large, is the
// quick one for the output buffer.
[[nodiscard]] std::size_t AnswerRoom(const CAnswer& answer,
                                     const numeral::CNotation& notation);
[[nodiscard]] std::size_t AnswerRoomBound(const CAnswer& answer,
                                          const numeral::CNotation& notation);
char* WriteAnswer(const CAnswer& answer, const numeral::CNotation& notation,
                  char* pOut);

// The token as a message shows it, in single quotes: valid, printable UTF-8
// as it is; invalid bytes, C0 controls, DEL, the quote and the backslash as
// \xNN; every other code point of the general categories Cc, Cf, Zl, Zp
// and Zs but the space U+0020, and those with the property Bidi_Control or
// Default_Ignorable_Code_Point, as \uXXXX, or \UXXXXXXXX above U+FFFF. A
// token of more than 32 characters is cut after the 32nd, never inside
// one, and followed by "...".
[[nodiscard]] std::string Quote(std::string_view token);

// `text` as Quote() shows it, whole and without the quotes: for output that
// echoes a part of a token.
[[nodiscard]] std::string Escape(std::string_view text);

// The version of Unicode whose data files give the set that Quote() escapes.
inline constexpr std::string_view kEscapesUnicodeVersion = "15.0.0";

}  // namespace cli

#endif  // CLI_CONVERT_H
