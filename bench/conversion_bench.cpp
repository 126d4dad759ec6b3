// The conversions, each beside the plain baseline that does the same work.
// The readers' baseline reads by the largest letter so far
// (plain::ReadByLargestSoFar), not by CTessel's rule; on the standard,
// lower-case and additive numerals read here the two give the same values.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "numeral/tessel.h"
#include "support/plain_numerals.h"

namespace {

constexpr int kLast = 3999;

// The 3999 standard numerals, as written by the baseline.
const std::vector<std::string>& StandardNumerals() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> all;
    for (int n = 1; n <= kLast; ++n) all.push_back(plain::Write(n));
    return all;
  }();
  return texts;
}

std::vector<std::string> LowerCase(std::vector<std::string> texts) {
  for (std::string& text : texts)
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
      return static_cast<char>(std::tolower(c));
    });
  return texts;
}

// Additive forms (IIII, VIIII, XXXX, LXXXX, CCCC, DCCCC): the same values,
// each numeral longer than or as long as its standard form.
std::vector<std::string> NonCanonical() {
  std::vector<std::string> texts;
  for (int n = 1; n <= kLast; ++n) {
    std::string text;
    int nRest = n;
    for (const auto& [nValue, cChar] : {std::pair{1000, 'M'},
                                        {500, 'D'},
                                        {100, 'C'},
                                        {50, 'L'},
                                        {10, 'X'},
                                        {5, 'V'},
                                        {1, 'I'}}) {
      text.append(static_cast<std::size_t>(nRest / nValue), cChar);
      nRest %= nValue;
    }
    texts.push_back(text);
  }
  return texts;
}

void SetItems(benchmark::State& state, std::size_t nPerIteration) {
  state.SetItemsProcessed(state.iterations() *
                          static_cast<std::int64_t>(nPerIteration));
}

// Writing 1..3999.
void BM_Write_CTessel(benchmark::State& state) {
  CTessel t;
  for (auto _ : state) {
    for (int n = 1; n <= kLast; ++n) {
      t = n;
      benchmark::DoNotOptimize(t.GetRoman());
    }
  }
  SetItems(state, kLast);
}
BENCHMARK(BM_Write_CTessel);

void BM_Write_Plain(benchmark::State& state) {
  for (auto _ : state) {
    for (int n = 1; n <= kLast; ++n) benchmark::DoNotOptimize(plain::Write(n));
  }
  SetItems(state, kLast);
}
BENCHMARK(BM_Write_Plain);

// The plain writer handing out a fresh heap buffer per call, as GetRoman
// does: the share of the difference that the allocation accounts for.
void BM_Write_PlainFreshBuffer(benchmark::State& state) {
  std::unique_ptr<char[]> buffer;
  for (auto _ : state) {
    for (int n = 1; n <= kLast; ++n) {
      const std::string text = plain::Write(n);
      buffer.reset();
      buffer.reset(new char[text.size() + 1]);
      std::memcpy(buffer.get(), text.c_str(), text.size() + 1);
      benchmark::DoNotOptimize(buffer.get());
    }
  }
  SetItems(state, kLast);
}
BENCHMARK(BM_Write_PlainFreshBuffer);

// Reading the same texts with each reader.
template <class Texts>
void ReadWithCTessel(benchmark::State& state, const Texts& texts) {
  CTessel t;
  for (auto _ : state) {
    for (const std::string& text : texts) {
      t.SetRoman(text.c_str());
      benchmark::DoNotOptimize(t.GetArabic());
    }
  }
  SetItems(state, texts.size());
}

template <class Texts>
void ReadWithPlain(benchmark::State& state, const Texts& texts) {
  for (auto _ : state) {
    for (const std::string& text : texts)
      benchmark::DoNotOptimize(plain::ReadByLargestSoFar(text.c_str()));
  }
  SetItems(state, texts.size());
}

