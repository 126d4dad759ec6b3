// Running out of memory while writing: the failure propagates, and no freed
// buffer is ever read or freed again; and the strict check, which promises
// to allocate nothing, does not. This binary replaces the global
// allocation functions so that one chosen allocation can be made to fail.
#include <gtest/gtest.h>

#include <cstdlib>
#ifdef _WIN32
#include <malloc.h>
#endif
#include <new>

#include "numeral/notation.h"
#include "numeral/tessel.h"

namespace {

// Armed just before the call under test; the next allocation of that kind
// fails and disarms it.
bool g_failNextArray = false;
bool g_failNextObject = false;

void* Allocate(std::size_t nBytes, bool& failNext) {
  if (failNext) {
    failNext = false;
    throw std::bad_alloc();
  }
  if (void* p = std::malloc(nBytes == 0 ? 1 : nBytes)) return p;
  throw std::bad_alloc();
}

// Windows has no aligned_alloc: its aligned blocks have a free of their own.
#ifdef _WIN32
void* AlignedMalloc(std::size_t nAlign, std::size_t nBytes) {
  return _aligned_malloc(nBytes, nAlign);
}
void AlignedFree(void* p) { _aligned_free(p); }
#else
void* AlignedMalloc(std::size_t nAlign, std::size_t nBytes) {
  return std::aligned_alloc(nAlign, nBytes);
}
void AlignedFree(void* p) { std::free(p); }
#endif

void* AllocateAligned(std::size_t nBytes, std::align_val_t alignment) {
  if (g_failNextObject) {
    g_failNextObject = false;
    throw std::bad_alloc();
  }
  const auto nAlign = static_cast<std::size_t>(alignment);
  const std::size_t nRounded = (nBytes + nAlign - 1) / nAlign * nAlign;
  if (void* p = AlignedMalloc(nAlign, nRounded == 0 ? nAlign : nRounded))
    return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t n) { return Allocate(n, g_failNextObject); }
void* operator new[](std::size_t n) { return Allocate(n, g_failNextArray); }
void* operator new(std::size_t n, std::align_val_t a) {
  return AllocateAligned(n, a);
}
void* operator new[](std::size_t n, std::align_val_t a) {
  return AllocateAligned(n, a);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { AlignedFree(p); }
void operator delete[](void* p, std::align_val_t) noexcept { AlignedFree(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  AlignedFree(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  AlignedFree(p);
}

namespace {

TEST(CTesselAllocationFailure, FailedTextBufferLeavesNoTextAndRecovers) {
  {
    CTessel t(12);
    ASSERT_STREQ(t.GetRoman(), "XII");
    g_failNextArray = true;
    EXPECT_THROW(t.GetRoman(), std::bad_alloc);
    // The old text was freed before the allocation failed; the next write and
    // the destructor must not free it again.
    EXPECT_STREQ(t.GetRoman(), "XII");
    g_failNextArray = true;
    EXPECT_THROW(t.GetRoman(), std::bad_alloc);
  }  // destroyed holding no text: a second free would abort here
}

TEST(CTesselAllocationFailure, FailedListGrowthKeepsTheOldText) {
  // A hundred M outgrow the arena's buffer on the stack, so building the list
  // allocates from the heap before the old text is touched.
  CTessel t(5);
  const char* szOld = t.GetRoman();
  t = 100000;
  g_failNextObject = true;
  EXPECT_THROW(t.GetRoman(), std::bad_alloc);
  EXPECT_STREQ(szOld, "V");
  EXPECT_EQ(std::string(t.GetRoman()), std::string(100, 'M'));
}

// Were an allocation made, it would throw out of a noexcept function and end
// the test binary; the armed flags show that none was tried.
TEST(NotationAllocation, StrictCheckAllocatesNothing) {
  const numeral::CNotation kUnicode{numeral::Letters::kUnicode,
                                    numeral::LetterCase::kUpper,
                                    numeral::LargeValues::kRepeatedM};
  constexpr std::int32_t kLargest = 2'147'483'647;
  const std::string text = numeral::NumeralText(kLargest, kUnicode);
  const std::string longer = text + "I";
  g_failNextArray = g_failNextObject = true;
  const bool bStandard = numeral::IsStandardNumeral(text, kLargest);
  const bool bNotStandard = numeral::IsStandardNumeral(longer, kLargest);
  EXPECT_TRUE(g_failNextArray && g_failNextObject);
  g_failNextArray = g_failNextObject = false;
  EXPECT_TRUE(bStandard);
  EXPECT_FALSE(bNotStandard);
}

}  // namespace
