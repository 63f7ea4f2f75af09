/*
 * Brings three argument layouts to one POLYLINE form. Each converter takes its leading arguments,
 * marks what the new statement loses or shows differently, writes a note and the statement head,
 * and leaves the rest to WritePolylineTail, which also gets the fill value.
 */
#include "convert/geometry/polygon.h"

#include "convert/losses.h"
#include "convert/notes.h"
#include "convert/places.h"
#include "convert/tail_writers.h"

namespace {

constexpr int kClosedPolygonType = 2;  // POLYGON first argument that asks for mode 3
constexpr int kClosedMode = 3;
constexpr int kOpenMode = 2;

}  // namespace

void ConvertPolygon(Writer& out, ArgumentStack& args) {
  auto s = TakeStatement<4>(args);
  // A first argument of 2 gives mode 3; any other value, 0 and 1 included, gives mode 2.
  int mode = s.value[1] == kClosedPolygonType ? kClosedMode : kOpenMode;
  int32_t fill = s.value[2];
  MarkReplaced(out, args, s.text[1], mode == kClosedMode ? "mode 3" : "mode 2");
  MarkWrittenAsValue(out, args, s.text[2], fill);
  MarkWrittenAsValue(out, args, s.text[3], s.value[3]);
  WriteFillColorNote(out, fill);
  // The third argument moves to the front and is written as its value; the fourth keeps its text.
  Write<"POLYLINE %d, %s, %d">(out, s.value[3], s.text[4], mode);
  WritePolylineTail(out, args, fill);
}

void ConvertVPolygon(Writer& out, ArgumentStack& args) {
  auto s = TakeStatement<4>(args);
  MarkLeftOut(out, args, s.text[1]);
  MarkWrittenAsValue(out, args, s.text[2], s.value[2]);
  MarkWrittenAsValue(out, args, s.text[3], s.value[3]);
  WriteDefaultMatrixNote(out);
  Write<"POLYLINE %d, %s">(out, s.value[3], s.text[4]);
  // The real and the first optional integer are dropped.
  for (const char* dropped : TakeTexts<2>(args)) MarkLeftOut(out, args, dropped);
  // The two dropped arguments must be off the stack by now, or the tail would start with them.
  WritePolylineTail(out, args, s.value[2]);
}

void ConvertPolyline(Writer& out, ArgumentStack& args) {
  auto s = TakeStatement<7>(args);
  for (int k : {3, 5, 6}) MarkLeftOut(out, args, s.text[k]);
  MarkWrittenAsValue(out, args, s.text[7], s.value[7]);
  WriteReservedMatrixNote(out);
  // The comma after the keyword is deliberate: users' converted files have "POLYLINE, 4, ...".
  Write<"%s, %s, %s, %s">(out, s.text[0], s.text[1], s.text[2], s.text[4]);
  WritePolylineTail(out, args, s.value[7]);
}
