#include "dialogue.h"

#include <istream>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>

#include "numeral/tessel.h"
#include "self_test.h"

namespace {

constexpr std::size_t kBannerWidth = 79;
constexpr std::string_view kTitle =
    "Roman numeral converter: numerals to numbers and back";
static_assert(kTitle.size() + 4 <= kBannerWidth);

constexpr std::string_view kNumeralPrompt =
    "Please type in a roman number, eg CXXIII (i = quit, any case): ";
constexpr std::string_view kNumeralAnswer = "The number in arabic notation is ";
constexpr std::string_view kNumeralError =
    "You made an error, this is not roman notation!";
constexpr std::string_view kIntegerPrompt =
    "Please type in an arabic number, eg 123 (1 = quit): ";
constexpr std::string_view kIntegerAnswer = "The number in roman notation is ";
constexpr std::string_view kFarewell = "Thank you, please come again!";

// The one value that has no numeral: its magnitude does not fit.
constexpr int kNoNumeral = std::numeric_limits<int>::min();

// A rule of '=', the title centred between "= " and " =", and the rule again,
// each line kBannerWidth characters.
void WriteBanner(std::ostream& out) {
  const std::string rule(kBannerWidth, '=');
  const std::size_t nPadding = kBannerWidth - 4 - kTitle.size();
  const std::string left(nPadding / 2, ' ');
  const std::string right(nPadding - nPadding / 2, ' ');
  out << rule << std::endl
      << "= " << left << kTitle << right << " =" << std::endl
      << rule << std::endl;
}

// Prompts are not ended; the flush makes them visible before the read.
void Prompt(std::ostream& out, std::string_view prompt) {
  out << prompt << std::flush;
}

// One pass of the dialogue; returns false when the user has asked to quit.
// `y` carries the numeral's value into the integer half, where a failed read
// leaves it as it was.
bool RunPass(std::istream& in, std::ostream& out, CTessel& x, int& y) {
  x = static_cast<const char*>(nullptr);
  y = 0;
  Prompt(out, kNumeralPrompt);
  try {
    in >> x;
    if (x == 1) return false;
    y = x.GetArabic();
    out << kNumeralAnswer << y << std::endl;
  } catch (const CTessel::EBadRomanInputException&) {
    out << kNumeralError << std::endl;
  }
  // What a failed read did not take stays in the input for the next one.
  in.clear();

  Prompt(out, kIntegerPrompt);
  // Extraction into an int stores 0 or a limit when it fails, so read into a
  // separate variable and keep `y` unless the read succeeds.
  if (int nRead = 0; in >> nRead) y = nRead;
  if (y == 0 || y == 1) return false;
  x = y;
  out << kIntegerAnswer;
  // Writing the value without a numeral would throw after the prefix; its
  // line is ended empty instead and the dialogue goes on.
  if (x != kNoNumeral) out << x;
  out << std::endl;
  in.clear();
  return true;
}

}  // namespace

int RunConverter(std::istream& in, std::ostream& out) {
  if (!SelfTest(out)) return 0;
  WriteBanner(out);
  CTessel x(0);
  int y = 0;
  while (RunPass(in, out, x, y)) {
  }
  out << kFarewell << std::endl;
  return 0;
}
