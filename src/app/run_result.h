// What a run did with each source, for the summary, the review list, the manifest, the diff and
// the review page.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "convert/file_record.h"

enum class FileStatus {
  kConverted,    // to the end of the source (tips, review points and keep-going notes included)
  kStopped,      // a statement ended the conversion; the rest is commented out
  kInterrupted,  // Ctrl-C during this file; the rest is commented out, or the old output kept
  kFailed,       // the source or its output could not be opened or written; no review points
  kSkipped,      // not attempted: the run was interrupted before it
};
constexpr int kFileStatusCount = 5;  // the statuses above

// The name of a status as the manifest and the review page show it ("interrupted").
const char* FileStatusName(FileStatus status);

struct FileResult {
  std::string source;  // as the user gave it, or as found under a folder; "-" for standard input
  std::string output;  // the converted file as named; "-" for standard output
  FileStatus status = FileStatus::kSkipped;
  FileRecord record;   // how the conversion ended and its review points
  std::string backup;  // the backup made of the old output, empty when none was made
  std::string error;   // kFailed: why, as its report says after the path
  // Interrupted where an output existed: that output stays as it was and nothing was written.
  bool output_kept = false;
  // Kept only when the diff or the review page needs them: the source as read, the converted
  // text as written (in the source's line-end convention), and for each output line the source
  // line of the statement that wrote it.
  std::string source_text;
  std::string output_text;
  std::vector<int> line_map;
};

// What the summary line and the exit status need of a run, counted as each file ends: a run that
// keeps no file's result has them all the same.
struct RunCounts {
  std::array<int, kFileStatusCount> by_status{};  // indexed by FileStatus
  int with_points = 0;                            // files with review points
  int points = 0;                                 // the review points of all files
  int backups = 0;                                // files whose old output was kept as a backup
  // The kinds of the points of all files; a file that stopped early counts as a stop.
  ReviewKindSet kinds = 0;

  bool operator==(const RunCounts&) const = default;
};

// Counts `file` in `counts`.
void CountFile(RunCounts& counts, const FileResult& file);

struct RunResult {
  std::vector<FileResult> files;  // in the order the run took them, when the run keeps them
  RunCounts counts;               // of every file, kept or not
  // A write to standard output failed: the file that made it failed, those after it were skipped.
  bool console_failed = false;
};
