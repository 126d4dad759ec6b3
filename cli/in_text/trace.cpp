#include "cli/in_text/trace.h"

#include "cli/messages.h"

namespace cli::in_text {

namespace {

// The continuation bytes a lead byte of UTF-8 takes, and the range of the
// first of them, as the well-formed sequences of the Unicode standard
// have them; none for a byte that starts no sequence.
struct CLead {
  std::uint8_t nNeed;
  unsigned char cLow;
  unsigned char cHigh;
};

constexpr CLead LeadOf(unsigned char c) {
  if (c >= 0xC2 && c <= 0xDF) return {1, 0x80, 0xBF};
  if (c == 0xE0) return {2, 0xA0, 0xBF};
  if (c == 0xED) return {2, 0x80, 0x9F};
  if (c >= 0xE1 && c <= 0xEF) return {2, 0x80, 0xBF};
  if (c == 0xF0) return {3, 0x90, 0xBF};
  if (c >= 0xF1 && c <= 0xF3) return {3, 0x80, 0xBF};
  if (c == 0xF4) return {3, 0x80, 0x8F};
  return {0, 0, 0};
}

}  // namespace

// A well-formed sequence is one character; every byte of one that is not
// (a stray continuation byte, a lead byte cut short) is one character of
// its own, as a message shows each such byte escaped. A sequence may be
// split between two calls.
void CTracePosition::Pass(std::string_view bytes) {
  for (const char cByte : bytes) {
    const auto c = static_cast<unsigned char>(cByte);
    if (nNeed_ != 0) {
      if (c >= cLow_ && c <= cHigh_) {
        ++nTaken_;
        cLow_ = 0x80;
        cHigh_ = 0xBF;
        if (--nNeed_ == 0) {
          ++nColumn_;
          nTaken_ = 0;
        }
        continue;
      }
      nColumn_ += nTaken_;
      nTaken_ = 0;
      nNeed_ = 0;
    }
    if (cByte == cLineEnd_ && bCountEnds_) {
      EndLine();
      continue;
    }
    const CLead lead = LeadOf(c);
    if (lead.nNeed == 0) {
      ++nColumn_;
      continue;
    }
    nNeed_ = lead.nNeed;
    nTaken_ = 1;
    cLow_ = lead.cLow;
    cHigh_ = lead.cHigh;
  }
}

void CTracePosition::EndLine() {
  ++nLine_;
  nColumn_ = 1;
  nNeed_ = 0;
  nTaken_ = 0;
}

std::string TraceLine(const CTracePosition& position, const CTraced& ruled,
                      char cLineEnd) {
  std::string line = std::to_string(position.Line());
  line += ':';
  line += std::to_string(position.Column());
  line += ": ";
  line += Quote(ruled.word);
  if (ruled.replacement.empty()) {
    line += " kept [";
  } else {
    line += " -> ";
    line += Escape(ruled.replacement);
    line += " [";
  }
  line += ruled.rule.name;
  if (ruled.bLeftOut) {
    line += ", left-out ";
    line += KindName(ruled.eKind);
  }
  line += ']';
  line += cLineEnd;
  return line;
}

}  // namespace cli::in_text
