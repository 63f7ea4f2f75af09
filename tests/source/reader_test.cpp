#include "source/reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/writer.h"

namespace {

// Consumes the source up to the first -1. The character stays an int until it is compared, so that
// a byte of 255 is not mistaken for the end.
std::string ReadAll(SourceReader& source) {
  std::string text;
  for (int c; (c = GetSourceChar(source)) != -1;) text.push_back(static_cast<char>(c));
  return text;
}

constexpr StatementWord kEnd = StatementWord::kEnd;
constexpr StatementWord kWord = StatementWord::kWord;
constexpr StatementWord kExpression = StatementWord::kExpression;

struct WordCase {
  const char* source;
  StatementWord result;
  const char* word;
  const char* written;  // white space copied to the output
  int next;             // the character read next
};

}  // namespace

TEST(SourceChars, FoldingJoiningAndEnd) {
  struct Case {
    const char* bytes;
    size_t size;
    const char* text;
    int lines;  // the line of the first byte not read, once everything is read
  } cases[] = {
      {"A\\\nB\n", 5, "AB\n", 3},
      {"A\\\r\nB\n", 6, "AB\n", 3},
      {"a\\b", 3, "a\\b", 1},
      {"a\\", 2, "a\\", 1},
      {"x\r\ny\r", 5, "x\ny\r", 2},
      {"ab\x1a"
       "cd\n",
       6, "ab", 1},
      {"a\rb", 3, "a\rb", 1},
  };
  for (const Case& c : cases) {
    SourceReader source;
    LoadSource(source, std::string_view(c.bytes, c.size));
    EXPECT_EQ(ReadAll(source), c.text) << c.bytes;
    EXPECT_EQ(LineAt(source, UnreadPosition(source)), c.lines) << c.bytes;
    EXPECT_EQ(GetSourceChar(source), -1);
  }
}

TEST(SourceChars, ByteTwentySixEndsTheTextForGood) {
  SourceReader source;
  LoadSource(source, std::string_view("ab\x1a"
                                      "cd",
                                      5));
  EXPECT_EQ(GetRawSourceChar(source), 'a');
  EXPECT_EQ(GetRawSourceChar(source), 'b');
  EXPECT_EQ(GetRawSourceChar(source), -1);
  // Offset 3 lies behind byte 26, which stands at offset 2, so seeking past the mark does not
  // bring the rest back.
  SeekSource(source, 3);  // where "c" stood
  EXPECT_EQ(GetRawSourceChar(source), -1);
}

