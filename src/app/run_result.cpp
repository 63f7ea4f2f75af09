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
