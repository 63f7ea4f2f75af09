// State that lives for the whole run, across source files.
#pragma once

#include "convert/converter_state.h"
#include "convert/file_state.h"

struct RunState {
  ConversionInputs inputs;
  ConverterState converter;
};

// True once the user has asked the run to stop (Ctrl-C).
inline bool EscapePending(const RunState& run) {
  return EscapePending(run.inputs);
}
