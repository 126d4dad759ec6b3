#include <iostream>

#include "dialogue.h"

int main() {
  // Only the C++ streams touch the console, so they need not stay in step
  // with C stdio; unsynchronised they buffer their own output.
  std::ios::sync_with_stdio(false);
  return RunConverter(std::cin, std::cout);
}
