// numeral's line path, in process: for any input and any fields, the bytes
// outside the converted words come out exactly as they went in and the
// line count is kept, whatever the block size and the limit on a word; and
// the cases that a user sees first.
#include "cli/line_converter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "numeral/notation.h"
#include "support/line_path.h"

namespace {

// Builds the command line that every test here uses: invalid words set to kIgnore, the field list
// parsed (a parse failure fails the test with the parser's message), and the delimiter, line
// terminator and number of header lines set from the arguments.
cli::CCommandLine Options(const char* szFields, std::string delimiter,
                          char cTerminator = '\n',
                          std::uint64_t nHeaderLines = 0) {
  cli::CCommandLine line;
  line.eInvalid = cli::Invalid::kIgnore;
  std::string error;
  EXPECT_TRUE(cli::CFieldList::Parse(szFields, line.fields, error)) << error;
  line.delimiter = std::move(delimiter);
  line.cTerminator = cTerminator;
  line.nHeaderLines = nHeaderLines;
  return line;
}

// Counts the bytes equal to c; comparing this count in input and output checks that no line was
// merged or split.
std::size_t Count(const std::string& text, char c) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), c));
}

// Random inputs are built from kPieces, which mixes words that convert with separators, NUL,
// delimiters and lone bytes of broken UTF-8. Each input is run under every shape and checked
// against the oracle.
TEST(LineConverter, KeepsEveryByteOutsideTheConvertedWords) {
  using namespace std::string_literals;
  // Numerals, integers, refused words, every separator, NUL, the
  // delimiters and a broken UTF-8 sequence.
  const std::vector<std::string> kPieces = {
      "XIV",  "2026", "mcm", "-7",          "N",  "Chapter", "x̅",
      "IIII", "1999", "q",   " ",           "  ", "\t",      "\r\n",
      "\n",   "\v",   "\f",  "\0"s,         ",",  "·",       "\xc2",
      "\xb7", "\xff", ",,",  "MMMMMMMMMMMM"};
  // Each shape pairs a field list with a delimiter and a line terminator. It covers open ranges
  // such as "1,3-" and "-2", a delimiter beyond ASCII and NUL-terminated lines.
  const struct {
    const char* szFields;
    const char* szDelimiter;
    char cTerminator;
  } kShapes[] = {
      {"-", "", '\n'},   {"2", "", '\n'},    {"1,3-", "", '\n'},
      {"-2", ",", '\n'}, {"2", "·", '\n'},   {"1,3", "\t", '\n'},
      {"-", "", '\0'},   {"2-3", ",", '\0'}, {"1", " ", '\n'},
  };
  // A fixed seed gives the same inputs on every run, so a failure can be repeated from its trace.
  std::mt19937 random(2026);
  for (const auto& shape : kShapes)
    for (int nRun = 0; nRun < 40; ++nRun) {
      std::string input;
      // Zero pieces is possible, so empty input is tried too.
      const int nPieces = std::uniform_int_distribution<int>(0, 60)(random);
      for (int i = 0; i < nPieces; ++i)
        input += kPieces[std::uniform_int_distribution<std::size_t>(
            0, kPieces.size() - 1)(random)];
      // Blocks of 1 to 9 bytes cut the input at many points, so words, delimiters and UTF-8
      // sequences straddle reads.
      const std::size_t nBlock =
          std::uniform_int_distribution<std::size_t>(1, 9)(random);
      // A limit of 1 to 12 is shorter than many words; the twelve-M piece alone exceeds every
      // limit below 12, and adjacent pieces join into longer words.
      const std::size_t nMaxWord =
          std::uniform_int_distribution<std::size_t>(1, 12)(random);
      // Zero or one header line, chosen at random for each run.
      const cli::CCommandLine line =
          Options(shape.szFields, shape.szDelimiter, shape.cTerminator,
                  std::uniform_int_distribution<std::uint64_t>(0, 1)(random));
      SCOPED_TRACE(std::string(shape.szFields) + " '" + shape.szDelimiter +
                   "' block " + std::to_string(nBlock) + " word " +
                   std::to_string(nMaxWord) + ": " + input);
      // The oracle's expected bytes and refusal flag are what the line path must match. ASSERT
      // stops at the first mismatch so the trace shows that one input.
      const support::COracleRun oracle =
          support::RunWithOracle(input, line, nBlock, nMaxWord);
      const support::CLineRun& run = oracle.run;
      ASSERT_EQ(run.eResult, cli::CLineReader::Result::kEnd);
      ASSERT_EQ(run.output, oracle.expected);
      EXPECT_EQ(run.bRefused, oracle.bRefused);
      EXPECT_EQ(Count(run.output, shape.cTerminator),
                Count(input, shape.cTerminator));
    }
}

