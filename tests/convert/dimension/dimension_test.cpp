/*
 * Checks how the old dimension commands are turned into the new ones, comparing the output text
 * exactly, down to empty argument places and blank lines. Most tests send a source statement
 * through the statement fixture, so reading the arguments and converting them are tested together.
 * The last two call the dimension code directly, one for reading the type number and one for a
 * command outside the family. The long tip texts are built once as constants, from a common
 * beginning, and put in front of the expected old and new statements.
 */
#include "convert/dimension/dimension.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/writer.h"
#include "convert/dimension/linear_dimension.h"
#include "convert/ordinate_state.h"
#include "source/arguments.h"
#include "source/command_listing.h"
#include "support/statement_fixture.h"

namespace {

// Has to stay above the three notes below: they are built from it at start-up, and objects in one
// source file are initialized in the order of their definitions.
const std::string kDimensionsChanged =
    "// CONVERSION TIP ///////////////////////////////////////////////////\n"
    "// The dimension commands have change significantly from the previous\n"
    "// version of TVSL.  Parameter order, quantity, and array definitions\n";
// Ends in an empty line after the heading, unlike the circular and linear notes, so the old ANGDIM
// copy is separated from it.
const std::string kAngularNote =
    kDimensionsChanged +
    "// are all different.  NOTE that the reference line now requires that\n"
    "// the depth be specified, thus increasing the array to 6 elements.\n"
    "// As a result, we have commented out the converted command.  This\n"
    "// will allow the command to be read by the current version of TVSL.\n"
    "// Please refer to the ANGDIM entry in the provided TVSL help file.\n"
    "// Original TVSL command:\n"
    "\n";
const std::string kCircularNote =
    kDimensionsChanged +
    "// are all different.  As a result, we have removed the attribute\n"
    "// arrays from the original command.  This will allow the command to\n"
    "// be read by the current version of TVSL.\n"
    "// Please refer to the CIRDIM entry in the provided TVSL help file.\n"
    "// Original TVSL command:\n";
// Serves both outcomes, LINDIM and CHAMFDIM: the tip is the same whichever form is proposed after
// it.
const std::string kLinearNote =
    kDimensionsChanged +
    "// are all different.  Chamfer dimensions are now a unique entity in\n"
    "// TARVIN, so if your command was trying to make a Chamfer style linear\n"
    "// dimension, it is changed to CHAMFDIM.\n"
    "// NOTE that the reference line now requires that the depth be\n"
    "// specified, thus increasing the array to 6 elements.\n"
    "// As a result, we have commented out the converted command.\n"
    "// Please refer to the LINDIM or CHAMFDIM entry in the provided TVSL help file.\n"
    "// Original TVSL command:\n";

// Uses a new fixture for every call, so no run state passes from one statement to the next. The
// source must bring its own line end.
std::string Convert(std::string_view source) {
  StatementFixture f;
  return f.Convert(source);
}

TEST(GeometryDimension, GeneralDimensionDropsItsFirstArgument) {
  // The new form puts a 0 after the text and keeps later arguments in position: 1.5, , 3 becomes
  // 0, 1.5, , 3. The REM copy closes the gap instead and shows 1.5, 3.
  CheckConversions({
      {"GENDIM 1, 2, 3, 4, arr, 6, 7.5, 8.5, \"t\"\n",
       "REM GENDIM 1, 2, 3, 4, arr, 6, 7.5, 8.5, \"t\"\n"
       "GENDIM 2, 3, 4, arr, 6, 7.5, 8.5, \"t\", 0, , , , , , DEFAULT, , , , , , , , \n"},
      {"gendim 1, 2, 3, 4, arr, 6, 7.5, 8.5, \"t\", 1.5, , 3\n",
       "REM gendim 1, 2, 3, 4, arr, 6, 7.5, 8.5, \"t\", 1.5, 3\n"
       "gendim 2, 3, 4, arr, 6, 7.5, 8.5, \"t\", 0, 1.5, , 3, , , DEFAULT, , , , , , , , \n"},
  });
}

TEST(GeometryDimension, AngularDimensionIsCommentedOutBehindTipAndOldStatement) {
  // The new order is 0, a6, a4, an empty place, a1 to a3, then a5 and a8 to a11 further on; a7
  // remains in the old copy alone. With seven arguments given, the old copy is filled up to eleven
  // places.
  CheckConversions({
      {"ANGDIM a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11\n",
       kAngularNote +
           "// ANGDIM a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11\n"
           "// new TVSL command syntax:\n"
           "// ANGDIM, 0, a6, a4, , a1, a2, a3, , , , a5, , , , , a8, a9, a10, a11\n\n\n"},
      // Omitted arguments leave empty places in both copies.
      {"angdim 1, 2, 3, , 5, 6, 7\n",
       kAngularNote + "// angdim 1, 2, 3, , 5, 6, 7, , , , \n"
                      "// new TVSL command syntax:\n"
                      "// angdim, 0, 6, , , 1, 2, 3, , , , 5, , , , , , , , \n\n\n"},
  });
}

TEST(GeometryDimension, CircularDimensionIsRewrittenWithoutItsAttributes) {
  // The type, seventh in the old order, moves to the front, followed by the label and the point.
  // The eighth argument, 5, appears in the old copy but not in the new command, which is written
  // live. The old copy always has twelve places here.
  CheckConversions({
      {"CIRDIM x1, y1, z1, lbl, r, ang, 2, 5\n",
       kCircularNote + "// CIRDIM x1, y1, z1, lbl, r, ang, 2, 5, , , , \n\n" +
           "CIRDIM 2, lbl, , x1, y1, z1, , r, , ang\n\n"},
      {"CIRDIM 1, 2, 3, , 5, , 7\n", kCircularNote + "// CIRDIM 1, 2, 3, , 5, , 7, , , , , \n\n" +
                                         "CIRDIM 7, , , 1, 2, 3, , 5, , \n\n"},
  });
}

TEST(GeometryDimension, LinearDimensionIsProposedAsAComment) {
  // Type 4 becomes 2 and stays a LINDIM, led by the offset. Type 10 turns into CHAMFDIM 0, where
  // neither the offset nor the eighth argument, 8, appears, while 9 and 12 are carried over.
  CheckConversions({
      {"LINDIM x1, y1, z1, lbl, 0.5, off, 4\n",
       kLinearNote + "// LINDIM x1, y1, z1, lbl, 0.5, off, 4, , , , , \n" +
           "// new TVSL command syntax:\n" +
           "// LINDIM off, 2, lbl, , x1, y1, z1, , , 0.5, , , , , , , \n\n"},
      {"LINDIM 1, 2, 3, L, 0.5, off, 10, 8, 9, , , 12\n",
       kLinearNote + "// LINDIM 1, 2, 3, L, 0.5, off, 10, 8, 9, , , 12\n" +
           "// new TVSL command syntax:\n" +
           "// CHAMFDIM 0, hentity_chamferline, , 0.5, L, , 1, 2, 3, , , , 9, , , 12\n\n"},
  });
}

TEST(GeometryDimension, LinearDimensionTypeSelectsTheNewForm) {
  struct TypeCase {
    std::string_view type;
    std::string_view proposal;  // the new form's start, up to the text of the fourth argument
  };
  // The rows test the ends of the ranges: 1 and 3 give 1, 4 and 6 give 2, 7 and 9 give 3. For
  // other numbers the type place is left out altogether, not written as empty. "3+1" is read as 3
  // and gives 1, where its value 4 would give 2.
  const TypeCase cases[] = {
      {"1", "// LINDIM off, 1, L"},
      {"3", "// LINDIM off, 1, L"},
      {"4", "// LINDIM off, 2, L"},
      {"6", "// LINDIM off, 2, L"},
      {"7", "// LINDIM off, 3, L"},
      {"9", "// LINDIM off, 3, L"},
      {"0", "// LINDIM off, L"},
      {"12", "// LINDIM off, L"},
      {"-4", "// LINDIM off, L"},
      {"n", "// LINDIM off, L"},
      // The text as written decides, not the value of the integer argument.
      {"3+1", "// LINDIM off, 1, L"},
      {"(4)", "// LINDIM off, L"},
      {"11", "// CHAMFDIM 1, hentity_chamferline, , 0.5, L"},
      {"10", "// CHAMFDIM 0, hentity_chamferline, , 0.5, L"},
  };
  constexpr std::string_view kNewSyntax = "// new TVSL command syntax:\n";
  for (const TypeCase& c : cases) {
    std::string out = Convert("LINDIM 1, 2, 3, L, 0.5, off, " + std::string(c.type) + "\n");
    size_t start = out.find(kNewSyntax);
    // Must stop the test: adding to npos would wrap round to a small offset and compare unrelated
    // text.
    ASSERT_NE(start, std::string::npos) << c.type;
    // Compares just as many characters as the proposal has, so what follows the label is not
    // tested here.
    EXPECT_EQ(out.substr(start + kNewSyntax.size(), c.proposal.size()), c.proposal) << c.type;
  }
}

TEST(GeometryDimension, TypeTextIsReadAsTheIntegerItBeginsWith) {
  EXPECT_EQ(LinearDimensionType("  -12abc"), -12);
  EXPECT_EQ(LinearDimensionType("+7"), 7);
  EXPECT_EQ(LinearDimensionType("x7"), 0);
  // Numbers too large for an int are held at its limits instead of wrapping.
  EXPECT_EQ(LinearDimensionType("99999999999999999999"), 2147483647);
  // The smallest int is written as a subtraction because 2147483648 itself does not fit an int.
  EXPECT_EQ(LinearDimensionType("-99999999999999999999"), -2147483647 - 1);
}

TEST(GeometryDimension, ACodeTheFamilyDoesNotConvertWritesNothing) {
  Writer out;
  ArgumentStack args;
  OrdinateState ordinate;
  // The argument stack is empty, so this also shows that the call copes without arguments for such
  // a code.
  ConvertDimensionCommand(out, args, ordinate, CommandCode("CIRCLE"));
  EXPECT_EQ(out.buffer, "");
}

}  // namespace
