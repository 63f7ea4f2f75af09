#include "base/writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

TEST(Writer, LineEndsFollowTheSource) {
  Writer lf;
  Write<"%s %d\n">(lf, "a", 1);
  Write<"b\rc\n">(lf);
  EXPECT_EQ(lf.buffer, "a 1\nb\rc\n");
  Writer crlf;
  crlf.crlf = true;
  Write<"%s %d\n">(crlf, "a", 1);
  Write<"b\rc\n">(crlf);
  EXPECT_EQ(crlf.buffer, "a 1\r\nb\rc\r\n");
}

TEST(Writer, RemembersTheSourceLineOfEveryOutputLine) {
  Writer out;
  out.source_line = 3;
  Write<"one\ntwo\n">(out);
  out.source_line = 7;
  Write<"three">(out);
  Write<"\n">(out);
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
  Write<"[%s]">(out, big.c_str());
  EXPECT_EQ(out.buffer, "[" + big + "]");
  Writer zero;
  Write<"%c">(zero, 0);
  EXPECT_EQ(zero.buffer, std::string(1, '\0'));
  Writer library;  // longer than the library's first buffer
  Write<"[%s] %.1f">(library, big.c_str(), 0.5);
  EXPECT_EQ(library.buffer, "[" + big + "] 0.5");
}

TEST(Writer, WritesToItsFileAndNotesAWriteThatFails) {
  Writer out;
  out.file = std::tmpfile();
  ASSERT_NE(out.file, nullptr);
  out.crlf = true;
  Write<"%s\n">(out, "line");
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
  Write<"x">(refused);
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
    Write<"CIRCLE %d, %s\n">(out, i, "r");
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
      Write<"LINE %d,\n%s">(*out, statement, statement % 3 == 0 ? "" : "x\n");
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

// A writer that maps no lines writes the same text, into memory and into a file, CR LF too.
TEST(Writer, WithoutALineMapWritesTheSameTextAndCountsNoLines) {
  for (bool crlf : {false, true}) {
    Writer mapped;
    Writer memory;
    Writer file;
    file.file = std::tmpfile();
    ASSERT_NE(file.file, nullptr);
    memory.maps_lines = file.maps_lines = false;
    for (Writer* out : {&mapped, &memory, &file}) {
      out->crlf = crlf;
      for (int statement = 1; statement <= 3000; ++statement) {
        StartStatement(*out, statement);
        const std::string tail = statement % 500 == 0 ? std::string(70000, 'y') + "\n" : "";
        Write<"LINE %d,\n%s">(*out, statement, std::string_view(tail));
      }
      FlushWriter(*out);
    }
    EXPECT_EQ(memory.buffer, mapped.buffer);
    EXPECT_EQ(FinishedLines(mapped), 3006);
    for (const Writer* out : {&memory, &file}) {
      EXPECT_EQ(FinishedLines(*out), 0);
      EXPECT_TRUE(LineMap(*out).empty());
    }
    std::rewind(file.file);
    std::string read(mapped.buffer.size() + 1, '\0');
    read.resize(std::fread(read.data(), 1, read.size(), file.file));
    std::fclose(file.file);
    EXPECT_EQ(read, mapped.buffer);
  }
}

// What `write` writes into a memory writer and, behind a first line, into a file's block.
template <typename Write>
std::pair<std::string, std::string> WrittenToMemoryAndFile(Write write) {
  Writer memory;
  write(memory);
  Writer file;
  file.file = std::tmpfile();
  if (!file.file) return {memory.buffer, "(no file)"};
  constexpr std::string_view kFirstLine = "start\n";  // the file's block exists from here on
  WriteText(file, kFirstLine);
  write(file);
  FlushWriter(file);
  std::rewind(file.file);
  std::string read(kFirstLine.size() + memory.buffer.size() + 1, '\0');
  read.resize(std::fread(read.data(), 1, read.size(), file.file));
  std::fclose(file.file);
  if (read.compare(0, kFirstLine.size(), kFirstLine) != 0) return {memory.buffer, read};
  return {memory.buffer, read.substr(kFirstLine.size())};
}

// The simple conversions are formatted by the writer itself, the others by the C library: the
// same text as printf's, into memory as into a file.
TEST(Writer, FormatsAsPrintfDoes) {
  struct Case {
    std::string expected;
    std::pair<std::string, std::string> written;
  };
  const char* volatile null_text = nullptr;  // opaque to the compiler
  char printf_null[16];
  std::snprintf(printf_null, sizeof printf_null, "%s", null_text);
  const std::string_view inner = std::string_view("abcdef").substr(1, 3);  // no NUL behind it
  Case cases[] = {
      {"-2147483648 0 2147483647 -7", WrittenToMemoryAndFile([](Writer& w) {
         Write<"%d %d %d %d">(w, INT32_MIN, 0, INT32_MAX, -7);
       })},
      {"100% done, ok",
       WrittenToMemoryAndFile([](Writer& w) { Write<"%d%% %s, %s">(w, 100, "done", "ok"); })},
      {"%x%%", WrittenToMemoryAndFile([](Writer& w) { Write<"%%%s%%%%">(w, "x"); })},
      {"x", WrittenToMemoryAndFile([](Writer& w) { Write<"%c">(w, 'x'); })},
      // Arguments as a variadic call promotes them: an unsigned int prints as the int it holds.
      {"200|-1|A", WrittenToMemoryAndFile([](Writer& w) {
         Write<"%d|%d|%c">(w, static_cast<unsigned char>(200), 4294967295u, short{65});
       })},
      {"[bcd|]", WrittenToMemoryAndFile([&](Writer& w) { Write<"[%s|%s]">(w, inner, ""); })},
      {"[  7] 2.50", WrittenToMemoryAndFile([](Writer& w) { Write<"[%3d] %.2f">(w, 7, 2.5); })},
      // Any conversion the writer leaves to the library has it format the whole text.
      {"ax- 2.50|y 7% \\012", WrittenToMemoryAndFile([](Writer& w) {
         Write<"a%s-%5.2f|%s %d%% \\%03o">(w, "x", 2.5, "y", 7, 10);
       })},
      {std::string("\0|1.0", 5),
       WrittenToMemoryAndFile([](Writer& w) { Write<"%c|%.1f">(w, 0, 1.0); })},
      {printf_null, WrittenToMemoryAndFile([&](Writer& w) { Write<"%s">(w, null_text); })},
      {"", WrittenToMemoryAndFile([](Writer& w) { Write<"%s">(w, ""); })},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.written.first, c.expected);
    EXPECT_EQ(c.written.second, c.expected);
  }

  // A format of many pieces, converted ones among them, to a file as to memory.
  constexpr char kLong[] = "%c-%d|%s%c%c %d %d %d %d %d %d %d %d %d %d %d %d %d %d %d %d %d %%%c\n";
  char expected_text[256];
  int length = std::snprintf(expected_text, sizeof expected_text, kLong, 'a', -12, "text", 'b', 0,
                             1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 'z');
  Writer memory;
  Write<kLong>(memory, 'a', -12, "text", 'b', 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
               16, 17, 'z');
  const std::string expected(expected_text, static_cast<size_t>(length));  // a zero byte inside
  EXPECT_EQ(memory.buffer, expected);
  Writer file;
  file.file = std::tmpfile();
  ASSERT_NE(file.file, nullptr);
  WriteText(file, "start\n");
  Write<kLong>(file, 'a', -12, "text", 'b', 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
               16, 17, 'z');
  FlushWriter(file);
  std::rewind(file.file);
  char read[256] = {};
  size_t got = std::fread(read, 1, sizeof read, file.file);
  EXPECT_EQ(std::string(read, got), "start\n" + expected);
  EXPECT_EQ(FinishedLines(file), 2);
  std::fclose(file.file);
}

