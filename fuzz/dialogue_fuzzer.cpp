// The whole dialogue over any input: it ends with the farewell, after writing
// the self-test table and banner first and the farewell last.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "console/dialogue.h"
#include "console/self_test.h"
#include "console/texts.h"
#include "fuzz/fuzz_check.h"

namespace {

// The golden start-up output, the same file the end-to-end cases use.
const std::string& StartOutput() {
  static const std::string start = [] {
    std::ifstream file(ROMAN_START_OUT, std::ios::binary);
    FuzzCheck(file.good(), "golden start-up output readable");
    return std::string(std::istreambuf_iterator<char>(file), {});
  }();
  return start;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream out;
  FuzzCheck(RunConverter(in, out, SelfTest) == Ending::kFarewell,
            "ends with the farewell");
  const std::string output = out.str();
  FuzzCheck(output.starts_with(StartOutput()), "self test and banner first");
  FuzzCheck(output.ends_with(std::string(texts::kFarewell) + '\n'),
            "farewell last");
  return 0;
}
