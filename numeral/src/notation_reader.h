// What the notation reader (notation_reader.cpp) shows of itself beyond
// ReadNumeral(): its size bound, beyond which only a text of ASCII letters
// is summed, and the refusal of a longer text. A test builds a reader with a
// bound of its own choosing from them, to cross the bound where a text of
// 2^31 bytes cannot be held: on 32-bit targets, under an emulator or a
// sanitizer.
#ifndef NUMERAL_SRC_NOTATION_READER_H
#define NUMERAL_SRC_NOTATION_READER_H

#include <cstddef>
#include <string_view>

#include "numeral/notation.h"

namespace numeral_detail {

inline constexpr std::size_t kLongestSummed = std::size_t{1} << 31;

// For a text beyond the bound: true when it is not summed, for it is not
// all ASCII letters after its sign, with its reading, the first character
// error or, without one, kOutOfRange.
[[nodiscard]] bool RefusedBeyondBound(std::string_view text,
                                      numeral::CReading& reading);

}  // namespace numeral_detail

#endif  // NUMERAL_SRC_NOTATION_READER_H
