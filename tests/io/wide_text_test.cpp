// The wide text of a Windows console, run on every platform: UTF-8 and
// UTF-16 come out the same however the text is cut into pieces, a surrogate
// pair or a UTF-8 sequence split between two calls included; ill-formed text
// becomes U+FFFD as Unicode recommends; console reads hand out what does not
// fit at the next read and end at Ctrl-Z.
#include "io/wide_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// `text` converted in pieces of at most `nPiece` bytes.
std::u16string ToUtf16InPieces(std::string_view text, std::size_t nPiece) {
  io::CUtf8ToUtf16 converter;
  std::u16string units;
  for (std::size_t i = 0; i < text.size(); i += nPiece)
    converter.Convert(text.substr(i, nPiece), units);
  return units;
}

// `text` converted in two pieces, cut at `nCut`, and then finished.
std::string ToUtf8CutAt(std::u16string_view text, std::size_t nCut) {
  io::CUtf16ToUtf8 converter;
  std::string bytes;
  converter.Convert(text.substr(0, nCut), bytes);
  converter.Convert(text.substr(nCut), bytes);
  converter.Finish(bytes);
  return bytes;
}

// One of each length of UTF-8, from 1 to 4 bytes, and the edges between.
constexpr std::string_view kUtf8 =
    "a\x7F\xC2\x80\xC3\xA9\xDF\xBF\xE0\xA0\x80\xE2\x85\xAB\xEF\xBF\xBF"
    "\xF0\x90\x80\x80\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF\n";
constexpr std::u16string_view kUtf16 =
    u"a\x7F\x80\xE9\x7FF\x800\x216B\xFFFF\xD800\xDC00\xD83D\xDE00\xDBFF\xDFFF"
    u"\n";

TEST(Utf8ToUtf16, GivesTheSameUnitsWhereverThePiecesAreCut) {
  for (std::size_t nPiece = 1; nPiece <= kUtf8.size(); ++nPiece) {
    SCOPED_TRACE(nPiece);
    EXPECT_EQ(ToUtf16InPieces(kUtf8, nPiece), kUtf16);
  }
  // Two pieces, cut anywhere.
  for (std::size_t nCut = 0; nCut <= kUtf8.size(); ++nCut) {
    SCOPED_TRACE(nCut);
    io::CUtf8ToUtf16 converter;
    std::u16string units;
    converter.Convert(kUtf8.substr(0, nCut), units);
    converter.Convert(kUtf8.substr(nCut), units);
    EXPECT_EQ(units, kUtf16);
  }
}

TEST(Utf8ToUtf16, ReplacesEachMaximalSubpartOfIllFormedText) {
  constexpr char16_t r = u'\uFFFD';
  const struct {
    std::string_view bytes;
    std::u16string expected;
  } kCases[] = {
      {"\x80", {r}},                       // stray continuation
      {"\xC0\x80", {r, r}},                // overlong, two bytes
      {"\xE0\x80\x80", {r, r, r}},         // overlong, three bytes
      {"\xF0\x8F\xBF\xBF", {r, r, r, r}},  // overlong, four bytes
      {"\xED\xA0\x80", {r, r, r}},         // a surrogate
      {"\xF4\x90\x80\x80", {r, r, r, r}},  // beyond U+10FFFF
      {"\xF5\xFF", {r, r}},                // never in UTF-8
      {"\xE2\x85 ", {r, u' '}},            // broken off
      // Broken off after a lead byte that narrows the next byte's range,
      // then a character whose second byte lies above that range.
      {"\xED\xEF\xBF\xBF", {r, u'\xFFFF'}},
      {"\xF4\xEF\xBF\xBF", {r, u'\xFFFF'}},
      {"\xF0\x9F\x98\xF0\x9F\x98\x80", {r, u'\xD83D', u'\xDE00'}},
      // Unicode's own example (chapter 3, U+FFFD substitution), with b c d
      // as \x62 \x63 \x64.
      {"a\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64",
       {u'a', r, r, r, u'b', r, u'c', r, r, u'd'}},
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(testing::PrintToString(std::string(row.bytes)));
    EXPECT_EQ(ToUtf16InPieces(row.bytes, row.bytes.size()), row.expected);
    EXPECT_EQ(ToUtf16InPieces(row.bytes, 1), row.expected);
  }
}

