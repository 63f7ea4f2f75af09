// The one output writer of the converter: printf-style format texts written to a file or to a
// memory buffer, in the line-end convention of the source, remembering for every output line
// the source line of the statement that wrote it.
//
// Failures in this layer: no call returns one. A write to the file that does not complete sets
// the writer's `failed`, and the writes after it go on; the owner reads `failed` when the output
// is done.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/format.h"
#include "base/review.h"

// Output lines `first_line` on, up to the next run's first line, were written by source lines
// `first_source`, `first_source + step`, ... (step 0: all by one statement; step 1: a line each).
struct LineRun {
  int first_line = 1;
  int first_source = 0;
  int step = 0;
};

struct Writer {
  std::FILE* file = nullptr;  // null: the text goes to `buffer`
  std::string buffer;         // without a file: the whole text
  // With a file: the block of output not yet handed to it, from its start to `cursor`; `limit` is
  // its end. A full block is handed over at once, the rest by FlushWriter. Without a file both
  // pointers stay null and every piece goes to `buffer`.
  std::unique_ptr<char[]> block;
  char* cursor = nullptr;
  char* limit = nullptr;
  // The block's line feeds before `counted` are in the line map; the others are added, for the
  // statement being written, before the map is read, a new statement starts or the block is
  // handed over.
  char* counted = nullptr;
  std::unique_ptr<char[]> crlf_block;  // CR LF output: the block as it is handed over
  bool crlf = false;                   // every line feed is written as CR LF
  bool failed = false;                 // a write to the file did not complete
  int error = 0;                       // why it did not: the system's error number, when it said
  int source_line = 0;                 // source line of the statement being written
  int statement_line = 1;        // the output line where the current statement's output starts
  size_t statement_written = 0;  // WrittenBytes when the current statement's output started
  // Bytes written before the block (with a file) or in all (without one), before line-end
  // translation, and the last of them. Read through WrittenBytes and LastWritten.
  size_t written = 0;
  char last = '\0';
  // The review mark of the statement being written: the first kind that applies and what the user
  // must do. The statement loop clears it before each statement and reads it after.
  ReviewKind review_kind = ReviewKind::kNone;
  const char* review_message = nullptr;
  // What the statement being written left out or replaced of the text its source gave; cleared
  // with the mark.
  StatementLosses losses;
  // The line map, read through FinishedLines, SourceLineOf and LineMap only. Without `maps_lines`
  // the writer counts no lines at all (for a conversion whose lines no one reads): the map stays
  // empty and no line is finished.
  bool maps_lines = true;
  int finished_lines = 0;
  std::vector<LineRun> line_runs;
};

// The bytes written so far, before line-end translation, and the last of them ('\0' for none).
size_t WrittenBytes(const Writer& out);
char LastWritten(const Writer& out);

// The output lines finished so far.
int FinishedLines(const Writer& out);
// The source line of the statement that wrote finished output line `line` (1 is the first).
int SourceLineOf(const Writer& out, int line);
// The whole line map: for each finished output line, in order, the source line that wrote it.
std::vector<int> LineMap(const Writer& out);

// The current statement's own output starts here (after its indentation): the lines finished from
// now on are the statement's, its review mark is cleared.
void StartStatement(Writer& out, int source_line);

// Marks the statement being written for review; an earlier mark of a kind that comes first stays.
// `message` is a text that outlives the conversion (a constant beside the note it describes).
void MarkReview(Writer& out, ReviewKind kind, const char* message);

// Notes that the statement being written lost argument `record` (see LossKind), with `detail`
// what took its place.
inline void MarkLoss(Writer& out, LossKind kind, int record, std::string_view detail = {}) {
  NoteLoss(out.losses, kind, record, detail);
}

// The line end every converter and reader writes; the writer turns it into CR LF for CR LF sources.
constexpr char kLineEnd[] = "\n";

// What Write and WriteText are made of. The converters call those two, and the functions above;
// the pieces below are the writer's own.

// The pieces that do not fit in the file's block as it is (every piece without a file).
void PutSlowly(Writer& out, const char* data, size_t size);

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

// Writes `text` as it is (line feeds translated when `crlf` is set).
inline void WriteText(Writer& out, std::string_view text) {
  Put(out, text.data(), text.size());
}

// What the C library prints for a "%s" of a null pointer.
constexpr char kNullText[] = "(null)";

// The bytes one of the writer's own conversions writes: the text of a %s where it is, the digits
// of a %d or the byte of a %c in `own`.
struct ArgumentBytes {
  const char* data = nullptr;
  size_t size = 0;
  char own[12];  // "-2147483648" and room to spare
};

inline void ConvertText(ArgumentBytes& bytes, const char* text) {
  if (!text) text = kNullText;
  bytes.data = text;
  bytes.size = std::strlen(text);
}

inline void ConvertText(ArgumentBytes& bytes, std::string_view text) {
  bytes.data = text.data();
  bytes.size = text.size();
}

