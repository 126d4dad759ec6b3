// Runs the benchmarks and then prints each project figure as a ratio to its
// baseline, measured in the same run. Run with repetitions on a noisy
// machine, e.g. --benchmark_repetitions=9 --benchmark_report_aggregates_only.
#include <benchmark/benchmark.h>

#include "ratio_reporter.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  CRatioReporter reporter({
      {"BM_Write_CTessel", "BM_Write_Plain", 3.0},
      {"BM_Write_CTessel", "BM_Write_PlainFreshBuffer", 0},
      {"BM_Read_CTessel_Standard", "BM_Read_Plain_Standard", 2.0},
      {"BM_Read_CTessel_LowerCase", "BM_Read_Plain_LowerCase", 2.0},
      {"BM_Read_CTessel_NonCanonical", "BM_Read_Plain_NonCanonical", 2.0},
      {"BM_Extract_CTessel", "BM_Extract_Plain", 0},
      {"BM_Write_Notation", "BM_Write_Plain", 0},
      {"BM_Read_Notation_Standard", "BM_Read_Plain_Standard", 0},
      {"BM_Insert_CTessel", "BM_Insert_Plain", 0},
      {"BM_Program_Roman", "BM_Program_BytesOnly", 1.3},
      {"BM_Filter_Numeral_ToRoman", "BM_Filter_C_ToRoman", 1.05},
      {"BM_Filter_Numeral_ToNumber", "BM_Filter_C_ToNumber", 1.05},
      {"BM_Filter_Numeral_ToVinculum", "BM_Filter_C_ToVinculum", 1.05},
      {"BM_Filter_Numeral_FromVinculum", "BM_Filter_C_FromVinculum", 1.05},
      {"BM_Pipe_Numeral_ToRoman", "BM_Pipe_C_ToRoman", 1.05},
      {"BM_Filter_NumeralR_ToRoman", "BM_Filter_Numeral_ToRoman", 1.0},
      {"BM_Filter_NumeralN_ToNumber", "BM_Filter_Numeral_ToNumber", 1.0},
      {"BM_Start_Numeral", "BM_Start_OneWrite", 1.5},
  });
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
