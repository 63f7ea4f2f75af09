#include "convert/geometry/polygon.h"

#include "convert/file_state.h"
#include "convert/notes.h"
#include "convert/places.h"
#include "convert/tail_writers.h"

namespace {

constexpr int kClosedPolygonType = 2;  // POLYGON first argument that asks for mode 3
constexpr int kClosedMode = 3;
constexpr int kOpenMode = 2;

}  // namespace

int ConvertPolygon(FileState& file) {
  auto s = TakeStatement<4>(file.args);
  int mode = s.value[1] == kClosedPolygonType ? kClosedMode : kOpenMode;
  int32_t fill = s.value[2];
  WriteFillColorNote(file.out, fill);
  Write(file.out, "POLYLINE %d, %s, %d", s.value[3], s.text[4], mode);
  return WritePolylineTail(file.out, file.args, fill);
}

int ConvertVPolygon(FileState& file) {
  auto s = TakeStatement<4>(file.args);
  WriteDefaultMatrixNote(file.out);
  Write(file.out, "POLYLINE %d, %s", s.value[3], s.text[4]);
  TakeTexts<2>(file.args);  // the real and the first optional integer are dropped
  return WritePolylineTail(file.out, file.args, s.value[2]);
}

int ConvertPolyline(FileState& file) {
  auto s = TakeStatement<7>(file.args);
  WriteReservedMatrixNote(file.out);
  Write(file.out, "%s, %s, %s, %s", s.text[0], s.text[1], s.text[2], s.text[4]);
  return WritePolylineTail(file.out, file.args, s.value[7]);
}
