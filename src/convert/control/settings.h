// Conversion of the settings, view, level, group and attribute commands (SETNOTE to DRAWENT).
#pragma once

struct ArgumentStack;
struct OrdinateState;
struct Writer;

// Writes the statement in the new dialect, ending its line; `count` is the number of argument
// slots the collector processed. SET collect opens or closes the run's ordinate dimension group.
void ConvertSettingsCommand(Writer& out, ArgumentStack& args, OrdinateState& ordinate, int code,
                            int count);
