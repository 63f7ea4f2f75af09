#include "app/run_result.h"

const char* FileStatusName(FileStatus status) {
  switch (status) {
    case FileStatus::kConverted:
      return "converted";
    case FileStatus::kStopped:
      return "stopped";
    case FileStatus::kInterrupted:
      return "interrupted";
    case FileStatus::kFailed:
      return "failed";
    case FileStatus::kSkipped:
      break;
  }
  return "skipped";
}

void CountFile(RunCounts& counts, const FileResult& file) {
  ++counts.by_status[static_cast<size_t>(file.status)];
  const std::vector<ReviewPoint>& review = file.record.review;
  if (!review.empty()) ++counts.with_points;
  counts.points += static_cast<int>(review.size());
  if (!file.backup.empty()) ++counts.backups;
  if (file.status == FileStatus::kStopped || file.status == FileStatus::kInterrupted)
    counts.needs_review = true;
  for (const ReviewPoint& point : review) {
    if (point.kind == ReviewKind::kStopped || point.kind == ReviewKind::kNotConverted)
      counts.needs_review = true;
  }
}
