#include "base/writer.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>

namespace {

// File output is handed over in blocks of this size.
constexpr size_t kFileBlock = 64 * 1024;

// What the C library prints for a "%s" of a null pointer.
constexpr char kNullText[] = "(null)";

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

// The line feeds in `size` bytes from `data`.
int CountLineFeeds(const char* data, size_t size) {
  int count = 0;
  const char* end = data + size;
  for (const char* at = data; (at = static_cast<const char*>(std::memchr(at, '\n', end - at)));
       ++at) {
    ++count;
  }
  return count;
}

// Adds the line feeds the block received since the last count to the line map, each written by
// the current statement.
void CountBlockLines(Writer& out) {
  for (int n = CountLineFeeds(out.counted, static_cast<size_t>(out.cursor - out.counted)); n > 0;
       --n) {
    FinishLine(out);
  }
  out.counted = out.cursor;
}

// Hands the block to the file, its line feeds doubled for CR LF output, and empties it.
void HandOver(Writer& out) {
  CountBlockLines(out);
  char* const start = out.block.get();
  size_t used = static_cast<size_t>(out.cursor - start);
  if (used == 0) return;
  out.written += used;
  out.last = out.cursor[-1];
  if (!out.failed) {
    const char* data = start;
    size_t size = used;
    if (out.crlf) {
      if (!out.crlf_block) out.crlf_block = std::make_unique_for_overwrite<char[]>(2 * kFileBlock);
      char* to = out.crlf_block.get();
      const char* from = start;
      const char* const end = out.cursor;
      while (from < end) {
        const char* lf = static_cast<const char*>(std::memchr(from, '\n', end - from));
        const char* piece_end = lf ? lf : end;
        std::memcpy(to, from, static_cast<size_t>(piece_end - from));
        to += piece_end - from;
        if (!lf) break;
        *to++ = '\r';
        *to++ = '\n';
        from = lf + 1;
      }
      data = out.crlf_block.get();
      size = static_cast<size_t>(to - data);
    }
    if (std::fwrite(data, 1, size, out.file) != size) out.failed = true;
  }
  out.cursor = start;
  out.counted = start;
}

// Into the memory buffer: the pieces between line feeds appended whole.
void PutIntoBuffer(Writer& out, const char* data, size_t size) {
  out.written += size;
  out.last = data[size - 1];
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

// The pieces that do not fit in the block's room as it is: into the memory buffer, or into the
// file's block, handed over each time it fills (the first piece makes the block).
void PutSlowly(Writer& out, const char* data, size_t size) {
  if (size == 0) return;
  if (!out.file) {
    PutIntoBuffer(out, data, size);
    return;
  }
  if (!out.block) {
    out.block = std::make_unique_for_overwrite<char[]>(kFileBlock);
    out.cursor = out.counted = out.block.get();
    out.limit = out.cursor + kFileBlock;
  }
  while (size > 0) {
    if (out.cursor == out.limit) HandOver(out);
    size_t take = std::min(size, static_cast<size_t>(out.limit - out.cursor));
    std::memcpy(out.cursor, data, take);
    out.cursor += take;
    data += take;
    size -= take;
  }
}

// Writes `size` bytes as they are; the one way every text reaches the output. A piece that fits
// in the file's block is copied there; its line feeds are counted later, all at once.
inline void Put(Writer& out, const char* data, size_t size) {
  if (size < static_cast<size_t>(out.limit - out.cursor)) {  // never without a file's block
    std::memcpy(out.cursor, data, size);
    out.cursor += size;
    return;
  }
  PutSlowly(out, data, size);
}

// Writes `text` up to its NUL or, for the literal pieces of a format, up to a '%': byte by byte
// into the block while it has room, the rest through Put. Where the text stopped.
template <bool AtPercent>
const char* PutPiece(Writer& out, const char* text) {
  char* to = out.cursor;
  char* const limit = out.limit;
  const char* from = text;
  for (; to < limit; ++to, ++from) {
    char c = *from;
    if (c == '\0' || (AtPercent && c == '%')) {
      out.cursor = to;
      return from;
    }
    *to = c;
  }
  out.cursor = to;
  const char* end = from;
  while (*end != '\0' && !(AtPercent && *end == '%')) ++end;
  PutSlowly(out, from, static_cast<size_t>(end - from));
  return end;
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
    p = PutPiece<true>(out, p);
    if (*p == '\0') break;
    char conversion = p[1];
    if (conversion == 's') {
      const char* text = va_arg(args, const char*);
      PutPiece<false>(out, text ? text : kNullText);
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
  if (out.block) HandOver(out);
}

size_t WrittenBytes(const Writer& out) {
  return out.written + static_cast<size_t>(out.cursor - out.block.get());
}

char LastWritten(const Writer& out) {
  return out.cursor != out.block.get() ? out.cursor[-1] : out.last;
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
  if (out.block) CountBlockLines(out);
  out.source_line = source_line;
  out.statement_line = FinishedLines(out) + 1;
  out.statement_written = WrittenBytes(out);
  out.review_kind = ReviewKind::kNone;
  out.review_message = nullptr;
}

namespace {

// The lines finished since the block's line feeds were last counted are the current statement's.
int PendingLines(const Writer& out) {
  return out.block ? CountLineFeeds(out.counted, static_cast<size_t>(out.cursor - out.counted)) : 0;
}

}  // namespace

int FinishedLines(const Writer& out) {
  return out.finished_lines + PendingLines(out);
}

int SourceLineOf(const Writer& out, int line) {
  if (line < 1 || line > FinishedLines(out)) return 0;
  if (line > out.finished_lines) return out.source_line;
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
        k + 1 < out.line_runs.size() ? out.line_runs[k + 1].first_line : out.finished_lines + 1;
    for (int line = run.first_line; line < end; ++line) {
      map.push_back(run.first_source + run.step * (line - run.first_line));
    }
  }
  map.insert(map.end(), static_cast<size_t>(PendingLines(out)), out.source_line);
  return map;
}
