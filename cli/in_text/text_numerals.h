// The numerals of running text, found and converted in place: `numeral
// --in-text` turns the Roman numerals that stand for numbers into their
// decimal values, and with --to-roman the integers after a section word or
// a name into numerals; or either into the words a reader says there
// (--words, in_text/spoken.h). Only the kinds chosen are converted
// (--kinds): the rules decide as they would with all of them, and a
// numeral of a kind left out is kept. Every other byte goes out as it came.
//
// CTextNumerals is fed the text in pieces of any size, line ends included,
// and hands the result to a CTextSink in order. What it keeps between
// pieces is bounded whatever the length of a line or a word: the bytes not
// yet decided (a word of kMaxWord bytes and kLookAhead bytes after it, or
// the first kCapsPrefix bytes of a line, plus one piece of kPiece bytes),
// and a short summary of the last two words (kWordPrefix bytes each). A
// word longer than kMaxWord is no numeral and is passed on as it comes.
// Whether a line is in capitals is judged on its first kCapsPrefix bytes.
//
// Most words cannot be numerals, and the scan passes them by 64 bytes at a
// time (in_text/scan.h): the words around a candidate, and the line's
// state, are read back from the bytes at hand only when a candidate comes,
// from the last point whose summary is known (the checkpoint). The
// decisions are those of reading every word and byte in turn.
//
// What is taken as a numeral, and why, is written with the rules in
// rules.cpp, each of which decides from a candidate's context (context.h);
// the tests under tests/in_text/ measure them on a labelled corpus.
#ifndef CLI_IN_TEXT_TEXT_NUMERALS_H
#define CLI_IN_TEXT_TEXT_NUMERALS_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "cli/in_text/context.h"
#include "cli/in_text/kinds.h"
#include "cli/in_text/numeral_word.h"
#include "cli/in_text/rules.h"
#include "cli/in_text/scan.h"
#include "cli/in_text/spoken.h"
#include "numeral/notation.h"

namespace cli {

// A candidate's ruling as the trace shows it.
struct CTraced {
  std::string_view word;
  std::string_view replacement;  // empty when it is kept
  const in_text::CRule& rule;    // the rule that decided it
  // The kind it was decided as: its rule's, or for a joined numeral the
  // kind of the one it is joined to; kGuard when kept.
  in_text::Kind eKind = in_text::Kind::kGuard;
  bool bLeftOut = false;  // its rule converts it, but --kinds leaves eKind out
};

// Where the converted text goes. Write() gets the bytes that pass
// unchanged; Converted() gets a word's numeral or integer and what replaces
// it, and by default writes the replacement. The views are valid only
// during the call.
class CTextSink {
 public:
  virtual ~CTextSink() = default;
  virtual void Write(std::string_view bytes) = 0;
  virtual void Converted(std::string_view /*original*/,
                         std::string_view replacement) {
    Write(replacement);
  }
  // Whether the sink takes Ruled(): the ruling on each candidate (a
  // numeral, or an integer for kToRoman), converted or kept.
  [[nodiscard]] virtual bool TakesRulings() const { return false; }
  // A candidate was decided. Every byte before the word has gone to
  // Write() already; a converted word's Converted() follows.
  virtual void Ruled(const CTraced& /*ruled*/) {}
};

// A sink that appends to a string, for callers that want the whole text.
class CStringSink final : public CTextSink {
 public:
  void Write(std::string_view bytes) override { text.append(bytes); }
  std::string text;
};

enum class TextDirection {
  kToNumber,  // numerals that stand for numbers become decimal integers
  kToRoman,   // integers after a section word or a name become numerals
};

// What is converted and how it is written, beyond the direction.
struct CTextChoices {
  in_text::CKindSet kinds = in_text::CKindSet::All();
  bool bWords = false;  // the words a reader says, not digits or numerals
};

class CTextNumerals {
 public:
  static constexpr std::size_t kMaxWord = in_text::kMaxWord;
  static constexpr std::size_t kLookAhead = in_text::kLookAhead;
  static constexpr std::size_t kCapsPrefix = 256;
  static constexpr std::size_t kPiece = 16384;
  static constexpr std::size_t kHistory = in_text::kHistory;
  static constexpr std::size_t kWordPrefix = in_text::kWordPrefix;

  // `notation` writes the numerals of kToRoman; kToNumber ignores it.
  // `ePath` is how the scan finds its stops; every path gives the same
  // output and trace.
  explicit CTextNumerals(TextDirection eDirection,
                         const numeral::CNotation& notation = {},
                         const CTextChoices& choices = {},
                         in_text::ScanPath ePath = in_text::ScanPath::kMasks);

  // Takes the next bytes of the text; whatever is decided goes to `sink`.
  void Feed(std::string_view bytes, CTextSink& sink);
  // The text has ended: the rest goes to `sink`, and the object is ready
  // for a new text.
  void Finish(CTextSink& sink);

