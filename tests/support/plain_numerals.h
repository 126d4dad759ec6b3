// A plain converter that shares nothing with CTessel: a digit-table writer
// and a right-to-left reader of standard upper-case numerals. The tests use
// it as an oracle and the benchmarks as the baseline to measure against.
#ifndef TESTS_SUPPORT_PLAIN_NUMERALS_H
#define TESTS_SUPPORT_PLAIN_NUMERALS_H

#include <string>
#include <string_view>

namespace plain {

// The standard numeral for 1 to 3999, from one table per decimal digit.
inline std::string Write(int n) {
  static constexpr std::string_view kThousands[] = {"", "M", "MM", "MMM"};
  static constexpr std::string_view kHundreds[] = {
      "", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"};
  static constexpr std::string_view kTens[] = {
      "", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"};
  static constexpr std::string_view kUnits[] = {
      "", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
  std::string text;
  text.reserve(15);
  text += kThousands[n / 1000];
  text += kHundreds[n / 100 % 10];
  text += kTens[n / 10 % 10];
  text += kUnits[n % 10];
  return text;
}

// The value of a standard numeral: right to left, a character smaller than
// the largest seen so far is subtracted.
inline int Read(std::string_view text) {
  int nResult = 0;
  int nLargest = 0;
  for (auto it = text.rbegin(); it != text.rend(); ++it) {
    int v = 0;
    switch (*it) {
      case 'I': v = 1; break;
      case 'V': v = 5; break;
      case 'X': v = 10; break;
      case 'L': v = 50; break;
      case 'C': v = 100; break;
      case 'D': v = 500; break;
      case 'M': v = 1000; break;
      default: return -1;
    }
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
