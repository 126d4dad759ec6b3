// The self test catches a conversion that does not read back, and the
// converter then stops before the banner. The broken conversion is CTessel
// with a reader that is off by one for a single value.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "console/dialogue.h"
#include "console/self_test.h"
#include "numeral/tessel.h"

namespace {

constexpr int kMisreadValue = 1388;

class CMisreadingTessel : public CTessel {
 public:
  using CTessel::CTessel;
  void SetRoman(const char* szText) {
    CTessel::SetRoman(szText);
    if (*this == kMisreadValue) *this += 1;
  }
};

bool BrokenSelfTest(std::ostream& out) {
  return SelfTestOf<CMisreadingTessel>(out);
}

TEST(SelfTest, PassesForTheRealConversions) {
  std::ostringstream out;
  EXPECT_TRUE(SelfTest(out));
  EXPECT_TRUE(out.str().ends_with("\nSelf test complete...\n\n"));
}

TEST(SelfTest, ReportsTheFirstValueThatDoesNotReadBack) {
  std::ostringstream out;
  EXPECT_FALSE(BrokenSelfTest(out));
  // The misread value's entry, as read back, is the last one in the table.
  EXPECT_TRUE(out.str().ends_with(" MCCCLXXXIX  Self test FAIL at 1388\n"))
      << out.str().substr(out.str().size() - 80);
}

TEST(SelfTest, FailureEndsTheConverterBeforeTheBannerAndAnyRead) {
  std::istringstream in("xiv\n1998\n");
  std::ostringstream out;
  EXPECT_EQ(RunConverter(in, out, BrokenSelfTest), Ending::kSelfTestFailed);
  EXPECT_TRUE(out.str().ends_with("Self test FAIL at 1388\n"));
  EXPECT_EQ(out.str().find("===="), std::string::npos);
  EXPECT_EQ(in.tellg(), 0);
}

}  // namespace
