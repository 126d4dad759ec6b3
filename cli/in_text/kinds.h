// The kinds of numeral that --in-text converts, as --kinds chooses them:
// a set of the six kinds that rules convert (lexicons.h), all of them by
// default. A guard converts nothing, and a joined numeral takes the kind of
// the numeral it is joined to, so neither is chosen.
#ifndef CLI_IN_TEXT_KINDS_H
#define CLI_IN_TEXT_KINDS_H

#include <array>
#include <cstdint>

#include "cli/in_text/lexicons.h"

namespace cli::in_text {

// The kinds --kinds names, in the order the help and its message list them.
inline constexpr std::array<Kind, 6> kChoosableKinds = {
    Kind::kRegnal, Kind::kSection, Kind::kTitle,
    Kind::kYear,   Kind::kPage,    Kind::kOrdinal};

class CKindSet {
 public:
  [[nodiscard]] static constexpr CKindSet All() {
    CKindSet all;
    for (const Kind eKind : kChoosableKinds) all.Add(eKind);
    return all;
  }
  constexpr void Add(Kind eKind) { nBits_ |= Bit(eKind); }
  [[nodiscard]] constexpr bool Has(Kind eKind) const {
    return (nBits_ & Bit(eKind)) != 0;
  }

 private:
  static constexpr std::uint16_t Bit(Kind eKind) {
    return static_cast<std::uint16_t>(1U << static_cast<unsigned>(eKind));
  }
  std::uint16_t nBits_ = 0;
};

}  // namespace cli::in_text

#endif  // CLI_IN_TEXT_KINDS_H
