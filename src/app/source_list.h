// The sources of a run as the command line names them: a file is taken as it is, a folder
// stands for every TVSL file below it, "-" for standard input.
#pragma once

#include <string>
#include <vector>

// The name of standard input as a source, and of standard output as its output.
constexpr char kStandardStream[] = "-";

struct SourceEntry {
  std::string path;  // as named, or the named folder joined with the path below it
  // The path that decides the output's place inside an output folder: the file's own name for a
  // file named directly, the path below the named folder for a file found under it.
  std::string below;
};

// A folder that could not be walked (unreadable, or too deep for the system to name) and the
// system's error number for it.
struct UnreadableFolder {
  std::string path;
  int error = 0;
};

struct SourceList {
  std::vector<SourceEntry> sources;
  std::vector<UnreadableFolder> unreadable;  // in the order the walk met them
};

// Expands `names` in order. A folder gives its *.tvs and *.tvp files (in any letter case) depth
// first, each folder's entries in byte order with its files before its subfolders, leaving out
// the outputs of earlier runs (base names ending in "_conv") and any folder reached a second time
// (a link loop). Anything else named is a source, whatever its name.
SourceList ListSources(std::vector<std::string> names);

// Where the output of `entry` goes: beside the source, or inside `output_dir` when it is given.
// Standard input's output is standard output.
std::string OutputPathOf(const SourceEntry& entry, const std::string& output_dir);