// Texts of every length up to well past the longest copied by fixed-size moves, through the
// formats of one argument and the longer ones, and a line end each.
TEST(Writer, CopiesTextsOfEveryLength) {
  std::string letters;
  for (int i = 0; i < 40; ++i) letters += static_cast<char>('a' + i % 26);
  std::string expected;
  auto written = WrittenToMemoryAndFile([&](Writer& w) {
    for (size_t n = 0; n <= letters.size(); ++n) {
      const std::string text = letters.substr(0, n);
      Write<"<%s>">(w, text.c_str());
      Write<"%s|%s|%d\n">(w, text.c_str(), std::string_view(letters).substr(n),
                          -static_cast<int>(n));
    }
  });
  for (size_t n = 0; n <= letters.size(); ++n) {
    const std::string text = letters.substr(0, n);
    expected += "<" + text + ">" + text + "|" + letters.substr(n) + "|" +
                std::to_string(-static_cast<int>(n)) + "\n";
  }
  EXPECT_EQ(written.first, expected);
  EXPECT_EQ(written.second, expected);
}

// The arguments are checked against the conversions when the call compiles: a call that does not
// fit its format is no call at all.
template <auto F, typename... Args>
concept Writes = requires(Writer& out, Args... arguments) {
  Write<F>(out, arguments...);
};
static_assert(Writes<Format{"%s %d %c"}, const char*, int, char>);
static_assert(Writes<Format{"%s"}, std::string_view> && Writes<Format{"%s"}, char*>);
static_assert(!Writes<Format{"%s %d"}, const char*>);
static_assert(!Writes<Format{"%s"}, const char*, int>);
static_assert(!Writes<Format{"no conversion"}, int>);
static_assert(!Writes<Format{"%d"}, const char*> && !Writes<Format{"%s"}, int>);
static_assert(!Writes<Format{"%d"}, long> && !Writes<Format{"%d"}, double>);
static_assert(!Writes<Format{"%s"}, std::string> && !Writes<Format{"%s"}, std::nullptr_t>);
static_assert(Writes<Format{"%ld %8lx %hx %p %.2f %zu"}, long, unsigned long, uint16_t, const void*,
                     float, size_t>);
static_assert(!Writes<Format{"%ld"}, int> && !Writes<Format{"%.2f"}, int>);
static_assert(!Writes<Format{"%s %.2f"}, std::string_view, double>);  // the library reads C strings

TEST(Writer, DetectsTheSourceConvention) {
  EXPECT_TRUE(UsesCrlf("a\r\nb\n"));
  EXPECT_FALSE(UsesCrlf("a\nb\r\n"));
  EXPECT_FALSE(UsesCrlf("\nb"));
  EXPECT_FALSE(UsesCrlf("no line end"));
}
