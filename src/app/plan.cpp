#include "app/plan.h"

#include <sys/stat.h>

#include <map>
#include <set>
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

FileIdentity IdentityOf(const std::string& path) {
  FileIdentity identity;
  identity.path = ComparablePath(path);
  struct stat st;
  if (stat(path.c_str(), &st) == 0) {
    identity.exists = true;
    identity.inode = {st.st_dev, st.st_ino};
  }
  return identity;
}

struct Sources {
  std::set<std::string> paths;
  std::set<std::pair<dev_t, ino_t>> inodes;
};

bool IsSource(const Sources& sources, const FileIdentity& file) {
  return sources.paths.count(file.path) > 0 ||
         (file.exists && sources.inodes.count(file.inode) > 0);
}

}  // namespace

std::vector<PlannedFile> PlanRun(const SourceList& list, const std::string& output_dir) {
  std::vector<PlannedFile> plan;
  plan.reserve(list.sources.size());
  for (const SourceEntry& entry : list.sources)
    plan.push_back({entry.path, OutputPathOf(entry, output_dir)});
  return plan;
}

std::string WriteOverSource(const std::vector<PlannedFile>& plan,
                            const std::vector<ExtraFile>& extra_files, bool outputs_written) {
  Sources sources;
  for (const PlannedFile& file : plan) {
    if (file.source == kStandardStream) continue;
    FileIdentity identity = IdentityOf(file.source);
    sources.paths.insert(identity.path);
    if (identity.exists) sources.inodes.insert(identity.inode);
  }
  // The outputs by their paths, for the extra files to be checked against.
  std::map<std::string, const PlannedFile*> outputs;
  if (outputs_written) {
    for (const PlannedFile& file : plan) {
      if (file.output == kStandardStream) continue;
      FileIdentity identity = IdentityOf(file.output);
      if (IsSource(sources, identity))
        return file.output + ", the output of " + file.source + ", is a source of this run";
      outputs.emplace(identity.path, &file);
    }
  }
  std::map<std::string, const char*> extras;
  for (const ExtraFile& extra : extra_files) {
    if (extra.path.empty()) continue;
    FileIdentity identity = IdentityOf(extra.path);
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
