/*
 * Steps through argument records without passing the end record, and writes out the optional
 * arguments that were given.
 */
#include "convert/control/control_output.h"

#include "base/writer.h"

const ArgumentRecord& TakeArgumentRecord(ArgumentStack& args) {
  const ArgumentRecord& record = PeekRecord(args);
  if (record.status == kRecordArgument) TakeRecord(args);
  return record;
}

void WriteGivenArguments(Writer& out, ArgumentStack& args, int first, int last) {
  for (int position = first; position <= last; ++position) {
    const ArgumentRecord& record = TakeArgumentRecord(args);
    // Tested only after the record is taken, so a skipped argument still uses up its own.
    if (ArgumentGiven(ArgumentKind(args, position))) WriteNextArgument(out, record.text.data());
  }
}
