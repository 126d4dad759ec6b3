// The integer that a word spells, when it is a sign and decimal digits:
// any number of digits, leading zeros included, read eight at a time
// (cli/decimal.h), so that the usual word of a few digits is one step.
#ifndef CLI_INTEGER_H
#define CLI_INTEGER_H

#include <cstdint>
#include <string_view>

#include "numeral/notation.h"

namespace cli {

// The integer that `token` spells, when it is its `sign` (as ReadSign()
// found it) and then only decimal digits: true, and either the value or,
// beyond 32 bits, `bOutOfRange`. False when it is not an integer.
[[nodiscard]] bool ReadInteger(std::string_view token,
                               const numeral::CSign& sign, std::int32_t& nValue,
                               bool& bOutOfRange);

}  // namespace cli

#endif  // CLI_INTEGER_H
