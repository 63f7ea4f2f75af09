// The source kept in the output as it stands, commented out: a statement whose arguments could not
// be read, and the rest of a file whose conversion stopped.
#pragma once

#include <string>
#include <string_view>

struct Writer;

// Writes the lines of `text` each as "// ", its bytes as they stand (a joining backslash
// included, the carriage return of a CR LF line end left out) and a line end; a last line without
// a line end gets one.
void WriteSourceAsComments(Writer& out, std::string_view text);

struct StatementStore;

// The statement `text` as it stands, for the file's record, kept in `store`: its lines joined by
// line feeds, CR LF line ends and the final line end left out.
std::string_view KeepStatementAsWritten(StatementStore& store, std::string_view text);
