// The baseline for the whole `numeral` program: a plain filter that reads
// whitespace-separated words from standard input with the C++ streams and
// answers each with the digit-table writer or the table reader, one line
// each, written through the C++ streams without a flush per line. It knows
// only 1 to 3999 and standard numerals, the input of the benchmark.
#include <iostream>
#include <string>

#include "support/plain_numerals.h"

int main() {
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);
  std::string word;
  while (std::cin >> word) {
    if (word[0] >= '0' && word[0] <= '9')
      std::cout << plain::Write(std::stoi(word)) << '\n';
    else
      std::cout << plain::Read(word) << '\n';
  }
  return std::cout.flush() ? 0 : 1;
}
