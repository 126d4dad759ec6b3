// The notation functions: what they write in each notation, what they read
// from any bytes, the strict check, and their agreement with CTessel where
// both speak the same text.
#include "numeral/notation.h"

#include <gtest/gtest.h>
#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "numeral/scratch_writer.h"
#include "numeral/src/notation_reader.h"
#include "numeral/tessel.h"
#include "support/notations.h"
#include "support/readings.h"

namespace {

using notations::Describe;
using numeral::CNotation;
using numeral::Form;
using numeral::LargeValues;
using numeral::LetterCase;
using numeral::Letters;
using numeral::ReadError;

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

constexpr CNotation kAscii{};
constexpr CNotation kVinculum{Letters::kAscii, LetterCase::kUpper,
                              LargeValues::kVinculum};
constexpr CNotation kApostrophus{Letters::kAscii, LetterCase::kUpper,
                                 LargeValues::kApostrophus};
constexpr CNotation kUnicode{Letters::kUnicode, LetterCase::kUpper,
                             LargeValues::kRepeatedM};
constexpr CNotation kUnicodeLower{Letters::kUnicode, LetterCase::kLower,
                                  LargeValues::kRepeatedM};

TEST(NotationWriting, WritesEachNotation) {
  const struct {
    std::int32_t nValue;
    CNotation notation;
    std::string text;
  } kCases[] = {
      {2026, kAscii, "MMXXVI"},
      {-15, kAscii, "-XV"},
      {0, kUnicode, ""},
      {2026, kUnicode, "ⅯⅯⅩⅩⅤⅠ"},
      {1999, kUnicodeLower, "ⅿⅽⅿⅹⅽⅰⅹ"},
      {-4, kUnicodeLower, "-ⅰⅴ"},
      {3999, kVinculum, "MMMCMXCIX"},
      {4000, kVinculum, "I̅V̅"},
      {12'345, kVinculum, "X̅I̅I̅CCCXLV"},
      {1'000'000, kVinculum, "M̅"},
      {3'999'999, kVinculum, "M̅M̅M̅C̅M̅X̅C̅I̅X̅CMXCIX"},
      {4'000'000, kVinculum, "I̅̅V̅̅"},
      {4'000'500, kVinculum, "I̅̅V̅̅D"},
      {kMax, kVinculum, "M̅̅M̅̅C̅̅X̅̅L̅̅V̅̅I̅̅I̅̅C̅D̅L̅X̅X̅X̅I̅I̅I̅DCXLVII"},
      {4000,
       {Letters::kUnicode, LetterCase::kLower, LargeValues::kVinculum},
       "ⅰ̅ⅴ̅"},
      {2026, kApostrophus, "MMXXVI"},
      {4000, kApostrophus, "Mↁ"},
      {5000, kApostrophus, "ↁ"},
      {9000, kApostrophus, "Mↂ"},
      {40'000, kApostrophus, "ↂↇ"},
      {90'000, kApostrophus, "ↂↈ"},
      {399'999, kApostrophus, "ↈↈↈↂↈMↂCMXCIX"},
      {-4000,
       {Letters::kAscii, LetterCase::kLower, LargeValues::kApostrophus},
       "-mↁ"},
      {4000,
       {Letters::kUnicode, LetterCase::kLower, LargeValues::kApostrophus},
       "ⅿↁ"},
      {numeral::kNoNumeral, kVinculum, ""},
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(std::to_string(row.nValue) + " in " + Describe(row.notation));
    EXPECT_EQ(numeral::NumeralText(row.nValue, row.notation), row.text);
    EXPECT_EQ(numeral::NumeralSize(row.nValue, row.notation), row.text.size());
  }
}

TEST(NotationWriting, WritesLargeValuesOnAndOn) {
  const std::string largest = numeral::NumeralText(kMax, kUnicode);
  EXPECT_EQ(largest.size(), 2'147'483 * 3 + 7 * 3);
  EXPECT_TRUE(largest.ends_with("ⅯⅮⅭⅩⅬⅤⅠⅠ"));
  const std::string apostrophus = numeral::NumeralText(kMax, kApostrophus);
  // 21,474 ↈ, then 83 thousands as ↇↂↂↂ MMM, then DCXLVII.
  EXPECT_EQ(apostrophus.size(), (21'474 + 4) * 3 + 3 + 7);
  EXPECT_TRUE(apostrophus.ends_with("ↈↇↂↂↂMMMDCXLVII"));
}

TEST(NotationWriting, WritesEachPlaceAdditively) {
  const auto Additive = [](LargeValues eLarge,
                           Letters eLetters = Letters::kAscii,
                           LetterCase eCase = LetterCase::kUpper) {
    return CNotation{eLetters, eCase, eLarge, Form::kAdditive};
  };
  const CNotation kRepeatedM = Additive(LargeValues::kRepeatedM);
  const CNotation kBarred = Additive(LargeValues::kVinculum);
  const CNotation kApostrophe = Additive(LargeValues::kApostrophus);
  const struct {
    std::int32_t nValue;
    CNotation notation;
    std::string text;
  } kCases[] = {
      {3, kRepeatedM, "III"},
      {4, kRepeatedM, "IIII"},
      {9, kRepeatedM, "VIIII"},
      {40, kRepeatedM, "XXXX"},
      {90, kRepeatedM, "LXXXX"},
      {400, kRepeatedM, "CCCC"},
      {900, kRepeatedM, "DCCCC"},
      {1999, kRepeatedM, "MDCCCCLXXXXVIIII"},
      {-49, kRepeatedM, "-XXXXVIIII"},
      {0, kRepeatedM, ""},
      {4000, kRepeatedM, "MMMM"},
      {3999, kBarred, "MMMDCCCCLXXXXVIIII"},
      {4000, kBarred, "I̅I̅I̅I̅"},
      {9000, kBarred, "V̅I̅I̅I̅I̅"},
      {94'000, kBarred, "L̅X̅X̅X̅X̅I̅I̅I̅I̅"},
      {3'999'999, kBarred, "M̅M̅M̅D̅C̅C̅C̅C̅L̅X̅X̅X̅X̅V̅I̅I̅I̅I̅DCCCCLXXXXVIIII"},
      {4'000'000, kBarred, "I̅̅I̅̅I̅̅I̅̅"},
      {kMax, kBarred, "M̅̅M̅̅C̅̅X̅̅X̅̅X̅̅X̅̅V̅̅I̅̅I̅̅C̅C̅C̅C̅L̅X̅X̅X̅I̅I̅I̅DCXXXXVII"},
      // The longest piece: a 9 in Unicode letters with two bars, 35 bytes.
      {9'000'000, Additive(LargeValues::kVinculum, Letters::kUnicode), "Ⅴ̅̅Ⅰ̅̅Ⅰ̅̅Ⅰ̅̅Ⅰ̅̅"},
      {4000, kApostrophe, "MMMM"},
      {9000, kApostrophe, "ↁMMMM"},
      {40'000, kApostrophe, "ↂↂↂↂ"},
      {90'000, kApostrophe, "ↇↂↂↂↂ"},
      {499'999, kApostrophe, "ↈↈↈↈↇↂↂↂↂↁMMMMDCCCCLXXXXVIIII"},
      {4,
       Additive(LargeValues::kRepeatedM, Letters::kAscii, LetterCase::kLower),
       "iiii"},
      {1999,
       Additive(LargeValues::kRepeatedM, Letters::kUnicode, LetterCase::kLower),
       "ⅿⅾⅽⅽⅽⅽⅼⅹⅹⅹⅹⅴⅰⅰⅰⅰ"},
      {-9000,
       Additive(LargeValues::kApostrophus, Letters::kUnicode,
                LetterCase::kLower),
       "-ↁⅿⅿⅿⅿ"},
      {numeral::kNoNumeral, kBarred, ""},
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(std::to_string(row.nValue) + " in " + Describe(row.notation));
    EXPECT_EQ(numeral::NumeralText(row.nValue, row.notation), row.text);
    EXPECT_EQ(numeral::NumeralSize(row.nValue, row.notation), row.text.size());
  }
}

// Where both write the same text, the notation writer and CTessel agree.
TEST(NotationWriting, AsciiUpperCaseRepeatedMIsTheClassText) {
  std::vector<std::int32_t> values{kMax, -kMax, kMax - 1, -kMax + 1};
  for (std::int32_t n = -100'000; n <= 100'000; ++n) values.push_back(n);
  // Each of these is about a million M, a few milliseconds for the class.
  std::mt19937 random(4000);
  std::uniform_int_distribution<std::int32_t> any(-kMax, kMax);
  for (int i = 0; i < 16; ++i) values.push_back(any(random));
  for (const std::int32_t n : values) {
    CTessel tessel(n);
    ASSERT_EQ(numeral::NumeralText(n, kAscii), tessel.GetRoman()) << n;
  }
}

// Every written text stays within its room, is as long as its size, is
// what the bounded writer writes into exactly its size and refuses to
// write into one byte less, reads back, and is standard.
void ExpectRoundTrip(std::int32_t n, const CNotation& notation) {
  const std::size_t nRoom = numeral::NumeralRoom(n, notation);
  std::string room(nRoom + 8, '#');
  const char* const pEnd = numeral::WriteNumeral(n, notation, room.data());
  ASSERT_EQ(room.substr(nRoom), "########")
      << n << " in " << Describe(notation);
  const std::string text =
      room.substr(0, static_cast<std::size_t>(pEnd - room.data()));
  const std::size_t nSize = numeral::NumeralSize(n, notation);
  ASSERT_EQ(text.size(), nSize);
  ASSERT_EQ(nRoom, nSize + numeral::kNumeralScratch);

  std::string bounded(nSize + 8, '#');
  char* const pLast = bounded.data() + nSize;
  const std::to_chars_result exact =
      numeral::WriteNumeral(bounded.data(), pLast, n, notation);
  ASSERT_EQ(exact.ec, std::errc{});
  ASSERT_EQ(exact.ptr, pLast);
  ASSERT_EQ(bounded, text + "########") << n << " in " << Describe(notation);
  if (nSize > 0) {
    std::string shorter(nSize + 8, '#');
    const std::to_chars_result refused = numeral::WriteNumeral(
        shorter.data(), shorter.data() + nSize - 1, n, notation);
    ASSERT_EQ(refused.ec, std::errc::value_too_large);
    ASSERT_EQ(refused.ptr, shorter.data() + nSize - 1);
    ASSERT_EQ(shorter.substr(nSize - 1), std::string(9, '#'));
  }
  const numeral::CReading reading = numeral::ReadNumeral(text);
  ASSERT_TRUE(reading.Ok()) << n << " in " << Describe(notation);
  ASSERT_EQ(reading.nValue, n) << Describe(notation);
  ASSERT_TRUE(numeral::IsStandardNumeral(text, n, notation.eForm))
      << n << " " << text;
}

TEST(NotationWriting, BoundedWriterFillsEveryRangeOrRefusesIt) {
  // One byte of range at a time, from none to the size and beyond: the
  // writer's whole-piece copies must stop where the range does.
  for (const CNotation& notation : notations::All())
    for (const std::int32_t n :
         {1, 8, 3888, -3888, 4000, 3'888'888, 9'999'999, kMax}) {
      if (n == kMax && notation.eLarge == LargeValues::kRepeatedM) continue;
      SCOPED_TRACE(std::to_string(n) + " in " + Describe(notation));
      const std::string text = numeral::NumeralText(n, notation);
      for (std::size_t nRange = 0; nRange <= text.size() + 40; ++nRange) {
        std::string buffer(nRange + 40, '#');
        const std::to_chars_result result = numeral::WriteNumeral(
            buffer.data(), buffer.data() + nRange, n, notation);
        ASSERT_EQ(buffer.substr(nRange), std::string(40, '#')) << nRange;
        if (nRange < text.size()) {
          ASSERT_EQ(result.ec, std::errc::value_too_large) << nRange;
          ASSERT_EQ(result.ptr, buffer.data() + nRange);
        } else {
          ASSERT_EQ(result.ec, std::errc{}) << nRange;
          ASSERT_EQ(std::string(buffer.data(), result.ptr), text);
        }
      }
    }
  char cByte = '#';
  const std::to_chars_result none =
      numeral::WriteNumeral(&cByte, &cByte + 1, numeral::kNoNumeral, kAscii);
  EXPECT_EQ(none.ec, std::errc::invalid_argument);
  EXPECT_EQ(none.ptr, &cByte);
  EXPECT_EQ(cByte, '#');
}

// An empty std::vector<char> gives the range [nullptr, nullptr), which
// std::to_chars takes; so does the writer, copying nothing into it (the
// sanitizers' build sees any copy from or to a null pointer).
TEST(NotationWriting, BoundedWriterTakesTheEmptyRangeWithNullEnds) {
  std::vector<char> none;
  for (const CNotation& notation : notations::All())
    for (const std::int32_t n : {0, 5, -5, 4000, kMax, numeral::kNoNumeral}) {
      SCOPED_TRACE(std::to_string(n) + " in " + Describe(notation));
      const std::errc eExpected = n == 0 ? std::errc{}
                                  : n == numeral::kNoNumeral
                                      ? std::errc::invalid_argument
                                      : std::errc::value_too_large;
      const std::to_chars_result result =
          numeral::WriteNumeral(nullptr, nullptr, n, notation);
      EXPECT_EQ(result.ec, eExpected);
      EXPECT_EQ(result.ptr, nullptr);
      const std::to_chars_result fromVector = numeral::WriteNumeral(
          none.data(), none.data() + none.size(), n, notation);
      EXPECT_EQ(fromVector.ec, eExpected);
      EXPECT_EQ(fromVector.ptr, none.data());
    }
}

TEST(NotationWriting, ShortTextsStayInTheStringsOwnStorage) {
  for (const std::int32_t n : {1, 8, 3888}) {
    SCOPED_TRACE(n);
    EXPECT_LE(numeral::NumeralText(n, kAscii).capacity(),
              std::string().capacity());
  }
}

TEST(NotationRoundTrip, EveryNotationFromOneTo100000) {
  for (const CNotation& notation : notations::All(Form::kSubtractive))
    for (std::int32_t n = 1; n <= 100'000; ++n) ExpectRoundTrip(n, notation);
}

TEST(NotationRoundTrip, EveryAdditiveNotationBelow4000) {
  for (const CNotation& notation : notations::All(Form::kAdditive))
    for (std::int32_t n = -3999; n <= 3999; ++n) ExpectRoundTrip(n, notation);
}

TEST(NotationRoundTrip, ASeededSampleOfTheWholeRange) {
  std::mt19937 random(20261216);
  std::uniform_int_distribution<std::int32_t> any(-kMax, kMax);
  std::uniform_int_distribution<int> digits(1, 10);
  for (const CNotation& notation : notations::All()) {
    SCOPED_TRACE(Describe(notation));
    for (const std::int32_t n :
         {0, kMax, -kMax, 3999, 4000, 3'999'999, 4'000'000})
      ExpectRoundTrip(n, notation);
    // The spreadsheet forms take the subtractive form's walk but for their
    // pairs: a third of the sample, and, since one M per thousand is the
    // same in every form and megabytes for the largest values, with it the
    // part below ten million, where their rule shows.
    const bool bSpreadsheet = notation.eForm != Form::kSubtractive &&
                              notation.eForm != Form::kAdditive;
    // Spread over the number of digits, then over the whole range.
    for (int i = 0; i < (bSpreadsheet ? 100 : 300); ++i) {
      std::int64_t nLimit = 1;
      for (int d = digits(random); d > 1; --d) nLimit *= 10;
      const auto nBound =
          static_cast<std::int32_t>(std::min<std::int64_t>(nLimit * 9, kMax));
      std::int32_t n =
          std::uniform_int_distribution<std::int32_t>(-nBound, nBound)(random);
      if (bSpreadsheet && notation.eLarge == LargeValues::kRepeatedM)
        n %= 10'000'000;
      ExpectRoundTrip(n, notation);
      if (notation.eLarge != LargeValues::kRepeatedM)
        ExpectRoundTrip(any(random), notation);
    }
  }
}

TEST(NotationReading, ReadsEveryForm) {
  const struct {
    std::string text;
    std::int32_t nValue;
  } kCases[] = {
      {"", 0},
      {"-", 0},
      {"\u2212", 0},
      {"mcmxcix", 1999},
      {"IIX", 8},
      {"15", 4},
      {"Ⅻ", 12},
      {"ⅿⅿⅹⅹⅵ", 2026},
      {"ⅫⅠ", 13},
      {"ⅰⅹ", 9},
      {"ⅧⅧ", 10},  // VIIIVIII, by the right-to-left rule
      {"ↀↀ", 2000},
      {"ↅ", 6},
      {"ↆ", 50},
      {"Mↁ", 4000},
      {"ↂↇ", 40'000},
      {"ↈↈↈↂↈMↂCMXCIX", 399'999},
      {"I̅V̅", 4000},
      {"I\u0304V\u0304", 4000},
      {"MV̅", 4000},
      {"I̿", 1'000'000},
      {"I̅̅", 1'000'000},
      {"Ⅻ̅", 12'000},
      {"X̅I̅I̅CCCXLV", 12'345},
      {"−ⅩⅤ", -15},
      {"−15", -4},
      {"+ⅹ", 10},
      {"-I̅V̅", -4000},
      {"-M̅̅M̅̅C̅̅X̅̅L̅̅V̅̅I̅̅I̅̅C̅D̅L̅X̅X̅X̅I̅I̅I̅DCXLVIII", numeral::kNoNumeral},
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.text);
    const numeral::CReading reading = numeral::ReadNumeral(row.text);
    EXPECT_TRUE(reading.Ok());
    EXPECT_EQ(reading.nValue, row.nValue);
  }
}

TEST(NotationReading, NamesTheFirstOffendingCharacter) {
  const struct {
    std::string text;
    ReadError eError;
    std::size_t nOffset;
    std::size_t nSize;
    char32_t cCodePoint;
  } kCases[] = {
      {"XIIZ", ReadError::kNotNumeralCharacter, 3, 1, U'Z'},
      {"X-V", ReadError::kNotNumeralCharacter, 1, 1, U'-'},
      {"X\u2212V", ReadError::kNotNumeralCharacter, 1, 3, 0x2212},
      {std::string("X\0V", 3), ReadError::kNotNumeralCharacter, 1, 1, 0},
      {"X\xff", ReadError::kInvalidUtf8, 1, 1, 0},
      {"X\xe2\x85", ReadError::kInvalidUtf8, 1, 1, 0},     // cut short
      {"\xc0\x80", ReadError::kInvalidUtf8, 0, 1, 0},      // overlong
      {"\xed\xa0\x80", ReadError::kInvalidUtf8, 0, 1, 0},  // surrogate
      {"\x85X", ReadError::kInvalidUtf8, 0, 1, 0},
      {"\x80", ReadError::kInvalidUtf8, 0, 1, 0},  // a lone continuation
      // Four bytes: a valid character outside the notation, beyond
      // U+10FFFF, overlong, and the lead bytes that start nothing.
      {"X\U0001F600", ReadError::kNotNumeralCharacter, 1, 4, 0x1F600},
      {"X\U0010FFFF", ReadError::kNotNumeralCharacter, 1, 4, 0x10FFFF},
      {"X\xf4\x90\x80\x80", ReadError::kInvalidUtf8, 1, 1, 0},
      {"\xf0\x8f\xbf\xbf", ReadError::kInvalidUtf8, 0, 1, 0},
      {"\xf0\x9f\x98", ReadError::kInvalidUtf8, 0, 1, 0},  // cut short
      {"\xf5\x80\x80\x80", ReadError::kInvalidUtf8, 0, 1, 0},
      {"\xf8\x88\x80\x80\x80", ReadError::kInvalidUtf8, 0, 1, 0},
      {"\xff\xbf\xbf\xbf", ReadError::kInvalidUtf8, 0, 1, 0},
      {"XↃ", ReadError::kNotNumeralCharacter, 1, 3, 0x2183},
      {"ↄ", ReadError::kNotNumeralCharacter, 0, 3, 0x2184},
      {"Ｘ", ReadError::kNotNumeralCharacter, 0, 3, 0xFF38},
      {"X\u0306", ReadError::kNotNumeralCharacter, 1, 2, 0x0306},  // a mark
      {"\u0305X", ReadError::kMarkWithoutCharacter, 0, 2, 0x0305},
      {"-\u0304X", ReadError::kMarkWithoutCharacter, 1, 2, 0x0304},
      {"\u2212\u033fX", ReadError::kMarkWithoutCharacter, 3, 2, 0x033F},
      {"M̿̿Z", ReadError::kNotNumeralCharacter, 5, 1, U'Z'},  // before range
      {"M̿̿", ReadError::kOutOfRange, 0, 0, 0},
      {"ↈ̿", ReadError::kOutOfRange, 0, 0, 0},
      {std::string(2'147'484, 'M'), ReadError::kOutOfRange, 0, 0, 0},
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.text.substr(0, 16));
    const numeral::CReading reading = numeral::ReadNumeral(row.text);
    EXPECT_EQ(reading.eError, row.eError);
    EXPECT_EQ(reading.nOffset, row.nOffset);
    EXPECT_EQ(reading.nSize, row.nSize);
    EXPECT_EQ(reading.cCodePoint, row.cCodePoint);
  }
}

// Beyond 2^31 bytes a text is out of range, but a character error is
// still found first: the pages of the mapping are never touched past it.
TEST(NotationReading, FindsACharacterErrorBeforeTheSizeBound) {
#if __has_include(<sys/mman.h>)
  if constexpr (sizeof(std::size_t) < 8) GTEST_SKIP() << "no room for 2 GiB";
  const std::size_t nSize = (std::size_t{1} << 31) + 1;
  void* const pMap = mmap(nullptr, nSize, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  ASSERT_NE(pMap, MAP_FAILED);
  char* const pText = static_cast<char*>(pMap);
  pText[0] = 'X';  // then a NUL, which is no numeral character
  const numeral::CReading reading =
      numeral::ReadNumeral(std::string_view(pText, nSize));
  munmap(pMap, nSize);
  EXPECT_EQ(reading.eError, ReadError::kNotNumeralCharacter);
  EXPECT_EQ(reading.nOffset, 1u);
#else
  GTEST_SKIP() << "no mmap";
#endif
}

// Every code point of the block from Ⅰ to ↈ, alone and with a bar after
// it, reads as the letters it stands for, each barred, or is refused. The
// letters are given as ASCII letters and bars: V̅ for ↁ's 5000.
TEST(NotationReading, ReadsEachNumberFormAsItsLetters) {
  const std::vector<std::vector<std::string>> kLetters = {
      {"I"},      {"I", "I"}, {"I", "I", "I"}, {"I", "V"},  // U+2160
      {"V"},      {"V", "I"}, {"V", "I", "I"}, {"V", "I", "I", "I"},
      {"I", "X"}, {"X"},      {"X", "I"},      {"X", "I", "I"},
      {"L"},      {"C"},      {"D"},           {"M"},
  };
  std::vector<std::vector<std::string>> table = kLetters;       // U+2160-216F
  table.insert(table.end(), kLetters.begin(), kLetters.end());  // 2170-217F
  const std::vector<std::vector<std::string>> kRest = {
      {"M"},        // U+2180 ↀ
      {"V\u0305"},  // U+2181 ↁ
      {"X\u0305"},  // U+2182 ↂ
      {},           // U+2183 Ↄ, a reversed C: refused
      {},           // U+2184 ↄ
      {"V", "I"},   // U+2185 ↅ
      {"L"},        // U+2186 ↆ
      {"L\u0305"},  // U+2187 ↇ
      {"C\u0305"},  // U+2188 ↈ
  };
  table.insert(table.end(), kRest.begin(), kRest.end());
  ASSERT_EQ(table.size(), 0x2188u - 0x2160u + 1);
  for (char32_t c = 0x2160; c <= 0x2188; ++c) {
    const std::vector<std::string>& letters = table[c - 0x2160];
    // The code point's UTF-8: three bytes, E2 85/86 xx.
    std::string utf8 = {'\xe2', static_cast<char>(0x80 | (c >> 6 & 0x3F)),
                        static_cast<char>(0x80 | (c & 0x3F))};
    SCOPED_TRACE(utf8);
    std::string plain, barred;
    for (const std::string& letter : letters) {
      plain += letter;
      barred += letter + "\u0305";
    }
    const numeral::CReading alone = numeral::ReadNumeral(utf8);
    const numeral::CReading withBar = numeral::ReadNumeral(utf8 + "\u0305");
    if (letters.empty()) {
      EXPECT_EQ(alone.eError, ReadError::kNotNumeralCharacter);
      EXPECT_EQ(alone.cCodePoint, c);
      EXPECT_EQ(withBar.eError, ReadError::kNotNumeralCharacter);
      continue;
    }
    ASSERT_TRUE(alone.Ok());
    ASSERT_TRUE(withBar.Ok());
    EXPECT_EQ(alone.nValue, numeral::ReadNumeral(plain).nValue);
    EXPECT_EQ(withBar.nValue, numeral::ReadNumeral(barred).nValue);
  }
}

TEST(NotationReading, FirstCharacterWalksATextAndStopsAtItsEnd) {
  const struct {
    std::string text;
    std::vector<std::size_t> sizes;
  } kCases[] = {
      {"", {}},
      {"X", {1}},
      {"ⅫI̅", {3, 1, 2}},
      {"\U0001F600\x80\xf5", {4, 1, 1}},
      {"\xe2\x85", {1, 1}},
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.text);
    std::vector<std::size_t> sizes;
    for (std::string_view rest = row.text; sizes.size() < 10;) {
      const numeral::CCharacter character = numeral::FirstCharacter(rest);
      if (character.nSize == 0) break;
      sizes.push_back(character.nSize);
      rest.remove_prefix(character.nSize);
    }
    EXPECT_EQ(sizes, row.sizes);
  }
  EXPECT_EQ(numeral::FirstCharacter("").nSize, 0u);
}

TEST(NotationReading, TakesTheSignsThatTheReaderTakes) {
  const struct {
    std::string text;
    bool bNegative;
    std::size_t nSize;
  } kCases[] = {
      {"", false, 0},         {"X", false, 0},       {"+X", false, 1},
      {"-", true, 1},         {"\u2212", true, 3},   {"\u2212\u2212", true, 3},
      {"\xe2\x88", false, 0}, {"\u2213X", false, 0},
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.text);
    const numeral::CSign sign = numeral::ReadSign(row.text);
    EXPECT_EQ(sign.bNegative, row.bNegative);
    EXPECT_EQ(sign.nSize, row.nSize);
  }
}

using readings::ClassReading;
using readings::NotationReading;

TEST(NotationReading, AgreesWithTheClassOnAsciiTexts) {
  std::vector<std::string> texts{std::string(2'147'483, 'M') + "DCXLVII",
                                 std::string(2'147'483, 'M') + "DCXLVIII",
                                 "-" + std::string(2'147'483, 'M') + "DCXLVIII",
                                 "-" + std::string(2'147'483, 'M') + "DCXLIX",
                                 "+",
                                 "+-X",
                                 "--X",
                                 "IIIIIIIIIIX",
                                 "MIIIIIIIIIIXM"};
  constexpr std::string_view kAlphabet = "IVXLCDMivxlcdm15IIVVXX+- 0A";
  std::mt19937 random(1999);
  std::uniform_int_distribution<std::size_t> length(0, 10);
  std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
  for (int i = 0; i < 50'000; ++i) {
    std::string text(length(random), ' ');
    std::generate(text.begin(), text.end(),
                  [&] { return kAlphabet[pick(random)]; });
    texts.push_back(text);
  }
  const auto disagreement =
      std::find_if(texts.begin(), texts.end(), [](const std::string& text) {
        return NotationReading(text) != ClassReading(text);
      });
  if (disagreement != texts.end())
    ADD_FAILURE() << disagreement->substr(0, 20) << ": "
                  << NotationReading(*disagreement) << " against the class's "
                  << ClassReading(*disagreement);
}

// ReadNumeral(text) with `nLongestSummed` in place of the reader's bound,
// as the reader applies its own.
numeral::CReading ReadNumeralWithin(std::string_view text,
                                    std::size_t nLongestSummed) {
  numeral::CReading reading;
  if (text.size() > nLongestSummed &&
      numeral_detail::RefusedBeyondBound(text, reading))
    return reading;
  return numeral::ReadNumeral(text);
}

// Beyond the size bound an ASCII text is summed as the class sums it and
// any other is out of range, after its character errors. A bound of a few
// bytes crosses it where 2^31 bytes cannot be held.
TEST(NotationReading, SumsOnlyAsciiTextsBeyondTheSizeBound) {
  constexpr std::size_t kBound = 12;
  const std::string kTwelveI(12, 'I');
  const struct {
    std::string text;
    ReadError eError;
    std::int32_t nValue;
    std::size_t nOffset;
  } kCases[] = {
      {"IIIIIVIIIIIVIIIIIV", ReadError::kNone, 0, 0},
      {"-" + std::string(20, 'm'), ReadError::kNone, -20'000, 0},
      {"\u2212" + kTwelveI, ReadError::kNone, -12, 0},  // the sign is no letter
      {kTwelveI + "Z", ReadError::kNotNumeralCharacter, 0, 12},
      {kTwelveI + "\xff", ReadError::kInvalidUtf8, 0, 12},
      {"I̅I̅I̅I̅", ReadError::kNone, 4000, 0},  // 12 bytes, at the bound
      {"ⅯⅯⅯⅯ", ReadError::kNone, 4000, 0},
      {"I̅I̅I̅I̅I̅V̅", ReadError::kOutOfRange, 0, 0},
      {"ⅠⅠⅠⅠⅠⅤ", ReadError::kOutOfRange, 0, 0},
      {kTwelveI + "ↁ", ReadError::kOutOfRange, 0, 0},
      {"ⅠⅠⅠⅠⅠZ", ReadError::kNotNumeralCharacter, 0, 15},
      {"ⅠⅠⅠⅠⅠ\u0306", ReadError::kNotNumeralCharacter, 0, 15},
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.text);
    const numeral::CReading reading = ReadNumeralWithin(row.text, kBound);
    EXPECT_EQ(reading.eError, row.eError);
    EXPECT_EQ(reading.nValue, row.nValue);
    EXPECT_EQ(reading.nOffset, row.nOffset);
    const bool bAscii = std::all_of(
        row.text.begin(), row.text.end(),
        [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (bAscii) {
      EXPECT_EQ(reading.Ok() ? std::to_string(reading.nValue) : "refused",
                ClassReading(row.text));
    }
  }
}

static_assert(noexcept(numeral::IsStandardNumeral(std::string_view(), 0)));

// Standard in the subtractive form, and in the additive one.
TEST(NotationStrict, AcceptsOnlyWrittenForms) {
  const struct {
    std::string text;
    std::int32_t nValue;
    bool bSubtractive;
    bool bAdditive;
  } kCases[] = {
      {"MMMM", 4000, true, true},
      {"I̅V̅", 4000, true, false},
      {"Mↁ", 4000, true, false},
      {"ⅯⅯⅯⅯ", 4000, true, true},
      {"mmmm", 4000, true, true},
      {"ⅿⅿⅿⅿ", 4000, true, true},
      {"ⅰ̅ⅴ̅", 4000, true, false},
      {"", 0, true, true},
      {"-XV", -15, true, true},
      {"III", 3, true, true},
      {"IV", 4, true, false},
      {"IIII", 4, false, true},
      {"IX", 9, true, false},
      {"VIIII", 9, false, true},
      {"MCMXCIX", 1999, true, false},
      {"MDCCCCLXXXXVIIII", 1999, false, true},
      {"MDCCCCXCIX", 1999, false, false},  // the forms mixed
      {"I̅I̅I̅I̅", 4000, false, true},
      {"Mↂ", 9000, true, false},
      {"ↁMMMM", 9000, false, true},
      {"ↇↂↂↂↂ", 90'000, false, true},
      {"IIIII", 5, false, false},
      {"Ⅻ", 12, false, false},
      {"I\u0304V\u0304", 4000, false, false},
      {"MV̅", 4000, false, false},
      {"IIX", 8, false, false},
      {"Viii", 8, false, false},
      {"ⅯMMM", 4000, false, false},
      {"+X", 10, false, false},
      {"\u2212XV", -15, false, false},
      {"Mↁ", 4001, false, false},
      {"", numeral::kNoNumeral, false, false},
      {"MMMMM", 4000, false, false},  // a prefix of the text is not the text
      {"MMM", 4000, false, false},
      {"ⅯⅯⅯⅯↁ", 4000, false, false},
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(numeral::IsStandardNumeral(row.text, row.nValue),
              row.bSubtractive);
    EXPECT_EQ(
        numeral::IsStandardNumeral(row.text, row.nValue, Form::kSubtractive),
        row.bSubtractive);
    EXPECT_EQ(numeral::IsStandardNumeral(row.text, row.nValue, Form::kAdditive),
              row.bAdditive);
  }
}

// Whether some notation of `eForm` writes `text` for `nValue`, text by
// text; the sizes first, so that no megabytes of M are made in vain.
bool WrittenInForm(const std::string& text, std::int32_t nValue, Form eForm) {
  const std::vector<CNotation> all = notations::All(eForm);
  return std::any_of(all.begin(), all.end(), [&](const CNotation& notation) {
    return numeral::NumeralSize(nValue, notation) == text.size() &&
           numeral::NumeralText(nValue, notation) == text;
  });
}

// A text written in one form is standard in the other exactly when a
// notation of the other writes it too: below 4000 where no place has a 4
// or a 9, and from 4000 up for the apostrophus's MMMM against repeated M.
TEST(NotationStrict, TellsTheFormsApart) {
  std::vector<std::int32_t> values{kMax, -kMax, 4999, 9'999'999, 49'999};
  for (std::int32_t n = 1; n <= 5000; ++n) values.push_back(n);
  std::mt19937 random(1999);
  std::uniform_int_distribution<std::int32_t> any(-kMax, kMax);
  std::uniform_int_distribution<std::int32_t> small(-999'999, 999'999);
  for (int i = 0; i < 200; ++i)
    values.push_back(i % 2 ? any(random) : small(random));
  for (const CNotation& notation : notations::All()) {
    const Form eOther = notation.eForm == Form::kSubtractive
                            ? Form::kAdditive
                            : Form::kSubtractive;
    for (const std::int32_t n : values) {
      if (notation.eLarge == LargeValues::kRepeatedM &&
          (n > 999'999 || n < -999'999))
        continue;
      const std::string text = numeral::NumeralText(n, notation);
      ASSERT_EQ(numeral::IsStandardNumeral(text, n, eOther),
                WrittenInForm(text, n, eOther))
          << n << " in " << Describe(notation);
    }
  }
}

}  // namespace
