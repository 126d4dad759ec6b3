#include "cli/in_text/scan.h"

#include <algorithm>
#include <array>
#include <bit>

#include "cli/bytes/byte_masks.h"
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
  kFastEndingStart = 1u << 6,   // a word byte that may start an ending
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
    const char cLower = ToLower(static_cast<char>(c));
    if (eClass == kByteWord && StartsEnding(std::string_view(&cLower, 1)))
      n |= kFastEndingStart;
    for (const char cNote : kNoteBytes)
      if (c == static_cast<unsigned char>(cNote)) n |= kFastNote;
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

template <class TBytes, bool bToNumber>
CBlockMasks ClassifyBlock(const unsigned char* pBlock) {
  CBlockMasks masks;
  for (std::size_t k = 0; k < 4; ++k) {
    const auto block =
        TBytes::Load(reinterpret_cast<const char*>(pBlock + 16 * k));
    const auto at = [k](std::uint32_t nMask) {
      return std::uint64_t{nMask} << (16 * k);
    };
    const auto folded = TBytes::WithBits(block, 0x20);  // A-Z as a-z
    const std::uint32_t nDigit = TBytes::RangeMask(block, '0', '9');
    masks.nWord |= at(TBytes::RangeMask(folded, 'a', 'z') | nDigit |
                      TBytes::EqualMask(block, '_'));
    masks.nHigh |= at(TBytes::HighMask(block));
    if constexpr (bToNumber) {
      const std::uint32_t nNumeral =
          TBytes::AnyEqualMask(folded, kLowerNumeralLetters);
      // Of the numeral letters, the lower-case ones have bit 5.
      const std::uint32_t nLower =
          nNumeral & TBytes::template BitMask<5>(block);
      masks.nRun |= at(nNumeral & ~nLower);
      masks.nLowerRun |= at(nLower);
    } else {
      masks.nRun |= at(nDigit);
      masks.nRunStart |= at(nDigit & ~TBytes::EqualMask(block, '0'));
    }
  }
  if constexpr (bToNumber) masks.nRunStart = masks.nRun;
  return masks;
}

// The byte after each run of `nRun` bytes that starts at one of `nStarts`
// (within `nRun`), and in `nCarry` whether such a run reaches past the
// block: the start's carry runs through its run and stops at the first
// byte outside it.
constexpr std::uint64_t AfterRuns(std::uint64_t nStarts, std::uint64_t nRun,
                                  bool& bCarry) {
  const std::uint64_t nSum = nRun + nStarts;
  bCarry |= nSum < nRun;
  return nSum & ~nRun;
}

// From `i`, where the scan is in a gap, the first place where its table has
// something to do: the start of a word that may be a candidate, or the
// start of the word run (or the place) of a byte beyond ASCII; else the
// start of the word that the bytes at hand end in, or their end. A word
// may be a candidate when its first run of numeral letters of one case
// (for kToRoman, of digits from a digit 1 to 9) is the whole word, or for
// upper-case letters runs into an ending's first letter; the table then
// decides. Between those places the table would only pass from gap to word
// and back, and a byte it notes (a newline, a bracket) waits for the
// detector's NoteUpTo. The masks of 64 bytes at a time from the twin
// TBytes, each window's kept in `window` for the next skip, which starts
// after the stop; the words' starts and their runs' ends found by shifts
// and additions, so that no byte waits for the one before it as the
// table's steps do (bench/README.md, "In-text masks").
template <class TBytes, bool bToNumber>
std::size_t SkipByMasks(const unsigned char* pByte, std::size_t i,
                        std::size_t nSize, CMaskWindow& window) {
  const std::size_t nFrom = i;
  std::size_t nBase = i & ~std::size_t{63};
  // The bytes before `i` are a gap, as far as the scan goes.
  std::uint64_t nBefore = (std::uint64_t{1} << (i - nBase)) - 1;
  std::uint64_t nPrevWord = 0;
  std::size_t nStop = nSize;
  for (; nBase < nSize; nBase += 64) {
    if (window.nBase != nBase) {
      window.nBase = nBase;
      if (nSize - nBase >= 64) {
        window.masks = ClassifyBlock<TBytes, bToNumber>(pByte + nBase);
      } else {
        // The last bytes, with NULs after them: a gap.
        std::array<unsigned char, 64> last{};
        std::copy(pByte + nBase, pByte + nSize, last.begin());
        window.masks = ClassifyBlock<TBytes, bToNumber>(last.data());
      }
    }
    const CBlockMasks& masks = window.masks;
    const std::uint64_t nWord = masks.nWord & ~nBefore;
    const std::uint64_t nStarts = nWord & ~(nWord << 1 | nPrevWord);
    bool bCarry = false;
    const std::uint64_t nAfterRun =
        AfterRuns(nStarts & masks.nRunStart, masks.nRun, bCarry);
    std::uint64_t nEvents =
        (nAfterRun & ~masks.nWord) | (masks.nHigh & ~nBefore);
    if constexpr (bToNumber) {
      nEvents |= AfterRuns(nStarts & masks.nLowerRun, masks.nLowerRun, bCarry) &
                 ~masks.nWord;
      // An upper-case run that goes on in a word byte is a candidate when
      // the byte may start an ordinal ending (XIVth), which few words' do:
      // those bytes are read one by one.
      for (std::uint64_t nOn = nAfterRun & masks.nWord; nOn != 0;
           nOn &= nOn - 1)
        if ((kFast[pByte[nBase +
                         static_cast<std::size_t>(std::countr_zero(nOn))]] &
             kFastEndingStart) != 0)
          nEvents |= nOn & (~nOn + 1);
    }
    if (nEvents != 0 || bCarry) {
      // A run that carried is the window's last: every event comes first.
      const std::size_t nAt =
          nEvents != 0 ? static_cast<std::size_t>(std::countr_zero(nEvents))
                       : 64;
      nStop = std::min(nBase + nAt, nSize);
      break;
    }
    nPrevWord = nWord >> 63;
    nBefore = 0;
  }
  // Back to the start of the word run that ends at the stop: the candidate,
  // the word of the byte beyond ASCII, the word cut at the bytes' end.
  while (nStop > nFrom &&
         ByteClass(static_cast<char>(pByte[nStop - 1])) == kByteWord)
    --nStop;
  return nStop;
}

