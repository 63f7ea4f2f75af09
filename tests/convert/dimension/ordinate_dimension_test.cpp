/*
 * Checks how ORDDIM is converted under the run state that SET collect controls, comparing the
 * written text and the fields of run.ordinate. Statements go one by one through OrdinateRun, whose
 * ConverterState outlives each call. With collect at 1, the first ORDDIM after a reset becomes a
 * commented BASEDIM and later ones ADDBASEDIM. Dropped statements count too, so the order of SET
 * and ORDDIM decides the result.
 */
#include <gtest/gtest.h>

#include <string>

#include "convert/file_state.h"
#include "convert/control/settings.h"
#include "convert/dimension/dimension.h"
#include "support/fake_statement.h"

namespace {

constexpr unsigned char kOmit = kKindOptional;

// The literals join without line breaks, so the tip is one long line up to "command:", followed by
// an empty line.
constexpr char kBaseTip[] =
    "// CONVERSION TIP ///////////////////////////////////////////////////"
    "// The dimension commands have change significantly from the previous"
    "// version of TVSL.  Parameter order, quantity, and array definitions"
    "// are all different.  ORDDIM commands have all changed to BASEDIM and"
    "// have a very different interface than in prior versions."
    "// Please refer to the BASEDIM entry in the provided TVSL help file."
    "// Original TVSL command:\n"
    "\n";

// Statements converted one after another with the run state they share.
struct OrdinateRun {
  ConverterState run;

  // Writer and FileState are new on each call, so the result holds this statement's text only and
  // nothing but run carries over.
  std::string Set(std::string_view name, std::string_view value) {
    Writer out;
    FileState file(run, {}, out);
    FakeStatement(file.args, "SET", {{name, 6}, {value, 5}});
    ConvertSettingsCommand(out, file.args, run.ordinate, 310, 2);
    return out.buffer;
  }
  std::string Orddim() {
    Writer out;
    FileState file(run, {}, out);
    FakeStatement(file.args, "ORDDIM",
                  {{"x"},
                   {"y"},
                   {"z"},
                   {"\"lbl\"", 0},
                   {"a5"},
                   {"a6"},
                   {"a7", 1},
                   {"a8", 1},
                   {"a9", 1},
                   {"a10", 1},
                   {"", 1 | kOmit},
                   {"a12", 1}});
    ConvertDimensionCommand(file, 319);
    return out.buffer;
  }
};

TEST(OrdinateDimension, DroppedOutsideACollectGroup) {
  OrdinateRun r;
  EXPECT_EQ(r.Orddim(), "\n\n");
  // The count rises even though the statement is dropped, and collect at 2 below opens no group.
  EXPECT_EQ(r.run.ordinate.baseline_count, 1);
  EXPECT_EQ(r.Set("collect", "2"), "REM SET collect, 2\n");
  EXPECT_EQ(r.Orddim(), "\n\n");
  EXPECT_EQ(r.run.ordinate.baseline_count, 2);
}

TEST(OrdinateDimension, GroupBeginsWithBasedimAndGoesOnWithAddbasedim) {
  OrdinateRun r;
  EXPECT_EQ(r.Set("Collect", "1"), "REM SET Collect, 1\n");
  EXPECT_EQ(r.Orddim(), std::string(kBaseTip) +
                            "// ORDDIM x, y, z, \"lbl\", a5, a6, a7, a8, a9, a10, , a12\n"
                            "// Entity pointer for the parent Baseline dim\n"
                            "HENTITY BASE_HENTITY\n"
                            "// new TVSL command syntax:\n"
                            "// BASEDIM BASE_HENTITY a6, a7, \"lbl\", , a5, , x, y, z, , , , "
                            "a9, a10, , a12\n\n");
  const char* kAdded =
      "// new TVSL command syntax:\n"
      "// ADDBASEDIM BASE_HENTITY, , a5, , x, y, z, \"lbl\", , a9, a10, , a12\n\n";
  EXPECT_EQ(r.Orddim(), kAdded);
  EXPECT_EQ(r.Orddim(), kAdded);
  // SET collect, 0 ends the group: ORDDIM is dropped until the next group, which starts afresh.
  EXPECT_EQ(r.Set("COLLECT", "0"), "REM SET COLLECT, 0\n");
  EXPECT_EQ(r.Orddim(), "\n\n");
  // The ORDDIM dropped just above raised the count again, so this second 0 is needed to clear it;
  // without it the next group would begin with ADDBASEDIM.
  r.Set("collect", "0");
  r.Set("collect", "1");
  EXPECT_EQ(r.Orddim().substr(0, 22), "// CONVERSION TIP ////");
}

TEST(OrdinateDimension, AddbasedimLeavesOutAnEmptyFifthArgument) {
  OrdinateRun r;
  r.Set("collect", "1");
  r.Orddim();
  Writer out;
  FileState file(r.run, {}, out);
  // The empty fifth argument loses its separator as well: 1 lands in the third place after
  // BASE_HENTITY, while x stands in the fourth when a5 is given.
  FakeStatement(file.args, "ORDDIM",
                {{"1"}, {"2"}, {"3"}, {"", kOmit}, {""}, {"6"}, {"7", 1}, {"8", 1}});
  ConvertDimensionCommand(file, 319);
  EXPECT_EQ(out.buffer,
            "// new TVSL command syntax:\n"
            "// ADDBASEDIM BASE_HENTITY, , , 1, 2, 3, , , , , , \n\n");
}

TEST(OrdinateDimension, OrddimBeforeTheGroupMakesItsFirstAnAddition) {
  OrdinateRun r;
  r.Set("collect", "0");
  r.Orddim();
  r.Set("collect", "1");  // a non-zero value keeps the count
  EXPECT_EQ(r.Orddim().substr(0, 28), "// new TVSL command syntax:\n");
}

TEST(OrdinateDimension, CollectValueIsTheIntegerItsTextBeginsWith) {
  struct Case {
    const char* text;
    int32_t state;
  };
  for (const Case& c :
       {Case{"1", 1}, Case{"+1", 1}, Case{"1.5", 1}, Case{"12abc", 12}, Case{"-3", -3},
        Case{"on", 0}, Case{"-", 0}, Case{"99999999999999999999", INT32_MAX},
        Case{"-99999999999999999999", INT32_MIN}}) {
    OrdinateRun r;
    // Starting at 5 shows the reset: text read as 0, such as "on" or "-", clears the count, and
    // the other values keep it. Numbers too large for 32 bits stop at the nearest limit.
    r.run.ordinate.baseline_count = 5;
    r.Set("collect", c.text);
    EXPECT_EQ(r.run.ordinate.collect_state, c.state) << c.text;
    EXPECT_EQ(r.run.ordinate.baseline_count, c.state == 0 ? 0 : 5) << c.text;
  }
}

TEST(OrdinateDimension, OtherSettingsLeaveTheGroupAlone) {
  OrdinateRun r;
  r.Set("collect", "1");
  // The name has to match in full: collector is written as a plain SET without REM, and its 0 does
  // not end the group.
  EXPECT_EQ(r.Set("collector", "0"), "SET collector, 0\n");
  EXPECT_EQ(r.run.ordinate.collect_state, 1);
}

}  // namespace
