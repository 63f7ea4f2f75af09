#include "base/writer.h"

#include <gtest/gtest.h>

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
  EXPECT_FALSE(out.failed);
  EXPECT_EQ(out.buffer, "");  // a writer with a file keeps nothing in memory
  std::rewind(out.file);
  char text[16] = {};
  EXPECT_EQ(std::fread(text, 1, sizeof text, out.file), 6u);
  EXPECT_STREQ(text, "line\r\n");
  std::fclose(out.file);

  Writer refused;
  refused.file = std::fopen("/dev/null", "r");  // open for reading: every write fails
  ASSERT_NE(refused.file, nullptr);
  Write(refused, "x");
  EXPECT_TRUE(refused.failed);
  std::fclose(refused.file);
}

TEST(Writer, DetectsTheSourceConvention) {
  EXPECT_TRUE(UsesCrlf("a\r\nb\n"));
  EXPECT_FALSE(UsesCrlf("a\nb\r\n"));
  EXPECT_FALSE(UsesCrlf("\nb"));
  EXPECT_FALSE(UsesCrlf("no line end"));
}
