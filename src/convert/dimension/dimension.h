// Conversion of the dimension commands: the general dimension GENDIM, the angular and ordinate
// dimensions ANGDIM and ORDDIM, and the circular and linear dimensions CIRDIM and LINDIM.
#pragma once

struct ArgumentStack;
struct OrdinateState;
struct Writer;

// Writes the statement of command `code` in the current dialect; another code writes nothing.
// `ordinate` is the run's grouping of the ORDDIM statements.
void ConvertDimensionCommand(Writer& out, ArgumentStack& args, OrdinateState& ordinate, int code);
