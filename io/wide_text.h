// UTF-8 to UTF-16 and back, for the wide text of Windows: the console, which
// reads and writes UTF-16 whatever its code pages, and the command line.
// Console text comes in pieces (the output buffer writes out wherever it is
// full; a console read ends wherever its count does), so each converter
// keeps what one piece left unfinished and completes it with the next.
// Nothing here calls the system: it runs, and is tested, on every platform.
//
// Ill-formed text becomes U+FFFD, one for each maximal subpart of an
// ill-formed sequence, as Unicode recommends: a stray continuation byte, a
// sequence broken off, an overlong form, a surrogate, a value beyond
// U+10FFFF, an unpaired surrogate in UTF-16.
#ifndef IO_WIDE_TEXT_H
#define IO_WIDE_TEXT_H

#include <cstddef>
#include <string>
#include <string_view>

namespace io {

class CUtf8ToUtf16 {
 public:
  // Appends the UTF-16 of `bytes` to `units`; a sequence that `bytes` ends
  // before its last byte is held back and finished by the next call.
  void Convert(std::string_view bytes, std::u16string& units);

 private:
  void Start(unsigned char cByte, std::u16string& units);

  char32_t cCodePoint_ = 0;  // the bits of the unfinished sequence so far
  int nMissing_ = 0;         // its continuation bytes still to come
  // The range of the next continuation byte, narrower after the lead bytes
  // that would otherwise allow overlong forms, surrogates or too large a
  // value.
  unsigned char cLowest_ = 0x80;
  unsigned char cHighest_ = 0xBF;
};

class CUtf16ToUtf8 {
 public:
  // Appends the UTF-8 of `units` to `bytes`; a high surrogate that `units`
  // ends with is held back and paired by the next call.
  void Convert(std::u16string_view units, std::string& bytes);
  // Ends the text: a high surrogate still held back becomes U+FFFD.
  void Finish(std::string& bytes);

 private:
  char16_t cHighSurrogate_ = 0;  // held back, or 0
};

// A console's input as the UTF-8 that reads hand out. The console gives
// UTF-16, a read at a time, and its UTF-8 need not fit the caller's buffer:
// what does not fit is handed out by the next read.
class CConsoleInput {
 public:
  // Takes the units of one console read. False when they end the input: an
  // empty read, or one that begins with Ctrl-Z (U+001A), which is how a
  // console ends its input; what was held back is then finished.
  bool Take(std::u16string_view units);
  [[nodiscard]] bool HasBytes() const noexcept {
    return nGiven_ < bytes_.size();
  }
  // Moves up to `nSize` of the bytes taken to `pBuffer`; the count.
  std::size_t Give(char* pBuffer, std::size_t nSize);

 private:
  CUtf16ToUtf8 converter_;
  std::string bytes_;
  std::size_t nGiven_ = 0;  // how much of `bytes_` is handed out
};

}  // namespace io

#endif  // IO_WIDE_TEXT_H
