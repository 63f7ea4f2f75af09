// What a file's conversion leaves on record besides its text: how it ended and every place in the
// output that needs a human.
#pragma once

#include <string>
#include <vector>

// The kinds of review points, in the order of precedence: a statement gets the first that applies.
enum class ReviewKind {
  kStopped,       // the conversion stopped at this statement (or would have, with keep-going)
  kNotConverted,  // the arguments could not be read; the statement is kept as a comment
  kDropped,       // removed from the output
  kWarning,       // a "has NOT been implemented" line
  kTip,           // a CONVERSION TIP block
  kCommented,     // the old statement kept only as a comment or REM copy
};
constexpr int kReviewKindCount = 6;

// The name of a kind as the report and the manifest show it ("not-converted").
const char* ReviewKindName(ReviewKind kind);

struct ReviewPoint {
  int output_line = 0;  // where the statement's output starts (1 is the first line)
  int source_line = 0;  // the line of the statement's keyword
  ReviewKind kind = ReviewKind::kTip;
  std::string message;    // what the user must do, in a few words
  std::string statement;  // the statement as it stands in the source, without its line end
};

enum class FileOutcome {
  kConverted,    // to the end of the source
  kStopped,      // a statement ended the conversion; the rest is commented out
  kInterrupted,  // Ctrl-C; the rest is commented out
};

struct FileRecord {
  FileOutcome outcome = FileOutcome::kConverted;
  int stop_line = 0;        // kStopped, kInterrupted: the source line of the stopping statement
  std::string stop_reason;  // kStopped, kInterrupted: why, as the stop's tip says it
  std::vector<ReviewPoint> review;
};
