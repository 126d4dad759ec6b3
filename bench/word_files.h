// The word files that the filter and in-process benchmarks read: for each
// sample and number of words, one file of the integers, one line each, and
// one of their numerals, so that each file holds the answers to the other.
// A file is written the first time it is asked for and removed when the
// set is destroyed; the set owns its files, and the paths it hands out stay
// valid for as long as it lives.
#ifndef BENCH_WORD_FILES_H
#define BENCH_WORD_FILES_H

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "numeral/notation.h"

enum class Sample {
  kStandard,   // integers from 1 to 3999 at random, and their numerals
  kVinculum,   // values spread over the 32-bit range, about as many of each
               // number of digits, and their vinculum texts
  kRepeatedM,  // nLength thousands every time, and nLength M each
};

// Lines of several words, from the integers of kStandard: the integers
// laid out so, and the same lines with their numerals.
enum class Layout {
  kTenSpaced,    // ten words a line, one blank between two
  kTenWithRuns,  // ten words a line, runs of one to three blanks and tabs
  kCsv,          // id,title,year,pages,price: the year is the word
};

// How the numerals of the kVinculum sample are written.
inline constexpr numeral::CNotation kVinculumNotation{
    numeral::Letters::kAscii, numeral::LetterCase::kUpper,
    numeral::LargeValues::kVinculum};

// One sample's two files.
struct CWordPair {
  std::string integers;
  std::string numerals;
};

// The four directions of the filter benchmarks, each one file of a sample;
// the other file of the pair holds its answers.
struct CDirection {
  const char* szName;  // ToRoman, ToNumber, ToVinculum, FromVinculum
  Sample eSample;
  bool bNumerals;  // the input is the numerals, the answers the integers

  [[nodiscard]] const std::string& Words(const CWordPair& pair) const {
    return bNumerals ? pair.numerals : pair.integers;
  }
  [[nodiscard]] const std::string& Answers(const CWordPair& pair) const {
    return bNumerals ? pair.integers : pair.numerals;
  }
  // numeral writes vinculum texts only when asked; the C filter reads and
  // writes the thousands of this sample with bars only when asked.
  [[nodiscard]] bool NumeralWritesVinculum() const {
    return eSample == Sample::kVinculum && !bNumerals;
  }
  [[nodiscard]] bool CFilterVinculum() const {
    return eSample == Sample::kVinculum;
  }
};
inline constexpr CDirection kDirections[] = {
    {"ToRoman", Sample::kStandard, false},
    {"ToNumber", Sample::kStandard, true},
    {"ToVinculum", Sample::kVinculum, false},
    {"FromVinculum", Sample::kVinculum, true},
};

class CWordFiles {
 public:
  CWordFiles() = default;
  ~CWordFiles();
  CWordFiles(const CWordFiles&) = delete;
  CWordFiles& operator=(const CWordFiles&) = delete;

  // The files of `nWords` words of `eSample`; `nLength` counts the M of
  // kRepeatedM and is ignored otherwise. The same sample and size give the
  // same words in every run.
  const CWordPair& Pair(Sample eSample, std::int64_t nWords,
                        std::int64_t nLength = 0);
  // The files of `nWords` words laid out as `eLayout` says.
  const CWordPair& Laid(Layout eLayout, std::int64_t nWords);

 private:
  std::map<std::tuple<Sample, std::int64_t, std::int64_t>, CWordPair> pairs_;
  std::map<std::pair<Layout, std::int64_t>, CWordPair> laid_;
};

#endif  // BENCH_WORD_FILES_H
