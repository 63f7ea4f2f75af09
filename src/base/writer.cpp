#include "base/writer.h"

#include <cstdarg>

namespace {

void Emit(Writer& out, const char* data, size_t size) {
  if (out.file) {
    if (!out.failed && std::fwrite(data, 1, size, out.file) != size) out.failed = true;
  } else {
    out.buffer.append(data, size);
  }
}

}  // namespace

void WriteText(Writer& out, std::string_view text) {
  if (text.empty()) return;
  out.written += text.size();
  out.last = text.back();
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n') continue;
    if (out.crlf) {
      Emit(out, text.data() + start, i - start);
      Emit(out, "\r\n", 2);
      start = i + 1;
    }
    out.line_sources.push_back(out.source_line);
  }
  if (start < text.size()) Emit(out, text.data() + start, text.size() - start);
}

void Write(Writer& out, const char* format, ...) {
  char local[1024];
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  int n = std::vsnprintf(local, sizeof local, format, args);
  va_end(args);
  if (n < 0) {
    va_end(again);
    return;
  }
  if (static_cast<size_t>(n) < sizeof local) {
    va_end(again);
    WriteText(out, std::string_view(local, n));
    return;
  }
  std::string big(static_cast<size_t>(n) + 1, '\0');
  std::vsnprintf(big.data(), big.size(), format, again);
  va_end(again);
  WriteText(out, std::string_view(big.data(), n));
}

bool UsesCrlf(std::string_view source_bytes) {
  size_t lf = source_bytes.find('\n');
  return lf != std::string_view::npos && lf > 0 && source_bytes[lf - 1] == '\r';
}

void MarkReview(Writer& out, ReviewKind kind, const char* message) {
  if (kind >= out.review_kind) return;
  out.review_kind = kind;
  out.review_message = message;
}

void StartStatement(Writer& out, int source_line) {
  out.source_line = source_line;
  out.statement_line = FinishedLines(out) + 1;
  out.statement_written = out.written;
  out.review_kind = ReviewKind::kNone;
  out.review_message = nullptr;
}

int FinishedLines(const Writer& out) {
  return static_cast<int>(out.line_sources.size());
}

int SourceLineOf(const Writer& out, int line) {
  if (line < 1 || line > FinishedLines(out)) return 0;
  return out.line_sources[static_cast<size_t>(line - 1)];
}

std::vector<int> LineMap(const Writer& out) {
  return out.line_sources;
}
