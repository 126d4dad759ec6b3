// Runs a whole program once per benchmark iteration.
#ifndef BENCH_RUN_TO_END_H
#define BENCH_RUN_TO_END_H

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

// Runs `command` (the program's path and its arguments) with standard input
// from `szInput` and standard output on /dev/null until it ends; returns the
// peak resident memory in MiB of the last run, or a negative value when a run
// did not end cleanly.
double RunToEnd(benchmark::State& state,
                const std::vector<std::string>& command, const char* szInput);

#endif  // BENCH_RUN_TO_END_H
