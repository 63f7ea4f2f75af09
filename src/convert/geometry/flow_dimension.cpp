/*
 * Routes a command by its code. The four flow-control commands are rebuilt from their keyword and
 * one argument, while the dimensions hand the whole file state to their own converters. Another
 * code writes nothing and takes no arguments.
 */
#include "convert/geometry/flow_dimension.h"

#include "convert/file_state.h"
#include "convert/geometry/circular_dimension.h"
#include "convert/geometry/linear_dimension.h"
#include "convert/geometry/places.h"

namespace {

enum FlowCode {
  kChain = 500,
  kDoSub = 501,
  kGoto = 502,
  kIf = 503,
  kCircularDimension = 505,
  kLinearDimension = 506,
};

}  // namespace

int ConvertFlowOrDimensionCommand(FileState& file, int code, int) {
  switch (code) {
    case kChain:
    case kDoSub:
    case kGoto:
    case kIf: {
      auto s = TakeStatement<1>(file.args);
      Write(file.out, "%s %s\n", s.text[0], s.text[1]);
      break;
    }
    case kCircularDimension:
      ConvertCircularDimension(file);
      break;
    case kLinearDimension:
      ConvertLinearDimension(file);
      break;
    default:
      break;
  }
  return 0;
}
