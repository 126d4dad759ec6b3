/*
 * Works out how a converted numeral is said and in what case, then writes those words into a
 * caller's buffer. SayingOf picks the saying from the kind and the rule, and CaseOf picks the case
 * from the surrounding facts. WriteSaid takes both and passes most sayings to
 * numeral::WriteNumberWords, while it writes months and the regnal "the " itself through
 * WriteText. Errors come back in the returned to_chars_result, the same way the number writer
 * reports them.
 */
#include "cli/in_text/spoken.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "cli/in_text/characters.h"

namespace cli::in_text {
namespace {

// Only ASCII letters change; any other byte, including each byte of a multibyte UTF-8 character,
// is returned as it is.
constexpr char ToUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// `text` into [pFirst, pLast) in `eCase`: it is written capitalised.
std::to_chars_result WriteText(char* pFirst, char* pLast, std::string_view text,
                               numeral::WordCase eCase) {
  // When the text does not fit, nothing is written, and the caller gets pLast with
  // value_too_large.
  if (static_cast<std::size_t>(pLast - pFirst) < text.size())
    return {pLast, std::errc::value_too_large};
  char* pEnd = std::copy(text.begin(), text.end(), pFirst);
  // The stored texts are already capitalised, so kCapitalized copies them as they are; kUpper
  // raises each letter and any other case lowers all of them, so "April" becomes "APRIL" or
  // "april".
  if (eCase != numeral::WordCase::kCapitalized)
    std::transform(pFirst, pEnd, pFirst, [eCase](char c) {
      return eCase == numeral::WordCase::kUpper ? ToUpper(c) : ToLower(c);
    });
  return {pEnd, std::errc{}};
}

constexpr std::array<std::string_view, 12> kMonths = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

}  // namespace

Saying SayingOf(const CRule& rule, Kind eKind) {
  switch (eKind) {
    case Kind::kRegnal: return Saying::kRegnal;
    case Kind::kOrdinal: return Saying::kOrdinal;
    case Kind::kYear:
      // Only the rule named "date-month" turns a year into a month name; every other year rule is
      // said as a year.
      return rule.name == "date-month" ? Saying::kMonth : Saying::kYear;
    default: return Saying::kCardinal;
  }
}

numeral::WordCase CaseOf(Saying eSaying, const CCaseFacts& facts) {
  using numeral::WordCase;
  // A line in capitals overrides all other facts, even for months and regnal numbers.
  if (facts.bCaps) return WordCase::kUpper;
  if (eSaying == Saying::kRegnal || eSaying == Saying::kNamed ||
      eSaying == Saying::kMonth)
    return WordCase::kCapitalized;
  if (eSaying == Saying::kOrdinal) {
    switch (facts.eNextShape) {
      case kShapeUpper: return WordCase::kUpper;
      case kShapeTitle: return WordCase::kCapitalized;
      case kShapeLower:
        // A lower-case word after the ordinal still gives it a capital at a line's start or after
        // a full stop.
        return facts.bLineStart || facts.bAfterStop ? WordCase::kCapitalized
                                                    : WordCase::kLower;
      default: break;  // no word after it: its own case
    }
  }
  // Cardinals, years and ordinals with no word after them all end here.
  return facts.bUpper || facts.bAfterStop ? WordCase::kCapitalized
                                          : WordCase::kLower;
}

std::to_chars_result WriteSaid(char* pFirst, char* pLast, std::int32_t nValue,
                               Saying eSaying, numeral::WordCase eCase) {
  switch (eSaying) {
    case Saying::kCardinal:
      return numeral::WriteNumberWords(pFirst, pLast, nValue,
                                       {numeral::WordStyle::kCardinal, eCase});
    case Saying::kOrdinal:
    case Saying::kNamed:
      return numeral::WriteNumberWords(pFirst, pLast, nValue,
                                       {numeral::WordStyle::kOrdinal, eCase});
    case Saying::kYear:
      return numeral::WriteNumberWords(pFirst, pLast, nValue,
                                       {numeral::WordStyle::kYear, eCase});
    case Saying::kMonth:
      // nValue - 1 indexes the table, so only 1 to 12 are in range; 4 gives "April".
      return WriteText(pFirst, pLast,
                       kMonths[static_cast<std::size_t>(nValue - 1)], eCase);
    case Saying::kRegnal: {
      // "the" in lower case but in capitals: Henry the Eighth.
      const std::to_chars_result article = WriteText(
          pFirst, pLast, "the ",
          eCase == numeral::WordCase::kUpper ? eCase
                                             : numeral::WordCase::kLower);
      // When "the " does not fit, its error is returned and the number is not written.
      if (article.ec != std::errc{}) return article;
      return numeral::WriteNumberWords(article.ptr, pLast, nValue,
                                       {numeral::WordStyle::kOrdinal, eCase});
    }
  }
  // Reached only for a Saying value outside the enum's listed cases.
  return {pLast, std::errc::invalid_argument};
}

}  // namespace cli::in_text
