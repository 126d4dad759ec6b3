// The byte masks' twins against a byte-by-byte reading of the same
// sixteen bytes: every byte value at every place, among random others,
// so that a borrow or carry between bytes, or the order of the bytes on
// a big-endian machine, shows as a wrong bit.
#include "cli/bytes/byte_masks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>

namespace {

using CBytes = std::array<char, 16>;

std::uint32_t EqualOf(const CBytes& bytes, char c) {
  std::uint32_t nMask = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i)
    nMask |= std::uint32_t{bytes[i] == c} << i;
  return nMask;
}

std::uint64_t WordOf(const CBytes& bytes, std::size_t nFirst,
                     std::size_t nKept) {
  std::uint64_t n = 0;
  for (std::size_t i = 0; i < 8; ++i)
    if (nFirst + i < nKept)
      n |= std::uint64_t{static_cast<unsigned char>(bytes[nFirst + i])}
           << (8 * i);
  return n;
}

template <class TBytes>
void CheckTwin(const char* szTwin) {
  SCOPED_TRACE(szTwin);
  std::mt19937 random(16);
  std::uniform_int_distribution<int> byte(0, 255);
  for (std::size_t nAt = 0; nAt < 16; ++nAt)
    for (int nByte = 0; nByte < 256; ++nByte) {
      CBytes bytes;
      std::generate(bytes.begin(), bytes.end(),
                    [&] { return static_cast<char>(byte(random)); });
      bytes[nAt] = static_cast<char>(nByte);
      const typename TBytes::CBlock block = TBytes::Load(bytes.data());
      for (const char c : {bytes[nAt], static_cast<char>(nByte ^ 0x80),
                           static_cast<char>(nByte - 1), '\0', '\n'}) {
        SCOPED_TRACE("byte " + std::to_string(nByte) + " at " +
                     std::to_string(nAt) + ", c " + std::to_string(int{c}));
        ASSERT_EQ(TBytes::EqualMask(block, c), EqualOf(bytes, c));
      }
      const std::size_t nKept = (nAt + static_cast<std::size_t>(nByte)) % 17;
      const typename TBytes::CBlock prefix = TBytes::Prefix(block, nKept);
      ASSERT_EQ(TBytes::Low(prefix), WordOf(bytes, 0, nKept)) << nKept;
      ASSERT_EQ(TBytes::High(prefix), WordOf(bytes, 8, nKept)) << nKept;
      ASSERT_EQ(TBytes::High(block), WordOf(bytes, 8, 16));
    }
}

TEST(ByteMasks, TwinsReadSixteenBytesAsOneByOne) {
  CheckTwin<cli::bytes::CPortable>("portable");
#ifdef CLI_BYTES_HAVE_SSE2
  CheckTwin<cli::bytes::CSse2>("SSE2");
#endif
}

}  // namespace
