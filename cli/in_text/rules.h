// The rules that tell a numeral of running text from a word: for each
// direction an ordered table of named rules, each a small function of a
// candidate's context (context.h) that accepts it, vetoes it or abstains.
// The first rule that does not abstain decides; when all abstain the
// candidate is kept, by kNoRule. Every rule belongs to one kind (the kind
// of numeral it converts, kJoined for a later end, which takes the kind of
// the numeral it is joined to, or kGuard for the vetoes that protect them
// all); its name is the one --explain prints and the manual page lists.
#ifndef CLI_IN_TEXT_RULES_H
#define CLI_IN_TEXT_RULES_H

#include <span>
#include <string_view>

#include "cli/in_text/context.h"
#include "cli/in_text/lexicons.h"

namespace cli::in_text {

enum class Verdict : std::uint8_t { kAbstain, kAccept, kVeto };

struct CRule {
  std::string_view name;
  Kind eKind = Kind::kGuard;
  Verdict (*pDecide)(const CContext&) = nullptr;
};

// The name of the decision when no rule accepted or vetoed.
inline constexpr CRule kNoRule = {"no-rule", Kind::kGuard, nullptr};

// The rule that decided a candidate, and whether it converts.
struct CRuling {
  const CRule* pRule = &kNoRule;
  bool bConverts = false;
};

// The tables, in the order they are tried.
[[nodiscard]] std::span<const CRule> ToNumberRules();
[[nodiscard]] std::span<const CRule> ToRomanRules();

// Whether `rule` reads a heading, a label or an enumerator, whose next one
// in the text follows the numeral it converted.
[[nodiscard]] bool IsSequenceRule(const CRule& rule);

// The first rule of each table that accepts or vetoes `context`.
[[nodiscard]] CRuling DecideToNumber(const CContext& context);
[[nodiscard]] CRuling DecideToRoman(const CContext& context);

}  // namespace cli::in_text

#endif  // CLI_IN_TEXT_RULES_H