std::size_t SkipNothing(const unsigned char* /*pByte*/, std::size_t i,
                        std::size_t /*nSize*/, CMaskWindow& /*window*/) {
  return i;
}

template <class TBytes>
CScan::Skip SkipOf(bool bToNumber) {
  return bToNumber ? &SkipByMasks<TBytes, true> : &SkipByMasks<TBytes, false>;
}

// The bytes of `notes` among the `nSize` bytes at `pBlock`, up to 64.
template <class TBytes, const std::string_view& notes>
std::uint64_t NoteMaskOf(const unsigned char* pBlock, std::size_t nSize) {
  std::array<unsigned char, 64> last{};
  if (nSize < 64) {
    // NULs after them, which are no notes.
    std::copy(pBlock, pBlock + nSize, last.begin());
    pBlock = last.data();
  }
  std::uint64_t nNotes = 0;
  for (std::size_t k = 0; k < 4; ++k)
    nNotes |= std::uint64_t{TBytes::AnyEqualMask(
                  TBytes::Load(reinterpret_cast<const char*>(pBlock + 16 * k)),
                  notes)}
              << (16 * k);
  return nNotes;
}

}  // namespace

CScan::CScan(bool bToNumber, ScanPath ePath)
    : bToNumber_(bToNumber),
      pSkip_(ePath == ScanPath::kMasks ? SkipOf<bytes::CNative>(bToNumber)
             : ePath == ScanPath::kPortableMasks
                 ? SkipOf<bytes::CPortable>(bToNumber)
                 : &SkipNothing),
      pLineNotes_(ePath == ScanPath::kPortableMasks
                      ? &NoteMaskOf<bytes::CPortable, kLineNotes>
                      : &NoteMaskOf<bytes::CNative, kLineNotes>),
      pCodeNotes_(ePath == ScanPath::kPortableMasks
                      ? &NoteMaskOf<bytes::CPortable, kCodeNotes>
                      : &NoteMaskOf<bytes::CNative, kCodeNotes>) {}

ScanStop CScan::Next(const unsigned char* pByte, std::size_t& i,
                     std::size_t nSize) {
  const CSteps& steps = bToNumber_ ? kToNumberSteps : kToRomanSteps;
  for (;;) {
    if (eState_ == kStateGap) i = pSkip_(pByte, i, nSize, window_);
    // A word that may be a candidate, or a byte that stops the scan: a
    // look-up a byte (bench/README.md, "In-text scan"), back to the skip
    // once a word has ended in a gap without an event.
    std::size_t nRow = Row(eState_);
    std::size_t nStep = 0;
    // Past the bytes at hand, the table reads a NUL.
    while ((nStep = steps[nRow + (i < nSize ? pByte[i] : 0)]) < Row(kStates)) {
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
