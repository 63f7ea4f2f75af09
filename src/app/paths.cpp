#include "app/paths.h"

#include <sys/stat.h>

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

std::string OutputPathFor(std::string_view source_path) {
  SplitPath parts = SplitSourcePath(source_path);
  parts.base += "_conv";
  return JoinPath(parts);
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  if (stat(a.c_str(), &sa) != 0 || stat(b.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::string DirectoryOf(std::string_view path) {
  size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return ".";
  if (slash == 0) return "/";
  return std::string(path.substr(0, slash));
}
