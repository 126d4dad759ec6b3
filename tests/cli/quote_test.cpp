// How a message shows a word: printable UTF-8 as it is, and controls,
// format characters, separators but the ASCII space, bidi controls and
// default-ignorable code points escaped, exactly the set that the Unicode
// data files of the version that Quote() names give.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iomanip>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/messages.h"

namespace {

std::string Utf8(char32_t c) {
  std::string text;
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | c >> 6);
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    text += static_cast<char>(0xE0 | c >> 12);
    text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | c >> 18);
    text += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
  return text;
}

TEST(CliQuote, EscapesOneCharacterOfEachClass) {
  struct CRow {
    const char* szClass;
    std::string token;
    std::string shown;
  };
  const std::vector<CRow> rows = {
      {"C0 control", "\x1b", R"('\x1b')"},
      {"DEL", "\x7f", R"('\x7f')"},
      {"quote and backslash", "'\\", R"('\x27\x5c')"},
      {"invalid byte", "\xff", R"('\xff')"},
      {"lone continuation byte", "\x80", R"('\x80')"},
      {"C1 control", Utf8(0x85), R"('\u0085')"},
      {"line separator, Zl", std::string("a").append(Utf8(0x2028)).append("b"),
       R"('a\u2028b')"},
      {"paragraph separator, Zp", Utf8(0x2029), R"('\u2029')"},
      {"bidi control", Utf8(0x061C), R"('\u061c')"},
      {"bidi override", Utf8(0x202E), R"('\u202e')"},
      {"soft hyphen", Utf8(0x00AD), R"('\u00ad')"},
      {"combining grapheme joiner", Utf8(0x034F), R"('\u034f')"},
      {"Hangul filler", Utf8(0x115F) + Utf8(0x3164), R"('\u115f\u3164')"},
      {"Mongolian vowel separator", Utf8(0x180E), R"('\u180e')"},
      {"variation selector", Utf8(0xFE0F), R"('\ufe0f')"},
      {"invisible plus", Utf8(0x2064), R"('\u2064')"},
      {"tag character", Utf8(0xE0041), R"('\U000e0041')"},
      {"musical formatting", Utf8(0x1D173), R"('\U0001d173')"},
      {"interlinear annotation, Cf",
       std::string("X").append(Utf8(0xFFF9)).append("V"), R"('X\ufff9V')"},
      {"Arabic number sign, Cf", Utf8(0x0600), R"('\u0600')"},
      {"Egyptian hieroglyph format, Cf", Utf8(0x13430), R"('\U00013430')"},
      {"no-break space, Zs", Utf8(0x00A0), R"('\u00a0')"},
      {"ideographic space, Zs", Utf8(0x3000), R"('\u3000')"},
      {"the ASCII space", "X V", "'X V'"},
      {"printable beyond ASCII", "\u216B\u00e9" + Utf8(0x1F600),
       "'\u216B\u00e9" + Utf8(0x1F600) + "'"},
  };
  for (const CRow& row : rows) {
    SCOPED_TRACE(row.szClass);
    EXPECT_EQ(cli::Quote(row.token), row.shown);
  }
}

// A long token is cut after its 32nd character, but a letter and the
// combining marks after it go whole or not at all: a cut bar would show
// another numeral (I̅ for I̅̅), and a letter of more marks than the limit
// would make the message as long as the word.
TEST(CliQuote, CutsLongTokensBetweenLetters) {
  const std::string kBars = "I\u0305\u0305";  // I̅̅: three characters
  std::string bars;
  for (int i = 0; i < 11; ++i) bars += kBars;
  const std::string kAccent = "e\u0301";  // é as a letter and its mark
  std::string manyMarks = "X";
  for (int i = 0; i < 40; ++i) manyMarks += "\u0305";
  const struct {
    const char* szCase;
    std::string token;
    std::size_t nShownBytes;  // the token's first bytes that are shown
  } kCases[] = {
      {"32 characters", std::string(32, 'X'), 32},
      {"33 characters", std::string(33, 'X'), 32},
      {"a letter whose bar would be cut", bars, 10 * kBars.size()},
      {"a letter and its mark as the 31st and 32nd",
       std::string(30, 'X').append(kAccent), 30 + kAccent.size()},
      {"a letter whose mark would be the 33rd",
       std::string(31, 'X').append(kAccent), 31},
      {"a first letter with more marks than the limit, not at all", manyMarks,
       0},
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.szCase);
    std::string shown = "'";
    shown.append(row.token, 0, row.nShownBytes).append("'");
    if (row.nShownBytes < row.token.size()) shown.append("...");
    EXPECT_EQ(cli::Quote(row.token), shown);
  }
  // A mark that starts the word has no letter: shown bare, it would join
  // the opening quote.
  EXPECT_EQ(cli::Quote("\u0305X"), "'\\u0305X'");
}

