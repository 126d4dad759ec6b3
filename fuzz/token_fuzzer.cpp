// numeral's token handling over any input: the reader splits it as a plain
// split at whitespace would, whatever the block size and token limit, and
// every token either converts to an answer that converts back to the same
// value, or is refused with a message that names it.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/answer.h"
#include "cli/convert.h"
#include "cli/messages.h"
#include "cli/token_reader.h"
#include "fuzz/fuzz_check.h"
#include "numeral/notation.h"

namespace {

struct CExpected {
  std::string token;
  bool bTooLong;
};

std::vector<CExpected> PlainSplit(const std::string& input,
                                  std::size_t nMaxToken) {
  std::vector<CExpected> tokens;
  std::size_t i = 0;
  while (i < input.size()) {
    if (IsSpace(input[i])) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < input.size() && !IsSpace(input[j])) ++j;
    const std::size_t nLength = j - i;
    tokens.push_back(
        {input.substr(i, std::min(nLength, nMaxToken)), nLength > nMaxToken});
    i = j;
  }
  return tokens;
}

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

}  // namespace

// The first byte picks the options, the next two the block size and the
// token limit; the rest is the input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  if (size < 3) return 0;
  cli::CConversion conversion;
  conversion.eDirection = static_cast<cli::Direction>(data[0] % 3);
  conversion.bStrict = (data[0] & 4) != 0;
  conversion.notation = {(data[0] & 8) != 0 ? numeral::Letters::kUnicode
                                            : numeral::Letters::kAscii,
                         (data[0] & 16) != 0 ? numeral::LetterCase::kLower
                                             : numeral::LetterCase::kUpper,
                         static_cast<numeral::LargeValues>(data[0] / 32 % 3)};
  const std::size_t nBlock = 1 + data[1] % 16;
  const std::size_t nMaxToken = 1 + data[2] % 64;
  const std::string input(reinterpret_cast<const char*>(data) + 3, size - 3);

  const int nFd = memfd_create("input", 0);
  FuzzCheck(nFd >= 0 &&
                write(nFd, input.data(), input.size()) ==
                    static_cast<ssize_t>(input.size()) &&
                lseek(nFd, 0, SEEK_SET) == 0,
            "input descriptor");
  cli::CTokenReader reader(nFd, nBlock, nMaxToken, nullptr);
  std::string_view token;
  std::string error;
  for (const CExpected& expected : PlainSplit(input, nMaxToken)) {
    const cli::CTokenReader::Result result = reader.Next(token);
    FuzzCheck(token == expected.token, "token as a plain split gives it");
    FuzzCheck(
        (result == cli::CTokenReader::Result::kTooLong) == expected.bTooLong,
        "too long exactly when over the limit");
    cli::CAnswer answer;
    if (cli::Convert(token, conversion, answer, error)) {
      std::string line(cli::AnswerRoom(answer, conversion.notation), '\0');
      line.resize(static_cast<std::size_t>(
          cli::WriteAnswer(answer, conversion.notation, line.data()) -
          line.data()));
      CheckAnswer(std::string(token), line, conversion);
    } else {
      FuzzCheck(error.starts_with(cli::Quote(token)), "message names token");
    }
  }
  FuzzCheck(reader.Next(token) == cli::CTokenReader::Result::kEnd,
            "nothing after the last token");
  close(nFd);
  return 0;
}
