// Whitespace-separated tokens from a file descriptor, in bounded memory:
// a token longer than the limit is reported as too long and skipped, and
// reading goes on after it.
#ifndef CLI_TOKEN_READER_H
#define CLI_TOKEN_READER_H

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "little_endian.h"

namespace cli {

class CTokenReader {
 public:
  enum class Result {
    kToken,         // `token` is the next token
    kTooLong,       // the next token was longer than the limit; `token` is its
                    // first nMaxToken bytes, the rest was skipped
    kEnd,           // the input has ended
    kError,         // read(2) failed; Error() tells why
    kOutputFailed,  // `pPending` could not be written out; nothing was read
  };

  // Reads `nFd` in blocks of `nBlock` bytes, keeping at most `nMaxToken`
  // bytes of a token. `pPending`, when not null, is flushed before a read
  // that would wait for input, so that whoever writes the input (a person
  // at a terminal, a coprocess, a pipe that pauses) sees every answer to
  // what it has written; while input keeps coming, as from a file, the
  // answers stay buffered and go out in whole blocks.
  CTokenReader(int nFd, std::size_t nBlock, std::size_t nMaxToken,
               std::ostream* pPending);

  // Blanks, tabs, CR, LF, vertical tabs and form feeds separate tokens.
  // `token` stays valid until the next call: it points into the block when
  // the token lies within one, which is what saves copying most tokens, and
  // into a buffer of the reader's own when it spans blocks. The common case
  // is here, to be inlined into the caller's loop, and the rest out of line:
  // numeral took 0.90 times as long on the integers of
  // BM_Filter_Numeral_ToRoman and 0.95 times on the numerals of
  // BM_Filter_Numeral_ToNumber as with all of it out of line (medians of 21
  // paired runs of the whole program, one session).
  [[nodiscard]] Result Next(std::string_view& token) {
    const char* p = pNext_;
    while (p != pEnd_ && IsSpace(*p)) ++p;
    const char* const pStop = FindSpace(p, pEnd_);
    // Whitespace after it: the whole token lies within the block.
    if (pStop != pEnd_ && p != pStop &&
        static_cast<std::size_t>(pStop - p) <= nMaxToken_) {
      token = std::string_view(p, static_cast<std::size_t>(pStop - p));
      pNext_ = pStop;
      return Result::kToken;
    }
    pNext_ = p;
    return NextAcrossBlocks(token);
  }

  // Blanks, tabs, CR, LF, vertical tabs and form feeds, looked up in a
  // table rather than compared one by one: numeral took 0.79 times as long
  // on the texts of BM_Filter_Numeral_FromVinculum and 0.94 times on the
  // numerals of BM_Filter_Numeral_ToNumber (medians of 21 paired runs of
  // the whole program, one session).
  [[nodiscard]] static bool IsSpace(char c) noexcept {
    return kSpaces[static_cast<unsigned char>(c)];
  }

  // The first whitespace byte in [p, pEnd), or pEnd. Eight bytes at a time
  // while there are eight: only a byte below 0x21 can be whitespace, and
  // (w - 0x21...) & ~w & 0x80... marks every such byte of a word w, and
  // perhaps bytes above the first one that it marks, when w is read in
  // little-endian order (the borrow runs upwards); each mark is looked up.
  // Without it numeral took 1.15 times as long on the numerals of
  // BM_Filter_Numeral_ToNumber, 1.07 on the integers of
  // BM_Filter_Numeral_ToVinculum, 1.05 on the texts of
  // BM_Filter_Numeral_FromVinculum and 1.04 on the integers of
  // BM_Filter_Numeral_ToRoman (medians of 21 paired runs of the whole
  // program, one session).
  [[nodiscard]] static const char* FindSpace(const char* p,
                                             const char* pEnd) noexcept {
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    for (; pEnd - p >= 8; p += 8) {
      const std::uint64_t w = LittleEndian<8>(p);
      for (std::uint64_t nMarks = (w - 0x21 * kOnes) & ~w & (0x80 * kOnes);
           nMarks != 0; nMarks &= nMarks - 1) {
        const char* const pMarked = p + std::countr_zero(nMarks) / 8;
        if (IsSpace(*pMarked)) return pMarked;
      }
    }
    while (p != pEnd && !IsSpace(*p)) ++p;
    return p;
  }

  // The errno of the failed read, once Next() has returned kError.
  [[nodiscard]] int Error() const noexcept { return nError_; }

 private:
  static constexpr auto kSpaces = [] {
    std::array<bool, 256> spaces{};
    for (const char c : {' ', '\t', '\n', '\v', '\f', '\r'})
      spaces[static_cast<unsigned char>(c)] = true;
    return spaces;
  }();

  // Next() for a token that reaches the end of the block, goes past the
  // limit, or has yet to be read.
  Result NextAcrossBlocks(std::string_view& token);
  // Reads the next block; false at the end of input or on an error.
  bool Fill();
  // Why Fill() returned false.
  [[nodiscard]] Result Stopped() const noexcept;

  int nFd_;
  std::size_t nBlock_;
  std::size_t nMaxToken_;
  std::ostream* pPending_;
  std::unique_ptr<char[]> buffer_;
  std::string spanning_;         // a token that spans blocks
  const char* pNext_ = nullptr;  // the unread part of the block
  const char* pEnd_ = nullptr;
  int nError_ = 0;
  bool bOutputFailed_ = false;
};

}  // namespace cli

#endif  // CLI_TOKEN_READER_H
