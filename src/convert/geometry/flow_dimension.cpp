// Placeholder until the flow and dimension converters land.
#include "convert/geometry/flow_dimension.h"

int ConvertFlowOrDimensionCommand(FileState&, int, int) {
  return 0;
}
