// The scan of the in-text detector: it runs over the bytes at hand and
// stops only where the detector has something to do, so that the words
// that cannot be numerals cost a look-up a byte or less. It knows bytes,
// not words' meanings: the detector reads the surroundings of each stop
// from the bytes themselves (context.h).
//
// The interface is narrow so that the scan can be replaced whole (by one
// that finds the stops with wider masks): a CScan keeps only the state of
// the word it is in, and Next() moves to the next stop. What it stops at:
//   * kWordEnd: a word that may be a candidate ends before the byte (for
//     kToNumber numeral letters of one case, or upper-case ones and an
//     ordinal ending; for kToRoman an integer), or the bytes at hand end;
//   * kHigh: a byte beyond ASCII, whose character the detector reads;
//   * kNote: a byte the detector notes for the line (\n = { } $ \ ` ( ));
//   * kNul: a NUL, of the text or the one after the bytes at hand.
#ifndef CLI_IN_TEXT_SCAN_H
#define CLI_IN_TEXT_SCAN_H

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace cli::in_text {

enum class ScanStop : std::uint8_t { kWordEnd, kHigh, kNote, kNul };

class CScan {
 public:
  explicit CScan(bool bToNumber) : bToNumber_(bToNumber) {}

  // From `i`, the next stop, with `i` at the byte it is at. `pByte` holds
  // `nSize` bytes and a NUL after them.
  ScanStop Next(const unsigned char* pByte, std::size_t& i, std::size_t nSize);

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
  std::uint8_t eState_ = 0;
};

// The end of the run of word characters from `i`. `bOpen` tells that the
// run may go on in bytes still to come (not `bFinal`).
[[nodiscard]] std::size_t WordRunEnd(std::string_view text, std::size_t i,
                                     bool bFinal, bool& bOpen);

}  // namespace cli::in_text

#endif  // CLI_IN_TEXT_SCAN_H
