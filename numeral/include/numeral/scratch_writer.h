// The fast writer for callers that format into a buffer of their own, such
// as an output buffer: it writes a numeral in any notation of
// numeral/notation.h at a pointer and may overwrite a few bytes after the
// text, for it copies whole table pieces. The rooms it needs come exactly
// (NumeralRoom) or as a bound worked out without walking the value
// (NumeralRoomBound). Nothing here throws or allocates.
#ifndef NUMERAL_SCRATCH_WRITER_H
#define NUMERAL_SCRATCH_WRITER_H

#include <cstddef>
#include <cstdint>

#include "numeral/notation.h"

namespace numeral {

// WriteNumeral(nValue, notation, pOut) writes the text at `pOut` and
// returns its end, so that it may overwrite up to kNumeralScratch bytes
// after the text. `pOut` must have NumeralRoom() bytes, which is exactly
// NumeralSize() + kNumeralScratch. For kNoNumeral it writes nothing and
// returns `pOut`. The scratch is 40 bytes: the longest piece, a 9 in the
// additive form in Unicode letters with two bars, is 35.
inline constexpr std::size_t kNumeralScratch = 40;
[[nodiscard]] std::size_t NumeralRoom(std::int32_t nValue,
                                      const CNotation& notation) noexcept;
[[nodiscard]] char* WriteNumeral(std::int32_t nValue, const CNotation& notation,
                                 char* pOut) noexcept;

// A room enough for WriteNumeral(nValue, notation, pOut), worked out
// without walking the value: NumeralRoom() or more, by at most
// kNumeralRoomBoundBase and three bytes for each character that the
// notation repeats (M, or ↈ in the apostrophus). For callers that write
// into a buffer much larger than a numeral, such as numeral's output, and
// need only a bound, which costs a division where the exact room costs a
// walk of the value (the source tree's bench/README.md, "A room without
// the walk").
inline constexpr std::size_t kNumeralRoomBoundBase = 1024;
[[nodiscard]] constexpr std::size_t NumeralRoomBound(
    std::int32_t nValue, const CNotation& notation) noexcept {
  // Below the magnitude by one, which INT32_MIN has too.
  const auto nBelow =
      static_cast<std::uint32_t>(nValue < 0 ? -(nValue + 1) : nValue);
  std::uint32_t nRepeated = 0;
  switch (notation.eLarge) {
    case LargeValues::kRepeatedM: nRepeated = nBelow / 1000 + 1; break;
    case LargeValues::kApostrophus: nRepeated = nBelow / 100'000 + 1; break;
    case LargeValues::kVinculum: break;
  }
  return kNumeralRoomBoundBase + std::size_t{3} * nRepeated;
}

}  // namespace numeral

#endif  // NUMERAL_SCRATCH_WRITER_H
