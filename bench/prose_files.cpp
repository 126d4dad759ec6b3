/*
 * Builds the --in-text benchmark texts and writes each one to a temporary file, with its converted
 * form beside it. CorpusLines reads the four corpus files. From each line it keeps the text after
 * the first tab and strips every "[[" and "]]". FolderProse joins a folder's regular files in name
 * order. Both pass their lines to Repeated to reach the asked size. CProseFiles holds a text maker
 * and writes the pair on the first Get. Later calls return the same paths, and the destructor
 * removes both files only once Get has named them.
 */
#include "bench/prose_files.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "cli/in_text/text_numerals.h"

namespace {

constexpr const char* kCorpusFiles[] = {"tuning_real.txt", "tuning_written.txt",
                                        "held_out_real.txt",
                                        "held_out_written.txt"};

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  // Only the input stream's state is checked, so this catches a file that could not be opened; the
  // copy's own failure would show on `text`, not `file`.
  if (!file) throw std::runtime_error(path + ": cannot read");
  return std::move(text).str();
}

// The corpus's texts, one a line, without the kinds and the marks.
std::string CorpusLines(const std::string& dir) {
  std::string lines;
  for (const char* szName : kCorpusFiles) {
    std::istringstream file(ReadFile(dir + "/" + szName));
    std::string line;
    while (std::getline(file, line)) {
      // With no tab on the line, find gives npos, and npos + 1 wraps to 0, so the whole line is
      // kept as text.
      std::string text = line.substr(line.find('\t') + 1);
      for (const char* szMark : {"[[", "]]"})
        for (std::size_t i; (i = text.find(szMark)) != std::string::npos;)
          text.erase(i, 2);
      lines += text + '\n';
    }
  }
  return lines;
}

// `lines` repeated to about `nBytes` bytes; whole lines as long as `lines`
// ends with one.
std::string Repeated(const std::string& lines, std::size_t nBytes) {
  std::string text;
  if (lines.empty()) return text;
  // One copy more than fits, so the result is at least nBytes long: 250 bytes of lines and nBytes
  // 1000 give 5 copies, 1250 bytes.
  const std::size_t nCopies = nBytes / lines.size() + 1;
  text.reserve(nCopies * lines.size());
  for (std::size_t i = 0; i < nCopies; ++i) text += lines;
  return text;
}

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary);
  file.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (!file) throw std::runtime_error(path + ": cannot write");
}

}  // namespace

std::string CorpusProse(const char* szCorpusDir, std::size_t nBytes) {
  return Repeated(CorpusLines(szCorpusDir), nBytes);
}

std::string FolderProse(const char* szDir, std::size_t nBytes) {
  std::error_code error;
  std::vector<std::filesystem::path> paths;
  // The error_code overloads do not throw, so a missing or unreadable folder yields no entries and
  // thus an empty text.
  for (const auto& entry : std::filesystem::directory_iterator(szDir, error))
    // Links left out, as they repeat a file that is there already.
    if (std::filesystem::is_regular_file(entry.symlink_status(error)))
      paths.push_back(entry.path());
  // Sorting by path makes the joined text independent of the order in which the directory happens
  // to list its entries.
  std::sort(paths.begin(), paths.end());
  std::string lines;
  for (const auto& path : paths) {
    lines += ReadFile(path.string());
    // A file without a final newline gets one, so its last line does not run into the next file's
    // first line.
    if (!lines.empty() && lines.back() != '\n') lines += '\n';
  }
  return Repeated(lines, nBytes);
}

CProseFiles::CProseFiles(std::string name,
                         std::function<std::string()> makeText)
    : name_(std::move(name)), makeText_(std::move(makeText)) {}

CProseFiles::~CProseFiles() {
  if (!bWritten_) return;
  std::remove(files_.text.c_str());
  std::remove(files_.converted.c_str());
}

const CProsePair& CProseFiles::Get() {
  if (bWritten_) return files_;
  // The process id in the name keeps two benchmark processes running at once from writing over
  // each other's files.
  const std::string base =
      (std::filesystem::temp_directory_path() /
       ("roman_bench_" + name_ + "_" + std::to_string(getpid())))
          .string();
  files_ = CProsePair{base, base + "_converted"};
  bWritten_ = true;
  const std::string text = makeText_();
  WriteFile(files_.text, text);
  // Converted whole, as the program converts it: the words at the end of
  // one copy are the context of the next one's first.
  WriteFile(files_.converted, cli::CTextNumerals::ConvertText(
                                  text, cli::TextDirection::kToNumber));
  return files_;
}
