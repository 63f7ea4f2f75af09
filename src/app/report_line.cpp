/*
 * Formats a printf-style line in memory, escapes it as a whole and writes it in one call, then
 * flushes. The variadic form only packs its arguments into a va_list and hands them on.
 */
#include "app/report_line.h"

#include <cstdarg>
#include <cstring>
#include <string>

#include "app/review/byte_text.h"

void WriteReportLineV(std::FILE* stream, const char* format, va_list args) {
  va_list measure;
  // Measuring uses up a va_list, so the first pass runs on a copy and leaves `args` for the
  // second.
  va_copy(measure, args);
  int size = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  if (size < 0) return;
  std::string line(static_cast<size_t>(size) + 1, '\0');
  std::vsnprintf(line.data(), line.size(), format, args);
  line.resize(static_cast<size_t>(size));
  bool ends_line = !line.empty() && line.back() == '\n';
  // The closing line feed is set aside while escaping, or it would come out as the text \x0A and
  // end no line.
  if (ends_line) line.pop_back();
  std::string safe = TerminalSafe(line);
  if (ends_line) safe.push_back('\n');
  std::fwrite(safe.data(), 1, safe.size(), stream);
  std::fflush(stream);
}

void WriteReportLine(std::FILE* stream, const char* format, ...) {
  va_list args;
  va_start(args, format);
  WriteReportLineV(stream, format, args);
  va_end(args);
}

std::string SystemReason(int error) {
  return std::strerror(error);
}
