// The blocks of --explain: each ends with the word's own answer line and
// an empty line and holds no control character; a numeral that the writer
// writes in the chosen form gets its pieces, which join to the word in
// whatever notation it is written, and any other numeral its reading and
// the standard numeral; a run of one character is one line however long.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "cli/answer.h"
#include "cli/convert.h"
#include "cli/explain.h"
#include "cli/messages.h"
#include "cli/texts.h"
#include "numeral/notation.h"
#include "support/notations.h"

namespace {

using numeral::CNotation;
using numeral::Form;

std::string Block(std::string_view word, const cli::CConversion& conversion,
                  const cli::CAnswer& answer) {
  std::string block;
  cli::AppendExplanation(word, conversion, answer, block);
  return block;
}

std::string AnswerLine(const cli::CAnswer& answer, const CNotation& notation) {
  std::string line(cli::AnswerRoom(answer, notation), '\0');
  line.resize(static_cast<std::size_t>(
      cli::WriteAnswer(answer, notation, line.data()) - line.data()));
  return line;
}

std::vector<std::string> Lines(std::string_view block) {
  std::vector<std::string> lines;
  for (std::size_t nEnd; (nEnd = block.find('\n')) != std::string_view::npos;
       block.remove_prefix(nEnd + 1))
    lines.emplace_back(block.substr(0, nEnd));
  return lines;
}

// The columns that a line takes: one a character, none for a bar or another
// combining mark of U+0300 to U+036F.
std::size_t Columns(std::string_view line) {
  std::size_t nColumns = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto c = static_cast<unsigned char>(line[i]);
    const bool bMark = (c == 0xCC && i + 1 < line.size()) ||
                       (c == 0xCD && i + 1 < line.size() &&
                        static_cast<unsigned char>(line[i + 1]) < 0xB0);
    if ((c & 0xC0) != 0x80 && !bMark) ++nColumns;
  }
  return nColumns;
}

// The word that the first column of a pieces view spells: each piece
// ("CM", "M ×4", "M ×2,147,483", "-") up to the two spaces after it, from
// the line after the verdict to the total; a line that goes on the reason
// of the one before it starts with a space.
std::string JoinedPieces(const std::vector<std::string>& lines) {
  std::string joined;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const std::string shown = line.substr(line.find_first_not_of(' '));
    if (shown.starts_with("= ") &&
        shown.find_first_not_of("0123456789,-", 2) == std::string::npos)
      break;
    if (line.starts_with(' ')) continue;
    const std::string piece = line.substr(0, line.find("  "));
    const std::size_t nTimes = piece.find(" \u00d7");
    const std::string text = piece.substr(0, nTimes);
    std::string count =
        nTimes == std::string::npos ? "1" : piece.substr(nTimes + 3);
    std::erase(count, ',');
    const std::size_t nCount = std::stoul(count);
    for (std::size_t j = 0; j < nCount; ++j) joined += text;
  }
  return joined;
}

// The notations whose texts are words and which are chosen: every one of
// the two classic forms, and the ASCII ones of the most concise
// spreadsheet form, whose pairs reach furthest; its pieces come from the
// same walk as the others', whatever the letters.
constexpr std::array<Form, 3> kForms = {Form::kSubtractive, Form::kAdditive,
                                        Form::kConcise4};
bool IsTried(const CNotation& notation) {
  return notation.eForm != Form::kConcise4 ||
         notation.eLetters == numeral::Letters::kAscii;
}

// Words of every kind: integers, the texts that each notation writes in
// those forms, and texts that no notation writes.
std::vector<std::string> Words() {
  std::vector<std::string> words = {"IIX",
                                    "IIIIIV",
                                    "\u216b\u2160",
                                    "MV\u0305",
                                    "15",
                                    "+XV",
                                    "\u2212XV",
                                    "xX",
                                    "N",
                                    "n",
                                    "0",
                                    "-4",
                                    "2147483647",
                                    "\u2180\u2181",
                                    "X\u0304",
                                    "\u216b\u0305"};
  std::mt19937 random(1776);
  std::uniform_int_distribution<std::int32_t> small(-4999, 4999);
  std::uniform_int_distribution<std::int32_t> large(-9'999'999, 9'999'999);
  for (int i = 0; i < 60; ++i) {
    const std::int32_t nValue = i % 3 ? small(random) : large(random);
    words.push_back(std::to_string(nValue));
    for (const Form eForm : kForms)
      for (const CNotation& notation : notations::All(eForm))
        if (nValue != 0 && IsTried(notation))
          words.push_back(numeral::NumeralText(nValue, notation));
  }
  return words;
}

