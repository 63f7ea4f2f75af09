// The conversion of one source: its working storage, the header marker check and the statement
// loop that hands every command to the converter its table row names, keeps what cannot be
// converted as comments, and records every place that needs a human.
//
// Failures in this layer: none is returned. A statement that cannot be converted is kept as a
// comment and marked for review, and a conversion that stops early says where and why in its
// FileRecord.
#pragma once

#include <string>
#include <string_view>

#include "convert/file_record.h"
#include "convert/file_state.h"

// Converts the source text `source_bytes` into `out`, whose line ends follow the source's, and
// returns how the conversion ended and its review points. A writer to a file has handed it
// everything when this returns (`out.failed` is final).
FileRecord ConvertFile(ConverterState& run, const ConversionInputs& inputs,
                       std::string_view source_bytes, Writer& out);

// Memory to memory: the converted text of `source_bytes`.
std::string ConvertText(ConverterState& run, std::string_view source_bytes,
                        const ConversionInputs& inputs = {});

// Skips the seven-byte marker "Tarvin" and a zero byte at the start of a freshly loaded source, if
// present.
void CheckSourceHeader(SourceReader& source);
// Converts statement after statement until the source ends, the user interrupts or a statement
// ends the file's conversion (then the rest of the source follows as comments behind a note).
void StatementLoop(FileState& file, FileRecord& record);
