#include "convert/geometry/entity.h"

#include "convert/file_state.h"
#include "convert/geometry/hatch.h"
#include "convert/geometry/leader_witness.h"
#include "convert/places.h"
#include "convert/geometry/polygon.h"
#include "convert/geometry/spline.h"
#include "convert/tail_writers.h"
#include "convert/geometry/text_label.h"
#include "convert/geometry/view_matrix.h"

namespace {

enum EntityCode {
  kPoint = 1,
  kLine = 2,
  kArc = 3,
  kConic = 4,
  kSpline = 5,
  kPolygon = 6,
  kPolyline = 7,
  kNote = 15,
  kLabel = 16,
  kLeader = 17,
  kWitness = 18,
  kHatch = 19,
  kFontNote = 22,
  kView = 129,
  kCircle = 256,
  kViewLine = 257,
  kViewPoint = 258,
  kSpline3 = 259,
  kViewPolygon = 260,
  kNewHatch = 261,
};

constexpr const char* kHeadOfSix = "%s %s, %s, %s, %s, %s, %s";
constexpr const char* kConicHead = "%s %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s";

// The commands whose leading reals are written as they were and whose eight attribute
// arguments follow in the new form.
int ConvertPoint(FileState& file) {
  auto s = TakeStatement<3>(file.args);
  Write(file.out, kHeadOfThree, s.text[0], s.text[1], s.text[2], s.text[3]);
  return WriteAttributeTail(file.out, file.args);
}

int ConvertLine(FileState& file) {
  auto s = TakeStatement<6>(file.args);
  Write(file.out, kHeadOfSix, s.text[0], s.text[1], s.text[2], s.text[3], s.text[4], s.text[5],
        s.text[6]);
  return WriteAttributeTail(file.out, file.args);
}

int ConvertConic(FileState& file) {
  auto s = TakeStatement<11>(file.args);
  Write(file.out, kConicHead, s.text[0], s.text[1], s.text[2], s.text[3], s.text[4], s.text[5],
        s.text[6], s.text[7], s.text[8], s.text[9], s.text[10], s.text[11]);
  return WriteAttributeTail(file.out, file.args);
}

int ConvertCircle(FileState& file) {
  auto s = TakeStatement<4>(file.args);
  Write(file.out, "%s %s, %s, %s, %s", s.text[0], s.text[1], s.text[2], s.text[3], s.text[4]);
  return WriteAttributeTail(file.out, file.args);
}

// A family converter's failure (a non-zero result) becomes -1.
int FamilyResult(int result) {
  return result == 0 ? 0 : -1;
}

}  // namespace

int ConvertEntityCommand(FileState& file, int code) {
  switch (code) {
    case kPoint:
    case kViewPoint:
      ConvertPoint(file);
      return 0;
    case kLine:
    case kViewLine:
    case kArc:
      ConvertLine(file);
      return 0;
    case kConic:
      ConvertConic(file);
      return 0;
    case kCircle:
      ConvertCircle(file);
      return 0;
    case kNote:
    case kFontNote:
      ConvertNote(file, code == kFontNote);
      return 0;
    case kLabel:
      ConvertLabel(file);
      return 0;
    case kLeader:
    case kWitness:
      ConvertLeaderOrWitness(file, code == kLeader);
      return 0;
    case kView:
      ConvertView(file);
      return 0;
    case kSpline:
    case kSpline3:
      return FamilyResult(ConvertSpline(file));
    case kPolygon:
      return FamilyResult(ConvertPolygon(file));
    case kViewPolygon:
      return FamilyResult(ConvertVPolygon(file));
    case kPolyline:
      return FamilyResult(ConvertPolyline(file));
    case kHatch:
    case kNewHatch:
      return FamilyResult(ConvertHatch(file));
    default:
      return 0;
  }
}
