/*
 * Takes argument texts from the cursor and writes arguments or empty places, comma first.
 */
#include "convert/control/settings_output.h"

#include "app/writer.h"
#include "source/arguments.h"

const char* TakeText(ArgumentStack& args) {
  return TakeRecord(args).text.data();
}

void WriteNextArgument(Writer& out, const char* text) {
  Write(out, ", %s", text);
}

void WriteEmptyPlaces(Writer& out, int count) {
  // A zero or negative count writes nothing.
  for (int i = 0; i < count; ++i) WriteText(out, ", ");
}