inline void ConvertDecimal(ArgumentBytes& bytes, int value) {
  char* const end = bytes.own + sizeof bytes.own;
  char* first = end;
  unsigned int magnitude = value < 0 ? 0u - static_cast<unsigned int>(value) : value;
  do {
    *--first = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) *--first = '-';
  bytes.data = first;
  bytes.size = static_cast<size_t>(end - first);
}

inline void ConvertByte(ArgumentBytes& bytes, char byte) {
  bytes.own[0] = byte;
  bytes.data = bytes.own;
  bytes.size = 1;
}

// Argument k of format F, converted.
template <auto F, size_t K, typename T>
inline void ConvertArgument(ArgumentBytes& bytes, T argument) {
  constexpr FormatArgument kArgument = F.arguments[K];
  if constexpr (kArgument == FormatArgument::kText) {
    ConvertText(bytes, argument);
  } else if constexpr (kArgument == FormatArgument::kDecimal) {
    ConvertDecimal(bytes, static_cast<int>(argument));
  } else {
    ConvertByte(bytes, static_cast<char>(argument));
  }
}

// Copies `size` bytes and returns their end; up to 16 bytes by moves of a fixed size, without a
// library call (most argument texts are that short).
char* CopyBytes(char* to, const char* from, size_t size);

// Copies run k of format F, the literal text before its argument k, and returns its end.
template <auto F, size_t K>
inline char* CopyRun(char* to) {
  constexpr size_t kStart = K == 0 ? 0 : F.run_end[K - 1];
  constexpr size_t kSize = F.run_end[K] - kStart;
  if constexpr (kSize > 0) std::memcpy(to, F.text + kStart, kSize);
  return to + kSize;
}

// The runs of a format, `runs` with run k ending at run_end[k], and its `count` converted
// arguments, one after another: copied into the file's block at once when all of it fits there,
// else each through Put.
void PutPieces(Writer& out, const char* runs, const uint16_t* run_end,
               const ArgumentBytes* arguments, size_t count);

// The formats of one or two arguments, the most frequent, are copied by code of their own with
// the lengths of their runs known; the longer ones through PutPieces.
constexpr size_t kMostUnrolledArguments = 2;

// Format F with the writer's own conversions only: the arguments converted, then every piece
// written.
template <auto F, size_t... K, typename... Args>
inline void WritePieces(Writer& out, std::index_sequence<K...>, Args... arguments) {
  constexpr size_t kCount = sizeof...(Args);
  if constexpr (kCount == 0) {
    Put(out, F.text, F.run_end[0]);
  } else {
    ArgumentBytes bytes[kCount];
    (ConvertArgument<F, K>(bytes[K], arguments), ...);
    if constexpr (kCount <= kMostUnrolledArguments) {
      const size_t size = (F.run_end[kCount] + ... + bytes[K].size);
      char* to = out.cursor;
      if (size < static_cast<size_t>(out.limit - to)) {  // never without a file's block
        ((to = CopyBytes(CopyRun<F, K>(to), bytes[K].data, bytes[K].size)), ...);
        out.cursor = CopyRun<F, kCount>(to);
        return;
      }
    }
    PutPieces(out, F.text, F.run_end, bytes, kCount);
  }
}

// A format with a conversion the writer leaves to the C library: the library formats it whole.
template <typename... Args>
void WriteByLibrary(Writer& out, const char* format, Args... arguments) {
  char local[1024];
  int n = std::snprintf(local, sizeof local, format, arguments...);
  if (n < 0) return;
  if (static_cast<size_t>(n) < sizeof local) {
    Put(out, local, static_cast<size_t>(n));
    return;
  }
  std::string big(static_cast<size_t>(n) + 1, '\0');
  std::snprintf(big.data(), big.size(), format, arguments...);
  Put(out, big.data(), static_cast<size_t>(n));
}

// Writes format F with `arguments`, as printf would format them; a "%c" of byte 0 writes that
// byte. F is a Format constant or a string literal, taken apart at compile time: the literal runs
// are written with their lengths, a plain %s, %d or %c by the writer itself, and a format with any
// other conversion by the C library. Arguments that do not fit the conversions do not compile.
//   Write<kArgumentPlace>(out, text);  Write<"%s %s">(out, keyword, first);
template <Format F, typename... Args>
requires FormatTakes<F, Args...>
void Write(Writer& out, Args... arguments) {
  if constexpr (F.by_library) {
    WriteByLibrary(out, F.text, arguments...);
  } else {
    WritePieces<F>(out, std::index_sequence_for<Args...>{}, arguments...);
  }
}

// Hands what the writer still holds to its file (nothing to do without one); `failed` is final
// only after this.
void FlushWriter(Writer& out);

// True when the source's first line feed follows a carriage return.
bool UsesCrlf(std::string_view source_bytes);
