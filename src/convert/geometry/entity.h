// Conversion of the entity-creation commands and VIEW (codes below 300).
#pragma once

struct FileState;

int ConvertEntityCommand(FileState& file, int code);
