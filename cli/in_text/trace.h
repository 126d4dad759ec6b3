// The trace of the detector, `numeral --in-text --explain`: instead of the
// text, one line for each candidate,
//     LINE:COLUMN: WORD -> VALUE [RULE]    a converted word
//     LINE:COLUMN: WORD kept [RULE]        a word left as it is
//     LINE:COLUMN: WORD kept [RULE, left-out KIND]
// LINE counts from 1 (the lines of standard input, or the arguments),
// COLUMN counts characters from 1, WORD is quoted as messages quote a
// token (cli/messages.h), VALUE is what replaces it (digits, a numeral or
// words), and RULE is the name of the rule that decided (in_text/rules.h),
// kNoRule's when none did. The third form is a word that its rule
// converts, kept because --kinds leaves out its KIND (a joined word's is
// the kind of the one it is joined to): "left-out" is there to be found.
//
// CTracePosition follows the bytes of the text as they pass, so that a
// candidate's line and column are known when it is ruled on.
#ifndef CLI_IN_TEXT_TRACE_H
#define CLI_IN_TEXT_TRACE_H

#include <cstdint>
#include <string>
#include <string_view>

#include "cli/in_text/text_numerals.h"

namespace cli::in_text {

class CTracePosition {
 public:
  // Lines end at each `cLineEnd` byte that passes.
  explicit CTracePosition(char cLineEnd) : cLineEnd_(cLineEnd) {}

  // `bytes` of the text have passed.
  void Pass(std::string_view bytes);
  // A line has ended that no byte ends (an argument's).
  void EndLine();
  // Whether Pass() ends a line at each `cLineEnd`; an argument's line
  // ends only where EndLine() says, whatever bytes it holds.
  void CountLineEnds(bool bCount) { bCountEnds_ = bCount; }

  [[nodiscard]] std::uint64_t Line() const { return nLine_; }
  // The column of the next byte to pass: a sequence that a candidate
  // interrupts was not well formed, and its bytes count one each.
  [[nodiscard]] std::uint64_t Column() const { return nColumn_ + nTaken_; }

 private:
  char cLineEnd_;
  bool bCountEnds_ = true;
  std::uint64_t nLine_ = 1;
  std::uint64_t nColumn_ = 1;
  // A sequence of UTF-8 begun: its bytes so far, the bytes it still needs
  // and the range of the next one.
  std::uint64_t nTaken_ = 0;
  std::uint8_t nNeed_ = 0;
  unsigned char cLow_ = 0;
  unsigned char cHigh_ = 0;
};

// The trace's line for `ruled` at `position`, with its end `cLineEnd`.
[[nodiscard]] std::string TraceLine(const CTracePosition& position,
                                    const CTraced& ruled, char cLineEnd);

}  // namespace cli::in_text

#endif  // CLI_IN_TEXT_TRACE_H
