// What the directive and declaration handlers share, handed to each of them through the directive
// table: the source the statement is read from, the output it is written back to, the
// StatementText it is read into and the translator that judges its expressions (whose SymbolTable
// receives the declared variables).
//
// Failures in this layer: the classifier and every handler answer a StatementOutcome, and one that
// ends the file's conversion puts its cause in the Stop; the collector answers a slot count or
// kNotCollected, the declarator parser a dimension count or kBadDeclarator. Nothing here writes a
// message: the statement loop turns a Stop into the file's note.
#pragma once

#include "base/format.h"
#include "source/arguments.h"
#include "source/stop.h"

struct Evaluator;
struct SourceReader;
struct Writer;

// What became of a statement, as a handler or the classifier tells the statement loop.
enum class StatementOutcome {
  kCommand,    // a command whose arguments are to be collected (from the classifier only)
  kDealtWith,  // written back: the conversion goes on with the next statement
  kEnded,      // the file's conversion ends: the cause in `stop`, none when the text simply ended
};

struct StatementInput {
  SourceReader& source;
  Writer& out;
  StatementText& text;
  Evaluator& eval;
  Stop& stop;  // why a handler that gives up ended the conversion
};

// A statement's keyword written back: as read, and one blank in place of the white space after it.
constexpr Format kKeywordWrittenBack{"%s "};
