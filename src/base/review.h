// The kinds of places in a converted file that need a human, and the mark a converter leaves on the
// statement it writes. A statement gets the first kind that applies, in this order.
#pragma once

enum class ReviewKind : unsigned char {
  kStopped,       // the conversion stopped at this statement (or would have, with keep-going)
  kNotConverted,  // the arguments could not be read; the statement is kept as a comment
  kDropped,       // removed from the output
  kWarning,       // a "has NOT been implemented" line, or a statement the old dialect does not know
  kTip,           // a CONVERSION TIP block
  kCommented,     // the old statement kept only as a comment or REM copy
  kNone,          // nothing to review
};
constexpr int kReviewKindCount = 6;  // the kinds before kNone

// A stop, or a statement kept unconverted: the points that make --strict fail.
constexpr bool LeavesUnconverted(ReviewKind kind) {
  return kind == ReviewKind::kStopped || kind == ReviewKind::kNotConverted;
}

// The name of a kind as reports and manifests show it ("not-converted").
const char* ReviewKindName(ReviewKind kind);
