#include "convert/control/settings.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "convert/file_state.h"
#include "support/fake_statement.h"

namespace {

constexpr unsigned char kText = 0;
constexpr unsigned char kInt = 1;
constexpr unsigned char kInt2 = 2;
constexpr unsigned char kShort = 3;
constexpr unsigned char kReal = 4;
constexpr unsigned char kWord = 5;
constexpr unsigned char kName = 6;
constexpr unsigned char kVariable = 7;
constexpr unsigned char kOmit = kKindOptional;

// Converts one statement; `count` defaults to the number of arguments given.
std::string Convert(int code, std::string_view keyword, std::initializer_list<FakeArgument> args,
                    int count = -1) {
  ConverterState run;
  Writer out;
  FileState file(run, {}, out);
  FakeStatement(file.args, keyword, args);
  EXPECT_EQ(ConvertSettingsCommand(file, code, count < 0 ? int(args.size()) : count), 0);
  return out.buffer;
}

TEST(SettingsCommand, SimpleFormsEndTheirLine) {
  EXPECT_EQ(Convert(300, "SETNOTE", {{"1"}, {"2"}, {"3"}}), "\n");
  EXPECT_EQ(Convert(300, "settext", {}, 8), "\n");
  EXPECT_EQ(Convert(301, "AUTO", {{"", kInt | kOmit}}), "AUTO \n");
  EXPECT_EQ(Convert(302, "half", {{"2", kInt, 2}}), "half 2\n");
  EXPECT_EQ(Convert(303, "DBLSCL", {{"X+1", kInt, 3}}), "DBLSCL X+1\n");
  EXPECT_EQ(Convert(308, "MODE", {{"ortho", kName}}), "MODE ortho\n");
  EXPECT_EQ(Convert(311, "GROUP", {{"\"parts\"", kText}, {"1", kInt}, {"2", kInt}}),
            "REM GROUP \"parts\", 1, 2\n");
  EXPECT_EQ(Convert(312, "PALETTE", {{"1", kInt}, {"2", kInt}, {"v", kVariable}}),
            "PALETTE 1, 2, v\n");
}

TEST(SettingsCommand, RedrawAndClsWarnThatTheyAreGone) {
  EXPECT_EQ(Convert(309, "CLS", {{"", kInt | kOmit}}),
            "REM **** WARNING: CLS has NOT been implemented\nREM CLS\n");
  EXPECT_EQ(Convert(304, "Redraw", {{"1", kInt, 1}}),
            "REM **** WARNING: Redraw has NOT been implemented\nREM Redraw 1\n");
}

TEST(SettingsCommand, ScaleAndWindowRearrangeTheirArguments) {
  EXPECT_EQ(Convert(305, "SCALE", {{"1"}, {"2"}, {"3"}, {"4", kInt, 4}}), "SCALE 4, 1, 2, 3\n");
  // The factor is written as its value, 0 when it was left out.
  EXPECT_EQ(Convert(305, "SCALE", {{"1"}, {"2"}, {"3"}, {"N*2", kInt, -6}}), "SCALE -6, 1, 2, 3\n");
  EXPECT_EQ(Convert(305, "SCALE", {{"1"}, {"", kReal | kOmit}, {"3"}, {"", kInt | kOmit}}),
            "SCALE 0, 1, , 3\n");
  EXPECT_EQ(Convert(306, "WINDOW", {{"0"}, {"0"}, {"10"}, {"10"}, {"", kInt | kOmit}}),
            "WINDOW 0, 0, , 10, 10, , \n");
  EXPECT_EQ(Convert(306, "WINDOW", {{"0"}, {"1"}, {"2"}, {"3"}, {"4", kInt, 4}}),
            "WINDOW 0, 1, , 2, 3, , 4\n");
}

TEST(SettingsCommand, LevelsAndSetcurBecomeRemLines) {
  EXPECT_EQ(Convert(307, "LEVELS", {{"1", kInt}, {"2", kInt}, {"", kInt | kOmit}}),
            "REM LEVELS 1, 2\n");
  EXPECT_EQ(Convert(307, "LEVELS", {{"1", kInt}, {"2", kInt}, {"0", kInt}}),
            "REM LEVELS 1, 2, 0\n");
  // SETCUR keeps its flag only by value, and only when it is not 0.
  EXPECT_EQ(Convert(313, "SETCUR", {{"1"}, {"2"}, {"", kInt | kOmit}}), "REM SETCUR 1, 2\n");
  EXPECT_EQ(Convert(313, "SETCUR", {{"1"}, {"2"}, {"0", kInt, 0}}), "REM SETCUR 1, 2\n");
  EXPECT_EQ(Convert(313, "SETCUR", {{"1"}, {"2"}, {"1+1", kInt, 2}}), "REM SETCUR 1, 2, 2\n");
}

TEST(SettingsCommand, PrangeWritesValuesNotTexts) {
  ConverterState run;
  Writer out;
  FileState file(run, {}, out);
  FakeStatement(file.args, "PRANGE",
                {{"A", kInt, 1}, {"B", kInt, -2}, {"x"}, {"x"}, {"x"}, {"x"}, {"x"}, {"x"}});
  const std::array<double, 6> reals = {0.5, -1.25, 3, 1e6, 0, 2.0 / 3};
  for (int i = 0; i < 6; ++i) file.args.records[3 + i].real_value = &reals[i];
  ConvertSettingsCommand(file, 314, 8);
  EXPECT_EQ(out.buffer,
            "REM PRANGE 1, -2 0.500000, -1.250000, 3.000000, 1000000.000000, 0.000000, "
            "0.666667\n");
}

TEST(SettingsCommand, AttributeListsKeepEveryCountedArgument) {
  EXPECT_EQ(Convert(315, "DEFATTR", {{"a", kWord}, {"b", kWord}, {"c", kWord}}),
            "DEFATTR a, b, c\n");
  EXPECT_EQ(Convert(315, "DEFATTR", {{"", kWord}}, 0), "DEFATTR \n");
  // An empty first value keeps its place.
  EXPECT_EQ(Convert(316, "SETATTR", {{"", kInt2 | kOmit}, {"2.5", kShort}}), "SETATTR , 2.5\n");
  EXPECT_EQ(Convert(316, "SETATTR", {{"", kInt2 | kOmit}}), "SETATTR \n");
}

TEST(SettingsCommand, DrawentSurvivesOnlyAsAComment) {
  EXPECT_EQ(Convert(317, "DRAWENT", {{"E", kInt2, 3}, {"0", kInt, 0}, {"B", kInt, 1}}),
            "// CONVERSION TIP ///////////////////////////////////////////////////\n"
            "// TVSL no longer needs to draw an individual entities.  However,\n"
            "// entities created by TVSL may not show up in the display until a\n"
            "// NOTESTATE command is issued.\n"
            "// Original TVSL command\n"
            "//  DRAWENT 3, 0, 1\n"
            "\n");
}

TEST(SettingsCommand, SetWritesItsNameAndGivenValues) {
  EXPECT_EQ(Convert(310, "SET", {{"grid", kName}, {"", kWord | kOmit}}), "SET grid\n");
  EXPECT_EQ(Convert(310, "SET", {{"grid", kName}, {"on", kWord}}), "SET grid, on\n");
  EXPECT_EQ(Convert(310, "set", {{"snap", kName}, {"1", kWord}, {"2"}, {"3"}}),
            "set snap, 1, 2, 3\n");
  // An empty first value is left out at the end of the list; before further values it stays as
  // an empty place, so they keep their positions and none is lost.
  EXPECT_EQ(Convert(310, "SET", {{"snap", kName}, {"", kWord | kOmit}}), "SET snap\n");
  EXPECT_EQ(Convert(310, "SET", {{"snap", kName}, {"", kWord | kOmit}, {"3"}}), "SET snap, , 3\n");
  EXPECT_EQ(Convert(310, "SET", {{"snap", kName}, {"", kWord | kOmit}, {"3"}, {"4"}}),
            "SET snap, , 3, 4\n");
}

TEST(SettingsCommand, CollectWithoutItsValueLeavesTheGroupAlone) {
  ConverterState run;
  run.ordinate = {1, 4};
  Writer out;
  FileState file(run, {}, out);
  FakeStatement(file.args, "SET", {{"collect", kName}, {"", kWord | kOmit}, {"0"}});
  ConvertSettingsCommand(file, 310, 3);
  EXPECT_EQ(out.buffer, "REM SET collect, , 0\n");
  EXPECT_EQ(run.ordinate.collect_state, 1);
  EXPECT_EQ(run.ordinate.baseline_count, 4);
}

TEST(SettingsCommand, SetWritesAtMostTwentyFiveValues) {
  ConverterState run;
  Writer out;
  FileState file(run, {}, out);
  FakeStatement(file.args, "SET", {{"s", kName}, {"v", kWord}});
  for (int i = 3; i <= 40; ++i) {
    file.args.records[i].text[0] = 'x';
    file.args.records[i].status = kRecordArgument;
  }
  ConvertSettingsCommand(file, 310, 40);
  std::string expected = "SET s, v";
  for (int i = 0; i < 24; ++i) expected += ", x";
  EXPECT_EQ(out.buffer, expected + "\n");
}

TEST(AngularDimension, CommentedOutBehindTipAndOldStatement) {
  constexpr char kTip[] =
      "// CONVERSION TIP ///////////////////////////////////////////////////\n"
      "// The dimension commands have change significantly from the previous\n"
      "// version of TVSL.  Parameter order, quantity, and array definitions\n"
      "// are all different.  NOTE that the reference line now requires that\n"
      "// the depth be specified, thus increasing the array to 6 elements.\n"
      "// As a result, we have commented out the converted command.  This\n"
      "// will allow the command to be read by the current version of TVSL.\n"
      "// Please refer to the ANGDIM entry in the provided TVSL help file.\n"
      "// Original TVSL command:\n"
      "\n";
  EXPECT_EQ(Convert(318, "ANGDIM",
                    {{"a1"},
                     {"a2"},
                     {"a3"},
                     {"a4", kText},
                     {"a5"},
                     {"a6", kInt},
                     {"a7", kInt},
                     {"a8", kInt},
                     {"a9", kInt},
                     {"a10", kInt},
                     {"a11", kInt}}),
            std::string(kTip) +
                "// ANGDIM a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11\n"
                "// new TVSL command syntax:\n"
                "// ANGDIM, 0, a6, a4, , a1, a2, a3, , , , a5, , , , , a8, a9, a10, a11\n\n\n");
  // Omitted arguments leave empty places in both copies.
  EXPECT_EQ(Convert(318, "angdim",
                    {{"1"},
                     {"2"},
                     {"3"},
                     {"", kText | kOmit},
                     {"5"},
                     {"6", kInt},
                     {"7", kInt},
                     {"", kInt | kOmit},
                     {"", kInt | kOmit},
                     {"", kInt | kOmit},
                     {"", kInt | kOmit}}),
            std::string(kTip) +
                "// angdim 1, 2, 3, , 5, 6, 7, , , , \n"
                "// new TVSL command syntax:\n"
                "// angdim, 0, 6, , , 1, 2, 3, , , , 5, , , , , , , , \n\n\n");
}

}  // namespace
