#include "app/output_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#include "app/interrupt.h"
#include "app/paths.h"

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

// Reads up to `size` bytes, fewer only at the end of the file; -1 on a read error.
ssize_t ReadChunk(int fd, char* bytes, size_t size) {
  size_t got = 0;
  while (got < size) {
    ssize_t n = read(fd, bytes + got, size - got);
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

// True when both files hold the same bytes; false when they differ or either cannot be read.
bool SameBytes(const std::string& a, const std::string& b) {
  OpenFd fa(open(a.c_str(), O_RDONLY | O_CLOEXEC));
  OpenFd fb(open(b.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat sa, sb;
  if (fa.fd < 0 || fb.fd < 0 || fstat(fa.fd, &sa) != 0 || fstat(fb.fd, &sb) != 0 ||
      sa.st_size != sb.st_size)
    return false;
  std::vector<char> chunk_a(kChunkSize), chunk_b(kChunkSize);
  for (;;) {
    ssize_t na = ReadChunk(fa.fd, chunk_a.data(), kChunkSize);
    ssize_t nb = ReadChunk(fb.fd, chunk_b.data(), kChunkSize);
    if (na < 0 || na != nb) return false;
    if (na == 0) return true;
    if (std::memcmp(chunk_a.data(), chunk_b.data(), static_cast<size_t>(na)) != 0) return false;
  }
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

// "dir/name.~N~" with N one more than the largest number such a backup of `target` has (1 when
// there is none), as GNU tools number them; empty when the directory cannot be listed or the
// numbers have run out.
std::string NumberedBackupPath(const std::string& target) {
  size_t name_start = target.rfind('/') + 1;  // 0 when there is no directory part
  std::string prefix = target.substr(name_start) + ".~";
  std::string directory = name_start == 0 ? "." : target.substr(0, name_start);
  std::unique_ptr<DIR, DirCloser> dir(opendir(directory.c_str()));
  if (!dir) return "";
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
  if (largest == ULONG_MAX) return "";
  return target + ".~" + std::to_string(largest + 1) + "~";
}

// A backup never takes the place of a source: when its name is one of `keep_intact`, or names
// the same file as one (through a link, or as a second hard link), the commit fails and the output
// stays as it was. Neither another name for the backup nor replacing the output without one: the
// user would not find the old text where they look for it. The same for a name taken by a
// directory, or by anything else that is not a file the user may write.
bool MayHoldBackup(const std::string& path, const KeptFiles* keep_intact) {
  if (IsKeptIntact(path, keep_intact)) return false;
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return errno == ENOENT;  // a link to nothing is replaced
  return S_ISREG(st.st_mode) && access(path.c_str(), W_OK) == 0;
}

// The errors of link() that mean the file system gives no (further) link to the file, while a copy
// can still be made: no links at all (EPERM, EOPNOTSUPP), too many already (EMLINK). A link
// within one directory never crosses file systems; EXDEV is here for file systems that say so.
bool LinkImpossible(int error) {
  return error == EXDEV || error == EPERM || error == EMLINK || error == EOPNOTSUPP;
}

enum class Made { kDone, kNameTaken, kFailed };

// A copy of `from` (described by `old`) at the new file `to`, with its permission bits and times.
Made CopyFile(const std::string& from, const struct stat& old, const std::string& to) {
  OpenFd in(open(from.c_str(), O_RDONLY | O_CLOEXEC));
  if (in.fd < 0) return Made::kFailed;
  OpenFd copy(open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
  if (copy.fd < 0) return errno == EEXIST ? Made::kNameTaken : Made::kFailed;
  std::vector<char> chunk(kChunkSize);
  bool copied = fchmod(copy.fd, old.st_mode & 07777) == 0;
  for (ssize_t n; copied && (n = ReadChunk(in.fd, chunk.data(), kChunkSize)) != 0;)
    copied = n > 0 && WriteAll(copy.fd, chunk.data(), static_cast<size_t>(n));
  const struct timespec times[2] = {old.st_atim, old.st_mtim};
  copied = copied && futimens(copy.fd, times) == 0;
  copied = close(copy.fd) == 0 && copied;
  copy.fd = -1;
  if (copied) return Made::kDone;
  unlink(to.c_str());
  return Made::kFailed;
}

// Keeps `target` (described by `old`) as `backup`: a hard link to it, or a copy where no link can
// be made, first under a temporary name beside it and then renamed, so that an older backup there
// is only ever replaced by a complete one.
bool MakeBackup(const std::string& target, const struct stat& old, const std::string& backup) {
  // A backup that is the old output itself (a second hard link) holds the old text already.
  if (SameFile(backup, target)) return true;
  for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
    std::string temp = TempPathFor(backup, attempt);
    Made made = Made::kDone;
    if (link(target.c_str(), temp.c_str()) != 0) {
      if (errno == EEXIST) continue;
      made = LinkImpossible(errno) ? CopyFile(target, old, temp) : Made::kFailed;
    }
    if (made == Made::kNameTaken) continue;
    if (made == Made::kFailed) return false;
    if (rename(temp.c_str(), backup.c_str()) == 0) return true;
    unlink(temp.c_str());
    return false;
  }
  return false;
}

// Keeps the old output (described by `old`) as `mode` asks, then puts the new text in its place.
// `made_backup` receives the backup, once it is complete.
CommitFailure ReplaceOutput(const OutputFile& out, const struct stat& old, BackupMode mode,
                            std::string& made_backup) {
  if (mode != BackupMode::kNone) {
    std::string backup =
        mode == BackupMode::kSimple ? out.target + ".bak" : NumberedBackupPath(out.target);
    if (backup.empty() || !MayHoldBackup(backup, out.keep_intact)) return CommitFailure::kRefused;
    if (!MakeBackup(out.target, old, backup)) return CommitFailure::kNotWritten;
    made_backup = backup;
  }
  return rename(out.temp.c_str(), out.target.c_str()) == 0 ? CommitFailure::kNone
                                                           : CommitFailure::kNotWritten;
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

bool CommitOutput(OutputFile& out, bool complete, BackupMode backup, std::string* backup_path,
                  CommitFailure* failure) {
  if (backup_path) backup_path->clear();
  if (failure) *failure = CommitFailure::kNotWritten;
  if (out.temp.empty()) return false;
  bool closed = std::fclose(out.file) == 0;
  out.file = nullptr;
  CommitFailure result = complete && closed ? CommitFailure::kNone : CommitFailure::kNotWritten;
  if (result == CommitFailure::kNone && IsKeptIntact(out.target, out.keep_intact))
    result = CommitFailure::kRefused;
  struct stat old;
  bool replaces = stat(out.target.c_str(), &old) == 0;
  // An output that holds the new text already keeps its time, and gets no backup.
  bool unchanged = result == CommitFailure::kNone && replaces && SameBytes(out.temp, out.target);
  std::string made_backup;
  bool renamed = false;
  {
    // Ctrl-C waits until the backup and the rename are done: the second press could remove the
    // output's temporary file, but not the backup's.
    InterruptsHeld held;
    if (result == CommitFailure::kNone && !unchanged) {
      result = ReplaceOutput(out, old, replaces ? backup : BackupMode::kNone, made_backup);
      renamed = result == CommitFailure::kNone;
    }
    if (!renamed) unlink(out.temp.c_str());
    ClearInterruptCleanup();
  }
  out.temp.clear();
  if (backup_path) *backup_path = made_backup;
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
