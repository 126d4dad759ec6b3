#include "io/report_error.h"

#include <cstring>
#include <string>

#include "io/system.h"

namespace io {

void ReportError(std::string_view program, std::string_view message) {
  std::string line(program);
  line.append(": ").append(message).push_back('\n');
  // Nothing is left to tell if standard error fails as well.
  static_cast<void>(WriteAll(kStandardError, line.data(), line.size()));
}

void ReportError(std::string_view program, std::string_view what, int nError) {
  ReportError(program, std::string(what) + ": " + std::strerror(nError));
}

}  // namespace io
