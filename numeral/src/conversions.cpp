// Construction, the accessors, and the conversions between numeral text and
// values.
#include "numeral/tessel.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <limits>
#include <list>

#include "char_arena.h"

namespace {

constexpr std::int32_t kMinValue = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMaxValue = std::numeric_limits<std::int32_t>::max();

// The value of every byte as a numeral character; 0 marks a byte outside the
// notation. Bytes above 127 (negative as a signed char) are all outside.
constexpr std::array<std::int16_t, 256> kCharValues = [] {
  std::array<std::int16_t, 256> values{};
  const auto set = [&values](const char* szChars, std::int16_t nValue) {
    for (; *szChars != '\0'; ++szChars)
      values[static_cast<unsigned char>(*szChars)] = nValue;
  };
  set("Ii1", 1);
  set("Vv5", 5);
  set("Xx", 10);
  set("Ll", 50);
  set("Cc", 100);
  set("Dd", 500);
  set("Mm", 1000);
  return values;
}();

// Kept out of line so that the lookups that call it stay small enough to be
// inlined into the reading loop.
[[noreturn, gnu::noinline, gnu::cold]] void ThrowBadRomanInput() {
  throw CTessel::EBadRomanInputException();
}

// The unit written before a larger character to subtract from it: C before M
// and D, X before C and L, I before X and V.
constexpr std::int32_t SubtractiveUnit(std::int32_t nLarger) {
  return nLarger >= 500 ? 100 : nLarger >= 50 ? 10 : 1;
}

std::int64_t Squared(std::int64_t nDistance) { return nDistance * nDistance; }

}  // namespace

CTessel::CTessel(const char* szText) : nValue(RomanToArabic(szText)) {}

CTessel::~CTessel() { delete[] szRoman; }

const char* CTessel::GetRoman() { return ArabicToRoman(nValue); }

void CTessel::SetRoman(const char* szText) { nValue = RomanToArabic(szText); }

std::int32_t CTessel::RomanCharToArabic(char cRomanChar) {
  const std::int32_t nCharValue =
      kCharValues[static_cast<unsigned char>(cRomanChar)];
  if (nCharValue == 0) ThrowBadRomanInput();
  return nCharValue;
}

char CTessel::ArabicToRomanChar(std::int32_t nArabic) {
  // The seven values fall in distinct slots modulo 13, so one look-up and one
  // comparison tell a numeral value from every other integer.
  struct Slot {
    std::int32_t nValue;
    char cRomanChar;
  };
  static constexpr std::array<Slot, 13> kSlots = [] {
    std::array<Slot, 13> slots{};
    for (const Slot slot : {Slot{1, 'I'},
                            {5, 'V'},
                            {10, 'X'},
                            {50, 'L'},
                            {100, 'C'},
                            {500, 'D'},
                            {1000, 'M'}})
      slots[static_cast<std::size_t>(slot.nValue % 13)] = slot;
    return slots;
  }();
  const Slot& slot = kSlots[static_cast<std::uint32_t>(nArabic) % 13];
  if (slot.nValue != nArabic || nArabic == 0) ThrowBadRomanInput();
  return slot.cRomanChar;
}

std::int32_t CTessel::NearestRomanValue(std::int32_t nArabic) noexcept {
  // From the largest value down, the larger of two neighbours wins when it is
  // at least as close. The squared distances are taken in 64 bits: above
  // about 46,000 they no longer fit in 32. The stages are all evaluated and
  // counted rather than left at the first win, which keeps the data-dependent
  // branches out: a stage's larger value wins exactly when a lies at or above
  // the midpoint, so once one stage wins every later one does too, and the
  // number of stages lost is the index of the result.
  static constexpr std::array<std::int32_t, 7> kValues = {1000, 500, 100, 50,
                                                          10,   5,   1};
  const std::int64_t a = nArabic;
  const std::int64_t s1000 = Squared(a - 1000), s500 = Squared(a - 500),
                     s100 = Squared(a - 100), s50 = Squared(a - 50),
                     s10 = Squared(a - 10), s5 = Squared(a - 5),
                     s1 = Squared(a - 1);
  const int nLost = (s1000 > s500) + (s500 > s100) + (s100 > s50) +
                    (s50 > s10) + (s10 > s5) + (s5 > s1);
  return kValues[static_cast<std::size_t>(nLost)];
}

