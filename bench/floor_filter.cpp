// The floor under every filter: a program that reads the same input and
// writes the same answers as numeral and converts nothing. Run as
// `floor_filter ANSWERS <INPUT`, it reads standard input to its end in
// 64 KiB blocks with read(2), then writes the file ANSWERS, which already
// holds the answers, to standard output in 64 KiB blocks with write(2).
// What a filter takes beyond this is the cost of its conversions; what
// this takes is reading, writing and starting a process.
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr unsigned kBlock = 65536;
char gBlock[kBlock];

bool WriteAll(const char* p, ssize_t n) {
  while (n > 0) {
    const ssize_t nWritten = write(1, p, static_cast<size_t>(n));
    if (nWritten <= 0) return false;
    p += nWritten;
    n -= nWritten;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  ssize_t n = 0;
  while ((n = read(0, gBlock, kBlock)) > 0) {
  }
  if (n < 0) return 1;
  const int nAnswers = open(argv[1], O_RDONLY);
  if (nAnswers < 0) return 1;
  while ((n = read(nAnswers, gBlock, kBlock)) > 0)
    if (!WriteAll(gBlock, n)) return 1;
  return n == 0 ? 0 : 1;
}
