// Runs a whole program: once per benchmark iteration, for its time, or once
// more, for its peak memory.
#ifndef BENCH_RUN_TO_END_H
#define BENCH_RUN_TO_END_H

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

// Runs `command` (the program's path and its arguments) with standard input
// from `szInput` and standard output on /dev/null until it ends, once per
// iteration of `state`; a run that does not end cleanly ends the benchmark
// with an error.
void RunToEnd(benchmark::State& state, const std::vector<std::string>& command,
              const char* szInput);

// Runs `command` once as RunToEnd does, started from the small program
// peak_memory.cpp so that its figure is its own; returns its peak resident
// memory in MiB, or a negative value when the run did not end cleanly.
double PeakMemoryMiB(const std::vector<std::string>& command,
                     const char* szInput);

#endif  // BENCH_RUN_TO_END_H
