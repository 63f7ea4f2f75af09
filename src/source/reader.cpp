/*
 * Turns a view of bytes into characters, lines, words and tokens, all drawn from one read position
 * and its pushback slots. GetRawSourceChar folds CR LF, ReadFolded joins lines on top of it, and
 * the line, word and token readers build on that. LoadSource must come first; when reading stops
 * at a byte 26 with text after it, PassEndMark opens the next stretch.
 */
#include "source/reader.h"

#include <algorithm>
#include <cstring>

#include "base/ascii.h"
#include "base/writer.h"

namespace {

constexpr char kEndMark = '\x1a';

// Up to the first byte 26 from `from` on (the end of `text` when there is none).
std::string_view UpToMark(std::string_view text, size_t from) {
  return text.substr(0, std::min(text.find(kEndMark, from), text.size()));
}

}  // namespace

bool StartsWithUtf16Mark(std::string_view bytes) {
  return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

// Walks back over the trailing filler, then looks for a byte 26 inside it. "A", line feed, byte
// 26, line feed gives `end` 1 and `mark` 2, so 2 is returned; without a mark the whole size is,
// and the trailing line feed stays part of the text.
size_t TextEnd(std::string_view bytes) {
  size_t end = bytes.size();
  while (end > 0) {
    char c = bytes[end - 1];
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\0' && c != kEndMark) break;
    --end;
  }
  // The trailing run counts as the end only from a byte 26 in it on.
  size_t mark = bytes.find(kEndMark, end);
  return mark == std::string_view::npos ? bytes.size() : mark;
}

void LoadSource(SourceReader& source, std::string_view bytes) {
  source.text = bytes.substr(0, TextEnd(bytes));
  source.data = UpToMark(source.text, 0);
  source.pos = 0;
  source.pushback = {};
  source.word_start = 0;
  source.counted_to = 0;
  source.counted_lines = 0;
}

bool AtEndMark(const SourceReader& source) {
  return source.data.size() < source.text.size();
}

// Needs AtEndMark to hold, since it steps over the byte at the end of `data` without looking at
// it.
size_t AfterEndMark(const SourceReader& source) {
  size_t after = source.data.size() + 1;
  while (after < source.text.size() && source.text[after] == kEndMark) ++after;
  return after;
}

void PassEndMark(SourceReader& source) {
  size_t after = AfterEndMark(source);
  // `data` still begins at the start of `text` and only grows, so `pos`, `word_start` and the
  // counted lines keep their meaning.
  source.data = UpToMark(source.text, after);
  source.pushback = {};
  source.pos = after;
}

int GetRawSourceChar(SourceReader& source) {
  if (source.pos >= source.data.size()) return -1;
  unsigned char c = static_cast<unsigned char>(source.data[source.pos++]);
  if (c == '\r' && source.pos < source.data.size() && source.data[source.pos] == '\n') {
    ++source.pos;
    return '\n';
  }
  return c;
}

namespace {

bool TakePushback(SourceReader& source, int& c) {
  // The last slot is tried first, so characters come back in the reverse order of being pushed.
  for (int i = 2; i >= 0; --i) {
    if (source.pushback[i] != 0) {
      c = source.pushback[i];
      source.pushback[i] = 0;
      return true;
    }
  }
  return false;
}

// Shared body of the two character readers; `join_bare_lf` says whether a backslash directly
// followed by a line feed joins two lines.
int ReadFolded(SourceReader& source, bool join_bare_lf) {
  int c;
  if (TakePushback(source, c)) return c;
  c = GetRawSourceChar(source);
  // A loop, because the line joined on may itself begin with a backslash that ends it.
  while (c == '\\') {
    int c2 = GetRawSourceChar(source);
    if (c2 == '\n' && join_bare_lf) {
      c = GetRawSourceChar(source);
    } else if (c2 == '\r') {
      int c3 = GetRawSourceChar(source);
      if (c3 == '\n') {
        c = GetRawSourceChar(source);
      } else {
        // Pushed in reverse: after a backslash, a lone carriage return and X must be read again as
        // the carriage return, then X.
        UngetSourceChar(source, c3);
        UngetSourceChar(source, '\r');
        return '\\';
      }
    } else {
      UngetSourceChar(source, c2);
      return '\\';
    }
  }
  // A lone carriage return followed by CR LF is taken as one line feed.
  if (c == '\r') {
    int c2 = GetRawSourceChar(source);
    if (c2 == '\n') {
      c = '\n';
    } else {
      UngetSourceChar(source, c2);
      return '\r';
    }
  }
  return c;
}

int ReadLineWith(SourceReader& source, char* buffer, int n, bool join_bare_lf) {
  int stored = 0;
  while (stored < n) {
    // Plain bytes read the same whichever lines a backslash joins.
    int c = source.pushback[0] == 0 && source.pos < source.data.size()
                ? static_cast<unsigned char>(source.data[source.pos])
                : '\\';
    // A backslash here also means that something is pushed back or that the data has ended;
    // ReadFolded sorts out all these cases.
    if (c != '\\' && c != '\r') {
      ++source.pos;
    } else {
      c = ReadFolded(source, join_bare_lf);
    }
    if (c == -1) break;
    buffer[stored++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  buffer[stored] = '\0';
  return stored;
}

}  // namespace

int GetSourceCharFolding(SourceReader& source) {
  return ReadFolded(source, true);
}

void UngetSourceChar(SourceReader& source, int c) {
  if (c == 0) return;
  for (int i = 0; i < 2; ++i) {
    if (source.pushback[i] == 0) {
      source.pushback[i] = c;
      return;
    }
  }
  source.pushback[2] = c;
}

int ReadSourceLine(SourceReader& source, char* buffer, int n) {
  return ReadLineWith(source, buffer, n, true);
}
int ReadSourceLineCrlf(SourceReader& source, char* buffer, int n) {
  return ReadLineWith(source, buffer, n, false);
}

StatementWord ReadStatementWord(SourceReader& source, Writer& out, char* buffer, int capacity) {
  // The white space in front of the word is copied to the output in runs.
  char blanks[64];
  size_t held = 0;
  int c = GetSourceChar(source);
  while (IsAsciiBlank(c)) {
    if (held == sizeof blanks) {
      WriteText(out, std::string_view(blanks, held));
      held = 0;
    }
    blanks[held++] = static_cast<char>(c);
    c = GetSourceChar(source);
  }
  WriteText(out, std::string_view(blanks, held));
  if (c == -1) return StatementWord::kEnd;
  source.word_start = UnreadPosition(source) - 1;
  // The statement's source line is only looked for when the writer maps lines.
  StartStatement(out, out.maps_lines ? LineAt(source, source.word_start) : 0);
  int used = 0;
  buffer[used++] = static_cast<char>(c);
  if (!IsAsciiLetter(c) && c != '#' && c != ':') {
    buffer[used] = '\0';
    return StatementWord::kExpression;
  }
  bool identifier = c != ':';
  bool full = false;
  for (;;) {
    c = GetSourceChar(source);
    if (c == -1 || IsAsciiBlank(c)) break;
    if (used + 1 >= capacity) {
      // A word longer than the buffer is no keyword: the character that does not fit is read
      // again after the part stored, so the statement is copied whole, with no blank put in.
      UngetSourceChar(source, c);
      full = true;
      break;
    }
    buffer[used++] = static_cast<char>(c);
    // The character that rules out a keyword is already stored: "X+1" leaves "X+" in the buffer
    // and the source at "1".
    if (identifier && !IsAsciiLetter(c) && !IsAsciiDigit(c) && c != '_') {
      buffer[used] = '\0';
      return StatementWord::kExpression;
    }
  }
  buffer[used] = '\0';
  if (full) return identifier ? StatementWord::kExpression : StatementWord::kWord;
  if (c == '\n') {
    // The line end stays unread, or a handler that reads the rest of the line, such as
    // WriteRemark, would swallow the next line.
    UngetSourceChar(source, c);
    return StatementWord::kWord;
  }
  if (c == -1) return StatementWord::kWord;
  int d = GetSourceChar(source);
  while (d == ' ' || d == '\t') d = GetSourceChar(source);
  if (d == -1) return StatementWord::kWord;
  UngetSourceChar(source, d);
  // A bracket or equals sign after the blanks means a variable, even one named like a keyword:
  // "REM = 5" gives "REM " with "= 5" still to be read.
  if (d == '[' || d == '=') {
    if (used + 1 < capacity) {
      buffer[used++] = ' ';
      buffer[used] = '\0';
    }
    return StatementWord::kExpression;
  }
  return StatementWord::kWord;
}

void ReadSourceToken(SourceReader& source, char* buffer, int capacity) {
  int c = GetSourceChar(source);
  while (IsAsciiBlank(c)) c = GetSourceChar(source);
  if (c == -1) return;
  int stored = 0;
  while (c != -1 && !IsAsciiBlank(c) && stored < capacity - 1) {
    buffer[stored++] = static_cast<char>(c);
    c = GetSourceChar(source);
  }
  // The character that ended the token stays unread, as does the rest of a token too long for the
  // buffer.
  if (c != -1) UngetSourceChar(source, c);
  buffer[stored] = '\0';
}

int SkipSourceBlanks(SourceReader& source) {
  int c = GetSourceChar(source);
  while (IsAsciiBlank(c)) c = GetSourceChar(source);
  UngetSourceChar(source, c);
  return c;
}

void WriteSourceChar(Writer& out, int c) {
  char byte = static_cast<char>(c);
  WriteText(out, std::string_view(&byte, 1));
}

long TellSource(const SourceReader& source) {
  long occupied = 0;
  for (int slot : source.pushback) occupied += slot != 0;
  return static_cast<long>(source.pos) - occupied;
}

void SeekSource(SourceReader& source, long position) {
  source.pushback = {};
  source.pos = static_cast<size_t>(position);
}

int LineAt(SourceReader& source, size_t position) {
  position = std::min(position, source.data.size());
  if (position < source.counted_to) {
    // The count only runs forward, so an earlier position starts again from the top.
    source.counted_to = 0;
    source.counted_lines = 0;
  }
  const char* at = source.data.data() + source.counted_to;
  const char* end = source.data.data() + position;
  while ((at = static_cast<const char*>(std::memchr(at, '\n', static_cast<size_t>(end - at))))) {
    ++source.counted_lines;
    ++at;
  }
  source.counted_to = position;
  return source.counted_lines + 1;
}

size_t UnreadPosition(const SourceReader& source) {
  size_t pushed = 0;
  // A pushed back -1 took no byte from the data, so only positive slots count.
  for (int slot : source.pushback) pushed += slot > 0;
  size_t position = source.pos >= pushed ? source.pos - pushed : 0;
  // With "a", CR, LF read and the line feed pushed back, `pos` 3 less 1 is 2, which is moved to
  // the carriage return at 1.
  if (position > 0 && position < source.data.size() && source.data[position] == '\n' &&
      source.data[position - 1] == '\r') {
    --position;
  }
  return position;
}

// Take "A", backslash, CR, LF, "B", LF, "C" from position 0: the line feed at 3 has a backslash
// before its carriage return, so the search goes on to the one at 5 and gives 6.
size_t StatementEnd(const SourceReader& source, size_t position) {
  std::string_view data = source.data;
  for (size_t at = position; at < data.size(); ++at) {
    if (data[at] != '\n') continue;
    size_t before = at;
    if (before > 0 && data[before - 1] == '\r') --before;
    if (before == 0 || data[before - 1] != '\\') return at + 1;
  }
  return data.size();
}
