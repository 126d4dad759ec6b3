// The baseline for numeral as a filter: what a careful C programmer would
// write for the benchmark's inputs and nothing more. It reads standard input
// in 64 KiB blocks with read(2), answers each word (digits: the numeral from
// one table per decimal digit; anything else: the value from a table of
// character values, right to left), and gathers the answers in one 64 KiB
// buffer written with write(2). With --vinculum it writes and reads the
// thousands and millions with one and two U+0305 after each letter.
//
// It knows only what the benchmark feeds it: positive values and their
// standard texts, upper-case ASCII letters.
#include <unistd.h>

#include <cstring>

namespace {

constexpr unsigned kBlock = 65536;
char gInput[kBlock];
char gOutput[kBlock];
unsigned gOutputUsed = 0;
// A word cut by the end of a block is finished here. The longest word of
// the benchmark is a vinculum numeral of a few hundred bytes.
char gCarry[4096];
unsigned gCarryUsed = 0;
bool gVinculum = false;

// The digit texts: [bars][position][digit], with their lengths.
char gDigits[3][4][10][32];
unsigned char gDigitSize[3][4][10];
// The value of each ASCII letter; 0 for any other byte.
int gValue[256];

bool Flush() {
  const char* p = gOutput;
  while (gOutputUsed > 0) {
    const ssize_t n = write(1, p, gOutputUsed);
    if (n <= 0) return false;
    p += n;
    gOutputUsed -= static_cast<unsigned>(n);
  }
  return true;
}

void Put(const char* p, unsigned n) {
  std::memcpy(gOutput + gOutputUsed, p, n);
  gOutputUsed += n;
}

void PutDigit(int nBars, int nPosition, unsigned d) {
  Put(gDigits[nBars][nPosition][d], gDigitSize[nBars][nPosition][d]);
}

// n below 4000.
void PutDigits(unsigned n, int nBars) {
  PutDigit(nBars, 3, n / 1000);
  PutDigit(nBars, 2, n / 100 % 10);
  PutDigit(nBars, 1, n / 10 % 10);
  PutDigit(nBars, 0, n % 10);
}

void Tables() {
  static const char kLetters[] = "IVXLCDM";
  static const char* const kForms[10] = {"",  "a",  "aa",  "aaa",  "ab",
                                         "b", "ba", "baa", "baaa", "ac"};
  for (int nBars = 0; nBars < 3; ++nBars)
    for (int i = 0; i < 4; ++i)
      for (int d = 0; d < 10; ++d) {
        if (i == 3 && d > 3) continue;
        char* p = gDigits[nBars][i][d];
        for (const char* f = kForms[d]; *f != '\0'; ++f) {
          *p++ = kLetters[2 * i + (*f - 'a')];
          for (int b = 0; b < nBars; ++b) {
            *p++ = '\xCC';
            *p++ = '\x85';
          }
        }
        gDigitSize[nBars][i][d] =
            static_cast<unsigned char>(p - gDigits[nBars][i][d]);
      }
  const int kValues[] = {1, 5, 10, 50, 100, 500, 1000};
  for (int i = 0; i < 7; ++i)
    gValue[static_cast<unsigned char>(kLetters[i])] = kValues[i];
}

void WriteNumeral(unsigned n) {
  if (gVinculum && n >= 4000) {
    if (n >= 4000000) {
      PutDigits(n / 1000000, 2);
      PutDigits(n / 1000 % 1000, 1);
    } else {
      PutDigits(n / 1000, 1);
    }
    PutDigits(n % 1000, 0);
    return;
  }
  for (unsigned m = n / 1000; m > 0; --m) gOutput[gOutputUsed++] = 'M';
  PutDigits(n % 1000, 0);
}

// Right to left: a letter smaller than the largest so far is subtracted.
long ReadNumeral(const char* p, unsigned n) {
  long nResult = 0;
  long nLargest = 0;
  while (n > 0) {
    long nFactor = 1;
    while (n >= 2 && p[n - 2] == '\xCC' && p[n - 1] == '\x85') {
      nFactor *= 1000;
      n -= 2;
    }
    const long v = gValue[static_cast<unsigned char>(p[--n])] * nFactor;
    if (v < nLargest) {
      nResult -= v;
    } else {
      nResult += v;
      nLargest = v;
    }
  }
  return nResult;
}

void PutDecimal(long n) {
  char digits[24];
  char* p = digits + sizeof digits;
  do {
    *--p = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n > 0);
  Put(p, static_cast<unsigned>(digits + sizeof digits - p));
}

bool Answer(const char* p, unsigned n) {
  // Room for the longest answer: 2147 M and a few digits.
  if (gOutputUsed > kBlock - 4096 && !Flush()) return false;
  if (p[0] >= '0' && p[0] <= '9') {
    unsigned v = 0;
    for (unsigned i = 0; i < n; ++i)
      v = v * 10 + static_cast<unsigned>(p[i] - '0');
    WriteNumeral(v);
  } else {
    PutDecimal(ReadNumeral(p, n));
  }
  gOutput[gOutputUsed++] = '\n';
  return true;
}

bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }

}  // namespace

int main(int argc, char** argv) {
  gVinculum = argc > 1 && std::strcmp(argv[1], "--vinculum") == 0;
  Tables();
  for (;;) {
    const ssize_t nRead = read(0, gInput, kBlock);
    if (nRead < 0) return 1;
    if (nRead == 0) break;
    const char* p = gInput;
    const char* const pEnd = gInput + nRead;
    while (p != pEnd) {
      const char* pWord = p;
      while (p != pEnd && !IsSpace(*p)) ++p;
      const auto nWord = static_cast<unsigned>(p - pWord);
      if (p == pEnd) {  // the word may go on in the next block
        std::memcpy(gCarry + gCarryUsed, pWord, nWord);
        gCarryUsed += nWord;
        break;
      }
      if (gCarryUsed > 0) {
        std::memcpy(gCarry + gCarryUsed, pWord, nWord);
        if (!Answer(gCarry, gCarryUsed + nWord)) return 1;
        gCarryUsed = 0;
      } else if (nWord > 0 && !Answer(pWord, nWord)) {
        return 1;
      }
      ++p;
    }
  }
  if (gCarryUsed > 0 && !Answer(gCarry, gCarryUsed)) return 1;
  return Flush() ? 0 : 1;
}
