#include "cli/in_text/numeral_word.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "cli/in_text/characters.h"
#include "cli/in_text/lexicons.h"
#include "numeral/notation.h"
#include "numeral/src/standard_numerals.h"

namespace cli::in_text {
namespace {

// The notation of the ASCII letters in one case, as CTessel writes them.
constexpr numeral::CNotation AsciiNotation(bool bUpper) {
  return {numeral::Letters::kAscii,
          bUpper ? numeral::LetterCase::kUpper : numeral::LetterCase::kLower,
          numeral::LargeValues::kRepeatedM, numeral::Form::kSubtractive};
}

// One place of a standard numeral from `i` on, in upper case: IX, IV or
// V and up to three I, say, for the ones; nothing when none of its
// letters comes.
std::int32_t ReadPlace(std::string_view letters, std::size_t& i, char cOne,
                       char cFive, char cTen, std::int32_t nUnit) {
  const auto at = [letters](std::size_t j) {
    return j < letters.size() ? static_cast<char>(letters[j] & ~0x20) : '\0';
  };
  std::int32_t nDigit = 0;
  if (at(i) == cOne && (at(i + 1) == cTen || at(i + 1) == cFive)) {
    nDigit = at(i + 1) == cTen ? 9 : 4;
    i += 2;
    return nDigit * nUnit;
  }
  if (at(i) == cFive) {
    nDigit = 5;
    ++i;
  }
  for (int nOnes = 0; nOnes < 3 && at(i) == cOne; ++nOnes, ++i) ++nDigit;
  return nDigit * nUnit;
}

// The value of `letters`, ASCII numeral letters of one case, when they are
// the standard form that the ASCII notation writes (any number of M, then
// the hundreds, tens and ones each as the subtractive form writes a
// digit), else 0. One pass over the letters reads and checks them, where
// the library's reading and a writing to compare took ten times the
// instructions (bench/README.md, "In-text scan"). Every text of this
// shape is the one the notation writes for its value, and no other is.
std::int32_t StandardAsciiValue(std::string_view letters) {
  std::size_t i = 0;
  std::int32_t nValue = 0;
  for (; i < letters.size() && (letters[i] & ~0x20) == 'M'; ++i) nValue += 1000;
  nValue += ReadPlace(letters, i, 'C', 'D', 'M', 100);
  nValue += ReadPlace(letters, i, 'X', 'L', 'C', 10);
  nValue += ReadPlace(letters, i, 'I', 'V', 'X', 1);
  return i == letters.size() ? nValue : 0;
}

// The ASCII letters that `letters`, Number Forms letters of one case,
// spell, each ligature as the letters it joins: Ⅻ and ⅩⅡ both spell XII,
// as text in the character sets of East Asia writes 12 and 13 (ⅩⅢ) with
// the ligatures those sets have. Written to `cRoom`; false when it is
// longer than a word may be.
bool SpellNumberForms(std::string_view letters, bool bUpper,
                      char (&cRoom)[kMaxWord], std::string_view& spelling) {
  char* pEnd = std::begin(cRoom);
  for (std::size_t i = 0; i < letters.size();) {
    const std::size_t nSize = CharAt(letters, i).nSize;
    const std::to_chars_result written = numeral::WriteNumeral(
        pEnd, std::end(cRoom),
        numeral::ReadNumeral(letters.substr(i, nSize)).nValue,
        AsciiNotation(bUpper));
    if (written.ec != std::errc{}) return false;
    pEnd = written.ptr;
    i += nSize;
  }
  spelling = {std::begin(cRoom), static_cast<std::size_t>(pEnd - cRoom)};
  return true;
}

}  // namespace

bool ReadNumeralWord(std::string_view word, bool bCaps, CNumeralWord& out) {
  std::size_t nLetters = 0;
  std::size_t i = 0;
  bool bNumberForms = false;
  bool bUpper = false;
  const std::uint8_t eCase = NumeralLetter(word[0]);
  if (eCase != 0) {
    bUpper = eCase == kLetterUpper;
    while (i < word.size() && NumeralLetter(word[i]) == eCase) ++i;
    nLetters = i;
  } else {
    // The Number Forms letters, all of one case.
    bool bSeenUpper = false;
    bool bSeenLower = false;
    while (i < word.size()) {
      const CChar c = CharAt(word, i);
      if (c.nSize == 0 || !IsNumberFormsLetter(c.cCode)) break;
      (c.cCode < kNumberFormsLower ? bSeenUpper : bSeenLower) = true;
      i += c.nSize;
      ++nLetters;
    }
    if (nLetters == 0 || (bSeenUpper && bSeenLower)) return false;
    bNumberForms = true;
    bUpper = bSeenUpper;
  }
  std::string_view letters = word.substr(0, i);
  std::string_view ending = word.substr(i);
  // Number Forms letters are judged by the ASCII letters they spell.
  char cSpelling[kMaxWord];
  std::string_view spelling = letters;
  if (bNumberForms && !SpellNumberForms(letters, bUpper, cSpelling, spelling))
    return false;
  // The library's perfect hash reads the standard numerals of 1 to 3999
  // with one look-up; only a text that starts with four M may be a larger
  // one, which the one pass reads (bench/README.md, "In-text candidates",
  // "the numeral by the hash").
  std::int32_t nValue = numeral_detail::ReadStandard(spelling);
  if (nValue == 0 && spelling.size() >= 4 &&
      std::all_of(spelling.begin(), spelling.begin() + 4,
                  [](char c) { return (c & ~0x20) == 'M'; }))
    nValue = StandardAsciiValue(spelling);
  if (nValue <= 0) return false;
  if (!ending.empty()) {
    // An ending in lower case, or in a line in capitals in upper case; only
    // after an upper-case numeral.
    if (!bUpper || ending.size() > kMaxEnding) return false;
    char cEnding[kMaxEnding] = {};
    for (std::size_t j = 0; j < ending.size(); ++j)
      cEnding[j] = ToLower(ending[j]);
    const std::string_view lowered(cEnding, ending.size());
    const bool bEndingCase = ShapeOf(ending) == kShapeLower ||
                             (bCaps && ShapeOf(ending) == kShapeUpper);
    if (!bEndingCase || !EndingFits(lowered, nValue)) return false;
  }
  out = {nValue, bUpper, bNumberForms, nLetters, letters, ending};
  return true;
}

std::uint32_t ListedCases(std::string_view word) {
  // No entry is longer than kLongestListed: a longer word is refused
  // before it is looked up (bench/README.md, "In-text rooms"). One probe
  // of the word in lower case answers for both cases (bench/README.md,
  // "In-text candidates", "one table of every list").
  if (word.size() > kLongestListed) return 0;
  return kWordLists.Find(CWordKey::Of(word, true)).nLists &
         (kListListedLower | kListListedUpper);
}

bool IsListedAs(std::uint32_t nCases, std::string_view word, bool bCaps) {
  if (bCaps) return nCases != 0;
  if (ShapeOf(word) == kShapeLower) return (nCases & kListListedLower) != 0;
  return (nCases & kListListedUpper) != 0;
}

bool IsListedWord(std::string_view word, bool bCaps) {
  return IsListedAs(ListedCases(word), word, bCaps);
}

bool IsListNumeral(std::string_view letters) {
  return letters == "I" || letters == "V" || letters == "X" ||
         letters == "IV" || letters == "VI" || letters == "i" ||
         letters == "v" || letters == "x";
}

bool IsLoneHundredLetter(const CNumeralWord& numeral) {
  return numeral.nLetters == 1 && !numeral.bNumberForms && numeral.nValue >= 50;
}
std::int32_t ValueOf(std::string_view lower, bool bCut) {
  const numeral::CReading reading = numeral::ReadNumeral(lower);
  return !bCut && reading.Ok() ? reading.nValue : 0;
}

std::int32_t RomanableInteger(std::string_view word) {
  if (word.empty() || word.size() > 4 || word[0] == '0' ||
      !std::all_of(word.begin(), word.end(), IsAsciiDigit))
    return 0;
  std::int32_t nValue = 0;
  std::from_chars(word.data(), word.data() + word.size(), nValue);
  return nValue <= 3999 ? nValue : 0;
}

}  // namespace cli::in_text
