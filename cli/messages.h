// How `numeral`'s messages show what they name, and the messages that
// Convert() gives, put together from the phrases of cli/texts.h.
#ifndef CLI_MESSAGES_H
#define CLI_MESSAGES_H

#include <cstdint>
#include <string>
#include <string_view>

#include "numeral/notation.h"

namespace cli {

// The token as a message shows it, in single quotes: valid, printable UTF-8
// as it is; invalid bytes, C0 controls, DEL, the quote and the backslash as
// \xNN; a combining mark that starts the token as \uXXXX; every other code
// point of the general categories Cc, Cf, Zl, Zp and Zs but the space U+0020,
// and those with the property Bidi_Control or Default_Ignorable_Code_Point, as
// \uXXXX, or \UXXXXXXXX above U+FFFF. A token of more than 32 characters is cut
// after the 32nd, never inside one, and followed by "...".
[[nodiscard]] std::string Quote(std::string_view token);

// `text` as Quote() shows it, whole and without the quotes: for output that
// echoes a part of a token.
[[nodiscard]] std::string Escape(std::string_view text);

// The version of Unicode whose data files give the set that Quote() escapes.
inline constexpr std::string_view kEscapesUnicodeVersion = "15.0.0";

// The token, quoted, and then `why`, a phrase that says what is wrong.
[[nodiscard]] std::string Refusal(std::string_view token, std::string_view why);

// Why `token`, whose sign is `sign`, is not an integer: it has thousands
// separators, which are not read, or it is anything else.
[[nodiscard]] std::string NotIntegerMessage(std::string_view token,
                                            const numeral::CSign& sign);

// Why the reader refused `token`: out of range, a bar with nothing to
// carry, N inside a longer word, or the first character that is not a
// numeral's.
[[nodiscard]] std::string NotNumeralMessage(std::string_view token,
                                            const numeral::CReading& reading);

// The numeral that numeral writes for `nValue`, which is not kNoNumeral,
// in `notation` (N or n for 0), cut after its 32nd character as Quote()
// cuts a word and followed by "...", so that a line that names it stays
// short whatever the value.
[[nodiscard]] std::string ShownNumeral(std::int32_t nValue,
                                       const numeral::CNotation& notation);

// The name of a form in a message: "standard", "additive", "form 4".
[[nodiscard]] std::string FormName(numeral::Form eForm);

// Why a strict reading refused `token`, which reads as `nValue`: that it
// is not a numeral of the form of `notation`, which it names, and the
// numeral for the value in `notation` as ShownNumeral() shows it, which
// --explain names too; or that the value has none.
[[nodiscard]] std::string NotStandardMessage(
    std::string_view token, std::int32_t nValue,
    const numeral::CNotation& notation);

}  // namespace cli

#endif  // CLI_MESSAGES_H
