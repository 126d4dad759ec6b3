// What the fuzz targets share: a check that aborts with a message, which
// libFuzzer reports as a finding, and the entry point they all define.
#ifndef FUZZ_FUZZ_CHECK_H
#define FUZZ_FUZZ_CHECK_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size);

inline void FuzzCheck(bool bHolds, const char* szWhat) {
  if (bHolds) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", szWhat);
  std::abort();
}

#endif  // FUZZ_FUZZ_CHECK_H
