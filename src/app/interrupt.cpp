#include "app/interrupt.h"

#include <limits.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

namespace {

// The one piece of process-wide state: a signal handler can reach nothing else. The handler reads
// the name only while `cleanup_named` is set, and the name is never changed while it is.
volatile std::sig_atomic_t interrupt_requested = 0;
volatile std::sig_atomic_t cleanup_named = 0;
char cleanup_path[PATH_MAX];

void OnInterrupt(int) {
  if (interrupt_requested) {
    if (cleanup_named) unlink(cleanup_path);
    _exit(130);
  }
  interrupt_requested = 1;
}

}  // namespace

const volatile std::sig_atomic_t* InstallInterruptHandler() {
  struct sigaction action = {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  return &interrupt_requested;
}

bool SetInterruptCleanup(const char* path) {
  ClearInterruptCleanup();
  size_t length = std::strlen(path);
  if (length >= sizeof cleanup_path) return false;
  std::memcpy(cleanup_path, path, length + 1);
  std::atomic_signal_fence(std::memory_order_seq_cst);
  cleanup_named = 1;
  return true;
}

void ClearInterruptCleanup() {
  cleanup_named = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
}

InterruptsHeld::InterruptsHeld() {
  sigset_t held;
  sigemptyset(&held);
  sigaddset(&held, SIGINT);
  sigprocmask(SIG_BLOCK, &held, &previous);
}

InterruptsHeld::~InterruptsHeld() {
  sigprocmask(SIG_SETMASK, &previous, nullptr);
}
