#include "base/writer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// File output is handed over in blocks of this size.
constexpr size_t kFileBlock = 64 * 1024;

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
  if (out.maps_lines) {
    for (int n = CountLineFeeds(out.counted, static_cast<size_t>(out.cursor - out.counted)); n > 0;
         --n) {
      FinishLine(out);
    }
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
    if (std::fwrite(data, 1, size, out.file) != size) {
      out.failed = true;
      out.error = errno;
    }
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
    if (out.maps_lines) FinishLine(out);
  }
  out.buffer.append(start, static_cast<size_t>(end - start));
}

}  // namespace

// Into the memory buffer, or into the file's block, handed over each time it fills (the first
// piece makes the block).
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

char* CopyBytes(char* to, const char* from, size_t size) {
  if (size >= 8) {
    if (size > 16) return static_cast<char*>(std::memcpy(to, from, size)) + size;
    std::memcpy(to, from, 8);
    std::memcpy(to + size - 8, from + size - 8, 8);
  } else if (size >= 4) {
    std::memcpy(to, from, 4);
    std::memcpy(to + size - 4, from + size - 4, 4);
  } else if (size > 0) {
    to[0] = from[0];
    to[size / 2] = from[size / 2];
    to[size - 1] = from[size - 1];
  }
  return to + size;
}

void PutPieces(Writer& out, const char* runs, const uint16_t* run_end,
               const ArgumentBytes* arguments, size_t count) {
  size_t size = run_end[count];
  for (size_t k = 0; k < count; ++k) size += arguments[k].size;
  char* to = out.cursor;
  if (size < static_cast<size_t>(out.limit - to)) {  // never without a file's block
    size_t start = 0;
    for (size_t k = 0; k < count; ++k) {
      to = CopyBytes(CopyBytes(to, runs + start, run_end[k] - start), arguments[k].data,
                     arguments[k].size);
      start = run_end[k];
    }
    out.cursor = CopyBytes(to, runs + start, run_end[count] - start);
    return;
  }
  size_t start = 0;
  for (size_t k = 0; k <= count; ++k) {
    Put(out, runs + start, run_end[k] - start);
    start = run_end[k];
    if (k < count) Put(out, arguments[k].data, arguments[k].size);
  }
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
  if (out.block) CountBlockLines(out);  // every line so far is in the map now
  out.source_line = source_line;
  out.statement_line = out.finished_lines + 1;
  out.statement_written = WrittenBytes(out);
  out.review_kind = ReviewKind::kNone;
  out.review_message = nullptr;
  out.losses.count = 0;
}

namespace {

// The lines finished since the block's line feeds were last counted are the current statement's.
int PendingLines(const Writer& out) {
  return out.block && out.maps_lines
             ? CountLineFeeds(out.counted, static_cast<size_t>(out.cursor - out.counted))
             : 0;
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
