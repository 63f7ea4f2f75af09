// A source's bytes in memory for its conversion: the whole of it read into one buffer, from a
// file, standard input or a pipe alike.
#pragma once

#include <cstddef>
#include <string>

// An open source, closed when it goes out of scope.
struct SourceFile {
  int fd = -1;
  bool owned = true;  // false for standard input, which stays open
  SourceFile() = default;
  ~SourceFile();
  SourceFile(const SourceFile&) = delete;
  SourceFile& operator=(const SourceFile&) = delete;
};

// Opens `path` for reading, "-" naming standard input; false when it cannot be opened.
bool OpenSource(SourceFile& source, const std::string& path);

// No macro is larger than this: a source that is (a link to /dev/zero, a stream that never ends)
// is refused before it fills the memory.
constexpr size_t kLargestSource = size_t{1} << 30;

enum class SourceRead {
  kRead,      // the bytes are there
  kFailed,    // the source could not be read
  kTooLarge,  // larger than kLargestSource, or grew past it while it was read: nothing is kept
};

// Reads the whole of `source` into `bytes`, up to where reading finds its end (a file that grows
// or shrinks meanwhile is taken as reading finds it), or until it passes kLargestSource.
SourceRead ReadSourceBytes(const SourceFile& source, std::string& bytes);
