#include "base/writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

TEST(Writer, LineEndsFollowTheSource) {
  Writer lf;
  Write(lf, "%s %d\n", "a", 1);
  Write(lf, "b\rc\n");
  EXPECT_EQ(lf.buffer, "a 1\nb\rc\n");
  Writer crlf;
  crlf.crlf = true;
  Write(crlf, "%s %d\n", "a", 1);
  Write(crlf, "b\rc\n");
  EXPECT_EQ(crlf.buffer, "a 1\r\nb\rc\r\n");
}

TEST(Writer, RemembersTheSourceLineOfEveryOutputLine) {
  Writer out;
  out.source_line = 3;
  Write(out, "one\ntwo\n");
  out.source_line = 7;
  Write(out, "three");
  Write(out, "\n");
  EXPECT_EQ(LineMap(out), (std::vector<int>{3, 3, 7}));
  EXPECT_EQ(SourceLineOf(out, 3), 7);
}

// The map is kept in runs: lines of one statement, and statements of one line each; every line
// still reads back as written, however the runs fall.
TEST(Writer, LineMapInRunsReadsBackEveryLine) {
  Writer out;
  std::vector<int> expected;
  auto line = [&](int source, const char* text) {
    out.source_line = source;
    WriteText(out, text);
    for (const char* p = text; *p; ++p) {
      if (*p == '\n') expected.push_back(source);
    }
  };
  for (int i = 1; i <= 50; ++i) line(i, "one line\n");  // a line each
  line(51, "a\nb\nc\n");                                // three of one statement
  line(52, "\n");                                       // then a line each again
  line(53, "\n");
  line(60, "x\n");     // a gap
  line(60, "\n\n");    // blank lines after it
  line(40, "back\n");  // an earlier line
  line(41, "");        // nothing at all
  line(41, "on");
  line(41, "e\n");
  for (int i = 0; i < 20; ++i) line(70 + (i % 3), "\n");  // no pattern
  EXPECT_EQ(LineMap(out), expected);
  ASSERT_EQ(FinishedLines(out), static_cast<int>(expected.size()));
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(SourceLineOf(out, static_cast<int>(i) + 1), expected[i]) << "line " << i + 1;
  }
  EXPECT_EQ(SourceLineOf(out, 0), 0);
  EXPECT_EQ(SourceLineOf(out, FinishedLines(out) + 1), 0);
  EXPECT_LT(out.line_runs.size(), 40u);
}

// Ten thousand blank lines, as a statement's indentation writes them, take one run.
TEST(Writer, BlankLinesTakeOneRun) {
  Writer out;
  out.source_line = 5;
  for (int i = 0; i < 10000; ++i) WriteText(out, "\n");
  EXPECT_EQ(FinishedLines(out), 10000);
  EXPECT_EQ(out.line_runs.size(), 1u);
  EXPECT_EQ(SourceLineOf(out, 9999), 5);
}

TEST(Writer, LongTextsAndZeroBytes) {
  Writer out;
  std::string big(5000, 'x');
  Write(out, "[%s]", big.c_str());
  EXPECT_EQ(out.buffer, "[" + big + "]");
  Writer zero;
  Write(zero, "%c", 0);
  EXPECT_EQ(zero.buffer, std::string(1, '\0'));
}

TEST(Writer, WritesToItsFileAndNotesAWriteThatFails) {
  Writer out;
  out.file = std::tmpfile();
  ASSERT_NE(out.file, nullptr);
  out.crlf = true;
  Write(out, "%s\n", "line");
  FlushWriter(out);
  EXPECT_FALSE(out.failed);
  EXPECT_EQ(out.buffer, "");  // a writer with a file keeps nothing in memory after the flush
  EXPECT_EQ(out.cursor, out.block.get());
  std::rewind(out.file);
  char text[16] = {};
  EXPECT_EQ(std::fread(text, 1, sizeof text, out.file), 6u);
  EXPECT_STREQ(text, "line\r\n");
  std::fclose(out.file);

  Writer refused;
  refused.file = std::fopen("/dev/null", "r");  // open for reading: every write fails
  ASSERT_NE(refused.file, nullptr);
  Write(refused, "x");
  FlushWriter(refused);
  EXPECT_TRUE(refused.failed);
  std::fclose(refused.file);
}

// A long output goes to the file block by block: the writer never holds more than one block,
// and the file receives every byte in order.
TEST(Writer, StreamsALongOutputToItsFile) {
  Writer out;
  out.file = std::tmpfile();
  ASSERT_NE(out.file, nullptr);
  out.crlf = true;
  std::string expected;
  size_t most_held = 0;
  for (int i = 0; i < 100000; ++i) {
    Write(out, "CIRCLE %d, %s\n", i, "r");
    expected += "CIRCLE " + std::to_string(i) + ", r\r\n";
    if (i % 1000 == 0) WriteText(out, std::string(70000, 'x') + "\n");  // longer than a block
    if (i % 1000 == 0) expected += std::string(70000, 'x') + "\r\n";
    most_held =
        std::max(most_held, static_cast<size_t>(out.cursor - out.block.get()) + out.buffer.size());
  }
  EXPECT_LE(most_held, 64u * 1024);
  FlushWriter(out);
  EXPECT_FALSE(out.failed);
  EXPECT_EQ(FinishedLines(out), 100100);
  std::rewind(out.file);
  std::string got(expected.size() + 1, '\0');
  got.resize(std::fread(got.data(), 1, got.size(), out.file));
  EXPECT_TRUE(got == expected);
  std::fclose(out.file);
}

