// Conversion of the settings, view, attribute, angular and ordinate dimension commands (codes 300
// to 399).
#pragma once

struct FileState;

int ConvertSettingsCommand(FileState& file, int code, int count);
