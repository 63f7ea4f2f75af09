// The review marks of the settings, program-control, input and file commands.
#include <gtest/gtest.h>

#include "support/statement_fixture.h"

namespace {

// clang-format off
TEST(SettingsReviewMarks, EachStatementGetsTheMarkOfWhatItsOutputHolds) {
  // A mark follows what the output loses, not whether it differs from the source. SCALE 1, 2, 3, 4
  // comes out as SCALE 4, 1, 2, 3, yet stays kNone because every argument is still there. PRANGE
  // and DRAWENT come in pairs: with plain numbers they keep the mark of their note, but an
  // expression such as 0+1 raises it to kChanged, since only its value reaches the output. Plain
  // 0.5 and 1e6 are not named although they are written with six decimals. 1e30*1 is an
  // expression, so its value is named, cut to 20 digits and three dots. Messages spell the command
  // in capitals even for Redraw.
  CheckReviewMarks({
      {"AUTO",                                     ReviewKind::kNone},
      {"SCALE 1, 2, 3, 4",                         ReviewKind::kNone},
      {"WINDOW 0, 0, 10, 10",                      ReviewKind::kNone},
      {"MODE ortho",                               ReviewKind::kNone},
      {"PALETTE 1, 2, v",                          ReviewKind::kNone},
      {"SET grid, on",                             ReviewKind::kNone},
      {"DEFATTR a, b, c",                          ReviewKind::kNone},
      {"SETNOTE 1, 2, 3",                          ReviewKind::kDropped,
       "SETNOTE and SETTEXT are removed: give the text settings on each NOTE or TEXT"},
      {"settext",                                  ReviewKind::kDropped},
      // The warning comes before the REM copy that follows it.
      {"Redraw 1",                                 ReviewKind::kWarning,
       "REDRAW has no equivalent: remove it or replace it"},
      {"CLS",                                      ReviewKind::kWarning,
       "CLS has no equivalent: remove it or replace it"},
      {"GROUP \"parts\", 1, 2",                    ReviewKind::kCommented,
       "GROUP is kept as a remark: rewrite it with the new group commands"},
      {"LEVELS 1, 2, 0",                           ReviewKind::kCommented},
      {"SET collect, 1",                           ReviewKind::kCommented},
      {"SETCUR 1, 2",                              ReviewKind::kCommented},
      // The REM copies of PRANGE and DRAWENT are written from values: the texts they lose are
      // named, then the note's advice.
      {"PRANGE 0+1, -2, 0.5, -1.25, 3, 1e6, 0, 2/3", ReviewKind::kChanged,
       "0+1 was written as its value 1, its value while converting; 2/3 was written as its value "
       "0.666667, its value while converting; PRANGE is kept as a remark: rewrite it with the new "
       "plot commands"},
      {"PRANGE 1, -2, 0.5, -1.25, 3, 1e6, 0, 2",   ReviewKind::kCommented},
      // A value too long to name whole is cut where the message says so.
      {"PRANGE 1, 2, 1e30*1, 4, 5, 6, 7, 8",       ReviewKind::kChanged,
       "1e30*1 was written as its value 10000000000000000198..., its value while converting; "
       "PRANGE is kept as a remark: rewrite it with the new plot commands"},
      {"DRAWENT 1+2, 0, 1",                        ReviewKind::kChanged,
       "1+2 was written as its value 3, its value while converting; DRAWENT is not needed: issue "
       "NOTESTATE where the entity must show"},
      {"DRAWENT 3, 0, 1",                          ReviewKind::kTip,
       "DRAWENT is not needed: issue NOTESTATE where the entity must show"},
  });
}

// An argument that reaches no part of the output makes a statement kChanged, and the message names
// each lost text in source order, joined by semicolons, with the command's own advice last. An
// argument that survives in the commented copy is not lost: GETMENU and GETCUR fold their options
// into one string, but the copy above still shows them, so they stay kCommented. When adding a
// command, give it one case that keeps its arguments and one that loses some, as GETVIEW 3 and
// GETVIEW 1+2 do, because the two take different marks and messages.
TEST(ControlReviewMarks, EachStatementGetsTheMarkOfWhatItsOutputHolds) {
  // Several near-identical cases differ in one deciding detail. INPUT "size" has no conversion in
  // its prompt, so a and b are both left out, while "%d and %f" has two and keeps both. The
  // wording depends on the command: GOTO takes one argument, so M is past the last one, whereas
  // EXIT takes none and now is an argument it does not take. In READ f, n + 1, x the variable n
  // counts as 0 during conversion, so the text is written as 1; x is then reported as left out,
  // and the advice about READ closes the message. READ f, 3 loses nothing and is only kCommented.
  CheckReviewMarks({
      {"WAIT 2.5",                                 ReviewKind::kNone},
      {"EXIT",                                     ReviewKind::kNone},
      {"DELENT 5",                                 ReviewKind::kChanged, "5 was left out"},
      {"DELENT",                                   ReviewKind::kNone},
      {"DELENT 0-1",                               ReviewKind::kChanged, "0-1 was replaced by -1"},
      {"DELCOP 1, 2, 3",                           ReviewKind::kChanged,
       "2 was left out; 3 was left out"},
      {"INPUT \"size\", a, b",                     ReviewKind::kChanged,
       "a was left out; b was left out"},
      {"INPUT \"%d and %f\", a, b",                ReviewKind::kNone},
      {"GOTO L, M",                                ReviewKind::kChanged,
       "M, past the last argument GOTO takes, was left out"},
      {"EXIT now",                                 ReviewKind::kChanged,
       "now, an argument EXIT does not take, was left out"},
      {"CLEAR a, b, c",                            ReviewKind::kNone},
      {"GETKEY k",                                 ReviewKind::kNone},
      {"GETENTXY 1, 2, e, 3, , v",                 ReviewKind::kNone},
      {"INPUT \"n=%d\", n",                        ReviewKind::kNone},
      {"PRINT \"%d %d\", x, y",                    ReviewKind::kNone},
      {"WRITE f, 3, x, y",                         ReviewKind::kNone},
      {"GOTO :a",                                  ReviewKind::kNone},
      {"IF x > 1",                                 ReviewKind::kNone},
      {"CODE \"anything\"",                        ReviewKind::kDropped,
       "CODE is removed: check that nothing depended on it"},
      {"GETENV p, v",                              ReviewKind::kWarning,
       "GETENV has no equivalent: remove it or replace it"},
      {"SETSTRSZ s, 5",                            ReviewKind::kWarning,
       "SETSTRSZ has no equivalent: remove it or replace it"},
      // A copy on the warning's line does not change the mark.
      {"ADDCOP 1, 2",                              ReviewKind::kWarning,
       "ADDCOP has no equivalent: remove it or replace it"},
      {"INQTCODE \"t\", v",                        ReviewKind::kWarning,
       "INQTCODE has no equivalent: remove it or replace it"},
      {"GETCOP 1, 2, 3",                           ReviewKind::kWarning,
       "GETCOP has no equivalent: remove it or replace it"},
      {"DELCTYPE \"t\"",                           ReviewKind::kWarning,
       "DELCTYPE has no equivalent: remove it or replace it"},
      {"CALL ATAN3, y, x, a",                      ReviewKind::kTip,
       "CALL has been removed: call the function directly by its new name"},
      {"CALL DotProd, x1, y1, z1, x2, y2, z2, d",  ReviewKind::kTip},
      {"GETVIEW 1+2, m",                           ReviewKind::kChanged,
       "1+2 was written as its value 3, its value while converting; views are split in two: "
       "replace GETVIEW with GETCPLANE or GETDISPVIEW"},
      {"GETVIEW 3, m",                             ReviewKind::kTip,
       "views are split in two: replace GETVIEW with GETCPLANE or GETDISPVIEW"},
      {"EXEC 1, \"prog\"",                         ReviewKind::kCommented,
       "EXEC lost its first argument: check the converted EXEC"},
      {"READ f, 3, x",                             ReviewKind::kChanged,
       "x was left out; READ is commented out: rewrite it with the new file commands"},
      {"READ f, n + 1, x",                         ReviewKind::kChanged,
       "n + 1 was written as its value 1, its value while converting; x was left out; READ is "
       "commented out: rewrite it with the new file commands"},
      {"READ f, 3",                                ReviewKind::kCommented,
       "READ is commented out: rewrite it with the new file commands"},
      {"READDEV a, b, c, d",                       ReviewKind::kCommented},
      {"CLEARHST 1",                               ReviewKind::kCommented},
      {"GETCOLOR \"c\", v",                        ReviewKind::kCommented},
      {"GetLType \"t\", v, 1",                     ReviewKind::kCommented,
       "GETLTYPE became GETLSTYLE: check the converted GETLSTYLE"},
      {"GETPLANE p, 1, v",                         ReviewKind::kCommented},
      {"GETINT \"Count\", 1, n, \"One\", \"Two\"", ReviewKind::kCommented},
      {"GETSTR \"Name\", \"x\", s, \"a\"",         ReviewKind::kCommented},
      {"GETFLT \"V\", 1.5, x, \"a\", \"b\"",       ReviewKind::kCommented},
      {"GETMENU \"Pick\", \"Line\", \"Arc\"",      ReviewKind::kCommented,
       "the menu options became one string: check the converted GETMENU"},
      {"GETCUR \"p\", 1, 2, , , , , , \"a\"",      ReviewKind::kCommented},
  });
}
// clang-format on

}  // namespace
