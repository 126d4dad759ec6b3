// The prose that the --in-text benchmark reads: the lines of the labelled
// corpus (tests/in_text/, marks taken out) repeated to a size, and the same
// text as --in-text writes it, for the floor program to write. The files
// are written the first time they are asked for and removed when the set is
// destroyed; the set owns them.
#ifndef BENCH_PROSE_FILES_H
#define BENCH_PROSE_FILES_H

#include <cstddef>
#include <string>

// The corpus's lines in `szCorpusDir`, marks taken out, repeated to about
// `nBytes` bytes of whole lines.
std::string CorpusProse(const char* szCorpusDir, std::size_t nBytes);

struct CProsePair {
  std::string text;       // the prose, the input
  std::string converted;  // what numeral --in-text writes for it
};

class CProseFiles {
 public:
  // `szCorpusDir` holds the corpus files; the files go to the system's
  // temporary folder.
  explicit CProseFiles(const char* szCorpusDir);
  ~CProseFiles();
  CProseFiles(const CProseFiles&) = delete;
  CProseFiles& operator=(const CProseFiles&) = delete;

  // The pair of about `nBytes` bytes of prose, whole lines.
  const CProsePair& Get(std::size_t nBytes);

 private:
  std::string corpusDir_;
  std::size_t nBytes_ = 0;
  CProsePair files_;
};

#endif  // BENCH_PROSE_FILES_H
