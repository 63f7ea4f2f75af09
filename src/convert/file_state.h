// The working storage of one file's conversion, created afresh for every source: reader, pools,
// symbol and label tables, argument stack, statement text and evaluator, assembled here where the
// statement loop runs. The modules below take only the parts of it they use.
#pragma once

#include <csignal>
#include <cstdio>

#include "base/writer.h"
#include "convert/converter_state.h"
#include "expr/evaluator.h"
#include "expr/symbol_table.h"
#include "pool/pool.h"
#include "source/arguments.h"
#include "source/classifier.h"
#include "source/labels.h"
#include "source/reader.h"
#include "source/statement_input.h"

// What the run hands to each file's conversion besides the source and the writer.
struct ConversionInputs {
  // Set by the interrupt handler when the user asks to stop; null when nothing can interrupt.
  const volatile std::sig_atomic_t* interrupt = nullptr;
  // A statement that would end the file's conversion gets a note, and the conversion goes on.
  bool keep_going = false;
  // Each review point is kept on the record; false: the record only counts them.
  bool keep_points = true;
};

struct FileState {
  ConverterState& run;
  ConversionInputs inputs;
  Writer& out;
  SourceReader source;
  PoolRegistry pools;  // G3buf, which holds the ArgumentArea, and the SymbolTable's Vbuf
  SymbolTable symbols;
  Evaluator eval;
  LabelTable labels;
  ArgumentStack args;
  StatementText statement_text{};
  Stop stop;              // why a handler ended the conversion
  size_t text_start = 0;  // where the converted text begins in the output, after a byte-order mark

  FileState(ConverterState& run_state, const ConversionInputs& given, Writer& writer)
      : run(run_state), inputs(given), out(writer) {}
  FileState(const FileState&) = delete;
  FileState& operator=(const FileState&) = delete;
};

// Creates the pools, the empty tables and the ArgumentArea; the source must be loaded already.
void SetUpFileState(FileState& file);

// True once the user has asked the run to stop (Ctrl-C).
inline bool EscapePending(const ConversionInputs& inputs) {
  return EscapePending(inputs.interrupt);
}

// The parts of the file's storage that the statement handlers work on.
inline StatementInput StatementInputOf(FileState& file) {
  return {file.source, file.out, file.statement_text, file.eval, file.stop};
}
