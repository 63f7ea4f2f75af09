// What a file's conversion leaves on record besides its text: how it ended and every place in the
// output that needs a human.
#pragma once

#include <string>
#include <vector>

#include "base/review.h"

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
