#include "cli/in_text/scan.h"

#include <array>
#include <bit>

#include "cli/in_text/characters.h"

namespace cli::in_text {
namespace {

// The scan's table: what a byte asks of it. A byte of none of these is a
// gap byte that needs nothing (a blank, most punctuation).
enum : std::uint8_t {
  kFastWord = 1u << 0,          // an ASCII word byte
  kFastUpperNumeral = 1u << 1,  // I V X L C D M
  kFastLowerNumeral = 1u << 2,  // i v x l c d m
  kFastDigitStart = 1u << 3,    // 1 to 9, which may start an integer
  kFastNote = 1u << 4,          // \n = { } $ \ ` ( ): the line and enumerators
  kFastHigh = 1u << 5,          // beyond ASCII
};
constexpr std::array<std::uint8_t, 256> kFast = [] {
  std::array<std::uint8_t, 256> table{};
  for (int c = 0; c < 256; ++c) {
    std::uint8_t n = 0;
    const std::uint8_t eClass = kByteClass[static_cast<std::size_t>(c)];
    if (eClass == kByteWord) n |= kFastWord;
    if (eClass == kByteHigh) n |= kFastHigh;
    if (kNumeralLetter[static_cast<std::size_t>(c)] == kLetterUpper)
      n |= kFastUpperNumeral;
    if (kNumeralLetter[static_cast<std::size_t>(c)] == kLetterLower)
      n |= kFastLowerNumeral;
    if (c >= '1' && c <= '9') n |= kFastDigitStart;
    for (const char cNote : std::string_view("\n={}$\\`()"))
      if (c == cNote) n |= kFastNote;
    table[static_cast<std::size_t>(c)] = n;
  }
  return table;
}();

// The prefixes of the ordinal endings (characters.h), each a state of the
// scan after an upper-case numeral: t, th, s, st...
struct CPrefixes {
  std::array<std::array<char, kMaxEnding>, 16> text{};
  std::array<std::uint8_t, 16> size{};
  std::size_t nCount = 0;

