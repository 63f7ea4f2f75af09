// Character input from a source: pushback of three characters, CR LF folding, line joining after
// a backslash, byte 26 as an end-of-file mark, line counting, and the readers of words, lines and
// tokens built on them. The reader views the whole source in memory (it copies nothing), so a
// conversion can run on a string.
#pragma once

#include <array>
#include <string_view>

struct Writer;

// The byte-order marks a source may begin with: UTF-8's is kept, UTF-16 text is not converted.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
bool StartsWithUtf16Mark(std::string_view bytes);

// The end of a source's text: the byte 26 (the old end-of-file mark) after which only blanks,
// tabs, line ends, bytes 0 and further bytes 26 stand, or the end of the bytes when there is none.
size_t TextEnd(std::string_view bytes);

struct SourceReader {
  std::string_view text;  // the source's bytes up to TextEnd
  // The part of `text` read as it stands: up to the first byte 26 not yet passed. A byte 26 in
  // `text` stands before the end of the file (a text follows it).
  std::string_view data;
  size_t pos = 0;                 // next byte of `data` to read
  std::array<int, 3> pushback{};  // 0 marks an empty slot; -1 (end of input) may be pushed back
  size_t word_start = 0;          // where the current statement's first word begins in `data`
  // Line feeds counted in `data` before `counted_to`, so that lines of positions are found
  // without counting from the start each time.
  size_t counted_to = 0;
  int counted_lines = 0;
};

// Makes `bytes` the reader's text, without copying it: the bytes must stay in place as long as the
// reader is used. Reading stops at the first byte 26.
void LoadSource(SourceReader& source, std::string_view bytes);
// True when reading stopped at a byte 26 that stands before the end of the file.
bool AtEndMark(const SourceReader& source);
// Where the text after the byte 26 reading stopped at begins: a run of bytes 26 is one mark.
size_t AfterEndMark(const SourceReader& source);
// Reads on from AfterEndMark, up to the next byte 26.
void PassEndMark(SourceReader& source);

// Next byte, with CR LF read as one line feed (as a text-mode stream reads it); -1 at the end.
int GetRawSourceChar(SourceReader& source);
// GetSourceChar for the characters that need more than a byte read: pushed back ones, carriage
// returns, backslashes and the end of the text.
int GetSourceCharFolding(SourceReader& source);

// Next character after pushback, line-end folding and joining of lines that end in a backslash.
// The pushback slots fill from the first, so an empty first slot means nothing is pushed back.
inline int GetSourceChar(SourceReader& source) {
  if (source.pushback[0] == 0 && source.pos < source.data.size()) {
    auto c = static_cast<unsigned char>(source.data[source.pos]);
    if (c != '\\' && c != '\r') {
      ++source.pos;
      return c;
    }
  }
  return GetSourceCharFolding(source);
}
void UngetSourceChar(SourceReader& source, int c);

// Stores up to n characters, stopping after a line feed or at the end; `buffer` needs n + 1 bytes.
// The number of characters stored (a byte 0 among them too), 0 when nothing was stored.
int ReadSourceLine(SourceReader& source, char* buffer, int n);
// As ReadSourceLine, but a backslash joins two lines only when a lone carriage return stands
// between it and the line end (a CR LF reads as one line feed, which this reader does not join).
int ReadSourceLineCrlf(SourceReader& source, char* buffer, int n);

// What a statement's first word turned out to be.
enum class StatementWord {
  kEnd,         // none: the source has ended
  kWord,        // a clean word: a keyword, a label or a name that may be one
  kExpression,  // the start of an expression or other statement that is no keyword
};

// Reads a statement's first word into `buffer` (at least 2 bytes), copying the white space in front
// of it to `out`; notes where the word begins (`word_start`) and starts the statement's output
// there (StartStatement).
StatementWord ReadStatementWord(SourceReader& source, Writer& out, char* buffer, int capacity);
// Skips white space and stores the next token (`buffer` holds at least 1 byte); at the end the
// buffer is left as it was.
void ReadSourceToken(SourceReader& source, char* buffer, int capacity);
// The first character that is not white space (pushed back), or -1.
int SkipSourceBlanks(SourceReader& source);

// Writes a character as read to `out` (a byte 0 too).
void WriteSourceChar(Writer& out, int c);

// The line of the byte at `position`: the line feeds before it, plus one. Joined lines and CR LF
// line ends count as they stand in the text.
int LineAt(SourceReader& source, size_t position);
// The first byte not yet read: the read position less the characters pushed back (never the line
// feed of a CR LF pair, whose carriage return comes first).
size_t UnreadPosition(const SourceReader& source);

// Where the statement that holds the byte at `position` ends in the text: past the line feed of
// that byte's line, or past the first line feed after it that no backslash joins to the next
// line (the end of the text when there is none).
size_t StatementEnd(const SourceReader& source, size_t position);

// The read position less one for every occupied pushback slot.
long TellSource(const SourceReader& source);
// Empties the pushback and reads on from `position`, a place TellSource gave.
void SeekSource(SourceReader& source, long position);
