/*
 * Parses cut-style field lists into ranges of field numbers that are sorted and merged, so a
 * membership test is a short walk. Parse() checks each item in turn and reads its numbers through
 * ReadField(). It fills the target list only after every item has passed, so a list that fails
 * leaves the target as it was.
 */
#include "cli/field_list.h"

#include <algorithm>
#include <charconv>

#include "cli/integer.h"
#include "cli/messages.h"
#include "cli/texts.h"

namespace cli {
namespace {

// The field number at the start of `text`, which is all digits; false with
// `error` set when it is 0 or too large.
bool ReadField(std::string_view digits, std::uint64_t& nField,
               std::string& error) {
  // UINT64_MAX is refused as too large because the list uses that value to mean a range open to
  // the right.
  const auto [pEnd, eError] =
      std::from_chars(digits.data(), digits.data() + digits.size(), nField);
  if (eError != std::errc{} || pEnd != digits.data() + digits.size() ||
      nField == UINT64_MAX) {
    error = std::string(texts::kFieldNumber) + Quote(digits) +
            std::string(texts::kTooLarge);
    return false;
  }
  if (nField == 0) {
    error = texts::kFieldsFromOne;
    return false;
  }
  return true;
}

}  // namespace

CFieldList::CFieldList() : ranges_{{1, kLast}} {}

bool CFieldList::Parse(std::string_view text, CFieldList& list,
                       std::string& error) {
  std::vector<CRange> ranges;
  for (;;) {
    // Items end at a comma or a blank, as cut's do.
    const std::size_t nComma = text.find_first_of(", \t");
    const std::string_view item = text.substr(0, nComma);
    const std::size_t nDash = item.find('-');
    const std::string_view first = item.substr(0, nDash);
    const std::string_view last =
        nDash == std::string_view::npos ? first : item.substr(nDash + 1);
    // An empty side takes the open default, so "-" is {1, kLast}, "3-" is {3, kLast} and "-4" is
    // {1, 4}.
    CRange range{1, kLast};
    // Two separators in a row, or one at either end, leave an empty item, so "1,,2", "1, 2", ",1"
    // and "1," are all refused.
    if (item.empty()) {
      error = texts::kEmptyFieldItem;
      return false;
    }
    if ((!first.empty() && !AllDigits(first)) ||
        (!last.empty() && !AllDigits(last)) ||
        (nDash != std::string_view::npos &&
         item.find('-', nDash + 1) != std::string_view::npos)) {
      error = std::string(texts::kInvalidFieldRange) + Quote(item) +
              std::string(texts::kFieldRangeForms);
      return false;
    }
    if ((!first.empty() && !ReadField(first, range.nFirst, error)) ||
        (!last.empty() && !ReadField(last, range.nLast, error)))
      return false;
    if (range.nLast < range.nFirst) {
      error = std::string(texts::kDecreasingRange) + Quote(item);
      return false;
    }
    ranges.push_back(range);
    if (nComma == std::string_view::npos) break;
    text.remove_prefix(nComma + 1);
  }
  // Merging needs the ranges in order of their first field. Ranges that overlap or touch are
  // joined, so "5-7,1-3,4,9" becomes 1-7 and 9.
  std::sort(ranges.begin(), ranges.end(),
            [](CRange a, CRange b) { return a.nFirst < b.nFirst; });
  list.ranges_.clear();
  for (const CRange& range : ranges) {
    // The kLast test comes first so that nLast + 1 never wraps around; an open range swallows
    // every range after it.
    if (!list.ranges_.empty() &&
        (list.ranges_.back().nLast == kLast ||
         range.nFirst <= list.ranges_.back().nLast + 1))
      list.ranges_.back().nLast =
          std::max(list.ranges_.back().nLast, range.nLast);
    else
      list.ranges_.push_back(range);
  }
  return true;
}

}  // namespace cli
