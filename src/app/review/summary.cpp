#include <string>

#include "app/review/review_list.h"

namespace {

// "1 file", "2 files".
std::string Count(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

// The files are counted as the manifest counts them: each has one status, so the counts add up
// to the files of the run. A skipped file was never started because the run was interrupted
// before it.
std::string SummaryLine(const RunCounts& counts, SummaryMode mode) {
  auto count_of = [&](FileStatus status) { return counts.by_status[static_cast<size_t>(status)]; };
  bool compared = mode == SummaryMode::kCompared;
  int files = 0;
  for (int count : counts.by_status) files += count;
  int interrupted = count_of(FileStatus::kInterrupted), skipped = count_of(FileStatus::kSkipped);
  std::string line = "tvslconv: " + Count(files, "file", "files") + ": " +
                     std::to_string(count_of(FileStatus::kConverted)) +
                     (compared ? " compared, " : " converted, ") +
                     std::to_string(count_of(FileStatus::kStopped)) + " stopped early, ";
  if (interrupted > 0) line += std::to_string(interrupted) + " interrupted, ";
  line += std::to_string(count_of(FileStatus::kFailed)) +
          (compared ? " not compared" : " not converted");
  if (skipped > 0) line += ", " + std::to_string(skipped) + " skipped";
  if (counts.points == 0 && counts.backups == 0) return line + "; nothing to review";
  line += "; " + std::to_string(counts.with_points) + " with review points, " +
          Count(counts.points, "place", "places") + " to review";
  if (counts.backups > 0) line += ", " + Count(counts.backups, "backup", "backups") + " written";
  // --diff and --list take standard output, which the review list would need.
  return line + (compared ? " (--report-file=FILE lists them)" : " (--report lists them)");
}
