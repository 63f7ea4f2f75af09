// Run-wide grouping state of the ordinate dimensions: SET collect opens and closes a group, and the
// ORDDIM statements of a group are counted, across source files.
#pragma once

#include <cstdint>

struct OrdinateState {
  int32_t collect_state = 0;   // CollectState: 1 while a group is being collected
  int32_t baseline_count = 0;  // BaselineCount: ORDDIM statements since the group was reset
};

// SET collect with `value`: 1 opens a group; 0 ends it, so the next ORDDIM starts a new one.
inline void SetCollectState(OrdinateState& state, int32_t value) {
  state.collect_state = value;
  if (value == 0) state.baseline_count = 0;
}
