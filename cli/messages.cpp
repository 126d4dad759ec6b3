#include "cli/messages.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "cli/convert.h"
#include "cli/integer.h"
#include "cli/texts.h"

namespace cli {
namespace {

constexpr std::size_t kQuotedCharacters = 32;

// Hex digits, for the escapes of Quote() and the names of code points.
constexpr std::string_view kLowerHex = "0123456789abcdef";
constexpr std::string_view kUpperHex = "0123456789ABCDEF";

void AppendHex(std::string& text, char32_t nValue, int nDigits,
               std::string_view digits) {
  for (int nShift = 4 * (nDigits - 1); nShift >= 0; nShift -= 4)
    text.push_back(digits[nValue >> nShift & 0xF]);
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

// The size of the combining mark at the start of `text`, or 0 if none
// starts it. The marks are those of the blocks that Latin letters and the
// numerals' bars use (U+0300 to U+036F, U+20D0 to U+20FF, U+FE20 to
// U+FE2F): each belongs to the character before it, as a bar to its
// letter, and a cut never parts them.
std::size_t CombiningMarkSize(std::string_view text) {
  const numeral::CCharacter character = numeral::FirstCharacter(text);
  const char32_t c = character.cCodePoint;
  const bool bMark = (c >= 0x0300 && c <= 0x036F) ||
                     (c >= 0x20D0 && c <= 0x20FF) ||
                     (c >= 0xFE20 && c <= 0xFE2F);
  return character.bValid && bMark ? character.nSize : 0;
}

void AppendCharacter(std::string& shown, std::string_view text,
                     const numeral::CCharacter& character, Shown eShown) {
  switch (eShown) {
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
}

// Appends the first `nMaxCharacters` characters of `text` as Quote() shows
// them; returns the rest. A character and the combining marks after it are
// shown whole or not at all, so the cut may come sooner: I̅̅ cut after its
// first bar would read as another numeral, I̅. A first character with more
// marks than the limit is not shown at all, only the "..." after the
// quote: showing it whole would make the message as long as the word.
std::string_view AppendShown(std::string& shown, std::string_view text,
                             std::size_t nMaxCharacters,
                             std::size_t nCharacters = 0) {
  while (!text.empty() && nCharacters < nMaxCharacters) {
    std::size_t nSize = numeral::FirstCharacter(text).nSize;
    std::size_t nCount = 1;
    for (std::size_t nMark = 0;
         nSize < text.size() &&
         (nMark = CombiningMarkSize(text.substr(nSize))) != 0;
         ++nCount)
      nSize += nMark;
    if (nCharacters + nCount > nMaxCharacters) break;
    for (std::size_t nTaken = 0; nTaken < nSize; ++nCharacters) {
      const numeral::CCharacter character =
          numeral::FirstCharacter(text.substr(nTaken));
      AppendCharacter(shown, text.substr(nTaken), character, ShowAs(character));
      nTaken += character.nSize;
    }
    text.remove_prefix(nSize);
  }
  return text;
}

}  // namespace

std::string Quote(std::string_view token) {
  std::string quoted = "'";
  // A mark that starts the word has no letter of its own and would join
  // the quote before it: it is shown escaped.
  std::size_t nShown = 0;
  if (const std::size_t nMark = CombiningMarkSize(token); nMark != 0) {
    AppendCharacter(quoted, token, numeral::FirstCharacter(token),
                    Shown::kCodePoint);
    token.remove_prefix(nMark);
    nShown = 1;
  }
  const std::string_view rest =
      AppendShown(quoted, token, kQuotedCharacters, nShown);
  quoted.push_back('\'');
  if (!rest.empty()) quoted += "...";
  return quoted;
}

std::string Escape(std::string_view text) {
  std::string shown;
  AppendShown(shown, text, std::string_view::npos);
  return shown;
}

std::string Refusal(std::string_view token, std::string_view why) {
  return Quote(token).append(why);
}

std::string NotIntegerMessage(std::string_view token,
                              const numeral::CSign& sign) {
  return Refusal(token, HasThousandsSeparators(token.substr(sign.nSize))
                            ? texts::kThousandsSeparators
                            : texts::kNotInteger);
}

std::string NotNumeralMessage(std::string_view token,
                              const numeral::CReading& reading) {
  if (reading.eError == numeral::ReadError::kOutOfRange)
    return Refusal(token, texts::kNumeralOutOfRange);
  std::string error = Refusal(token, texts::kNotNumeral);
  const std::string_view character =
      token.substr(reading.nOffset, reading.nSize);
  if (reading.eError == numeral::ReadError::kMarkWithoutCharacter) {
    error += texts::kBar;
    AppendHex(error, reading.cCodePoint, 4, kUpperHex);
    return error.append(texts::kBarAlone);
  }
  // The reader knows no N: inside a longer word it is no numeral character,
  // but to say so would contradict the rule that N alone is 0.
  if (IsZeroNumeral(character))
    return error.append(ZeroNumeral(numeral::LetterCase::kUpper))
        .append(texts::kZeroOnlyAlone);
  return error.append(Refusal(character, texts::kNotNumeralCharacter));
}

std::string ShownNumeral(std::int32_t nValue,
                         const numeral::CNotation& notation) {
  if (nValue == 0) return std::string(ZeroNumeral(notation.eCase));
  // Only the start of the numeral is made, since it may be megabytes long:
  // the bytes of one character more than is shown, so that a cut shows.
  constexpr std::size_t kEnough = 4 * (kQuotedCharacters + 1);
  std::string numeral;
  numeral::ExplainWriting(
      nValue, notation, [&numeral](const numeral::CWritingStep& step) {
        for (std::size_t i = 0; i < step.nTimes && numeral.size() < kEnough;
             ++i)
          numeral += step.text;
      });
  std::string shown;
  if (!AppendShown(shown, numeral, kQuotedCharacters).empty()) shown += "...";
  return shown;
}

std::string FormName(numeral::Form eForm) {
  switch (eForm) {
    case numeral::Form::kSubtractive: return std::string(texts::kStandard);
    case numeral::Form::kAdditive: return std::string(texts::kAdditive);
    default: break;
  }
  const int nForm =
      static_cast<int>(eForm) - static_cast<int>(numeral::Form::kConcise1) + 1;
  return std::string(texts::kFormNumber) + std::to_string(nForm);
}

std::string NotStandardMessage(std::string_view token, std::int32_t nValue,
                               const numeral::CNotation& notation) {
  // "a standard numeral", "an additive numeral", "a numeral of form 4".
  std::string error = Refusal(token, texts::kIsNot);
  switch (notation.eForm) {
    case numeral::Form::kSubtractive:
      error.append(texts::kAStandard).append(texts::kNumeralOf);
      break;
    case numeral::Form::kAdditive:
      error.append(texts::kAnAdditive).append(texts::kNumeralOf);
      break;
    default:
      error.append(texts::kNumeralOfForm)
          .append(FormName(notation.eForm))
          .append("; ");
      break;
  }
  error += std::to_string(nValue);
  if (nValue == numeral::kNoNumeral) return error.append(texts::kHasNone);
  return error.append(texts::kIs).append(ShownNumeral(nValue, notation));
}

}  // namespace cli
