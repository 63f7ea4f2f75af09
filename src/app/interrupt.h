// Ctrl-C: the first press asks the run to stop, the current file's conversion before its next
// statement (half a conversion replaces no output that exists); the second ends the process at once
// with status 130, removing the temporary file of the conversion in progress so the output it was
// to replace stays as it was.
#pragma once

#include <csignal>

// Installs the handler; returns the flag it sets.
const volatile std::sig_atomic_t* InstallInterruptHandler();

// Names the temporary file a second Ctrl-C removes; false (nothing named) when the path is too
// long to be a file name at all. Call it, and ClearInterruptCleanup, with Ctrl-C held.
bool SetInterruptCleanup(const char* path);
// From now on a second Ctrl-C removes no file.
void ClearInterruptCleanup();

// Holds Ctrl-C back for its lifetime, so that creating a temporary file and naming it to the
// handler (or renaming it and forgetting its name) is one step as the handler sees it. A press in
// between is delivered when it ends.
struct InterruptsHeld {
  InterruptsHeld();
  ~InterruptsHeld();
  InterruptsHeld(const InterruptsHeld&) = delete;
  InterruptsHeld& operator=(const InterruptsHeld&) = delete;
  sigset_t previous;
};
