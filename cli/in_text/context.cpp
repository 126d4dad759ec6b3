/*
 * Answers the memory's questions about earlier words, runs the context's word-list lookups and
 * reads a line's leading label. Each context lookup fills mutable fields on its first call, so any
 * later call costs only a flag check.
 */
#include "cli/in_text/context.h"

#include <algorithm>

namespace cli::in_text {

const CWord* CMemory::JoinedTo() const {
  const CWord& prev = history[0];
  if (prev.nSize == 0 || prev.bCut) return nullptr;
  // When the last word was converted and only blanks and joining marks lie between, or nothing at
  // all, that word is the one joined to.
  if (prev.bConverted && (nGap & ~(kGapBlanks | kGapJoins)) == 0) return &prev;
  const bool bOnlyBlanks = (nGap & ~kGapBlanks) == 0 && nGap != 0;
  // Otherwise a joiner word such as "and", followed by blanks, bridges to the word before it, as
  // in "XIV and XV", provided the gap before the joiner held only blanks and commas.
  if ((prev.Facts().nLists & kListJoiners) != 0 && bOnlyBlanks &&
      history[1].bConverted && (nPrevGap & ~(kGapBlanks | kGapComma)) == 0)
    return &history[1];
  return nullptr;
}

bool CMemory::NamedBefore(const CWord& name, std::int32_t nValue) const {
  // A cut name never matches, since only its prefix is kept.
  return !name.bCut && std::any_of(named.begin(), named.end(),
                                   [&name, nValue](const CNamed& entry) {
                                     return entry.nValue == nValue &&
                                            entry.name.Lower() == name.Lower();
                                   });
}

std::uint32_t CContext::LookUpLetterCases() const {
  nLetterCases_ = ListedCases(numeral.letters);
  bCasesKnown_ = true;
  return nLetterCases_;
}

const CWordFacts& CContext::LookUpPrev() const {
  prevFacts_ = prev.Facts();
  bPrevKnown_ = true;
  return prevFacts_;
}

bool CContext::Listed() const {
  if (!bListedKnown_) {
    bListed_ = IsListedAs(LetterCases(), numeral.letters, line.bCaps);
    bListedKnown_ = true;
  }
  return bListed_;
}

bool CContext::ListTaken() const {
  return (!Listed() || IsListNumeral(numeral.letters)) &&
         !IsLoneHundredLetter(numeral);
}

bool CContext::LargeWord() const {
  // The value test comes first, so a numeral of 49 or less never costs the lookup.
  return numeral.nValue > 49 && ListedInAnyCase();
}

char ReadLineLabel(std::string_view line) {
  std::size_t i = 0;
  while (const std::size_t n = BlankAt(line, i)) i += n;
  if (i + 2 > line.size() || !(IsAsciiUpper(line[i]) || IsAsciiLower(line[i])))
    return '\0';
  const char cMark = line[i + 1];
  const bool bLabel =
      IsLabelMark(cMark) &&
      (i + 2 == line.size() || line[i + 2] == '\n' || BlankAt(line, i + 2) > 0);
  return bLabel ? ToLower(line[i]) : '\0';
}

}  // namespace cli::in_text
