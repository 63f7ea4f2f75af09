#include "convert/tail_writers.h"

#include <gtest/gtest.h>

#include "support/parsed_statement.h"

namespace {

struct TailCase {
  std::string_view records;  // the tail's records as "T r1, r2, ..."; past them the end record
  std::string_view written;
};

// Runs `writer` from record 1 and checks the text and where the cursor ends.
template <typename TailWriter>
void CheckTail(const TailCase& c, TailWriter writer, int cursor_after) {
  ParsedStatement s(c.records);
  s.file.args.cursor = 1;
  EXPECT_EQ(writer(s.file.out, s.file.args), 0);
  EXPECT_EQ(s.out.buffer, c.written) << c.records;
  EXPECT_EQ(s.file.args.cursor, cursor_after) << c.records;
}

TEST(GeometryTailWriters, AttributeTailWritesZeroFirstAndPlacesUpToTheLastText) {
  const TailCase cases[] = {
      {"T a, b, c, d, e, f, g, h", ", 0, b, c, d, e, f, g, h\n"},
      {"T a, , c, , , , , ", ", 0, , c\n"},
      {"T", ", 0\n"},
      {"T a", ", 0\n"},  // the first text is never written
      {"T , , , , , , , h, i", ", 0, , , , , , , h\n"},
  };
  for (const TailCase& c : cases) CheckTail(c, WriteAttributeTail, 9);
}

TEST(GeometryTailWriters, AttributeEchoWritesTheTextsAsTheyWereAndGoesBack) {
  const TailCase cases[] = {
      {"T , b, , , , , , h", ", , b, , , , , , h\n"},
      {"T", "\n"},
      {"T , , , , , , , h", ", , , , , , , , h\n"},
      {"T a, b, c, d, e, f, g, h, i", ", a, b, c, d, e, f, g, h\n"},
  };
  for (const TailCase& c : cases) CheckTail(c, EchoAttributeTail, 1);
}

TEST(GeometryTailWriters, PolylineTailWritesEveryPlaceWithTheFillThird) {
  auto fill7 = [](Writer& out, ArgumentStack& args) { return WritePolylineTail(out, args, 7); };
  CheckTail({"T a, , c, , , ", ", 0, , 7, c, , , , 1\n"}, fill7, 7);
  CheckTail({"T", ", 0, , 7, , , , , 1\n"}, fill7, 7);
  CheckTail({"T a, b, c, d, e, f", ", 0, b, 7, c, d, e, f, 1\n"}, fill7, 7);
}

TEST(GeometryTailWriters, TextEchoSkipsEmptyTextsAndGoesBack) {
  const TailCase cases[] = {
      {"T a, , c", ", a, c\n"},
      {"T", "\n"},
      {"T , , , , , , , , , , , , , , o, p", ", o\n"},
  };
  for (const TailCase& c : cases) CheckTail(c, EchoTextTail, 1);
}

TEST(GeometryTailWriters, TextTailWritesTheNewOrderWithTheDefaultStyle) {
  auto given = [](Writer& out, ArgumentStack& args) { return WriteTextTail(out, args, 4); };
  auto omitted = [](Writer& out, ArgumentStack& args) {
    return WriteTextTail(out, args, kKindOptional | 4);
  };
  const TailCase full = {"T a, b, c, d, e, f, g, h, i, j, k, l, m, n, o",
                         ", d, a, b, c, e, f, DEFAULT, h, i, j, k, l, m, n, o\n"};
  const TailCase empty = {"T", ", 0, , , , , , DEFAULT, , , , , , , , \n"};
  // A given font number is read from the record after the fifteenth, the end record here.
  CheckTail(full, given, 17);
  CheckTail(empty, given, 17);
  CheckTail(full, omitted, 16);
  CheckTail({"T a, , , , , , g", ", 0, a, , , , , DEFAULT, , , , , , , , \n"}, omitted, 16);
}

TEST(GeometryTailWriters, TextTailStyleFollowsTheFontAfterTheFifteenthRecord) {
  const TailCase cases[] = {
      {"T , , , , , , , , , , , , , , , 0", ", 0, , , , , , DEFAULT, , , , , , , , \n"},
      {"T , , , , , , , , , , , , , , , 2", ", 0, , , , , , Bold, , , , , , , , \n"},
      {"T , , , , , , , , , , , , , , , 3", ", 0, , , , , , Slant, , , , , , , , \n"},
      {"T , , , , , , , , , , , , , , , 6", ", 0, , , , , , Slant, , , , , , , , \n"},
      {"T , , , , , , , , , , , , , , , 7", ", 0, , , , , , DEFAULT, , , , , , , , \n"},
      {"T , , , , , , , , , , , , , , , -1", ", 0, , , , , , , , , , , , , \n"},
      {"T , , , , , , , , , , , , , , , -17", ", 0, , , , , , DEFAULT, , , , , , , , \n"},
  };
  auto given = [](Writer& out, ArgumentStack& args) { return WriteTextTail(out, args, 1); };
  for (const TailCase& c : cases) CheckTail(c, given, 17);
}

}  // namespace
