#include "app/source_bytes.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>

#include "app/source_list.h"

namespace {

// The one mapping the bus error guard watches, and whether it caught a fault in it: state of the
// whole process, as a signal handler can reach nothing else. One source is mapped at a time; a
// second one asked for meanwhile is read.
const char* volatile guarded_start = nullptr;
volatile size_t guarded_size = 0;
volatile uintptr_t guarded_page_size = 4096;
volatile std::sig_atomic_t guard_caught = 0;

// A fault inside the guarded mapping is a page past the end of a file that was shortened: a page of
// zeros takes its place and the access goes on. Any other bus error is what it always was.
void OnBusError(int, siginfo_t* info, void*) {
  auto address = reinterpret_cast<uintptr_t>(info->si_addr);
  auto start = reinterpret_cast<uintptr_t>(guarded_start);
  if (start != 0 && address >= start && address - start < guarded_size) {
    uintptr_t page = address & ~(guarded_page_size - 1);
    void* zeros = mmap(reinterpret_cast<void*>(page), guarded_page_size, PROT_READ,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
    if (zeros != MAP_FAILED) {
      guard_caught = 1;
      return;
    }
  }
  signal(SIGBUS, SIG_DFL);  // the access is made again and ends the process
}

bool InstallGuard() {
  struct sigaction action = {};
  action.sa_sigaction = OnBusError;
  action.sa_flags = SA_SIGINFO;
  sigemptyset(&action.sa_mask);
  return sigaction(SIGBUS, &action, nullptr) == 0;
}

// Maps `size` bytes of `fd` under the guard; false (nothing mapped) when the guard watches another
// mapping or the system refuses.
bool MapSource(int fd, size_t size, SourceBytes& bytes) {
  if (guarded_start != nullptr || !InstallGuard()) return false;
  long page_size = sysconf(_SC_PAGESIZE);
  if (page_size <= 0) return false;
  void* map = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
  if (map == MAP_FAILED) return false;
  bytes.mapped = static_cast<const char*>(map);
  bytes.mapped_size = size;
  guarded_page_size = static_cast<uintptr_t>(page_size);
  guard_caught = 0;
  guarded_size = size;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  guarded_start = bytes.mapped;
  return true;
}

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

SourceBytes::~SourceBytes() {
  if (!mapped) return;
  if (guarded_start == mapped) {
    guarded_start = nullptr;
    std::atomic_signal_fence(std::memory_order_seq_cst);
  }
  munmap(const_cast<char*>(mapped), mapped_size);
}

SourceRead ReadSourceBytes(const SourceFile& source, SourceBytes& bytes) {
  // A file's size is known: it is mapped, or its bytes are read straight into a buffer of that
  // size. What a read file that grows meanwhile has beyond it, and a stream's bytes, come through a
  // chunk.
  struct stat st;
  if (fstat(source.fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0)
    return ReadAppending(source.fd, bytes.read);
  if (static_cast<uintmax_t>(st.st_size) > kLargestSource) return SourceRead::kTooLarge;
  auto size = static_cast<size_t>(st.st_size);
  if (size >= kSmallestMappedSource && MapSource(source.fd, size, bytes)) return SourceRead::kRead;
  std::string& read = bytes.read;
  read.resize(size);
  size_t got = 0;
  while (got < size) {
    ssize_t n = ::read(source.fd, read.data() + got, size - got);
    if (n == 0) break;
    if (n > 0)
      got += static_cast<size_t>(n);
    else if (errno != EINTR)
      return SourceRead::kFailed;
  }
  read.resize(got);
  if (got < size) return SourceRead::kRead;  // it shrank: its end is here
  return ReadAppending(source.fd, read);
}

std::string_view BytesOf(const SourceBytes& bytes) {
  if (bytes.mapped) return std::string_view(bytes.mapped, bytes.mapped_size);
  return bytes.read;
}

bool SourceChanged(const SourceBytes& bytes) {
  return bytes.mapped && guarded_start == bytes.mapped && guard_caught != 0;
}

std::string TakeText(SourceBytes& bytes) {
  if (bytes.mapped) return std::string(BytesOf(bytes));
  return std::move(bytes.read);
}
