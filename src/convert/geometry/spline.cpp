/*
 * Copies the old statement into a REM line before rewriting it, so the fourth argument can still
 * be read there and gets no loss mark.
 */
#include "convert/geometry/spline.h"

#include "convert/notes.h"
#include "convert/places.h"
#include "convert/tail_writers.h"

void ConvertSpline(Writer& out, ArgumentStack& args) {
  auto s = TakeStatement<4>(args);
  WriteDefaultMatrixNote(out);
  Write<"REM %s %s, %s, %s, %s">(out, s.text[0], s.text[1], s.text[2], s.text[3], s.text[4]);
  EchoAttributeTail(out, args);
  WriteKeptHead(out, s, 3);  // the fourth argument is not carried over
  WriteAttributeTail(out, args, AttributeCopy::kShown);
}