  // A whole text at once.
  [[nodiscard]] static std::string ConvertText(
      std::string_view text, TextDirection eDirection,
      const numeral::CNotation& notation = {},
      const CTextChoices& choices = {});

 private:
  void Process(CTextSink& sink);
  [[nodiscard]] bool DecideCaps();
  // Brings the summary from the checkpoint up to `nPos`, a character's
  // start outside a word, over bytes that hold no candidate.
  void CatchUp(std::size_t nPos);
  // The start of the run of word (or of gap) characters that ends at
  // `nPos`, not before the checkpoint.
  [[nodiscard]] std::size_t RunStart(std::size_t nPos, bool bWord) const;
  // RunStart() from `nPos`, after a byte beyond ASCII. Never inlined: its
  // reading of characters would weigh on RunStart's every call.
  [[nodiscard, gnu::noinline]] std::size_t HighRunStart(std::size_t nPos,
                                                        bool bWord) const;
  // Whether the character before `nPos`, at or after the checkpoint, is
  // one of a word.
  [[nodiscard]] bool WordBefore(std::size_t nPos) const;
  // Notes the bytes of kNoteBytes before `nPos` not noted yet, in order,
  // as if the scan had stopped at each: the line's start and state, and
  // the enumerators. Called before whatever reads them.
  void NoteUpTo(std::size_t nPos);
  void NoteGapStop(std::size_t nPos);
  // The word from `nStart` to `nPos` has ended, or with `bOpen` may go on
  // past the bytes at hand: a candidate is decided. False when the scan
  // must stop, at `nPos` (where it then waits, or a long word goes on).
  [[nodiscard]] bool EndWord(std::size_t nStart, std::size_t& nPos, bool bOpen,
                             bool bCandidate, CTextSink& sink);
  void TakeWord(std::size_t nStart, std::size_t nEnd, CTextSink& sink);
  // The words of the candidate that `rule` converted as `eKind`, a numeral
  // (`pNumeral`) or an integer, worth `nValue`, as in_text/spoken.h says
  // it; they become the last words said, which a joined one follows.
  [[nodiscard]] std::to_chars_result WriteWords(
      char* pFirst, char* pLast, const in_text::CRule& rule,
      in_text::Kind eKind, const in_text::CNumeralWord* pNumeral,
      std::int32_t nValue, const in_text::CAhead& ahead);
  // How a numeral said as a cardinal by its kind is said where the text
  // shows it in ordinal use: after a name and "the", or before a word that
  // counts; else kCardinal.
  [[nodiscard]] in_text::Saying OrdinalUse(const in_text::CAhead& ahead,
                                           std::int32_t nValue) const;
  // What decides the case of the words of the candidate that ends at
  // `nEnd`, read from the memory and the look-ahead.
  [[nodiscard]] in_text::CCaseFacts CaseFacts(
      const in_text::CAhead& ahead,
      const in_text::CNumeralWord* pNumeral) const;
  void EmitUpTo(std::size_t nPos, CTextSink& sink);
  void Reset();

  TextDirection eDirection_;
  numeral::CNotation notation_;
  CTextChoices choices_;
  in_text::ScanPath ePath_;
  in_text::CScan scan_;
  // The last numeral the rules converted, which a joined one follows: its
  // kind, and how its words were said and in which case.
  in_text::Kind eLastKind_ = in_text::Kind::kGuard;
  in_text::Saying eLastSaying_ = in_text::Saying::kCardinal;
  numeral::WordCase eLastCase_ = numeral::WordCase::kLower;
  // The bytes at hand, from nEmit_ on not yet written: buf_, or during
  // Process() the caller's bytes when none were waiting.
  std::string_view text_;
  std::string buf_;         // the bytes kept between pieces
  std::size_t nEmit_ = 0;   // the first byte of buf_ not yet written
  std::size_t nScan_ = 0;   // the first byte of buf_ not yet scanned
  std::size_t nNoted_ = 0;  // the first byte of text_ not yet noted
  // Where the summary below holds: a character's start at or before
  // nScan_, never inside a word but a long one's (bInLongWord_).
  std::size_t nCheck_ = 0;
  // The line: where it starts, whether its capitals are judged and
  // whether it is in capitals (kept up to nScan_).
  std::size_t nLineStart_ = 0;
  bool bCapsKnown_ = false;
  bool bCaps_ = false;
  bool bCodeLine_ = false;    // the line so far looks like code (to nScan_)
  bool bFinal_ = false;       // the text has ended: no more look-ahead
  bool bInLongWord_ = false;  // passing on a word longer than kMaxWord
  // The line's label "H.", noted while its start is at hand, when its
  // capitals are judged; it becomes the memory's last enumerator at the
  // line's end.
  char cLineLabel_ = 0;
  // What the text has shown, at nCheck_ (its last enumerator up to nScan_).
  in_text::CMemory memory_;
};

}  // namespace cli

#endif  // CLI_IN_TEXT_TEXT_NUMERALS_H
