/*
 * Gathers one time per item for each benchmark as runs are reported, then prints each target's
 * project figure divided by its baseline's. ReportRuns first prints as the console reporter does.
 * It then keeps plain runs and median aggregates, skipping other aggregates and runs with no
 * iterations. PrintRatios reads only what has been gathered, so it must be called after all
 * benchmarks have reported.
 */
#include "bench/ratio_reporter.h"

#include <cstdio>
#include <utility>

CRatioReporter::CRatioReporter(std::vector<CRatioTarget> targets)
    : targets_(std::move(targets)) {}

void CRatioReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    // A single run stands for itself; of repeated runs the median counts.
    const bool bMedian =
        run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    if (run.run_type == Run::RT_Aggregate && !bMedian) continue;
    if (run.iterations == 0) continue;
    // Named without the repetition and time-type suffixes.
    const std::string name =
        run.run_name.args.empty()
            ? run.run_name.function_name
            : run.run_name.function_name + "/" + run.run_name.args;
    // A median always overwrites the stored figure, while a plain run is stored only when the name
    // has none yet; so with repetitions the median ends up stored, whatever order the batch comes
    // in.
    if (!bMedian && nanosPerItem_.count(name) != 0) continue;
    const auto items = run.counters.find("items_per_second");
    const double dTime = run.GetAdjustedRealTime();  // in the run's time unit
    // GetTimeUnitMultiplier gives units per second, so this rescales to nanoseconds: 3
    // microseconds becomes 3 × 1e9 / 1e6 = 3000 ns.
    const double dNanos =
        dTime * benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
        benchmark::GetTimeUnitMultiplier(run.time_unit);
    // With an items_per_second counter, the figure is nanoseconds per item, 1e9 over the rate (2e6
    // items/s gives 500 ns); without one, it is the time of one iteration.
    nanosPerItem_[name] = items != run.counters.end() && items->second.value > 0
                              ? 1e9 / items->second.value
                              : dNanos;
  }
}

void CRatioReporter::PrintRatios() const {
  std::printf("\n%-40s %-34s %8s %8s\n", "project", "baseline", "ratio",
              "target");
  for (const CRatioTarget& t : targets_) {
    const auto project = nanosPerItem_.find(t.project);
    const auto baseline = nanosPerItem_.find(t.baseline);
    // A row is never dropped: one that this run did not measure (filtered
    // out, or failed) says so.
    if (project == nanosPerItem_.end() || baseline == nanosPerItem_.end()) {
      std::printf("%-40s %-34s %8s %8s\n", t.project.c_str(),
                  t.baseline.c_str(), "missing", "-");
      continue;
    }
    const double dRatio = project->second / baseline->second;
    // A target of 0 prints the ratio with a dash in the target column and no met or not-met
    // verdict.
    if (t.dMaxRatio == 0) {
      std::printf("%-40s %-34s %8.2f %8s\n", t.project.c_str(),
                  t.baseline.c_str(), dRatio, "-");
    } else {
      std::printf("%-40s %-34s %8.2f %7.2fx %s\n", t.project.c_str(),
                  t.baseline.c_str(), dRatio, t.dMaxRatio,
                  dRatio <= t.dMaxRatio ? "met" : "NOT MET");
    }
  }
}
