// The blocks of --explain: each ends with the word's own answer line and
// an empty line and holds no control character; a numeral that the writer
// writes in the chosen form gets its pieces, which join to the word in
// whatever notation it is written, and any other numeral its reading and
// the standard numeral; a run of one character is one line however long.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "cli/answer.h"
#include "cli/convert.h"
#include "cli/explain.h"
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

// The word that the first column of a pieces view spells: each piece
// ("CM", "M ×4", "M ×2,147,483", "-") up to the two spaces after it, until
// the total.
std::string JoinedPieces(const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) {
    const std::string piece = line.substr(0, line.find("  "));
    if (piece.empty()) break;
    const std::size_t nTimes = piece.find(" \u00d7");
    const std::string text = piece.substr(0, nTimes);
    std::string count =
        nTimes == std::string::npos ? "1" : piece.substr(nTimes + 3);
    std::erase(count, ',');
    const std::size_t nCount = std::stoul(count);
    for (std::size_t i = 0; i < nCount; ++i) joined += text;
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
            EXPECT_FALSE(lines[i].ends_with(' ')) << lines[i];
            for (const char c : lines[i])
              EXPECT_TRUE(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)
                  << lines[i];
          }
          const bool bReading =
              block.find("the standard numeral for ") != std::string::npos;
          if (answer.bNumeral || cli::IsZeroNumeral(word)) {
            EXPECT_FALSE(bReading);
            continue;
          }
          const bool bStandard =
              numeral::IsStandardNumeral(word, answer.nValue, eForm);
          EXPECT_EQ(bReading, !bStandard);
          if (bStandard) {
            EXPECT_EQ(JoinedPieces(lines), word);
          }
        }
      }
    }
}

TEST(CliExplain, ShowsARunOfOneCharacterAsOneLine) {
  const cli::CConversion conversion;
  const std::string kIs(std::size_t{8} << 20, 'I');
  const std::string is = Block(kIs, conversion, {8 << 20, false});
  const std::vector<std::string> lines = Lines(is);
  ASSERT_EQ(lines.size(), 5u) << is.substr(0, 400);
  EXPECT_TRUE(lines[0].starts_with("I \u00d78,388,608   +8,388,608  added: "))
      << lines[0];

  // The largest value, as repeated M and as an integer: the M are counted.
  const std::int32_t kMax = 2'147'483'647;
  const std::string largest = numeral::NumeralText(kMax, CNotation{});
  const std::string numeral = Block(largest, conversion, {kMax, false});
  EXPECT_LT(numeral.size(), 400u);
  EXPECT_TRUE(numeral.starts_with(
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
