// Reads a statement's first word and decides what the statement is: a command (its CommandTable
// row is returned), a directive or declaration (handed to its handler), a label, or an expression
// statement (evaluated and written back as read).
#pragma once

#include <csignal>
#include <cstdio>

#include "source/arguments.h"
#include "source/labels.h"
#include "source/statement_input.h"

// True once the user has asked the run to stop (Ctrl-C). `interrupt` is the flag the interrupt
// handler sets, null when nothing can interrupt.
inline bool EscapePending(const volatile std::sig_atomic_t* interrupt) {
  return interrupt && *interrupt != 0;
}

// The warning on a statement that is no command, directive, declaration, label or REM and no
// expression the translator reads (a misspelt command), or a word alone that names no variable.
constexpr char kUnknownStatementAdvice[] =
    "not a command of the old dialect, nor an expression it reads: copied as it was; check its "
    "spelling";

// What the classifier made of a statement: a command, with its CommandTable row, the keyword in
// record 0 of the ArgumentStack and the cursor on record 1; a statement dealt with; or the end of
// the file's conversion, when the source has ended, the user interrupted or a handler gave up
// (the cause in `in.stop`, none when the text simply ended). An unknown statement that is dealt
// with is marked on `in.out` with kUnknownStatementAdvice.
struct Classified {
  StatementOutcome outcome = StatementOutcome::kDealtWith;
  int row = -1;  // kCommand: the command's row
};

// Reads and classifies the next statement. Labels go into `labels`.
Classified ClassifyStatement(StatementInput& in, ArgumentStack& args, LabelTable& labels,
                             const volatile std::sig_atomic_t* interrupt);
