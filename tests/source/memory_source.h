// The parts of a file's conversion that the reader, the classifier, the collector and the
// directive and declaration handlers use, around an in-memory source: pools, symbol and label
// tables, argument stack, statement text and translator, set up as for a file's conversion.
#pragma once

#include <csignal>
#include <memory>
#include <string>
#include <string_view>

#include "base/writer.h"
#include "expr/evaluator.h"
#include "expr/symbol_table.h"
#include "pool/pool.h"
#include "source/arguments.h"
#include "source/labels.h"
#include "source/reader.h"
#include "source/statement_input.h"
#include "source/statement_storage.h"
#include "source/stop.h"

struct SourceParts {
  SourceReader source;
  PoolRegistry pools;
  SymbolTable symbols;
  Evaluator eval;
  LabelTable labels;
  ArgumentStack args;
  StatementText statement_text{};
  Stop stop;
  const volatile std::sig_atomic_t* interrupt = nullptr;  // what the classifier checks
};

struct MemorySource {
  Writer out;
  std::string bytes;  // the source, which the reader views
  std::unique_ptr<SourceParts> file = std::make_unique<SourceParts>();

  explicit MemorySource(std::string_view source = "") : bytes(source) {
    LoadSource(file->source, bytes);
    SetUpStatementStorage(file->pools, file->symbols, file->eval, file->args);
  }
  // Makes `source` the text to read, from its start.
  void Load(std::string_view source) {
    bytes = source;
    LoadSource(file->source, bytes);
  }
  StatementInput Input() {
    return {file->source, out, file->statement_text, file->eval, file->stop};
  }
  // What is left of the source, read through the character reader.
  std::string Rest() {
    std::string rest;
    for (int c; (c = GetSourceChar(file->source)) != -1;) rest.push_back(static_cast<char>(c));
    return rest;
  }
};
