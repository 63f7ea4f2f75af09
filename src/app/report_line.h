// Lines for the user's terminal: a report, a stop line, a refusal or the summary, formatted and
// written with every control in it escaped, so that no name or macro text they show can end the
// line, forge another or move the cursor.
#pragma once

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <string>

// Formats `format` (one line, ending in a line feed) and writes it to `stream` through
// TerminalSafe, the closing line feed as it is. A stream that cannot be written keeps its error
// flag for the caller to find; nothing else comes of it.
void WriteReportLine(std::FILE* stream, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// The same with the arguments as a va_list.
void WriteReportLineV(std::FILE* stream, const char* format, va_list args);

// The system's words for `error`, as the reports give them after a path.
std::string SystemReason(int error = errno);
