// numeral's transformer for the line path (cli/line_io.h): in each line it
// converts the words of the chosen fields in place and writes every other
// byte back as it came, separators, delimiters and line ends included, so
// that one line goes out for each line in. With --explain it writes a
// block for each converted word instead, and nothing else.
//
// Fields are words, as numfmt counts them by default; with a delimiter, the
// text between two delimiters, empty fields included, and every word of a
// chosen field is converted. A refused word is written back unchanged where
// it stood, unless the mode aborts, and its message goes to standard error
// after its line: at the line's end, so that a coprocess that sends a whole
// line gets its answers and its messages at once, or at the end of input.
// Before a read that may wait only the answers go out, since a message
// there would land inside its line. A line whose messages pass a few
// kilobytes has them written out before its end, each after the text that
// it follows, so that memory stays bounded and a line without end holds
// none for ever.
//
// A word of a chosen field longer than nMaxWord is refused as too long and,
// where refused words are kept, written back whole as it comes; no word
// is held beyond that length, so memory stays bounded.
#ifndef CLI_LINE_CONVERTER_H
#define CLI_LINE_CONVERTER_H

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "cli/convert.h"
#include "cli/one_word_lines.h"
#include "cli/separators.h"
#include "io/fd_streams.h"

namespace cli {

class CLineConverter {
 public:
  // Writes to `out`, a stream over `output`; `line` gives the conversion,
  // the fields, the delimiter, the line end, the mode and --explain.
  CLineConverter(const CCommandLine& line, std::size_t nMaxWord,
                 io::CFdOutputBuffer& output, std::ostream& out);

  // The window that CLineReader must allow for words of up to `nMaxWord`
  // bytes read in blocks of `nBlock`: a word held whole and a delimiter cut
  // after it (one character, at most 4 bytes) must fit with room to spare,
  // or a full window could be left with nothing to take.
  [[nodiscard]] static constexpr std::size_t Window(std::size_t nMaxWord,
                                                    std::size_t nBlock) {
    return nMaxWord + (nBlock > 4 ? nBlock : 4);
  }

  // The transformer of CLineReader.
  bool Pause();
  bool Header(std::string_view text);
  std::size_t Lines(std::string_view window, bool bFinal);

  // One value given as an argument, converted whole as a line of its own;
  // false to stop (abort, or the output failed).
  bool Value(std::string_view value);

  // Writes out what is buffered and the messages still held; false when
  // the output has failed.
  bool Finish();

  // A word was refused: the status is 1 for abort and fail.
  [[nodiscard]] bool AnyRefused() const noexcept { return bAnyRefused_; }
  // The output failed; its errno is the output buffer's Error().
  [[nodiscard]] bool OutputFailed() const noexcept {
    return output_.Error() != 0 || !out_;
  }

 private:
  enum class Delimiter { kYes, kNo, kCut };  // kCut: the window ends in it
  [[nodiscard]] Delimiter DelimiterAt(const char* p, const char* pEnd,
                                      bool bFinal) const noexcept;
  // The end of the word at `p`, which is not a stop; `bCut` when the word
  // may go on beyond it, past the window's end.
  const char* WordEnd(const char* p, const char* pEnd, bool bFinal,
                      bool& bCut) const noexcept;
  // Lines() for each kind of run: kPlain when every word is converted,
  // there is no delimiter and no --explain, the loop of the usual filter,
  // which then neither counts fields nor looks for a delimiter. Figures:
  // bench/README.md, "The usual filter's loop".
  template <bool kPlain>
  std::size_t Scan(std::string_view window, bool bFinal);
  // Converts the word [p, pEnd) and writes its answer (or its block), or
  // refuses it; false to stop.
  bool Word(const char* p, const char* pEnd);
  // From `p`, which is not inside a word, in Scan<true> with no message
  // held: the lines of one plain word that COneWordLines proves, each
  // answered after what is still to be copied before it; returns where
  // the first line it cannot prove starts, and adds the lines it answered
  // to `nEnded`, which the messages' line numbers count on.
  const char* OneWordLines(const char* p, const char* pEnd,
                           std::uint64_t& nEnded);
  // Its loop, out of line: inlined into Scan(), whose registers it would
  // take, it cost every other line more than its look (bench/README.md,
  // "One word a line").
  template <bool kStrict>
  [[gnu::noinline]] const char* OneWordLinesOf(const char* p, const char* pEnd,
                                               std::uint64_t& nEnded);
  // Word() for Scan<true>, with the fast ways of writing the answer.
  bool PlainWord(const char* p, const char* pEnd);
  // Word() once the word has converted: the block, or the answer after
  // what comes before the word.
  bool WriteAnswerAfter(const char* p, const char* pEnd, std::string_view word);
  // Counts a refusal of the word [pWord, pWordEnd), whose
  // message is `error`, as RefusalCost() says; the word stays where it was,
  // to be written back from pCopy_. False to stop: abort, after the text
  // before `pWord`, or the output failed.
  bool Refuse(const char* pWord, const char* pWordEnd, std::string_view error);
  // The line of `p`, a byte of the window after the last one asked: a
  // message counts the line ends before it from there, so that the scan
  // itself pays one count for each line, and a window of many messages is
  // counted once.
  [[nodiscard]] std::uint64_t LineOf(const char* p) noexcept;
  // Writes the block of `word`, converted to answer_; false when the
  // output failed.
  bool Explain(std::string_view word);
  // Writes back [pCopy_, pEnd) unless explaining, and moves pCopy_ there.
  bool CopyTo(const char* pEnd);
  // Writes out the output and then the messages held; false on failure.
  bool WriteMessages();
  // A line ends before `pAfter`: the fields start again.
  bool EndLine(const char* pAfter);
  void StartLine() noexcept;

  CConversion conversion_;
  bool bExplain_;
  Invalid eInvalid_;
  CFieldList fields_;
  bool bAllFields_;
  std::string delimiter_;
  bool bPlain_;      // every field, fields are words, no --explain
  bool bNameField_;  // a message names the field: --field or -d
  char cTerminator_;
  CStopSet stops_;
  std::size_t nMaxWord_;
  COneWordLines oneWord_;
  io::CFdOutputBuffer& output_;
  std::ostream& out_;

  std::uint64_t nLine_;  // the line at the window's start, from 1, headers too
  const char* pCounted_ = nullptr;  // LineOf()'s last byte, and its line
  std::uint64_t nCountedLine_ = 0;
  std::uint64_t nField_ = 0;     // the field of the last word, or of the text
  bool bChosen_ = false;         // with a delimiter: the field is converted
  bool bInWord_ = false;         // a word copied as it comes goes on
  const char* pCopy_ = nullptr;  // the start of what is still to be copied
  const char* pWindowEnd_ = nullptr;
  bool bAnyRefused_ = false;
  std::vector<std::string> messages_;
  std::size_t nMessageBytes_ = 0;
  CAnswer answer_;
  std::string error_;
  std::string block_;
};

}  // namespace cli

#endif  // CLI_LINE_CONVERTER_H
