#include "source/reader.h"

#include <gtest/gtest.h>

#include "app/writer.h"

TEST(Reader, JoinsLinesAfterBackslash) {
  SourceReader source;
  LoadSource(source, "A\\\nB\n");
  EXPECT_EQ(GetSourceChar(source), 'A');
  EXPECT_EQ(GetSourceChar(source), 'B');
  EXPECT_EQ(source.line, 2);
  EXPECT_EQ(GetSourceChar(source), '\n');
  EXPECT_EQ(source.line, 3);
  EXPECT_EQ(GetSourceChar(source), -1);
}
