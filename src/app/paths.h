// Paths: the output beside a source (its base name followed by a suffix, "_conv" unless the user
// gives another), the names that count as sources, and comparing paths that may not exist yet.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

struct SplitPath {
  std::string directory;  // up to and including the last separator; empty when there is none
  std::string base;       // the last component without its extension
  std::string extension;  // the last "." of the last component and what follows; may be empty
};

SplitPath SplitSourcePath(std::string_view path);
std::string JoinPath(const SplitPath& parts);
// What the base name of an output gains unless the user names another suffix, and what marks an
// earlier run's output whatever the suffix.
constexpr std::string_view kConvertedSuffix = "_conv";

std::string OutputPathFor(std::string_view source_path, std::string_view suffix = kConvertedSuffix);
// True when both paths name one existing file (through a link, for instance).
bool SameFile(const std::string& a, const std::string& b);
// The directory part of `path` without its last component ("." when there is none).
std::string DirectoryOf(std::string_view path);
// `name` inside `directory`; an absolute `name` stays as it is.
std::string PathIn(std::string_view directory, std::string_view name);

// A name ending in .tvs or .tvp, in any letter case.
bool HasSourceExtension(std::string_view name);
// A name whose base name ends in "_conv", or in `suffix` when it is not empty: an earlier run's
// output.
bool IsConvertedName(std::string_view name, std::string_view suffix = kConvertedSuffix);

// The absolute path of `path` with its links resolved as far as it exists: two paths of one file,
// or of one file yet to be created, give the same text.
std::string ComparablePath(const std::string& path);

// The folders that ComparablePath has resolved in one run, by the names they were given: a run of
// thousands of files in a few folders resolves each folder once, and then looks at each file's
// own name only.
struct ResolvedFolders {
  std::unordered_map<std::string, std::string> by_name;
};

// ComparablePath, with the folder of `path` resolved once for the run.
std::string ComparablePath(const std::string& path, ResolvedFolders& folders);

// Creates `directory` and the folders above it that are missing; false, with errno saying why,
// when one cannot be made.
bool MakeDirectories(const std::string& directory);
