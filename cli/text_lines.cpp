/*
 * Bridges CLineReader and CTextNumerals: lines and arguments go in through Feed, and the
 * detector's output comes back through the CTextSink overrides, Write, Converted and Ruled. With a
 * NUL terminator, NUL and LF are swapped on the way in and back on the way out. With bExplain_ the
 * text is not written: Write and Converted hand bytes to Pass, which moves the trace position, and
 * only Ruled writes. A write failure sets bFailed_, which never clears, so later output is dropped
 * and every call reports failure.
 */
#include "cli/text_lines.h"

#include <algorithm>

#include "cli/line_io.h"

namespace cli {
namespace {

// NUL and LF trade places; every other byte stays.
void SwapLineEnds(std::string& bytes) {
  for (char& c : bytes) {
    if (c == '\0')
      c = '\n';
    else if (c == '\n')
      c = '\0';
  }
}

}  // namespace

CTextLines::CTextLines(TextDirection eDirection,
                       const numeral::CNotation& notation,
                       const CTextChoices& choices, char cTerminator,
                       bool bExplain, io::CFdOutputBuffer& output)
    : numerals_(eDirection, notation, choices),
      cTerminator_(cTerminator),
      bExplain_(bExplain),
      output_(output),
      position_('\n') {}

bool CTextLines::Pause() {
  // pubsync flushes the buffer; its failure sticks in bFailed_ like any write's.
  if (!bFailed_ && output_.pubsync() != 0) bFailed_ = true;
  return !bFailed_;
}

bool CTextLines::Header(std::string_view text) {
  if (bExplain_) {
    // Its lines count, as the detector's text would show them.
    swapped_.assign(text);
    // Swapped as Feed would swap, so the header's NULs count as line ends in the trace; nFed_
    // grows so argument ends stay in the same count as nPassed_.
    if (cTerminator_ != '\n') SwapLineEnds(swapped_);
    Pass(swapped_);
    nFed_ += text.size();
    return !bFailed_;
  }
  if (!bFailed_) bFailed_ = !WriteText(output_, text);
  return !bFailed_;
}

std::size_t CTextLines::Lines(std::string_view window, bool bFinal) {
  Feed(window);
  if (bFinal) numerals_.Finish(*this);
  return bFailed_ ? CLineReader::kStop : window.size();
}

bool CTextLines::Value(std::string_view value) {
  if (bExplain_) {
    position_.CountLineEnds(false);
    // The terminator's offset in the counted bytes: with nFed_ at 10 and value "XIV", 13.
    argumentEnds_.push_back(nFed_ + value.size());
  }
  Feed(value);
  Feed(std::string_view(&cTerminator_, 1));
  return !bFailed_;
}

bool CTextLines::Finish() {
  numerals_.Finish(*this);
  return Pause();
}

void CTextLines::Feed(std::string_view bytes) {
  nFed_ += bytes.size();
  if (cTerminator_ == '\n') {
    numerals_.Feed(bytes, *this);
    return;
  }
  while (!bytes.empty()) {
    const std::string_view piece =
        bytes.substr(0, std::min(bytes.size(), CTextNumerals::kPiece));
    swapped_.assign(piece);
    SwapLineEnds(swapped_);
    numerals_.Feed(swapped_, *this);
    bytes.remove_prefix(piece.size());
  }
}

void CTextLines::Write(std::string_view bytes) {
  if (bExplain_) {
    Pass(bytes);
    return;
  }
  if (bFailed_) return;
  if (cTerminator_ == '\n') {
    bFailed_ = !WriteText(output_, bytes);
    return;
  }
  swappedBack_.assign(bytes);
  SwapLineEnds(swappedBack_);
  bFailed_ = !WriteText(output_, swappedBack_);
}

void CTextLines::Converted(std::string_view original,
                           std::string_view replacement) {
  // The original bytes pass, since the trace counts the input's bytes, not the replacement's.
  if (bExplain_)
    Pass(original);
  else
    Write(replacement);
}

void CTextLines::Ruled(const CTraced& ruled) {
  if (bFailed_) return;
  bFailed_ = !WriteText(output_, TraceLine(position_, ruled, cTerminator_));
}

void CTextLines::Pass(std::string_view bytes) {
  // An argument's line ends at its terminator, whatever it holds.
  while (!argumentEnds_.empty() &&
         argumentEnds_.front() - nPassed_ < bytes.size()) {
    // With nPassed_ 10, an end at 13 and 5 bytes: 3 pass, the line ends, and the terminator byte
    // is skipped.
    const auto nBefore =
        static_cast<std::size_t>(argumentEnds_.front() - nPassed_);
    position_.Pass(bytes.substr(0, nBefore));
    position_.EndLine();
    argumentEnds_.pop_front();
    bytes.remove_prefix(nBefore + 1);
    nPassed_ += nBefore + 1;
  }
  position_.Pass(bytes);
  nPassed_ += bytes.size();
}

}  // namespace cli
