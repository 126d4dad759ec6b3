/* The baseline for numeral's start-up: a C program that writes the answer
   to `numeral 2026` with one write(2) and exits. */
#include <unistd.h>

int main(void) {
  static const char kAnswer[] = "MMXXVI\n";
  return write(1, kAnswer, sizeof kAnswer - 1) == sizeof kAnswer - 1 ? 0 : 1;
}
