// The spreadsheet forms 1 to 4 (ROMAN(n, 1) to ROMAN(n, 4)), as a rule
// over a group of 0 to 3999 that a notation writes as a standard numeral:
// which piece each decimal place of the group takes. Form 0 is the
// classic numeral, the subtractive form.
//
// Each place is written from the left as the classic form writes it, but
// a 4 or a 9, which is a pair: a smaller letter before a larger one worth
// 5 or 10 times the place. The smaller letter starts at the place's own
// one (C for the hundreds) and moves down the letters, C L X V I, one step
// for each form number, but only while the pair's value, larger minus
// smaller, is no more than what is left of the group. The pair's value is
// taken from what is left, and the next place goes on with the rest. So
// 499 is LDVLIV in form 1, XDIX in form 2, VDIV in form 3 and ID in form 4.
//
// Everything here is constexpr and pure: the writer's walk asks it for
// each group, and the tests hold it to the values.
#ifndef NUMERAL_SRC_CONCISE_FORM_H
#define NUMERAL_SRC_CONCISE_FORM_H

#include <array>
#include <cstddef>
#include <cstdint>

#include "numeral/src/letters.h"

namespace numeral_detail {

// The most steps a pair's smaller letter takes: form 4's, from C to I.
inline constexpr int kMostConciseSteps = 4;

// One decimal place of a group: the digit of the classic form there, from
// what is left of the group, and for a pair (a 4 or a 9) the steps that
// its smaller letter took down from the place's one; 0 for any other
// digit, and in form 0.
struct CConcisePlace {
  std::int32_t nDigit = 0;
  int nSteps = 0;
};

// The places of a group, indexed by their power of ten: ones, tens,
// hundreds, thousands. The thousands hold 0 to 3 and are never a pair.
using CConciseGroup = std::array<CConcisePlace, 4>;

// The letters' values, smallest first, are kLetterValues; the one of the
// place of power `i` is kLetterValues[2 * i].
constexpr std::int32_t PlaceUnit(std::size_t i) { return kLetterValues[2 * i]; }

// The value of the smaller letter of a pair at the place of power `i`
// after `nSteps` steps down the letters.
constexpr std::int32_t PairSmaller(std::size_t i, int nSteps) {
  return kLetterValues[2 * i - static_cast<std::size_t>(nSteps)];
}

// The larger letter of the pair for `nDigit`, 4 or 9, at the place of
// power `i`: five or ten times the place's one.
constexpr std::int32_t PairLarger(std::size_t i, std::int32_t nDigit) {
  return (nDigit == 4 ? 5 : 10) * PlaceUnit(i);
}

constexpr bool IsPairDigit(std::int32_t nDigit) {
  return nDigit == 4 || nDigit == 9;
}

// What the piece of the place of power `i` is worth.
constexpr std::int32_t PlaceValue(const CConcisePlace& place, std::size_t i) {
  if (IsPairDigit(place.nDigit))
    return PairLarger(i, place.nDigit) - PairSmaller(i, place.nSteps);
  return place.nDigit * PlaceUnit(i);
}

// The places of `nGroup`, 0 to 3999, in the form `nForm`, 0 to 4.
constexpr CConciseGroup ConcisePlaces(std::int32_t nGroup, int nForm) {
  CConciseGroup places{};
  std::int32_t nLeft = nGroup;
  for (std::size_t i = places.size(); i-- > 0;) {
    CConcisePlace& place = places[i];
    place.nDigit = nLeft / PlaceUnit(i);
    if (IsPairDigit(place.nDigit)) {
      const std::int32_t nLarger = PairLarger(i, place.nDigit);
      // Down to I at most: the ones' pair has no step to take.
      while (place.nSteps < nForm &&
             static_cast<std::size_t>(place.nSteps) < 2 * i &&
             nLarger - PairSmaller(i, place.nSteps + 1) <= nLeft)
        ++place.nSteps;
    }
    nLeft -= PlaceValue(place, i);
  }
  return places;
}

}  // namespace numeral_detail

#endif  // NUMERAL_SRC_CONCISE_FORM_H
