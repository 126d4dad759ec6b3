/*
 * Decodes the character at a byte position, and reads a word's case shape and compares a word with
 * a lower-case one while ignoring case, for the in-text detector.
 */
#include "cli/in_text/characters.h"

#include <algorithm>

#include "numeral/notation.h"

namespace cli::in_text {

CChar CharAt(std::string_view text, std::size_t i) {
  const char c = text[i];
  const std::uint8_t e = ByteClass(c);
  if (e != kByteHigh) return {static_cast<unsigned char>(c), 1, e == kByteWord};
  const auto b = static_cast<unsigned char>(c);
  // The lead byte's top bits give the length, so 0xE2 gives 3. A continuation byte gives 1, and a
  // sequence that the library reports invalid is kept as a single word byte.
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

std::uint8_t ShapeOf(std::string_view word) {
  bool bUpper = false;
  bool bLower = false;
  for (const char c : word) {
    bUpper |= IsAsciiUpper(c);
    bLower |= IsAsciiLower(c);
  }
  // word[0] is read, so the word must not be empty.
  return Shape(bUpper, bLower, IsAsciiUpper(word[0]));
}

// Only `word` is lowered, so `lower` must already be in lower case.
bool EqualIgnoringCase(std::string_view word, std::string_view lower) {
  return word.size() == lower.size() &&
         std::equal(word.begin(), word.end(), lower.begin(),
                    [](char a, char b) { return ToLower(a) == b; });
}

}  // namespace cli::in_text
