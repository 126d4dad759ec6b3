// The benchmarks whose inputs are as many words as roman_bench's --words
// asks for, registered by main once it has read its command line. They
// read their word files from `files`, which must outlive the run.
#ifndef BENCH_SIZED_BENCHMARKS_H
#define BENCH_SIZED_BENCHMARKS_H

#include <cstdint>

#include "bench/word_files.h"

// The filters as whole programs on nWords words, and the one-shot runs.
void RegisterFilterBenchmarks(CWordFiles& files, std::int64_t nWords);

// numeral's conversion path in process: per word, from a thousand words up
// to nMaxWords by tens, and on words of 1 to 1000 M.
void RegisterScaleBenchmarks(CWordFiles& files, std::int64_t nMaxWords);

#endif  // BENCH_SIZED_BENCHMARKS_H
