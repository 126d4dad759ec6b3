#include "cli/in_text/trace.h"

#include "cli/messages.h"

namespace cli::in_text {

void CTracePosition::Pass(std::string_view bytes) {
  for (const char c : bytes) {
    if (c == cLineEnd_ && bCountEnds_) {
      EndLine();
    } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
      // A character starts at every byte but a continuation byte.
      ++nColumn_;
    }
  }
}

void CTracePosition::EndLine() {
  ++nLine_;
  nColumn_ = 1;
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
