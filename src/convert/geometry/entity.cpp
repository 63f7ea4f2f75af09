/*
 * Routes each entity command to its converter by command code. Commands whose leading arguments
 * stay as they were share one template here, which copies that head and then has the attribute
 * arguments rewritten. The others go to converters of their own, some of which serve two codes,
 * with a flag where they must tell them apart.
 */
#include "convert/geometry/entity.h"

#include <cstddef>

#include "convert/geometry/hatch.h"
#include "convert/geometry/leader_witness.h"
#include "convert/geometry/polygon.h"
#include "convert/geometry/spline.h"
#include "convert/geometry/text_label.h"
#include "convert/geometry/view_matrix.h"
#include "convert/places.h"
#include "convert/tail_writers.h"
#include "source/command_listing.h"

namespace {

// These must be compile-time constants because they are case labels below. The compiler rejects
// two cases with the same value, so a name that shares a code, as TEXT does with NOTE, gets no
// constant of its own.
constexpr int kPoint = CommandCode("POINT");
constexpr int kLine = CommandCode("LINE");
constexpr int kArc = CommandCode("ARC");
constexpr int kConic = CommandCode("CONIC");
constexpr int kSpline = CommandCode("SPLINE");
constexpr int kPolygon = CommandCode("POLYGON");
constexpr int kPolyline = CommandCode("POLYLINE");
constexpr int kNote = CommandCode("NOTE");  // and TEXT
constexpr int kLabel = CommandCode("LABEL");
constexpr int kLeader = CommandCode("LEADER");
constexpr int kWitness = CommandCode("WITNESS");
constexpr int kHatch = CommandCode("XHATCH");
constexpr int kFontNote = CommandCode("FNOTE");  // and FTEXT
constexpr int kView = CommandCode("VIEW");
constexpr int kCircle = CommandCode("CIRCLE");
constexpr int kViewLine = CommandCode("VLINE");
constexpr int kViewPoint = CommandCode("VPOINT");
constexpr int kSpline3 = CommandCode("SPLINE3");
constexpr int kViewPolygon = CommandCode("VPOLYGON");
constexpr int kNewHatch = CommandCode("NXHATCH");

// The commands whose first `HeadCount` arguments are written as they were and whose eight
// attribute arguments follow in the new form.
template <std::size_t HeadCount>
void ConvertWithKeptHead(Writer& out, ArgumentStack& args) {
  // The count is a template parameter because TakeStatement takes its size at compile time.
  auto s = TakeStatement<HeadCount>(args);
  WriteKeptHead(out, s, HeadCount);
  WriteAttributeTail(out, args);
}

}  // namespace

void ConvertEntityCommand(Writer& out, ArgumentStack& args, int code) {
  switch (code) {
    case kPoint:
    case kViewPoint:
      // The number says how many arguments come before the attributes: 3 puts the eight attributes
      // at arguments 4 to 11, and the 6 used for LINE and ARC puts them at 7 to 14. A wrong number
      // would mix head arguments with attributes.
      ConvertWithKeptHead<3>(out, args);
      break;
    case kLine:
    case kViewLine:
    case kArc:
      ConvertWithKeptHead<6>(out, args);
      break;
    case kConic:
      ConvertWithKeptHead<11>(out, args);
      break;
    case kCircle:
      ConvertWithKeptHead<4>(out, args);
      break;
    case kNote:
    case kFontNote:
      // The flag is true for FNOTE and FTEXT, false for NOTE and TEXT.
      ConvertNote(out, args, code == kFontNote);
      break;
    case kLabel:
      ConvertLabel(out, args);
      break;
    case kLeader:
    case kWitness:
      ConvertLeaderOrWitness(out, args, code == kLeader);
      break;
    case kView:
      ConvertView(out, args);
      break;
    case kSpline:
    case kSpline3:
      ConvertSpline(out, args);
      break;
    case kPolygon:
      ConvertPolygon(out, args);
      break;
    case kViewPolygon:
      ConvertVPolygon(out, args);
      break;
    case kPolyline:
      ConvertPolyline(out, args);
      break;
    case kHatch:
    case kNewHatch:
      ConvertHatch(out, args);
      break;
    // A code without a case writes nothing and leaves the arguments untouched.
    default:
      break;
  }
}
