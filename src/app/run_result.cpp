/*
 * Names a file's status for display and adds one finished file to the run's totals; nothing is
 * deduplicated, so each file must be counted once.
 */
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
  // The enum value is the index, so a new status needs kFileStatusCount raised too.
  ++counts.by_status[static_cast<size_t>(file.status)];
  if (file.record.points > 0) ++counts.with_points;
  counts.points += file.record.points;
  if (!file.backup.empty()) ++counts.backups;
  counts.kinds |= file.record.kinds;
  // Sets the stop bit even when the file has 0 points.
  if (file.status == FileStatus::kStopped || file.status == FileStatus::kInterrupted)
    counts.kinds |= KindBit(ReviewKind::kStopped);
}
