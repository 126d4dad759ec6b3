// The reading rule of CTessel, shared by its reader and the notation
// reader: the character values are taken from the last to the first; a value
// smaller than the one to its right is subtracted, a larger one added, and an
// equal one subtracted or added as its right-hand neighbour was. The sum
// is kept in 64 bits; a reading's value must then lie in the signed 32-bit
// range, kMinValue to kMaxValue.
#ifndef NUMERAL_SRC_RIGHT_TO_LEFT_H
#define NUMERAL_SRC_RIGHT_TO_LEFT_H

#include <cstdint>
#include <limits>

namespace numeral_detail {

// The values that a reading may give, those of std::int32_t, as 64-bit
// numbers to compare the sums with.
inline constexpr std::int64_t kMinValue =
    std::numeric_limits<std::int32_t>::min();
inline constexpr std::int64_t kMaxValue =
    std::numeric_limits<std::int32_t>::max();

// Two codings of the one rule, each where it measured best:
//   * kSelect, with short-circuit tests and `subtracting ? -v : v`, for the
//     class, the plain coding; the one below made the class's reader slower
//     (bench/README.md, "The reading rule without branches").
//   * kMasked, without branches: whether a letter is subtracted is as good
//     as random in a numeral, so the notation reader folds it into a mask
//     of all ones or all zeros instead of branching on it (same section).
enum class Signing { kSelect, kMasked };

// TValue holds one character's value: std::int32_t for the class's letters
// (at most 1000), std::int64_t for the notation reader's barred characters
// (up to just beyond 2^31). The sum is kept in 64 bits, which no text that
// fits in memory can overflow at 1000 a character; callers with larger
// values bound the text's size.
template <class TValue, Signing eSigning>
class CRightToLeft {
 public:
  // The next value to the left; values are positive.
  void Add(TValue v) noexcept {
    if constexpr (eSigning == Signing::kMasked) {
      bSubtracting_ = (v < nRight_) | ((v == nRight_) & bSubtracting_);
      const TValue nMask = -static_cast<TValue>(bSubtracting_);
      nResult_ += (v ^ nMask) - nMask;
    } else {
      bSubtracting_ = v < nRight_ || (v == nRight_ && bSubtracting_);
      nResult_ += bSubtracting_ ? -v : v;
    }
    nRight_ = v;
  }

  [[nodiscard]] std::int64_t Result() const noexcept { return nResult_; }
  // For explaining a reading: the value that the next one is compared
  // with (0 before the first), and whether the last one was subtracted.
  [[nodiscard]] TValue Right() const noexcept { return nRight_; }
  [[nodiscard]] bool Subtracting() const noexcept { return bSubtracting_; }

 private:
  std::int64_t nResult_ = 0;
  TValue nRight_ = 0;  // the value to the right of the next one
  bool bSubtracting_ = false;
};

}  // namespace numeral_detail

#endif  // NUMERAL_SRC_RIGHT_TO_LEFT_H
