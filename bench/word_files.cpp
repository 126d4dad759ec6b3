/*
 * Writes the benchmark word files from seeded random values. Each value goes as a decimal integer
 * into one file and as a numeral into the other, so line n of both files holds the same value.
 * CValues chooses the values by sample, and CFileWriter buffers each file in blocks of about 1 MiB
 * before writing them to a mkstemp file under /tmp. CWordFiles caches each pair by its key so that
 * it is written once, and unlinks every file when destroyed. A failed write or mkstemp ends the
 * process through Fail.
 */
#include "bench/word_files.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string_view>

#include "numeral/notation.h"
#include "numeral/scratch_writer.h"

namespace {

[[noreturn]] void Fail() {
  std::perror("roman_bench: cannot write a benchmark input");
  std::exit(1);
}

// A new file under /tmp, filled a block at a time so that ten million
// words need no more memory than a few of them.
class CFileWriter {
 public:
  CFileWriter() : nFd_(mkstemp(szPath_)) {
    if (nFd_ < 0) Fail();
    block_.reserve(kBlock + kLine);
  }
  ~CFileWriter() { close(nFd_); }
  CFileWriter(const CFileWriter&) = delete;
  CFileWriter& operator=(const CFileWriter&) = delete;

  // Each followed by `cEnd`.
  void Integer(std::int32_t n, char cEnd = '\n') {
    // kLine bytes is more than an int32's up to 11 characters; End then places cEnd after the
    // digits and trims the block to the bytes used.
    char* const pOut = Room(kLine);
    End(std::to_chars(pOut, pOut + kLine, n).ptr, cEnd);
  }
  void Numeral(std::int32_t n, const numeral::CNotation& notation,
               char cEnd = '\n') {
    // One byte beyond NumeralRoom holds cEnd; WriteNumeral's returned end lets End trim the room
    // it did not use.
    End(numeral::WriteNumeral(n, notation,
                              Room(numeral::NumeralRoom(n, notation) + 1)),
        cEnd);
  }
  void Text(std::string_view text) {
    std::copy(text.begin(), text.end(), Room(text.size()));
  }
  // Writes out the rest and returns the path.
  std::string Close() {
    WriteOut();
    return szPath_;
  }

 private:
  static constexpr std::size_t kBlock = std::size_t{1} << 20;
  static constexpr std::size_t kLine = 64;  // a decimal integer and its LF

  char* Room(std::size_t nSize) {
    // The block is flushed only once it holds a full block, so it can exceed kBlock by one word; a
    // pointer from Room is valid only until the next Room call, as resize may move the data.
    if (block_.size() >= kBlock) WriteOut();
    const std::size_t nUsed = block_.size();
    block_.resize(nUsed + nSize);
    return block_.data() + nUsed;
  }
  void End(char* pEnd, char cEnd) {
    *pEnd++ = cEnd;
    block_.resize(static_cast<std::size_t>(pEnd - block_.data()));
  }
  void WriteOut() {
    if (write(nFd_, block_.data(), block_.size()) !=
        static_cast<ssize_t>(block_.size()))
      Fail();
    block_.clear();
  }

  char szPath_[32] = "/tmp/roman_bench_words_XXXXXX";
  int nFd_;
  std::string block_;
};

// The value of the sample's next word.
class CValues {
 public:
  CValues(Sample eSample, std::int64_t nLength)
      : eSample_(eSample),
        nLength_(nLength),
        random_(eSample == Sample::kStandard ? 3999 : 32) {}

  std::int32_t Next() {
    switch (eSample_) {
      case Sample::kStandard:
        return std::uniform_int_distribution<std::int32_t>(1, 3999)(random_);
      case Sample::kVinculum: {
        // A digit count from 1 to 10 is drawn first, then a value of that many digits, so short
        // and long values are about equally common; for 10 digits the top is capped at 2147483647,
        // giving 1000000000 to 2147483647.
        const int nDigits = std::uniform_int_distribution<int>(1, 10)(random_);
        std::int64_t nLow = 1;
        for (int i = 1; i < nDigits; ++i) nLow *= 10;
        const std::int64_t nHigh = std::min<std::int64_t>(
            nLow * 10 - 1, std::numeric_limits<std::int32_t>::max());
        return static_cast<std::int32_t>(
            std::uniform_int_distribution<std::int64_t>(nLow, nHigh)(random_));
      }
      case Sample::kRepeatedM: break;
    }
    // kRepeatedM always gives nLength thousands: nLength 100 gives 100000.
    return static_cast<std::int32_t>(nLength_ * 1000);
  }

