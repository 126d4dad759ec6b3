/*
 * Converts text between UTF-8 and UTF-16 a piece at a time. Each converter keeps its partial state
 * in members, so one object must see every piece of a text, in order. CUtf8ToUtf16 holds an
 * unfinished byte sequence, and CUtf16ToUtf8 holds a trailing high surrogate until Finish().
 * CConsoleInput runs each console read through its own CUtf16ToUtf8 into a byte store that Give()
 * drains across later reads.
 */
#include "io/wide_text.h"

#include <algorithm>
#include <utility>

namespace io {

namespace {

constexpr char16_t kReplacement = u'\uFFFD';
constexpr char16_t kCtrlZ = u'\x1A';

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

void AppendUtf16(char32_t c, std::u16string& units) {
  if (c < 0x10000) {
    units.push_back(static_cast<char16_t>(c));
    return;
  }
  c -= 0x10000;
  // For example, U+1F600 less 0x10000 is 0xF600, whose top ten bits 0x3D give D83D and low ten
  // bits 0x200 give DE00.
  units.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
  units.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
}

void AppendUtf8(char32_t c, std::string& bytes) {
  const auto Byte = [&bytes](char32_t nBits) {
    bytes.push_back(static_cast<char>(nBits));
  };
  if (c < 0x80) {
    Byte(c);
  } else if (c < 0x800) {
    // For example, U+00E9 gives 0xC0|0x3 = C3, then 0x80|0x29 = A9.
    Byte(0xC0 | c >> 6);
    Byte(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    Byte(0xE0 | c >> 12);
    Byte(0x80 | (c >> 6 & 0x3F));
    Byte(0x80 | (c & 0x3F));
  } else {
    Byte(0xF0 | c >> 18);
    Byte(0x80 | (c >> 12 & 0x3F));
    Byte(0x80 | (c >> 6 & 0x3F));
    Byte(0x80 | (c & 0x3F));
  }
}

}  // namespace

void CUtf8ToUtf16::Convert(std::string_view bytes, std::u16string& units) {
  for (const char cChar : bytes) {
    const auto cByte = static_cast<unsigned char>(cChar);
    if (nMissing_ == 0) {
      Start(cByte, units);
      continue;
    }
    // Only the first continuation byte can have a narrowed range; every later one is checked
    // against 80 to BF again.
    if (cByte >= cLowest_ && cByte <= cHighest_) {
      cCodePoint_ = cCodePoint_ << 6 | (cByte & 0x3Fu);
      cLowest_ = 0x80;
      cHighest_ = 0xBF;
      if (--nMissing_ == 0) AppendUtf16(cCodePoint_, units);
      continue;
    }
    // The sequence breaks off here: what came of it is one U+FFFD, and this
    // byte starts afresh.
    nMissing_ = 0;
    units.push_back(kReplacement);
    Start(cByte, units);
  }
}

void CUtf8ToUtf16::Start(unsigned char cByte, std::u16string& units) {
  cLowest_ = 0x80;
  cHighest_ = 0xBF;
  if (cByte < 0x80) {
    units.push_back(cByte);
  } else if (cByte >= 0xC2 && cByte <= 0xDF) {
    nMissing_ = 1;
    cCodePoint_ = cByte & 0x1Fu;
  } else if (cByte >= 0xE0 && cByte <= 0xEF) {
    nMissing_ = 2;
    cCodePoint_ = cByte & 0x0Fu;
    if (cByte == 0xE0) cLowest_ = 0xA0;   // no overlong form
    if (cByte == 0xED) cHighest_ = 0x9F;  // no surrogate
  } else if (cByte >= 0xF0 && cByte <= 0xF4) {
    nMissing_ = 3;
    cCodePoint_ = cByte & 0x07u;
    if (cByte == 0xF0) cLowest_ = 0x90;   // no overlong form
    if (cByte == 0xF4) cHighest_ = 0x8F;  // nothing beyond U+10FFFF
  } else {
    units.push_back(kReplacement);  // a continuation byte, C0, C1, F5 to FF
  }
}

void CUtf16ToUtf8::Convert(std::u16string_view units, std::string& bytes) {
  for (const char16_t c : units) {
    if (cHighSurrogate_ != 0) {
      const char16_t cHigh = std::exchange(cHighSurrogate_, 0);
      if (IsLowSurrogate(c)) {
        // Each half carries ten bits of the value above U+FFFF.
        const char32_t cBits = char32_t{cHigh} << 10 & 0xFFC00u;
        // For example, D83D then DE00: the high half gives 0xF400, OR 0x200 gives 0xF600, plus
        // 0x10000 gives U+1F600.
        AppendUtf8(0x10000u + (cBits | (char32_t{c} & 0x3FFu)), bytes);
        continue;
      }
      // The held high surrogate has no partner and becomes U+FFFD; `c` is then taken on its own.
      AppendUtf8(kReplacement, bytes);
    }
    if (IsHighSurrogate(c))
      cHighSurrogate_ = c;
    else
      AppendUtf8(IsLowSurrogate(c) ? kReplacement : c, bytes);
  }
}

void CUtf16ToUtf8::Finish(std::string& bytes) {
  if (std::exchange(cHighSurrogate_, 0) != 0) AppendUtf8(kReplacement, bytes);
}

bool CConsoleInput::Take(std::u16string_view units) {
  if (units.empty() || units.front() == kCtrlZ) {
    // Finishing here puts a trailing high surrogate into `bytes_` as U+FFFD, so the reads still
    // hand it out.
    converter_.Finish(bytes_);
    return false;
  }
  converter_.Convert(units, bytes_);
  return true;
}

std::size_t CConsoleInput::Give(char* pBuffer, std::size_t nSize) {
  const std::size_t nCount = std::min(nSize, bytes_.size() - nGiven_);
  std::copy_n(bytes_.data() + nGiven_, nCount, pBuffer);
  nGiven_ += nCount;
  // Once everything has been handed out, the store empties. It therefore does not grow across
  // reads, and HasBytes() turns false.
  if (nGiven_ == bytes_.size()) {
    bytes_.clear();
    nGiven_ = 0;
  }
  return nCount;
}

}  // namespace io
