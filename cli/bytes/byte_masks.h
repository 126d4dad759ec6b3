// Sixteen bytes at a time and the masks of the bytes of a class among
// them, bit i for byte i: the helpers of numeral's word-at-a-time scans,
// the one home of them. Two twins give the same masks on every platform:
// CSse2, the SSE2 instructions of every x86-64 processor, and CPortable,
// plain C++ on 64-bit words read in little-endian order (cli/little_endian.h),
// so that the masks are the same on a big-endian or a 32-bit machine.
// CNative is the twin that the product uses; the tests run both where both
// build.
//
// A twin T provides:
//   T::CBlock                  -- sixteen bytes held;
//   T::Load(p)                 -- the sixteen bytes at p, which must all be
//                                 readable;
//   T::EqualMask(block, c)     -- the bytes equal to c;
//   T::AnyEqualMask(block, set) -- the bytes equal to any byte of set;
//   T::RangeMask(block, lo, hi) -- the bytes from lo to hi, both ASCII;
//   T::HighMask(block)         -- the bytes from 0x80;
//   T::BitMask<b>(block)       -- the bytes with bit b (0 to 7) set;
//   T::WithBits(block, c)      -- every byte ORed with c;
//   T::Prefix(block, n)        -- the first n bytes, 0 to 16, zeros after;
//   T::Low(block), T::High(block) -- bytes 0 to 7 and 8 to 15 as numbers,
//                                 the first in the lowest place.
#ifndef CLI_BYTES_BYTE_MASKS_H
#define CLI_BYTES_BYTE_MASKS_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "cli/little_endian.h"

#if defined(__SSE2__) && (defined(__x86_64__) || defined(_M_X64))
#include <emmintrin.h>
#define CLI_BYTES_HAVE_SSE2 1
#endif

namespace cli::bytes {

// Sixteen bytes, aligned for one SSE2 load.
struct alignas(16) CBlockBytes {
  std::array<unsigned char, 16> bytes;
};

// Row n keeps the first n of sixteen bytes: n bytes 0xFF, then zeros.
constexpr std::array<CBlockBytes, 17> MakePrefixMasks() {
  std::array<CBlockBytes, 17> masks{};
  for (std::size_t n = 0; n < masks.size(); ++n)
    for (std::size_t i = 0; i < n; ++i) masks[n].bytes[i] = 0xFF;
  return masks;
}
inline constexpr std::array<CBlockBytes, 17> kPrefixMasks = MakePrefixMasks();

struct CPortable {
  struct CBlock {
    std::uint64_t nLow;
    std::uint64_t nHigh;
  };

  [[nodiscard]] static CBlock Load(const char* p) noexcept {
    return {LittleEndian<8>(p), LittleEndian<8>(p + 8)};
  }

  [[nodiscard]] static std::uint32_t EqualMask(const CBlock& block,
                                               char c) noexcept {
    const std::uint64_t nEvery = kOnes * static_cast<unsigned char>(c);
    return ZeroBytes(block.nLow ^ nEvery) | ZeroBytes(block.nHigh ^ nEvery)
                                                << 8;
  }

  [[nodiscard]] static std::uint32_t AnyEqualMask(
      const CBlock& block, std::string_view set) noexcept {
    std::uint64_t nLow = 0;
    std::uint64_t nHigh = 0;
    for (const char c : set) {
      const std::uint64_t nEvery = kOnes * static_cast<unsigned char>(c);
      nLow |= ZeroHighBits(block.nLow ^ nEvery);
      nHigh |= ZeroHighBits(block.nHigh ^ nEvery);
    }
    return Gather(nLow) | Gather(nHigh) << 8;
  }

  [[nodiscard]] static std::uint32_t RangeMask(const CBlock& block, char cLow,
                                               char cHigh) noexcept {
    return InRange(block.nLow, cLow, cHigh) | InRange(block.nHigh, cLow, cHigh)
                                                  << 8;
  }

  [[nodiscard]] static std::uint32_t HighMask(const CBlock& block) noexcept {
    return Gather(block.nLow & ~kLow7) | Gather(block.nHigh & ~kLow7) << 8;
  }

  // Bit b of each byte, shifted to its byte's high bit; the bits shifted
  // into the next byte are masked off.
  template <int b>
  [[nodiscard]] static std::uint32_t BitMask(const CBlock& block) noexcept {
    return Gather((block.nLow << (7 - b)) & ~kLow7) |
           Gather((block.nHigh << (7 - b)) & ~kLow7) << 8;
  }

  [[nodiscard]] static CBlock WithBits(const CBlock& block, char c) noexcept {
    const std::uint64_t nEvery = kOnes * static_cast<unsigned char>(c);
    return {block.nLow | nEvery, block.nHigh | nEvery};
  }

  [[nodiscard]] static CBlock Prefix(const CBlock& block,
                                     std::size_t n) noexcept {
    const auto& mask = kPrefixMasks[n].bytes;
    return {block.nLow & LittleEndian<8>(mask.data()),
            block.nHigh & LittleEndian<8>(mask.data() + 8)};
  }

