#include "app/source_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "app/source_list.h"

namespace {

// Reads to the end of `fd` after what `bytes` holds; never holds more than kLargestSource.
SourceRead ReadAppending(int fd, std::string& bytes) {
  char chunk[65536];
  for (;;) {
    ssize_t n = read(fd, chunk, sizeof chunk);
    if (n == 0) return SourceRead::kRead;
    if (n > 0) {
      if (static_cast<size_t>(n) > kLargestSource - bytes.size()) {
        bytes = {};
        return SourceRead::kTooLarge;
      }
      bytes.append(chunk, static_cast<size_t>(n));
    } else if (errno != EINTR) {
      return SourceRead::kFailed;
    }
  }
}

}  // namespace

SourceFile::~SourceFile() {
  if (fd >= 0 && owned) close(fd);
}

// A first Ctrl-C lets the current file be completed, so a source that is slow to open or read
// (a pipe) is waited for through it.
bool OpenSource(SourceFile& source, const std::string& path) {
  if (path == kStandardStream) {
    source.fd = STDIN_FILENO;
    source.owned = false;
    return true;
  }
  do {
    source.fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  } while (source.fd < 0 && errno == EINTR);
  return source.fd >= 0;
}

SourceRead ReadSourceBytes(const SourceFile& source, std::string& bytes) {
  // A file's size is known: its bytes are read straight into a buffer of that size. What a file
  // that grows meanwhile has beyond it, and a stream's bytes, come through a chunk.
  struct stat st;
  if (fstat(source.fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0)
    return ReadAppending(source.fd, bytes);
  if (static_cast<uintmax_t>(st.st_size) > kLargestSource) return SourceRead::kTooLarge;
  auto size = static_cast<size_t>(st.st_size);
  bytes.resize(size);
  size_t got = 0;
  while (got < size) {
    ssize_t n = read(source.fd, bytes.data() + got, size - got);
    if (n == 0) break;
    if (n > 0)
      got += static_cast<size_t>(n);
    else if (errno != EINTR)
      return SourceRead::kFailed;
  }
  bytes.resize(got);
  if (got < size) return SourceRead::kRead;  // it shrank: its end is here
  return ReadAppending(source.fd, bytes);
}
