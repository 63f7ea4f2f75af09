// What the directive and declaration handlers share, handed to each of them through the directive
// table: the source the statement is read from, the output it is written back to, the
// StatementText it is read into and the translator that judges its expressions (whose SymbolTable
// receives the declared variables).
#pragma once

#include "base/format.h"
#include "source/arguments.h"
#include "source/stop.h"

struct Evaluator;
struct SourceReader;
struct Writer;

struct StatementInput {
  SourceReader& source;
  Writer& out;
  StatementText& text;
  Evaluator& eval;
  Stop& stop;  // why a handler that gives up ended the conversion
};

// A statement's keyword written back: as read, and one blank in place of the white space after it.
constexpr Format kKeywordWrittenBack{"%s "};
