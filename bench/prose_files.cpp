#include "bench/prose_files.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "cli/in_text/text_numerals.h"

namespace {

constexpr const char* kCorpusFiles[] = {"tuning_real.txt", "tuning_written.txt",
                                        "held_out_real.txt",
                                        "held_out_written.txt"};

// The corpus's texts, one a line, without the kinds and the marks.
std::string CorpusLines(const std::string& dir) {
  std::string lines;
  for (const char* szName : kCorpusFiles) {
    std::ifstream file(dir + "/" + szName, std::ios::binary);
    if (!file) throw std::runtime_error(dir + "/" + szName + ": cannot read");
    std::string line;
    while (std::getline(file, line)) {
      std::string text = line.substr(line.find('\t') + 1);
      for (const char* szMark : {"[[", "]]"})
        for (std::size_t i; (i = text.find(szMark)) != std::string::npos;)
          text.erase(i, 2);
      lines += text + '\n';
    }
  }
  return lines;
}

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary);
  file.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (!file) throw std::runtime_error(path + ": cannot write");
}

}  // namespace

std::string CorpusProse(const char* szCorpusDir, std::size_t nBytes) {
  const std::string lines = CorpusLines(szCorpusDir);
  std::string text;
  const std::size_t nCopies = nBytes / lines.size() + 1;
  text.reserve(nCopies * lines.size());
  for (std::size_t i = 0; i < nCopies; ++i) text += lines;
  return text;
}

CProseFiles::CProseFiles(const char* szCorpusDir) : corpusDir_(szCorpusDir) {}

CProseFiles::~CProseFiles() {
  if (nBytes_ == 0) return;
  std::remove(files_.text.c_str());
  std::remove(files_.converted.c_str());
}

const CProsePair& CProseFiles::Get(std::size_t nBytes) {
  if (nBytes_ == nBytes) return files_;
  const auto dir = std::filesystem::temp_directory_path();
  CProsePair pair{
      (dir / ("roman_bench_prose_" + std::to_string(nBytes))).string(),
      (dir / ("roman_bench_prose_" + std::to_string(nBytes) + "_converted"))
          .string()};
  const std::string text = CorpusProse(corpusDir_.c_str(), nBytes);
  WriteFile(pair.text, text);
  // Converted whole, as the program converts it: the words at the end of
  // one copy are the context of the next one's first.
  WriteFile(pair.converted, cli::CTextNumerals::ConvertText(
                                text, cli::TextDirection::kToNumber));
  if (nBytes_ != 0) {
    std::remove(files_.text.c_str());
    std::remove(files_.converted.c_str());
  }
  files_ = pair;
  nBytes_ = nBytes;
  return files_;
}
