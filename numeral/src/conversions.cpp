// Construction, the accessors, and the conversions between numeral text and
// values.
#include "numeral/tessel.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <limits>
#include <list>
#include <memory_resource>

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
  switch (nArabic) {
    case 1: return 'I';
    case 5: return 'V';
    case 10: return 'X';
    case 50: return 'L';
    case 100: return 'C';
    case 500: return 'D';
    case 1000: return 'M';
    default: ThrowBadRomanInput();
  }
}

std::int32_t CTessel::NearestRomanValue(std::int32_t nArabic) noexcept {
  // From the largest value down, the larger of two neighbours wins when it is
  // at least as close. The squared distances are taken in 64 bits: above
  // about 46,000 they no longer fit in 32.
  static constexpr std::array<std::int32_t, 7> kValues = {1000, 500, 100, 50,
                                                          10,   5,   1};
  const std::int64_t a = nArabic;
  for (std::size_t i = 0; i + 1 < kValues.size(); ++i) {
    if (Squared(a - kValues[i]) <= Squared(a - kValues[i + 1]))
      return kValues[i];
  }
  return 1;
}

std::int32_t CTessel::RomanToArabic(const char* szText) {
  if (szText == nullptr) return 0;
  // Walk right to left. The exact value is kept in 64 bits, which cannot
  // overflow for any text that fits in memory (at most 1000 per character),
  // and is checked against the 32-bit range once the whole text is read.
  const char* const szFirst = szText;
  const char* pCurrent = szText + std::strlen(szText);
  std::int64_t nResult = 0;
  std::int32_t nRight = 0;
  bool bSubtracting = false;
  while (pCurrent != szFirst) {
    --pCurrent;
    if (pCurrent == szFirst && (*pCurrent == '-' || *pCurrent == '+')) {
      if (*pCurrent == '-') nResult = -nResult;
      break;
    }
    const std::int32_t v = RomanCharToArabic(*pCurrent);
    if (v < nRight) {
      nResult -= v;
      bSubtracting = true;
    } else if (v > nRight) {
      nResult += v;
      bSubtracting = false;
    } else {
      nResult += bSubtracting ? -v : v;
    }
    nRight = v;
  }
  if (nResult < kMinValue || nResult > kMaxValue) ThrowBadRomanInput();
  return static_cast<std::int32_t>(nResult);
}

const char* CTessel::ArabicToRoman(std::int32_t nArabic) {
  if (nArabic == kMinValue) ThrowBadRomanInput();

  // The list's nodes come from a local arena: a numeral of ordinary length
  // fits in the buffer on the stack, and a long one (up to two million M)
  // grows it from the heap. Everything goes at once when the arena does.
  std::array<std::byte, 1024> arenaBuffer;
  std::pmr::monotonic_buffer_resource arena(arenaBuffer.data(),
                                            arenaBuffer.size());
  std::pmr::list<char> listRomanCharacters(&arena);

  std::int32_t a = nArabic;
  if (a < 0) {
    listRomanCharacters.push_back('-');
    a = -a;
  }
  // Every character goes in at the end, after the sign.
  const auto Positive = listRomanCharacters.end();
  while (a != 0) {
    const std::int32_t b = NearestRomanValue(a);
    char cRomanChar = ArabicToRomanChar(b);
    if (const std::int32_t q = a / b; q > 0) {
      listRomanCharacters.insert(Positive, static_cast<std::size_t>(q),
                                 cRomanChar);
      a %= b;
      continue;
    }
    // b lies above a: write a run of the unit below b, its five-fold, or the
    // subtractive pair that reads "unit before b".
    const std::int32_t c = b;
    const char cOldRomanChar = cRomanChar;
    const std::int32_t d = SubtractiveUnit(c);
    cRomanChar = ArabicToRomanChar(d);
    if (Squared(a - c) > Squared(a - c + 2 * d)) {
      if (const std::int32_t n = a / d; n <= 3) {
        listRomanCharacters.insert(Positive, static_cast<std::size_t>(n),
                                   cRomanChar);
        a -= n * d;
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

  // Free the old text before allocating the new one, so that a failed
  // allocation leaves no pointer to freed memory behind.
  delete[] szRoman;
  szRoman = nullptr;
  char* const szText = new char[listRomanCharacters.size() + 1];
  char* pOut = szText;
  while (!listRomanCharacters.empty()) {
    *pOut++ = listRomanCharacters.front();
    listRomanCharacters.pop_front();
  }
  *pOut = '\0';
  szRoman = szText;
  return szRoman;
}
