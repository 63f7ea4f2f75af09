#include <gtest/gtest.h>

#include <string>

#include "convert/control/conversion_cases.h"
#include "convert/ordinate_state.h"

namespace {

// clang-format off
TEST(SettingsCommand, SimpleFormsEndTheirLine) {
  ExpectConversions({
      {"SETNOTE 1, 2, 3",        "\n"},
      {"settext",                "\n"},
      {"AUTO",                   "AUTO \n"},
      {"half 2",                 "half 2\n"},
      {"DBLSCL X+1",             "DBLSCL X+1\n"},
      {"MODE ortho",             "MODE ortho\n"},
      {"GROUP \"parts\", 1, 2",  "REM GROUP \"parts\", 1, 2\n"},
      {"PALETTE 1, 2, v",        "PALETTE 1, 2, v\n"},
  });
}

TEST(SettingsCommand, RedrawAndClsWarnThatTheyAreGone) {
  ExpectConversions({
      {"CLS",       "REM **** WARNING: CLS has NOT been implemented\nREM CLS\n"},
      {"Redraw 1",  "REM **** WARNING: Redraw has NOT been implemented\nREM Redraw 1\n"},
  });
}

TEST(SettingsCommand, ScaleAndWindowRearrangeTheirArguments) {
  ExpectConversions({
      {"SCALE 1, 2, 3, 4",       "SCALE 4, 1, 2, 3\n"},
      // The factor is written as its value, 0 when it was left out.
      {"SCALE 1, 2, 3, 2*-3",    "SCALE -6, 1, 2, 3\n"},
      {"SCALE 1, , 3",           "SCALE 0, 1, , 3\n"},
      {"WINDOW 0, 0, 10, 10",    "WINDOW 0, 0, , 10, 10, , \n"},
      {"WINDOW 0, 1, 2, 3, 4",   "WINDOW 0, 1, , 2, 3, , 4\n"},
  });
}

TEST(SettingsCommand, LevelsAndSetcurBecomeRemLines) {
  ExpectConversions({
      {"LEVELS 1, 2",        "REM LEVELS 1, 2\n"},
      {"LEVELS 1, 2, 0",     "REM LEVELS 1, 2, 0\n"},
      // SETCUR keeps its flag only by value, and only when it is not 0.
      {"SETCUR 1, 2",        "REM SETCUR 1, 2\n"},
      {"SETCUR 1, 2, 0",     "REM SETCUR 1, 2\n"},
      {"SETCUR 1, 2, 1+1",   "REM SETCUR 1, 2, 2\n"},
  });
}

TEST(SettingsCommand, PrangeWritesValuesNotTexts) {
  ExpectConversions({
      {"PRANGE 0+1, -2, 0.5, -1.25, 3, 1e6, 0, 2/3",
       "REM PRANGE 1, -2 0.500000, -1.250000, 3.000000, 1000000.000000, 0.000000, 0.666667\n"},
  });
}

TEST(SettingsCommand, AttributeListsKeepEveryCountedArgument) {
  ExpectConversions({
      {"DEFATTR a, b, c",   "DEFATTR a, b, c\n"},
      {"DEFATTR",           "DEFATTR \n"},
      // An empty first value keeps its place.
      {"SETATTR , 2.5",     "SETATTR , 2.5\n"},
      {"SETATTR",           "SETATTR \n"},
  });
}

// The entity is written by the value of DRAWENT's second integer class argument.
TEST(SettingsCommand, DrawentSurvivesOnlyAsAComment) {
  ExpectConversions({
      {"DRAWENT 1+2, 0, 1",
       "// CONVERSION TIP ///////////////////////////////////////////////////\n"
       "// TVSL no longer needs to draw an individual entities.  However,\n"
       "// entities created by TVSL may not show up in the display until a\n"
       "// NOTESTATE command is issued.\n"
       "// Original TVSL command\n"
       "//  DRAWENT 3, 0, 1\n"
       "\n"},
  });
}

TEST(SettingsCommand, SetWritesItsNameAndGivenValues) {
  ExpectConversions({
      {"SET grid",            "SET grid\n"},
      {"SET grid, on",        "SET grid, on\n"},
      {"set snap, 1, 2, 3",   "set snap, 1, 2, 3\n"},
      // An empty first value is left out at the end of the list; before further values it stays
      // as an empty place, so they keep their positions and none is lost.
      {"SET snap, ",          "SET snap\n"},
      {"SET snap, , 3",       "SET snap, , 3\n"},
      {"SET snap, , 3, 4",    "SET snap, , 3, 4\n"},
  });
}
// clang-format on

TEST(SettingsCommand, SetWritesAtMostTwentyFiveValues) {
  std::string statement = "SET s, v";
  for (int i = 0; i < 38; ++i) statement += ", x";
  std::string expected = "SET s, v";
  for (int i = 0; i < 24; ++i) expected += ", x";
  ExpectConversion(statement, expected + "\n");
}

// SET collect is kept as a REM line; its value, when given, opens (1) or closes (0) the run's
// ordinate dimension group, and closing it starts the count of its ORDDIM statements afresh.
TEST(SettingsCommand, CollectOpensAndClosesTheOrdinateGroup) {
  struct Case {
    std::string_view statement;
    std::string_view expected;
    OrdinateState after;  // from collect state 1 with 4 ORDDIM statements counted
  };
  // clang-format off
  const Case cases[] = {
      {"SET collect, , 0",   "REM SET collect, , 0\n",  {1, 4}},
      {"SET collect",        "REM SET collect\n",       {1, 4}},
      {"SET collect, 0",     "REM SET collect, 0\n",    {0, 0}},
      {"set COLLECT, 1",     "REM set COLLECT, 1\n",    {1, 4}},
      {"SET collect,  -3x",  "REM SET collect, -3x\n",  {-3, 4}},
  };
  // clang-format on
  for (const Case& c : cases) {
    StatementFixture f;
    f.run.ordinate = {1, 4};
    EXPECT_EQ(f.Convert(std::string(c.statement) + "\n"), c.expected) << c.statement;
    EXPECT_EQ(f.run.ordinate.collect_state, c.after.collect_state) << c.statement;
    EXPECT_EQ(f.run.ordinate.baseline_count, c.after.baseline_count) << c.statement;
  }
}

}  // namespace
