// The programs' failure lines on standard error, "PROGRAM: what went
// wrong", each written whole with one call of WriteAll (io/system.h).
#ifndef IO_REPORT_ERROR_H
#define IO_REPORT_ERROR_H

#include <string_view>

namespace io {

// Writes "PROGRAM: MESSAGE" and a line end to standard error in one write.
void ReportError(std::string_view program, std::string_view message);

// Writes "PROGRAM: WHAT: REASON" in the same way, REASON being the system's
// text for `nError` (strerror).
void ReportError(std::string_view program, std::string_view what, int nError);

}  // namespace io

#endif  // IO_REPORT_ERROR_H
