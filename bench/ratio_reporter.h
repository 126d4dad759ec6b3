// A console reporter that, once all benchmarks have run, prints each project
// figure as a ratio to its baseline from the same run, against a target.
#ifndef BENCH_RATIO_REPORTER_H
#define BENCH_RATIO_REPORTER_H

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

struct CRatioTarget {
  std::string project;   // benchmark name of the project's figure
  std::string baseline;  // benchmark name it is measured against
  double dMaxRatio;      // the target, at most this many times the baseline;
                         // 0 where the figure is shown without a target
};

class CRatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit CRatioReporter(std::vector<CRatioTarget> targets);
  void ReportRuns(const std::vector<Run>& runs) override;
  // Prints the ratio table; with repetitions it uses the medians.
  void PrintRatios() const;

 private:
  std::vector<CRatioTarget> targets_;
  std::map<std::string, double> nanosPerItem_;  // by benchmark name
};

#endif  // BENCH_RATIO_REPORTER_H
