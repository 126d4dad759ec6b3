// cut's list syntax: every form, merged and sorted ranges, and a usage
// error that says what is wrong.
#include "cli/field_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The fields from 1 to 12 in the list, and "+" when 10^15 is in it too.
std::string Members(const cli::CFieldList& list) {
  // Each member is followed by a space, so "2-4" gives "2 3 4 " and every expected string in the
  // tables ends with that space.
  std::string members;
  for (std::uint64_t n = 1; n <= 12; ++n)
    if (list.Contains(n)) members += std::to_string(n) + " ";
  // Only a list that is open to the right, such as "3-" or "-", reaches this far in the tables
  // below, so "+" tells an open end from a range that happens to stop at 12.
  if (list.Contains(1'000'000'000'000'000)) members += "+";
  return members;
}

// Each row must parse, give exactly these members and report All() as shown. "4-,1-3" covers every
// field from 1 once merged, so it counts as all, as "-" does. "3-" does not. Blanks and tabs
// separate items here as commas do.
TEST(FieldList, ReadsEveryFormOfCut) {
  const struct {
    const char* szText;
    const char* szMembers;
    bool bAll;
  } kCases[] = {
      {"2", "2 ", false},
      {"3-", "3 4 5 6 7 8 9 10 11 12 +", false},
      {"2-4", "2 3 4 ", false},
      {"-3", "1 2 3 ", false},
      {"-", "1 2 3 4 5 6 7 8 9 10 11 12 +", true},
      {"5,1,3-4", "1 3 4 5 ", false},
      {"1-3,2-5", "1 2 3 4 5 ", false},
      {"4-,1-3", "1 2 3 4 5 6 7 8 9 10 11 12 +", true},
      {"7,7", "7 ", false},
      {"1-1", "1 ", false},
      {"007", "7 ", false},
      {"1 3", "1 3 ", false},
      {"1\t3-4,2", "1 2 3 4 ", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.szText);
    cli::CFieldList list;
    std::string error;
    // ASSERT_TRUE leaves the whole test on the first row that fails to parse, and prints the
    // parser's message.
    ASSERT_TRUE(cli::CFieldList::Parse(c.szText, list, error)) << error;
    EXPECT_EQ(Members(list), c.szMembers);
    EXPECT_EQ(list.All(), c.bAll);
  }
  // A list that was never parsed counts as every field, the same as "-".
  EXPECT_TRUE(cli::CFieldList().All());
}

// Each row must fail and give this exact message. A leading blank, or a blank after a comma,
// leaves an empty item, unlike the blank inside "1 3" above.
TEST(FieldList, SaysWhatIsWrongWithAList) {
  const struct {
    const char* szText;
    const char* szError;
  } kCases[] = {
      {"", "the field list has an empty item"},
      {"1,,2", "the field list has an empty item"},
      {"2,", "the field list has an empty item"},
      {"0", "fields are numbered from 1"},
      {"0-2", "fields are numbered from 1"},
      {"3-1", "invalid decreasing range '3-1'"},
      {"a", "invalid field range 'a': use N, N-, N-M, -M or -"},
      {"1-2-3", "invalid field range '1-2-3': use N, N-, N-M, -M or -"},
      {" 1", "the field list has an empty item"},
      {"1, 2", "the field list has an empty item"},
      {"+1", "invalid field range '+1': use N, N-, N-M, -M or -"},
      {"99999999999999999999",
       "field number '99999999999999999999' is too large"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.szText);
    cli::CFieldList list;
    std::string error;
    // Only the result and the message are checked, not what the list holds after the failure.
    EXPECT_FALSE(cli::CFieldList::Parse(c.szText, list, error));
    EXPECT_EQ(error, c.szError);
  }
}

}  // namespace
