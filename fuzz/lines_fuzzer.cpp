// numeral's line path over any input: whatever the block size, the limit
// on a word, the fields, the delimiter and the line end, the bytes outside
// the converted words come out as they went in (the oracle of
// support/line_path.h), and every answer converts back to the value of its
// word.
#include <cstdint>
#include <string>
#include <string_view>

#include "cli/convert.h"
#include "fuzz/fuzz_check.h"
#include "numeral/notation.h"
#include "support/line_path.h"

namespace {

// The integer that a decimal token spells, sign included.
long long IntegerOf(const std::string& token) {
  const numeral::CSign sign = numeral::ReadSign(token);
  const long long nMagnitude = std::stoll(token.substr(sign.nSize));
  return sign.bNegative ? -nMagnitude : nMagnitude;
}

// numeral's numeral for 0, N or n, which the library's reader refuses; any
// other text as the library reads it.
bool IsZeroNumeral(const std::string& text) {
  return text == "N" || text == "n";
}
numeral::CReading ReadAsNumeral(const std::string& text) {
  return IsZeroNumeral(text) ? numeral::CReading{} : numeral::ReadNumeral(text);
}

// The answer converted back: a numeral answer reads back to the integer of
// the token, a decimal answer is the value of the numeral token.
void CheckAnswer(const std::string& token, const std::string& answer,
                 const cli::CConversion& conversion) {
  FuzzCheck(!answer.empty() && answer.back() == '\n' &&
                answer.find('\n') == answer.size() - 1,
            "one answer line");
  const std::string text = answer.substr(0, answer.size() - 1);
  const bool bDecimal =
      text.find_first_not_of("-0123456789") == std::string::npos &&
      !text.empty();
  if (bDecimal) {
    const numeral::CReading reading = ReadAsNumeral(token);
    FuzzCheck(reading.Ok() && std::to_string(reading.nValue) == text,
              "decimal answer is the value");
    if (conversion.bStrict && !IsZeroNumeral(token))
      FuzzCheck(numeral::IsStandardNumeral(token, reading.nValue),
                "strict means standard");
  } else {
    const numeral::CReading reading = ReadAsNumeral(text);
    FuzzCheck(reading.Ok() && reading.nValue == IntegerOf(token),
              "numeral answer reads back to the integer");
    FuzzCheck(
        IsZeroNumeral(text) ||
            text == numeral::NumeralText(reading.nValue, conversion.notation),
        "numeral answer in the notation asked for");
  }
}

// Every word of the input that converts, and its answer: the answer
// converts back. Words as a plain split gives them.
void CheckAnswers(const std::string& input, const cli::CCommandLine& line,
                  std::size_t nMaxWord) {
  cli::CCommandLine one = line;
  one.fields = cli::CFieldList();
  one.delimiter.clear();
  one.nHeaderLines = 0;
  std::size_t i = 0;
  while (i < input.size()) {
    if (IsSpace(input[i]) || input[i] == line.cTerminator) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < input.size() && !IsSpace(input[j]) &&
           input[j] != line.cTerminator)
      ++j;
    const std::string word = input.substr(i, j - i);
    bool bRefused = false;
    const std::string answer =
        support::ExpectedLines(word, one, nMaxWord, bRefused);
    if (!bRefused) CheckAnswer(word, answer + "\n", line.conversion);
    i = j;
  }
}

}  // namespace

// The first byte picks the conversion, the second the block size and the
// limit on a word, the third the fields, the delimiter, the line end and
// the header; the rest is the input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  if (size < 3) return 0;
  cli::CCommandLine line;
  line.eInvalid = cli::Invalid::kIgnore;
  cli::CConversion& conversion = line.conversion;
  conversion.eDirection = static_cast<cli::Direction>(data[0] % 3);
  conversion.bStrict = (data[0] & 4) != 0;
  conversion.notation = {(data[0] & 8) != 0 ? numeral::Letters::kUnicode
                                            : numeral::Letters::kAscii,
                         (data[0] & 16) != 0 ? numeral::LetterCase::kLower
                                             : numeral::LetterCase::kUpper,
                         static_cast<numeral::LargeValues>(data[0] / 32 % 3)};
  const std::size_t nBlock = 1 + data[1] % 16;
  const std::size_t nMaxWord = 1 + std::size_t{data[1]} / 16 * 4;
  constexpr const char* kFields[] = {"-", "1", "2", "1,3-", "-2", "2-3"};
  constexpr const char* kDelimiters[] = {"", ",", "\t", "\xc2\xb7"};
  std::string error;
  FuzzCheck(cli::CFieldList::Parse(kFields[data[2] % 6], line.fields, error),
            "field list");
  line.delimiter = kDelimiters[data[2] / 6 % 4];
  line.cTerminator = (data[2] & 0x40) != 0 ? '\0' : '\n';
  line.nHeaderLines = data[2] >> 7;
  const std::string input(reinterpret_cast<const char*>(data) + 3, size - 3);

  const support::COracleRun oracle =
      support::RunWithOracle(input, line, nBlock, nMaxWord);
  const support::CLineRun& run = oracle.run;
  FuzzCheck(run.eResult == cli::CLineReader::Result::kEnd, "read to the end");
  FuzzCheck(run.output == oracle.expected, "bytes outside the words kept");
  FuzzCheck(run.bRefused == oracle.bRefused, "refused as the oracle refuses");
  CheckAnswers(input, line, nMaxWord);
  return 0;
}
