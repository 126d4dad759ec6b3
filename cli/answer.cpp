/*
 * Writes the output line for one answer into a caller's buffer: its words, its decimal digits, or
 * its numeral in the chosen notation, and then '\n'. AnswerRoom() makes the same three-way choice
 * as the writer to give the exact size, and AnswerRoomBound() gives a quicker upper bound; the
 * caller sizes the buffer with one of them before calling WriteAnswer().
 */
#include "cli/answer.h"

#include <algorithm>
#include <string_view>

#include "cli/decimal.h"
#include "numeral/number_words.h"
#include "numeral/scratch_writer.h"

namespace cli {
namespace {

// The answer's text at `pOut`, which has AnswerRoom() bytes; its end.
char* WriteAnswerText(const CAnswer& answer, const numeral::CNotation& notation,
                      char* pOut) {
  // Words are checked first, so they win over bNumeral; their writer is capped at kNumberWordsMax
  // bytes, which leaves AnswerRoom()'s last byte for '\n'.
  if (answer.bWords)
    return numeral::WriteNumberWords(pOut, pOut + numeral::kNumberWordsMax,
                                     answer.nValue)
        .ptr;
  if (!answer.bNumeral) return WriteDecimal(answer.nValue, pOut);
  // Zero takes its text from ZeroNumeral() in the notation's case rather than from WriteNumeral(),
  // and AnswerRoom() sizes it the same way.
  if (answer.nValue == 0) {
    const std::string_view zero = ZeroNumeral(notation.eCase);
    return std::copy(zero.begin(), zero.end(), pOut);
  }
  return numeral::WriteNumeral(answer.nValue, notation, pOut);
}

}  // namespace

std::size_t AnswerRoom(const CAnswer& answer,
                       const numeral::CNotation& notation) {
  if (answer.bWords) return numeral::kNumberWordsMax + 1;
  if (!answer.bNumeral) return kDecimalRoom;
  const std::size_t nText = answer.nValue == 0
                                ? ZeroNumeral(notation.eCase).size()
                                : numeral::NumeralRoom(answer.nValue, notation);
  return nText + 1;  // and the line end
}

std::size_t AnswerRoomBound(const CAnswer& answer,
                            const numeral::CNotation& notation) {
  if (answer.bWords) return numeral::kNumberWordsMax + 1;
  if (!answer.bNumeral) return kDecimalRoom;
  // The bound covers N and its line end as well.
  return numeral::NumeralRoomBound(answer.nValue, notation) + 1;
}

char* WriteAnswer(const CAnswer& answer, const numeral::CNotation& notation,
                  char* pOut) {
  // The text ends at pEnd, and the +1 in each room count covers the '\n' written there.
  char* const pEnd = WriteAnswerText(answer, notation, pOut);
  *pEnd = '\n';
  return pEnd + 1;
}

}  // namespace cli
