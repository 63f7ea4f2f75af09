// Writing a converted file without ever destroying the one it replaces: the text goes into a
// temporary file beside the output, which takes the output's place only once it was written and
// closed completely. A crash, a full disk or a kill leaves the old output as it was.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

struct OutputFile {
  std::string target;         // the file replaced: the output path, or the file its link names
  std::string temp;           // the temporary file beside `target`; empty when none is open
  std::FILE* file = nullptr;  // the temporary file, open for writing
  // Files that must never be replaced, by the output or by its backup: the run's sources.
  std::vector<std::string> keep_intact;

  OutputFile() = default;
  ~OutputFile();  // discards a temporary file that was not committed
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
};

// Creates the temporary file for `output_path`, with the permission bits the output will have:
// those of the existing output, or for a new one what the user's umask leaves of 0666. A second
// Ctrl-C from now on removes it. False when it cannot be created, or when the output exists but is
// nothing this run may replace (a directory, a device, a file the user may not write).
bool OpenOutput(OutputFile& out, const std::string& output_path);

// What becomes of an existing output that the new conversion replaces.
enum class BackupMode {
  kSimple,    // kept as OUTPUT.bak, replacing an older one
  kNumbered,  // kept as OUTPUT.~1~, OUTPUT.~2~, ...: every older version stays
  kNone,      // replaced without a backup
};

// Closes the temporary file and, when the text in it is `complete` and the close succeeded, puts
// it in the output's place. False when the output was not replaced; no temporary file remains.
// `backup_path` receives the backup made of the old output, empty when none was made.
bool CommitOutput(OutputFile& out, bool complete, BackupMode backup = BackupMode::kNone,
                  std::string* backup_path = nullptr);

// Closes and removes the temporary file, if one is open; the output stays as it was.
void DiscardOutput(OutputFile& out);