// Lines of one word, which the fast path may take, among lines that it
// must leave: every value's forms, dressed as in tests/cli/
// one_word_lines_test.cpp, in windows large and small and with the input's
// end anywhere, against the oracle.
TEST(LineConverter, AnswersLinesOfOneWordAsEveryOtherLine) {
  // One conversion setting for each batch of generated inputs.
  struct CRun {
    cli::Direction eDirection;
    bool bStrict;
    numeral::CNotation notation;
  };
  const CRun kRuns[] = {
      {cli::Direction::kByForm, false, {}},
      {cli::Direction::kToRoman, false, {}},
      {cli::Direction::kToNumber, true, {}},
      {cli::Direction::kByForm,
       true,
       {numeral::Letters::kAscii, numeral::LetterCase::kLower}},
      {cli::Direction::kByForm,
       false,
       {numeral::Letters::kAscii, numeral::LetterCase::kUpper,
        numeral::LargeValues::kVinculum, numeral::Form::kAdditive}},
  };
  // Seven dressings, chosen by nDressing % 7. Each one stops a word from being a plain single
  // word.
  const char* const kDressings[] = {"", "\r", " ", "+", "0", "x", " 12"};
  std::mt19937 random(37);
  // Values run past 1..3999 on both sides, so zero, negatives and values of 4000 and above also
  // occur.
  std::uniform_int_distribution<std::int32_t> value(-4100, 4099);
  std::uniform_int_distribution<int> pick(0, 99);
  for (const CRun& run : kRuns)
    for (const char cTerminator : {'\n', '\0'})
      for (int nInput = 0; nInput < 12; ++nInput) {
        std::string input;
        for (int nLine = 0; nLine < 400; ++nLine) {
          const std::int32_t nValue = value(random);
          numeral::CNotation notation;
          notation.eCase = pick(random) < 50 ? numeral::LetterCase::kLower
                                             : numeral::LetterCase::kUpper;
          // About half the words are decimal text and half are numerals in a random case. Zero
          // always goes as decimal text, so NumeralText is never called with 0.
          std::string word = pick(random) < 50 || nValue == 0
                                 ? std::to_string(nValue)
                                 : numeral::NumeralText(nValue, notation);
          // Traced: 8 puts "\r" before the word, 16 puts " " after it, 20 and 21 append sixteen
          // I's, 22 and 23 empty the line, and 24 to 99 leave it bare. Index 0 is the empty
          // dressing, so 0 and 10 also leave the word bare.
          const int nDressing = pick(random);
          if (nDressing < 10) {
            word.insert(0, kDressings[nDressing % 7]);
          } else if (nDressing < 20) {
            word += kDressings[nDressing % 7];
          } else if (nDressing < 22) {
            word += std::string(16, 'I');
          } else if (nDressing < 24) {
            word.clear();
          }
          input += word;
          input += cTerminator;
        }
        if (pick(random) < 50) input.pop_back();  // no line end at the end
        cli::CCommandLine line = Options("-", "", cTerminator);
        line.conversion.eDirection = run.eDirection;
        line.conversion.bStrict = run.bStrict;
        line.conversion.notation = run.notation;
        // The block is a power of two from 1 to 4096, small enough to split lines and large enough
        // to hold many of them.
        const std::size_t nBlock =
            std::size_t{1} << std::uniform_int_distribution<int>(0, 12)(random);
        // A limit of 3 to 20 puts some numerals, and every word padded with sixteen I's, over it.
        const std::size_t nMaxWord =
            std::uniform_int_distribution<std::size_t>(3, 20)(random);
        SCOPED_TRACE("block " + std::to_string(nBlock) + " word " +
                     std::to_string(nMaxWord) + ": " + input);
        const support::COracleRun oracle =
            support::RunWithOracle(input, line, nBlock, nMaxWord);
        ASSERT_EQ(oracle.run.eResult, cli::CLineReader::Result::kEnd);
        ASSERT_EQ(oracle.run.output, oracle.expected);
        EXPECT_EQ(oracle.run.bRefused, oracle.bRefused);
      }
}

