// Conversion of ORDDIM into the new dialect's baseline dimensions: the first ordinate dimension of
// a SET collect group becomes a commented BASEDIM with its entity declaration, the later ones
// commented ADDBASEDIM statements; outside a group the statement is dropped.
#pragma once

struct ArgumentStack;
struct OrdinateState;
struct Writer;

// `state` is the run's grouping state: SET collect opens and closes a group.
void ConvertOrdinateDimension(Writer& out, ArgumentStack& args, OrdinateState& state);
