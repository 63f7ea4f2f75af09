#include "app/output_file.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "app/interrupt.h"

namespace {

// Names taken by other runs are skipped; this many in a row means something else is wrong.
constexpr int kTempNameAttempts = 100;

// An output that is a link to an existing file is replaced where the link points, so the link
// stays.
std::string ReplacedFile(const std::string& output_path) {
  struct stat st;
  if (lstat(output_path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    char resolved[PATH_MAX];
    if (realpath(output_path.c_str(), resolved)) return resolved;
  }
  return output_path;
}

// "dir/.name.PID-N": hidden, beside the file it replaces (a rename never crosses a file system).
std::string TempPathFor(const std::string& target, int attempt) {
  size_t name_start = target.rfind('/') + 1;  // 0 when there is no directory part
  return target.substr(0, name_start) + "." + target.substr(name_start) + "." +
         std::to_string(getpid()) + "-" + std::to_string(attempt);
}

}  // namespace

OutputFile::~OutputFile() {
  DiscardOutput(*this);
}

bool OpenOutput(OutputFile& out, const std::string& output_path) {
  DiscardOutput(out);
  out.target = ReplacedFile(output_path);
  struct stat old;
  bool replaces = stat(out.target.c_str(), &old) == 0;
  // Opening the output itself for writing would have refused these; so does the rename.
  if (replaces && (!S_ISREG(old.st_mode) || access(out.target.c_str(), W_OK) != 0)) return false;
  InterruptsHeld held;
  for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
    std::string temp = TempPathFor(out.target, attempt);
    // 0666 goes through the umask, as for any new file of the user's.
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return false;
    }
    if ((replaces && fchmod(fd, old.st_mode & 07777) != 0) || !SetInterruptCleanup(temp.c_str()) ||
        !(out.file = fdopen(fd, "wb"))) {
      close(fd);
      unlink(temp.c_str());
      ClearInterruptCleanup();
      return false;
    }
    out.temp = temp;
    return true;
  }
  return false;
}

bool CommitOutput(OutputFile& out, bool complete, BackupMode, std::string* backup_path) {
  if (backup_path) backup_path->clear();
  if (out.temp.empty()) return false;
  bool closed = std::fclose(out.file) == 0;
  out.file = nullptr;
  InterruptsHeld held;
  bool replaced = complete && closed && rename(out.temp.c_str(), out.target.c_str()) == 0;
  if (!replaced) unlink(out.temp.c_str());
  ClearInterruptCleanup();
  out.temp.clear();
  return replaced;
}

void DiscardOutput(OutputFile& out) {
  if (out.file) std::fclose(out.file);
  out.file = nullptr;
  if (out.temp.empty()) return;
  InterruptsHeld held;
  unlink(out.temp.c_str());
  ClearInterruptCleanup();
  out.temp.clear();
}
