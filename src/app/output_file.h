// Writing a converted file without ever destroying the one it replaces: the text goes into a
// temporary file beside the output, which takes the output's place only once it was written and
// closed completely. A crash, a full disk or a kill leaves the old output as it was. An old output
// that differs from the new text is kept as a backup first; one that holds the new text already
// is left alone. Two runs over the same outputs at once lose no hand edit either: the old output is
// compared and backed up as one open file, whatever the other run renames over its name meanwhile.
// (What one run may still replace without a backup is the other's fresh conversion, in the moment
// between its last check and its rename.)
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

// Files that must never be replaced, by an output or by its backup: the run's sources, by what each
// is on disk (so that its name, a link to it or a second hard link is found), and by name those
// that are not there; both sorted so that a run of many files looks each output up at once.
struct KeptFiles {
  std::vector<std::string> names;
  std::vector<std::pair<dev_t, ino_t>> ids;
};

// The files `paths` name, as they are now; a name that cannot be read is kept by name.
KeptFiles KeepIntact(const std::vector<std::string>& paths);

struct OutputFile {
  std::string target;         // the file replaced: the output path, or the file its link names
  std::string temp;           // the temporary file beside `target`; empty when none is open
  std::FILE* file = nullptr;  // the temporary file, open for writing
  const KeptFiles* keep_intact = nullptr;  // none when null
  // Why the last OpenOutput or CommitOutput that failed did: the system's reason, or in its
  // absence the run's own words ("is a folder").
  std::string failure;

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
  kNumbered,  // kept as OUTPUT.~N~, N one more than the largest there: every older version stays
  kNone,      // replaced without a backup
};

// Why a commit left the output as it was.
enum class CommitFailure {
  kNone,        // the output holds the new text
  kNotWritten,  // the text is incomplete, or closing, backing up or renaming failed
  kKept,        // CommitNewOutput found an output there, and left it as it was
  // The output or its backup would replace one of `keep_intact`, or the backup's name is taken
  // by something this run may not replace (a directory, a file the user may not write): the
  // caller reports it as an output that cannot be opened.
  kRefused,
};

// Closes the temporary file and, when the text in it is `complete` and the close succeeded, puts
// it in the output's place. True when the output holds the new text: replaced, or left untouched
// (time included, no backup) because it already held exactly these bytes. Before an output that
// differs is replaced, it is kept as `backup` asks, beside the file `target` names; the backup is
// complete before the old output goes, it is the very file that was compared (another run may
// rename its own conversion over the output meanwhile: the output is then compared again), and at
// every moment the output's name holds the old text or a new one. False when the output was not
// replaced, with `failure` saying why. No temporary file remains either way, of the output or of
// its backup. `backup_path` receives the backup made, empty when none was made.
bool CommitOutput(OutputFile& out, bool complete, BackupMode backup = BackupMode::kNone,
                  std::string* backup_path = nullptr, CommitFailure* failure = nullptr);

// As CommitOutput, for a text that may only stand where no output is: an output there, or one
// another run puts there meanwhile, stays as it was (failure kKept) and the temporary file goes.
bool CommitNewOutput(OutputFile& out, bool complete, CommitFailure* failure = nullptr);

// Closes and removes the temporary file, if one is open; the output stays as it was.
void DiscardOutput(OutputFile& out);
