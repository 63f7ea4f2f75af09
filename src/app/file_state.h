// The working storage of one file's conversion, created afresh for every source: reader, output,
// pools, symbol and label tables, argument stack, statement text and evaluator.
#pragma once

#include <array>

#include "app/run_state.h"
#include "app/writer.h"
#include "expr/evaluator.h"
#include "expr/symbol_table.h"
#include "pool/pool.h"
#include "source/arguments.h"
#include "source/labels.h"
#include "source/reader.h"

struct FileState {
  RunState& run;
  Writer& out;
  SourceReader source;
  PoolRegistry pools;
  PoolHeap* g3buf = nullptr;
  PoolHeap* vbuf = nullptr;
  SymbolTable symbols;
  Evaluator eval;
  LabelTable labels;
  ArgumentStack args;
  std::array<char, kStatementTextSize> statement_text{};  // StatementText

  FileState(RunState& run_state, Writer& writer) : run(run_state), out(writer) {}
  FileState(const FileState&) = delete;
  FileState& operator=(const FileState&) = delete;
};

// Creates the pools, the empty tables and the ArgumentArea; the source must be loaded already.
void SetUpFileState(FileState& file);
