// What the fuzz targets share: a check that aborts with a message, which
// libFuzzer reports as a finding, the entry point they all define, and the
// whitespace their models split at.
#ifndef FUZZ_FUZZ_CHECK_H
#define FUZZ_FUZZ_CHECK_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size);

// The whitespace that separates tokens, for the targets' plain models of
// splitting: blank, tab, LF, vertical tab, form feed and CR.
inline bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
         c == '\r';
}

inline void FuzzCheck(bool bHolds, const char* szWhat) {
  if (bHolds) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", szWhat);
  std::abort();
}

#endif  // FUZZ_FUZZ_CHECK_H
