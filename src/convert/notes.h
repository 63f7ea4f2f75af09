// The conversion notes of the geometry, entity and dimension converters: blocks of comment lines,
// opened by the tip header, written ahead of a converted statement. Each note marks the statement
// for review as a tip, with what the note tells the user to do.
#pragma once

#include <cstdint>

struct Writer;

// Matrix number 0 is used by default; ends in a line announcing the original command.
void WriteDefaultMatrixNote(Writer& out);
// Matrix numbers below 9 are reserved for system views.
void WriteReservedMatrixNote(Writer& out);
// POLYGON: the default Matrix number, and the old fill colour `fill` that no longer applies;
// followed by an empty line.
void WriteFillColorNote(Writer& out, int32_t fill);
// ANGDIM: the converted command is commented out; an empty line follows.
void WriteAngularDimensionNote(Writer& out);
// ORDDIM: the statements have become BASEDIM; written as one line, then an empty line.
void WriteOrdinateDimensionNote(Writer& out);
// CIRDIM: the attribute arrays have been removed.
void WriteCircularDimensionNote(Writer& out);
// LINDIM: the converted command is commented out.
void WriteLinearDimensionNote(Writer& out);

// The line "// Original TVSL command:" that announces a commented copy of an old statement; marks
// the statement as commented with `advice` (behind a tip, the tip's mark stays).
void WriteOriginalCommandLine(Writer& out, const char* advice);
