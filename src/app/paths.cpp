/*
 * Splits, joins and compares path strings, and creates missing folders. Splitting and joining work
 * on the text alone, while comparison asks the file system first and falls back to text for what
 * does not exist yet. The comparison that takes a folder cache is a shortcut over the plain one
 * and hands it every case the cache cannot answer. The cache belongs to the caller, and no state
 * is kept here between calls.
 */
#include "app/paths.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "base/ascii.h"

// The directory keeps its slash and the extension its dot, so JoinPath restores the path by plain
// concatenation: "a/b.c.tvs" gives "a/", "b.c" and ".tvs". The dot is sought in the last component
// only, so "a.d/b" has no extension.
SplitPath SplitSourcePath(std::string_view path) {
  SplitPath parts;
  size_t slash = path.rfind('/');
  size_t name_start = slash == std::string_view::npos ? 0 : slash + 1;
  parts.directory = std::string(path.substr(0, name_start));
  std::string_view name = path.substr(name_start);
  size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) {
    parts.base = std::string(name);
  } else {
    parts.base = std::string(name.substr(0, dot));
    parts.extension = std::string(name.substr(dot));
  }
  return parts;
}

std::string JoinPath(const SplitPath& parts) {
  return parts.directory + parts.base + parts.extension;
}

std::string OutputPathFor(std::string_view source_path, std::string_view suffix) {
  SplitPath parts = SplitSourcePath(source_path);
  // The suffix goes before the extension: "a/x.tvs" with "_conv" becomes "a/x_conv.tvs".
  parts.base += suffix;
  return JoinPath(parts);
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  if (stat(a.c_str(), &sa) != 0 || stat(b.c_str(), &sb) != 0) return false;
  // An inode number is unique only within its device, so both must match.
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::string DirectoryOf(std::string_view path) {
  size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return ".";
  // Cutting at a slash in first place would leave an empty string instead of the root.
  if (slash == 0) return "/";
  return std::string(path.substr(0, slash));
}

std::string PathIn(std::string_view directory, std::string_view name) {
  if (!name.empty() && name[0] == '/') return std::string(name);
  std::string path(directory);
  if (!path.empty() && path.back() != '/') path += '/';
  return path.append(name);
}

bool HasSourceExtension(std::string_view name) {
  std::string extension = SplitSourcePath(name).extension;
  for (char& c : extension) c = LowerAscii(c);
  return extension == ".tvs" || extension == ".tvp";
}

bool IsConvertedName(std::string_view name, std::string_view suffix) {
  std::string base = SplitSourcePath(name).base;
  return std::string_view(base).ends_with(kConvertedSuffix) ||
         (!suffix.empty() && std::string_view(base).ends_with(suffix));
}

namespace {

// Empty means that realpath failed, for instance because the file does not exist.
std::string Resolved(const std::string& path) {
  char resolved[PATH_MAX];
  return realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}

// Removes "." and empty components and goes up for "..", without looking at the file system.
std::string Lexical(const std::string& absolute) {
  std::string result;
  size_t at = 0;
  while (at < absolute.size()) {
    size_t end = absolute.find('/', at);
    if (end == std::string::npos) end = absolute.size();
    std::string_view part(absolute.data() + at, end - at);
    if (part == "..") {
      // Drops the last component with its slash: "/a/b/../c" passes through "/a/b" and "/a" to
      // "/a/c". At the root there is nothing to drop, and ".." has no effect.
      size_t slash = result.rfind('/');
      result.resize(slash == std::string::npos ? 0 : slash);
    } else if (!part.empty() && part != ".") {
      result += '/';
      result += part;
    }
    at = end + 1;
  }
  return result.empty() ? "/" : result;
}

}  // namespace

std::string ComparablePath(const std::string& path) {
  if (std::string resolved = Resolved(path); !resolved.empty()) return resolved;
  std::string absolute = path;
  if (absolute.empty() || absolute[0] != '/') {
    char cwd[PATH_MAX];
    if (getcwd(cwd, sizeof cwd)) absolute = PathIn(cwd, path);
  }
  absolute = Lexical(absolute);
  // The file does not exist (yet): its folder may, and may be reached through a link.
  size_t slash = absolute.rfind('/');
  std::string folder = absolute.substr(0, slash);
  if (std::string resolved = Resolved(folder.empty() ? "/" : folder); !resolved.empty())
    return PathIn(resolved, absolute.substr(slash + 1));
  return absolute;
}

namespace {

// True when `path` has a ".." component: its folder is then not what resolving it lexically gives.
bool HasParentStep(std::string_view path) {
  for (size_t at = 0; at <= path.size();) {
    size_t end = path.find('/', at);
    if (end == std::string_view::npos) end = path.size();
    if (path.substr(at, end - at) == "..") return true;
    at = end + 1;
  }
  return false;
}

}  // namespace

std::string ComparablePath(const std::string& path, ResolvedFolders& folders) {
  size_t slash = path.rfind('/');
  std::string_view name = std::string_view(path).substr(slash == std::string::npos ? 0 : slash + 1);
  std::string folder = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
  // A plain name in a folder reached without ".." is resolved as its folder is, unless it is a
  // link itself; anything else is resolved whole.
  if (name.empty() || name == "." || name == ".." || HasParentStep(folder))
    return ComparablePath(path);
  auto found = folders.by_name.find(folder);
  if (found == folders.by_name.end()) {
    std::string resolved = Resolved(folder);
    if (resolved.empty()) return ComparablePath(path);  // a folder yet to be made
    // Only folders that resolved are stored, so one created later in the run is still found. A
    // stored entry is not checked again.
    found = folders.by_name.emplace(std::move(folder), std::move(resolved)).first;
  }
  std::string joined = PathIn(found->second, name);
  struct stat st;
  // A missing file may use the joined path, but any other lstat error leaves open whether the name
  // is a link.
  if (lstat(joined.c_str(), &st) == 0 ? S_ISLNK(st.st_mode) : errno != ENOENT)
    return ComparablePath(path);
  return joined;
}

bool MakeDirectories(const std::string& directory) {
  struct stat st;
  if (stat(directory.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return true;
    errno = ENOTDIR;
    return false;
  }
  std::string parent = DirectoryOf(directory);
  // Parents are made first, and the recursion stops at ".", "/" or a folder that exists.
  if (parent != directory && parent != "." && parent != "/" && !MakeDirectories(parent))
    return false;
  if (mkdir(directory.c_str(), 0777) == 0) return true;
  if (errno != EEXIST) return false;
  // The name can appear after the first stat: for "a/b/" the recursion has just made "a/b". An
  // existing directory therefore counts as success.
  if (stat(directory.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return true;
  errno = ENOTDIR;
  return false;
}