void BM_Read_CTessel_Standard(benchmark::State& state) {
  ReadWithCTessel(state, StandardNumerals());
}
void BM_Read_Plain_Standard(benchmark::State& state) {
  ReadWithPlain(state, StandardNumerals());
}
void BM_Read_CTessel_LowerCase(benchmark::State& state) {
  ReadWithCTessel(state, LowerCase(StandardNumerals()));
}
void BM_Read_Plain_LowerCase(benchmark::State& state) {
  ReadWithPlain(state, LowerCase(StandardNumerals()));
}
void BM_Read_CTessel_NonCanonical(benchmark::State& state) {
  ReadWithCTessel(state, NonCanonical());
}
void BM_Read_Plain_NonCanonical(benchmark::State& state) {
  ReadWithPlain(state, NonCanonical());
}
BENCHMARK(BM_Read_CTessel_Standard);
BENCHMARK(BM_Read_Plain_Standard);
BENCHMARK(BM_Read_CTessel_LowerCase);
BENCHMARK(BM_Read_Plain_LowerCase);
BENCHMARK(BM_Read_CTessel_NonCanonical);
BENCHMARK(BM_Read_Plain_NonCanonical);

// Streams: the 3999 numerals as one space-separated text.
std::string AllNumeralsText() {
  std::string text;
  for (const std::string& numeral : StandardNumerals()) text += numeral + ' ';
  return text;
}

void BM_Extract_CTessel(benchmark::State& state) {
  const std::string text = AllNumeralsText();
  CTessel t;
  for (auto _ : state) {
    std::istringstream in(text);
    while (in >> t) benchmark::DoNotOptimize(t.GetArabic());
  }
  SetItems(state, kLast);
}
BENCHMARK(BM_Extract_CTessel);

void BM_Extract_Plain(benchmark::State& state) {
  const std::string text = AllNumeralsText();
  std::string token;
  for (auto _ : state) {
    std::istringstream in(text);
    while (in >> token)
      benchmark::DoNotOptimize(plain::ReadByLargestSoFar(token));
  }
  SetItems(state, kLast);
}
BENCHMARK(BM_Extract_Plain);

void BM_Insert_CTessel(benchmark::State& state) {
  CTessel t;
  for (auto _ : state) {
    std::ostringstream out;
    for (int n = 1; n <= kLast; ++n) {
      t = n;
      out << t << ' ';
    }
    benchmark::DoNotOptimize(out.str().size());
  }
  SetItems(state, kLast);
}
BENCHMARK(BM_Insert_CTessel);

void BM_Insert_Plain(benchmark::State& state) {
  for (auto _ : state) {
    std::ostringstream out;
    for (int n = 1; n <= kLast; ++n) out << plain::Write(n) << ' ';
    benchmark::DoNotOptimize(out.str().size());
  }
  SetItems(state, kLast);
}
BENCHMARK(BM_Insert_Plain);

// Large values: the argument is the number of thousands, so the text is
// about that many M long. Items are characters, so a flat items-per-second
// across the arguments means the cost grows linearly with the length.
std::int32_t LargeValue(std::int64_t nThousands) {
  const std::int64_t nValue = nThousands * 1000 + 647;
  return static_cast<std::int32_t>(
      std::min<std::int64_t>(nValue, std::numeric_limits<std::int32_t>::max()));
}

// From two thousand M up to the largest value.
void LargeTextSizes(benchmark::internal::Benchmark* family) {
  for (const std::int64_t nThousands : {1 << 11, 1 << 14, 1 << 17, 2147483})
    family->Arg(nThousands);
  family->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
}

void BM_WriteLarge_CTessel(benchmark::State& state) {
  CTessel t(LargeValue(state.range(0)));
  std::size_t nLength = 0;
  for (auto _ : state) {
    const char* szText = t.GetRoman();
    benchmark::DoNotOptimize(szText);
    nLength = std::char_traits<char>::length(szText);
  }
  SetItems(state, nLength);
  state.SetComplexityN(static_cast<std::int64_t>(nLength));
}
BENCHMARK(BM_WriteLarge_CTessel)->Apply(LargeTextSizes);

void BM_ReadLarge_CTessel(benchmark::State& state) {
  CTessel source(LargeValue(state.range(0)));
  const std::string text = source.GetRoman();
  CTessel t;
  for (auto _ : state) {
    t.SetRoman(text.c_str());
    benchmark::DoNotOptimize(t.GetArabic());
  }
  SetItems(state, text.size());
  state.SetComplexityN(static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ReadLarge_CTessel)->Apply(LargeTextSizes);

}  // namespace
