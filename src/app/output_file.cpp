#include "app/output_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#include "app/interrupt.h"
#include "app/report_line.h"

namespace {

// Names taken by other runs are skipped; this many in a row means something else is wrong.
constexpr int kTempNameAttempts = 100;

// Why an output or its backup is refused where the system has no error to say.
constexpr char kIsFolder[] = "is a folder";
constexpr char kNotRegularFile[] = "is not a regular file";
constexpr char kIsSource[] = "is a source of this run";
constexpr char kNoTempName[] = "no temporary name beside it is free";
constexpr char kBackupRefused[] = "its backup %s %s";
constexpr char kNotReplaced[] = "cannot be replaced: ";
constexpr char kNotMade[] = "could not be made: ";
constexpr char kNoNumberedBackup[] = "its folder gives no next backup number";
constexpr char kKeptChanging[] = "another program keeps replacing it";

// The system's reason for the last call that failed.
// The words for a file that exists but is no regular file.
const char* NotAFile(const struct stat& st) {
  return S_ISDIR(st.st_mode) ? kIsFolder : kNotRegularFile;
}

std::string BackupFailure(const std::string& backup, const std::string& reason) {
  int size = std::snprintf(nullptr, 0, kBackupRefused, backup.c_str(), reason.c_str());
  std::string text(static_cast<size_t>(std::max(size, 0)), '\0');
  std::snprintf(text.data(), text.size() + 1, kBackupRefused, backup.c_str(), reason.c_str());
  return text;
}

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

// Files are compared and copied in pieces of this size, never read whole.
constexpr size_t kChunkSize = 65536;

// A file descriptor closed when it goes out of scope.
struct OpenFd {
  int fd = -1;
  explicit OpenFd(int descriptor) : fd(descriptor) {}
  ~OpenFd() {
    if (fd >= 0) close(fd);
  }
  OpenFd(const OpenFd&) = delete;
  OpenFd& operator=(const OpenFd&) = delete;
};

// Reads up to `size` bytes from `offset` on, fewer only at the end of the file; -1 on a read
// error. The descriptor's own position stays, so one open file can be read more than once.
ssize_t ReadChunk(int fd, off_t offset, char* bytes, size_t size) {
  size_t got = 0;
  while (got < size) {
    ssize_t n = pread(fd, bytes + got, size - got, offset + static_cast<off_t>(got));
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    got += static_cast<size_t>(n);
  }
  return static_cast<ssize_t>(got);
}

bool WriteAll(int fd, const char* bytes, size_t size) {
  while (size > 0) {
    ssize_t n = write(fd, bytes, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// True when both open files hold the same bytes; false when they differ or either cannot be read.
bool SameBytes(int a, int b) {
  struct stat sa, sb;
  if (a < 0 || b < 0 || fstat(a, &sa) != 0 || fstat(b, &sb) != 0 || sa.st_size != sb.st_size)
    return false;
  std::vector<char> chunk_a(kChunkSize), chunk_b(kChunkSize);
  for (off_t offset = 0;; offset += static_cast<off_t>(kChunkSize)) {
    ssize_t na = ReadChunk(a, offset, chunk_a.data(), kChunkSize);
    ssize_t nb = ReadChunk(b, offset, chunk_b.data(), kChunkSize);
    if (na < 0 || na != nb) return false;
    if (na == 0) return true;
    if (std::memcmp(chunk_a.data(), chunk_b.data(), static_cast<size_t>(na)) != 0) return false;
  }
}

bool SameId(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// True when `path` names the file `st` describes.
bool IsFile(const std::string& path, const struct stat& st) {
  struct stat there;
  return lstat(path.c_str(), &there) == 0 && SameId(there, st);
}

struct DirCloser {
  void operator()(DIR* dir) const { closedir(dir); }
};

bool IsKeptIntact(const std::string& path, const KeptFiles* keep_intact) {
  if (!keep_intact) return false;
  if (std::binary_search(keep_intact->names.begin(), keep_intact->names.end(), path)) return true;
  struct stat st;
  return stat(path.c_str(), &st) == 0 &&
         std::binary_search(keep_intact->ids.begin(), keep_intact->ids.end(),
                            std::make_pair(st.st_dev, st.st_ino));
}

// The names a numbered backup of an output may take: "dir/name.~N~" with N one more than the
// largest number such a backup has (1 when there is none), as GNU tools number them; empty when the
// directory cannot be listed or the numbers have run out. `latest` is that largest one, empty when
// there is none.
struct NumberedBackups {
  std::string next;
  std::string latest;
};

NumberedBackups NumberedBackupPaths(const std::string& target) {
  size_t name_start = target.rfind('/') + 1;  // 0 when there is no directory part
  std::string prefix = target.substr(name_start) + ".~";
  std::string directory = name_start == 0 ? "." : target.substr(0, name_start);
  std::unique_ptr<DIR, DirCloser> dir(opendir(directory.c_str()));
  if (!dir) return {};
  unsigned long largest = 0;
  while (const dirent* entry = readdir(dir.get())) {
    std::string_view name = entry->d_name;
    if (name.size() < prefix.size() + 2 || !name.starts_with(prefix) || !name.ends_with('~'))
      continue;
    std::string_view digits = name.substr(prefix.size(), name.size() - prefix.size() - 1);
    unsigned long number = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error == std::errc() && end == digits.data() + digits.size())
      largest = std::max(largest, number);
  }
  NumberedBackups backups;
  if (largest > 0) backups.latest = target + ".~" + std::to_string(largest) + "~";
  if (largest < ULONG_MAX) backups.next = target + ".~" + std::to_string(largest + 1) + "~";
  return backups;
}

// A backup never takes the place of a source: when its name is one of `keep_intact`, or names
// the same file as one (through a link, or as a second hard link), the commit fails and the output
// stays as it was. Neither another name for the backup nor replacing the output without one: the
// user would not find the old text where they look for it. The same for a name taken by a
// directory, or by anything else that is not a file the user may write. Returns why the backup
// may not be there, empty when it may.
std::string BackupRefusal(const std::string& path, const KeptFiles* keep_intact) {
  if (IsKeptIntact(path, keep_intact)) return kIsSource;
  struct stat st;
  // A link to nothing is replaced.
  if (stat(path.c_str(), &st) != 0) return errno == ENOENT ? "" : kNotReplaced + SystemReason();
  if (!S_ISREG(st.st_mode)) return NotAFile(st);
  return access(path.c_str(), W_OK) == 0 ? "" : kNotReplaced + SystemReason();
}

// The errors of link() that mean the file system gives no (further) link to the file, while a copy
// can still be made: no links at all (EPERM, EOPNOTSUPP), too many already (EMLINK). A link
// within one directory never crosses file systems; EXDEV is here for file systems that say so.
bool LinkImpossible(int error) {
  return error == EXDEV || error == EPERM || error == EMLINK || error == EOPNOTSUPP;
}

enum class Made { kDone, kNameTaken, kFailed };

// A copy of the open file `from` (described by `old`) at the new file `to`, with its permission
// bits and times.
Made CopyFile(int from, const struct stat& old, const std::string& to) {
  OpenFd copy(open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
  if (copy.fd < 0) return errno == EEXIST ? Made::kNameTaken : Made::kFailed;
  std::vector<char> chunk(kChunkSize);
  bool copied = fchmod(copy.fd, old.st_mode & 07777) == 0;
  off_t offset = 0;
  for (ssize_t n; copied && (n = ReadChunk(from, offset, chunk.data(), kChunkSize)) != 0;) {
    copied = n > 0 && WriteAll(copy.fd, chunk.data(), static_cast<size_t>(n));
    offset += n;
  }
  const struct timespec times[2] = {old.st_atim, old.st_mtim};
  copied = copied && futimens(copy.fd, times) == 0;
  copied = close(copy.fd) == 0 && copied;
  copy.fd = -1;
  if (copied) return Made::kDone;
  unlink(to.c_str());
  return Made::kFailed;
}

// The output as it was compared: open, and what it is on disk.
struct OldOutput {
  int fd;
  struct stat st;
};

enum class Kept {
  kDone,
  kMoved,  // the output's name no longer holds the file compared: compare again
  kFailed,
};

// Keeps `old`, the file at `target`, as `backup`: a hard link to it, or a copy where no link can
// be made, first under a temporary name beside it and then renamed, so that an older backup there
// is only ever replaced by a complete one. The link is made by name, so it is kept only when it is
// the file compared: another run may have renamed its conversion over the output since.
Kept MakeBackup(const std::string& target, const OldOutput& old, const std::string& backup) {
  for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
    std::string temp = TempPathFor(backup, attempt);
    if (link(target.c_str(), temp.c_str()) == 0) {
      if (!IsFile(temp, old.st)) {
        unlink(temp.c_str());
        return Kept::kMoved;
      }
    } else if (errno == EEXIST) {
      continue;
    } else if (!LinkImpossible(errno)) {
      return Kept::kFailed;
    } else if (Made made = CopyFile(old.fd, old.st, temp); made != Made::kDone) {
      if (made == Made::kNameTaken) continue;
      return Kept::kFailed;
    }
    bool renamed = rename(temp.c_str(), backup.c_str()) == 0;
    // Renaming one link of a file over another (a backup another run made of the same old output)
    // does nothing and succeeds: the temporary name stays unless it is removed.
    unlink(temp.c_str());
    return renamed ? Kept::kDone : Kept::kFailed;
  }
  return Kept::kFailed;
}

// The output for comparing, even one the user may write but not read (it is then never the same
// as the new text); something put there that is no file does not keep the open waiting. -1 with
// errno ENOENT when there is none.
int OpenOldOutput(const std::string& target) {
  int fd = open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0 && errno == EACCES) fd = open(target.c_str(), O_PATH | O_CLOEXEC);
  return fd;
}

// How often an output is compared again because another run put a new file at its name after
// it was compared; each time that run has finished its own backup and rename.
constexpr int kCompareAttempts = 100;

// Puts the temporary file in the output's place, the old output kept first as `mode` asks, unless
// the output holds the new text already. `renamed` tells whether the temporary file took the
// output's place; `made_backup` receives the backup, once it is complete; `failure` why the
// output stayed.
CommitFailure ReplaceOutput(const OutputFile& out, BackupMode mode, bool& renamed,
                            std::string& made_backup, std::string& failure) {
  OpenFd text(open(out.temp.c_str(), O_RDONLY | O_CLOEXEC));
  for (int attempt = 0; attempt < kCompareAttempts; ++attempt) {
    OpenFd old_fd(OpenOldOutput(out.target));
    OldOutput old{old_fd.fd, {}};
    if (old.fd < 0 && errno != ENOENT) {
      failure = SystemReason();
      return CommitFailure::kNotWritten;
    }
    bool replaces = old.fd >= 0;
    if (replaces && fstat(old.fd, &old.st) != 0) {
      failure = SystemReason();
      return CommitFailure::kNotWritten;
    }
    if (replaces && !S_ISREG(old.st.st_mode)) {
      failure = NotAFile(old.st);
      return CommitFailure::kNotWritten;
    }
    // An output that holds the new text already keeps its time, and gets no backup.
    if (replaces && SameBytes(text.fd, old.fd)) return CommitFailure::kNone;
    // Ctrl-C waits until the backup and the rename are done: the second press could remove the
    // output's temporary file, but not the backup's.
    InterruptsHeld held;
    if (replaces && mode != BackupMode::kNone) {
      std::string backup = out.target + ".bak";
      bool kept = false;  // the backup's name holds the old output already, as a second link
      if (mode == BackupMode::kNumbered) {
        NumberedBackups backups = NumberedBackupPaths(out.target);
        kept = !backups.latest.empty() && IsFile(backups.latest, old.st);
        backup = kept ? backups.latest : backups.next;
      } else {
        kept = IsFile(backup, old.st);
      }
      if (!kept) {
        if (backup.empty()) {
          failure = kNoNumberedBackup;
          return CommitFailure::kRefused;
        }
        if (std::string refusal = BackupRefusal(backup, out.keep_intact); !refusal.empty()) {
          failure = BackupFailure(backup, refusal);
          return CommitFailure::kRefused;
        }
        Kept made = MakeBackup(out.target, old, backup);
        if (made == Kept::kMoved) continue;
        if (made == Kept::kFailed) {
          failure = BackupFailure(backup, kNotMade + SystemReason());
          return CommitFailure::kNotWritten;
        }
      }
      made_backup = backup;
    }
    renamed = rename(out.temp.c_str(), out.target.c_str()) == 0;
    if (renamed) return CommitFailure::kNone;
    failure = SystemReason();
    return CommitFailure::kNotWritten;
  }
  failure = kKeptChanging;
  return CommitFailure::kNotWritten;
}

// Puts the temporary file at the output's name only where nothing is. It is linked there, which
// fails when another run has put a file there meanwhile; it is renamed only over a link to nothing
// or on a file system without hard links.
CommitFailure PlaceNewOutput(const OutputFile& out, bool& renamed, std::string& failure) {
  InterruptsHeld held;
  struct stat st;
  if (stat(out.target.c_str(), &st) == 0) return CommitFailure::kKept;
  if (link(out.temp.c_str(), out.target.c_str()) == 0) return CommitFailure::kNone;
  if (errno == EEXIST && stat(out.target.c_str(), &st) == 0) return CommitFailure::kKept;
  renamed = rename(out.temp.c_str(), out.target.c_str()) == 0;
  if (renamed) return CommitFailure::kNone;
  failure = SystemReason();
  return CommitFailure::kNotWritten;
}

// Closes the temporary file and, when its text is complete, lets `place` put it where it goes
// (`place` returns why it did not, and sets its flag when it renamed the temporary file); then
// removes the temporary file unless it was renamed.
template <typename Place>
CommitFailure Commit(OutputFile& out, bool complete, Place place) {
  if (out.temp.empty()) return CommitFailure::kNotWritten;
  bool closed = std::fclose(out.file) == 0;
  // An incomplete text comes with the caller's reason.
  if (!closed && complete) out.failure = SystemReason();
  out.file = nullptr;
  CommitFailure result = complete && closed ? CommitFailure::kNone : CommitFailure::kNotWritten;
  if (result == CommitFailure::kNone && IsKeptIntact(out.target, out.keep_intact)) {
    result = CommitFailure::kRefused;
    out.failure = kIsSource;
  }
  bool renamed = false;
  if (result == CommitFailure::kNone) result = place(renamed);
  {
    InterruptsHeld held;
    if (!renamed) unlink(out.temp.c_str());
    ClearInterruptCleanup();
  }
  out.temp.clear();
  return result;
}

}  // namespace

KeptFiles KeepIntact(const std::vector<std::string>& paths) {
  KeptFiles kept;
  kept.ids.reserve(paths.size());
  for (const std::string& path : paths) {
    struct stat st;
    if (stat(path.c_str(), &st) == 0)
      kept.ids.emplace_back(st.st_dev, st.st_ino);
    else
      kept.names.push_back(path);
  }
  std::sort(kept.ids.begin(), kept.ids.end());
  std::sort(kept.names.begin(), kept.names.end());
  return kept;
}

OutputFile::~OutputFile() {
  DiscardOutput(*this);
}

bool OpenOutput(OutputFile& out, const std::string& output_path) {
  DiscardOutput(out);
  out.failure.clear();
  out.target = ReplacedFile(output_path);
  struct stat old;
  bool replaces = stat(out.target.c_str(), &old) == 0;
  // Opening the output itself for writing would have refused these; so does the rename.
  if (replaces && !S_ISREG(old.st_mode)) {
    out.failure = NotAFile(old);
    return false;
  }
  if (replaces && access(out.target.c_str(), W_OK) != 0) {
    out.failure = SystemReason();
    return false;
  }
  InterruptsHeld held;
  for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
    std::string temp = TempPathFor(out.target, attempt);
    // 0666 goes through the umask, as for any new file of the user's.
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      out.failure = SystemReason();
      return false;
    }
    if ((replaces && fchmod(fd, old.st_mode & 07777) != 0) || !SetInterruptCleanup(temp.c_str()) ||
        !(out.file = fdopen(fd, "wb"))) {
      out.failure = SystemReason();
      close(fd);
      unlink(temp.c_str());
      ClearInterruptCleanup();
      return false;
    }
    out.temp = temp;
    return true;
  }
  out.failure = kNoTempName;
  return false;
}

bool CommitOutput(OutputFile& out, bool complete, BackupMode backup, std::string* backup_path,
                  CommitFailure* failure) {
  std::string made_backup;
  CommitFailure result = Commit(out, complete, [&](bool& renamed) {
    return ReplaceOutput(out, backup, renamed, made_backup, out.failure);
  });
  if (backup_path) *backup_path = result == CommitFailure::kNone ? made_backup : "";
  if (failure) *failure = result;
  return result == CommitFailure::kNone;
}

bool CommitNewOutput(OutputFile& out, bool complete, CommitFailure* failure) {
  CommitFailure result = Commit(
      out, complete, [&](bool& renamed) { return PlaceNewOutput(out, renamed, out.failure); });
  if (failure) *failure = result;
  return result == CommitFailure::kNone;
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
