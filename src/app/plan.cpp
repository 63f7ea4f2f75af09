#include "app/plan.h"

#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <string_view>
#include <utility>

#include "app/paths.h"

namespace {

// A file as the check compares it: its path with the links resolved, and for an existing file
// its device and inode number, which also pair hard links.
struct FileIdentity {
  std::string path;
  bool exists = false;
  bool folder = false;
  std::pair<dev_t, ino_t> inode;
};

FileIdentity IdentityOf(const std::string& path, ResolvedFolders& folders) {
  FileIdentity identity;
  identity.path = ComparablePath(path, folders);
  struct stat st;
  if (stat(path.c_str(), &st) == 0) {
    identity.exists = true;
    identity.folder = S_ISDIR(st.st_mode);
    identity.inode = {st.st_dev, st.st_ino};
  }
  return identity;
}

// The sources by their comparable paths and by what they are on disk, each sorted: a run of
// thousands of files checks them without a node for each.
struct Sources {
  std::vector<std::string> paths;
  std::vector<std::pair<dev_t, ino_t>> inodes;
};

bool IsSource(const Sources& sources, const FileIdentity& file) {
  return std::binary_search(sources.paths.begin(), sources.paths.end(), file.path) ||
         (file.exists &&
          std::binary_search(sources.inodes.begin(), sources.inodes.end(), file.inode));
}

// The output whose backup `path` (a comparable path) is when the run keeps old outputs as `backup`
// asks: "OUTPUT.bak", or "OUTPUT.~N~"; null when it is none.
const PlannedFile* BackedUpOutput(const std::map<std::string, const PlannedFile*>& outputs,
                                  std::string_view path, BackupMode backup) {
  std::string_view output;
  if (backup == BackupMode::kSimple && path.ends_with(".bak")) {
    output = path.substr(0, path.size() - 4);
  } else if (backup == BackupMode::kNumbered && path.ends_with('~')) {
    size_t mark = path.rfind(".~");
    std::string_view number =
        mark == std::string_view::npos ? "" : path.substr(mark + 2, path.size() - mark - 3);
    if (number.empty() || number.find_first_not_of("0123456789") != std::string_view::npos)
      return nullptr;
    output = path.substr(0, mark);
  } else {
    return nullptr;
  }
  auto found = outputs.find(std::string(output));
  return found == outputs.end() ? nullptr : found->second;
}

}  // namespace

std::vector<PlannedFile> PlanRun(std::vector<SourceEntry> sources, const OutputNames& outputs) {
  std::vector<PlannedFile> plan;
  plan.reserve(sources.size());
  for (SourceEntry& entry : sources) {
    std::string output = OutputPathOf(entry, outputs);
    plan.push_back({std::move(entry.path), std::move(output)});
  }
  return plan;
}

std::string WriteOverSource(const std::vector<PlannedFile>& plan,
                            const std::vector<ExtraFile>& extra_files, bool outputs_written,
                            BackupMode backup) {
  ResolvedFolders folders;
  Sources sources;
  sources.paths.reserve(plan.size());
  sources.inodes.reserve(plan.size());
  for (const PlannedFile& file : plan) {
    if (file.source == kStandardStream) continue;
    FileIdentity identity = IdentityOf(file.source, folders);
    sources.paths.push_back(std::move(identity.path));
    if (identity.exists) sources.inodes.push_back(identity.inode);
  }
  std::sort(sources.paths.begin(), sources.paths.end());
  std::sort(sources.inodes.begin(), sources.inodes.end());
  bool has_extras = std::any_of(extra_files.begin(), extra_files.end(),
                                [](const ExtraFile& extra) { return !extra.path.empty(); });
  // The outputs by their paths, for the extra files to be checked against; the first of two
  // outputs with one path is the one named.
  std::map<std::string, const PlannedFile*> outputs;
  if (outputs_written) {
    for (const PlannedFile& file : plan) {
      if (file.output == kStandardStream) continue;
      FileIdentity identity = IdentityOf(file.output, folders);
      if (IsSource(sources, identity))
        return file.output + ", the output of " + file.source + ", is a source of this run";
      if (has_extras) outputs.emplace(std::move(identity.path), &file);
    }
  }
  std::map<std::string, const char*> extras;
  for (const ExtraFile& extra : extra_files) {
    if (extra.path.empty()) continue;
    FileIdentity identity = IdentityOf(extra.path, folders);
    std::string named = std::string(extra.option) + " " + extra.path;
    if (IsSource(sources, identity)) return named + ": the file is a source of this run";
    if (auto output = outputs.find(identity.path); output != outputs.end())
      return named + ": the file is the output of " + output->second->source;
    if (const PlannedFile* output = BackedUpOutput(outputs, identity.path, backup))
      return named + ": the file is where the old " + output->output + " is kept";
    if (auto other = extras.find(identity.path); other != extras.end())
      return named + ": " + other->second + " writes the same file";
    if (identity.folder) return named + " is a folder";
    // A macro the run does not name is the user's all the same.
    if (identity.exists && (HasSourceExtension(extra.path) || HasSourceExtension(identity.path)))
      return named + ": the file is a TVSL macro";
    extras.emplace(identity.path, extra.option);
  }
  return "";
}
