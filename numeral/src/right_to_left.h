// The reading rule of CTessel, in the form that a reader walking from the
// left can feed: of two neighbours, a character smaller than the one to its
// right is subtracted and a larger one added, and an equal one is treated as
// its right-hand neighbour was. So a whole run of equal values is added or
// subtracted together, by whether it is smaller than the value that follows
// the run; the last run, with nothing after it, is added.
#ifndef NUMERAL_SRC_RIGHT_TO_LEFT_H
#define NUMERAL_SRC_RIGHT_TO_LEFT_H

#include <cstdint>

namespace numeral_detail {

class CRightToLeft {
 public:
  // The next character value, from the left; values are positive.
  void Add(std::int64_t v) noexcept {
    if (v == nRunValue_) {
      nRunSum_ += v;
      return;
    }
    nTotal_ += nRunValue_ < v ? -nRunSum_ : nRunSum_;
    nRunValue_ = v;
    nRunSum_ = v;
  }

  // The value of everything added so far.
  [[nodiscard]] std::int64_t Result() const noexcept {
    return nTotal_ + nRunSum_;
  }

 private:
  std::int64_t nTotal_ = 0;    // the runs before the current one
  std::int64_t nRunValue_ = 0;  // the value of the current run
  std::int64_t nRunSum_ = 0;    // its sum
};

}  // namespace numeral_detail

#endif  // NUMERAL_SRC_RIGHT_TO_LEFT_H
