// A failed read ends the dialogue at once, wherever it happens: within a
// numeral that would be refused, too, nothing more is written after the
// prompt that the read followed. The input is a buffer that hands out some
// bytes and then fails, keeping the failure as the program's buffer does.
#include <gtest/gtest.h>

#include <cerrno>
#include <sstream>
#include <string>
#include <utility>

#include "console/dialogue.h"
#include "console/texts.h"
#include "io/fd_streams.h"

namespace {

class CFailingInput : public io::CInputBuffer {
 public:
  explicit CFailingInput(std::string bytes) : bytes_(std::move(bytes)) {}
  [[nodiscard]] int Error() const noexcept override { return nError_; }

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (bytes_.empty() || egptr() != nullptr) {
      nError_ = EIO;
      return traits_type::eof();
    }
    setg(bytes_.data(), bytes_.data(), bytes_.data() + bytes_.size());
    return traits_type::to_int_type(*gptr());
  }

 private:
  std::string bytes_;
  int nError_ = 0;
};

bool NoSelfTest(std::ostream&) { return true; }

TEST(ConverterReadFailure, EndsTheDialogueRightAfterThePromptItFollowed) {
  using namespace texts;
  const std::string numeralPrompt(kNumeralPrompt);
  const std::string integerPrompt(kIntegerPrompt);
  const std::string refusal = std::string(kNumeralError) + "\n";
  const struct {
    std::string bytes;     // handed out before the read fails
    std::string expected;  // written after the banner
  } kCases[] = {
      {"", numeralPrompt},
      {"xiiz", numeralPrompt},  // a numeral cut short that would be refused
      {"xiv", numeralPrompt},
      {"xiv\n12",
       numeralPrompt + std::string(kNumeralAnswer) + "14\n" + integerPrompt},
      {"xiiz\n1", numeralPrompt + refusal + integerPrompt},
      {"xiv 12\nxii", numeralPrompt + std::string(kNumeralAnswer) + "14\n" +
                          integerPrompt + std::string(kIntegerAnswer) +
                          "XII\n" + numeralPrompt},
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.bytes);
    CFailingInput input(row.bytes);
    std::ostringstream out;
    EXPECT_EQ(RunConverter(input, out, NoSelfTest), Ending::kInputFailed);
    EXPECT_EQ(input.Error(), EIO);
    const std::string written = out.str();
    std::size_t nBanner = 0;  // three lines
    for (int i = 0; i < 3; ++i) nBanner = written.find('\n', nBanner) + 1;
    EXPECT_EQ(written.substr(nBanner), row.expected);
  }
}

}  // namespace
