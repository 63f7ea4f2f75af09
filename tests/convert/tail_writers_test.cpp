#include "convert/tail_writers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/statement_fixture.h"

namespace {

// CIRCLE has eight attribute arguments after its four reals.
TEST(GeometryTailWriters, AttributeTailWritesZeroFirstAndPlacesUpToTheLastText) {
  CheckConversions({
      {"CIRCLE 0, 0, 0, 5, 1, 2, 3, 4, 5, 6, 7, 8\n",
       "CIRCLE 0, 0, 0, 5, 0, 2, 3, 4, 5, 6, 7, 8\n"},
      {"CIRCLE 0, 0, 0, 5, 1, , 3, , , , , \n", "CIRCLE 0, 0, 0, 5, 0, , 3\n"},
      {"CIRCLE 0, 0, 0, 5\n", "CIRCLE 0, 0, 0, 5, 0\n"},
      {"CIRCLE 0, 0, 0, 5, 1\n", "CIRCLE 0, 0, 0, 5, 0\n"},  // the first text is never written
      {"CIRCLE 0, 0, 0, 5, , , , , , , , 8\n", "CIRCLE 0, 0, 0, 5, 0, , , , , , , 8\n"},
      // The texts are written as they stand.
      {"CIRCLE 0, 0, 0, 5, 1, c+1\n", "CIRCLE 0, 0, 0, 5, 0, c+1\n"},
  });
}

// SPLINE echoes its eight attribute arguments in the REM copy, then converts the same ones.
TEST(GeometryTailWriters, AttributeEchoWritesTheTextsAsTheyWereAndGoesBack) {
  const std::string note =
      "// CONVERSION TIP ///////////////////////////////////////////////////\n"
      "// The default Matrix number of 0 is being used.  You\n"
      "// may need to create a Matrix and change this number to\n"
      "// avoid possible unintended behavior Original TVSL command:\n";
  CheckConversions({
      {"SPLINE s, arr, 3, 1.5, , 2, , , , , , 8\n",
       note + "REM SPLINE s, arr, 3, 1.5, , 2, , , , , , 8\nSPLINE s, arr, 3, 0, 2, , , , , , 8\n"},
      {"SPLINE s, arr, 3, 1.5\n", note + "REM SPLINE s, arr, 3, 1.5\nSPLINE s, arr, 3, 0\n"},
      {"SPLINE s, arr, 3, 1.5, , , , , , , , 8\n",
       note + "REM SPLINE s, arr, 3, 1.5, , , , , , , , 8\nSPLINE s, arr, 3, 0, , , , , , , 8\n"},
      {"SPLINE s, arr, 3, 1.5, 1, 2, 3, 4, 5, 6, 7, 8\n",
       note + "REM SPLINE s, arr, 3, 1.5, 1, 2, 3, 4, 5, 6, 7, 8\n"
              "SPLINE s, arr, 3, 0, 2, 3, 4, 5, 6, 7, 8\n"},
  });
}

// POLYGON's six trailing arguments form the polyline tail; its second argument is the fill.
TEST(GeometryTailWriters, PolylineTailWritesEveryPlaceWithTheFillThird) {
  const std::string note =
      "// CONVERSION TIP ///////////////////////////////////////////////////\n"
      "// The default Matrix number of 0 is being used.  You\n"
      "// may need to create a Matrix and change this number to\n"
      "// avoid possible unintended behavior.\n"
      "// FILLCOLOR is now done as RGB values so original value of 7\n"
      "// does not apply\n\n";
  CheckConversions({
      {"POLYGON 1, 7, 6, arr, 1, , 3, , , \n", note + "POLYLINE 6, arr, 2, 0, , 7, 3, , , , 1\n"},
      {"POLYGON 1, 7, 6, arr\n", note + "POLYLINE 6, arr, 2, 0, , 7, , , , , 1\n"},
      {"POLYGON 1, 7, 6, arr, 1, 2, 3, 4, 5, 6\n",
       note + "POLYLINE 6, arr, 2, 0, 2, 7, 3, 4, 5, 6, 1\n"},
  });
}

// NOTE has fifteen trailing arguments after its two reals and its text: the comment copy echoes
// them, the new statement reorders them.
TEST(GeometryTailWriters, TextEchoSkipsEmptyTextsAndGoesBack) {
  CheckConversions({
      {"NOTE 1, 2, \"t\", 1, , 3\n",
       "// Original TVSL command:\n// NOTE 1, 2, \"t\", 1, 3\n"
       "NOTE \"t\", 1 2, 0.0, 0, 0, 0, 0, 1, , 3, , , DEFAULT, , , , , , , , \n"},
      {"NOTE 1, 2, \"t\"\n",
       "// Original TVSL command:\n// NOTE 1, 2, \"t\"\n"
       "NOTE \"t\", 1 2, 0.0, 0, 0, 0, 0, , , , , , DEFAULT, , , , , , , , \n"},
      {"NOTE 1, 2, \"t\", , , , , , , , , , , , , , , 15\n",
       "// Original TVSL command:\n// NOTE 1, 2, \"t\", 15\n"
       "NOTE \"t\", 1 2, 0.0, 0, 0, 0, 0, , , , , , DEFAULT, , , , , , , , 15\n"},
  });
}

TEST(GeometryTailWriters, TextTailWritesTheNewOrderWithTheDefaultStyle) {
  CheckConversions({
      {"NOTE 1, 2, \"t\", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15\n",
       "// Original TVSL command:\n"
       "// NOTE 1, 2, \"t\", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15\n"
       "NOTE \"t\", 1 2, 0.0, 0, 0, 0, 4, 1, 2, 3, 5, 6, DEFAULT, 8, 9, 10, 11, 12, 13, 14, 15\n"},
      // An empty fourth argument gives 0 in the first place; the seventh is never written.
      {"NOTE 1, 2, \"t\", , 2, , , , , 7\n",
       "// Original TVSL command:\n"
       "// NOTE 1, 2, \"t\", 2, 7\n"
       "NOTE \"t\", 1 2, 0.0, 0, 0, 0, 0, , 2, , , , DEFAULT, , , , , , , , \n"},
      // The seventh trailing argument is not written, and the font number is read past the last
      // argument, so every statement gets DEFAULT.
      {"GENDIM 1, 2, 3, 4, arr, 6, 7.5, 8.5, \"t\", , , , , , , 2\n",
       "REM GENDIM 1, 2, 3, 4, arr, 6, 7.5, 8.5, \"t\", 2\n"
       "GENDIM 2, 3, 4, arr, 6, 7.5, 8.5, \"t\", 0, , , , , , DEFAULT, , , , , , , , \n"},
  });
}

TEST(GeometryTailWriters, TextStyleKeywordFollowsTheFontNumber) {
  struct StyleCase {
    int32_t font;
    std::string_view keyword;
  };
  const StyleCase cases[] = {
      {0, ", DEFAULT"}, {1, ", Bold"}, {2, ", Bold"}, {3, ", Slant"},     {6, ", Slant"},
      {7, ", DEFAULT"}, {-1, ""},      {-16, ""},     {-17, ", DEFAULT"},
  };
  for (const StyleCase& c : cases) EXPECT_EQ(TextStyleKeyword(c.font), c.keyword) << c.font;
}

}  // namespace
