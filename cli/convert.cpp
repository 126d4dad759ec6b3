#include "convert.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <iterator>

#include "decimal.h"

namespace cli {
namespace {

constexpr std::size_t kQuotedCharacters = 32;

// numeral writes 0 as N, for nulla, in every notation, and reads N and n
// as 0 when they are the whole word: the empty text that the library and
// CTessel give 0 would be an empty line, which holds no word and so cannot
// be read back. Everything that writes, reads or names the zero numeral
// asks these two.
constexpr std::string_view ZeroNumeral(numeral::LetterCase eCase) {
  return eCase == numeral::LetterCase::kLower ? "n" : "N";
}

void AppendDecimal(std::string& text, std::int32_t nValue) {
  char digits[kDecimalRoom];
  text.append(digits,
              std::to_chars(std::begin(digits), std::end(digits), nValue).ptr);
}

// Hex digits, for the escapes of Quote() and the names of code points.
constexpr std::string_view kLowerHex = "0123456789abcdef";
constexpr std::string_view kUpperHex = "0123456789ABCDEF";

void AppendHex(std::string& text, char32_t nValue, int nDigits,
               std::string_view digits) {
  for (int nShift = 4 * (nDigits - 1); nShift >= 0; nShift -= 4)
    text.push_back(digits[nValue >> nShift & 0xF]);
}

// Why `token` was refused by the reader.
std::string WhyNotNumeral(std::string_view token,
                          const numeral::CReading& reading) {
  if (reading.eError == numeral::ReadError::kOutOfRange)
    return Quote(token) + " has a value outside the 32-bit range";
  std::string error = Quote(token) + " is not a numeral: ";
  const std::string_view character =
      token.substr(reading.nOffset, reading.nSize);
  if (reading.eError == numeral::ReadError::kMarkWithoutCharacter) {
    error += "the bar U+";
    AppendHex(error, reading.cCodePoint, 4, kUpperHex);
    return error + " has no numeral character before it";
  }
  // The reader knows no N: inside a longer word it is no numeral character,
  // but to say so would contradict the rule that N alone is 0.
  if (IsZeroNumeral(character))
    return error.append(ZeroNumeral(numeral::LetterCase::kUpper))
        .append(" stands for 0 only alone");
  return error + Quote(character) + " is not a numeral character";
}

// The integer that `token` spells, when it is its `sign` and decimal
// digits: true, and either the value or, beyond 32 bits, `bOutOfRange`.
// False when it is not an integer.
bool ReadInteger(std::string_view token, const numeral::CSign& sign,
                 std::int32_t& nValue, bool& bOutOfRange) {
  std::string_view digits = token.substr(sign.nSize);
  // A numeral is told by its first byte, before the digits are read.
  if (digits.empty() || static_cast<unsigned char>(digits[0] - '0') > 9)
    return false;
  // Eight digits at a time, the odd ones first. Held at 2^32 once beyond
  // it, which is out of range either way and keeps any number of digits
  // from overflowing.
  constexpr std::uint64_t kHeld = std::uint64_t{1} << 32;
  std::uint64_t nMagnitude = 0;
  for (std::size_t nChunk = (digits.size() - 1) % 8 + 1; !digits.empty();
       nChunk = 8) {
    constexpr std::array<std::uint64_t, 9> kShifts = {
        1, 10, 100, 1000, 10'000, 100'000, 1'000'000, 10'000'000, 100'000'000};
    std::uint32_t nChunkValue = 0;
    if (!ReadDigits(digits.substr(0, nChunk), nChunkValue)) return false;
    nMagnitude = std::min(nMagnitude * kShifts[nChunk] + nChunkValue, kHeld);
    digits.remove_prefix(nChunk);
  }
  const std::uint64_t nLimit =
      (std::uint64_t{1} << 31) - (sign.bNegative ? 0 : 1);
  bOutOfRange = nMagnitude > nLimit;
  const auto nSigned = static_cast<std::int64_t>(nMagnitude);
  nValue = bOutOfRange
               ? 0
               : static_cast<std::int32_t>(sign.bNegative ? -nSigned : nSigned);
  return true;
}

// The code points that a message escapes although they are valid UTF-8:
// those that a terminal does not draw as a character of their own. From
// the data files of Unicode kEscapesUnicodeVersion: the general categories
// Cc (controls; C0 and DEL never get here), Cf (format), Zl and Zp (line
// and paragraph separators) and Zs (spaces; U+0020 is below the table) of
// UnicodeData.txt, Bidi_Control (PropList.txt) and
// Default_Ignorable_Code_Point (DerivedCoreProperties.txt). Sorted, not
// overlapping; a test checks the table against those files.
struct CCodePointRange {
  // cppcheck-suppress unusedStructMember ; read through the lower_bound
  char32_t cFirst;
  char32_t cLast;
};
constexpr std::array<CCodePointRange, 28> kEscapedRanges = {{
    {0x0080, 0x00A0},   {0x00AD, 0x00AD},   {0x034F, 0x034F},
    {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
    {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},
    {0x115F, 0x1160},   {0x1680, 0x1680},   {0x17B4, 0x17B5},
    {0x180B, 0x180F},   {0x2000, 0x200F},   {0x2028, 0x202F},
    {0x205F, 0x206F},   {0x3000, 0x3000},   {0x3164, 0x3164},
    {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},
    {0xFFF0, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
    {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
    {0xE0000, 0xE0FFF},
}};

bool IsEscapedCodePoint(char32_t c) {
  const auto* const pRange =
      std::lower_bound(kEscapedRanges.begin(), kEscapedRanges.end(), c,
                       [](const CCodePointRange& range, char32_t cValue) {
                         return range.cLast < cValue;
                       });
  return pRange != kEscapedRanges.end() && pRange->cFirst <= c;
}

// How Quote() shows one character: as it is, or the escape to write.
enum class Shown { kAsIs, kByte, kCodePoint };
Shown ShowAs(const numeral::CCharacter& character) {
  const char32_t c = character.cCodePoint;
  if (!character.bValid || c < 0x20 || c == 0x7F || c == '\'' || c == '\\')
    return Shown::kByte;
  return IsEscapedCodePoint(c) ? Shown::kCodePoint : Shown::kAsIs;
}

// The answer's text at `pOut`, which has AnswerRoom() bytes; its end.
char* WriteAnswerText(const CAnswer& answer, const numeral::CNotation& notation,
                      char* pOut) {
  if (!answer.bNumeral) return WriteDecimal(answer.nValue, pOut);
  if (answer.nValue == 0) {
    const std::string_view zero = ZeroNumeral(notation.eCase);
    return std::copy(zero.begin(), zero.end(), pOut);
  }
  return numeral::WriteNumeral(answer.nValue, notation, pOut);
}

// Appends the first `nMaxCharacters` characters of `text` as Quote() shows
// them; returns the rest.
std::string_view AppendShown(std::string& shown, std::string_view text,
                             std::size_t nMaxCharacters) {
  std::size_t nCharacters = 0;
  while (!text.empty() && nCharacters < nMaxCharacters) {
    const numeral::CCharacter character = numeral::FirstCharacter(text);
    switch (ShowAs(character)) {
      case Shown::kAsIs: shown.append(text.substr(0, character.nSize)); break;
      case Shown::kByte:
        shown += "\\x";
        AppendHex(shown, static_cast<unsigned char>(text[0]), 2, kLowerHex);
        break;
      case Shown::kCodePoint: {  // \uXXXX, or \UXXXXXXXX beyond U+FFFF, as in C
        const bool bWide = character.cCodePoint > 0xFFFF;
        shown += bWide ? "\\U" : "\\u";
        AppendHex(shown, character.cCodePoint, bWide ? 8 : 4, kLowerHex);
        break;
      }
    }
    text.remove_prefix(character.nSize);
    ++nCharacters;
  }
  return text;
}

// The numeral for `nValue` in `notation` as a message shows a long word:
// cut after kQuotedCharacters characters and followed by "...". Only the
// start of it is made, since the numeral may be megabytes long.
std::string ShownNumeral(std::int32_t nValue,
                         const numeral::CNotation& notation) {
  // The bytes of one character more than is shown, so that a cut shows.
  constexpr std::size_t kEnough = 4 * (kQuotedCharacters + 1);
  std::string text;
  numeral::ExplainWriting(
      nValue, notation, [&text](const numeral::CWritingStep& step) {
        for (std::size_t i = 0; i < step.nTimes && text.size() < kEnough; ++i)
          text += step.text;
      });
  std::string shown;
  if (!AppendShown(shown, text, kQuotedCharacters).empty()) shown += "...";
  return shown;
}

// Strict reading: the token must be a text that numeral writes in the form
// of `notation`; the message gives the one that `notation` writes, the one
// that --explain names.
bool IsStandardForm(std::string_view token, std::int32_t nValue,
                    const numeral::CNotation& notation, std::string& error) {
  if (numeral::IsStandardNumeral(token, nValue, notation.eForm)) return true;
  error = Quote(token) + " is not a standard numeral; ";
  AppendDecimal(error, nValue);
  if (nValue == numeral::kNoNumeral) {
    error += " has none";
  } else if (nValue == 0) {
    error += " is ";
    error += ZeroNumeral(notation.eCase);
  } else {
    error += " is " + ShownNumeral(nValue, notation);
  }
  return false;
}

}  // namespace

bool IsZeroNumeral(std::string_view text) {
  return text == ZeroNumeral(numeral::LetterCase::kUpper) ||
         text == ZeroNumeral(numeral::LetterCase::kLower);
}

bool Convert(std::string_view token, const CConversion& conversion,
             CAnswer& answer, std::string& error) {
  // Neither is 0 by accident, as they would be by the reading rule: an
  // unset shell variable or a stray sign is a mistake to be told about.
  if (token.empty()) {
    error = "an empty argument is not a numeral or a number";
    return false;
  }
  const numeral::CSign sign = numeral::ReadSign(token);
  if (sign.nSize == token.size()) {
    error = Quote(token) + " is a sign with nothing after it";
    return false;
  }
  bool bOutOfRange = false;
  const bool bInteger = conversion.eDirection != Direction::kToNumber &&
                        ReadInteger(token, sign, answer.nValue, bOutOfRange);
  if (!bInteger && conversion.eDirection == Direction::kToRoman) {
    error = Quote(token) + " is not an integer";
    return false;
  }
  if (bInteger) {
    if (bOutOfRange) {
      error = Quote(token) + " is outside the 32-bit range";
      return false;
    }
    if (answer.nValue == numeral::kNoNumeral) {
      error = Quote(token) + " has no numeral";
      return false;
    }
    answer.bNumeral = true;
    return true;
  }
  if (IsZeroNumeral(token)) {
    answer = {0, false};
    return true;
  }
  const numeral::CReading reading = numeral::ReadNumeral(token);
  if (!reading.Ok()) {
    error = WhyNotNumeral(token, reading);
    return false;
  }
  if (conversion.bStrict &&
      !IsStandardForm(token, reading.nValue, conversion.notation, error))
    return false;
  answer = {reading.nValue, false};
  return true;
}

std::size_t AnswerRoom(const CAnswer& answer,
                       const numeral::CNotation& notation) {
  if (!answer.bNumeral) return kDecimalRoom;
  const std::size_t nText = answer.nValue == 0
                                ? ZeroNumeral(notation.eCase).size()
                                : numeral::NumeralRoom(answer.nValue, notation);
  return nText + 1;  // and the line end
}

std::size_t AnswerRoomBound(const CAnswer& answer,
                            const numeral::CNotation& notation) {
  if (!answer.bNumeral) return kDecimalRoom;
  // The bound covers N and its line end as well.
  return numeral::NumeralRoomBound(answer.nValue, notation) + 1;
}

char* WriteAnswer(const CAnswer& answer, const numeral::CNotation& notation,
                  char* pOut) {
  char* const pEnd = WriteAnswerText(answer, notation, pOut);
  *pEnd = '\n';
  return pEnd + 1;
}

std::string Quote(std::string_view token) {
  std::string quoted = "'";
  const std::string_view rest = AppendShown(quoted, token, kQuotedCharacters);
  quoted.push_back('\'');
  if (!rest.empty()) quoted += "...";
  return quoted;
}

std::string Escape(std::string_view text) {
  std::string shown;
  AppendShown(shown, text, std::string_view::npos);
  return shown;
}

}  // namespace cli
