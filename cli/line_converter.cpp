#include "cli/line_converter.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "cli/answer.h"
#include "cli/explain.h"
#include "cli/line_io.h"
#include "cli/messages.h"
#include "cli/texts.h"
#include "io/report_error.h"

namespace cli {
namespace {

// Messages held back for the end of a line, at most: a line of a
// gigabyte of refused words keeps memory bounded too.
constexpr std::size_t kMaxMessageBytes = 4096;
// An explanation held before it is written, about: the block of a long
// word goes out in pieces.
constexpr std::size_t kSpillBytes = std::size_t{64} * 1024;

// The separators, the line end and the delimiter's first byte.
CStopSet StopsOf(const CCommandLine& line) {
  const std::array<char, 2> extra = {line.cTerminator, line.delimiter.empty()
                                                           ? line.cTerminator
                                                           : line.delimiter[0]};
  return CStopSet(std::string_view(extra.data(), extra.size()));
}

std::string TooLong(std::string_view word, std::size_t nMaxWord) {
  return Refusal(word, std::string(texts::kTooLong) + std::to_string(nMaxWord) +
                           std::string(texts::kBytes));
}

}  // namespace

CLineConverter::CLineConverter(const CCommandLine& line, std::size_t nMaxWord,
                               io::CFdOutputBuffer& output, std::ostream& out)
    : conversion_(line.conversion),
      bExplain_(line.bExplain),
      eInvalid_(line.eInvalid),
      fields_(line.fields),
      bAllFields_(line.fields.All()),
      delimiter_(line.delimiter),
      bPlain_(line.fields.All() && line.delimiter.empty() && !line.bExplain),
      bNameField_(!line.fields.All() || !line.delimiter.empty()),
      cTerminator_(line.cTerminator),
      stops_(StopsOf(line)),
      nMaxWord_(nMaxWord),
      oneWord_(line.conversion, line.cTerminator, nMaxWord),
      output_(output),
      out_(out),
      nLine_(line.nHeaderLines + 1) {
  StartLine();
}

void CLineConverter::StartLine() noexcept {
  nField_ = delimiter_.empty() ? 0 : 1;
  bChosen_ = bAllFields_ || fields_.Contains(nField_);
}

CLineConverter::Delimiter CLineConverter::DelimiterAt(
    const char* p, const char* pEnd, bool bFinal) const noexcept {
  const auto nHere = static_cast<std::size_t>(pEnd - p);
  const std::size_t nSize = std::min(nHere, delimiter_.size());
  if (std::memcmp(p, delimiter_.data(), nSize) != 0) return Delimiter::kNo;
  if (nSize == delimiter_.size()) return Delimiter::kYes;
  return bFinal ? Delimiter::kNo : Delimiter::kCut;
}

const char* CLineConverter::WordEnd(const char* p, const char* pEnd,
                                    bool bFinal, bool& bCut) const noexcept {
  for (;;) {
    p = stops_.Find(p, pEnd);
    if (p == pEnd) {
      bCut = !bFinal;
      return p;
    }
    // A byte of the set that only a delimiter of several bytes put there.
    if (delimiter_.size() < 2 || *p != delimiter_[0] ||
        kSeparators.find(*p) != std::string_view::npos) {
      bCut = false;
      return p;
    }
    switch (DelimiterAt(p, pEnd, bFinal)) {
      case Delimiter::kYes: bCut = false; return p;
      case Delimiter::kCut: bCut = true; return p;
      case Delimiter::kNo: ++p; break;
    }
  }
}

bool CLineConverter::CopyTo(const char* pEnd) {
  const char* const pStart = std::exchange(pCopy_, pEnd);
  return bExplain_ || pStart == pEnd ||
         WriteText(
             output_,
             std::string_view(pStart, static_cast<std::size_t>(pEnd - pStart)));
}

bool CLineConverter::WriteMessages() {
  out_.flush();
  if (!out_) return false;
  for (const std::string& message : messages_)
    io::ReportError(texts::kProgram, message);
  messages_.clear();
  nMessageBytes_ = 0;
  return true;
}

bool CLineConverter::Refuse(const char* pWord, const char* pWordEnd,
                            std::string_view error) {
  bAnyRefused_ = true;
  const CRefusalCost cost = RefusalCost(eInvalid_);
  if (cost.bMessage) {
    // Where the word stands, as sort -c names a line: "-:37: ", and its
    // field where fields are chosen or split at a delimiter.
    std::string message(texts::kStandardInput);
    message.append(std::to_string(LineOf(pWord))).append(": ");
    if (bNameField_)
      message.append(texts::kField)
          .append(std::to_string(nField_))
          .append(": ");
    message.append(error);
    nMessageBytes_ += message.size();
    messages_.push_back(std::move(message));
  }
  if (cost.bStop) {
    CopyTo(pWord);
    WriteMessages();
    return false;
  }
  // A word refused, and then a line without end: the messages go out
  // after the text that they follow, a few kilobytes at a time.
  return nMessageBytes_ < kMaxMessageBytes ||
         (CopyTo(pWordEnd) && WriteMessages());
}

std::uint64_t CLineConverter::LineOf(const char* p) noexcept {
  nCountedLine_ +=
      static_cast<std::uint64_t>(std::count(pCounted_, p, cTerminator_));
  pCounted_ = p;
  return nCountedLine_;
}

bool CLineConverter::Word(const char* p, const char* pEnd) {
  const std::string_view word(p, static_cast<std::size_t>(pEnd - p));
  if (!Convert(word, conversion_, answer_, error_))
    return Refuse(p, pEnd, error_);
  return WriteAnswerAfter(p, pEnd, word);
}

inline bool CLineConverter::PlainWord(const char* p, const char* pEnd) {
  // A word of a line of several that the proof of one word a line takes,
  // with nothing before it left to copy: its answer and the byte after it
  // in one room, without the general conversion. Not a word before a line
  // end, which that proof has mostly tried already, at the line's start.
  // Figures: bench/README.md, "One word a line".
  const auto nSize = static_cast<std::size_t>(pEnd - p);
  // The word ends before the window does when the look fits in it.
  if (p == pCopy_ &&
      static_cast<std::size_t>(pWindowEnd_ - p) >= COneWordLines::kLook &&
      oneWord_.MayTakeWord(p, nSize) && *pEnd != cTerminator_) {
    if (char* const pRoom = output_.Room(COneWordLines::kRoom + 1)) {
      char* pOut = pRoom;
      if (oneWord_.Strict()
              ? oneWord_.Word<bytes::CNative, true>(p, nSize, pOut)
              : oneWord_.Word<bytes::CNative, false>(p, nSize, pOut)) {
        *pOut++ = *pEnd;
        output_.Commit(pOut);
        pCopy_ = pEnd + 1;
        return true;
      }
    }
  }
  const std::string_view word(p, nSize);
  if (!Convert(word, conversion_, answer_, error_))
    return Refuse(p, pEnd, error_);
  // The usual word: nothing before it is left to copy, and one byte
  // follows it, which takes the place of the answer's line end and is
  // copied with it. Otherwise what comes before the word, and the answer,
  // in one room, a gap of a few bytes copied as eight, which the answer
  // then overwrites. Figures: bench/README.md, "Writing a line back".
  const auto nBefore = static_cast<std::size_t>(p - pCopy_);
  if (nBefore == 0 && pEnd != pWindowEnd_) {
    if (char* const pRoom =
            output_.Room(AnswerRoomBound(answer_, conversion_.notation))) {
      char* const pAnswerEnd =
          WriteAnswer(answer_, conversion_.notation, pRoom);
      pAnswerEnd[-1] = *pEnd;
      output_.Commit(pAnswerEnd);
      pCopy_ = pEnd + 1;
      return true;
    }
  } else if (nBefore <= 8 && pWindowEnd_ - pCopy_ >= 8) {
    if (char* const pRoom =
            output_.Room(8 + AnswerRoomBound(answer_, conversion_.notation))) {
      std::memcpy(pRoom, pCopy_, 8);
      output_.Commit(
          WriteAnswer(answer_, conversion_.notation, pRoom + nBefore) - 1);
      pCopy_ = pEnd;
      return true;
    }
  }
  return WriteAnswerAfter(p, pEnd, word);
}

inline const char* CLineConverter::OneWordLines(const char* p, const char* pEnd,
                                                std::uint64_t& nEnded) {
  if (!oneWord_.Any() ||
      static_cast<std::size_t>(pEnd - p) < COneWordLines::kLook ||
      !oneWord_.MayTake<bytes::CNative>(p))
    return p;
  return oneWord_.Strict() ? OneWordLinesOf<true>(p, pEnd, nEnded)
                           : OneWordLinesOf<false>(p, pEnd, nEnded);
}

template <bool kStrict>
const char* CLineConverter::OneWordLinesOf(const char* p, const char* pEnd,
                                           std::uint64_t& nEnded) {
  // A copy in a local, which the stores of the answers cannot change, so
  // that the loop keeps it in registers.
  const COneWordLines oneWord = oneWord_;
  while (static_cast<std::size_t>(pEnd - p) >= COneWordLines::kLook) {
    const auto nBefore = static_cast<std::size_t>(p - pCopy_);
    char* const pRoom = output_.Room(nBefore + COneWordLines::kRoom);
    if (pRoom == nullptr) return p;
    if (nBefore != 0) std::memcpy(pRoom, pCopy_, nBefore);
    // As many lines as the room holds, with one Room() and one Commit()
    // (bench/README.md, "A room's worth of lines").
    char* pOut = pRoom + nBefore;
    const char* const pLast = pEnd - COneWordLines::kLook;
    const char* const pFull = output_.RoomEnd() - COneWordLines::kRoom;
    const char* q = p;
    std::size_t nLine = 0;
    std::uint64_t nLines = 0;
    while (q <= pLast && pOut <= pFull &&
           (nLine = oneWord.Line<bytes::CNative, kStrict>(q, pOut)) != 0) {
      q += nLine;
      ++nLines;
    }
    if (q == p) return p;
    nEnded += nLines;
    output_.Commit(pOut);
    p = q;
    pCopy_ = p;
    if (nLine == 0) return p;
  }
  return p;
}

bool CLineConverter::WriteAnswerAfter(const char* p, const char* pEnd,
                                      std::string_view word) {
  if (bExplain_) {
    return Explain(word);
  }
  const auto nBefore = static_cast<std::size_t>(p - pCopy_);
  if (char* const pRoom = output_.Room(
          nBefore + AnswerRoomBound(answer_, conversion_.notation))) {
    std::memcpy(pRoom, pCopy_, nBefore);
    output_.Commit(WriteAnswer(answer_, conversion_.notation, pRoom + nBefore) -
                   1);
    pCopy_ = pEnd;
    return true;
  }
  if (!CopyTo(p)) return false;
  std::string text(AnswerRoom(answer_, conversion_.notation), '\0');
  const char* const pText =
      WriteAnswer(answer_, conversion_.notation, text.data());
  text.resize(static_cast<std::size_t>(pText - 1 - text.data()));
  pCopy_ = pEnd;
  return WriteText(output_, text);
}

bool CLineConverter::Explain(std::string_view word) {
  block_.clear();
  const auto Spill = [this](std::string& block) {
    if (block.size() < kSpillBytes) return;
    out_.write(block.data(), static_cast<std::streamsize>(block.size()));
    block.clear();
  };
  AppendExplanation(word, conversion_, answer_, block_, cTerminator_, Spill);
  out_.write(block_.data(), static_cast<std::streamsize>(block_.size()));
  return static_cast<bool>(out_);
}

bool CLineConverter::EndLine(const char* pAfter) {
  StartLine();
  return messages_.empty() || (CopyTo(pAfter) && WriteMessages());
}

std::size_t CLineConverter::Lines(std::string_view window, bool bFinal) {
  return bPlain_ ? Scan<true>(window, bFinal) : Scan<false>(window, bFinal);
}

template <bool kPlain>
std::size_t CLineConverter::Scan(std::string_view window, bool bFinal) {
  const char* const pBegin = window.data();
  const char* const pEnd = pBegin + window.size();
  const char* p = pBegin;
  pCopy_ = pBegin;
  pWindowEnd_ = pEnd;
  const auto Stop = [this] {
    pCopy_ = nullptr;
    return CLineReader::kStop;
  };
  // The lines ended in this window; a message counts its line by itself.
  std::uint64_t nEnded = 0;
  pCounted_ = pBegin;
  nCountedLine_ = nLine_;
  const auto Taken = [&](const char* pTaken) {
    nLine_ += nEnded;
    if (!CopyTo(pTaken) || OutputFailed()) return Stop();
    pCopy_ = nullptr;
    return static_cast<std::size_t>(pTaken - pBegin);
  };
  // No word of a window of at most nMaxWord_ bytes is too long.
  const bool bShortWindow = window.size() <= nMaxWord_;
  const char cTerminator = cTerminator_;
  if (bInWord_) {
    bool bCut = false;
    p = WordEnd(p, pEnd, bFinal, bCut);
    if (bCut) {
      bInWord_ = p == pEnd;
      return Taken(p);
    }
    bInWord_ = false;
  }
  if constexpr (kPlain) {
    if (messages_.empty()) p = OneWordLines(p, pEnd, nEnded);
  }
  while (p != pEnd) {
    if (stops_.Contains(*p)) {
      if (*p == cTerminator) {
        ++p;
        ++nEnded;
        if constexpr (kPlain) {
          // Every word converted, no delimiter: a line end matters only to
          // the messages held for it.
          if (!messages_.empty() && !EndLine(p)) return Stop();
          p = OneWordLines(p, pEnd, nEnded);
        } else {
          if (!EndLine(p)) return Stop();
        }
        continue;
      }
      if (kPlain || *p != delimiter_[0]) {
        ++p;
        continue;
      }
      const Delimiter eDelimiter = DelimiterAt(p, pEnd, bFinal);
      if (eDelimiter == Delimiter::kCut) return Taken(p);
      if (eDelimiter == Delimiter::kYes) {
        p += delimiter_.size();
        ++nField_;
        bChosen_ = bAllFields_ || fields_.Contains(nField_);
        continue;
      }
      // Not the delimiter: the first byte of a word.
    }
    if constexpr (kPlain) {
      // The stops are the separators and a line end below 0x21.
      const char* const pWordEnd = stops_.FindLow(p, pEnd);
      if ((pWordEnd != pEnd || bFinal) &&
          (bShortWindow ||
           static_cast<std::size_t>(pWordEnd - p) <= nMaxWord_)) {
        if (!PlainWord(p, pWordEnd)) return Stop();
        p = pWordEnd;
        continue;
      }
    }
    const std::uint64_t nField = delimiter_.empty() ? nField_ + 1 : nField_;
    const bool bChosen =
        delimiter_.empty() ? bAllFields_ || fields_.Contains(nField) : bChosen_;
    bool bCut = false;
    const char* const pWordEnd = WordEnd(p, pEnd, bFinal, bCut);
    const auto nSize = static_cast<std::size_t>(pWordEnd - p);
    if (bChosen && bCut && nSize <= nMaxWord_) return Taken(p);  // whole next
    nField_ = nField;
    if (bChosen && nSize > nMaxWord_) {
      if (!Refuse(p, pWordEnd, TooLong({p, nSize}, nMaxWord_))) return Stop();
    } else if (bChosen) {
      if (!Word(p, pWordEnd)) return Stop();
    }
    if (bCut) {
      // Copied as it comes: a word of a field that is not converted, or
      // one too long to convert.
      bInWord_ = pWordEnd == pEnd;
      return Taken(pWordEnd);
    }
    p = pWordEnd;
  }
  return Taken(pEnd);
}

// Only the answers: every message held is of the line not yet ended, and
// follows it.
bool CLineConverter::Pause() {
  out_.flush();
  return static_cast<bool>(out_);
}

bool CLineConverter::Header(std::string_view text) {
  return bExplain_ || WriteText(output_, text);
}

bool CLineConverter::Value(std::string_view value) {
  if (!Convert(value, conversion_, answer_, error_)) {
    bAnyRefused_ = true;
    const CRefusalCost cost = RefusalCost(eInvalid_);
    if (cost.bMessage) messages_.push_back(std::move(error_));
    if (cost.bStop) {
      WriteMessages();
      return false;
    }
    if (!bExplain_ && (!WriteText(output_, value) ||
                       !WriteText(output_, std::string_view(&cTerminator_, 1))))
      return false;
    return WriteMessages();
  }
  if (bExplain_) {
    return Explain(value);
  }
  std::string text(AnswerRoom(answer_, conversion_.notation), '\0');
  char* const pText = WriteAnswer(answer_, conversion_.notation, text.data());
  pText[-1] = cTerminator_;
  text.resize(static_cast<std::size_t>(pText - text.data()));
  return WriteText(output_, text);
}

bool CLineConverter::Finish() { return WriteMessages(); }

}  // namespace cli
