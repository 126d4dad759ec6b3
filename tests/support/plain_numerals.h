// A plain converter that shares nothing with CTessel: a digit-table writer
// of standard numerals, which the tests use as an oracle and the benchmarks
// as a baseline, and a table-driven reader by another rule than CTessel's,
// which only the benchmarks use, as the baseline of reading: it subtracts a
// letter smaller than the largest to its right, so that VIX is 4 here and
// 14 for CTessel. The two rules give the same values for the standard and
// the additive numerals, all that the benchmarks read with it; for anything
// else it is no oracle.
#ifndef TESTS_SUPPORT_PLAIN_NUMERALS_H
#define TESTS_SUPPORT_PLAIN_NUMERALS_H

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace plain {

// The standard numeral for 1 to 3999, from one table per decimal digit.
inline std::string Write(int n) {
  static constexpr std::string_view kThousands[] = {"", "M", "MM", "MMM"};
  static constexpr std::string_view kHundreds[] = {
      "", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"};
  static constexpr std::string_view kTens[] = {"",  "X",  "XX",  "XXX",  "XL",
                                               "L", "LX", "LXX", "LXXX", "XC"};
  static constexpr std::string_view kUnits[] = {"",  "I",  "II",  "III",  "IV",
                                                "V", "VI", "VII", "VIII", "IX"};
  std::string text;
  text.reserve(15);
  text += kThousands[n / 1000];
  text += kHundreds[n / 100 % 10];
  text += kTens[n / 10 % 10];
  text += kUnits[n % 10];
  return text;
}

// The value of a numeral in either case: right to left, a character smaller
// than the largest seen so far is subtracted. -1 for any other character.
inline int ReadByLargestSoFar(std::string_view text) {
  static constexpr auto kValues = [] {
    std::array<short, 256> values{};
    for (const auto& [cUpper, nValue] : {std::pair{'I', 1},
                                         {'V', 5},
                                         {'X', 10},
                                         {'L', 50},
                                         {'C', 100},
                                         {'D', 500},
                                         {'M', 1000}}) {
      values[static_cast<unsigned char>(cUpper)] = static_cast<short>(nValue);
      values[static_cast<unsigned char>(cUpper - 'A' + 'a')] =
          static_cast<short>(nValue);
    }
    return values;
  }();
  int nResult = 0;
  int nLargest = 0;
  for (auto it = text.rbegin(); it != text.rend(); ++it) {
    const int v = kValues[static_cast<unsigned char>(*it)];
    if (v == 0) return -1;
    if (v < nLargest) {
      nResult -= v;
    } else {
      nResult += v;
      nLargest = v;
    }
  }
  return nResult;
}

}  // namespace plain

#endif  // TESTS_SUPPORT_PLAIN_NUMERALS_H
