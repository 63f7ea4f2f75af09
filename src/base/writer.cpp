#include "base/writer.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>

namespace {

// File output is handed over in blocks of this size.
constexpr size_t kFileBlock = 64 * 1024;

// What the C library prints for a "%s" of a null pointer.
constexpr char kNullText[] = "(null)";

void HandOver(Writer& out) {
  if (!out.failed && out.block_used > 0 &&
      std::fwrite(out.block.get(), 1, out.block_used, out.file) != out.block_used) {
    out.failed = true;
  }
  out.block_used = 0;
}

// One more finished output line, written by `out.source_line`: it extends the last run when it
// follows its pattern.
void FinishLine(Writer& out) {
  int line = ++out.finished_lines;
  int source = out.source_line;
  if (!out.line_runs.empty()) {
    LineRun& run = out.line_runs.back();
    int length = line - run.first_line;  // the run's lines before this one
    if (length == 1 && (source == run.first_source || source == run.first_source + 1)) {
      run.step = source - run.first_source;
      return;
    }
    if (length > 1 && source == run.first_source + run.step * length) return;
  }
  out.line_runs.push_back({line, source, 0});
}

// Into the file's block: byte by byte, each line feed counted and, for CR LF, doubled.
void PutIntoBlock(Writer& out, const char* data, size_t size) {
  if (!out.block) out.block = std::make_unique_for_overwrite<char[]>(kFileBlock);
  while (size > 0) {
    if (kFileBlock - out.block_used < 2) HandOver(out);
    size_t take = std::min(size, (kFileBlock - out.block_used) / 2);  // each byte may become two
    char* to = out.block.get() + out.block_used;
    char* const first = to;
    for (const char* from = data; from < data + take; ++from) {
      char c = *from;
      if (c == '\n') {
        if (out.crlf) *to++ = '\r';
        FinishLine(out);
      }
      *to++ = c;
    }
    out.block_used += static_cast<size_t>(to - first);
    data += take;
    size -= take;
  }
}

// Into the memory buffer: the pieces between line feeds appended whole.
void PutIntoBuffer(Writer& out, const char* data, size_t size) {
  const char* end = data + size;
  const char* start = data;
  for (const char* at = data;
       (at = static_cast<const char*>(std::memchr(at, '\n', static_cast<size_t>(end - at))));
       ++at) {
    if (out.crlf) {
      out.buffer.append(start, static_cast<size_t>(at - start));
      out.buffer.append("\r\n", 2);
      start = at + 1;
    }
    FinishLine(out);
  }
  out.buffer.append(start, static_cast<size_t>(end - start));
}

// Writes `size` bytes as they are; the one way every text reaches the output. Most pieces are a
// few bytes long and fit in the file's block as they are: they are copied at once.
inline void Put(Writer& out, const char* data, size_t size) {
  if (size == 0) return;
  out.written += size;
  out.last = data[size - 1];
  if (out.file && !out.crlf && out.block && size <= kFileBlock - out.block_used) {
    char* to = out.block.get() + out.block_used;
    out.block_used += size;
    if (size <= 8) {
      for (size_t i = 0; i < size; ++i) {
        char c = data[i];
        to[i] = c;
        if (c == '\n') FinishLine(out);
      }
      return;
    }
    std::memcpy(to, data, size);
    const char* end = data + size;
    for (const char* at = data;
         (at = static_cast<const char*>(std::memchr(at, '\n', static_cast<size_t>(end - at))));
         ++at) {
      FinishLine(out);
    }
    return;
  }
  if (out.file) {
    PutIntoBlock(out, data, size);
  } else {
    PutIntoBuffer(out, data, size);
  }
}

// The decimal digits of `value` at the end of `end`'s buffer; the first digit (or sign).
char* FormatDecimal(int value, char* end) {
  unsigned int magnitude = value < 0 ? 0u - static_cast<unsigned int>(value) : value;
  do {
    *--end = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) *--end = '-';
  return end;
}

// The rest of a format from its first conversion that the writer does not format itself, by the C
// library; `args` stands at that conversion's argument.
void WriteFormatted(Writer& out, const char* format, va_list args) {
  char local[1024];
  va_list again;
  va_copy(again, args);
  int n = std::vsnprintf(local, sizeof local, format, args);
  if (n < 0) {
    va_end(again);
    return;
  }
  if (static_cast<size_t>(n) < sizeof local) {
    va_end(again);
    Put(out, local, static_cast<size_t>(n));
    return;
  }
  std::string big(static_cast<size_t>(n) + 1, '\0');
  std::vsnprintf(big.data(), big.size(), format, again);
  va_end(again);
  Put(out, big.data(), static_cast<size_t>(n));
}

}  // namespace

void WriteText(Writer& out, std::string_view text) {
  Put(out, text.data(), text.size());
}

// The conversions the converters use, %s, %d, %c and %%, without flags, width or precision, are
// formatted here, piece by piece, exactly as printf formats them; the rest of a format from any
// other conversion on goes to the C library.
void Write(Writer& out, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const char* p = format;
  for (;;) {
    const char* literal = p;
    while (*p != '\0' && *p != '%') ++p;
    Put(out, literal, static_cast<size_t>(p - literal));
    if (*p == '\0') break;
    char conversion = p[1];
    if (conversion == 's') {
      const char* text = va_arg(args, const char*);
      if (!text) text = kNullText;
      Put(out, text, std::strlen(text));
    } else if (conversion == 'd') {
      char digits[16];
      char* end = digits + sizeof digits;
      char* first = FormatDecimal(va_arg(args, int), end);
      Put(out, first, static_cast<size_t>(end - first));
    } else if (conversion == 'c') {
      char c = static_cast<char>(va_arg(args, int));
      Put(out, &c, 1);
    } else if (conversion == '%') {
      Put(out, "%", 1);
    } else {
      WriteFormatted(out, p, args);
      break;
    }
    p += 2;
  }
  va_end(args);
}

void FlushWriter(Writer& out) {
  if (out.file) HandOver(out);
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
  return out.finished_lines;
}

int SourceLineOf(const Writer& out, int line) {
  if (line < 1 || line > FinishedLines(out)) return 0;
  auto after =
      std::upper_bound(out.line_runs.begin(), out.line_runs.end(), line,
                       [](int wanted, const LineRun& run) { return wanted < run.first_line; });
  const LineRun& run = *(after - 1);
  return run.first_source + run.step * (line - run.first_line);
}

std::vector<int> LineMap(const Writer& out) {
  std::vector<int> map;
  map.reserve(static_cast<size_t>(FinishedLines(out)));
  for (size_t k = 0; k < out.line_runs.size(); ++k) {
    const LineRun& run = out.line_runs[k];
    int end =
        k + 1 < out.line_runs.size() ? out.line_runs[k + 1].first_line : FinishedLines(out) + 1;
    for (int line = run.first_line; line < end; ++line) {
      map.push_back(run.first_source + run.step * (line - run.first_line));
    }
  }
  return map;
}
