// Conversion of CALL: the old dialect's library functions are now part of the language, so the
// call is commented out behind a tip, and dotprod gets its replacement statements.
#pragma once

#include <array>

struct FileState;
struct Writer;

constexpr int kCallArgumentCount = 7;  // the call arguments a2 to a8 that are looked at
using CallArguments = std::array<const char*, kCallArgumentCount>;

// The cursor is on the function name; `keyword` is CALL as written.
int ConvertCallCommand(FileState& file, const char* keyword);

// Writes the new form for a known function (atan3 and tvsv2sysv have none); 0 when `name` is one
// of the known ones, else 1. The name matches in any letter case.
int RewriteRemovedCall(Writer& out, const char* name, const CallArguments& arguments);
