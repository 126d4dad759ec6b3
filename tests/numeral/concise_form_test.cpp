// The spreadsheet forms' rule over a group: the places' values add up to
// the group in every form, form 0 is the classic numeral digit by digit,
// and the values that the spreadsheets give for 499, 999, 45, 3999 and 490.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "numeral/src/concise_form.h"

namespace {

using numeral_detail::ConcisePlaces;
using numeral_detail::PlaceValue;

// The values of the places that write something, from the left.
std::vector<std::int32_t> PieceValues(std::int32_t nGroup, int nForm) {
  const numeral_detail::CConciseGroup places = ConcisePlaces(nGroup, nForm);
  std::vector<std::int32_t> values;
  for (std::size_t i = places.size(); i-- > 0;)
    if (const std::int32_t nValue = PlaceValue(places[i], i); nValue != 0)
      values.push_back(nValue);
  return values;
}

TEST(ConciseForm, PlacesAddUpToEveryGroupInEveryForm) {
  for (int nForm = 0; nForm <= numeral_detail::kMostConciseSteps; ++nForm)
    for (std::int32_t nGroup = 0; nGroup <= 3999; ++nGroup) {
      SCOPED_TRACE(std::to_string(nGroup) + " in form " +
                   std::to_string(nForm));
      const numeral_detail::CConciseGroup places = ConcisePlaces(nGroup, nForm);
      std::int32_t nSum = 0;
      std::int32_t nUnit = 1;
      for (std::size_t i = 0; i < places.size(); ++i, nUnit *= 10) {
        const numeral_detail::CConcisePlace& place = places[i];
        ASSERT_GE(place.nDigit, 0);
        ASSERT_LE(place.nDigit, i == 3 ? 3 : 9);
        EXPECT_LE(place.nSteps, nForm);
        if (nForm == 0) {
          EXPECT_EQ(place.nDigit, nGroup / nUnit % 10);
          EXPECT_EQ(place.nSteps, 0);
        }
        nSum += PlaceValue(place, i);
      }
      EXPECT_EQ(nSum, nGroup);
    }
}

TEST(ConciseForm, GivesTheSpreadsheetsPairs) {
  struct CCase {
    std::int32_t nGroup;
    int nForm;
    std::vector<std::int32_t> values;  // LDVLIV: LD 450, VL 45, IV 4
  };
  const CCase kCases[] = {
      {499, 0, {400, 90, 9}},
      {499, 1, {450, 45, 4}},
      {499, 2, {490, 9}},
      {499, 3, {495, 4}},
      {499, 4, {499}},
      {999, 0, {900, 90, 9}},
      {999, 1, {950, 45, 4}},
      {999, 2, {990, 9}},
      {999, 3, {995, 4}},
      {999, 4, {999}},
      {45, 0, {40, 5}},
      {45, 1, {45}},
      {45, 4, {45}},
      {3999, 4, {3000, 999}},
      {490, 1, {450, 40}},
      {490, 2, {490}},
      {490, 4, {490}},
      {4, 4, {4}},
      {9, 4, {9}},
      {95, 1, {95}},
      {480, 1, {450, 30}},
      {1444, 4, {1000, 400, 40, 4}},
  };
  for (const CCase& c : kCases) {
    SCOPED_TRACE(std::to_string(c.nGroup) + " in form " +
                 std::to_string(c.nForm));
    EXPECT_EQ(PieceValues(c.nGroup, c.nForm), c.values);
  }
}

}  // namespace
