// The review marks of the dimension commands, the ordinate dimension groups among them.
#include <gtest/gtest.h>

#include "support/statement_fixture.h"

namespace {

constexpr char kOrddim[] = "ORDDIM x, y, z, \"lbl\", a5, a6, a7, a8, a9, a10, , a12\n";
constexpr char kUngrouped[] = "ORDDIM outside a SET collect group is removed: redo it as BASEDIM";
constexpr char kCollect[] =
    "SET collect is kept as a remark: remove it once the BASEDIM group is done";

// clang-format off
TEST(DimensionReviewMarks, EveryDimensionCommandNeedsAReview) {
  // No entry sets collect, so the ORDDIM here stands outside a group and is marked as dropped; its
  // other marks need the sequence in the next test.
  CheckReviewMarks({
      {"GENDIM 1, 2, 3, 4, arr, 6, 7.5, 8.5, \"t\"",            ReviewKind::kCommented,
       "GENDIM lost its first argument: check the converted GENDIM"},
      {"ANGDIM a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11",   ReviewKind::kTip,
       "ANGDIM is commented out: give the reference line its depth and uncomment it"},
      {"CIRDIM x1, y1, z1, lbl, r, ang, 2, 5",                  ReviewKind::kTip,
       "CIRDIM lost its attribute arrays: check the converted CIRDIM"},
      {"LINDIM x1, y1, z1, lbl, 0.5, off, 4",                   ReviewKind::kTip,
       "LINDIM is commented out: check the LINDIM or CHAMFDIM form and uncomment it"},
      {"LINDIM 1, 2, 3, L, 0.5, off, 10, 8, 9, , , 12",         ReviewKind::kTip},
      {"ORDDIM x, y, z, \"lbl\", a5, a6, a7",                   ReviewKind::kDropped, kUngrouped},
  });
}
// clang-format on

// The group state carries across statements: an ORDDIM is dropped outside a group, opens the
// group as BASEDIM behind a tip, and goes on as a commented ADDBASEDIM.
TEST(DimensionReviewMarks, OrdinateDimensionsFollowTheCollectGroup) {
  StatementFixture f;
  EXPECT_EQ(f.ReviewOf(kOrddim), (ReviewMark{ReviewKind::kDropped, kUngrouped}));
  EXPECT_EQ(f.ReviewOf("SET collect, 1\n"), (ReviewMark{ReviewKind::kCommented, kCollect}));
  EXPECT_EQ(f.ReviewOf("ORDDIM x, y, z, \"lbl\", a5, a6, a7\n").kind, ReviewKind::kChanged)
      << "the ORDDIM dropped before the group counts: the group goes on as ADDBASEDIM";
  EXPECT_EQ(f.ReviewOf("SET collect, 0\n").kind, ReviewKind::kCommented);
  EXPECT_EQ(f.ReviewOf("SET collect, 1\n").kind, ReviewKind::kCommented);
  EXPECT_EQ(f.ReviewOf(kOrddim),
            (ReviewMark{ReviewKind::kTip,
                        "ORDDIM became BASEDIM: complete the commented BASEDIM group and "
                        "uncomment it"}));
  // ADDBASEDIM has no place for the sixth to eighth arguments, and no copy shows them.
  EXPECT_EQ(f.ReviewOf(kOrddim),
            (ReviewMark{ReviewKind::kChanged,
                        "a6 was left out; a7 was left out; a8 was left out; ADDBASEDIM is "
                        "commented out: complete it and uncomment it"}));
  EXPECT_EQ(f.ReviewOf("SET collect, 0\n").kind, ReviewKind::kCommented);
  EXPECT_EQ(f.ReviewOf(kOrddim), (ReviewMark{ReviewKind::kDropped, kUngrouped}));
}

}  // namespace
