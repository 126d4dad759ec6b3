#include "console/dialogue.h"

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "console/texts.h"
#include "io/fd_streams.h"
#include "numeral/notation.h"  // kNoNumeral, the one value without a numeral
#include "numeral/tessel.h"

namespace {

using namespace texts;

constexpr std::size_t kBannerWidth = 79;
constexpr std::string_view kTitle =
    "Roman numeral converter: numerals to numbers and back";
static_assert(kTitle.size() + 4 <= kBannerWidth);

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

// How a pass tells a failed read from the end of input: badbit, which a
// stream sets when its buffer throws, or the failure that our own input
// buffer keeps; `pInput` is that buffer, or null for any other stream.
bool ReadFailed(const std::istream& in, const io::CInputBuffer* pInput) {
  return in.bad() || (pInput != nullptr && pInput->Error() != 0);
}

// One pass of the dialogue; returns how the program ends when it ends here,
// and nothing when the dialogue goes on. `y` carries the numeral's value into
// the integer half, where a failed read leaves it as it was.
std::optional<Ending> RunPass(std::istream& in, const io::CInputBuffer* pInput,
                              std::ostream& out, CTessel& x, int& y) {
  x = static_cast<const char*>(nullptr);
  y = 0;
  Prompt(out, kNumeralPrompt);
  // Every read follows a prompt, so a failed write is seen before the read.
  if (!out) return Ending::kOutputFailed;
  bool bRefused = false;
  try {
    in >> x;
  } catch (const CTessel::EBadRomanInputException&) {
    bRefused = true;
  }
  // A read that failed within the token ends the dialogue before the token,
  // cut short, is answered or refused.
  if (ReadFailed(in, pInput)) return Ending::kInputFailed;
  if (bRefused) {
    out << kNumeralError << std::endl;
  } else {
    if (x == 1) return Ending::kFarewell;
    y = x.GetArabic();
    out << kNumeralAnswer << y << std::endl;
  }
  // What a failed read did not take stays in the input for the next one.
  in.clear();

  Prompt(out, kIntegerPrompt);
  if (!out) return Ending::kOutputFailed;
  // Extraction into an int stores 0 or a limit when it fails, so read into a
  // separate variable and keep `y` unless the read succeeds.
  if (int nRead = 0; in >> nRead) y = nRead;
  if (ReadFailed(in, pInput)) return Ending::kInputFailed;
  if (y == 0 || y == 1) return Ending::kFarewell;
  x = y;
  out << kIntegerAnswer;
  // Writing the value without a numeral would throw after the prefix; its
  // line is ended empty instead and the dialogue goes on.
  if (x != numeral::kNoNumeral) out << x;
  out << std::endl;
  in.clear();
  return std::nullopt;
}

Ending Run(std::istream& in, const io::CInputBuffer* pInput, std::ostream& out,
           SelfTestRoutine selfTest) {
  const bool bPassed = selfTest(out);
  if (!out) return Ending::kOutputFailed;
  if (!bPassed) return Ending::kSelfTestFailed;
  WriteBanner(out);
  CTessel x(0);
  int y = 0;
  std::optional<Ending> ending;
  do {
    ending = RunPass(in, pInput, out, x, y);
  } while (!ending);
  if (*ending != Ending::kFarewell) return *ending;
  out << kFarewell << std::endl;
  return out ? Ending::kFarewell : Ending::kOutputFailed;
}

}  // namespace

Ending RunConverter(io::CInputBuffer& input, std::ostream& out,
                    SelfTestRoutine selfTest) {
  std::istream in(&input);
  in.tie(&out);
  return Run(in, &input, out, selfTest);
}

Ending RunConverter(std::istream& in, std::ostream& out,
                    SelfTestRoutine selfTest) {
  return Run(in, nullptr, out, selfTest);
}
