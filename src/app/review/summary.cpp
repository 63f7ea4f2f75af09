#include <string>

#include "app/review/review_list.h"

namespace {

// "1 file", "2 files".
std::string Count(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

// A file counts as converted when it got an output, even one that stopped early or was
// interrupted; those are also counted on their own. A skipped file was never started because the
// run was interrupted before it.
std::string SummaryLine(const RunCounts& counts) {
  auto count_of = [&](FileStatus status) { return counts.by_status[static_cast<size_t>(status)]; };
  int stopped = count_of(FileStatus::kStopped), interrupted = count_of(FileStatus::kInterrupted);
  int converted = count_of(FileStatus::kConverted) + stopped + interrupted;
  int skipped = count_of(FileStatus::kSkipped);
  std::string line = "tvslconv: " + Count(converted, "file", "files") + " converted, " +
                     std::to_string(counts.with_points) + " with review points, " +
                     std::to_string(stopped) + " stopped early, ";
  if (interrupted > 0) line += std::to_string(interrupted) + " interrupted, ";
  line += std::to_string(count_of(FileStatus::kFailed)) + " not converted";
  if (skipped > 0) line += ", " + std::to_string(skipped) + " skipped";
  if (counts.points == 0 && counts.backups == 0) return line + "; nothing to review";
  line += "; " + Count(counts.points, "place", "places") + " to review";
  if (counts.backups > 0) line += ", " + Count(counts.backups, "backup", "backups") + " written";
  return line + " (--report lists them)";
}
