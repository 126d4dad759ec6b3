#include "cli/in_text/context.h"

#include <algorithm>

namespace cli::in_text {
namespace {

// The size of the blank at `i` of `text`, 0 when there is none.
std::size_t BlankAt(std::string_view text, std::size_t i) {
  if (i >= text.size()) return 0;
  const CChar c = CharAt(text, i);
  return IsBlank(c.cCode) && c.nSize > 0 ? c.nSize : 0;
}

}  // namespace

CWord CWord::Of(std::string_view word, bool bConverted) {
  word = word.substr(0, kMaxWord);
  CWord entry;
  // One pass for the prefix, the case and the digits.
  bool bUpper = false;
  bool bLower = false;
  bool bDigits = true;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const char c = word[i];
    bUpper |= IsAsciiUpper(c);
    bLower |= IsAsciiLower(c);
    bDigits &= IsAsciiDigit(c);
    if (i < kWordPrefix) entry.cLower[i] = ToLower(c);
  }
  entry.nSize = static_cast<std::uint8_t>(std::min(word.size(), kWordPrefix));
  entry.bCut = word.size() > kWordPrefix;
  entry.eShape = Shape(bUpper, bLower, IsAsciiUpper(word[0]));
  entry.bConverted = bConverted;
  entry.bDigits = bDigits;
  return entry;
}

CContext::CContext(std::string_view candidate, const CMemory& shown,
                   CLineState lineState, const CAhead& after)
    : word(candidate),
      memory(shown),
      line(lineState),
      ahead(after),
      prev(shown.history[0]),
      prev2(shown.history[1]),
      bHavePrev(prev.nSize > 0),
      cNext(after.Code(0)),
      bOnlyBlanks((shown.nGap & ~kGapBlanks) == 0 && shown.nGap != 0),
      bAdjacent(shown.nGapCount == 1),
      pSection(FindSection(prev.Lower())),
      pJoined(shown.JoinedTo()) {}

const CWord* CMemory::JoinedTo() const {
  const CWord& prev = history[0];
  if (prev.nSize == 0 || prev.bCut) return nullptr;
  if (prev.bConverted && (nGap & ~(kGapBlanks | kGapJoins)) == 0) return &prev;
  const bool bOnlyBlanks = (nGap & ~kGapBlanks) == 0 && nGap != 0;
  if (kJoiners.Has(prev.Lower()) && bOnlyBlanks && history[1].bConverted &&
      (nPrevGap & ~(kGapBlanks | kGapComma)) == 0)
    return &history[1];
  return nullptr;
}

void CMemory::Remember(std::string_view word, bool bConverted) {
  history[1] = history[0];
  history[0] = CWord::Of(word, bConverted);
  nPrevGap = nGap;
  nGap = 0;
  nGapCount = 0;
  cGapLast = 0;
  bLineHasWord = true;
  bLabelStart = false;
}

CAhead::CAhead(std::string_view text, std::size_t nEnd, bool bFinal)
    : text_(text.substr(nEnd, kLookAhead)) {
  const std::size_t nLine = text_.find('\n');
  bLineEnds_ = nLine != std::string_view::npos ||
               (bFinal && text.size() - nEnd <= kLookAhead);
  if (nLine != std::string_view::npos) text_ = text_.substr(0, nLine);
}

CChar CAhead::At(std::size_t i) const {
  if (i >= text_.size()) return {};
  return CharAt(text_, i);
}

std::size_t CAhead::SkipBlanks(std::size_t i) const {
  while (const std::size_t n = BlankAt(text_, i)) i += n;
  return i;
}

std::string_view CAhead::WordFrom(std::size_t i) const {
  std::size_t j = i;
  while (j < text_.size()) {
    const CChar c = CharAt(text_, j);
    if (c.nSize == 0 || !c.bWord) break;
    j += c.nSize;
  }
  return text_.substr(i, j - i);
}

bool CAhead::RestIsBlank(std::size_t i) const {
  if (!bLineEnds_) return false;
  for (; i < text_.size();) {
    const CChar c = CharAt(text_, i);
    if (c.nSize == 0 || c.bWord) return false;
    i += c.nSize;
  }
  return true;
}

bool CAhead::BreakAt(std::size_t i) const {
  if (i >= text_.size()) return bLineEnds_;
  return BlankAt(text_, i) > 0;
}

CContext NumeralContext(std::string_view word, const CNumeralWord& numeral,
                        const CMemory& memory, CLineState line,
                        const CAhead& ahead) {
  CContext context(word, memory, line, ahead);
  context.numeral = numeral;
  context.bLone = numeral.nLetters == 1;
  context.bLoneI =
      context.bLone && (numeral.letters == "I" || numeral.letters == "i");
  context.bListed = IsListedWord(numeral.letters, line.bCaps);
  context.bListTaken = (!context.bListed || IsListNumeral(numeral.letters)) &&
                       !IsLoneHundredLetter(numeral);
  context.bLargeWord =
      numeral.nValue > 49 && IsListedWord(numeral.letters, true);
  return context;
}

CContext IntegerContext(std::string_view word, std::int32_t nInteger,
                        const CMemory& memory, CLineState line,
                        const CAhead& ahead) {
  CContext context(word, memory, line, ahead);
  context.nInteger = nInteger;
  return context;
}

char LineLabel(std::string_view line) {
  std::size_t i = 0;
  while (const std::size_t n = BlankAt(line, i)) i += n;
  if (i + 2 > line.size() || !(IsAsciiUpper(line[i]) || IsAsciiLower(line[i])))
    return '\0';
  const char cMark = line[i + 1];
  const bool bLabel =
      (cMark == '.' || cMark == ')' || cMark == ':') &&
      (i + 2 == line.size() || line[i + 2] == '\n' || BlankAt(line, i + 2) > 0);
  return bLabel ? ToLower(line[i]) : '\0';
}

}  // namespace cli::in_text
