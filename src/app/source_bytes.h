// A source's bytes in memory for its conversion. A regular file of some size is mapped, read-only,
// so that its bytes are neither zeroed nor copied on their way in; anything else (standard input,
// a pipe, a small or special file, a file the system will not map) is read into a string.
//
// A mapped file that another program shortens while it is converted would end the process with a
// bus error at the first page past its new end. A guard puts a page of zero bytes there instead,
// and the run learns that the source changed under it: what was converted from it must not stand.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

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

// Files from this size on are mapped, smaller ones read: mapping a page or two costs more than
// copying it.
constexpr size_t kSmallestMappedSource = 64 * 1024;

struct SourceBytes {
  std::string read;              // the bytes of a source that was read
  const char* mapped = nullptr;  // or the mapping of one that was mapped
  size_t mapped_size = 0;
  SourceBytes() = default;
  ~SourceBytes();  // unmaps a mapped source
  SourceBytes(const SourceBytes&) = delete;
  SourceBytes& operator=(const SourceBytes&) = delete;
};

// No macro is larger than this: a source that is (a link to /dev/zero, a stream that never ends)
// is refused before it fills the memory.
constexpr size_t kLargestSource = size_t{1} << 30;

enum class SourceRead {
  kRead,      // the bytes are there
  kFailed,    // the source could not be read
  kTooLarge,  // larger than kLargestSource, or grew past it while it was read: nothing is kept
};

// Maps or reads the whole of `source`. A mapped file is taken at the size it had when it was
// mapped; a read one up to where reading found its end, or until it passes kLargestSource.
SourceRead ReadSourceBytes(const SourceFile& source, SourceBytes& bytes);

// The source's bytes, in place.
std::string_view BytesOf(const SourceBytes& bytes);

// True when the mapped source was shortened since it was mapped: some of its bytes read as zeros.
bool SourceChanged(const SourceBytes& bytes);

// The bytes as a string of their own (a copy of a mapped source; a read one is moved out).
std::string TakeText(SourceBytes& bytes);
