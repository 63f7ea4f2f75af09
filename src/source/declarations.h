// The declarations ARRAY, the twelve type keywords and LOCAL: written through unchanged, with
// their variables defined in the SymbolTable. Results as for the directive handlers.
#pragma once

struct FileState;

int HandleArrayDecl(FileState& file, const char* word, int capacity);
int HandleTypeDecl(FileState& file, const char* word, int capacity);
