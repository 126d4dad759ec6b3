// The scan of the in-text detector: it runs over the bytes at hand and
// stops only where the detector has something to do, so that the words
// that cannot be numerals cost next to nothing. It knows bytes, not words'
// meanings: the detector reads the surroundings of each stop from the
// bytes themselves (context.h).
//
// A CScan keeps only the state of the word it is in, and Next() moves to
// the next stop. What it stops at:
//   * kWordEnd: a word that may be a candidate ends before the byte (for
//     kToNumber numeral letters of one case, or upper-case ones and an
//     ordinal ending; for kToRoman an integer), or the bytes at hand end;
//   * kHigh: a byte beyond ASCII, whose character the detector reads;
//   * kNote: a byte the detector notes for the line (\n = { } $ \ ` ( )),
//     where the detector must note it now (ScanPath::kTable, and after a
//     word the table walked); the masks' paths pass the others by, and the
//     detector notes them when it next needs the line (NoteUpTo);
//   * kNul: a NUL, of the text or the one after the bytes at hand.
//
// Two ways to the stops give the same stops but the notes: the table, one
// look-up a byte, the reference; and masks of 64 bytes at a time, which
// find the words that may be candidates by arithmetic and let the table
// read only those (bench/README.md, "In-text masks").
#ifndef CLI_IN_TEXT_SCAN_H
#define CLI_IN_TEXT_SCAN_H

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "cli/bytes/byte_masks.h"

namespace cli::in_text {

enum class ScanStop : std::uint8_t { kWordEnd, kHigh, kNote, kNul };

// How the scan finds its stops: by the masks of the native twin of
// cli/bytes/byte_masks.h (SSE2 on x86-64), by those of the portable twin,
// or by the table alone. The product takes kMasks; the tests hold the
// three to the same output.
enum class ScanPath : std::uint8_t { kMasks, kPortableMasks, kTable };

// The masks of 64 bytes that the masks' paths read, bit i for byte i:
// word bytes (ASCII, kByteWord) and bytes from 0x80; the runs a candidate
// starts with: for kToNumber upper-case numeral letters (nRun, nRunStart)
// and lower-case ones (nLowerRun); for kToRoman digits (nRun), of which 1
// to 9 may start one (nRunStart).
struct CBlockMasks {
  std::uint64_t nWord = 0;
  std::uint64_t nHigh = 0;
  std::uint64_t nRun = 0;
  std::uint64_t nRunStart = 0;
  std::uint64_t nLowerRun = 0;
  std::uint64_t nEndingStart = 0;  // kToNumber: letters that start an ending
};
// The masks of the window of 64 bytes from nBase, a multiple of 64.
struct CMaskWindow {
  std::size_t nBase = SIZE_MAX;
  CBlockMasks masks;
};

// ForEachNote() by the twin TBytes of cli/bytes/byte_masks.h.
template <class TBytes, class Fn>
void ForEachNoteOf(std::string_view notes, std::string_view text, std::size_t i,
                   std::size_t nEnd, Fn& fn) {
  while (i < nEnd) {
    std::array<char, 16> last{};  // NULs after the text, which are no notes
    const char* pBlock = text.data() + i;
    if (text.size() - i < 16) {
      std::copy(pBlock, text.data() + text.size(), last.begin());
      pBlock = last.data();
    }
    std::uint32_t nNotes = TBytes::AnyEqualMask(TBytes::Load(pBlock), notes);
    if (nEnd - i < 16) nNotes &= (std::uint32_t{1} << (nEnd - i)) - 1;
    for (; nNotes != 0; nNotes &= nNotes - 1)
      if (!fn(i + static_cast<std::size_t>(std::countr_zero(nNotes)))) return;
    i += 16;
  }
}

class CScan {
 public:
  // From `i`, in a gap, the first place where the table has something to
  // do, with the masks kept in `window`.
  using Skip = std::size_t (*)(const unsigned char* pByte, std::size_t i,
                               std::size_t nSize, CMaskWindow& window);

  CScan(bool bToNumber, ScanPath ePath);

  // From `i`, the next stop, with `i` at the byte it is at. `pByte` holds
  // `nSize` bytes, and the scan takes a NUL after them.
  ScanStop Next(const unsigned char* pByte, std::size_t& i, std::size_t nSize);

  // Calls `fn` with the place of each byte of `notes` (kLineNotes or
  // kCodeNotes, characters.h) in `text` from `i` to `nEnd`, in order, while
  // it returns true: sixteen bytes at a time, the masks' twin of the path.
  template <class Fn>
  void ForEachNote(std::string_view notes, std::string_view text, std::size_t i,
                   std::size_t nEnd, Fn&& fn) const {
    if (bPortable_)
      ForEachNoteOf<bytes::CPortable>(notes, text, i, nEnd, fn);
    else
      ForEachNoteOf<bytes::CNative>(notes, text, i, nEnd, fn);
  }

  // The bytes at hand have changed: what the scan kept of them goes.
  void Forget() { window_.nBase = SIZE_MAX; }

  // Where the scan is: in a gap, or in a word that may still be a
  // candidate (a whole one so far, not a prefix of an ordinal ending).
  [[nodiscard]] bool InGap() const;
  [[nodiscard]] bool InCandidate() const;
  // A character beyond ASCII, read by the detector, went into a word or a
  // gap.
  void EnterWord();
  void EnterGap();

 private:
  bool bToNumber_;
  // From `i`, in a gap, the first place where the table has something to
  // do (`i` itself for kTable).
  Skip pSkip_;
  bool bPortable_;  // the notes by the portable twin
  std::uint8_t eState_ = 0;
  CMaskWindow window_;
};

// The end of the run of word characters from `i`. `bOpen` tells that the
// run may go on in bytes still to come (not `bFinal`).
[[nodiscard]] std::size_t WordRunEnd(std::string_view text, std::size_t i,
                                     bool bFinal, bool& bOpen);

}  // namespace cli::in_text

#endif  // CLI_IN_TEXT_SCAN_H
