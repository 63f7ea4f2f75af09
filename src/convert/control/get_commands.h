// Conversion of the interactive input commands of the GET family (GETALL to GETENTID), except
// GETMENU's and GETCUR's option helpers, which have modules of their own.
#pragma once

struct FileState;

// Writes the command's converted text without the final line end; false when `code` is not a GET
// command converted here.
bool ConvertGetCommand(FileState& file, int code, const char* keyword);
