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

// A CommandTable row (0 or more), with the keyword in record 0 of `args` and the cursor on record
// 1; -1 when the source has ended, the user interrupted or a handler gave up (the cause in
// `in.stop`, none when the text simply ended); any other negative value when the statement has
// been dealt with (an unknown statement then marked on `in.out` with kUnknownStatementAdvice).
// Labels go into `labels`.
int ClassifyStatement(StatementInput& in, ArgumentStack& args, LabelTable& labels,
                      const volatile std::sig_atomic_t* interrupt);
