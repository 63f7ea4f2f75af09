/*
 * Prints the review list in two passes over the run's files, then a total. The first pass writes
 * the failures and the single points, the second each file's counts and backup, so the summary
 * stands together below the points. Paths and messages go through TerminalSafe before they reach a
 * format.
 */
#include "app/review/review_list.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/review/byte_text.h"
#include "app/review/review_counts.h"

namespace {

// The form compilers use for their messages, so editors jump to the line it names.
constexpr char kReviewPointLine[] = "%s:%d: %s: %s [%s:%d]\n";
// A source that could not be converted, and why.
constexpr char kFailedFile[] = "%s: failed: %s\n";
constexpr char kFilePoints[] = "%s: %d review point%s (%s)\n";
constexpr char kFileBackup[] = "%s: the old output was kept as %s\n";
constexpr char kTotalPoints[] = "total: %d review point%s in %d file%s\n";

const char* PluralEnding(int n) {
  return n == 1 ? "" : "s";
}

// The points of a file in the order of their output lines.
std::vector<const ReviewPoint*> PointsInLineOrder(const FileRecord& record) {
  // The pointers lead into record.review, so the record must outlive the result and its list must
  // not change meanwhile. Sorting them leaves the record's own order alone, and points on the same
  // output line keep that order.
  std::vector<const ReviewPoint*> points;
  points.reserve(record.review.size());
  for (const ReviewPoint& point : record.review) points.push_back(&point);
  std::stable_sort(points.begin(), points.end(), [](const ReviewPoint* a, const ReviewPoint* b) {
    return a->output_line < b->output_line;
  });
  return points;
}

// "2 tip, 1 commented": the kinds present, in the kinds' order.
std::string KindBreakdown(const KindCounts& counts) {
  std::string text;
  for (int i = 0; i < kReviewKindCount; ++i) {
    // Kinds without points are left out, so a file with none would give an empty text; the caller
    // asks only when there are some.
    if (counts[static_cast<size_t>(i)] == 0) continue;
    if (!text.empty()) text += ", ";
    text += std::to_string(counts[static_cast<size_t>(i)]) + " " + ReviewKindName(KindAt(i));
  }
  return text;
}

}  // namespace

void WriteReviewList(std::FILE* out, const RunResult& run) {
  for (const FileResult& file : run.files) {
    std::string output = TerminalSafe(file.output);
    std::string source = TerminalSafe(file.source);
    if (file.status == FileStatus::kFailed)
      std::fprintf(out, kFailedFile, source.c_str(), TerminalSafe(file.error).c_str());
    for (const ReviewPoint* point : PointsInLineOrder(file.record)) {
      std::fprintf(out, kReviewPointLine, output.c_str(), point->output_line,
                   ReviewKindName(point->kind), TerminalSafe(point->message).c_str(),
                   source.c_str(), point->source_line);
    }
  }
  // `files` counts only files that have points: with 2, 0 and 1 points in three files the last
  // line reads "total: 3 review points in 2 files".
  int points = 0, files = 0;
  for (const FileResult& file : run.files) {
    std::string output = TerminalSafe(file.output);
    int n = static_cast<int>(file.record.review.size());
    if (n > 0) {
      std::fprintf(out, kFilePoints, output.c_str(), n, PluralEnding(n),
                   KindBreakdown(CountByKind(file.record)).c_str());
      points += n;
      ++files;
    }
    // Stands outside the test for points, so a backup is named even when its file has nothing to
    // review.
    if (!file.backup.empty()) {
      std::fprintf(out, kFileBackup, output.c_str(), TerminalSafe(file.backup).c_str());
    }
  }
  std::fprintf(out, kTotalPoints, points, PluralEnding(points), files, PluralEnding(files));
}
