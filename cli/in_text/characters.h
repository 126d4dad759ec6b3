// The character facts of the in-text detector, each written once: which
// bytes and characters are blanks (the no-break space among them), word
// characters, separators, code characters and the marks that join a range
// or a list; the ordinal endings; the shape of a word's case. The scan,
// the context and the rules all ask here, so that a fact cannot drift
// between copies of it.
#ifndef CLI_IN_TEXT_CHARACTERS_H
#define CLI_IN_TEXT_CHARACTERS_H

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "numeral/notation.h"

namespace cli::in_text {

constexpr bool IsAsciiUpper(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool IsAsciiLower(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
constexpr char ToLower(char c) {
  return IsAsciiUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

// The same classes eight bytes at a time, the bytes of `n` from the lowest
// place up: 0x80 in each byte from `cFirst` to `cLast` (ASCII, both below
// 0x80), 0 in every other; no carry crosses a byte, as each byte's low
// seven bits plus at most 0x7F stay below 0x100.
constexpr std::uint64_t BytesInRange(std::uint64_t n, char cFirst, char cLast) {
  constexpr std::uint64_t kOnes = 0x0101010101010101U;
  constexpr std::uint64_t kHigh = 0x8080808080808080U;
  const std::uint64_t nSeven = n & ~kHigh;
  const std::uint64_t nFromFirst =
      nSeven + static_cast<std::uint64_t>(0x80 - cFirst) * kOnes;
  const std::uint64_t nPastLast =
      nSeven + static_cast<std::uint64_t>(0x80 - cLast - 1) * kOnes;
  return nFromFirst & ~nPastLast & ~n & kHigh;
}

// The bytes that the detector notes for the line when it passes them: the
// line's end and the closing bracket of an enumerator "(h)", which leave
// something behind the line (kLineNotes); the code characters and the
// opening bracket of a call, which tell only whether the line is code
// (kCodeNotes).
inline constexpr std::string_view kNoteBytes = "\n)={}$\\`(";
inline constexpr std::string_view kLineNotes = kNoteBytes.substr(0, 2);
inline constexpr std::string_view kCodeNotes = kNoteBytes.substr(2);

// The blanks within a line: the ASCII spaces and the no-break space.
constexpr char32_t kNoBreakSpace = 0xA0;
constexpr bool IsBlank(char32_t c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f' ||
         c == kNoBreakSpace;
}

// The characters that mark code when they touch a word: $IV, X=, a|b.
constexpr bool IsCodeCharacter(char32_t c) {
  return c == '$' || c == '%' || c == '\\' || c == '@' || c == '#' ||
         c == '&' || c == '=' || c == '<' || c == '>' || c == '^' || c == '~' ||
         c == '`' || c == '|' || c == '+' || c == '{' || c == '}' || c == '*' ||
         c == '/';
}

// The apostrophes, ASCII and typographic, which make a possessive after a
// numeral or an integer (Charles I's, Charles 1's).
constexpr bool IsApostrophe(char32_t c) { return c == '\'' || c == 0x2019; }

// The ordinal endings a numeral may carry (XIVth, XXIst, IInd, IIIrd, IId),
// in lower case. A longer ending than kMaxEnding bytes is none.
inline constexpr std::array<std::string_view, 5> kOrdinalEndings = {
    "th", "st", "nd", "rd", "d"};
inline constexpr std::size_t kMaxEnding = 2;

// Whether `ending`, in lower case, is the ordinal ending of `nValue`.
constexpr bool EndingFits(std::string_view ending, std::int32_t nValue) {
  const std::int32_t nLast = nValue % 10;
  const bool bTeen = nValue % 100 >= 11 && nValue % 100 <= 13;
  if (ending == kOrdinalEndings[0]) return bTeen || nLast == 0 || nLast >= 4;
  if (ending == kOrdinalEndings[1]) return nLast == 1 && !bTeen;
  if (ending == kOrdinalEndings[2]) return nLast == 2 && !bTeen;
  if (ending == kOrdinalEndings[3]) return nLast == 3 && !bTeen;
  if (ending == kOrdinalEndings[4]) return (nLast == 2 || nLast == 3) && !bTeen;
  return false;
}

// Whether `prefix`, in lower case, starts an ordinal ending, and whether it
// is one whole.
constexpr bool StartsEnding(std::string_view prefix) {
  return std::any_of(kOrdinalEndings.begin(), kOrdinalEndings.end(),
                     [prefix](std::string_view ending) {
                       return ending.substr(0, prefix.size()) == prefix;
                     });
}
constexpr bool IsEnding(std::string_view text) {
  return std::any_of(
      kOrdinalEndings.begin(), kOrdinalEndings.end(),
      [text](std::string_view ending) { return ending == text; });
}

// A character beyond ASCII that separates words, as punctuation and
// symbols do; every other one (a letter, a mark, a numeral letter) is part
// of a word.
constexpr bool IsSeparator(char32_t c) {
  return (c >= 0xA0 && c <= 0xBF) || c == 0xD7 || c == 0xF7 ||
         (c >= 0x2000 && c <= 0x206F) || (c >= 0x20A0 && c <= 0x20CF) ||
         (c >= 0x2100 && c <= 0x214F) || (c >= 0x2190 && c <= 0x2BFF) ||
         (c >= 0x3000 && c <= 0x303F) || (c >= 0xFE10 && c <= 0xFE6F) ||
         (c >= 0xFF01 && c <= 0xFF0F) || c == 0xFEFF;
}

// The Number Forms letters U+2160 to U+217F; the lower-case ones from
// kNumberFormsLower on.
constexpr bool IsNumberFormsLetter(char32_t c) {
  return c >= 0x2160 && c <= 0x217F;
}
constexpr char32_t kNumberFormsLower = 0x2170;

// The gap's flags: what lies between two words.
enum : std::uint32_t {
  kGapBlank = 1u << 0,
  kGapNewline = 1u << 1,
  kGapPeriod = 1u << 2,
  kGapComma = 1u << 3,
  kGapColon = 1u << 4,
  kGapSemicolon = 1u << 5,
  kGapOpen = 1u << 6,    // ( [
  kGapClose = 1u << 7,   // ) ]
  kGapHyphen = 1u << 8,  // - and the hyphens U+2010, U+2011
  kGapDash = 1u << 9,    // the dashes beyond ASCII, the minus sign
  kGapQuote = 1u << 10,
  kGapCode = 1u << 11,  // IsCodeCharacter() but &
  kGapAmpersand = 1u << 12,
  kGapOther = 1u << 13,
};
constexpr std::uint32_t kGapBlanks = kGapBlank | kGapNewline;
// The marks that join a numeral to the one before it in a range or a list,
// in either direction: XIV–XV, 14−15, iv, v, 13, 14 & 15.
constexpr std::uint32_t kGapJoins =
    kGapComma | kGapHyphen | kGapDash | kGapAmpersand;
// The characters that may come before a line's first word and leave it a
// label's place: "  (iv)", "— XIV".
constexpr std::uint32_t kGapLabel = kGapBlank | kGapOpen | kGapQuote | kGapDash;

// The flag of a character of a gap.
constexpr std::uint32_t GapFlag(char32_t c) {
  if (IsBlank(c)) return kGapBlank;
  switch (c) {
    case '\n': return kGapNewline;
    case '.': return kGapPeriod;
    case ',': return kGapComma;
    case ':': return kGapColon;
    case ';': return kGapSemicolon;
    case '(':
    case '[': return kGapOpen;
    case ')':
    case ']': return kGapClose;
    case '-':
    case 0x2010:  // hyphen
    case 0x2011:  // non-breaking hyphen
      return kGapHyphen;
    case 0x2012:  // figure dash
    case 0x2013:  // en dash
    case 0x2014:  // em dash
    case 0x2015:  // horizontal bar
    case 0x2212:  // minus sign
      return kGapDash;
    case '&': return kGapAmpersand;
    case '\'':
    case '"':
    case 0x2018:
    case 0x2019:
    case 0x201C:
    case 0x201D:
    case 0xAB:
    case 0xBB: return kGapQuote;
    default: return IsCodeCharacter(c) ? kGapCode : kGapOther;
  }
}

// The bytes of ASCII, by role.
enum : std::uint8_t {
  kByteGap,
  kByteBlank,
  kByteNewline,
  kByteWord,
  kByteHigh
};
constexpr std::array<std::uint8_t, 256> kByteClass = [] {
  std::array<std::uint8_t, 256> classes{};
  for (int c = 0; c < 256; ++c) {
    std::uint8_t e = kByteGap;
    const auto ch = static_cast<char>(c);
    if (c >= 0x80)
      e = kByteHigh;
    else if (c == '\n')
      e = kByteNewline;
    else if (IsBlank(static_cast<char32_t>(c)))
      e = kByteBlank;
    else if (IsAsciiUpper(ch) || IsAsciiLower(ch) || IsAsciiDigit(ch) ||
             c == '_')
      e = kByteWord;
    classes[static_cast<std::size_t>(c)] = e;
  }
  return classes;
}();

constexpr std::uint8_t ByteClass(char c) {
  return kByteClass[static_cast<unsigned char>(c)];
}

// The numeral letters of ASCII, in each case, and a byte's case as one:
// kLetterUpper, kLetterLower or 0.
inline constexpr std::string_view kUpperNumeralLetters = "IVXLCDM";
inline constexpr std::string_view kLowerNumeralLetters = "ivxlcdm";
enum : std::uint8_t { kLetterUpper = 1, kLetterLower = 2 };
inline constexpr std::array<std::uint8_t, 256> kNumeralLetter = [] {
  std::array<std::uint8_t, 256> table{};
  for (const char c : kUpperNumeralLetters)
    table[static_cast<unsigned char>(c)] = kLetterUpper;
  for (const char c : kLowerNumeralLetters)
    table[static_cast<unsigned char>(c)] = kLetterLower;
  return table;
}();
constexpr std::uint8_t NumeralLetter(char c) {
  return kNumeralLetter[static_cast<unsigned char>(c)];
}

// The character at `i` of `text`, which may be cut short: size 0 when its
// bytes are not all there.
struct CChar {
  char32_t cCode = 0;
  std::size_t nSize = 0;
  bool bWord = false;
};
// Inline: the look-ahead and the memory call it for every character they
// read (bench/README.md, "In-text rooms").
[[nodiscard]] inline CChar CharAt(std::string_view text, std::size_t i) {
  const char c = text[i];
  const std::uint8_t e = ByteClass(c);
  if (e != kByteHigh) return {static_cast<unsigned char>(c), 1, e == kByteWord};
  const auto b = static_cast<unsigned char>(c);
  const std::size_t n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
  if (n > text.size() - i) {
    // The rest of a sequence may still come; a lone byte is a word byte.
    return {0, 0, false};
  }
  const numeral::CCharacter character =
      numeral::FirstCharacter(text.substr(i, n));
  if (!character.bValid) return {b, 1, true};
  return {character.cCodePoint, character.nSize,
          !IsSeparator(character.cCodePoint)};
}

// The shape of a word's case.
enum : std::uint8_t { kShapeOther, kShapeLower, kShapeUpper, kShapeTitle };

// The shape of a word that has upper-case letters (`bUpper`), lower-case
// ones (`bLower`) and starts with an upper-case one (`bFirstUpper`).
constexpr std::uint8_t Shape(bool bUpper, bool bLower, bool bFirstUpper) {
  if (bUpper && !bLower) return kShapeUpper;
  if (bLower && !bUpper) return kShapeLower;
  if (bUpper && bFirstUpper) return kShapeTitle;
  return kShapeOther;
}
[[nodiscard]] inline std::uint8_t ShapeOf(std::string_view word) {
  bool bUpper = false;
  bool bLower = false;
  for (const char c : word) {
    bUpper |= IsAsciiUpper(c);
    bLower |= IsAsciiLower(c);
  }
  return Shape(bUpper, bLower, IsAsciiUpper(word[0]));
}

// `word` in lower case is `lower`.
[[nodiscard]] inline bool EqualIgnoringCase(std::string_view word,
                                            std::string_view lower) {
  if (word.size() != lower.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if (ToLower(word[i]) != lower[i]) return false;
  return true;
}

}  // namespace cli::in_text

#endif  // CLI_IN_TEXT_CHARACTERS_H