// Fixed inputs whose expected output is written out, covering CR LF, header lines, empty fields, a
// multibyte delimiter and NUL terminators.
TEST(LineConverter, WritesWhatAUserExpects) {
  using namespace std::string_literals;
  const struct {
    const char* szName;
    std::string input;
    cli::CCommandLine line;
    std::string output;
  } kCases[] = {
      {"words in place", "XIV 2026\n", Options("-", ""), "14 MMXXVI\n"},
      {"CR LF and no final line end", "  v\t\tX \r\n\r\nIII", Options("-", ""),
       "  5\t\t10 \r\n\r\n3"},
      {"a CSV column", "year,title\n1999,Dune II\n,\n2004",
       Options("1", ",", '\n', 1), "year,title\nMCMXCIX,Dune II\n,\nMMIV"},
      {"a chapter file", "Chapter XIV\nChapter\nChapter IX X\n",
       Options("2", ""), "Chapter 14\nChapter\nChapter 9 X\n"},
      {"empty fields count", "1,,3\n", Options("3", ","), "1,,III\n"},
      {"a delimiter beyond ASCII", "I·II·III\n", Options("2-", "·"), "I·2·3\n"},
      {"NUL ends a line, LF separates", "X\nV\0I\0"s, Options("1", "", '\0'),
       "10\nV\0"
       "1\0"s},
      {"fewer fields", "1\n1 2\n", Options("2", ""), "1\n1 II\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.szName);
    // The output must not depend on the block size. Every case uses a word limit of 64.
    for (const std::size_t nBlock : {1u, 2u, 5u, 4096u})
      EXPECT_EQ(support::RunLinePath(c.input, c.line, nBlock, 64).output,
                c.output);
  }
}

// A word too long to hold goes out whole, as it came, in memory that does
// not grow with it.
TEST(LineConverter, WritesATooLongWordBackWhole) {
  // The 5000-byte word is far beyond the word limit of 100 and the 16-byte block, yet it is still
  // written back unchanged.
  const std::string word(5000, 'M');
  const std::string input = "V " + word + " X\n";
  const support::CLineRun run =
      support::RunLinePath(input, Options("-", ""), 16, 100);
  EXPECT_EQ(run.output, "5 " + word + " 10\n");
  // The refusal is still reported although the word went out as it came.
  EXPECT_TRUE(run.bRefused);
}

// Field 2 is chosen and one header line is skipped.
TEST(LineConverter, ExplainsOnlyTheWordsOfTheChosenFields) {
  cli::CCommandLine line = Options("2", ",", '\n', 1);
  line.bExplain = true;
  const std::string output =
      support::RunLinePath("a,b\nIV,V\n", line, 3, 64).output;
  // "IV" from field 1 must not appear anywhere in the output, and the output must end with 5
  // followed by an empty line.
  EXPECT_EQ(output.find("IV"), std::string::npos);
  EXPECT_TRUE(output.ends_with("\n5\n\n")) << output;
}

}  // namespace
