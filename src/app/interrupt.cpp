#include "app/interrupt.h"

#include <unistd.h>

namespace {

// The one piece of process-wide state: a signal handler can reach nothing else.
volatile std::sig_atomic_t interrupt_requested = 0;

void OnInterrupt(int) {
  if (interrupt_requested) _exit(130);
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
