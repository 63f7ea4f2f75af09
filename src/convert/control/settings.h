// Conversion of the settings, view, attribute, angular and ordinate dimension commands (codes 300
// to 399).
#pragma once

struct FileState;

// Writes the statement in the new dialect, ending its line; `count` is the number of argument
// slots the collector processed. Always 0: the statement loop goes on.
int ConvertSettingsCommand(FileState& file, int code, int count);
