// The notation reader's size bound: beyond it only a text of ASCII letters
// is summed (see ReadNumeral()). The reader with a bound of the caller's
// choosing lets a test cross the bound where a text of 2^31 bytes cannot be
// held: on 32-bit targets, under an emulator or a sanitizer.
#ifndef NUMERAL_SRC_READING_BOUND_H
#define NUMERAL_SRC_READING_BOUND_H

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

// ReadNumeral(text) with `nLongestSummed` in place of kLongestSummed.
[[nodiscard]] numeral::CReading ReadNumeralWithin(
    std::string_view text, std::size_t nLongestSummed) noexcept;

}  // namespace numeral_detail

#endif  // NUMERAL_SRC_READING_BOUND_H
