/*
 * Rewrites a hatch with its first argument as a number, marking the losses before the note and
 * statement are written and handling the attributes last.
 */
#include "convert/geometry/hatch.h"

#include "convert/losses.h"
#include "convert/notes.h"
#include "convert/places.h"
#include "convert/tail_writers.h"

void ConvertHatch(Writer& out, ArgumentStack& args) {
  auto s = TakeStatement<3>(args);
  MarkWrittenAsValue(out, args, s.text[1], s.value[1]);
  MarkLeftOut(out, args, s.text[2]);  // the second argument is not carried over
  WriteDefaultMatrixNote(out);
  Write<"%s %d, %s, , , , 0">(out, s.text[0], s.value[1], s.text[3]);
  WriteAttributeTail(out, args);
}