// A file's block counts its line feeds late, all at once: the line map is the one a memory writer
// keeps as it goes, also while a statement is being written and across block hand-overs.
TEST(Writer, MapsLinesToFileAsToMemory) {
  Writer memory;
  Writer file;
  file.file = std::tmpfile();
  ASSERT_NE(file.file, nullptr);
  for (Writer* out : {&memory, &file}) {
    for (int statement = 1; statement <= 3000; ++statement) {
      StartStatement(*out, statement * 2);
      Write(*out, "LINE %d,\n%s", statement, statement % 3 == 0 ? "" : "x\n");
      if (statement % 500 == 0) WriteText(*out, std::string(40000, 'y') + "\n\n");
    }
  }
  EXPECT_EQ(FinishedLines(file), FinishedLines(memory));
  for (int line : {1, 2, 3, 4, 1500, 4999}) {
    EXPECT_EQ(SourceLineOf(file, line), SourceLineOf(memory, line)) << line;
  }
  EXPECT_EQ(SourceLineOf(file, FinishedLines(file)), 6000);  // not yet counted in the map
  EXPECT_EQ(LineMap(file), LineMap(memory));
  FlushWriter(file);
  EXPECT_EQ(LineMap(file), LineMap(memory));
  EXPECT_EQ(WrittenBytes(file), memory.buffer.size());
  EXPECT_EQ(LastWritten(file), memory.buffer.back());
  std::fclose(file.file);
}

// The simple conversions are formatted by the writer itself: the same text as printf's.
TEST(Writer, FormatsAsPrintfDoes) {
  struct Case {
    const char* expected;
    std::string written;
  };
  auto text = [](auto write) {
    Writer out;
    write(out);
    return out.buffer;
  };
  const char* volatile null_text = nullptr;  // opaque to the format checks
  char printf_null[16];
  std::snprintf(printf_null, sizeof printf_null, "%s", null_text);
  Case cases[] = {
      {"-2147483648 0 2147483647 -7",
       text([](Writer& w) { Write(w, "%d %d %d %d", INT32_MIN, 0, INT32_MAX, -7); })},
      {"100% done, ok", text([](Writer& w) { Write(w, "%d%% %s, %s", 100, "done", "ok"); })},
      {"x", text([](Writer& w) { Write(w, "%c", 'x'); })},
      {"[  7] 2.50", text([](Writer& w) { Write(w, "[%3d] %.2f", 7, 2.5); })},
      // The library takes over from the first conversion the writer leaves to it.
      {"ax- 2.50|y 7 \\012",
       text([](Writer& w) { Write(w, "a%s-%5.2f|%s %d \\%03o", "x", 2.5, "y", 7, 10); })},
      {printf_null, text([&](Writer& w) { Write(w, "%s", null_text); })},
      {"", text([](Writer& w) { Write(w, "%s", ""); })},
  };
  for (const Case& c : cases) EXPECT_EQ(c.written, c.expected);

  // A format of many pieces, converted ones among them, to a file as to memory.
  constexpr char kLong[] = "%c-%d|%s%c%c %d %d %d %d %d %d %d %d %d %d %d %d %d %d %d %d %d %%%c\n";
  char expected_text[256];
  int length = std::snprintf(expected_text, sizeof expected_text, kLong, 'a', -12, "text", 'b', 0,
                             1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 'z');
  Writer memory;
  Write(memory, kLong, 'a', -12, "text", 'b', 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
        16, 17, 'z');
  const std::string expected(expected_text, static_cast<size_t>(length));  // a zero byte inside
  EXPECT_EQ(memory.buffer, expected);
  Writer file;
  file.file = std::tmpfile();
  ASSERT_NE(file.file, nullptr);
  WriteText(file, "start\n");
  Write(file, kLong, 'a', -12, "text", 'b', 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
        16, 17, 'z');
  FlushWriter(file);
  std::rewind(file.file);
  char read[256] = {};
  size_t got = std::fread(read, 1, sizeof read, file.file);
  EXPECT_EQ(std::string(read, got), "start\n" + expected);
  EXPECT_EQ(FinishedLines(file), 2);
  std::fclose(file.file);
}

TEST(Writer, DetectsTheSourceConvention) {
  EXPECT_TRUE(UsesCrlf("a\r\nb\n"));
  EXPECT_FALSE(UsesCrlf("a\nb\r\n"));
  EXPECT_FALSE(UsesCrlf("\nb"));
  EXPECT_FALSE(UsesCrlf("no line end"));
}
