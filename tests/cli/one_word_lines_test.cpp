// The fast path for a line of one plain word, held to the general path:
// whatever line it is given, in every conversion and with either line end,
// it either leaves the line or writes exactly the bytes that the general
// conversion of the word and its answer's line give; and it does take the
// plain lines of 1 to 3999 where the run allows. Each twin of the byte
// masks that builds here runs it.
#include "cli/one_word_lines.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "cli/bytes/byte_masks.h"
#include "cli/convert.h"
#include "numeral/notation.h"
#include "support/line_path.h"

namespace {

struct CRun {
  const char* szName;
  cli::CConversion conversion;
};

cli::CConversion Conversion(cli::Direction eDirection, bool bStrict,
                            numeral::CNotation notation = {}) {
  cli::CConversion conversion;
  conversion.eDirection = eDirection;
  conversion.bStrict = bStrict;
  conversion.notation = notation;
  return conversion;
}

// --words, whose answers are words, which the fast path never writes.
cli::CConversion Words() {
  cli::CConversion conversion;
  conversion.bWords = true;
  return conversion;
}

const std::vector<CRun>& Runs() {
  using numeral::Form;
  using numeral::LargeValues;
  using numeral::LetterCase;
  using numeral::Letters;
  static const std::vector<CRun> kRuns = {
      {"by form", Conversion(cli::Direction::kByForm, false)},
      {"--to-roman", Conversion(cli::Direction::kToRoman, false)},
      {"--to-number", Conversion(cli::Direction::kToNumber, false)},
      {"--strict", Conversion(cli::Direction::kByForm, true)},
      {"--lower", Conversion(cli::Direction::kByForm, false,
                             {Letters::kAscii, LetterCase::kLower})},
      {"--strict --lower", Conversion(cli::Direction::kByForm, true,
                                      {Letters::kAscii, LetterCase::kLower})},
      {"--additive", Conversion(cli::Direction::kByForm, false,
                                {Letters::kAscii, LetterCase::kUpper,
                                 LargeValues::kRepeatedM, Form::kAdditive})},
      {"--strict --additive",
       Conversion(cli::Direction::kByForm, true,
                  {Letters::kAscii, LetterCase::kUpper, LargeValues::kRepeatedM,
                   Form::kAdditive})},
      {"--concise=2", Conversion(cli::Direction::kByForm, true,
                                 {Letters::kAscii, LetterCase::kUpper,
                                  LargeValues::kRepeatedM, Form::kConcise2})},
      {"--unicode", Conversion(cli::Direction::kByForm, false,
                               {Letters::kUnicode, LetterCase::kUpper})},
      {"--vinculum", Conversion(cli::Direction::kByForm, false,
                                {Letters::kAscii, LetterCase::kUpper,
                                 LargeValues::kVinculum})},
      {"--words", Words()},
  };
  return kRuns;
}

// A word of a value, and whether its line alone is plain: the value's
// decimal text or its standard numeral in one case, 1 to 3999.
struct CWord {
  std::string text;
  bool bPlain;
};

// The words of a value: its decimal text and its numerals in each case,
// with the dressings that the fast path must leave or get right.
std::vector<CWord> WordsOf(std::int32_t nValue) {
  const bool bStandard = nValue > 0 && nValue < 4000;
  // Built by appends, which GCC 12 does not mistake for an overlapping
  // copy as it does "+" + text.
  const std::string decimal = std::to_string(nValue);
  std::vector<CWord> words = {{decimal, bStandard},
                              {std::string("+").append(decimal), false},
                              {std::string("0").append(decimal), false}};
  for (const numeral::LetterCase eCase :
       {numeral::LetterCase::kUpper, numeral::LetterCase::kLower}) {
    numeral::CNotation notation;
    notation.eCase = eCase;
    const std::string text = nValue == 0
                                 ? std::string(cli::ZeroNumeral(eCase))
                                 : numeral::NumeralText(nValue, notation);
    words.push_back({text, bStandard});
    if (text.size() > 1) {  // in mixed case, which only --strict refuses
      std::string mixed = text;
      mixed[0] = static_cast<char>(mixed[0] ^ 0x20);
      words.push_back({mixed, false});
    }
  }
  return words;
}

// The lines of a word: alone, with CR before the line end, with a blank
// after it, with no line end among the sixteen bytes looked at, and padded
// to one byte beyond the longest word taken.
std::vector<std::string> LinesOf(const std::string& word, char cTerminator) {
  return {word + cTerminator, word + '\r' + cTerminator,
          word + ' ' + cTerminator, word + std::string(16, 'X') + cTerminator,
          word + std::string(16 - std::min<std::size_t>(word.size(), 16), 'I') +
              cTerminator};
}

template <class TBytes>
void CheckLines(const char* szTwin) {
  SCOPED_TRACE(szTwin);
  for (const CRun& run : Runs())
    for (const char cTerminator : {'\n', '\0'}) {
      SCOPED_TRACE(std::string(run.szName) +
                   (cTerminator == '\0' ? " -z" : ""));
      const cli::COneWordLines oneWord(run.conversion, cTerminator, 1 << 20);
      const bool bTakesIntegers =
          !run.conversion.bWords &&
          run.conversion.eDirection != cli::Direction::kToNumber &&
          run.conversion.notation.eLetters == numeral::Letters::kAscii &&
          run.conversion.notation.eForm == numeral::Form::kSubtractive;
      const bool bTakesNumerals =
          !run.conversion.bWords &&
          run.conversion.eDirection != cli::Direction::kToRoman &&
          (!run.conversion.bStrict ||
           run.conversion.notation.eForm == numeral::Form::kSubtractive);
      for (std::int32_t nValue = -4100; nValue < 4100; ++nValue)
        for (const CWord& word : WordsOf(nValue))
          for (const std::string& text : LinesOf(word.text, cTerminator)) {
            // The line, then bytes that would make lines of their own, so
            // that a look beyond the line end would show.
            const std::string input = text + std::string(16, cTerminator);
            std::string output(cli::COneWordLines::kRoom + 8, '#');
            char* pOut = output.data();
            const std::size_t nTaken =
                oneWord.Strict()
                    ? oneWord.Line<TBytes, true>(input.data(), pOut)
                    : oneWord.Line<TBytes, false>(input.data(), pOut);
            if (nTaken == 0) {
              // Left to the general path: never a plain line it may take.
              const bool bDigits = word.text[0] >= '0' && word.text[0] <= '9';
              ASSERT_FALSE(text.size() == word.text.size() + 1 && word.bPlain &&
                           (bDigits ? bTakesIntegers : bTakesNumerals))
                  << "plain line left: " << text;
              ASSERT_EQ(pOut, output.data());
              continue;
            }
            ASSERT_EQ(input[nTaken - 1], cTerminator) << text;
            std::string expected;
            ASSERT_TRUE(support::AnswerText(input.substr(0, nTaken - 1),
                                            run.conversion, expected))
                << "refused word taken: " << text;
            ASSERT_EQ(std::string(output.data(), pOut), expected + cTerminator)
                << text;
          }
    }
}

TEST(OneWordLines, WritesWhatTheGeneralPathWritesOrLeavesTheLine) {
  CheckLines<cli::bytes::CPortable>("portable");
#ifdef CLI_BYTES_HAVE_SSE2
  CheckLines<cli::bytes::CSse2>("SSE2");
#endif
}

TEST(OneWordLines, LeavesAWordLongerThanTheLimit) {
  const cli::CConversion conversion;
  const std::string input = "MMMCMXCIX\n3999\n" + std::string(16, '\n');
  const auto Taken = [&](const cli::COneWordLines& oneWord, std::size_t nAt) {
    std::string output(32, '#');
    char* pOut = output.data();
    return oneWord.Line<cli::bytes::CNative, false>(input.data() + nAt, pOut);
  };
  for (std::size_t nMaxWord = 1; nMaxWord < 10; ++nMaxWord) {
    SCOPED_TRACE(nMaxWord);
    const cli::COneWordLines oneWord(conversion, '\n', nMaxWord);
    EXPECT_EQ(Taken(oneWord, 0), nMaxWord >= 9 ? 10U : 0U);
    EXPECT_EQ(Taken(oneWord, 10), nMaxWord >= 4 ? 5U : 0U);
  }
}

}  // namespace
