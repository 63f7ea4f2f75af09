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
std::string SummaryLine(const RunResult& run) {
  int converted = 0, with_points = 0, stopped = 0, interrupted = 0, failed = 0, skipped = 0;
  int places = 0, backups = 0;
  for (const FileResult& file : run.files) {
    switch (file.status) {
      case FileStatus::kConverted:
        ++converted;
        break;
      case FileStatus::kStopped:
        ++converted;
        ++stopped;
        break;
      case FileStatus::kInterrupted:
        ++converted;
        ++interrupted;
        break;
      case FileStatus::kFailed:
        ++failed;
        break;
      case FileStatus::kSkipped:
        ++skipped;
        break;
    }
    if (!file.record.review.empty()) ++with_points;
    places += static_cast<int>(file.record.review.size());
    if (!file.backup.empty()) ++backups;
  }
  std::string line = "tvslconv: " + Count(converted, "file", "files") + " converted, " +
                     std::to_string(with_points) + " with review points, " +
                     std::to_string(stopped) + " stopped early, ";
  if (interrupted > 0) line += std::to_string(interrupted) + " interrupted, ";
  line += std::to_string(failed) + " not converted";
  if (skipped > 0) line += ", " + std::to_string(skipped) + " skipped";
  if (places == 0 && backups == 0) return line + "; nothing to review";
  line += "; " + Count(places, "place", "places") + " to review";
  if (backups > 0) line += ", " + Count(backups, "backup", "backups") + " written";
  return line + " (--report lists them)";
}
