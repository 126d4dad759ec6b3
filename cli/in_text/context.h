// The context of a candidate: one record a candidate, computed once when
// the detector decides it, that every rule reads and none computes again.
// It holds the candidate (read as a numeral, or as an integer for
// --to-roman), the two words before it and what lay between them (the
// memory), the bytes after it on its line (the look-ahead), and the
// line's state.
//
// The memory (CMemory) is what the text has shown so far, bounded: the
// last kHistory words, each as its first kWordPrefix bytes in lower case
// with its case and whether it was converted, the gaps before them, and
// the last enumerator's letter. The detector keeps it up to date; the
// context borrows it for the one decision.
#ifndef CLI_IN_TEXT_CONTEXT_H
#define CLI_IN_TEXT_CONTEXT_H

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "cli/in_text/characters.h"
#include "cli/in_text/lexicons.h"
#include "cli/in_text/numeral_word.h"

namespace cli::in_text {

// The bytes after a candidate that its rules may read.
inline constexpr std::size_t kLookAhead = 64;
// The words the memory keeps.
inline constexpr std::size_t kHistory = 2;
// The names with a regnal number that the memory keeps (Elizabeth I).
inline constexpr std::size_t kNamedKept = 4;

// What the rules know of a word once it has passed: its first bytes in
// lower case, its case, and whether it was converted.
struct CWord {
  [[nodiscard]] std::string_view Lower() const {
    return {cLower.data(), nSize};
  }
  // What the word lists have of it (lexicons.h).
  [[nodiscard]] CWordFacts Facts() const {
    return kWordLists.Find(CWordKey::OfKept(cLower, nSize));
  }
  // The summary of `word`, cut to kMaxWord bytes.
  [[nodiscard]] static CWord Of(std::string_view word, bool bConverted);

  std::array<char, kWordPrefix> cLower{};  // zero beyond nSize
  std::uint8_t nSize = 0;  // bytes kept in cLower; a longer word is cut
  bool bCut = false;       // longer than kWordPrefix
  std::uint8_t eShape = kShapeOther;
  bool bConverted = false;
  bool bDigits = false;  // only ASCII digits
};

inline CWord CWord::Of(std::string_view word, bool bConverted) {
  word = word.substr(0, kMaxWord);
  CWord entry;
  // The kept prefix as the two numbers of its key, eight bytes at a time:
  // the case and the digits as masks, the prefix lowered at once; only the
  // bytes past it, in a longer word, are read one by one
  // (bench/README.md, "In-text candidates", "the word kept eight bytes at
  // a time").
  constexpr std::uint64_t kHigh = 0x8080808080808080U;
  const std::size_t nKept = std::min(word.size(), kWordPrefix);
  const CWordKey key = CWordKey::Of(word.substr(0, nKept));
  // The masks of the kept bytes; none for an empty word, whose shift by 64
  // would be undefined.
  const std::uint64_t nLowMask = nKept >= 8   ? kHigh
                                 : nKept == 0 ? 0
                                              : kHigh >> (8 * (8 - nKept));
  const std::uint64_t nHighMask = nKept > 8 ? kHigh >> (8 * (16 - nKept)) : 0;
  // A byte is a letter when it is one with 0x20 set, a capital when that
  // bit, shifted to the byte's top, was clear.
  constexpr std::uint64_t kBit20 = 0x2020202020202020U;
  const std::uint64_t nLettersLow = BytesInRange(key.nLow | kBit20, 'a', 'z');
  const std::uint64_t nLettersHigh = BytesInRange(key.nHigh | kBit20, 'a', 'z');
  const std::uint64_t nUpperLow = nLettersLow & ~(key.nLow << 2);
  const std::uint64_t nUpperHigh = nLettersHigh & ~(key.nHigh << 2);
  bool bUpper = (nUpperLow | nUpperHigh) != 0;
  bool bLower =
      ((nLettersLow & key.nLow << 2) | (nLettersHigh & key.nHigh << 2)) != 0;
  bool bDigits = BytesInRange(key.nLow, '0', '9') == nLowMask &&
                 BytesInRange(key.nHigh, '0', '9') == nHighMask;
  const std::uint64_t nLow = key.nLow | nUpperLow >> 2;
  const std::uint64_t nHighBytes = key.nHigh | nUpperHigh >> 2;
  if constexpr (std::endian::native == std::endian::little) {
    // The numbers' bytes are the text's in memory order: two copies.
    std::memcpy(entry.cLower.data(), &nLow, 8);
    std::memcpy(entry.cLower.data() + 8, &nHighBytes, kWordPrefix - 8);
  } else {
    for (std::size_t i = 0; i < 8; ++i)
      entry.cLower[i] = static_cast<char>(nLow >> (8 * i));
    for (std::size_t i = 8; i < kWordPrefix; ++i)
      entry.cLower[i] = static_cast<char>(nHighBytes >> (8 * (i - 8)));
  }
  for (std::size_t i = nKept; i < word.size(); ++i) {
    const char c = word[i];
    bUpper |= IsAsciiUpper(c);
    bLower |= IsAsciiLower(c);
    bDigits &= IsAsciiDigit(c);
  }
  entry.nSize = static_cast<std::uint8_t>(nKept);
  entry.bCut = word.size() > kWordPrefix;
  entry.eShape =
      Shape(bUpper, bLower, !word.empty() && IsAsciiUpper(word.front()));
  entry.bConverted = bConverted;
  entry.bDigits = bDigits;
  return entry;
}

// What the text has shown so far, at the detector's checkpoint.
struct CMemory {
  // The converted word that the word being decided follows in a list or a
  // range: the last one, across blanks and the marks that join (a comma,
  // a dash or hyphen, an ampersand), or the one before a joiner ("XIV and
  // XV", "I, II, and III"); else none.
  [[nodiscard]] const CWord* JoinedTo() const;
  // A word has passed: it becomes the last, and a new gap starts.
  void Remember(std::string_view word, bool bConverted);
  // The word about to be remembered was converted to `nValue` by a rule
  // of `eKind`; `bSequence` when that rule reads headings, labels or
  // enumerators, whose next one follows it.
  void Converted(std::int32_t nValue, Kind eKind, bool bSequence);
  // Whether the text has converted `nValue` after the name `name` (in
  // lower case) already: one text, one answer.
  [[nodiscard]] bool NamedBefore(const CWord& name, std::int32_t nValue) const;

