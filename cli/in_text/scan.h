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

#include <cstddef>
#include <cstdint>
#include <string_view>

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
};
// The masks of the window of 64 bytes from nBase, a multiple of 64.
struct CMaskWindow {
  std::size_t nBase = SIZE_MAX;
  CBlockMasks masks;
};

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

  // The bytes of kLineNotes, or of kCodeNotes (characters.h), among the
  // `nSize` bytes at `pBlock`, up to 64, bit i for byte i.
  using NoteMask = std::uint64_t (*)(const unsigned char* pBlock,
                                     std::size_t nSize);
  [[nodiscard]] std::uint64_t LineNotes(const unsigned char* pBlock,
                                        std::size_t nSize) const {
    return pLineNotes_(pBlock, nSize);
  }
  [[nodiscard]] std::uint64_t CodeNotes(const unsigned char* pBlock,
                                        std::size_t nSize) const {
    return pCodeNotes_(pBlock, nSize);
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
  // do (`i` itself for kTable); and the notes' twins.
  Skip pSkip_;
  NoteMask pLineNotes_;
  NoteMask pCodeNotes_;
  std::uint8_t eState_ = 0;
  CMaskWindow window_;
};

// The end of the run of word characters from `i`. `bOpen` tells that the
// run may go on in bytes still to come (not `bFinal`).
[[nodiscard]] std::size_t WordRunEnd(std::string_view text, std::size_t i,
                                     bool bFinal, bool& bOpen);

}  // namespace cli::in_text

#endif  // CLI_IN_TEXT_SCAN_H
