// Runs a fuzz target over the files given, or the files in the folders
// given, once each: the regression run of the corpus in builds without
// libFuzzer. Exits 1 if an argument cannot be read; a failed check aborts.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"

namespace {

bool Replay(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                         bytes.size());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int nReplayed = 0;
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path argument(argv[i]);
    const std::vector<std::filesystem::path> files =
        std::filesystem::is_directory(argument)
            ? std::vector<std::filesystem::path>(
                  std::filesystem::directory_iterator(argument), {})
            : std::vector<std::filesystem::path>{argument};
    for (const auto& file : files) {
      if (!Replay(file)) {
        std::fprintf(stderr, "cannot read %s\n", file.string().c_str());
        return 1;
      }
      ++nReplayed;
    }
  }
  std::printf("replayed %d inputs\n", nReplayed);
  return 0;
}