  std::array<CWord, kHistory> history{};  // [0] is the last word
  // The gap since the last word: its flags, its characters (counted up to
  // a few) and the last of them.
  std::uint32_t nGap = 0;
  std::size_t nGapCount = 0;
  char32_t cGapLast = 0;
  std::uint32_t nPrevGap = 0;  // the flags of the gap before the last word
  // Whether the line has had a word, and whether only blanks, quotes,
  // dashes and an opening bracket came before its first word.
  bool bLineHasWord = false;
  bool bLabelStart = true;
  // The letter of the last single-letter enumerator, "(h)" or a line's
  // label "H.", so that the "(i)" or "I." after it is read as a letter.
  char cLastEnumerator = 0;
  // The value of the last heading, label or enumerator converted, so that
  // the next one of a sequence is known: "(II)" after "(I)".
  std::int32_t nLastInSequence = 0;
  // The last kNamedKept names that took a regnal number, and the number,
  // the oldest overwritten first.
  struct CNamed {
    CWord name;
    std::int32_t nValue = 0;
  };
  std::array<CNamed, kNamedKept> named{};
  std::size_t nNamedNext = 0;
};

// The line a candidate is on.
struct CLineState {
  bool bCaps = false;      // in capitals: case tells nothing
  bool bCodeLine = false;  // looks like code up to the candidate
};

// The look-ahead after a word: the rest of its line within the bytes at
// hand.
class CAhead {
 public:
  CAhead(std::string_view text, std::size_t nEnd, bool bFinal);

  // The character at `i`, none (size 0) past the end.
  [[nodiscard]] CChar At(std::size_t i) const;
  [[nodiscard]] char32_t Code(std::size_t i) const { return At(i).cCode; }
  [[nodiscard]] bool WordAt(std::size_t i) const { return At(i).bWord; }
  // The first position from `i` on that is not a blank.
  [[nodiscard]] std::size_t SkipBlanks(std::size_t i) const;
  // The word starting at `i`: its bytes, ASCII word bytes and characters.
  [[nodiscard]] std::string_view WordFrom(std::size_t i) const;
  // True when no word follows on the line: the line ends within reach.
  [[nodiscard]] bool RestIsBlank(std::size_t i) const;
  // A blank, the line's end or the text's at `i`.
  [[nodiscard]] bool BreakAt(std::size_t i) const;

