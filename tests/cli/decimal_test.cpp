// Decimal digits several at a time against std::to_chars and
// std::from_chars: every byte that is not a digit at every place of a
// word, every number of digits, and a written value never beyond its room.
#include "cli/decimal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

TEST(Decimal, ReadsEveryNumberOfDigitsAndRefusesEveryOtherByte) {
  std::mt19937 random(8);
  std::uniform_int_distribution<int> digit(0, 9);
  for (std::size_t nSize = 1; nSize <= 8; ++nSize)
    for (int i = 0; i < 200; ++i) {
      // Exactly the text's bytes on the heap, so that a read beyond them
      // is a fault under the sanitizers.
      std::vector<char> text(nSize);
      std::generate(text.begin(), text.end(),
                    [&] { return static_cast<char>('0' + digit(random)); });
      std::uint32_t nExpected = 0;
      std::from_chars(text.data(), text.data() + nSize, nExpected);
      std::uint32_t nValue = 0;
      ASSERT_TRUE(cli::ReadDigits({text.data(), nSize}, nValue));
      ASSERT_EQ(nValue, nExpected) << std::string(text.data(), nSize);
      if (i != 0) continue;
      for (std::size_t nAt = 0; nAt < nSize; ++nAt)
        for (int nByte = 0; nByte < 256; ++nByte) {
          if (nByte >= '0' && nByte <= '9') continue;
          std::vector<char> other = text;
          other[nAt] = static_cast<char>(nByte);
          ASSERT_FALSE(cli::ReadDigits({other.data(), nSize}, nValue))
              << nSize << " digits, byte " << nByte << " at " << nAt;
        }
    }
}

TEST(Decimal, WritesEveryValueAsToCharsWithinItsRoom) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  std::vector<std::int32_t> values = {kMax, -kMax, kMax - 1,
                                      std::numeric_limits<std::int32_t>::min()};
  for (std::int32_t n = -100'000; n <= 100'000; ++n) values.push_back(n);
  for (std::int64_t nPower = 10; nPower <= kMax; nPower *= 10)
    for (const std::int64_t n : {nPower - 1, nPower, nPower + 1}) {
      values.push_back(static_cast<std::int32_t>(n));
      values.push_back(static_cast<std::int32_t>(-n));
    }
  std::mt19937 random(16);
  std::uniform_int_distribution<std::int32_t> any(
      std::numeric_limits<std::int32_t>::min(), kMax);
  for (int i = 0; i < 100'000; ++i) values.push_back(any(random));
  for (const std::int32_t n : values) {
    char expected[16];
    char* const pExpectedEnd =
        std::to_chars(std::begin(expected), std::end(expected), n).ptr;
    std::string room(cli::kDecimalRoom + 8, '#');
    char* const pEnd = cli::WriteDecimal(n, room.data());
    ASSERT_EQ(std::string(room.data(), pEnd),
              std::string(expected, pExpectedEnd));
    ASSERT_EQ(room.substr(cli::kDecimalRoom), "########") << n;
  }
}

}  // namespace