// A byte 26 followed only by blanks, tabs, line ends, bytes 0 and further bytes 26 ends the text;
// one that text follows is a mark reading stops at, and passing it (a run of them at once) reads
// on to the next one.
TEST(SourceChars, EndMarksStopReadingWhereTextFollowsThem) {
  using namespace std::string_literals;
  struct Case {
    std::string bytes;
    std::vector<std::string> parts;  // what is read up to each mark and after the last one
  } cases[] = {
      {"ab"s, {"ab"}},
      {"ab\x1a"s, {"ab"}},
      {"ab \x1a\r\n\0\t\x1a\n "s, {"ab "}},
      {"ab\n   \x1a"s, {"ab\n   "}},
      {"ab\x1a"
       "cd"s,
       {"ab", "cd"}},
      {"ab\x1a\x1a\x1a"
       "cd\n\x1a\n"s,
       {"ab", "cd\n"}},
      {"a\x1a\nb\x1a"
       "c\x1a"s,
       {"a", "\nb", "c"}},
      {"\x1a\0x"s, {"", "\0x"s}},
      {"a\n\x1a\n "s, {"a\n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    SourceReader source;
    LoadSource(source, c.bytes);
    std::vector<std::string> parts = {ReadAll(source)};
    while (AtEndMark(source)) {
      PassEndMark(source);
      parts.push_back(ReadAll(source));
    }
    EXPECT_EQ(parts, c.parts);
  }
}

TEST(SourceChars, OnlyUtf16MarksAreRefused) {
  for (const char* bytes : {"\xFF\xFEx", "\xFE\xFF\0x"}) EXPECT_TRUE(StartsWithUtf16Mark(bytes));
  for (const char* bytes : {"\xEF\xBB\xBFx", "\xFFx", "x\xFF\xFE", ""}) {
    EXPECT_FALSE(StartsWithUtf16Mark(bytes));
  }
}

TEST(SourceLines, CrlfReaderJoinsOnlyAfterALoneCarriageReturn) {
  // A CR LF reads as one line feed, so after a backslash only a lone CR before the line end joins.
  struct Case {
    const char* bytes;
    const char* line;       // ReadSourceLine
    const char* crlf_line;  // ReadSourceLineCrlf
  } cases[] = {
      {"A\\\nB\n", "AB\n", "A\\\n"},
      {"A\\\r\nB\n", "AB\n", "A\\\n"},
      {"A\\\r\r\nB\n", "AB\n", "AB\n"},
      {"A\\\rB\n", "A\\\rB\n", "A\\\rB\n"},
  };
  for (const Case& c : cases) {
    char buffer[16];
    SourceReader source;
    LoadSource(source, c.bytes);
    // The count leaves out the terminating zero, so 15 is the most a buffer of 16 can take.
    ASSERT_TRUE(ReadSourceLine(source, buffer, 15));
    EXPECT_STREQ(buffer, c.line) << c.bytes;
    LoadSource(source, c.bytes);
    ASSERT_TRUE(ReadSourceLineCrlf(source, buffer, 15));
    EXPECT_STREQ(buffer, c.crlf_line) << c.bytes;
  }
}

TEST(SourcePushback, LastPushedComesFirstAndThirdSlotIsReplaced) {
  SourceReader source;
  LoadSource(source, "z");
  UngetSourceChar(source, 'a');
  UngetSourceChar(source, 'b');
  UngetSourceChar(source, 'c');
  UngetSourceChar(source, 'd');  // replaces c
  UngetSourceChar(source, 0);    // leaves the slots as they are
  // Three characters wait in front of offset 0, hence -3; the replaced one and the zero do not
  // count.
  EXPECT_EQ(TellSource(source), -3);
  EXPECT_EQ(GetSourceChar(source), 'd');
  EXPECT_EQ(GetSourceChar(source), 'b');
  EXPECT_EQ(GetSourceChar(source), 'a');
  EXPECT_EQ(GetSourceChar(source), 'z');
  UngetSourceChar(source, -1);
  EXPECT_EQ(GetSourceChar(source), -1);
}

// A line feed pushed back is unread again: the line of the read position goes back with it.
TEST(SourcePushback, LineFeedsCountBothWays) {
  SourceReader source;
  LoadSource(source, "\nx");
  auto line = [&] { return LineAt(source, UnreadPosition(source)); };
  EXPECT_EQ(GetSourceChar(source), '\n');
  EXPECT_EQ(line(), 2);
  UngetSourceChar(source, '\n');
  EXPECT_EQ(line(), 1);
  EXPECT_EQ(GetSourceChar(source), '\n');
  EXPECT_EQ(line(), 2);
}

TEST(SourcePosition, TellAndSeekReturnToALookAhead) {
  SourceReader source;
  LoadSource(source, "SPLINE 3a\nrest");
  char word[16];
  ReadSourceToken(source, word, sizeof word);
  EXPECT_STREQ(word, "SPLINE");
  long mark = TellSource(source);
  // The word fills offsets 0 to 5, so the mark is the blank behind it, which is still to be read.
  EXPECT_EQ(mark, 6);
  ReadSourceToken(source, word, sizeof word);
  EXPECT_STREQ(word, "3a");
  SeekSource(source, mark);
  EXPECT_EQ(GetSourceChar(source), ' ');
  EXPECT_EQ(GetSourceChar(source), '3');
}

TEST(SourceLines, ReadSourceLineStopsAfterLineFeedOrCount) {
  SourceReader source;
  LoadSource(source, "abcdefgh\nxy");
  char buffer[16];
  ASSERT_TRUE(ReadSourceLine(source, buffer, 5));
  EXPECT_STREQ(buffer, "abcde");
  ASSERT_TRUE(ReadSourceLine(source, buffer, 15));
  EXPECT_STREQ(buffer, "fgh\n");
  ASSERT_TRUE(ReadSourceLine(source, buffer, 15));
  EXPECT_STREQ(buffer, "xy");
  // The last line counts without a line feed; only a call that finds nothing returns false, and it
  // empties the buffer.
  EXPECT_FALSE(ReadSourceLine(source, buffer, 15));
  EXPECT_STREQ(buffer, "");
}

TEST(SourceWords, ReadStatementWord) {
  const WordCase cases[] = {
      {"   X = 1\n", kExpression, "X ", "   ", '='},
      {"LINE 1,2\n", kWord, "LINE", "", '1'},
      {"A+B\n", kExpression, "A+", "", 'B'},
      {"(1)\n", kExpression, "(", "", '1'},
      {":START\n", kWord, ":START", "", '\n'},
      {"X  [2] = 1\n", kExpression, "X ", "", '['},
      {"\n\n  REM hi\n", kWord, "REM", "\n\n  ", 'h'},
      {"END", kWord, "END", "", -1},
      {"x\t\t\n", kWord, "x", "", -1},
      {"  \n ", kEnd, "", "  \n ", -1},
  };
  for (const WordCase& c : cases) {
    SourceReader source;
    LoadSource(source, c.source);
    Writer out;
    char word[128] = {};
    EXPECT_EQ(ReadStatementWord(source, out, word, sizeof word), c.result) << c.source;
    EXPECT_STREQ(word, c.word) << c.source;
    EXPECT_EQ(out.buffer, c.written) << c.source;
    int next = GetSourceChar(source);
    if (c.next == -1 && next == '\n') next = GetSourceChar(source);
    EXPECT_EQ(next, c.next) << c.source;
  }
}

TEST(SourceWords, LongWordKeepsEveryCharacter) {
  std::string text(130, 'a');
  text += " = 1\n";
  SourceReader source;
  LoadSource(source, text);
  Writer out;
  char word[128];
  // A word longer than the buffer is no keyword: the rest of it is read after the part stored.
  EXPECT_EQ(ReadStatementWord(source, out, word, sizeof word), StatementWord::kExpression);
  EXPECT_EQ(std::string(word), std::string(127, 'a'));
  EXPECT_EQ(GetSourceChar(source), 'a');
  EXPECT_EQ(GetSourceChar(source), 'a');
  EXPECT_EQ(GetSourceChar(source), 'a');
  EXPECT_EQ(GetSourceChar(source), ' ');
}

TEST(SourceWords, TokenAndBlanks) {
  SourceReader source;
  LoadSource(source, "  \n\tabc def");
  EXPECT_EQ(SkipSourceBlanks(source), 'a');
  char token[3] = "zz";
  ReadSourceToken(source, token, sizeof token);
  EXPECT_STREQ(token, "ab");
  // Unlike the statement word, a token cut at its capacity loses nothing: c is still there to
  // read.
  EXPECT_EQ(GetSourceChar(source), 'c');
  SourceReader empty;
  LoadSource(empty, "   ");
  char kept[4] = "old";
  ReadSourceToken(empty, kept, sizeof kept);
  // With no token left the buffer keeps its old content, so a caller cannot take it for a fresh
  // word.
  EXPECT_STREQ(kept, "old");
  EXPECT_EQ(SkipSourceBlanks(empty), -1);
}
