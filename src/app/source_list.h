// The sources of a run as the command line names them: a file is taken as it is, a folder
// stands for every TVSL file below it, "-" for standard input.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/paths.h"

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

// Where a run writes its outputs, which its folder walks leave out.
struct OutputNames {
  std::string output_dir;                      // empty: each output beside its source
  std::string_view suffix = kConvertedSuffix;  // what each output's base name gains
};

// Expands `names` in order. A folder gives its *.tvs and *.tvp files (in any letter case) depth
// first, each folder's entries in byte order with its files before its subfolders, leaving out
// the outputs of earlier runs (base names ending in "_conv" or in the suffix), the output folder
// when the walk comes to it, and any folder reached a second time (a link loop). Anything else
// named is a source, whatever its name.
SourceList ListSources(std::vector<std::string> names, const OutputNames& outputs = {});

// Where the output of `entry` goes: beside the source, or inside the output folder when there is
// one. Standard input's output is standard output.
std::string OutputPathOf(const SourceEntry& entry, const OutputNames& outputs);