 private:
  std::string_view text_;
  bool bLineEnds_ = false;
};

// The bodies of the look-ahead and the memory's Remember() are here, to
// be inlined in the rules and the streaming, which call them for every
// character or word they read (bench/README.md, "In-text rooms").
// The size of the blank at `i` of `text`, 0 when there is none.
inline std::size_t BlankAt(std::string_view text, std::size_t i) {
  if (i >= text.size()) return 0;
  const auto b = static_cast<unsigned char>(text[i]);
  if (b < 0x80) return IsBlank(b) ? 1 : 0;
  const CChar c = CharAt(text, i);
  return IsBlank(c.cCode) && c.nSize > 0 ? c.nSize : 0;
}

inline void CMemory::Remember(std::string_view word, bool bConverted) {
  history[1] = history[0];
  history[0] = CWord::Of(word, bConverted);
  nPrevGap = nGap;
  nGap = 0;
  nGapCount = 0;
  cGapLast = 0;
  bLineHasWord = true;
  bLabelStart = false;
}

inline void CMemory::Converted(std::int32_t nValue, Kind eKind,
                               bool bSequence) {
  if (bSequence) nLastInSequence = nValue;
  if (eKind != Kind::kRegnal || history[0].nSize == 0) return;
  named[nNamedNext] = {history[0], nValue};
  nNamedNext = (nNamedNext + 1) % kNamedKept;
}

inline CAhead::CAhead(std::string_view text, std::size_t nEnd, bool bFinal)
    : text_(text.substr(nEnd, kLookAhead)) {
  const std::size_t nLine = text_.find('\n');
  bLineEnds_ = nLine != std::string_view::npos ||
               (bFinal && text.size() - nEnd <= kLookAhead);
  if (nLine != std::string_view::npos) text_ = text_.substr(0, nLine);
}

inline CChar CAhead::At(std::size_t i) const {
  if (i >= text_.size()) return {};
  return CharAt(text_, i);
}

inline std::size_t CAhead::SkipBlanks(std::size_t i) const {
  while (const std::size_t n = BlankAt(text_, i)) i += n;
  return i;
}

inline std::string_view CAhead::WordFrom(std::size_t i) const {
  std::size_t j = i;
  while (j < text_.size()) {
    const CChar c = CharAt(text_, j);
    if (c.nSize == 0 || !c.bWord) break;
    j += c.nSize;
  }
  return text_.substr(i, j - i);
}

inline bool CAhead::RestIsBlank(std::size_t i) const {
  if (!bLineEnds_) return false;
  for (; i < text_.size();) {
    const CChar c = CharAt(text_, i);
    if (c.nSize == 0 || c.bWord) return false;
    i += c.nSize;
  }
  return true;
}

inline bool CAhead::BreakAt(std::size_t i) const {
  if (i >= text_.size()) return bLineEnds_;
  return BlankAt(text_, i) > 0;
}

// The record of one candidate. The facts below the memory's are derived
// once from it, for the rules that share them.
struct CContext {
  // The facts that both directions share, for `word`.
  CContext(std::string_view candidate, const CMemory& shown,
           CLineState lineState, const CAhead& after);

  std::string_view word;
  CNumeralWord numeral;       // --in-text's candidate as a numeral
  std::int32_t nInteger = 0;  // --to-roman's candidate, 1 to 3999
  const CMemory& memory;
  CLineState line;
  const CAhead& ahead;

