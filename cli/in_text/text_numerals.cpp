// The detector's streaming: the text comes in pieces, the scan
// (in_text/scan.h) finds where a candidate may be, and the memory of the
// text (in_text/context.h) is brought up to each candidate from the last
// checkpoint, so that the words between candidates are never read one by
// one. Each candidate then gets its context and the rules' ruling
// (in_text/rules.h).
#include "cli/in_text/text_numerals.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <iterator>

#include "cli/in_text/characters.h"
#include "cli/in_text/rules.h"
#include "cli/in_text/scan.h"

namespace cli {

using in_text::ByteClass;
using in_text::CChar;
using in_text::CharAt;
using in_text::CWord;
using in_text::GapFlag;
using in_text::IsAsciiLower;
using in_text::IsAsciiUpper;
using in_text::IsNumberFormsLetter;
using in_text::kByteClass;
using in_text::kByteHigh;
using in_text::kByteWord;
using in_text::kGapLabel;
using in_text::LineLabel;
using in_text::ToLower;

namespace {

// The flags of the ASCII characters, looked up rather than switched on
// (bench/README.md, "In-text scan").
constexpr std::array<std::uint8_t, 128> AsciiGapFlags() {
  std::array<std::uint8_t, 128> flags{};
  for (char32_t c = 0; c < 128; ++c)
    flags[c] = static_cast<std::uint8_t>(std::bit_width(GapFlag(c)) - 1);
  return flags;
}
constexpr std::array<std::uint8_t, 128> kAsciiGapFlags = AsciiGapFlags();

// What a stretch of gap characters adds to the summary.
struct CGapScan {
  std::uint32_t nFlags = 0;
  std::size_t nCount = 0;
  char32_t cLast = 0;
  bool bNewline = false;
  bool bLabel = true;  // only kGapLabel characters since the last newline
};

// The gap characters from `nFrom` to `nTo`, which are whole characters.
CGapScan ScanGap(std::string_view text, std::size_t nFrom, std::size_t nTo) {
  CGapScan gap;
  for (std::size_t i = nFrom; i < nTo;) {
    const auto nByte = static_cast<unsigned char>(text[i]);
    CChar c{nByte, 1, false};
    std::uint32_t nFlag = 0;
    if (nByte < 0x80) {
      nFlag = std::uint32_t{1} << kAsciiGapFlags[nByte];
    } else {
      c = CharAt(text, i);
      nFlag = GapFlag(c.cCode);
    }
    gap.nFlags |= nFlag;
    ++gap.nCount;
    gap.cLast = c.cCode;
    if (c.cCode == '\n') {
      gap.bNewline = true;
      gap.bLabel = true;
    } else if ((nFlag & kGapLabel) == 0)
      gap.bLabel = false;
    i += c.nSize;
  }
  return gap;
}

// The run of gap characters that ends at `nPos`, not before `nFloor`, and
// what it holds, in one walk back over its bytes, where finding its start
// and then scanning it took two (bench/README.md, "In-text scan"). False,
// and nothing found, when the walk meets a byte beyond ASCII, whose
// characters are known only when read forwards.
bool AsciiGapBefore(std::string_view text, std::size_t nFloor, std::size_t nPos,
                    std::size_t& nStart, CGapScan& gap) {
  CGapScan found;
  bool bNewlineMet = false;
  std::size_t i = nPos;
  for (; i > nFloor; --i) {
    const auto nByte = static_cast<unsigned char>(text[i - 1]);
    const std::uint8_t eClass = kByteClass[nByte];
    if (eClass == kByteHigh) return false;
    if (eClass == kByteWord) break;
    const std::uint32_t nFlag = std::uint32_t{1} << kAsciiGapFlags[nByte];
    if (found.nCount == 0) found.cLast = nByte;
    found.nFlags |= nFlag;
    ++found.nCount;
    if (nByte == '\n') {
      bNewlineMet = true;
    } else if (!bNewlineMet && (nFlag & kGapLabel) == 0) {
      found.bLabel = false;
    }
  }
  found.bNewline = bNewlineMet;
  nStart = i;
  gap = found;
  return true;
}

}  // namespace

CTextNumerals::CTextNumerals(TextDirection eDirection,
                             const numeral::CNotation& notation,
                             const CTextChoices& choices,
                             in_text::ScanPath ePath)
    : eDirection_(eDirection),
      notation_(notation),
      choices_(choices),
      ePath_(ePath),
      scan_(eDirection == TextDirection::kToNumber, ePath) {}

std::string CTextNumerals::ConvertText(std::string_view text,
                                       TextDirection eDirection,
                                       const numeral::CNotation& notation,
                                       const CTextChoices& choices) {
  CTextNumerals converter(eDirection, notation, choices);
  CStringSink sink;
  converter.Feed(text, sink);
  converter.Finish(sink);
  return std::move(sink.text);
}

void CTextNumerals::Feed(std::string_view bytes, CTextSink& sink) {
  while (!bytes.empty()) {
    if (buf_.empty()) {
      // Nothing waits: the bytes are read where they are, and only what
      // is not decided at their end is copied, to wait for the next
      // (bench/README.md, "In-text masks").
      text_ = bytes;
      bytes = {};
    } else {
      // Bytes wait: the next join them, up to a line's end, which decides
      // them most often, or a piece.
      std::string_view piece = bytes.substr(0, kPiece);
      const std::size_t nLineEnd = piece.find('\n');
      if (nLineEnd != std::string_view::npos)
        piece = piece.substr(0, nLineEnd + 1);
      bytes.remove_prefix(piece.size());
      buf_.append(piece);
      text_ = buf_;
    }
    Process(sink);
  }
}

void CTextNumerals::Finish(CTextSink& sink) {
  bFinal_ = true;
  text_ = buf_;
  Process(sink);
  EmitUpTo(text_.size(), sink);
  Reset();
}

void CTextNumerals::Reset() {
  *this = CTextNumerals(eDirection_, notation_, choices_, ePath_);
}

void CTextNumerals::EmitUpTo(std::size_t nPos, CTextSink& sink) {
  if (nPos > nEmit_) sink.Write(text_.substr(nEmit_, nPos - nEmit_));
  nEmit_ = std::max(nEmit_, nPos);
}

bool CTextNumerals::DecideCaps() {
  const std::string_view prefix = text_.substr(nLineStart_, kCapsPrefix);
  // Read up to the first lower-case letter, which settles it and comes
  // within a line's first word most often, rather than counting the whole
  // prefix (bench/README.md, "In-text scan").
  std::size_t nUpper = 0;
  std::size_t i = 0;
  for (; i < prefix.size() && prefix[i] != '\n' && !IsAsciiLower(prefix[i]);
       ++i)
    nUpper += static_cast<std::size_t>(IsAsciiUpper(prefix[i]));
  const bool bLower = i < prefix.size() && prefix[i] != '\n';
  // Judged once the line ends within the prefix, the prefix is whole or the
  // text has ended.
  const bool bLineEnds =
      i < prefix.size() &&
      (!bLower || prefix.find('\n', i) != std::string_view::npos);
  if (!bLineEnds && prefix.size() < kCapsPrefix && !bFinal_) return false;
  bCaps_ = nUpper >= 4 && !bLower;
  bCapsKnown_ = true;
  cLineLabel_ = LineLabel(prefix);
  return true;
}

std::size_t CTextNumerals::RunStart(std::size_t nPos, bool bWord) const {
  const std::string_view text(text_);
  while (nPos > nCheck_) {
    const char cLast = text[nPos - 1];
    if (ByteClass(cLast) != kByteHigh) {
      if ((ByteClass(cLast) == kByteWord) != bWord) return nPos;
      --nPos;
      continue;
    }
    // Bytes beyond ASCII: their characters are known only when read from
    // the start of the run, which an ASCII byte or the checkpoint begins.
    std::size_t nRun = nPos - 1;
    while (nRun > nCheck_ && ByteClass(text[nRun - 1]) == kByteHigh) --nRun;
    std::size_t nStart = nRun;
    for (std::size_t i = nRun; i < nPos;) {
      CChar c = CharAt(text, i);
      if (c.nSize == 0) c = {0, 1, true};  // the text's cut last bytes
      i += c.nSize;
      if (c.bWord != bWord) nStart = i;
    }
    if (nStart > nRun) return nStart;
    nPos = nRun;
  }
  return nPos;
}

bool CTextNumerals::WordBefore(std::size_t nPos) const {
  if (nPos == nCheck_) return memory_.nGapCount == 0 && memory_.bLineHasWord;
  return RunStart(nPos, true) < nPos;
}

void CTextNumerals::CatchUp(std::size_t nPos) {
  NoteUpTo(nPos);
  const std::string_view text(text_);
  // The gap that ends at `nEnd`: its start and what it holds.
  const auto gapBefore = [this, text](std::size_t nEnd, std::size_t& nStart) {
    CGapScan found;
    if (!AsciiGapBefore(text, nCheck_, nEnd, nStart, found)) {
      nStart = RunStart(nEnd, false);
      found = ScanGap(text, nStart, nEnd);
    }
    return found;
  };
  std::size_t nGapStart = 0;
  const CGapScan gap = gapBefore(nPos, nGapStart);
  if (nGapStart == nCheck_) {
    // No word since the checkpoint: its gap goes on.
    memory_.nGap |= gap.nFlags;
    memory_.nGapCount =
        std::min<std::size_t>(memory_.nGapCount + gap.nCount, 8);
    if (gap.nCount > 0) memory_.cGapLast = gap.cLast;
    memory_.bLabelStart = gap.bLabel && (gap.bNewline || memory_.bLabelStart);
    memory_.bLineHasWord = memory_.bLineHasWord && !gap.bNewline;
  } else {
    // The last word, the gap before it, and the word before that, which
    // is the checkpoint's last when no word lies between.
    const std::size_t nWordStart = RunStart(nGapStart, true);
    std::size_t nBeforeStart = 0;
    memory_.nPrevGap = gapBefore(nWordStart, nBeforeStart).nFlags;
    if (nBeforeStart == nCheck_) {
      memory_.nPrevGap |= memory_.nGap;
      memory_.history[1] = memory_.history[0];
    } else {
      const std::size_t nStart2 = RunStart(nBeforeStart, true);
      memory_.history[1] =
          CWord::Of(text.substr(nStart2, nBeforeStart - nStart2), false);
    }
    memory_.history[0] =
        CWord::Of(text.substr(nWordStart, nGapStart - nWordStart), false);
    memory_.nGap = gap.nFlags;
    memory_.nGapCount = std::min<std::size_t>(gap.nCount, 8);
    memory_.cGapLast = gap.cLast;
    memory_.bLabelStart = gap.bNewline && gap.bLabel;
    memory_.bLineHasWord = !gap.bNewline;
  }
  nCheck_ = nPos;
}

void CTextNumerals::NoteUpTo(std::size_t nPos) {
  if (nNoted_ >= nPos) return;
  const auto* pByte = reinterpret_cast<const unsigned char*>(text_.data());
  // The line's ends and closing brackets, in order, 64 bytes' worth at a
  // time, kept while the detector comes back for the next of them
  // (bench/README.md, "In-text masks").
  std::size_t nLine = nNoted_;  // where the line being read starts
  while (nNoted_ < nPos) {
    if (nNoted_ >= nNoteEnd_) {
      nNoteBase_ = nNoted_ & ~std::size_t{63};
      nNoteEnd_ = std::min(nNoteBase_ + 64, text_.size());
      nNotes_ = scan_.LineNotes(pByte + nNoteBase_, nNoteEnd_ - nNoteBase_);
    }
    const std::size_t nTo = std::min(nPos, nNoteEnd_);
    const std::uint64_t nFrom = std::uint64_t{1} << (nNoted_ - nNoteBase_);
    const std::uint64_t nBelow =
        nTo - nNoteBase_ == 64 ? ~std::uint64_t{0}
                               : (std::uint64_t{1} << (nTo - nNoteBase_)) - 1;
    for (std::uint64_t n = nNotes_ & nBelow & ~(nFrom - 1); n != 0;
         n &= n - 1) {
      const std::size_t i =
          nNoteBase_ + static_cast<std::size_t>(std::countr_zero(n));
      NoteGapStop(i);
      if (text_[i] == '\n') nLine = i + 1;
    }
    nNoted_ = nTo;
  }
  // The code characters and opening brackets tell only whether the line is
  // code, and a line's end forgets it: only those of the line being read
  // count, up to the first that makes it code.
  for (std::size_t i = nLine; !bCodeLine_ && i < nPos; i += 64) {
    const std::size_t nSize = std::min<std::size_t>(64, nPos - i);
    for (std::uint64_t n = scan_.CodeNotes(pByte + i, nSize);
         n != 0 && !bCodeLine_; n &= n - 1)
      NoteGapStop(i + static_cast<std::size_t>(std::countr_zero(n)));
  }
}

void CTextNumerals::NoteGapStop(std::size_t nPos) {
  switch (text_[nPos]) {
    case '\n':
      // The line is still at hand when its capitals were not judged.
      if (!bCapsKnown_)
        cLineLabel_ = LineLabel(text_.substr(nLineStart_, nPos - nLineStart_));
      if (cLineLabel_ != 0) memory_.cLastEnumerator = cLineLabel_;
      cLineLabel_ = 0;
      nLineStart_ = nPos + 1;
      bCapsKnown_ = false;
      bCodeLine_ = false;
      break;
    case '(':
      // A bracket glued to the word before it, as in a call.
      if (WordBefore(nPos)) bCodeLine_ = true;
      break;
    case ')':
      // A single-byte word in brackets, "(h)", as TakeWord notes it.
      if (nPos > nCheck_ && ByteClass(text_[nPos - 1]) >= kByteWord &&
          (nPos - 1 > nCheck_ ? text_[nPos - 2] == '('
                              : memory_.cGapLast == '('))
        memory_.cLastEnumerator = ToLower(text_[nPos - 1]);
      break;
    default:
      // An assignment, a block, a variable. (Not < @ |, which chat logs
      // and signatures have.)
      bCodeLine_ = true;
  }
}

bool CTextNumerals::EndWord(std::size_t nStart, std::size_t& nPos, bool bOpen,
                            bool bCandidate, CTextSink& sink) {
  const std::string_view text(text_);
  if (nPos - nStart > kMaxWord) {
    if (!bOpen) return true;
    // It goes on past the bytes at hand: remembered now, passed on as it
    // comes.
    CatchUp(nStart);
    memory_.Remember(text.substr(nStart, kMaxWord), false);
    bInLongWord_ = true;
    nCheck_ = nPos;
    return false;
  }
  if (!bOpen && !bCandidate) return true;
  NoteUpTo(nStart);
  // A candidate waits for its look-ahead: kLookAhead bytes, or the line's
  // end, or the text's; and for its line's capitals to be judged.
  if (bOpen ||
      (!bFinal_ && text.size() - nPos < kLookAhead &&
       text.find('\n', nPos) == std::string_view::npos) ||
      (eDirection_ == TextDirection::kToNumber && !bCapsKnown_ &&
       !DecideCaps())) {
    nPos = nStart;
    return false;
  }
  CatchUp(nStart);
  TakeWord(nStart, nPos, sink);
  nCheck_ = nPos;
  return true;
}

void CTextNumerals::Process(CTextSink& sink) {
  const std::string_view text(text_);
  const auto* pByte = reinterpret_cast<const unsigned char*>(text_.data());
  const bool bToNumber = eDirection_ == TextDirection::kToNumber;
  in_text::CScan& scan = scan_;
  scan.EnterGap();
  // The bytes may have moved, and more have come.
  scan.Forget();
  nNoteEnd_ = 0;
  std::size_t i = nScan_;
  for (;;) {
    if (bInLongWord_) {
      bool bOpen = false;
      i = in_text::WordRunEnd(text, i, bFinal_, bOpen);
      if (bOpen) break;
      // Nothing changed since its start was remembered.
      bInLongWord_ = false;
      nCheck_ = i;
    }
    const in_text::ScanStop eStop = scan.Next(pByte, i, text.size());
    if (eStop == in_text::ScanStop::kNote) {
      NoteUpTo(i + 1);
      ++i;
      scan.EnterGap();
      continue;
    }
    if (eStop == in_text::ScanStop::kNul && i < text.size()) {
      ++i;  // a NUL of the text, in a gap
      scan.EnterGap();
      continue;
    }
    bool bCut = false;  // a character cut short ends the bytes at hand
    if (eStop == in_text::ScanStop::kHigh) {
      CChar c = CharAt(text, i);
      if (c.nSize == 0 && bFinal_) c = {0, 1, true};
      bCut = c.nSize == 0;
      if (!bCut && c.bWord) {
        if (scan.InGap() && bToNumber && IsNumberFormsLetter(c.cCode)) {
          bool bOpen = false;
          std::size_t nEnd = in_text::WordRunEnd(text, i, bFinal_, bOpen);
          const bool bGoOn = EndWord(i, nEnd, bOpen, true, sink);
          i = nEnd;
          if (!bGoOn) break;
          continue;
        }
        scan.EnterWord();
        i += c.nSize;
        continue;
      }
      if (!bCut && !scan.InCandidate()) {
        scan.EnterGap();
        i += c.nSize;
        continue;
      }
    }
    // A word ends here, or the bytes at hand end.
    if (scan.InGap()) break;
    const bool bOpen = bCut || (i == text.size() && !bFinal_);
    const bool bGoOn =
        EndWord(RunStart(i, true), i, bOpen, scan.InCandidate(), sink);
    scan.EnterGap();
    if (!bGoOn || i == text.size()) break;
  }
  nScan_ = i;
  NoteUpTo(nScan_);
  if (!bInLongWord_) CatchUp(nScan_);
  EmitUpTo(nScan_, sink);
  // Keep only what is not yet decided, and a line's start while its
  // capitals cannot be judged.
  if (!bCapsKnown_) static_cast<void>(DecideCaps());
  const std::size_t nKeep =
      bCapsKnown_ ? nScan_ : std::min(nScan_, nLineStart_);
  if (text_.data() == buf_.data())
    buf_.erase(0, nKeep);
  else
    buf_.assign(text_.substr(nKeep));
  text_ = buf_;
  nScan_ -= nKeep;
  nNoted_ -= nKeep;
  nEmit_ -= nKeep;
  nCheck_ -= nKeep;
  nLineStart_ -= std::min(nLineStart_, nKeep);
}

in_text::Saying CTextNumerals::OrdinalUse(const in_text::CAhead& ahead,
                                          std::int32_t nValue) const {
  // Henry the VIII: the name's number, "the" there already.
  const CWord& prev = memory_.history[0];
  const CWord& name = memory_.history[1];
  if (prev.Lower() == "the" && (memory_.nGap & ~in_text::kGapBlank) == 0 &&
      name.eShape == in_text::kShapeTitle && in_text::kNames.Has(name.Lower()))
    return in_text::Saying::kNamed;
  // The XXXIII Olympiad, XIV century: a word after it that counts; II
  // Kings, a book of the Bible, as the rule numbered-book reads it.
  const std::size_t j = ahead.SkipBlanks(0);
  const std::string_view next = ahead.WordFrom(j);
  const bool bCounted = j > 0 && next.size() <= in_text::kWordPrefix &&
                        in_text::kCounted.Has(CWord::Of(next, false).Lower());
  const bool bBook = nValue <= 4 && ahead.Code(0) == ' ' &&
                     in_text::FindBook(ahead.WordFrom(1)) != nullptr;
  if (bCounted || bBook) return in_text::Saying::kOrdinal;
  return in_text::Saying::kCardinal;
}

std::to_chars_result CTextNumerals::WriteWords(
    char* pFirst, char* pLast, const in_text::CRule& rule, in_text::Kind eKind,
    const in_text::CNumeralWord* pNumeral, std::int32_t nValue,
    const in_text::CAhead& ahead) {
  const bool bJoined = rule.eKind == in_text::Kind::kJoined;
  in_text::Saying eSaying =
      bJoined ? eLastSaying_ : in_text::SayingOf(rule, eKind);
  if (eSaying == in_text::Saying::kCardinal)
    eSaying = OrdinalUse(ahead, nValue);
  if (eSaying == in_text::Saying::kCardinal && pNumeral != nullptr &&
      !pNumeral->ending.empty())
    eSaying = in_text::Saying::kOrdinal;
  // A joined integer has the case of its partner, which the word before
  // it (and, or) does not tell.
  if (!bJoined || pNumeral != nullptr)
    eLastCase_ = in_text::CaseOf(eSaying, CaseFacts(ahead, pNumeral));
  eLastSaying_ = eSaying;
  return in_text::WriteSaid(pFirst, pLast, nValue, eSaying, eLastCase_);
}

in_text::CCaseFacts CTextNumerals::CaseFacts(
    const in_text::CAhead& ahead, const in_text::CNumeralWord* pNumeral) const {
  const CWord& prev = memory_.history[0];
  in_text::CCaseFacts facts;
  if (pNumeral != nullptr) {
    facts.bCaps = bCaps_;
    facts.bUpper = pNumeral->bUpper;
  } else {
    // An integer has no case: the word before it, a section word or a
    // name, gives it (CHAPTER 14, Chapter 14, chapter 14).
    facts.bCaps = prev.eShape == in_text::kShapeUpper && prev.nSize > 1;
    facts.bUpper = prev.eShape == in_text::kShapeTitle || facts.bCaps;
  }
  // The word after it, past blanks or a hyphen: the XIXth-century house.
  std::size_t j = ahead.SkipBlanks(0);
  if (j == 0 && GapFlag(ahead.Code(0)) == in_text::kGapHyphen)
    j = ahead.At(0).nSize;
  const std::string_view next = ahead.WordFrom(j);
  if (!next.empty()) facts.eNextShape = in_text::ShapeOf(next);
  facts.bLineStart = memory_.bLabelStart && !memory_.bLineHasWord;
  // A full stop and a blank after a word that is no abbreviation of a
  // section word (p. xii) nor an initial: the sentence ended.
  const in_text::CSection* pSection = in_text::FindSection(prev.Lower());
  facts.bAfterStop =
      memory_.bLineHasWord && prev.nSize > 1 &&
      (memory_.nGap & in_text::kGapPeriod) != 0 &&
      (memory_.nGap & in_text::kGapBlanks) != 0 &&
      (memory_.nGap & ~(in_text::kGapPeriod | in_text::kGapBlanks |
                        in_text::kGapQuote | in_text::kGapClose)) == 0 &&
      (pSection == nullptr ||
       pSection->eForm != in_text::CSection::Form::kAbbreviation);
  return facts;
}

void CTextNumerals::TakeWord(std::size_t nStart, std::size_t nEnd,
                             CTextSink& sink) {
  const std::string_view word = text_.substr(nStart, nEnd - nStart);
  const in_text::CLineState line{bCaps_, bCodeLine_};
  const bool bToNumber = eDirection_ == TextDirection::kToNumber;
  in_text::CNumeralWord numeral;  // --in-text's candidate
  bool bCandidate = false;
  std::int32_t nValue = 0;  // the numeral's value, or --to-roman's integer
  if (bToNumber) {
    bCandidate = in_text::ReadNumeralWord(word, bCaps_, numeral);
    nValue = numeral.nValue;
  } else {
    nValue = in_text::RomanableInteger(word);
    bCandidate = nValue != 0;
  }
  // The look-ahead, read only for a candidate.
  const in_text::CAhead ahead(text_, bCandidate ? nEnd : text_.size(), bFinal_);
  in_text::CRuling ruling;
  if (bCandidate && bToNumber)
    ruling = in_text::DecideToNumber(
        in_text::NumeralContext(word, numeral, memory_, line, ahead));
  else if (bCandidate)
    ruling = in_text::DecideToRoman(
        in_text::IntegerContext(word, nValue, memory_, line, ahead));
  // What the rules decided is what the memory keeps, whatever --kinds
  // leaves out, so that the decisions are those of every kind.
  const bool bJoined = ruling.pRule->eKind == in_text::Kind::kJoined;
  const in_text::Kind eKind = !ruling.bConverts ? in_text::Kind::kGuard
                              : bJoined         ? eLastKind_
                                                : ruling.pRule->eKind;
  const bool bConvert = ruling.bConverts && choices_.kinds.Has(eKind);
  // The word replaced: the letters, but for words the ordinal ending too
  // (the XIVth century: the fourteenth century), and never a possessive.
  const std::size_t nReplaced =
      bToNumber ? numeral.letters.size() +
                      (choices_.bWords ? numeral.ending.size() : 0)
                : word.size();
  // A numeral of 1 to 3999 in the Number Forms letters, 3 bytes each, or
  // the words.
  char cText[std::max<std::size_t>(64, in_text::kSaidMax)];
  std::to_chars_result written{std::begin(cText), std::errc{}};
  if (bConvert && choices_.bWords) {
    written = WriteWords(std::begin(cText), std::end(cText), *ruling.pRule,
                         eKind, bToNumber ? &numeral : nullptr, nValue, ahead);
  } else if (bConvert && bToNumber) {
    written = std::to_chars(std::begin(cText), std::end(cText), nValue);
  } else if (bConvert) {
    written = numeral::WriteNumeral(std::begin(cText), std::end(cText), nValue,
                                    notation_);
  }
  if (ruling.bConverts) eLastKind_ = eKind;
  const bool bWritten = bConvert && written.ec == std::errc{};
  const std::string_view replacement(
      cText, bWritten ? static_cast<std::size_t>(written.ptr - cText) : 0);
  // The single letter in brackets of a list, for the "(i)" after "(h)".
  if (word.size() == 1 && memory_.cGapLast == '(' && nEnd < text_.size() &&
      text_[nEnd] == ')')
    memory_.cLastEnumerator = ToLower(word[0]);
  if (bCandidate && sink.TakesRulings()) {
    EmitUpTo(nStart, sink);
    sink.Ruled({word, replacement, *ruling.pRule, eKind,
                ruling.bConverts && !bConvert});
  }
  if (bWritten) {
    EmitUpTo(nStart, sink);
    sink.Converted(word.substr(0, nReplaced), replacement);
    nEmit_ = nStart + nReplaced;
    memory_.Converted(nValue, ruling.pRule->eKind,
                      in_text::IsSequenceRule(*ruling.pRule));
  }
  memory_.Remember(word, ruling.bConverts);
}

}  // namespace cli
