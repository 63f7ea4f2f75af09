#include "convert/geometry/entity.h"

#include <gtest/gtest.h>

#include <string>

#include "support/parsed_statement.h"

namespace {

const std::string kTip = "// CONVERSION TIP ///////////////////////////////////////////////////\n";
const std::string kDefaultMatrixNote =
    kTip +
    "// The default Matrix number of 0 is being used.  You\n"
    "// may need to create a Matrix and change this number to\n"
    "// avoid possible unintended behavior Original TVSL command:\n";
const std::string kReservedMatrixNote =
    kTip +
    "// Matrix numbers less than 9 are now reserved for system views.  You\n"
    "// should change this number to avoid possible unintended behavior.\n"
    "// Original TVSL command:\n";
std::string FillColorNote(const std::string& fill) {
  return kTip +
         "// The default Matrix number of 0 is being used.  You\n"
         "// may need to create a Matrix and change this number to\n"
         "// avoid possible unintended behavior.\n"
         "// FILLCOLOR is now done as RGB values so original value of " +
         fill + "\n// does not apply\n\n";
}

struct EntityCase {
  int code;
  std::string_view statement;
  std::string written;
};

void CheckEntities(const std::vector<EntityCase>& cases) {
  for (const EntityCase& c : cases) {
    ParsedStatement s(c.statement);
    EXPECT_EQ(ConvertEntityCommand(s.file, c.code), 0) << c.statement;
    EXPECT_EQ(s.out.buffer, c.written) << c.statement;
  }
}

TEST(GeometryEntity, AttributeCommandsKeepTheirRealsAndGetTheNewAttributeTail) {
  CheckEntities({
      {256, "CIRCLE 0, 0, 0, 5", "CIRCLE 0, 0, 0, 5, 0\n"},
      {1, "POINT 1, 2, 3, 4, 5", "POINT 1, 2, 3, 0, 5\n"},
      {258, "vpoint 1, 2, 3", "vpoint 1, 2, 3, 0\n"},
      {257, "VLINE 1, 2, 3, 4, 5, 6, , 8", "VLINE 1, 2, 3, 4, 5, 6, 0, 8\n"},
      {2, "Line 1, 2, 3, 4, 5, 6", "Line 1, 2, 3, 4, 5, 6, 0\n"},
      {3, "ARC 1, 2, 3, 4, 5, 6, 7, , 9", "ARC 1, 2, 3, 4, 5, 6, 0, , 9\n"},
      {4, "CONIC 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13",
       "CONIC 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 13\n"},
      {8, "CIRCLE 0, 0, 0, 5", ""},  // a code without a conversion writes nothing
  });
}

TEST(GeometryEntity, NotesPutTheTextFirstBehindTheirCommentedOriginal) {
  CheckEntities({
      {15, "NOTE 1, 2, \"hi\"",
       "// Original TVSL command:\n"
       "// NOTE 1, 2, \"hi\"\n"
       "NOTE \"hi\", 1 2, 0.0, 0, 0, 0, 0, , , , , , DEFAULT, , , , , , , , \n"},
      {22, "FNOTE 1, 2, \"hi\", 0.5, , 3, 4.5",
       "// Original TVSL command:\n"
       "// FNOTE 1, 2, \"hi\", 0.5, 3, 4.5\n"
       "FNOTE \"hi\", 1 2, 0.0, 0, 0, 2, 4.5, 0.5, , 3, , , DEFAULT, , , , , , , , \n"},
  });
}

TEST(GeometryEntity, LabelDropsEmptyOptionalArguments) {
  CheckEntities({
      {16, "LABEL 1, 2, 3, 4, 5, 6, 7, 8, 9, \"t\", , 12",
       "LABEL, 1, 2, 3, 4, 5, 6, 7, 8, 9, \"t\", 12\n"},
      {16, "LABEL 1, 2, 3, 4, 5, 6, 7, 8, 9, \"t\"", "LABEL, 1, 2, 3, 4, 5, 6, 7, 8, 9, \"t\"\n"},
  });
}

TEST(GeometryEntity, LeaderAndWitnessBecomeLeaderwit) {
  CheckEntities({
      {17, "LEADER 1, 2, 3, 4, 5, 6, , 8",
       "// Original TVSL command:\n// LEADER, 1, 2, 3, 4, 5, 6, , 8\n"
       "LEADERWIT 1, 2, 3, 4, 5, 6, 0, 8\n"},
      {18, "WITNESS 1, 2, 3, 4, 5",
       "// Original TVSL command:\n// WITNESS 1, 2, 3, 4, 5\nLEADERWIT 1, 2, 3, 4, 0\n"},
  });
}

TEST(GeometryEntity, ViewBecomesMatrixWithTheReservedNoteBelowNine) {
  CheckEntities({
      {129, "VIEW 3, 1, 0, 0, 0, 1, 0, 0, 0, 1",
       kReservedMatrixNote +
           "// VIEW 3, 1, 0, 0, 0, 1, 0, 0, 0, 1\nMATRIX 3, 1, 0, 0, 0, 1, 0, 0, 0, 1\n"},
      {129, "VIEW 8, 1, 0, 0, 0, 1, 0, 0, 0, 1",
       kReservedMatrixNote +
           "// VIEW 8, 1, 0, 0, 0, 1, 0, 0, 0, 1\nMATRIX 8, 1, 0, 0, 0, 1, 0, 0, 0, 1\n"},
      {129, "view 9, a, b, c, d, e, f, g, h, i, 4",
       "// view 9, a, b, c, d, e, f, g, h, i\nMATRIX 9, a, b, c, d, e, f, g, h, i\n"},
  });
}

TEST(GeometryEntity, HatchesKeepTheirNamesBehindTheDefaultMatrixNote) {
  CheckEntities({
      {19, "XHATCH 4, 2, arr, 9, 1, 2", kDefaultMatrixNote + "XHATCH 4, arr, , , , 0, 0, 1, 2\n"},
      {261, "NXHATCH 4, 2, arr, 9", kDefaultMatrixNote + "NXHATCH 4, arr, , , , 0, 0\n"},
  });
}

TEST(GeometryEntity, PolygonsBecomePolylines) {
  CheckEntities({
      {6, "POLYGON 2, 5, 6, arr", FillColorNote("5") + "POLYLINE 6, arr, 3, 0, , 5, , , , , 1\n"},
      {6, "POLYGON 1, 5, 6, arr, 1, 2",
       FillColorNote("5") + "POLYLINE 6, arr, 2, 0, 2, 5, , , , , 1\n"},
      {6, "POLYGON 2, -3, 4, arr",
       FillColorNote("-3") + "POLYLINE 4, arr, 3, 0, , -3, , , , , 1\n"},
      {260, "VPOLYGON 2, 7, 3, arr, 1.5",
       kDefaultMatrixNote + "POLYLINE 3, arr, 0, , 7, , , , , 1\n"},
      {260, "VPOLYGON 2, 7, 3, arr, 1.5, 6, 7, 8, 9",
       kDefaultMatrixNote + "POLYLINE 3, arr, 0, 8, 7, 9, , , , 1\n"},
      {7, "POLYLINE 4, arr, 1.5, 7, 12, 1, 3",
       kReservedMatrixNote + "POLYLINE, 4, arr, 7, 0, , 3, , , , , 1\n"},
  });
}

TEST(GeometryEntity, SplinesKeepTheOldStatementAsRemAndLoseTheirFourthArgument) {
  CheckEntities({
      {5, "SPLINE sname, arr, 3, 1.5, 7, 8",
       kDefaultMatrixNote + "REM SPLINE sname, arr, 3, 1.5, 7, 8\nSPLINE sname, arr, 3, 0, 8\n"},
      {259, "SPLINE3 sname, arr, 3, 4, 5",
       kDefaultMatrixNote + "REM SPLINE3 sname, arr, 3, 4, 5\nSPLINE3 sname, arr, 3, 0\n"},
      {5, "SPLINE sname, arr, 3, 1.5",
       kDefaultMatrixNote + "REM SPLINE sname, arr, 3, 1.5\nSPLINE sname, arr, 3, 0\n"},
  });
}

}  // namespace
