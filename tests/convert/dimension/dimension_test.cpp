#include "convert/dispatch.h"

#include <gtest/gtest.h>

#include <string>

#include "convert/dimension/linear_dimension.h"
#include "support/parsed_statement.h"

namespace {

const std::string kDimensionsChanged =
    "// CONVERSION TIP ///////////////////////////////////////////////////\n"
    "// The dimension commands have change significantly from the previous\n"
    "// version of TVSL.  Parameter order, quantity, and array definitions\n";
const std::string kCircularNote =
    kDimensionsChanged +
    "// are all different.  As a result, we have removed the attribute\n"
    "// arrays from the original command.  This will allow the command to\n"
    "// be read by the current version of TVSL.\n"
    "// Please refer to the CIRDIM entry in the provided TVSL help file.\n"
    "// Original TVSL command:\n";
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

std::string Convert(int code, std::string_view statement) {
  ParsedStatement s(statement);
  CommandEntry command = CommandAt(FindCommand(statement.substr(0, statement.find(' '))));
  EXPECT_EQ(command.code, code);
  ConvertStatement(s.file, command, 0);
  return s.out.buffer;
}

TEST(GeometryFlow, FlowCommandsPassUnchanged) {
  EXPECT_EQ(Convert(502, "GOTO"), "GOTO \n");
  EXPECT_EQ(Convert(502, "goto :done"), "goto :done\n");
  EXPECT_EQ(Convert(500, "CHAIN next.tvs"), "CHAIN next.tvs\n");
  EXPECT_EQ(Convert(501, "DOSUB :sub"), "DOSUB :sub\n");
  EXPECT_EQ(Convert(503, "IF x > 1"), "IF x > 1\n");
}

TEST(GeometryDimension, GeneralDimensionDropsItsFirstArgument) {
  EXPECT_EQ(Convert(20, "GENDIM 1, 2, 3, 4, arr, 6, 7.5, 8.5, \"t\""),
            "REM GENDIM 1, 2, 3, 4, arr, 6, 7.5, 8.5, \"t\"\n"
            "GENDIM 2, 3, 4, arr, 6, 7.5, 8.5, \"t\", 0, , , , , , DEFAULT, , , , , , , , \n");
}

TEST(GeometryDimension, CircularDimensionIsRewrittenWithoutItsAttributes) {
  EXPECT_EQ(Convert(505, "CIRDIM x1, y1, z1, lbl, r, ang, 2, 5"),
            kCircularNote + "// CIRDIM x1, y1, z1, lbl, r, ang, 2, 5, , , , \n\n" +
                "CIRDIM 2, lbl, , x1, y1, z1, , r, , ang\n\n");
  EXPECT_EQ(Convert(505, "CIRDIM 1, 2, 3, , 5, , 7"),
            kCircularNote + "// CIRDIM 1, 2, 3, , 5, , 7, , , , , \n\n" +
                "CIRDIM 7, , , 1, 2, 3, , 5, , \n\n");
}

TEST(GeometryDimension, LinearDimensionIsProposedAsAComment) {
  EXPECT_EQ(Convert(506, "LINDIM x1, y1, z1, lbl, 0.5, off, 4"),
            kLinearNote + "// LINDIM x1, y1, z1, lbl, 0.5, off, 4, , , , , \n" +
                "// new TVSL command syntax:\n" +
                "// LINDIM off, 2, lbl, , x1, y1, z1, , , 0.5, , , , , , , \n\n");
  EXPECT_EQ(Convert(506, "LINDIM 1, 2, 3, L, 0.5, off, 10, 8, 9, , , 12"),
            kLinearNote + "// LINDIM 1, 2, 3, L, 0.5, off, 10, 8, 9, , , 12\n" +
                "// new TVSL command syntax:\n" +
                "// CHAMFDIM 0, hentity_chamferline, , 0.5, L, , 1, 2, 3, , , , 9, , , 12\n\n");
}

TEST(GeometryDimension, LinearDimensionTypeSelectsTheNewForm) {
  struct TypeCase {
    std::string_view type;
    std::string_view proposal;  // the new form's start, up to the text of the fourth argument
  };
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
      {"", "// LINDIM off, L"},
      {"7+1", "// LINDIM off, 3, L"},
      {"11", "// CHAMFDIM 1, hentity_chamferline, , 0.5, L"},
      {"10", "// CHAMFDIM 0, hentity_chamferline, , 0.5, L"},
  };
  for (const TypeCase& c : cases) {
    std::string out = Convert(506, "LINDIM 1, 2, 3, L, 0.5, off, " + std::string(c.type));
    size_t start = out.find("// new TVSL command syntax:\n") + 28;
    EXPECT_EQ(out.substr(start, c.proposal.size()), c.proposal) << c.type;
  }
}

TEST(GeometryDimension, TypeTextIsReadAsTheIntegerItBeginsWith) {
  EXPECT_EQ(LinearDimensionType("  -12abc"), -12);
  EXPECT_EQ(LinearDimensionType("+7"), 7);
  EXPECT_EQ(LinearDimensionType("x7"), 0);
  EXPECT_EQ(LinearDimensionType("99999999999999999999"), 2147483647);
  EXPECT_EQ(LinearDimensionType("-99999999999999999999"), -2147483647 - 1);
}

}  // namespace
