// State that lives for the whole run, across source files.
#pragma once

#include <csignal>
#include <cstdio>

#include "convert/control/option_state.h"
#include "convert/control/ordinate_state.h"

struct RunState {
  // Set by the interrupt handler when the user asks to stop; null when nothing can interrupt.
  const volatile std::sig_atomic_t* interrupt = nullptr;
  // Where the console reports of the conversion go (duplicate labels).
  std::FILE* console = stdout;
  OptionState options;
  OrdinateState ordinate;
};

// True once the user has asked the run to stop (Ctrl-C).
inline bool EscapePending(const RunState& run) {
  return run.interrupt && *run.interrupt != 0;
}
