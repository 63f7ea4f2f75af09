// Output paths: the source's directory and extension, its base name followed by "_conv".
#pragma once

#include <string>
#include <string_view>

struct SplitPath {
  std::string directory;  // up to and including the last separator; empty when there is none
  std::string base;       // the last component without its extension
  std::string extension;  // the last "." of the last component and what follows; may be empty
};

SplitPath SplitSourcePath(std::string_view path);
std::string JoinPath(const SplitPath& parts);
std::string OutputPathFor(std::string_view source_path);
// True when both paths name one existing file (through a link, for instance).
bool SameFile(const std::string& a, const std::string& b);
// The directory part of `path` without its last component ("." when there is none).
std::string DirectoryOf(std::string_view path);
