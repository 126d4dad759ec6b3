// The operator families, each with its three kinds of right operand.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "numeral/tessel.h"

namespace {

using Bad = CTessel::EBadRomanInputException;
// The range limits for the wrap test below: one past kMax wraps to kMin, and one below kMin wraps
// to kMax.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// Runs `check` once with each kind of right operand holding `nValue`: another
// CTessel, the integer, and its numeral text in lower case.
template <class Check>
void ForEachOperandKind(std::int32_t nValue, Check check) {
  CTessel object(nValue);
  // The text comes from a fresh CTessel's GetRoman, so the writer decides the spelling, and
  // lowering it checks that text operands are read regardless of case; for 7 the operand is "vii".
  std::string text = CTessel(nValue).GetRoman();
  for (char& c : text) c = static_cast<char>(std::tolower(c));
  {
    SCOPED_TRACE("CTessel operand");
    check(object);
  }
  {
    SCOPED_TRACE("integer operand");
    check(nValue);
  }
  {
    // The trace carries the text itself, so a failure shows which spelling was read.
    SCOPED_TRACE("text operand " + text);
    check(text.c_str());
  }
}

TEST(CTesselOperators, AssignsFromEachOperandKind) {
  ForEachOperandKind(7, [](const auto& right) {
    CTessel t(1);
    // Assignment must hand back t itself so that chained assignments act on it; afterwards t must
    // equal 7 in all three operand kinds.
    CTessel& result = (t = right);
    EXPECT_EQ(&result, &t);
    EXPECT_EQ(t, 7);
    EXPECT_EQ(t, "VII");
    EXPECT_EQ(t, CTessel(7));
  });
}

TEST(CTesselOperators, AddsAndSubtractsEachOperandKind) {
  ForEachOperandKind(15, [](const auto& right) {
    CTessel t(10);
    // Starting from 10, adding 15 gives 25 and subtracting 15 comes back to 10, so the binary
    // forms below also start from 10 and give 10 + 15 = 25 and 10 - 15 = -5.
    EXPECT_EQ(&(t += right), &t);
    EXPECT_EQ(t, 25);
    EXPECT_EQ(&(t -= right), &t);
    EXPECT_EQ(t, 10);
    const CTessel sum = t + right;
    const CTessel difference = t - right;
    EXPECT_EQ(sum, 25);
    EXPECT_EQ(difference, -5);
    EXPECT_EQ(t, 10);  // + and - leave the left operand alone
  });
}

TEST(CTesselOperators, ComparesEachOperandKind) {
  // Each row holds the expected result of all six comparisons of 10 against a right operand just
  // below, equal to and just above it.
  const struct {
    std::int32_t nRight;
    bool eq, ne, lt, gt, le, ge;
  } kCases[] = {
      {9, false, true, false, true, false, true},
      {10, true, false, false, false, true, true},
      {11, false, true, true, false, true, false},
  };
  const CTessel t(10);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.nRight);
    ForEachOperandKind(c.nRight, [&](const auto& right) {
      EXPECT_EQ(t == right, c.eq);
      EXPECT_EQ(t != right, c.ne);
      EXPECT_EQ(t < right, c.lt);
      EXPECT_EQ(t > right, c.gt);
      EXPECT_EQ(t <= right, c.le);
      EXPECT_EQ(t >= right, c.ge);
    });
  }
  // Text is compared by its value, not as characters: "X" reads as 10, which is not less than t's
  // 10.
  EXPECT_FALSE(t < "X");
  // An empty or null text reads as 0, so both compare equal to a zero value instead of throwing.
  EXPECT_TRUE(CTessel(0) == "");
  EXPECT_TRUE(CTessel(0) == static_cast<const char*>(nullptr));
}

TEST(CTesselOperators, BadTextOperandThrowsAndChangesNothing) {
  // Each text is rejected by the reader because of a letter outside the notation, a sign after
  // first place or the digit 0; t must still hold 10 after the throw, so each operator reads the
  // text before it stores anything.
  const std::function<void(CTessel&)> kOperations[] = {
      [](CTessel& t) { t = "abc"; },
      [](CTessel& t) { t += "abc"; },
      [](CTessel& t) { t -= "abc"; },
      [](CTessel& t) { (void)(t + "X-"); },
      [](CTessel& t) { (void)(t - "X-"); },
      [](CTessel& t) { (void)(t == "0"); },
      [](CTessel& t) { (void)(t != "0"); },
      [](CTessel& t) { (void)(t < "0"); },
      [](CTessel& t) { (void)(t > "0"); },
      [](CTessel& t) { (void)(t <= "0"); },
      [](CTessel& t) { (void)(t >= "0"); },
  };
  for (std::size_t i = 0; i < std::size(kOperations); ++i) {
    SCOPED_TRACE(i);
    CTessel t(10);
    EXPECT_THROW(kOperations[i](t), Bad);
    EXPECT_EQ(t, 10);
  }
}

TEST(CTesselOperators, IncrementsAndDecrements) {
  CTessel t(5);
  // Postfix forms return a separate copy holding the old value, while prefix forms return t
  // itself.
  const CTessel before = t++;
  EXPECT_EQ(before, 5);
  EXPECT_EQ(t, 6);
  const CTessel beforeDown = t--;
  EXPECT_EQ(beforeDown, 6);
  EXPECT_EQ(t, 5);
  EXPECT_EQ(&++t, &t);
  EXPECT_EQ(t, 6);
  EXPECT_EQ(&--t, &t);
  EXPECT_EQ(t, 5);
  CTessel zero(0);
  // Decrementing crosses zero into the negatives without any complaint.
  --zero;
  EXPECT_EQ(zero, -1);
}

TEST(CTesselOperators, ArithmeticWrapsAsTwosComplement) {
  CTessel t(kMax);
  // Overflow wraps around instead of throwing or saturating.
  ++t;
  EXPECT_EQ(t, kMin);
  --t;
  EXPECT_EQ(t, kMax);
  EXPECT_EQ(CTessel(kMax) + 1, kMin);
  EXPECT_EQ(CTessel(kMin) - 1, kMax);
  EXPECT_EQ(CTessel(kMin) - CTessel(kMin), 0);
  t = kMin;
  // kMin + kMin is -2^32, which wraps to 0; then 0 - kMin wraps back to kMin, because -kMin has no
  // 32-bit form.
  t += kMin;
  EXPECT_EQ(t, 0);
  t -= kMin;
  EXPECT_EQ(t, kMin);
}

}  // namespace
