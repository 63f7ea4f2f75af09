#include "convert/statement_output.h"

#include "base/writer.h"

const char* TakeText(ArgumentStack& args) {
  return TakeRecord(args).text.data();
}

void WriteNextArgument(Writer& out, const char* text) {
  Write(out, kArgumentPlace, text);
}

void WriteEmptyPlaces(Writer& out, int count) {
  for (int i = 0; i < count; ++i) WriteText(out, kEmptyPlace);
}
