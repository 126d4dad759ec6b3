// The fields a run converts, written in cut's list syntax: N, N-, N-M, -M
// and -, joined by commas or blanks (space, tab). This file is the one home of
// that syntax; the help, the manual page and the usage errors describe what it
// accepts. Fields are numbered from 1. A list holds its ranges sorted and
// merged, so asking about a field costs a walk over a few ranges at most.
#ifndef CLI_FIELD_LIST_H
#define CLI_FIELD_LIST_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

class CFieldList {
 public:
  // Every field: what numeral converts without --field.
  CFieldList();

  // Reads `text`; false, with `error` saying what is wrong (for a usage
  // error after the option's name), when it is not a list.
  [[nodiscard]] static bool Parse(std::string_view text, CFieldList& list,
                                  std::string& error);

  [[nodiscard]] bool Contains(std::uint64_t nField) const noexcept {
    for (const CRange& range : ranges_) {
      if (nField < range.nFirst) return false;
      if (nField <= range.nLast) return true;
    }
    return false;
  }
  // True when every field is in the list, as with no --field.
  [[nodiscard]] bool All() const noexcept {
    return ranges_.size() == 1 && ranges_[0].nFirst == 1 &&
           ranges_[0].nLast == kLast;
  }

 private:
  static constexpr std::uint64_t kLast = UINT64_MAX;
  struct CRange {
    std::uint64_t nFirst;
    std::uint64_t nLast;  // kLast: open to the right
  };

  std::vector<CRange> ranges_;
};

}  // namespace cli

#endif  // CLI_FIELD_LIST_H
