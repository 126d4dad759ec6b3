// The steps of a reading as ExplainReading() hands them out: each letter
// that the reader's rule takes, with what the rule made of it, joined into
// runs of one character in one role.
#ifndef NUMERAL_SRC_READING_EXPLAINER_H
#define NUMERAL_SRC_READING_EXPLAINER_H

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "numeral/notation.h"
#include "numeral/src/letters.h"
#include "numeral/src/number_forms.h"

namespace numeral_detail {

// A letter as the rule took it: [pAt, pAfter) are the bytes of its
// character, bars included; nValue is nLetter times the bars' nFactor, as
// the rule took it, and nRight the value it was compared with.
struct CTakenLetter {
  const unsigned char* pAt;
  const unsigned char* pAfter;
  std::int64_t nLetter;
  std::int64_t nFactor;
  std::int64_t nValue;
  std::int64_t nRight;
  bool bSubtracted;
};

// The upper-case letter of each of the seven values, for the steps to
// point into.
inline constexpr std::array<char, 7> kUpperLetters = [] {
  std::array<char, 7> cUpper{};
  std::transform(kLetterValues.begin(), kLetterValues.end(), cUpper.begin(),
                 UpperLetter);
  return cUpper;
}();

// What a character stands for: a ligature's letters, or the letter of its
// value; nothing for the apostrophus characters that no letter writes.
constexpr std::string_view LettersOf(char32_t cCodePoint,
                                     std::int64_t nLetter) {
  const auto* const pLigature = std::find_if(
      kLigatures.begin(), kLigatures.end(), [cCodePoint](const CLigature& l) {
        return cCodePoint == l.cCodePoint ||
               (l.bHasLowerCase &&
                cCodePoint == l.cCodePoint + kLowerCaseOffset);
      });
  if (pLigature != kLigatures.end()) return pLigature->letters;
  const auto* const pValue =
      std::find(kLetterValues.begin(), kLetterValues.end(), nLetter);
  if (pValue == kLetterValues.end()) return {};
  return {
      &kUpperLetters[static_cast<std::size_t>(pValue - kLetterValues.begin())],
      1};
}

class CReadingExplainer {
 public:
  static constexpr bool kExplains = true;

  CReadingExplainer(std::string_view text,
                    numeral::CVisitor<numeral::CReadingStep> visitor)
      : pBegin_(reinterpret_cast<const unsigned char*>(text.data())),
        visitor_(visitor) {}

  // The letters come from the right. One that goes on the pending run,
  // the same letter of the same character in the same role right before
  // it or in the same ligature, joins it.
  void Letter(const CTakenLetter& letter) {
    const numeral::Role eRole =
        letter.bSubtracted ? numeral::Role::kSubtracted : numeral::Role::kAdded;
    const numeral::Reason eReason =
        letter.nRight == 0              ? numeral::Reason::kRightmost
        : letter.nValue > letter.nRight ? numeral::Reason::kLarger
        : letter.nValue < letter.nRight ? numeral::Reason::kSmaller
                                        : numeral::Reason::kEqual;
    const std::size_t nOffset = Offset(letter.pAt);
    const std::size_t nAfter = Offset(letter.pAfter);
    const char32_t cCodePoint = CodePointAt(letter.pAt, nAfter - nOffset);
    const bool bJoins =
        bPending_ && eReason == numeral::Reason::kEqual &&
        eRole == pending_.eRole && cCodePoint == pending_.cCodePoint &&
        letter.nFactor == pending_.nFactor &&
        letter.nLetter == pending_.nLetter &&
        (nAfter == pending_.nOffset || nOffset == pending_.nOffset);
    if (bJoins) {
      pending_.nSize += pending_.nOffset - nOffset;
      pending_.nOffset = nOffset;
      ++pending_.nCount;
      return;
    }
    HandPending();
    pending_.nOffset = nOffset;
    pending_.nSize = nAfter - nOffset;
    pending_.nCount = 1;
    pending_.cCodePoint = cCodePoint;
    pending_.letters = LettersOf(cCodePoint, letter.nLetter);
    pending_.nLetter = static_cast<std::int32_t>(letter.nLetter);
    pending_.nFactor = letter.nFactor;
    pending_.nValue = letter.nValue;
    pending_.eRole = eRole;
    pending_.eReason = eReason;
    bPending_ = true;
  }

  // The last call: the pending run, then the sign, if there is one.
  void Sign(const numeral::CSign& sign) {
    HandPending();
    if (sign.nSize == 0) return;
    numeral::CReadingStep step;
    step.nSize = sign.nSize;
    step.nCount = 1;
    step.cCodePoint = CodePointAt(pBegin_, sign.nSize);
    step.eRole =
        sign.bNegative ? numeral::Role::kMinusSign : numeral::Role::kPlusSign;
    step.eReason = numeral::Reason::kSign;
    visitor_(step);
  }

 private:
  [[nodiscard]] std::size_t Offset(const unsigned char* p) const {
    return static_cast<std::size_t>(p - pBegin_);
  }
  // The character at `p`, which the reader has found valid, in the
  // `nSize` bytes of it and its bars.
  static char32_t CodePointAt(const unsigned char* p, std::size_t nSize) {
    return DecodeUtf8(p, nSize).cCodePoint;
  }
  void HandPending() {
    if (bPending_) visitor_(pending_);
    bPending_ = false;
  }

  const unsigned char* pBegin_;
  numeral::CVisitor<numeral::CReadingStep> visitor_;
  numeral::CReadingStep pending_;
  bool bPending_ = false;
};

}  // namespace numeral_detail

#endif  // NUMERAL_SRC_READING_EXPLAINER_H
