// numeral --in-text's transformer for the line path (cli/line_io.h): the
// lines of running text go through CTextNumerals (cli/text_numerals.h),
// which writes each one back with its numerals (or, --to-roman, the
// integers after a section word or a name) converted and every other byte
// as it came. Nothing is refused; only the output can fail.
//
// With -z a line ends in NUL and an LF is a separator within it. The
// detector knows lines by LF, so NUL and LF are swapped on the way in and
// swapped back on the way out: what it writes in their place is digits,
// numeral letters or words, never either byte, so the bytes come out as they
// went in, and a line's answer is decided at its NUL as it is at an LF.
//
// Memory is the detector's bound and one piece for the swap, whatever a
// line's length: every window is taken whole.
//
// With --explain the text is not written: each candidate's ruling is, as
// a line of the trace (cli/in_text/trace.h), its line counted over the
// input (the header's lines too) or, for arguments, the argument's number.
#ifndef CLI_TEXT_LINES_H
#define CLI_TEXT_LINES_H

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "cli/in_text/text_numerals.h"
#include "cli/in_text/trace.h"
#include "io/fd_streams.h"

namespace cli {

class CTextLines final : private CTextSink {
 public:
  // Writes to `output`; lines end in `cTerminator` ('\n' or '\0'). With
  // `bExplain` the trace goes out instead of the text.
  CTextLines(TextDirection eDirection, const numeral::CNotation& notation,
             const CTextChoices& choices, char cTerminator, bool bExplain,
             io::CFdOutputBuffer& output);

  // The transformer of CLineReader.
  bool Pause();
  bool Header(std::string_view text);
  std::size_t Lines(std::string_view window, bool bFinal);

  // One argument, a line of the same text; false once the output failed.
  bool Value(std::string_view value);

  // The text has ended: writes out the rest; false when the output failed.
  bool Finish();

 private:
  void Write(std::string_view bytes) override;
  void Converted(std::string_view original,
                 std::string_view replacement) override;
  [[nodiscard]] bool TakesRulings() const override { return bExplain_; }
  void Ruled(const CTraced& ruled) override;
  void Feed(std::string_view bytes);
  // For the trace: `bytes` of the detector's text have passed.
  void Pass(std::string_view bytes);

  CTextNumerals numerals_;
  char cTerminator_;
  bool bExplain_;
  io::CFdOutputBuffer& output_;
  bool bFailed_ = false;
  // For -z: a piece of the input, and of the output, with NUL and LF
  // swapped.
  std::string swapped_;
  std::string swappedBack_;
  // For the trace: where the text has got to, the bytes of it that have
  // passed, and where the arguments not yet passed end (their terminator
  // bytes, counted as the bytes are).
  in_text::CTracePosition position_;
  std::uint64_t nPassed_ = 0;
  std::uint64_t nFed_ = 0;
  std::deque<std::uint64_t> argumentEnds_;
};

}  // namespace cli

#endif  // CLI_TEXT_LINES_H