  [[nodiscard]] static std::uint64_t Low(const CBlock& block) noexcept {
    return block.nLow;
  }
  [[nodiscard]] static std::uint64_t High(const CBlock& block) noexcept {
    return block.nHigh;
  }

 private:
  static constexpr std::uint64_t kOnes = 0x0101010101010101;
  static constexpr std::uint64_t kLow7 = 0x7F * kOnes;

  // The high bit of each zero byte of w, exactly: adding 0x7F to a byte's
  // low seven bits sets its high bit unless they are all zero, and no
  // carry crosses into the next byte, so no byte's result hangs on
  // another's.
  [[nodiscard]] static std::uint64_t ZeroHighBits(std::uint64_t w) noexcept {
    return ~(((w & kLow7) + kLow7) | w) & ~kLow7;
  }
  // Bit i for the high bit of byte i of `nHighBits`, which holds only high
  // bits: one multiply gathers the eight, each into its own place of the
  // top byte.
  [[nodiscard]] static std::uint32_t Gather(std::uint64_t nHighBits) noexcept {
    return static_cast<std::uint32_t>(((nHighBits >> 7) * 0x0102040810204080) >>
                                      56);
  }
  [[nodiscard]] static std::uint32_t ZeroBytes(std::uint64_t w) noexcept {
    return Gather(ZeroHighBits(w));
  }
  // Bit i for each byte i of w from cLow to cHigh (ASCII): a byte's low
  // seven bits plus 0x80 - cLow set its high bit when they are cLow or
  // more, plus 0x7F - cHigh when they are more than cHigh, and neither
  // sum carries out of its byte; a byte from 0x80 is in no range.
  [[nodiscard]] static std::uint32_t InRange(std::uint64_t w, char cLow,
                                             char cHigh) noexcept {
    const std::uint64_t nLow7 = w & kLow7;
    const std::uint64_t nAtLeast =
        nLow7 + kOnes * static_cast<unsigned char>(0x80 - cLow);
    const std::uint64_t nAbove =
        nLow7 + kOnes * static_cast<unsigned char>(0x7F - cHigh);
    return Gather(nAtLeast & ~nAbove & ~w & ~kLow7);
  }
};

#ifdef CLI_BYTES_HAVE_SSE2
struct CSse2 {
  using CBlock = __m128i;

  [[nodiscard]] static CBlock Load(const char* p) noexcept {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  }

  [[nodiscard]] static std::uint32_t EqualMask(const CBlock& block,
                                               char c) noexcept {
    return static_cast<std::uint32_t>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8(c))));
  }

  [[nodiscard]] static std::uint32_t AnyEqualMask(
      const CBlock& block, std::string_view set) noexcept {
    __m128i nAny = _mm_setzero_si128();
    for (const char c : set)
      nAny = _mm_or_si128(nAny, _mm_cmpeq_epi8(block, _mm_set1_epi8(c)));
    return static_cast<std::uint32_t>(_mm_movemask_epi8(nAny));
  }

  // A byte moved by 0x80 - cLow is from cLow to cHigh when, as a signed
  // byte, it is below -128 plus the range's size; every other byte, one
  // from 0x80 too, wraps above.
  [[nodiscard]] static std::uint32_t RangeMask(const CBlock& block, char cLow,
                                               char cHigh) noexcept {
    const __m128i nMoved =
        _mm_add_epi8(block, _mm_set1_epi8(static_cast<char>(0x80 - cLow)));
    const __m128i nBound =
        _mm_set1_epi8(static_cast<char>(-128 + (cHigh - cLow + 1)));
    return static_cast<std::uint32_t>(
        _mm_movemask_epi8(_mm_cmplt_epi8(nMoved, nBound)));
  }

  [[nodiscard]] static std::uint32_t HighMask(const CBlock& block) noexcept {
    return static_cast<std::uint32_t>(_mm_movemask_epi8(block));
  }

  // A shift of 16-bit lanes moves bit b of each byte to its high bit; what
  // crosses into the next byte lands below that byte's high bit.
  template <int b>
  [[nodiscard]] static std::uint32_t BitMask(const CBlock& block) noexcept {
    return static_cast<std::uint32_t>(
        _mm_movemask_epi8(_mm_slli_epi16(block, 7 - b)));
  }

  [[nodiscard]] static CBlock WithBits(const CBlock& block, char c) noexcept {
    return _mm_or_si128(block, _mm_set1_epi8(c));
  }

  [[nodiscard]] static CBlock Prefix(const CBlock& block,
                                     std::size_t n) noexcept {
    return _mm_and_si128(block, _mm_load_si128(reinterpret_cast<const __m128i*>(
                                    kPrefixMasks[n].bytes.data())));
  }

  [[nodiscard]] static std::uint64_t Low(const CBlock& block) noexcept {
    return static_cast<std::uint64_t>(_mm_cvtsi128_si64(block));
  }
  [[nodiscard]] static std::uint64_t High(const CBlock& block) noexcept {
    return static_cast<std::uint64_t>(
        _mm_cvtsi128_si64(_mm_unpackhi_epi64(block, block)));
  }
};
using CNative = CSse2;
#else
using CNative = CPortable;
#endif

}  // namespace cli::bytes

#endif  // CLI_BYTES_BYTE_MASKS_H
