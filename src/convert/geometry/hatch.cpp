#include "convert/geometry/hatch.h"

#include "convert/file_state.h"
#include "convert/notes.h"
#include "convert/places.h"
#include "convert/tail_writers.h"

int ConvertHatch(FileState& file) {
  auto s = TakeStatement<3>(file.args);  // the second argument is not carried over
  WriteDefaultMatrixNote(file.out);
  Write(file.out, "%s %d, %s, , , , 0", s.text[0], s.value[1], s.text[3]);
  return WriteAttributeTail(file.out, file.args);
}
