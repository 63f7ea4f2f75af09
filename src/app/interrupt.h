// Ctrl-C: the first press asks the run to stop before the next statement, the second ends the
// process at once.
#pragma once

#include <csignal>

// Installs the handler; returns the flag it sets.
const volatile std::sig_atomic_t* InstallInterruptHandler();
