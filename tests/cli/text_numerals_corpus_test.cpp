// The rules of --in-text measured on the labelled corpus of tests/in_text/:
// precision and recall of the numerals converted, and the lines that come
// out exactly as labelled (the traps' figure), by part, kind and source.
// Every tuning_*.txt and held_out_*.txt file is measured and printed for
// the record; the first files of each part, and each whole part since the
// rules were tuned for the files added later, are held to floors a little
// under what they measure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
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
  int nLinesRight = 0;  // the whole line written as labelled
  [[nodiscard]] double Precision() const {
    const int n = nTruePositive + nFalsePositive;
    return n == 0 ? 1.0 : static_cast<double>(nTruePositive) / n;
  }
  [[nodiscard]] double Recall() const {
    const int n = nTruePositive + nFalseNegative;
    return n == 0 ? 1.0 : static_cast<double>(nTruePositive) / n;
  }
};

// The kinds of tests/in_text/README.md: the numerals' and the traps'.
const std::set<std::string> kKinds = {"regnal", "section", "event",   "year",
                                      "page",   "ordinal", "pronoun", "initial",
                                      "word",   "unit",    "code"};

struct CMeasure {
  std::map<std::string, CCounts> byKind;  // and "all"
  std::map<std::string, CCounts> byFile;
};

// Measures the files given; each line is a text of its own.
CMeasure Measure(const std::vector<std::string>& files) {
  CMeasure counts;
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
      EXPECT_TRUE(kKinds.contains(labelled.kind)) << name << ":" << nLine;
      cli::CTextNumerals converter(cli::TextDirection::kToNumber);
      CRecordingSink sink;
      converter.Feed(labelled.text, sink);
      converter.Finish(sink);
      const bool bRight = sink.text == labelled.expected;
      for (CCounts* pCounts : {&counts.byKind[labelled.kind],
                               &counts.byKind["all"], &counts.byFile[name]}) {
        ++pCounts->nLines;
        pCounts->nLinesRight += bRight;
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

void Print(const std::string& title,
           const std::map<std::string, CCounts>& counts) {
  std::printf(
      "%s: lines, lines right, converted right, wrongly, missed, "
      "precision, recall\n",
      title.c_str());
  for (const auto& [name, c] : counts)
    std::printf("  %-28s %4d %4d %4d %3d %3d  %.3f  %.3f\n", name.c_str(),
                c.nLines, c.nLinesRight, c.nTruePositive, c.nFalsePositive,
                c.nFalseNegative, c.Precision(), c.Recall());
}

// The corpus's files whose names start with the part's prefix, in order.
std::vector<std::string> PartFiles(std::string_view prefix) {
  std::vector<std::string> files;
  for (const auto& entry :
       std::filesystem::directory_iterator(IN_TEXT_CORPUS_DIR)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(prefix) && name.ends_with(".txt"))
      files.push_back(name);
  }
  std::sort(files.begin(), files.end());
  return files;
}

// The first files of each part, which the floors hold.
const std::vector<std::string> kFirstTuning = {"tuning_real.txt",
                                               "tuning_written.txt"};
const std::vector<std::string> kFirstHeldOut = {"held_out_real.txt",
                                                "held_out_written.txt"};

TEST(TextNumeralsCorpus, TuningPartKeepsItsFloors) {
  const auto counts = Measure(kFirstTuning);
  Print("tuning, first files, by kind", counts.byKind);
  EXPECT_GE(counts.byKind.at("all").Precision(), 0.99);
  EXPECT_GE(counts.byKind.at("all").Recall(), 0.95);
}

TEST(TextNumeralsCorpus, WholeTuningPartKeepsItsFloors) {
  const auto counts = Measure(PartFiles("tuning_"));
  EXPECT_GE(counts.byKind.at("all").Precision(), 0.99);
  EXPECT_GE(counts.byKind.at("all").Recall(), 0.95);
}

TEST(TextNumeralsCorpus, HeldOutPartKeepsItsFloors) {
  const auto counts = Measure(kFirstHeldOut);
  Print("held out, first files, by kind", counts.byKind);
  EXPECT_GE(counts.byKind.at("all").Precision(), 0.98);
  EXPECT_GE(counts.byKind.at("all").Recall(), 0.95);
}

// Measured once after the rules were tuned for the tuning part's later
// files, no longer blind: precision 0.967, recall 0.951 (the later files
// alone 0.860 and 0.845; tests/in_text/README.md).
TEST(TextNumeralsCorpus, WholeHeldOutPartKeepsItsFloors) {
  const auto counts = Measure(PartFiles("held_out_"));
  EXPECT_GE(counts.byKind.at("all").Precision(), 0.96);
  EXPECT_GE(counts.byKind.at("all").Recall(), 0.94);
}

// Every file of each part is read and its lines well formed; a file of the
// folder that belongs to no part would be measured by no test.
TEST(TextNumeralsCorpus, EveryFileIsMeasuredByPartKindAndSource) {
  struct CPart {
    const char* szPrefix;
    const char* szName;
    const std::vector<std::string>* pFirst;
  };
  const CPart parts[] = {{"tuning_", "tuning", &kFirstTuning},
                         {"held_out_", "held out", &kFirstHeldOut}};
  std::size_t nFiles = 0;
  for (const CPart& part : parts) {
    const std::vector<std::string> files = PartFiles(part.szPrefix);
    nFiles += files.size();
    std::vector<std::string> later;
    // The algorithms of <algorithm>, not std::ranges, which libc++ 14
    // lacks.
    std::copy_if(files.begin(), files.end(), std::back_inserter(later),
                 [&](const std::string& file) {
                   return std::find(part.pFirst->begin(), part.pFirst->end(),
                                    file) == part.pFirst->end();
                 });
    const CMeasure counts = Measure(files);
    const std::string name = part.szName;
    Print(name + ", whole part, by kind", counts.byKind);
    if (!later.empty())
      Print(name + ", files added later, by kind", Measure(later).byKind);
    Print(name + ", by source", counts.byFile);
  }
  EXPECT_EQ(nFiles, PartFiles("").size());
}

}  // namespace
