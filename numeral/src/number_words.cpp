#include "numeral/number_words.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace numeral {
namespace {

constexpr std::array<std::string_view, 20> kUnits = {
    "zero",    "one",     "two",       "three",    "four",
    "five",    "six",     "seven",     "eight",    "nine",
    "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
    "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
constexpr std::array<std::string_view, 10> kTens = {
    "",      "",      "twenty",  "thirty", "forty",
    "fifty", "sixty", "seventy", "eighty", "ninety"};
// The scale of each group of three digits, from the ones up.
constexpr std::array<std::string_view, 4> kScales = {"", "thousand", "million",
                                                     "billion"};

// The words as they are put together, in lower case. The longest fit: a
// group of three digits says at most 27 bytes (seven hundred seventy-seven),
// and below 2^31 only the billions are shorter, one or two.
class CWords {
 public:
  // A word, after a space unless it is the first.
  constexpr void Word(std::string_view word) noexcept {
    if (nSize_ != 0) c_[nSize_++] = ' ';
    Append(word);
  }
  // The ones of twenty-one to ninety-nine, after a hyphen.
  constexpr void Hyphenated(std::string_view word) noexcept {
    c_[nSize_++] = '-';
    Append(word);
  }
  [[nodiscard]] constexpr bool EndsWith(std::string_view end) const noexcept {
    return Text().ends_with(end);
  }
  // Replaces the last `nSize` bytes with `end`.
  constexpr void ReplaceEnd(std::size_t nSize, std::string_view end) noexcept {
    nSize_ -= nSize;
    Append(end);
  }
  constexpr void Capitalize(WordCase eCase) noexcept {
    for (std::size_t i = 0; i < nSize_; ++i) {
      const bool bWordStart = i == 0 || c_[i - 1] == ' ';
      const bool bLetter = c_[i] >= 'a' && c_[i] <= 'z';
      if (bLetter && (eCase == WordCase::kUpper ||
                      (eCase == WordCase::kCapitalized && bWordStart)))
        c_[i] = static_cast<char>(c_[i] - 'a' + 'A');
    }
  }
  [[nodiscard]] constexpr std::string_view Text() const noexcept {
    return {c_.data(), nSize_};
  }

 private:
  constexpr void Append(std::string_view text) noexcept {
    std::copy(text.begin(), text.end(), c_.begin() + nSize_);
    nSize_ += text.size();
  }

  std::array<char, kNumberWordsMax> c_{};
  std::size_t nSize_ = 0;
};

// 0 to 99.
constexpr void SayBelowHundred(CWords& words, std::uint32_t n) noexcept {
  if (n < kUnits.size()) {
    words.Word(kUnits[n]);
    return;
  }
  words.Word(kTens[n / 10]);
  if (n % 10 != 0) words.Hyphenated(kUnits[n % 10]);
}

// 1 to 999.
constexpr void SayGroup(CWords& words, std::uint32_t n) noexcept {
  if (n >= 100) {
    words.Word(kUnits[n / 100]);
    words.Word("hundred");
  }
  if (n % 100 != 0) SayBelowHundred(words, n % 100);
}

constexpr void SayCardinal(CWords& words, std::int32_t nValue) noexcept {
  // The magnitude in 32 unsigned bits, which INT32_MIN's fits.
  std::uint32_t nMagnitude = static_cast<std::uint32_t>(nValue);
  if (nValue < 0) {
    words.Word("minus");
    nMagnitude = 0U - nMagnitude;
  }
  if (nMagnitude == 0) {
    words.Word(kUnits[0]);
    return;
  }
  std::uint32_t nScale = 1'000'000'000;
  for (std::size_t i = kScales.size(); i-- > 0; nScale /= 1000) {
    const std::uint32_t nGroup = nMagnitude / nScale % 1000;
    if (nGroup == 0) continue;
    SayGroup(words, nGroup);
    if (i != 0) words.Word(kScales[i]);
  }
}

// The ordinal's last word from the cardinal's, by the first ending that
// fits: the irregular words, then -y, then every other word.
struct COrdinalEnding {
  std::string_view cardinal;
  std::string_view ordinal;
};
constexpr std::array<COrdinalEnding, 9> kOrdinalEndings = {{
    {"one", "first"},
    {"two", "second"},
    {"three", "third"},
    {"five", "fifth"},
    {"eight", "eighth"},
    {"nine", "ninth"},
    {"twelve", "twelfth"},
    {"y", "ieth"},
    {"", "th"},
}};

constexpr void SayOrdinal(CWords& words, std::int32_t nValue) noexcept {
  SayCardinal(words, nValue);
  // No cardinal ends in another ending's word: eighteen, nineteen and
  // twenty end in -een and -y.
  for (const COrdinalEnding& ending : kOrdinalEndings) {
    if (!words.EndsWith(ending.cardinal)) continue;
    words.ReplaceEnd(ending.cardinal.size(), ending.ordinal);
    return;
  }
}

// The rules of a year from 1000 to 9999, in the order they are tried;
// numeral/number_words.h says them in words.
constexpr bool RoundThousand(std::uint32_t nYear) noexcept {
  return nYear % 1000 < 10;
}
constexpr void SayThousands(CWords& words, std::uint32_t nYear) noexcept {
  SayCardinal(words, static_cast<std::int32_t>(nYear));
}
constexpr bool RoundHundred(std::uint32_t nYear) noexcept {
  return nYear % 100 == 0;
}
constexpr void SayHundreds(CWords& words, std::uint32_t nYear) noexcept {
  SayBelowHundred(words, nYear / 100);
  words.Word("hundred");
}
constexpr bool NoTens(std::uint32_t nYear) noexcept { return nYear % 100 < 10; }
constexpr void SayOh(CWords& words, std::uint32_t nYear) noexcept {
  SayBelowHundred(words, nYear / 100);
  words.Word("oh");
  words.Word(kUnits[nYear % 10]);
}
constexpr bool AnyYear(std::uint32_t /*nYear*/) noexcept { return true; }
constexpr void SayPairs(CWords& words, std::uint32_t nYear) noexcept {
  SayBelowHundred(words, nYear / 100);
  SayBelowHundred(words, nYear % 100);
}
struct CYearRule {
  bool (*pFits)(std::uint32_t nYear) noexcept;
  // cppcheck-suppress unusedStructMember ; called through the rule found
  void (*pSay)(CWords& words, std::uint32_t nYear) noexcept;
};
constexpr std::array<CYearRule, 4> kYearRules = {{
    {RoundThousand, SayThousands},
    {RoundHundred, SayHundreds},
    {NoTens, SayOh},
    {AnyYear, SayPairs},
}};

constexpr void SayYear(CWords& words, std::int32_t nValue) noexcept {
  if (nValue < 1000 || nValue > 9999) {
    SayCardinal(words, nValue);
    return;
  }
  const auto nYear = static_cast<std::uint32_t>(nValue);
  const auto* const pRule = std::find_if(
      kYearRules.begin(), kYearRules.end(),
      [nYear](const CYearRule& rule) { return rule.pFits(nYear); });
  pRule->pSay(words, nYear);
}

constexpr CWords Say(std::int32_t nValue, const CWording& wording) noexcept {
  CWords words;
  switch (wording.eStyle) {
    case WordStyle::kCardinal: SayCardinal(words, nValue); break;
    case WordStyle::kOrdinal: SayOrdinal(words, nValue); break;
    case WordStyle::kYear: SayYear(words, nValue); break;
  }
  words.Capitalize(wording.eCase);
  return words;
}

static_assert(Say(-1'777'777'777, {WordStyle::kOrdinal, WordCase::kLower})
                      .Text()
                      .size() == kNumberWordsMax,
              "kNumberWordsMax is the longest text");

}  // namespace

std::to_chars_result WriteNumberWords(char* pFirst, char* pLast,
                                      std::int32_t nValue,
                                      const CWording& wording) noexcept {
  const CWords words = Say(nValue, wording);
  const std::string_view text = words.Text();
  if (text.size() > static_cast<std::size_t>(pLast - pFirst))
    return {pLast, std::errc::value_too_large};
  return {std::copy(text.begin(), text.end(), pFirst), std::errc{}};
}

}  // namespace numeral
