// The storage a file's statements are read into, set up once per file: the G3buf pool that holds
// the ArgumentArea, and the Vbuf pool of the SymbolTable that the translator declares into.
#pragma once

struct ArgumentStack;
struct Evaluator;
struct PoolRegistry;
struct SymbolTable;

// Creates the two pools in `pools`, gives `symbols` its Vbuf and `eval` its SymbolTable, and takes
// the ArgumentArea for `args`.
void SetUpStatementStorage(PoolRegistry& pools, SymbolTable& symbols, Evaluator& eval,
                           ArgumentStack& args);
