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
                       const numeral::CNotation& notation, char cTerminator,
                       io::CFdOutputBuffer& output)
    : numerals_(eDirection, notation),
      cTerminator_(cTerminator),
      output_(output) {}

bool CTextLines::Pause() {
  if (!bFailed_ && output_.pubsync() != 0) bFailed_ = true;
  return !bFailed_;
}

bool CTextLines::Header(std::string_view text) {
  if (!bFailed_) bFailed_ = !WriteText(output_, text);
  return !bFailed_;
}

std::size_t CTextLines::Lines(std::string_view window, bool bFinal) {
  Feed(window);
  if (bFinal) numerals_.Finish(*this);
  return bFailed_ ? CLineReader::kStop : window.size();
}

bool CTextLines::Value(std::string_view value) {
  Feed(value);
  Feed(std::string_view(&cTerminator_, 1));
  return !bFailed_;
}

bool CTextLines::Finish() {
  numerals_.Finish(*this);
  return Pause();
}

void CTextLines::Feed(std::string_view bytes) {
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
  if (bFailed_) return;
  if (cTerminator_ == '\n') {
    bFailed_ = !WriteText(output_, bytes);
    return;
  }
  swappedBack_.assign(bytes);
  SwapLineEnds(swappedBack_);
  bFailed_ = !WriteText(output_, swappedBack_);
}

}  // namespace cli
