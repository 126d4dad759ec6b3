// The rules of --in-text measured on the labelled corpus of tests/in_text/:
// precision and recall of the numerals converted, by kind and overall, on
// the part the rules were tuned on and on the part held out, held to
// floors a little under what they measure. The table is printed for the
// record.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "cli/in_text/text_numerals.h"
#include "numeral/notation.h"

namespace {

// A corpus line: "kind<TAB>text", the numerals that stand for numbers
// marked [[XIV]].
struct CLabelledLine {
  std::string kind;
  std::string text;                // the marks taken out
  std::set<std::size_t> numerals;  // the offsets of the marked ones
  std::string expected;            // the text as --in-text should write it
};

CLabelledLine ParseLine(const std::string& line) {
  CLabelledLine labelled;
  const std::size_t nTab = line.find('\t');
  labelled.kind = line.substr(0, nTab);
  const std::string marked = line.substr(nTab + 1);
  for (std::size_t i = 0; i < marked.size();) {
    const std::size_t nOpen = marked.find("[[", i);
    const std::size_t nClose =
        nOpen == std::string::npos ? nOpen : marked.find("]]", nOpen);
    if (nClose == std::string::npos) {
      labelled.text += marked.substr(i);
      labelled.expected += marked.substr(i);
      break;
    }
    labelled.text += marked.substr(i, nOpen - i);
    labelled.expected += marked.substr(i, nOpen - i);
    const std::string numeral = marked.substr(nOpen + 2, nClose - nOpen - 2);
    labelled.numerals.insert(labelled.text.size());
    labelled.text += numeral;
    labelled.expected += std::to_string(numeral::ReadNumeral(numeral).nValue);
    i = nClose + 2;
  }
  return labelled;
}

// Records where the converted words lie in the input.
class CRecordingSink final : public cli::CTextSink {
 public:
  void Write(std::string_view bytes) override {
    text.append(bytes);
    nInput_ += bytes.size();
  }
  void Converted(std::string_view original,
                 std::string_view replacement) override {
    converted.insert(nInput_);
    text.append(replacement);
    nInput_ += original.size();
  }
  std::string text;
  std::set<std::size_t> converted;

 private:
  std::size_t nInput_ = 0;
};

struct CCounts {
  int nTruePositive = 0;
  int nFalsePositive = 0;
  int nFalseNegative = 0;
  int nLines = 0;
  [[nodiscard]] double Precision() const {
    const int n = nTruePositive + nFalsePositive;
    return n == 0 ? 1.0 : static_cast<double>(nTruePositive) / n;
  }
  [[nodiscard]] double Recall() const {
    const int n = nTruePositive + nFalseNegative;
    return n == 0 ? 1.0 : static_cast<double>(nTruePositive) / n;
  }
};

// Measures one part, from its files; each line is a text of its own.
std::map<std::string, CCounts> Measure(const std::vector<std::string>& files) {
  std::map<std::string, CCounts> counts;
  for (const std::string& name : files) {
    std::ifstream file(std::string(IN_TEXT_CORPUS_DIR) + "/" + name,
                       std::ios::binary);
    EXPECT_TRUE(file) << name;
    std::string line;
    int nLine = 0;
    while (std::getline(file, line)) {
      ++nLine;
      if (line.empty()) continue;
      const CLabelledLine labelled = ParseLine(line);
      cli::CTextNumerals converter(cli::TextDirection::kToNumber);
      CRecordingSink sink;
      converter.Feed(labelled.text, sink);
      converter.Finish(sink);
      CCounts& kind = counts[labelled.kind];
      CCounts& all = counts["all"];
      for (CCounts* pCounts : {&kind, &all}) {
        ++pCounts->nLines;
        for (const std::size_t nAt : sink.converted)
          ++(labelled.numerals.contains(nAt) ? pCounts->nTruePositive
                                             : pCounts->nFalsePositive);
        for (const std::size_t nAt : labelled.numerals)
          pCounts->nFalseNegative += !sink.converted.contains(nAt);
      }
      // Where it converts what it should, it writes what it should.
      if (sink.converted == labelled.numerals) {
        EXPECT_EQ(sink.text, labelled.expected) << name << ":" << nLine;
      }
    }
  }
  return counts;
}

void Print(const char* szPart, const std::map<std::string, CCounts>& counts) {
  std::printf(
      "%s: kind, lines, converted right, wrongly, missed, "
      "precision, recall\n",
      szPart);
  for (const auto& [kind, c] : counts)
    std::printf("  %-8s %4d %4d %3d %3d  %.3f  %.3f\n", kind.c_str(), c.nLines,
                c.nTruePositive, c.nFalsePositive, c.nFalseNegative,
                c.Precision(), c.Recall());
}

TEST(TextNumeralsCorpus, TuningPartKeepsItsFloors) {
  const auto counts = Measure({"tuning_real.txt", "tuning_written.txt"});
  Print("tuning", counts);
  EXPECT_GE(counts.at("all").Precision(), 0.99);
  EXPECT_GE(counts.at("all").Recall(), 0.95);
}

TEST(TextNumeralsCorpus, HeldOutPartKeepsItsFloors) {
  const auto counts = Measure({"held_out_real.txt", "held_out_written.txt"});
  Print("held out", counts);
  EXPECT_GE(counts.at("all").Precision(), 0.98);
  EXPECT_GE(counts.at("all").Recall(), 0.95);
}

}  // namespace
