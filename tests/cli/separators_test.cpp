// A word's end is found eight bytes at a time where the set allows it:
// every other byte, controls and bytes above 127 included, before the stop
// or after it in the word or in the next one, leaves it where a
// byte-by-byte search finds it; and a set with a byte above 0x20 takes the
// plain search.
#include "cli/separators.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

TEST(StopSet, FindsEveryStopAfterEveryOtherByteAtEveryPlace) {
  using namespace std::string_view_literals;
  for (const std::string_view extra :
       {""sv, "\0"sv, ","sv, "\xc2"sv, "\x80"sv, "\xff"sv, ",;"sv}) {
    const cli::CStopSet stops(extra);
    std::string all(cli::kSeparators);
    all += extra;
    for (const char cStop : all)
      for (int nByte = 0; nByte < 256; ++nByte) {
        const char cOther = static_cast<char>(nByte);
        if (all.find(cOther) != std::string::npos) continue;
        ASSERT_FALSE(stops.Contains(cOther));
        for (std::size_t nAt = 0; nAt < 18; ++nAt) {
          // cOther at nAt, twice, then the stop, then letters.
          std::string text(nAt, 'X');
          text += std::string(2, cOther) + cStop + std::string(9, 'I');
          const char* const pFound =
              stops.Find(text.data(), text.data() + text.size());
          ASSERT_EQ(pFound - text.data(), static_cast<long>(nAt) + 2)
              << "byte " << nByte << " at " << nAt << ", stop "
              << static_cast<int>(cStop);
        }
      }
  }
  const std::string none(20, '\x1f');
  EXPECT_EQ(cli::CStopSet().Find(none.data(), none.data() + 20),
            none.data() + 20);
}

}  // namespace
