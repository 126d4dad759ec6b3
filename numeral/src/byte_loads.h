// Bytes read as a number, the first in the lowest place, on every platform:
// for the word-at-a-time code of the library's fast paths and of numeral's
// (cli/), whose arithmetic on bytes (borrows and carries run towards the high
// end, a hash of a text) needs the bytes in that order. At run time each load
// is one load, byte-reversed on a big-endian machine; in a constant
// expression the bytes are put together one by one.
//
// The one header of the library's private folder that cli/ includes: it is
// header-only and needs nothing else of the library.
#ifndef NUMERAL_SRC_BYTE_LOADS_H
#define NUMERAL_SRC_BYTE_LOADS_H

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace numeral_detail {

// `nBytes` (1, 4 or 8) bytes at `p`.
template <std::size_t nBytes, class TByte>
constexpr std::uint64_t LittleEndian(const TByte* p) noexcept {
  static_assert(nBytes == 1 || nBytes == 4 || nBytes == 8);
  using TWord = std::conditional_t<
      nBytes == 8, std::uint64_t,
      std::conditional_t<nBytes == 4, std::uint32_t, std::uint8_t>>;
  TWord n = 0;
  if (std::is_constant_evaluated() ||
      std::endian::native != std::endian::little) {
    for (std::size_t i = 0; i < nBytes; ++i)
      n |= static_cast<TWord>(TWord{static_cast<unsigned char>(p[i])}
                              << (8 * i));
  } else {
    std::memcpy(&n, p, nBytes);
  }
  return n;
}

// The `nSize` bytes at `p`, 1 to 8 of them, zero bytes above the last, read
// without reaching past their end: two loads that overlap in the middle, or
// three single bytes, so that no branch depends on the size beyond these
// three cases.
template <class TByte>
constexpr std::uint64_t LowBytes(const TByte* p, std::size_t nSize) noexcept {
  const std::size_t n = nSize;
  if (n == 8) return LittleEndian<8>(p);
  if (n >= 4)
    return LittleEndian<4>(p) | LittleEndian<4>(p + n - 4) << (8 * (n - 4));
  return LittleEndian<1>(p) | LittleEndian<1>(p + n / 2) << (8 * (n / 2)) |
         LittleEndian<1>(p + n - 1) << (8 * (n - 1));
}

}  // namespace numeral_detail

#endif  // NUMERAL_SRC_BYTE_LOADS_H