std::int32_t CTessel::RomanToArabic(const char* szText) {
  if (szText == nullptr) return 0;
  // A sign can only be the first character, so it is looked at once, before
  // the walk, which then stops short of it.
  const bool bNegative = *szText == '-';
  const char* const szStop = szText + (bNegative || *szText == '+' ? 1 : 0);
  // Walk right to left. The exact value is kept in 64 bits, which cannot
  // overflow for any text that fits in memory (at most 1000 per character),
  // and is checked against the 32-bit range once the whole text is read.
  const char* pCurrent = szText + std::strlen(szText);
  std::int64_t nResult = 0;
  std::int32_t nRight = 0;
  bool bSubtracting = false;
  while (pCurrent != szStop) {
    const std::int32_t v = RomanCharToArabic(*--pCurrent);
    // Smaller than its right-hand neighbour: subtract from now on; larger:
    // add from now on; equal: as the neighbour was.
    bSubtracting = v < nRight || (v == nRight && bSubtracting);
    nResult += bSubtracting ? -v : v;
    nRight = v;
  }
  if (bNegative) nResult = -nResult;
  if (nResult < kMinValue || nResult > kMaxValue) ThrowBadRomanInput();
  return static_cast<std::int32_t>(nResult);
}

// Flattened: the list's insertions and the arena's allocations are inlined
// here, which removes about a fifth of the instructions per numeral.
[[gnu::flatten]] const char* CTessel::ArabicToRoman(std::int32_t nArabic) {
  if (nArabic == kMinValue) ThrowBadRomanInput();

  // The list's nodes come from a local arena rather than one heap
  // allocation each.
  numeral_detail::CharArena arena;
  std::list<char, numeral_detail::ArenaAllocator<char>> listRomanCharacters(
      numeral_detail::ArenaAllocator<char>{arena});

  std::int32_t a = nArabic;
  if (a < 0) {
    listRomanCharacters.push_back('-');
    a = -a;
  }
  // Every character goes in at the end, after the sign.
  const auto Positive = listRomanCharacters.end();
  // The quotients of the turns are counted out by subtraction rather than
  // divided: they are small, except for a run of M that is written one node
  // at a time anyway.
  while (a != 0) {
    const std::int32_t b = NearestRomanValue(a);
    char cRomanChar = ArabicToRomanChar(b);
    if (a >= b) {  // q = a / b is at least 1: q copies, leaving a mod b
      do {
        listRomanCharacters.insert(Positive, cRomanChar);
        a -= b;
      } while (a >= b);
      continue;
    }
    // b lies above a: write a run of the unit below b, its five-fold, or the
    // subtractive pair that reads "unit before b".
    const std::int32_t c = b;
    const char cOldRomanChar = cRomanChar;
    const std::int32_t d = SubtractiveUnit(c);
    cRomanChar = ArabicToRomanChar(d);
    if (Squared(a - c) > Squared(a - c + 2 * d)) {
      if (a < 4 * d) {  // n = a / d is 3 or less: n copies
        while (a >= d) {
          listRomanCharacters.insert(Positive, cRomanChar);
          a -= d;
        }
      } else {
        listRomanCharacters.insert(Positive, ArabicToRomanChar(5 * d));
        a -= 5 * d;
      }
    } else {
      listRomanCharacters.insert(Positive, cOldRomanChar);
      const auto Negative = std::prev(Positive);
      listRomanCharacters.insert(Negative, cRomanChar);
      a -= c - d;
    }
  }

  // The old text goes before the new one is allocated, and szRoman is null
  // in between, so a failed allocation leaves no pointer to freed memory.
  delete[] szRoman;
  szRoman = nullptr;
  char* const szText = new char[listRomanCharacters.size() + 1];
  // Copy front to back, then empty the list in one pass: unlinking node by
  // node would cost more than the copy, and the arena frees nothing anyway.
  char* const pEnd =
      std::copy(listRomanCharacters.begin(), listRomanCharacters.end(), szText);
  *pEnd = '\0';
  listRomanCharacters.clear();
  szRoman = szText;
  return szRoman;
}
