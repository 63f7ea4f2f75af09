// Conversion of ORDDIM into the new dialect's baseline dimensions: the first ordinate dimension of
// a SET collect group becomes a commented BASEDIM with its entity declaration, the later ones
// commented ADDBASEDIM statements; outside a group the statement is dropped.
#pragma once

struct FileState;

void ConvertOrdinateDimension(FileState& file);
