// Bytes read as a number, the first in the lowest place, on every
// platform: for the word-at-a-time tricks of the hot path, whose
// arithmetic on bytes (borrows and carries run towards the high end) needs
// the bytes in that order. One load, byte-reversed on a big-endian machine.
#ifndef CLI_LITTLE_ENDIAN_H
#define CLI_LITTLE_ENDIAN_H

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace cli {

// `nBytes` (1, 2, 4 or 8) bytes at `p`.
template <std::size_t nBytes>
std::uint64_t LittleEndian(const char* p) noexcept {
  using TWord = std::conditional_t<
      nBytes == 8, std::uint64_t,
      std::conditional_t<
          nBytes == 4, std::uint32_t,
          std::conditional_t<nBytes == 2, std::uint16_t, std::uint8_t>>>;
  static_assert(sizeof(TWord) == nBytes);
  TWord w = 0;
  std::memcpy(&w, p, nBytes);
  if constexpr (std::endian::native == std::endian::big && nBytes > 1) {
    TWord nReversed = 0;
    for (std::size_t i = 0; i < nBytes; ++i, w >>= 8)
      nReversed = static_cast<TWord>(nReversed << 8 | (w & 0xFF));
    w = nReversed;
  }
  return w;
}

}  // namespace cli

#endif  // CLI_LITTLE_ENDIAN_H
