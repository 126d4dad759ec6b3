// How numeral reads a name that may be abbreviated, the long options' and
// the modes of --invalid alike, as getopt_long and argmatch read them: a
// full name is never ambiguous; otherwise every name that starts with the
// prefix matches, and more than one is an ambiguity to report.
#ifndef CLI_PREFIX_MATCH_H
#define CLI_PREFIX_MATCH_H

#include <cstddef>
#include <string>
#include <string_view>

namespace cli {

// The match of a prefix among `items`: the last item that it matched (the
// one item when nMatches is 1), and every match quoted, " 'a' 'b'", in
// the items' order.
template <class Item>
struct CPrefixMatch {
  const Item* pItem = nullptr;
  int nMatches = 0;
  std::string candidates;
};

// Matches `prefix` against the names `nameOf(item)` of `items`; a prefix
// of at most `nFixed` bytes, the part that every name shares ("--"),
// matches only a full name.
template <class Items, class NameOf>
auto MatchPrefix(const Items& items, std::string_view prefix,
                 std::size_t nFixed, NameOf nameOf) {
  CPrefixMatch<typename Items::value_type> match;
  for (const auto& item : items) {
    const std::string_view name = nameOf(item);
    if (name == prefix) return decltype(match){&item, 1, {}};
    if (prefix.size() <= nFixed || !name.starts_with(prefix)) continue;
    match.pItem = &item;
    ++match.nMatches;
    match.candidates.append(" '").append(name).push_back('\'');
  }
  return match;
}

}  // namespace cli

#endif  // CLI_PREFIX_MATCH_H
