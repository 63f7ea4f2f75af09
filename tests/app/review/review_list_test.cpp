// The review list: one line per review point in the form editors jump to, a line per file, a
// total; paths made safe for a terminal.
#include "app/review/review_list.h"

#include <gtest/gtest.h>

#include "app/review/review_fixture.h"

namespace {

// Builds runs in memory, has WriteReviewList print them to a temporary stream through Printed, and
// compares the whole text at once, so wording, order and escaping are all pinned together. The
// first two tests use HandBuilt, which sets lines and statuses directly without converting
// anything. The last uses Converted, so its expected line numbers and messages also depend on the
// converter and change with it.
TEST(ReviewList, ListsPointsInLineOrderThenEachFileThenTheTotal) {
  RunResult run;
  // Points out of line order, a backup, and paths with control bytes.
  run.files.push_back(HandBuilt("a.tvs", "a.tvs_conv", FileStatus::kConverted,
                                {Point(ReviewKind::kTip, 8, 6, "choose another number"),
                                 Point(ReviewKind::kWarning, 3, 2, "remove it"),
                                 Point(ReviewKind::kCommented, 5, 4, "rewrite it"),
                                 Point(ReviewKind::kTip, 12, 9, "check the angle")},
                                "a.tvs_conv.bak"));
  // The hex escape ends at the bracket, which is no hex digit, so the path holds the single byte
  // 1B and, further on, a real line feed. Printed raw, that line feed would split one entry over
  // two lines.
  run.files.push_back(HandBuilt("d\x1b[2J/b\n.tvs", "d\x1b[2J/b\n.tvs_conv", FileStatus::kStopped,
                                {Point(ReviewKind::kNotConverted, 1, 1, "convert it by hand"),
                                 Point(ReviewKind::kDropped, 7, 3, "rebuild this"),
                                 Point(ReviewKind::kStopped, 9, 5, "mend the source")}));
  // A file with a backup but no points gets only its backup line: no count line, and no place in
  // the total's file count.
  run.files.push_back(HandBuilt("c.tvs", "c.tvs_conv", FileStatus::kConverted, {}, "c.tvs_conv~"));
  FileResult failed = HandBuilt("e\x1b.tvs", "e.tvs_conv", FileStatus::kFailed);
  // The error carries control bytes of its own, so the message must be escaped as well as the path
  // before it.
  failed.error = "also the output of d\x1b[2J/b\n.tvs";
  run.files.push_back(failed);
  // The points of the first file, given as 8, 3, 5, 12, come out as 3, 5, 8, 12. The failed file
  // is named by its source, not its output. The total is 4 + 3 = 7 points in 2 files, though the
  // run holds four.
  EXPECT_EQ(
      Printed([&](std::FILE* out) { WriteReviewList(out, run); }),
      "a.tvs_conv:3: warning: remove it [a.tvs:2]\n"
      "a.tvs_conv:5: commented: rewrite it [a.tvs:4]\n"
      "a.tvs_conv:8: tip: choose another number [a.tvs:6]\n"
      "a.tvs_conv:12: tip: check the angle [a.tvs:9]\n"
      "d\\x1B[2J/b\\x0A.tvs_conv:1: not-converted: convert it by hand [d\\x1B[2J/b\\x0A.tvs:1]\n"
      "d\\x1B[2J/b\\x0A.tvs_conv:7: dropped: rebuild this [d\\x1B[2J/b\\x0A.tvs:3]\n"
      "d\\x1B[2J/b\\x0A.tvs_conv:9: stopped: mend the source [d\\x1B[2J/b\\x0A.tvs:5]\n"
      "e\\x1B.tvs: failed: also the output of d\\x1B[2J/b\\x0A.tvs\n"
      "a.tvs_conv: 4 review points (1 warning, 2 tip, 1 commented)\n"
      "a.tvs_conv: the old output was kept as a.tvs_conv.bak\n"
      "d\\x1B[2J/b\\x0A.tvs_conv: 3 review points (1 stopped, 1 not-converted, 1 dropped)\n"
      "c.tvs_conv: the old output was kept as c.tvs_conv~\n"
      "total: 7 review points in 2 files\n");
}

TEST(ReviewList, SingularCountsAndAnEmptyRun) {
  RunResult run;
  // A run without files still prints its total, with plural nouns for zero.
  EXPECT_EQ(Printed([&](std::FILE* out) { WriteReviewList(out, run); }),
            "total: 0 review points in 0 files\n");
  run.files.push_back(
      HandBuilt("-", "-", FileStatus::kConverted, {Point(ReviewKind::kTip, 2, 1, "check it")}));
  EXPECT_EQ(Printed([&](std::FILE* out) { WriteReviewList(out, run); }),
            "-:2: tip: check it [-:1]\n"
            "-: 1 review point (1 tip)\n"
            "total: 1 review point in 1 file\n");
}

// From real conversions: a statement of every kind, each listed where its output starts.
TEST(ReviewList, ListsThePointsOfRealConversions) {
  RunResult run;
  run.files.push_back(Converted("m/all.tvs", "m/all.tvs_conv",
                                "\n\nVIEW 3, 1, 0, 0, 0, 1, 0, 0, 0, 1\nREDRAW\nGROUP g, 1, 2\n"
                                "SETNOTE 1\nLINE 1,2\nx = 1\nON x GOSUB a\ny = 2\n"));
  // Nothing here needs review, so the file must appear nowhere in the list, and three files give a
  // total of 2.
  run.files.push_back(Converted("m/plain.tvs", "m/plain.tvs_conv", "x = 1\nPOINT 1, 2, 3\n"));
  run.files.push_back(Converted("m/icalc.tvs", "m/icalc.tvs_conv", "x = 1\niCALC\n"));
  // Counts within a file follow a fixed order of kinds, stopped first and commented last, not the
  // order in which the points occur.
  EXPECT_EQ(
      Printed([&](std::FILE* out) { WriteReviewList(out, run); }),
      "m/all.tvs_conv:3: tip: Matrix numbers below 9 are reserved: choose another number "
      "[m/all.tvs:3]\n"
      "m/all.tvs_conv:9: warning: REDRAW has no equivalent: remove it or replace it [m/all.tvs:4]\n"
      "m/all.tvs_conv:11: commented: GROUP is kept as a remark: rewrite it with the new group "
      "commands [m/all.tvs:5]\n"
      "m/all.tvs_conv:12: dropped: SETNOTE and SETTEXT are removed: give the text settings on "
      "each NOTE or TEXT [m/all.tvs:6]\n"
      "m/all.tvs_conv:13: not-converted: the arguments could not be read: convert it by hand "
      "[m/all.tvs:7]\n"
      "m/all.tvs_conv:19: stopped: an ON statement without GOTO: mend the source and convert "
      "again, or convert the rest by hand [m/all.tvs:9]\n"
      "m/icalc.tvs_conv:2: dropped: menu, dialog, event and interface commands are gone: rebuild "
      "this by hand [m/icalc.tvs:2]\n"
      "m/all.tvs_conv: 6 review points (1 stopped, 1 not-converted, 1 dropped, 1 warning, 1 tip, "
      "1 commented)\n"
      "m/icalc.tvs_conv: 1 review point (1 dropped)\n"
      "total: 7 review points in 2 files\n");
}

}  // namespace
