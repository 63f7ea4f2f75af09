/*
 * Checks the exact text that entity, text, view, hatch, polygon and spline statements convert to.
 * All tests but one hand pairs of source statement and expected output to CheckConversions; the
 * remaining one calls ConvertEntityCommand directly. Expected outputs with a note are put together
 * from the strings defined first, so a change in a note's wording fails several tests at once. Two
 * questions recur in the cases: which argument gives way to a 0, and whether an argument is
 * written as its source text or as its value.
 */
#include "convert/geometry/entity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/writer.h"
#include "source/arguments.h"
#include "source/command_listing.h"
#include "support/statement_fixture.h"

namespace {

// Must stay above the two note constants built from it: namespace-scope strings that need run-time
// construction are initialized in the order of their definitions.
const std::string kTip = "// CONVERSION TIP ///////////////////////////////////////////////////\n";
// Here "Original TVSL command:" runs on from "behavior" without a full stop or line break, unlike
// in the reserved note. What follows it varies: the splines put their REM copy there, while
// hatches and VPOLYGON go straight on to the new statement.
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
// `fill` is the value as it appears in the output, not the source text: a fill of 2+3 is passed as
// "5". The note ends in a blank line and has no line announcing the original command.
std::string FillColorNote(const std::string& fill) {
  return kTip +
         "// The default Matrix number of 0 is being used.  You\n"
         "// may need to create a Matrix and change this number to\n"
         "// avoid possible unintended behavior.\n"
         "// FILLCOLOR is now done as RGB values so original value of " +
         fill + "\n// does not apply\n\n";
}

// The first attribute becomes 0 whether it was given, empty or absent, and later ones keep their
// places: in POINT 1, 2, 3, 4, 5 the 4 turns into 0 and the 5 stays. The keyword keeps its case,
// as vpoint and Line show.
TEST(GeometryEntity, AttributeCommandsKeepTheirRealsAndGetTheNewAttributeTail) {
  CheckConversions({
      {"CIRCLE 0, 0, 0, 5\n", "CIRCLE 0, 0, 0, 5, 0\n"},
      {"POINT 1, 2, 3, 4, 5\n", "POINT 1, 2, 3, 0, 5\n"},
      {"vpoint 1, 2, 3\n", "vpoint 1, 2, 3, 0\n"},
      {"VLINE 1, 2, 3, 4, 5, 6, , 8\n", "VLINE 1, 2, 3, 4, 5, 6, 0, 8\n"},
      {"Line 1, 2, 3, 4, 5, 6\n", "Line 1, 2, 3, 4, 5, 6, 0\n"},
      {"ARC 1, 2, 3, 4, 5, 6, 7, , 9\n", "ARC 1, 2, 3, 4, 5, 6, 0, , 9\n"},
      {"CONIC 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13\n",
       "CONIC 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 13\n"},
      // The reals are written as they stand, not as their values.
      {"CIRCLE x+1, 2*y, 0, r\n", "CIRCLE x+1, 2*y, 0, r, 0\n"},
  });
}

// Called directly because a whole GENDIM statement does get converted elsewhere, which would hide
// that this family leaves the code alone.
TEST(GeometryEntity, ACodeTheFamilyDoesNotConvertWritesNothing) {
  Writer out;
  ArgumentStack args;
  ConvertEntityCommand(out, args, CommandCode("GENDIM"));
  EXPECT_EQ(out.buffer, "");
}

// The commented copy skips empty arguments, but the new statement keeps their places. In the FNOTE
// case 0.5, , 3, 4.5 is copied as 0.5, 3, 4.5, while the new form moves the fourth of them, 4.5,
// ahead of 0.5, , 3. FNOTE and FTEXT write a 2 where NOTE and text write a 0. The two coordinates
// are joined by a space, not a comma.
TEST(GeometryEntity, NotesPutTheTextFirstBehindTheirCommentedOriginal) {
  CheckConversions({
      {"NOTE 1, 2, \"hi\"\n",
       "// Original TVSL command:\n"
       "// NOTE 1, 2, \"hi\"\n"
       "NOTE \"hi\", 1 2, 0.0, 0, 0, 0, 0, , , , , , DEFAULT, , , , , , , , \n"},
      {"text 1, 2, \"hi\"\n",
       "// Original TVSL command:\n"
       "// text 1, 2, \"hi\"\n"
       "text \"hi\", 1 2, 0.0, 0, 0, 0, 0, , , , , , DEFAULT, , , , , , , , \n"},
      {"FNOTE 1, 2, \"hi\", 0.5, , 3, 4.5\n",
       "// Original TVSL command:\n"
       "// FNOTE 1, 2, \"hi\", 0.5, 3, 4.5\n"
       "FNOTE \"hi\", 1 2, 0.0, 0, 0, 2, 4.5, 0.5, , 3, , , DEFAULT, , , , , , , , \n"},
      {"FTEXT 1, 2, \"hi\"\n",
       "// Original TVSL command:\n"
       "// FTEXT 1, 2, \"hi\"\n"
       "FTEXT \"hi\", 1 2, 0.0, 0, 0, 2, 0, , , , , , DEFAULT, , , , , , , , \n"},
  });
}

// Dropping the empty argument shifts the later ones: 12 moves from twelfth to eleventh place. The
// output also has a comma right after the keyword.
TEST(GeometryEntity, LabelDropsEmptyOptionalArguments) {
  CheckConversions({
      {"LABEL 1, 2, 3, 4, 5, 6, 7, 8, 9, \"t\", , 12\n",
       "LABEL, 1, 2, 3, 4, 5, 6, 7, 8, 9, \"t\", 12\n"},
      {"LABEL 1, 2, 3, 4, 5, 6, 7, 8, 9, \"t\"\n", "LABEL, 1, 2, 3, 4, 5, 6, 7, 8, 9, \"t\"\n"},
  });
}

// LEADER keeps six reals before the attribute that becomes 0, WITNESS only four, so its 5 is the
// one replaced. Only the LEADER copy has a comma after its keyword.
TEST(GeometryEntity, LeaderAndWitnessBecomeLeaderwit) {
  CheckConversions({
      {"LEADER 1, 2, 3, 4, 5, 6, , 8\n",
       "// Original TVSL command:\n// LEADER, 1, 2, 3, 4, 5, 6, , 8\n"
       "LEADERWIT 1, 2, 3, 4, 5, 6, 0, 8\n"},
      {"WITNESS 1, 2, 3, 4, 5\n",
       "// Original TVSL command:\n// WITNESS 1, 2, 3, 4, 5\nLEADERWIT 1, 2, 3, 4, 0\n"},
  });
}

// The copy is written on both sides of the limit; only the note depends on it. 4+4 gives 8 and
// gets the note, 3*3 gives 9 and does not. An eleventh argument, the 4 after i, is missing from
// the copy and from MATRIX alike.
TEST(GeometryEntity, ViewBecomesMatrixWithTheReservedNoteBelowNine) {
  CheckConversions({
      {"VIEW 3, 1, 0, 0, 0, 1, 0, 0, 0, 1\n",
       kReservedMatrixNote +
           "// VIEW 3, 1, 0, 0, 0, 1, 0, 0, 0, 1\nMATRIX 3, 1, 0, 0, 0, 1, 0, 0, 0, 1\n"},
      {"VIEW 8, 1, 0, 0, 0, 1, 0, 0, 0, 1\n",
       kReservedMatrixNote +
           "// VIEW 8, 1, 0, 0, 0, 1, 0, 0, 0, 1\nMATRIX 8, 1, 0, 0, 0, 1, 0, 0, 0, 1\n"},
      {"view 9, a, b, c, d, e, f, g, h, i, 4\n",
       "// view 9, a, b, c, d, e, f, g, h, i\nMATRIX 9, a, b, c, d, e, f, g, h, i\n"},
      // The view number's value decides, its text is written as it stands.
      {"VIEW 4+4, 1, 0, 0, 0, 1, 0, 0, 0, 1\n",
       kReservedMatrixNote +
           "// VIEW 4+4, 1, 0, 0, 0, 1, 0, 0, 0, 1\nMATRIX 4+4, 1, 0, 0, 0, 1, 0, 0, 0, 1\n"},
      {"VIEW 3*3, 1, 0, 0, 0, 1, 0, 0, 0, 1\n",
       "// VIEW 3*3, 1, 0, 0, 0, 1, 0, 0, 0, 1\nMATRIX 3*3, 1, 0, 0, 0, 1, 0, 0, 0, 1\n"},
  });
}

// The second argument is left out and the first attribute, 9, becomes 0. That is the second of the
// two zeros; the one before it is there in every case, after three empty places.
TEST(GeometryEntity, HatchesKeepTheirNamesBehindTheDefaultMatrixNote) {
  CheckConversions({
      {"XHATCH 4, 2, arr, 9, 1, 2\n", kDefaultMatrixNote + "XHATCH 4, arr, , , , 0, 0, 1, 2\n"},
      {"NXHATCH 4, 2, arr, 9\n", kDefaultMatrixNote + "NXHATCH 4, arr, , , , 0, 0\n"},
      // The first argument is written as its value.
      {"XHATCH 2*2, 2, arr, 9\n", kDefaultMatrixNote + "XHATCH 4, arr, , , , 0, 0\n"},
  });
}

// POLYGON types 1 and 2 come out as modes 2 and 3, a place VPOLYGON's output lacks. In the long
// VPOLYGON case the 7 between 8 and 9 is the fill, not the trailing 7. POLYLINE keeps its fourth
// argument as the mode and its last as the fill.
TEST(GeometryEntity, PolygonsBecomePolylines) {
  CheckConversions({
      {"POLYGON 2, 5, 6, arr\n", FillColorNote("5") + "POLYLINE 6, arr, 3, 0, , 5, , , , , 1\n"},
      {"POLYGON 1, 5, 6, arr, 1, 2\n",
       FillColorNote("5") + "POLYLINE 6, arr, 2, 0, 2, 5, , , , , 1\n"},
      {"POLYGON 2, -3, 4, arr\n", FillColorNote("-3") + "POLYLINE 4, arr, 3, 0, , -3, , , , , 1\n"},
      // Type, fill and point count are written as their values.
      {"POLYGON 1+1, 2+3, 3*2, arr\n",
       FillColorNote("5") + "POLYLINE 6, arr, 3, 0, , 5, , , , , 1\n"},
      {"VPOLYGON 2, 7, 3, arr, 1.5\n", kDefaultMatrixNote + "POLYLINE 3, arr, 0, , 7, , , , , 1\n"},
      {"VPOLYGON 2, 7, 3, arr, 1.5, 6, 7, 8, 9\n",
       kDefaultMatrixNote + "POLYLINE 3, arr, 0, 8, 7, 9, , , , 1\n"},
      {"VPOLYGON 2, 3+4, 1+2, arr, 1.5\n",
       kDefaultMatrixNote + "POLYLINE 3, arr, 0, , 7, , , , , 1\n"},
      {"POLYLINE 4, arr, 1.5, 7, 12, 1, 3\n",
       kReservedMatrixNote + "POLYLINE, 4, arr, 7, 0, , 3, , , , , 1\n"},
      {"POLYLINE 4, arr, 1.5, 7, 12, 1, 1+2\n",
       kReservedMatrixNote + "POLYLINE, 4, arr, 7, 0, , 3, , , , , 1\n"},
  });
}

// With 1.5 gone, the next argument is the first attribute and becomes 0: 1.5, 7, 8 ends up as 0,
// 8. The REM copy still shows all three.
TEST(GeometryEntity, SplinesKeepTheOldStatementAsRemAndLoseTheirFourthArgument) {
  CheckConversions({
      {"SPLINE sname, arr, 3, 1.5, 7, 8\n",
       kDefaultMatrixNote + "REM SPLINE sname, arr, 3, 1.5, 7, 8\nSPLINE sname, arr, 3, 0, 8\n"},
      {"SPLINE3 sname, arr, 3, 4, 5\n",
       kDefaultMatrixNote + "REM SPLINE3 sname, arr, 3, 4, 5\nSPLINE3 sname, arr, 3, 0\n"},
      {"SPLINE sname, arr, 3, 1.5\n",
       kDefaultMatrixNote + "REM SPLINE sname, arr, 3, 1.5\nSPLINE sname, arr, 3, 0\n"},
      // Before a name whose second character is "3", SPLINE is read as SPLINE3 (its keyword as
      // written), whose one slot fewer leaves the last argument out.
      {"SPLINE sa, arr, 2, 0.5, 1, 2, 3, 4, 5, 6, 7, 8\n",
       kDefaultMatrixNote + "REM SPLINE sa, arr, 2, 0.5, 1, 2, 3, 4, 5, 6, 7, 8\n"
                            "SPLINE sa, arr, 2, 0, 2, 3, 4, 5, 6, 7, 8\n"},
      {"SPLINE s3, arr, 2, 0.5, 1, 2, 3, 4, 5, 6, 7, 8\n",
       kDefaultMatrixNote + "REM SPLINE s3, arr, 2, 0.5, 1, 2, 3, 4, 5, 6, 7\n"
                            "SPLINE s3, arr, 2, 0, 2, 3, 4, 5, 6, 7\n"},
  });
}

}  // namespace
