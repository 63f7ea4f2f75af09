// The review marks of the entity, text and view commands.
#include <gtest/gtest.h>

#include <string>

#include "support/statement_fixture.h"

namespace {

constexpr char kDefaultMatrix[] =
    "Matrix 0 is used by default: create a Matrix and change the number if needed";
constexpr char kReservedMatrix[] = "Matrix numbers below 9 are reserved: choose another number";
// A hatch leaves out its second argument and replaces its first attribute.
const std::string kHatchLosses =
    std::string("2 was left out; the first attribute 9 was replaced by 0, the default matrix; ") +
    kDefaultMatrix;

// clang-format off
TEST(GeometryReviewMarks, CommandsThatKeepTheirFormNeedNoReview) {
  CheckReviewMarks({
      // A first attribute that is a literal 0 is no loss.
      {"POINT 1, 2, 3, 0.0, 5",                      ReviewKind::kNone},
      {"Line 1, 2, 3, 4, 5, 6",                      ReviewKind::kNone},
      {"ARC 1, 2, 3, 4, 5, 6, 0, , 9",               ReviewKind::kNone},
      {"CONIC 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11",    ReviewKind::kNone},
      {"CIRCLE 0, 0, 0, 5",                          ReviewKind::kNone},
      {"LABEL 1, 2, 3, 4, 5, 6, 7, 8, 9, \"t\"",     ReviewKind::kNone},
  });
}

TEST(GeometryReviewMarks, MatrixTipsNameTheMatrixToCheck) {
  CheckReviewMarks({
      {"XHATCH 4, 2, arr, 9",                        ReviewKind::kChanged, kHatchLosses},
      {"NXHATCH 4, 2, arr, 9",                       ReviewKind::kChanged, kHatchLosses},
      {"VPOLYGON 2, 7, 3, arr, 1.5",                 ReviewKind::kChanged,
       std::string("2 was left out; 1.5 was left out; ") + kDefaultMatrix},
      // The spline's REM copy stands behind the tip, which comes first.
      {"SPLINE sname, arr, 3, 1.5",                  ReviewKind::kTip, kDefaultMatrix},
      {"SPLINE3 sname, arr, 3, 4, 5",                ReviewKind::kTip, kDefaultMatrix},
      {"POLYLINE 4, arr, 1.5, 7, 12, 1, 3",          ReviewKind::kChanged,
       std::string("1.5 was left out; 12 was left out; 1 was left out; ") + kReservedMatrix},
      {"VIEW 8, 1, 0, 0, 0, 1, 0, 0, 0, 1",          ReviewKind::kTip, kReservedMatrix},
      {"POLYGON 2, 5, 6, arr",                       ReviewKind::kChanged,
       "2 was replaced by mode 3; the old fill colour does not apply: give an RGB fill colour and "
       "check Matrix 0"},
  });
}

TEST(GeometryReviewMarks, CopiesOfTheOldStatementAreCommented) {
  // Each of these statements leaves its old form as a comment without a tip above it, which gives
  // kCommented. For VIEW the value decides: 3*3 is 9, just outside the reserved numbers.
  CheckReviewMarks({
      // A free view number gets no tip, but the old VIEW stays as a comment above its MATRIX.
      {"VIEW 3*3, 1, 0, 0, 0, 1, 0, 0, 0, 1",        ReviewKind::kCommented,
       "VIEW became MATRIX: check the converted MATRIX"},
      {"NOTE 1, 2, \"t\"",                           ReviewKind::kCommented,
       "the text arguments are reordered: check the new form and its style"},
      {"FTEXT 1, 2, \"t\"",                          ReviewKind::kCommented},
      {"LEADER 1, 2, 3, 4, 5, 6, , 8",               ReviewKind::kCommented,
       "LEADER became LEADERWIT: check the converted LEADERWIT"},
      {"WITNESS 1, 2, 3, 4, 5",                      ReviewKind::kCommented,
       "WITNESS became LEADERWIT: check the converted LEADERWIT"},
  });
}
// clang-format on

}  // namespace