 private:
  Sample eSample_;
  std::int64_t nLength_;
  std::mt19937 random_;
};

}  // namespace

CWordFiles::~CWordFiles() {
  for (const auto& [key, pair] : pairs_) {
    unlink(pair.integers.c_str());
    unlink(pair.numerals.c_str());
  }
  for (const auto& [key, pair] : laid_) {
    unlink(pair.integers.c_str());
    unlink(pair.numerals.c_str());
  }
}

const CWordPair& CWordFiles::Laid(Layout eLayout, std::int64_t nWords) {
  const auto key = std::make_pair(eLayout, nWords);
  if (const auto found = laid_.find(key); found != laid_.end())
    return found->second;
  CFileWriter integers, numerals;
  CValues values(Sample::kStandard, 0);
  // This generator has its own seed, separate from the values', and picks the run after each word,
  // so both the layout and the values repeat across runs.
  std::mt19937 random(10);
  // One of "", "\t", " \t" and "  " before each blank, in kRuns.
  constexpr std::string_view kRunStarts[] = {"", "\t", " \t", "  "};
  for (std::int64_t i = 0; i < nWords; ++i) {
    const std::int32_t n = values.Next();
    if (eLayout == Layout::kCsv) {
      // id,title,year,pages,price: the year is the word.
      const std::string before =
          std::to_string(i) + ",Title " + std::to_string(i % 977) + ",";
      std::string after = ",";
      after.append(std::to_string(100 + i % 900))
          .append(",")
          .append(std::to_string(i % 50))
          .append(".99\n");
      integers.Text(before);
      numerals.Text(before);
      integers.Integer(n, ',');
      numerals.Numeral(n, numeral::CNotation{}, ',');
      // `after` starts with the comma that Integer and Numeral already wrote as cEnd, so only the
      // rest is added: for i 1234 the line reads 1234,Title 257,<year>,434,34.99.
      integers.Text(after.substr(1));
      numerals.Text(after.substr(1));
      continue;
    }
    // Every tenth word (i % 10 == 9) ends its line with a newline; the others end with a blank.
    const char cEnd = i % 10 == 9 ? '\n' : ' ';
    if (eLayout == Layout::kTenWithRuns && cEnd == ' ') {
      const std::string_view run = kRunStarts[random() % 4];
      // The run's first character ends the word, its other characters follow, and a non-empty run
      // gets a trailing blank: " \t" yields blank, tab, blank, "  " yields three blanks, and an
      // empty run one blank.
      integers.Integer(n, run.empty() ? ' ' : run[0]);
      numerals.Numeral(n, numeral::CNotation{}, run.empty() ? ' ' : run[0]);
      if (run.size() > 1) {
        integers.Text(run.substr(1));
        numerals.Text(run.substr(1));
      }
      if (!run.empty()) {
        integers.Text(" ");
        numerals.Text(" ");
      }
      continue;
    }
    integers.Integer(n, cEnd);
    numerals.Numeral(n, numeral::CNotation{}, cEnd);
  }
  // Both files are written out by Close before the pair is stored; the writers' destructors then
  // close the descriptors, and the files stay until ~CWordFiles unlinks them.
  return laid_[key] = CWordPair{integers.Close(), numerals.Close()};
}

const CWordPair& CWordFiles::Pair(Sample eSample, std::int64_t nWords,
                                  std::int64_t nLength) {
  // The length is zeroed for samples that ignore it, so calls differing only in nLength share one
  // pair.
  if (eSample != Sample::kRepeatedM) nLength = 0;
  const auto key = std::make_tuple(eSample, nWords, nLength);
  if (const auto found = pairs_.find(key); found != pairs_.end())
    return found->second;
  const numeral::CNotation notation =
      eSample == Sample::kVinculum ? kVinculumNotation : numeral::CNotation{};
  CFileWriter integers, numerals;
  CValues values(eSample, nLength);
  for (std::int64_t i = 0; i < nWords; ++i) {
    const std::int32_t n = values.Next();
    integers.Integer(n);
    numerals.Numeral(n, notation);
  }
  return pairs_[key] = CWordPair{integers.Close(), numerals.Close()};
}
