#include "convert/geometry/spline.h"

#include "convert/file_state.h"
#include "convert/notes.h"
#include "convert/places.h"
#include "convert/tail_writers.h"

int ConvertSpline(FileState& file) {
  auto s = TakeStatement<4>(file.args);
  WriteDefaultMatrixNote(file.out);
  Write(file.out, "REM %s %s, %s, %s, %s", s.text[0], s.text[1], s.text[2], s.text[3], s.text[4]);
  EchoAttributeTail(file.out, file.args);
  Write(file.out, kHeadOfThree, s.text[0], s.text[1], s.text[2], s.text[3]);
  return WriteAttributeTail(file.out, file.args);
}
