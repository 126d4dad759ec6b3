// The line that `numeral` writes for an answer: the value in decimal
// (cli/decimal.h), its numeral in the chosen notation (N for 0) or its
// words (numeral/number_words.h), and a line end, written in place into a
// buffer of the caller's.
#ifndef CLI_ANSWER_H
#define CLI_ANSWER_H

#include <cstddef>

#include "cli/convert.h"
#include "numeral/notation.h"

namespace cli {

// AnswerRoom() bytes are enough for WriteAnswer(), which writes the text
// and a line end at `pOut` and returns the end; the rest of the room may
// be overwritten. AnswerRoom() is exact for the text; AnswerRoomBound(),
// at least as large, is the quick one for the output buffer.
[[nodiscard]] std::size_t AnswerRoom(const CAnswer& answer,
                                     const numeral::CNotation& notation);
[[nodiscard]] std::size_t AnswerRoomBound(const CAnswer& answer,
                                          const numeral::CNotation& notation);
char* WriteAnswer(const CAnswer& answer, const numeral::CNotation& notation,
                  char* pOut);

}  // namespace cli

#endif  // CLI_ANSWER_H
