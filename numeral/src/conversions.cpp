// Construction, the accessors, and the conversions between numeral text and
// values.
#include "numeral/tessel.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <list>

#include "numeral/src/char_arena.h"
#include "numeral/src/letters.h"
#include "numeral/src/right_to_left.h"

namespace {

using numeral_detail::kMaxValue;
using numeral_detail::kMinValue;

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

// The writer's list of characters. Its nodes come from an arena on the
// writer's stack rather than one heap allocation each.
using CharList = std::list<char, numeral_detail::CArenaAllocator<char>>;

// Appends the numeral for `nArabic` (any value but INT32_MIN) to the list.
void AppendNumeral(std::int32_t nArabic, CharList& listRomanCharacters) {
  std::int32_t a = nArabic;
  if (a < 0) {
    listRomanCharacters.push_back('-');
    a = -a;
  }
  // Every character goes in at the end, after the sign.
  const auto Positive = listRomanCharacters.end();
  while (a != 0) {
    const std::int32_t b = CTessel::NearestRomanValue(a);
    char cRomanChar = CTessel::ArabicToRomanChar(b);
    if (a >= b) {
      // q = a / b copies of b's character, leaving a mod b. The copies are
      // counted out by subtraction rather than divided, for q is small and
      // a division costs more than the few subtractions (bench/README.md,
      // "The class's writer").
      do {
        listRomanCharacters.insert(Positive, cRomanChar);
        a -= b;
      } while (a >= b);
      continue;
    }
    // b lies above a: write a run of the unit d below b, its five-fold, or
    // the subtractive pair that reads "d before b".
    const std::int32_t c = b;
    const char cOldRomanChar = cRomanChar;
    const std::int32_t d = SubtractiveUnit(c);
    cRomanChar = CTessel::ArabicToRomanChar(d);
    // a is nearer to c - 2d than to c. For every value that gets here this
    // is simply a < c - d; the tie a = c - d goes to the pair.
    if (Squared(a - c) > Squared(a - c + 2 * d)) {
      if (a < 4 * d) {  // n = a / d is 3 or less: n copies of d's character
        while (a >= d) {
          listRomanCharacters.insert(Positive, cRomanChar);
          a -= d;
        }
      } else {  // n is 4 or more: the five-fold unit once
        listRomanCharacters.insert(Positive, CTessel::ArabicToRomanChar(5 * d));
        a -= 5 * d;
      }
    } else {
      listRomanCharacters.insert(Positive, cOldRomanChar);
      const auto Negative = std::prev(Positive);
      listRomanCharacters.insert(Negative, cRomanChar);
      a -= c - d;
    }
  }
}

// A new NUL-terminated buffer with the list's characters, front to back.
char* MoveToNewText(CharList& listRomanCharacters) {
  char* const szText = new char[listRomanCharacters.size() + 1];
  char* const pEnd =
      std::copy(listRomanCharacters.begin(), listRomanCharacters.end(), szText);
  *pEnd = '\0';
  // The characters are removed once copied, as the writing rule says; the
  // list's end of scope would free them as well.
  listRomanCharacters.clear();
  return szText;
}

}  // namespace

CTessel::CTessel(const char* szText) : nValue(RomanToArabic(szText)) {}

CTessel::~CTessel() { delete[] szRoman; }

const char* CTessel::GetRoman() { return ArabicToRoman(nValue); }

void CTessel::SetRoman(const char* szText) { nValue = RomanToArabic(szText); }

std::int32_t CTessel::RomanCharToArabic(char cRomanChar) {
  const std::int32_t nCharValue =
      numeral_detail::kCharValues[static_cast<unsigned char>(cRomanChar)];
  if (nCharValue == 0) ThrowBadRomanInput();
  return nCharValue;
}

char CTessel::ArabicToRomanChar(std::int32_t nArabic) {
  const char cRomanChar = numeral_detail::UpperLetter(nArabic);
  if (cRomanChar == '\0') ThrowBadRomanInput();
  return cRomanChar;
}

std::int32_t CTessel::NearestRomanValue(std::int32_t nArabic) noexcept {
  // From the largest value down, the larger of two neighbours wins when it
  // is at least as close to a. The distances are compared squared, in 64
  // bits: above about 46,000 the squares no longer fit in 32.
  const std::int64_t a = nArabic;
  if (Squared(a - 1000) <= Squared(a - 500)) return 1000;
  if (Squared(a - 500) <= Squared(a - 100)) return 500;
  if (Squared(a - 100) <= Squared(a - 50)) return 100;
  if (Squared(a - 50) <= Squared(a - 10)) return 50;
  if (Squared(a - 10) <= Squared(a - 5)) return 10;
  if (Squared(a - 5) <= Squared(a - 1)) return 5;
  return 1;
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
  numeral_detail::CRightToLeft<std::int32_t, numeral_detail::Signing::kSelect>
      rule;
  while (pCurrent != szStop) rule.Add(RomanCharToArabic(*--pCurrent));
  std::int64_t nResult = rule.Result();
  if (bNegative) nResult = -nResult;
  if (nResult < kMinValue || nResult > kMaxValue) ThrowBadRomanInput();
  return static_cast<std::int32_t>(nResult);
}

// Flattened, so that the list's insertions and the arena's allocations are
// inlined here rather than called a character at a time (bench/README.md,
// "The class's writer").
[[gnu::flatten]] const char* CTessel::ArabicToRoman(std::int32_t nArabic) {
  if (nArabic == kMinValue) ThrowBadRomanInput();
  // A list of characters and a fresh buffer per call, on purpose: not a
  // std::string.
  numeral_detail::CCharArena arena;
  CharList listRomanCharacters(numeral_detail::CArenaAllocator<char>{arena});
  AppendNumeral(nArabic, listRomanCharacters);

  // The old text goes before the new one is allocated, and szRoman is null
  // in between, so a failed allocation leaves no pointer to freed memory.
  delete[] szRoman;
  szRoman = nullptr;
  szRoman = MoveToNewText(listRomanCharacters);
  return szRoman;
}
