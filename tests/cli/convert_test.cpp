// Integers as numeral reads them, eight digits at a time: every number of
// digits up to the 32-bit limits and beyond, leading zeros, signs, and a
// byte that is not a digit in any chunk.
#include "cli/convert.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ConvertIntegers, ReadsEveryNumberOfDigitsToTheLimits) {
  const cli::CConversion toRoman{cli::Direction::kToRoman, false, {}};
  const struct {
    std::string token;
    const char* szAnswer;  // the value, or the end of the message
  } kCases[] = {
      {"7", "7"},
      {"12345678", "12345678"},
      {"123456789", "123456789"},
      {"2147483647", "2147483647"},
      {"+2147483647", "2147483647"},
      {"-2147483647", "-2147483647"},
      {"\u22122147483647", "-2147483647"},
      {"0000000000000000000000000001", "1"},
      {"-000000002147483647", "-2147483647"},
      {"2147483648", " is outside the 32-bit range"},
      {"-2147483648", " has no numeral"},
      {"4294967296", " is outside the 32-bit range"},
      {"18446744073709551617", " is outside the 32-bit range"},
      {"99999999999999999999999999", " is outside the 32-bit range"},
      {"1234567x", " is not an integer"},
      {"12345678x", " is not an integer"},
      {"x23456789", " is not an integer"},
      {"1234567890123456789x", " is not an integer"},
      {"12 4", " is not an integer"},
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.token);
    cli::CAnswer answer;
    std::string error;
    if (cli::Convert(row.token, toRoman, answer, error)) {
      EXPECT_TRUE(answer.bNumeral);
      EXPECT_EQ(std::to_string(answer.nValue), row.szAnswer);
    } else {
      EXPECT_TRUE(error.ends_with(row.szAnswer)) << error;
    }
  }
}

}  // namespace
