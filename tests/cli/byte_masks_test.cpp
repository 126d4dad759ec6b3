// The byte masks' twins against a byte-by-byte reading of the same
// sixteen bytes: every byte value at every place, among random others,
// so that a borrow or carry between bytes, or the order of the bytes on
// a big-endian machine, shows as a wrong bit.
#include "cli/bytes/byte_masks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using CBytes = std::array<char, 16>;

std::uint64_t WordOf(const CBytes& bytes, std::size_t nFirst,
                     std::size_t nKept) {
  std::uint64_t n = 0;
  for (std::size_t i = 0; i < 8; ++i)
    if (nFirst + i < nKept)
      n |= std::uint64_t{static_cast<unsigned char>(bytes[nFirst + i])}
           << (8 * i);
  return n;
}

// One mask of a twin, of the sixteen bytes loaded, and the byte-by-byte
// reading of it: whether a byte has its bit. (The twin takes the bytes, not
// the block: a std::function of an SSE2 type would drop its alignment.)
template <class TBytes>
struct CMaskCase {
  std::string name;
  std::function<std::uint32_t(const CBytes&)> twin;
  std::function<bool(unsigned char)> byte;
};

// The masks asked of a block that holds `cByte`: the classes at that byte
// value and beside it, where a wrong carry or comparison shows first, and
// the classes the scans use.
template <class TBytes>
std::vector<CMaskCase<TBytes>> MaskCases(unsigned char cByte) {
  std::vector<CMaskCase<TBytes>> cases;
  const auto add = [&cases](std::string name, auto twin, auto byte) {
    cases.push_back({std::move(name),
                     [twin](const CBytes& bytes) {
                       return twin(TBytes::Load(bytes.data()));
                     },
                     byte});
  };
  for (const auto c :
       {cByte, static_cast<unsigned char>(cByte ^ 0x80),
        static_cast<unsigned char>(cByte - 1), static_cast<unsigned char>(0),
        static_cast<unsigned char>('\n')})
    add(
        "EqualMask " + std::to_string(c),
        [c](const auto& block) {
          return TBytes::EqualMask(block, static_cast<char>(c));
        },
        [c](unsigned char b) { return b == c; });
  for (const std::string& set :
       {std::string(), std::string(1, static_cast<char>(cByte)),
        std::string{static_cast<char>(cByte), static_cast<char>(cByte ^ 0x80),
                    static_cast<char>(cByte + 1)},
        std::string("\n={}$\\`()"), std::string("\0\x7F\x80\xFF", 4)})
    add(
        "AnyEqualMask of " + std::to_string(set.size()),
        [set](const auto& block) { return TBytes::AnyEqualMask(block, set); },
        [set](unsigned char b) {
          return set.find(static_cast<char>(b)) != std::string::npos;
        });
  std::vector<std::pair<unsigned char, unsigned char>> ranges = {
      {'0', '9'}, {'a', 'z'}, {'A', 'Z'}, {0, 0x7F}, {1, 0x7E}};
  if (cByte < 0x80)
    ranges.insert(ranges.end(), {{cByte, cByte}, {0, cByte}, {cByte, 0x7F}});
  for (const auto& [cLow, cHigh] : ranges)
    add(
        "RangeMask " + std::to_string(cLow) + " to " + std::to_string(cHigh),
        [cLow = cLow, cHigh = cHigh](const auto& block) {
          return TBytes::RangeMask(block, static_cast<char>(cLow),
                                   static_cast<char>(cHigh));
        },
        [cLow = cLow, cHigh = cHigh](unsigned char b) {
          return b >= cLow && b <= cHigh;
        });
  add(
      "HighMask", [](const auto& block) { return TBytes::HighMask(block); },
      [](unsigned char b) { return b >= 0x80; });
  [&add]<std::size_t... nBits>(std::index_sequence<nBits...> /*bits*/) {
    (add(
         "BitMask<" + std::to_string(nBits) + ">",
         [](const auto& block) {
           return TBytes::template BitMask<nBits>(block);
         },
         [](unsigned char b) { return ((b >> nBits) & 1) != 0; }),
     ...);
  }
  (std::make_index_sequence<8>());
  return cases;
}

template <class TBytes>
void CheckTwin(const char* szTwin) {
  SCOPED_TRACE(szTwin);
  std::mt19937 random(16);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int nByte = 0; nByte < 256; ++nByte) {
    const auto cByte = static_cast<unsigned char>(nByte);
    const std::vector<CMaskCase<TBytes>> cases = MaskCases<TBytes>(cByte);
    for (std::size_t nAt = 0; nAt < 16; ++nAt) {
      SCOPED_TRACE("byte " + std::to_string(nByte) + " at " +
                   std::to_string(nAt));
      CBytes bytes;
      std::generate(bytes.begin(), bytes.end(),
                    [&] { return static_cast<char>(byte(random)); });
      bytes[nAt] = static_cast<char>(cByte);
      const typename TBytes::CBlock block = TBytes::Load(bytes.data());
      for (const CMaskCase<TBytes>& maskCase : cases) {
        std::uint32_t nExpected = 0;
        for (std::size_t i = 0; i < bytes.size(); ++i)
          nExpected |=
              std::uint32_t{maskCase.byte(static_cast<unsigned char>(bytes[i]))}
              << i;
        ASSERT_EQ(maskCase.twin(bytes), nExpected) << maskCase.name;
      }
      for (const auto c : {cByte, static_cast<unsigned char>(0x20),
                           static_cast<unsigned char>(0x80)}) {
        CBytes ored;
        std::transform(bytes.begin(), bytes.end(), ored.begin(), [c](char b) {
          return static_cast<char>(b | static_cast<char>(c));
        });
        const typename TBytes::CBlock withBits =
            TBytes::WithBits(block, static_cast<char>(c));
        ASSERT_EQ(TBytes::Low(withBits), WordOf(ored, 0, 16)) << int{c};
        ASSERT_EQ(TBytes::High(withBits), WordOf(ored, 8, 16)) << int{c};
      }
      const std::size_t nKept = (nAt + static_cast<std::size_t>(nByte)) % 17;
      const typename TBytes::CBlock prefix = TBytes::Prefix(block, nKept);
      ASSERT_EQ(TBytes::Low(prefix), WordOf(bytes, 0, nKept)) << nKept;
      ASSERT_EQ(TBytes::High(prefix), WordOf(bytes, 8, nKept)) << nKept;
      ASSERT_EQ(TBytes::High(block), WordOf(bytes, 8, 16));
    }
  }
}

TEST(ByteMasks, TwinsReadSixteenBytesAsOneByOne) {
  CheckTwin<cli::bytes::CPortable>("portable");
#ifdef CLI_BYTES_HAVE_SSE2
  CheckTwin<cli::bytes::CSse2>("SSE2");
#endif
}

}  // namespace