  [[nodiscard]] constexpr std::string_view At(std::size_t i) const {
    return {text[i].data(), size[i]};
  }
  [[nodiscard]] constexpr std::size_t Find(std::string_view prefix) const {
    for (std::size_t i = 0; i < nCount; ++i)
      if (At(i) == prefix) return i;
    return nCount;
  }
};
constexpr CPrefixes kPrefixes = [] {
  CPrefixes prefixes;
  for (const std::string_view ending : kOrdinalEndings) {
    for (std::size_t n = 1; n <= ending.size(); ++n) {
      if (prefixes.Find(ending.substr(0, n)) != prefixes.nCount) continue;
      for (std::size_t i = 0; i < n; ++i)
        prefixes.text[prefixes.nCount][i] = ending[i];
      prefixes.size[prefixes.nCount] = static_cast<std::uint8_t>(n);
      ++prefixes.nCount;
    }
  }
  return prefixes;
}();

// The scan's states and its steps, a table for each direction: a look-up
// a byte tells whether the word so far may still be a candidate, and an
// event stops the run where the scan has something to do.
enum : std::uint8_t {
  kStateGap,
  kStateWord,    // a word that is no candidate
  kStateDigits,  // 14
  kStateLower,   // xiv
  kStateUpper,   // XIV
  kStateEnding,  // XIV and the prefix kStateEnding - this of an ending
  kStates = kStateEnding + kPrefixes.nCount,
  kEventHigh = kStates,
  kEventNote,
  kEventNul,
  kEventEnd,  // a candidate ends before this byte
};
static_assert(kEventEnd < 256);

constexpr bool IsCandidateState(std::uint8_t eState) {
  if (eState < kStateEnding) return eState >= kStateDigits;
  return IsEnding(kPrefixes.At(eState - kStateEnding));
}

// The steps, one row of 256 a state, each the next state's or event's
// number times 256: the row of the next look-up, so that the look-up's
// address is the step before it plus the byte, one addition where the
// state's number took a shift and an addition (bench/README.md, "In-text
// scan").
using CSteps = std::array<std::uint16_t, std::size_t{kStates} * 256>;
constexpr std::uint16_t Row(std::uint8_t eState) {
  return static_cast<std::uint16_t>(eState << 8);
}

// The state of an ending's prefix, or kStateWord when `prefix` starts none.
constexpr std::uint8_t EndingState(std::string_view prefix) {
  const std::size_t i = kPrefixes.Find(prefix);
  const std::size_t nState =
      i < kPrefixes.nCount ? kStateEnding + i : std::size_t{kStateWord};
  return static_cast<std::uint8_t>(nState);
}

// The state after word byte `c` in state `eState`.
constexpr std::uint8_t WordStep(std::uint8_t eState, char c, bool bToNumber) {
  const std::uint8_t nFast = kFast[static_cast<unsigned char>(c)];
  if (!bToNumber) {
    if (eState == kStateGap && (nFast & kFastDigitStart) != 0)
      return kStateDigits;
    return eState == kStateDigits && IsAsciiDigit(c) ? kStateDigits
                                                     : kStateWord;
  }
  const char cLower = ToLower(c);
  switch (eState) {
    case kStateGap:
      return (nFast & kFastUpperNumeral) != 0   ? kStateUpper
             : (nFast & kFastLowerNumeral) != 0 ? kStateLower
                                                : kStateWord;
    case kStateUpper:
      if ((nFast & kFastUpperNumeral) != 0) return kStateUpper;
      return EndingState(std::string_view(&cLower, 1));
    case kStateLower:
      return (nFast & kFastLowerNumeral) != 0 ? kStateLower : kStateWord;
    default: {
      if (eState < kStateEnding) return kStateWord;
      const std::string_view prefix = kPrefixes.At(eState - kStateEnding);
      if (prefix.size() == kMaxEnding) return kStateWord;
      std::array<char, kMaxEnding> longer{};
      for (std::size_t i = 0; i < prefix.size(); ++i) longer[i] = prefix[i];
      longer[prefix.size()] = cLower;
      return EndingState(std::string_view(longer.data(), prefix.size() + 1));
    }
  }
}

constexpr CSteps MakeSteps(bool bToNumber) {
  CSteps steps{};
  for (std::uint8_t eState = 0; eState < kStates; ++eState) {
    for (int n = 0; n < 256; ++n) {
      const auto c = static_cast<char>(n);
      const std::uint8_t nFast = kFast[static_cast<std::size_t>(n)];
      std::uint8_t eNext = kStateGap;
      if ((nFast & kFastHigh) != 0)
        eNext = kEventHigh;
      else if ((nFast & kFastWord) != 0)
        eNext = WordStep(eState, c, bToNumber);
      else if (IsCandidateState(eState))
        eNext = kEventEnd;
      else if (n == 0)
        eNext = kEventNul;
      else if ((nFast & kFastNote) != 0)
        eNext = kEventNote;
      steps[Row(eState) + static_cast<std::size_t>(n)] = Row(eNext);
    }
  }
  return steps;
}

constexpr CSteps kToNumberSteps = MakeSteps(true);
constexpr CSteps kToRomanSteps = MakeSteps(false);

// What SkipPlain asks of a byte: a word byte; one that the scan stops at
// (beyond ASCII, a byte to note, NUL); for kToNumber an upper-case numeral
// letter, a lower-case one, and a byte that keeps a word that started
// with an upper-case one a candidate (those letters, or an ordinal
// ending's first letter in either case); for kToRoman a digit that may
// start an integer and any digit.
enum : std::uint8_t {
  kSkipWord = 1u << 0,
  kSkipStop = 1u << 1,
  kSkipUpper = 1u << 2,
  kSkipLower = 1u << 3,
  kSkipAfterUpper = 1u << 4,
  kSkipDigitStart = 1u << 5,
  kSkipDigit = 1u << 6,
};
constexpr std::array<std::uint8_t, 256> SkipClasses() {
  std::array<std::uint8_t, 256> classes{};
  for (std::size_t n = 0; n < 256; ++n) {
    const std::uint8_t nFast = kFast[n];
    const char cLower = ToLower(static_cast<char>(n));
    std::uint8_t e = 0;
    if ((nFast & kFastWord) != 0) e |= kSkipWord;
    if ((nFast & (kFastHigh | kFastNote)) != 0 || n == 0) e |= kSkipStop;
    if ((nFast & kFastUpperNumeral) != 0) e |= kSkipUpper | kSkipAfterUpper;
    if ((nFast & kFastLowerNumeral) != 0) e |= kSkipLower;
    if ((nFast & kFastWord) != 0 && StartsEnding(std::string_view(&cLower, 1)))
      e |= kSkipAfterUpper;
    if ((nFast & kFastDigitStart) != 0) e |= kSkipDigitStart;
    if (IsAsciiDigit(static_cast<char>(n))) e |= kSkipDigit;
    classes[n] = e;
  }
  return classes;
}
constexpr std::array<std::uint8_t, 256> kSkipClasses = SkipClasses();

// The bit of each byte's class in `nClasses` that `nBit` names, at the
// lowest place of its byte.
constexpr std::uint64_t ClassBits(std::uint64_t nClasses, std::uint8_t nBit) {
  return (nClasses >> std::countr_zero(nBit)) & 0x0101010101010101u;
}

// From `i`, where the scan is in a gap, the first place where its table has
// something to do: the start of a word whose first two bytes keep it a
// candidate, or the start of the word run (or the place) of a byte the scan
// stops at; the last bytes, fewer than eight, are left to the table.
// Between those places the table would only pass from gap to word and
// back. Eight bytes at a time: their classes put together in a 64-bit
// number, the first byte in the lowest place whatever the machine's byte
// order, and the words' starts and their next bytes found by shifts, so
// that no byte waits for the one before it as the table's steps do
// (bench/README.md, "In-text scan").
std::size_t SkipPlain(const unsigned char* pByte, std::size_t i,
                      std::size_t nSize, bool bToNumber) {
  const std::size_t nFrom = i;
  std::uint64_t nPrevWord = 0;  // the scan is in a gap before `i`
  while (nSize - i >= 8) {
    std::uint64_t nClasses = 0;
    for (std::size_t k = 0; k < 8; ++k)
      nClasses |= std::uint64_t{kSkipClasses[pByte[i + k]]} << (8 * k);
    // The next byte's class at each byte; past the eighth, one that keeps
    // every word a candidate.
    const std::uint64_t nNext = nClasses >> 8 | std::uint64_t{0xFF} << 56;
    const std::uint64_t nWord = ClassBits(nClasses, kSkipWord);
    const std::uint64_t nStarts = nWord & ~((nWord << 8) | nPrevWord);
    const std::uint64_t nEnds = ClassBits(~nNext, kSkipWord);
    const std::uint64_t nBegins =
        bToNumber ? (ClassBits(nClasses, kSkipUpper) &
                     (nEnds | ClassBits(nNext, kSkipAfterUpper))) |
                        (ClassBits(nClasses, kSkipLower) &
                         (nEnds | ClassBits(nNext, kSkipLower)))
                  : ClassBits(nClasses, kSkipDigitStart) &
                        (nEnds | ClassBits(nNext, kSkipDigit));
    const std::uint64_t nEvents =
        (nStarts & nBegins) | ClassBits(nClasses, kSkipStop);
    if (nEvents != 0) {
      i += static_cast<std::size_t>(std::countr_zero(nEvents)) / 8;
      break;
    }
    nPrevWord = nWord >> 56;
    i += 8;
  }
  while (i > nFrom && (kSkipClasses[pByte[i - 1]] & kSkipWord) != 0) --i;
  return i;
}

}  // namespace

ScanStop CScan::Next(const unsigned char* pByte, std::size_t& i,
                     std::size_t nSize) {
  const CSteps& steps = bToNumber_ ? kToNumberSteps : kToRomanSteps;
  for (;;) {
    if (eState_ == kStateGap) i = SkipPlain(pByte, i, nSize, bToNumber_);
    // A word that may be a candidate, or a byte that stops the scan: a
    // look-up a byte (bench/README.md, "In-text scan"), back to SkipPlain
    // once a word has ended in a gap without an event.
    std::size_t nRow = Row(eState_);
    std::size_t nStep = 0;
    while ((nStep = steps[nRow + pByte[i]]) < Row(kStates)) {
      nRow = nStep;
      ++i;
      if (nStep == Row(kStateGap)) break;
    }
    if (nStep < Row(kStates)) {
      eState_ = kStateGap;
      continue;
    }
    eState_ = static_cast<std::uint8_t>(nRow >> 8);
    switch (static_cast<std::uint8_t>(nStep >> 8)) {
      case kEventHigh: return ScanStop::kHigh;
      case kEventNote: return ScanStop::kNote;
      case kEventNul: return ScanStop::kNul;
      default: return ScanStop::kWordEnd;
    }
  }
}

bool CScan::InGap() const { return eState_ == kStateGap; }
bool CScan::InCandidate() const { return IsCandidateState(eState_); }
void CScan::EnterWord() { eState_ = kStateWord; }
void CScan::EnterGap() { eState_ = kStateGap; }

std::size_t WordRunEnd(std::string_view text, std::size_t i, bool bFinal,
                       bool& bOpen) {
  for (;;) {
    while (i < text.size() && ByteClass(text[i]) == kByteWord) ++i;
    bOpen = i == text.size() && !bFinal;
    if (i == text.size() || ByteClass(text[i]) != kByteHigh) return i;
    const CChar c = CharAt(text, i);
    if (c.nSize == 0) {
      // A sequence cut short: a word byte at the text's end, else wait.
      bOpen = !bFinal;
      if (bOpen) return i;
      ++i;
      continue;
    }
    if (!c.bWord) return i;
    i += c.nSize;
  }
}

}  // namespace cli::in_text