// The data files are read only where the build found them.
#ifdef UNICODE_DATA_DIR
// The code points of `property` in a file of the form "XXXX..YYYY ; Name".
void AddProperty(const std::string& path, const std::string& property,
                 std::set<char32_t>& codePoints) {
  std::ifstream file(path);
  ASSERT_TRUE(file) << path;
  for (std::string line; std::getline(file, line);) {
    if (const std::size_t nHash = line.find('#'); nHash != std::string::npos)
      line.resize(nHash);
    const std::size_t nSemicolon = line.find(';');
    if (nSemicolon == std::string::npos) continue;
    std::istringstream name(line.substr(nSemicolon + 1));
    std::string word;
    name >> word;
    if (word != property) continue;
    const std::string range = line.substr(0, nSemicolon);
    const std::size_t nDots = range.find("..");
    const auto nFirst = std::stoul(range.substr(0, nDots), nullptr, 16);
    const auto nLast = nDots == std::string::npos
                           ? nFirst
                           : std::stoul(range.substr(nDots + 2), nullptr, 16);
    for (auto c = nFirst; c <= nLast; ++c)
      codePoints.insert(static_cast<char32_t>(c));
  }
}

// The code points whose general category, in UnicodeData.txt, is one of
// `categories`. None of the categories asked for here has a First..Last
// range in that file, so every code point has a line of its own.
void AddCategories(const std::string& path,
                   const std::set<std::string>& categories,
                   std::set<char32_t>& codePoints) {
  std::ifstream file(path);
  ASSERT_TRUE(file) << path;
  for (std::string line; std::getline(file, line);) {
    std::istringstream fields(line);
    std::string code, name, field;
    std::getline(fields, code, ';');
    std::getline(fields, name, ';');
    std::getline(fields, field, ';');
    if (categories.count(field) != 0)
      codePoints.insert(static_cast<char32_t>(std::stoul(code, nullptr, 16)));
  }
}

// The first line of a data file, which names its version:
// "# PropList-15.0.0.txt".
std::string FirstLine(const std::string& path) {
  std::ifstream file(path);
  std::string line;
  std::getline(file, line);
  return line;
}
#endif  // UNICODE_DATA_DIR

// Every valid code point beyond ASCII is escaped exactly when its general
// category is Cc, Cf, Zl, Zp or Zs or it has one of the properties, in the
// data files of the version that the table is made from; the escape is the
// code point's own.
TEST(CliQuote, EscapesExactlyTheCategoriesAndPropertiesOfItsVersion) {
#ifndef UNICODE_DATA_DIR
  GTEST_SKIP() << "no Unicode data files (Debian: unicode-data)";
#else
  const std::string dir = UNICODE_DATA_DIR;
  const std::string version(cli::kEscapesUnicodeVersion);
  // UnicodeData.txt names no version; the property files beside it do.
  ASSERT_EQ(FirstLine(dir + "/PropList.txt"), "# PropList-" + version + ".txt");
  ASSERT_EQ(FirstLine(dir + "/DerivedCoreProperties.txt"),
            "# DerivedCoreProperties-" + version + ".txt");
  std::set<char32_t> escaped;
  AddProperty(dir + "/PropList.txt", "Bidi_Control", escaped);
  AddProperty(dir + "/DerivedCoreProperties.txt",
              "Default_Ignorable_Code_Point", escaped);
  AddCategories(dir + "/UnicodeData.txt", {"Cc", "Cf", "Zl", "Zp", "Zs"},
                escaped);
  ASSERT_GT(escaped.size(), 4000u);  // the files were read
  int nWrong = 0;
  for (char32_t c = 0x80; c <= 0x10FFFF && nWrong < 10; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;  // not valid UTF-8
    // After a letter: a combining mark that starts a word is escaped
    // whatever its class.
    const std::string character = Utf8(c);
    const std::string shown = cli::Quote("x" + character);
    std::ostringstream escape;
    escape << (c > 0xFFFF ? "'x\\U" : "'x\\u") << std::hex << std::setfill('0')
           << std::setw(c > 0xFFFF ? 8 : 4) << static_cast<std::uint32_t>(c)
           << '\'';
    const std::string expected =
        escaped.count(c) != 0 ? escape.str() : "'x" + character + "'";
    if (shown != expected) {
      ++nWrong;
      ADD_FAILURE() << "U+" << std::hex << static_cast<std::uint32_t>(c)
                    << " is shown as " << shown;
    }
  }
#endif
}

}  // namespace