TEST(Utf16ToUtf8, JoinsASurrogatePairWhereverThePiecesAreCut) {
  for (std::size_t nCut = 0; nCut <= kUtf16.size(); ++nCut) {
    SCOPED_TRACE(nCut);
    EXPECT_EQ(ToUtf8CutAt(kUtf16, nCut), kUtf8);
  }
}

TEST(Utf16ToUtf8, ReplacesUnpairedSurrogates) {
  const std::string r = "\xEF\xBF\xBD";
  const struct {
    std::u16string_view units;
    std::string expected;
  } kCases[] = {
      {u"\xDC00", r},            // a low one alone
      {u"\xD800\x61", r + "a"},  // a high one, then no low (\x61 is a)
      {u"\xD800\xD800\xDC00", r + "\xF0\x90\x80\x80"},
      {u"a\xDBFF", "a" + r},  // held, then finished
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(testing::PrintToString(std::u16string(row.units)));
    for (std::size_t nCut = 0; nCut <= row.units.size(); ++nCut)
      EXPECT_EQ(ToUtf8CutAt(row.units, nCut), row.expected) << nCut;
  }
}

TEST(WideText, EveryScalarValueGoesThereAndBack) {
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    std::u16string units;
    if (c < 0x10000) {
      units.push_back(static_cast<char16_t>(c));
    } else {
      units.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    }
    io::CUtf16ToUtf8 toUtf8;
    std::string bytes;
    toUtf8.Convert(units, bytes);
    const std::size_t nExpected = c < 0x80      ? 1
                                  : c < 0x800   ? 2
                                  : c < 0x10000 ? 3
                                                : 4;
    io::CUtf8ToUtf16 toUtf16;
    std::u16string back;
    toUtf16.Convert(bytes, back);
    if (bytes.size() != nExpected || back != units) {
      ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned long>(c);
      return;
    }
  }
}

// Everything that `input` hands out, `nSize` bytes at a time at the most.
std::string GiveAll(io::CConsoleInput& input, std::size_t nSize) {
  std::string bytes;
  std::vector<char> buffer(nSize);
  while (input.HasBytes())
    bytes.append(buffer.data(), input.Give(buffer.data(), nSize));
  return bytes;
}

TEST(ConsoleInput, HandsOutEveryByteWhateverTheCallersBuffer) {
  // A surrogate pair split between two console reads, and reads of more
  // UTF-8 than the caller takes at once.
  for (std::size_t nSize = 1; nSize <= 8; ++nSize) {
    SCOPED_TRACE(nSize);
    io::CConsoleInput input;
    EXPECT_TRUE(input.Take(u"\x216B 12 \xD83D"));
    std::string bytes = GiveAll(input, nSize);
    EXPECT_TRUE(input.Take(u"\xDE00\r\n"));
    bytes += GiveAll(input, nSize);
    EXPECT_EQ(bytes, "\xE2\x85\xAB 12 \xF0\x9F\x98\x80\r\n");
  }
}

TEST(ConsoleInput, EndsAtAnEmptyReadOrALineThatBeginsWithCtrlZ) {
  const struct {
    std::u16string_view units;
    bool bGoesOn;
    std::string_view bytes;
  } kCases[] = {
      {u"", false, ""},
      {u"\x1A\r\n", false, ""},
      {u"\x1Axiv\r\n", false, ""},
      {u"xiv\x1A\r\n", true, "xiv\x1A\r\n"},  // not at the start: a byte
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(testing::PrintToString(std::u16string(row.units)));
    io::CConsoleInput input;
    EXPECT_EQ(input.Take(row.units), row.bGoesOn);
    EXPECT_EQ(GiveAll(input, 64), row.bytes);
  }
  // A high surrogate held back when the input ends is not lost.
  io::CConsoleInput input;
  EXPECT_TRUE(input.Take(u"x\xD83D"));
  EXPECT_FALSE(input.Take(u"\x1A\r\n"));
  EXPECT_EQ(GiveAll(input, 64), "x\xEF\xBF\xBD");
}

}  // namespace