TEST(CliExplain, EndsEachBlockWithTheAnswerAndShowsTheRightView) {
  const std::vector<std::string> words = Words();
  for (const Form eForm : kForms)
    for (const CNotation& chosen : notations::All(eForm)) {
      if (!IsTried(chosen)) continue;
      for (const cli::Direction eDirection :
           {cli::Direction::kByForm, cli::Direction::kToNumber}) {
        const cli::CConversion conversion{eDirection, false, chosen};
        SCOPED_TRACE(notations::Describe(chosen));
        for (const std::string& word : words) {
          SCOPED_TRACE(word);
          cli::CAnswer answer;
          std::string error;
          if (!cli::Convert(word, conversion, answer, error)) continue;
          const std::string block = Block(word, conversion, answer);
          const std::string ending = AnswerLine(answer, chosen) + "\n";
          ASSERT_GE(block.size(), ending.size());
          EXPECT_EQ(block.substr(block.size() - ending.size()), ending);
          const std::vector<std::string> lines = Lines(block);
          ASSERT_GE(lines.size(), 3u);
          for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            EXPECT_FALSE(lines[i].empty()) << "line " << i;
            // But the answer's, every line fits an 80-column terminal.
            if (i + 2 < lines.size()) {
              EXPECT_LE(Columns(lines[i]), 80u) << lines[i];
            }
            EXPECT_FALSE(lines[i].ends_with(' ')) << lines[i];
            for (const char c : lines[i])
              EXPECT_TRUE(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)
                  << lines[i];
          }
          // The verdict, first: "standard: written as numeral writes 8",
          // or "not standard: " and the rule broken.
          const std::string form = cli::FormName(eForm);
          const bool bStandardVerdict = lines[0].starts_with(form + ": ");
          const bool bOtherVerdict = lines[0].starts_with("not " + form);
          if (answer.bNumeral || cli::IsZeroNumeral(word)) {
            EXPECT_FALSE(bStandardVerdict || bOtherVerdict) << lines[0];
            continue;
          }
          const bool bStandard =
              numeral::IsStandardNumeral(word, answer.nValue, eForm);
          EXPECT_EQ(bStandardVerdict, bStandard) << lines[0];
          EXPECT_EQ(bOtherVerdict, !bStandard) << lines[0];
          if (bStandard) {
            EXPECT_EQ(JoinedPieces(lines), word);
          }
        }
      }
    }
}

// The verdict names the first rule of the form that a numeral breaks, in
// the order of the rules; a numeral of the form is told so.
TEST(CliExplain, NamesTheFirstRuleANumeralBreaks) {
  const struct {
    const char* szWord;
    Form eForm;
    const char* szVerdict;
  } kCases[] = {
      {"MCMXCIX", Form::kSubtractive,
       "standard: written as numeral writes 1999"},
      {"MMMMD", Form::kSubtractive, "standard: written as numeral writes 4500"},
      {"IIX", Form::kSubtractive,
       "not standard: a letter is subtracted only once"},
      {"IIIIX", Form::kSubtractive,
       "not standard: a letter is subtracted only once"},
      {"VX", Form::kSubtractive,
       "not standard: only I, X and C are subtracted, never V, L or D"},
      {"IC", Form::kSubtractive,
       "not standard: I goes before V and X only, X before L and C, C before "
       "D and M"},
      {"XXXX", Form::kSubtractive,
       "not standard: I, X and C stand at most three times in a row"},
      {"VV", Form::kSubtractive, "not standard: V, L and D stand only once"},
      {"VIV", Form::kSubtractive,
       "not standard: each place is written once, from the largest down"},
      {"IXI", Form::kSubtractive,
       "not standard: each place is written once, from the largest down"},
      {"XM", Form::kSubtractive,
       "not standard: I goes before V and X only, X before L and C, C before "
       "D and M"},
      {"IXX", Form::kSubtractive,
       "not standard: each place is written once, from the largest down"},
      {"mCm", Form::kSubtractive,
       "not standard: numeral writes its letters, case or bars otherwise"},
      {"\u2169\u2161\u2160", Form::kSubtractive,
       "not standard: numeral writes its letters, case or bars otherwise"},
      {"\u2162\u2160", Form::kSubtractive,
       "not standard: I, X and C stand at most three times in a row"},
      {"IIII", Form::kAdditive, "additive: written as numeral writes 4"},
      {"IV", Form::kAdditive,
       "not additive: the additive form subtracts no letter"},
      {"IIIII", Form::kAdditive,
       "not additive: I, X and C stand at most four times in a row"},
      {"ID", Form::kConcise4, "form 4: written as numeral writes 499"},
      {"CDXCIX", Form::kConcise4, "not form 4"},
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.szWord);
    CNotation notation;
    notation.eForm = row.eForm;
    const cli::CConversion conversion{cli::Direction::kByForm, false, notation};
    cli::CAnswer answer;
    std::string error;
    ASSERT_TRUE(cli::Convert(row.szWord, conversion, answer, error)) << error;
    EXPECT_EQ(Lines(Block(row.szWord, conversion, answer))[0], row.szVerdict);
  }
}

constexpr std::string_view kLetters = "IVXLCDM";
struct CLigature {
  std::string_view letters;  // upper-case ASCII
  // Upper case; its lower case is 0x10 further.
  // cppcheck-suppress unusedStructMember ; read through find_if's iterator
  char32_t cLigature;
};
constexpr CLigature kLigatures[] = {
    {"III", 0x2162},  {"II", 0x2161},  {"IV", 0x2163},
    {"VIII", 0x2167}, {"VII", 0x2166}, {"VI", 0x2165},
    {"IX", 0x2168},   {"XII", 0x216B}, {"XI", 0x216A}};

