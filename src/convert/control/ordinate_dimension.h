// Conversion of ORDDIM into the new dialect's baseline dimensions: the first ordinate dimension of
// a SET collect group becomes a commented BASEDIM with its entity declaration, the later ones
// commented ADDBASEDIM statements; outside a group the statement is dropped.
#pragma once

#include <cstdint>

struct FileState;
struct OrdinateState;

// SET collect with `value`: 1 opens a group; 0 ends it, so the next ORDDIM starts a new one.
void SetCollectState(OrdinateState& state, int32_t value);

void ConvertOrdinateDimension(FileState& file);
