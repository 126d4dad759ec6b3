// The reading rule of CTessel, shared by its reader and the notation
// reader: the character values are taken from the last to the first; a value
// smaller than the one to its right is subtracted, a larger one added, and an
// equal one subtracted or added as its right-hand neighbour was.
#ifndef NUMERAL_SRC_RIGHT_TO_LEFT_H
#define NUMERAL_SRC_RIGHT_TO_LEFT_H

#include <cstdint>

namespace numeral_detail {

class CRightToLeft {
 public:
  // The next value to the left; values are positive. The sum is kept in 64
  // bits, which no text that fits in memory can overflow at 1000 a
  // character; callers with larger values bound the text's size.
  void Add(std::int64_t v) noexcept {
    bSubtracting_ = (v < nRight_) | ((v == nRight_) & bSubtracting_);
    // A mask of all ones or all zeros rather than branches: whether a
    // letter is subtracted is as good as random in a numeral. numeral took
    // 0.67 times as long with it as with the branches on the million
    // numerals of BM_Filter_Numeral_ToNumber (medians of 21 paired runs of
    // the whole program, one session).
    const std::int64_t nMask = -static_cast<std::int64_t>(bSubtracting_);
    nResult_ += (v ^ nMask) - nMask;
    nRight_ = v;
  }

  [[nodiscard]] std::int64_t Result() const noexcept { return nResult_; }

 private:
  std::int64_t nResult_ = 0;
  std::int64_t nRight_ = 0;  // the value to the right of the next one
  bool bSubtracting_ = false;
};

}  // namespace numeral_detail

#endif  // NUMERAL_SRC_RIGHT_TO_LEFT_H
