// numeral --in-text's transformer for the line path (cli/line_io.h): the
// lines of running text go through CTextNumerals (cli/text_numerals.h),
// which writes each one back with its numerals (or, --to-roman, the
// integers after a section word or a name) converted and every other byte
// as it came. Nothing is refused; only the output can fail.
//
// With -z a line ends in NUL and an LF is a separator within it. The
// detector knows lines by LF, so NUL and LF are swapped on the way in and
// swapped back on the way out: what it writes in their place is digits or
// numeral letters, never either byte, so the bytes come out as they went
// in, and a line's answer is decided at its NUL as it is at an LF.
//
// Memory is the detector's bound and one piece for the swap, whatever a
// line's length: every window is taken whole.
#ifndef CLI_TEXT_LINES_H
#define CLI_TEXT_LINES_H

#include <cstddef>
#include <string>
#include <string_view>

#include "cli/text_numerals.h"
#include "io/fd_streams.h"

namespace cli {

class CTextLines final : private CTextSink {
 public:
  // Writes to `output`; lines end in `cTerminator` ('\n' or '\0').
  CTextLines(TextDirection eDirection, const numeral::CNotation& notation,
             char cTerminator, io::CFdOutputBuffer& output);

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
  void Feed(std::string_view bytes);

  CTextNumerals numerals_;
  char cTerminator_;
  io::CFdOutputBuffer& output_;
  bool bFailed_ = false;
  // For -z: a piece of the input, and of the output, with NUL and LF
  // swapped.
  std::string swapped_;
  std::string swappedBack_;
};

}  // namespace cli

#endif  // CLI_TEXT_LINES_H
