// numeral --explain: how the answer to one word comes about, as a block of
// plain UTF-8 lines laid out in aligned columns for a person at a
// terminal. A block ends with the very line that the word gets without
// --explain and then an empty line, so that a script can still split the
// blocks. The steps are the library's own, from ExplainReading() and
// ExplainWriting(); this file only lays them out, and asks the library's
// reader and writer what a single character stands for. Explaining is not
// the fast path: it allocates as it likes.
#ifndef CLI_EXPLAIN_H
#define CLI_EXPLAIN_H

#include <functional>
#include <string>
#include <string_view>

#include "cli/convert.h"

namespace cli {

// Appends to `block` the explanation of `token`, which Convert() has
// converted under `conversion` to `answer`:
//   * an integer: its value place by place, each with its piece of the
//     numeral in the notation and form of `conversion`, then the numeral;
//   * N or n: that it stands for 0;
//   * a numeral that numeral writes for its value in the form that
//     `conversion` chooses, in any notation and case: its pieces from the
//     left as the writer makes them, then the total;
//   * any other numeral: its characters from the right as the reading
//     rule takes them, each added or subtracted and why, the total, and
//     the standard numeral for the value in the notation of `conversion`,
//     as ShownNumeral() cuts it.
// A run of one character in one role is one line whatever its length,
// and characters echoed from `token` are shown as Escape() shows them.
// What takes a block that grows long, to write it out and clear it.
using CSpill = std::function<void(std::string& block)>;

// The block begins with a line that says whether a numeral is written in
// the form of `conversion` and, for the standard and the additive forms,
// the first rule of the form that it breaks. No line is wider than 80
// columns but the answer's, a long reason wrapped at its spaces under its
// column; the answer's line ends in `cTerminator`, and with LF an empty
// line follows it. `spill` is called as the block grows, with at most one
// line of the reading added since its last call, so that a word of any
// length takes bounded memory.
void AppendExplanation(
    std::string_view token, const CConversion& conversion,
    const CAnswer& answer, std::string& block, char cTerminator = '\n',
    const CSpill& spill = [](std::string& /*block*/) {});

}  // namespace cli

#endif  // CLI_EXPLAIN_H