// A word written in some letters, cases and ligatures: each letter of
// `ascii`, an upper-case ASCII word, as I, i, U+2160 or U+2170 picked by
// `random`, or a run of its letters as one ligature (Ⅲ, ⅻ).
std::string Lettered(std::string_view ascii, std::mt19937& random) {
  constexpr std::array<char32_t, 7> kUnicode = {0x2160, 0x2164, 0x2169, 0x216C,
                                                0x216D, 0x216E, 0x216F};
  std::uniform_int_distribution<int> pick(0, 3);
  std::string word;
  const auto Append = [&word](char32_t c) {
    word += static_cast<char>(0xE0 | (c >> 12));
    word += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    word += static_cast<char>(0x80 | (c & 0x3F));
  };
  while (!ascii.empty()) {
    const int nSet = pick(random);  // ASCII, lower, Unicode, lower Unicode
    const char32_t cLower = nSet % 2 ? 0x10 : 0;
    const auto ligature =
        std::find_if(std::begin(kLigatures), std::end(kLigatures),
                     [ascii](const CLigature& candidate) {
                       return ascii.starts_with(candidate.letters);
                     });
    if (nSet >= 2 && ligature != std::end(kLigatures) && pick(random) < 2) {
      Append(ligature->cLigature + cLower);
      ascii.remove_prefix(ligature->letters.size());
      continue;
    }
    if (nSet >= 2)
      Append(kUnicode[kLetters.find(ascii[0])] + cLower);
    else
      word += nSet ? static_cast<char>(ascii[0] - 'A' + 'a') : ascii[0];
    ascii.remove_prefix(1);
  }
  return word;
}

// A word whose letters, written in upper-case ASCII, are the standard
// numeral for its value is standard or blamed on its letters, case or
// bars; any other is not standard and blamed on a rule of the order or
// count of its letters.
// Every word of one to four letters, and a seeded sample of them in other
// letter sets, cases and ligatures.
TEST(CliExplain, BlamesTheLettersOnlyWhenTheirOrderIsStandard) {
  std::vector<std::string> words = {""};
  for (std::size_t nBegin = 0, nLength = 1; nLength <= 4; ++nLength) {
    const std::size_t nEnd = words.size();
    for (std::size_t i = nBegin; i < nEnd; ++i) {
      const std::string shorter = words[i];
      std::transform(kLetters.begin(), kLetters.end(),
                     std::back_inserter(words),
                     [&shorter](char cLetter) { return shorter + cLetter; });
    }
    nBegin = nEnd;
  }
  words.erase(words.begin());
  std::mt19937 random(1453);
  const cli::CConversion conversion;
  const std::string letters =
      "not standard: " + std::string(cli::texts::kRuleLetters);
  for (const std::string& ascii : words)
    for (int nTry = 0; nTry < 2; ++nTry) {
      const std::string word = nTry ? Lettered(ascii, random) : ascii;
      SCOPED_TRACE(word);
      cli::CAnswer answer;
      std::string error;
      ASSERT_TRUE(cli::Convert(word, conversion, answer, error)) << error;
      const std::string verdict = Lines(Block(word, conversion, answer))[0];
      if (ascii == numeral::NumeralText(
                       static_cast<std::int32_t>(answer.nValue), CNotation{})) {
        EXPECT_TRUE(verdict.starts_with("standard: ") || verdict == letters)
            << verdict;
      } else {
        EXPECT_TRUE(verdict.starts_with("not standard: ")) << verdict;
        EXPECT_NE(verdict, letters);
      }
    }
}

TEST(CliExplain, ShowsARunOfOneCharacterAsOneLine) {
  const cli::CConversion conversion;
  const std::string kIs(std::size_t{8} << 20, 'I');
  const std::string is = Block(kIs, conversion, {8 << 20, false});
  const std::vector<std::string> lines = Lines(is);
  // The verdict, the run's line and two that go on with its reason, the
  // total, the standard numeral, the answer and the empty line.
  ASSERT_EQ(lines.size(), 8u) << is.substr(0, 400);
  EXPECT_TRUE(lines[1].starts_with("I \u00d78,388,608   +8,388,608  added: "))
      << lines[1];

  // The largest value, as repeated M and as an integer: the M are counted.
  const std::int32_t kMax = 2'147'483'647;
  const std::string largest = numeral::NumeralText(kMax, CNotation{});
  const std::string numeral = Block(largest, conversion, {kMax, false});
  EXPECT_LT(numeral.size(), 400u);
  EXPECT_TRUE(numeral.starts_with(
      "standard: written as numeral writes 2,147,483,647\n"
      "M \u00d72,147,483    2,147,483,000  2,147,483 \u00d7 1000\n"))
      << numeral;
  const std::string integer =
      Block(std::to_string(kMax), conversion, {kMax, true});
  EXPECT_TRUE(
      integer.starts_with("  2,147,483,000  thousands  M \u00d72,147,483  "
                          "2,147,483 \u00d7 1000\n"))
      << integer.substr(0, 400);
  EXPECT_LT(integer.size(), largest.size() + 400);
}

}  // namespace
