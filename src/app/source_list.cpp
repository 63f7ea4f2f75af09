#include "app/source_list.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <set>
#include <utility>

#include "app/paths.h"

namespace {

// A folder by its device and inode number: two paths of one folder give the same key.
using FolderKey = std::pair<dev_t, ino_t>;

struct FolderWalk {
  SourceList& list;
  std::string_view suffix;
  std::set<FolderKey> visited;
  bool has_output_folder = false;
  FolderKey output_folder;  // when it exists
};

// True when `error`, from looking at a name in a folder, means there is nothing there to convert:
// a link that leads nowhere or round in a loop.
bool NothingThere(int error) {
  return error == ENOENT || error == ELOOP;
}

void ListFolder(FolderWalk& walk, const std::string& folder, const std::string& below) {
  struct stat st;
  if (stat(folder.c_str(), &st) != 0) {
    if (!NothingThere(errno)) walk.list.unreadable.push_back({folder, errno});
    return;
  }
  FolderKey key{st.st_dev, st.st_ino};
  // The output folder below a named folder holds this run's outputs, not sources.
  if (!below.empty() && walk.has_output_folder && key == walk.output_folder) return;
  if (!walk.visited.insert(key).second) return;
  DIR* dir = opendir(folder.c_str());
  if (!dir) {
    walk.list.unreadable.push_back({folder, errno});
    return;
  }
  std::vector<std::string> files, folders;
  for (;;) {
    errno = 0;
    dirent* entry = readdir(dir);
    if (!entry) break;
    std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat entry_st;
    bool exists = stat(PathIn(folder, name).c_str(), &entry_st) == 0;
    if (exists ? S_ISDIR(entry_st.st_mode)
               : !NothingThere(errno) && !HasSourceExtension(name) && entry->d_type != DT_REG) {
      // A folder, or a name the system cannot look at (too long a path, a folder it may not
      // search): walking it says which.
      folders.push_back(name);
    } else if (HasSourceExtension(name) && !IsConvertedName(name, walk.suffix)) {
      // A link that leads nowhere is taken, so the run says it cannot be opened; a FIFO or a
      // device found in a folder is no macro file and would only keep the run waiting.
      if (!exists || S_ISREG(entry_st.st_mode)) files.push_back(name);
    }
  }
  if (errno != 0) walk.list.unreadable.push_back({folder, errno});
  closedir(dir);
  std::sort(files.begin(), files.end());
  std::sort(folders.begin(), folders.end());
  for (const std::string& name : files)
    walk.list.sources.push_back({PathIn(folder, name), PathIn(below, name)});
  for (const std::string& name : folders)
    ListFolder(walk, PathIn(folder, name), PathIn(below, name));
}

bool IsFolder(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

SourceList ListSources(std::vector<std::string> names, const OutputNames& outputs) {
  SourceList list;
  FolderWalk walk{list, outputs.suffix, {}, false, {}};
  struct stat st;
  if (!outputs.output_dir.empty() && stat(outputs.output_dir.c_str(), &st) == 0) {
    walk.has_output_folder = true;
    walk.output_folder = {st.st_dev, st.st_ino};
  }
  for (std::string& name : names) {
    if (name != kStandardStream && IsFolder(name)) {
      ListFolder(walk, name, "");
    } else {
      SplitPath parts = SplitSourcePath(name);
      parts.directory.clear();
      list.sources.push_back({std::move(name), JoinPath(parts)});
    }
  }
  return list;
}

std::string OutputPathOf(const SourceEntry& entry, const OutputNames& outputs) {
  if (entry.path == kStandardStream) return kStandardStream;
  if (outputs.output_dir.empty()) return OutputPathFor(entry.path, outputs.suffix);
  return PathIn(outputs.output_dir, OutputPathFor(entry.below, outputs.suffix));
}