  const CWord& prev;   // the word before it, empty at the text's start
  const CWord& prev2;  // the one before that
  bool bHavePrev = false;
  char32_t cNext = 0;        // the character right after it
  bool bOnlyBlanks = false;  // only blanks since the word before
  bool bAdjacent =
      false;  // one character since the word before
              // Of the numeral: one letter; the lone I in either case.
  bool bLone = false;
  bool bLoneI = false;
  // The word list's answers: a word of the list as the line's case reads
  // it; a numeral that a label or a heading takes; a word of the list in
  // any case worth more than 49. Looked up when a rule first asks, as
  // most candidates are decided by rules that never ask (bench/README.md,
  // "In-text rules"), and once for all three (bench/README.md, "In-text
  // candidates", "one table of every list").
  [[nodiscard]] bool Listed() const;
  [[nodiscard]] bool ListTaken() const;
  [[nodiscard]] bool LargeWord() const;
  // A word of the list in any case.
  [[nodiscard]] bool ListedInAnyCase() const { return LetterCases() != 0; }
  // Whether the word before it is in one of the word lists `nLists`
  // (lexicons.h), and its section word: looked up once, when a rule first
  // asks, for every list (bench/README.md, "In-text candidates", "one
  // table of every list").
  [[nodiscard]] bool PrevIn(std::uint32_t nLists) const {
    return (PrevFacts().nLists & nLists) != 0;
  }
  [[nodiscard]] const CSection* PrevSection() const {
    return SectionOf(PrevFacts());
  }

 private:
  // Known or looked up: the check in line, the look-up not.
  [[nodiscard]] std::uint32_t LetterCases() const {
    return bCasesKnown_ ? nLetterCases_ : LookUpLetterCases();
  }
  [[nodiscard]] const CWordFacts& PrevFacts() const {
    return bPrevKnown_ ? prevFacts_ : LookUpPrev();
  }
  std::uint32_t LookUpLetterCases() const;
  const CWordFacts& LookUpPrev() const;

  // Whether each answer is known yet, and the answer.
  mutable bool bCasesKnown_ = false;
  mutable std::uint32_t nLetterCases_ = 0;
  mutable bool bListedKnown_ = false;
  mutable bool bListed_ = false;
  mutable bool bPrevKnown_ = false;
  mutable CWordFacts prevFacts_;
};

// The context of candidate `word`, whose look-ahead is `ahead`: a numeral
// (`numeral`, for --in-text) or an integer (`nInteger`, for --to-roman).
// In line, with the record's constructor, so that the detector builds the
// record in place (bench/README.md, "In-text candidates", "the record in
// place").
inline CContext::CContext(std::string_view candidate, const CMemory& shown,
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
      bAdjacent(shown.nGapCount == 1) {}

[[nodiscard]] inline CContext NumeralContext(std::string_view word,
                                             const CNumeralWord& numeral,
                                             const CMemory& memory,
                                             CLineState line,
                                             const CAhead& ahead) {
  CContext context(word, memory, line, ahead);
  context.numeral = numeral;
  context.bLone = numeral.nLetters == 1;
  context.bLoneI =
      context.bLone && (numeral.letters == "I" || numeral.letters == "i");
  return context;
}

[[nodiscard]] inline CContext IntegerContext(std::string_view word,
                                             std::int32_t nInteger,
                                             const CMemory& memory,
                                             CLineState line,
                                             const CAhead& ahead) {
  CContext context(word, memory, line, ahead);
  context.nInteger = nInteger;
  return context;
}

// The marks after a label's letter: "H.", "H)", "H:".
constexpr bool IsLabelMark(char c) { return c == '.' || c == ')' || c == ':'; }

// LineLabel() read in full, for a line that its first two bytes leave open.
[[nodiscard]] char ReadLineLabel(std::string_view line);

// The letter of a label "H. ", "H) " or "H: " that starts `line`, after
// blanks, or alone on it ("H."), or 0. Inline, since the detector asks it
// of every line: most lines tell after their ASCII blanks, from two bytes,
// that they have none: a byte that is neither a letter nor beyond ASCII,
// or a letter and no mark (bench/README.md, "In-text masks").
[[nodiscard]] inline char LineLabel(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && ByteClass(line[i]) == kByteBlank) ++i;
  if (i < line.size() && ByteClass(line[i]) != kByteHigh) {
    const char c = line[i];
    if (!IsAsciiUpper(c) && !IsAsciiLower(c)) return '\0';
    if (i + 1 < line.size() && !IsLabelMark(line[i + 1])) return '\0';
  }
  return ReadLineLabel(line);
}

}  // namespace cli::in_text

#endif  // CLI_IN_TEXT_CONTEXT_H
