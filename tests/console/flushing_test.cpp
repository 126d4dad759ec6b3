// The dialogue flushes every line it ends and every prompt before it reads.
// The fixture plays a terminal: the output records what has been flushed,
// and the input hands over one line at a time, noting what was visible then.
#include <gtest/gtest.h>

#include <istream>
#include <ostream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "console/dialogue.h"
#include "console/self_test.h"
#include "console/texts.h"

namespace {

class CTerminalOutput : public std::streambuf {
 public:
  std::string visible;          // flushed so far
  std::string pending;          // written but not flushed
  int nWritesAfterNewline = 0;  // bytes written behind an unflushed line end

 protected:
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof()))
      Append(std::string(1, traits_type::to_char_type(c)));
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    Append(std::string(s, static_cast<std::size_t>(n)));
    return n;
  }
  int sync() override {
    visible += pending;
    pending.clear();
    return 0;
  }

 private:
  void Append(const std::string& text) {
    if (!pending.empty() && pending.back() == '\n') ++nWritesAfterNewline;
    pending += text;
  }
};

class CTerminalInput : public std::streambuf {
 public:
  CTerminalInput(std::vector<std::string> lines, const CTerminalOutput& output)
      : lines_(std::move(lines)), output_(output) {}

  // For each read that had to wait for input: whether anything written was
  // still unflushed, and the last line visible on the terminal.
  struct CWait {
    bool bUnflushed;
    std::string lastLine;
  };
  std::vector<CWait> waits;

 protected:
  int_type underflow() override {
    const std::string& seen = output_.visible;
    waits.push_back(
        {!output_.pending.empty(), seen.substr(seen.find_last_of('\n') + 1)});
    if (nNext_ == lines_.size()) return traits_type::eof();
    current_ = lines_[nNext_++];
    setg(current_.data(), current_.data(), current_.data() + current_.size());
    return traits_type::to_int_type(current_[0]);
  }

 private:
  std::vector<std::string> lines_;
  std::size_t nNext_ = 0;
  std::string current_;
  const CTerminalOutput& output_;
};

const std::string kNumeralPrompt(texts::kNumeralPrompt);
const std::string kIntegerPrompt(texts::kIntegerPrompt);

TEST(ConverterDialogue, ShowsEachPromptBeforeWaitingAndFlushesEveryLine) {
  CTerminalOutput outputBuffer;
  CTerminalInput inputBuffer({"xiv\n", "1998\n", "abc\n", "7\n"}, outputBuffer);
  std::ostream out(&outputBuffer);
  std::istream in(&inputBuffer);

  EXPECT_EQ(RunConverter(in, out, SelfTest), Ending::kFarewell);

  // Four lines typed, then end of input at the numeral prompt and again at
  // the integer prompt.
  const std::string kExpected[] = {kNumeralPrompt, kIntegerPrompt,
                                   kNumeralPrompt, kIntegerPrompt,
                                   kNumeralPrompt, kIntegerPrompt};
  ASSERT_EQ(inputBuffer.waits.size(), std::size(kExpected));
  for (std::size_t i = 0; i < std::size(kExpected); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(inputBuffer.waits[i].bUnflushed);
    EXPECT_EQ(inputBuffer.waits[i].lastLine, kExpected[i]);
  }
  EXPECT_EQ(outputBuffer.nWritesAfterNewline, 0);
  EXPECT_EQ(outputBuffer.pending, "");
}

}  // namespace
