#include "app/plan.h"

#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <utility>

#include "app/paths.h"

namespace {

// A file as the check compares it: its path with the links resolved, and for an existing file
// its device and inode number, which also pair hard links.
struct FileIdentity {
  std::string path;
  bool exists = false;
  std::pair<dev_t, ino_t> inode;
};

FileIdentity IdentityOf(const std::string& path, ResolvedFolders& folders) {
  FileIdentity identity;
  identity.path = ComparablePath(path, folders);
  struct stat st;
  if (stat(path.c_str(), &st) == 0) {
    identity.exists = true;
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

}  // namespace

std::vector<PlannedFile> PlanRun(std::vector<SourceEntry> sources, const std::string& output_dir) {
  std::vector<PlannedFile> plan;
  plan.reserve(sources.size());
  for (SourceEntry& entry : sources) {
    std::string output = OutputPathOf(entry, output_dir);
    plan.push_back({std::move(entry.path), std::move(output)});
  }
  return plan;
}

std::string WriteOverSource(const std::vector<PlannedFile>& plan,
                            const std::vector<ExtraFile>& extra_files, bool outputs_written) {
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
    if (auto other = extras.find(identity.path); other != extras.end())
      return named + ": " + other->second + " writes the same file";
    extras.emplace(identity.path, extra.option);
  }
  return "";
}
