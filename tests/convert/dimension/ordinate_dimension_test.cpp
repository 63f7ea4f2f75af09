#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/statement_fixture.h"

namespace {

constexpr char kBaseTip[] =
    "// CONVERSION TIP ///////////////////////////////////////////////////"
    "// The dimension commands have change significantly from the previous"
    "// version of TVSL.  Parameter order, quantity, and array definitions"
    "// are all different.  ORDDIM commands have all changed to BASEDIM and"
    "// have a very different interface than in prior versions."
    "// Please refer to the BASEDIM entry in the provided TVSL help file."
    "// Original TVSL command:\n"
    "\n";

constexpr char kOrddim[] = "ORDDIM x, y, z, \"lbl\", a5, a6, a7, a8, a9, a10, , a12\n";

TEST(OrdinateDimension, DroppedOutsideACollectGroup) {
  StatementFixture f;
  EXPECT_EQ(f.Convert(kOrddim), "\n\n");
  EXPECT_EQ(f.run.ordinate.baseline_count, 1);
  EXPECT_EQ(f.Convert("SET collect, 2\n"), "REM SET collect, 2\n");
  EXPECT_EQ(f.Convert(kOrddim), "\n\n");
  EXPECT_EQ(f.run.ordinate.baseline_count, 2);
}

TEST(OrdinateDimension, GroupBeginsWithBasedimAndGoesOnWithAddbasedim) {
  StatementFixture f;
  EXPECT_EQ(f.Convert("SET Collect, 1\n"), "REM SET Collect, 1\n");
  EXPECT_EQ(f.Convert(kOrddim),
            std::string(kBaseTip) +
                "// ORDDIM x, y, z, \"lbl\", a5, a6, a7, a8, a9, a10, , a12\n"
                "// Entity pointer for the parent Baseline dim\n"
                "HENTITY BASE_HENTITY\n"
                "// new TVSL command syntax:\n"
                "// BASEDIM BASE_HENTITY a6, a7, \"lbl\", , a5, , x, y, z, , , , "
                "a9, a10, , a12\n\n");
  const char* kAdded =
      "// new TVSL command syntax:\n"
      "// ADDBASEDIM BASE_HENTITY, , a5, , x, y, z, \"lbl\", , a9, a10, , a12\n\n";
  EXPECT_EQ(f.Convert(kOrddim), kAdded);
  EXPECT_EQ(f.Convert(kOrddim), kAdded);
  // SET collect, 0 ends the group: ORDDIM is dropped until the next group, which starts afresh.
  EXPECT_EQ(f.Convert("SET COLLECT, 0\n"), "REM SET COLLECT, 0\n");
  EXPECT_EQ(f.Convert(kOrddim), "\n\n");
  f.Convert("SET collect, 0\nSET collect, 1\n");
  EXPECT_EQ(f.Convert(kOrddim).substr(0, 22), "// CONVERSION TIP ////");
}

TEST(OrdinateDimension, GroupCarriesAcrossStatementsOfOneSource) {
  StatementFixture f;
  EXPECT_EQ(
      f.Convert("SET collect, 1\nORDDIM 1, 2, 3, , 5, 6, 7\nORDDIM 1, 2, 3, L, 5, 6, 7, 8, 9\n"),
      "REM SET collect, 1\n" + std::string(kBaseTip) +
          "// ORDDIM 1, 2, 3, , 5, 6, 7, , , , , \n"
          "// Entity pointer for the parent Baseline dim\n"
          "HENTITY BASE_HENTITY\n"
          "// new TVSL command syntax:\n"
          "// BASEDIM BASE_HENTITY 6, 7, , , 5, , 1, 2, 3, , , , , , , \n\n"
          "// new TVSL command syntax:\n"
          "// ADDBASEDIM BASE_HENTITY, , 5, , 1, 2, 3, L, , 9, , , \n\n");
  EXPECT_EQ(f.run.ordinate.baseline_count, 2);
}

TEST(OrdinateDimension, OrddimBeforeTheGroupMakesItsFirstAnAddition) {
  StatementFixture f;
  f.Convert("SET collect, 0\n");
  f.Convert(kOrddim);
  f.Convert("SET collect, 1\n");  // a non-zero value keeps the count
  EXPECT_EQ(f.Convert(kOrddim).substr(0, 28), "// new TVSL command syntax:\n");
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
    StatementFixture f;
    f.run.ordinate.baseline_count = 5;
    f.Convert("SET collect, " + std::string(c.text) + "\n");
    EXPECT_EQ(f.run.ordinate.collect_state, c.state) << c.text;
    EXPECT_EQ(f.run.ordinate.baseline_count, c.state == 0 ? 0 : 5) << c.text;
  }
}

TEST(OrdinateDimension, OtherSettingsLeaveTheGroupAlone) {
  StatementFixture f;
  f.Convert("SET collect, 1\n");
  EXPECT_EQ(f.Convert("SET collector, 0\n"), "SET collector, 0\n");
  EXPECT_EQ(f.run.ordinate.collect_state, 1);
}

}  // namespace
