// The texts that the --in-text benchmarks read: the lines of the labelled
// corpus (tests/in_text/, marks taken out), dense with numerals, and the
// files of a folder of ordinary prose, each repeated to a size; and, for the
// whole-program rows, a text written to a file beside the same text as
// --in-text writes it, for the floor program to write. The files are written
// the first time they are asked for and removed when the set is destroyed;
// the set owns them.
#ifndef BENCH_PROSE_FILES_H
#define BENCH_PROSE_FILES_H

#include <cstddef>
#include <functional>
#include <string>

// The corpus's lines in `szCorpusDir`, marks taken out, repeated to about
// `nBytes` bytes of whole lines.
std::string CorpusProse(const char* szCorpusDir, std::size_t nBytes);

// Every regular file in `szDir`, links left out, in the order of their names so
// that the text is the same wherever the folder holds the same files, repeated
// to about `nBytes` bytes of whole lines; empty when the folder holds none.
std::string FolderProse(const char* szDir, std::size_t nBytes);

struct CProsePair {
  std::string text;       // the prose, the input
  std::string converted;  // what numeral --in-text writes for it
};

class CProseFiles {
 public:
  // `makeText` gives the text; its files go to the system's temporary
  // folder, named after `name` and this process.
  CProseFiles(std::string name, std::function<std::string()> makeText);
  ~CProseFiles();
  CProseFiles(const CProseFiles&) = delete;
  CProseFiles& operator=(const CProseFiles&) = delete;

  // The text's pair, written on the first call.
  const CProsePair& Get();

 private:
  std::string name_;
  std::function<std::string()> makeText_;
  bool bWritten_ = false;
  CProsePair files_;
};

#endif  // BENCH_PROSE_FILES_H
