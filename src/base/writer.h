// The one output writer of the converter: printf-style format texts written to a file or to a
// memory buffer, in the line-end convention of the source, remembering for every output line
// the source line of the statement that wrote it.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
  // The line map, read through FinishedLines, SourceLineOf and LineMap only.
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

// The line end every converter and reader writes; the writer turns it into CR LF for CR LF sources.
constexpr char kLineEnd[] = "\n";

// Writes `text` as it is (line feeds translated when `crlf` is set).
void WriteText(Writer& out, std::string_view text);

// Formats with the C printf rules and writes the result; a "%c" of byte 0 writes that byte.
void Write(Writer& out, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Hands what the writer still holds to its file (nothing to do without one); `failed` is final
// only after this.
void FlushWriter(Writer& out);

// True when the source's first line feed follows a carriage return.
bool UsesCrlf(std::string_view source_bytes);
