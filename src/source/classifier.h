// Reads a statement's first word and decides what the statement is: a command (its CommandTable
// row is returned), a directive or declaration (handed to its handler), a label, or an expression
// statement (evaluated and written back as read).
#pragma once

struct FileState;

// A CommandTable row (0 or more); -1 when the source has ended, the user interrupted or a handler
// gave up; any other negative value when the statement has been dealt with.
int ClassifyStatement(FileState& file);
