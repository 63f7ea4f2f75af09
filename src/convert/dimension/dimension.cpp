#include "convert/dimension/dimension.h"

#include "base/writer.h"
#include "convert/dimension/angular_dimension.h"
#include "convert/dimension/circular_dimension.h"
#include "convert/dimension/general_dimension.h"
#include "convert/dimension/linear_dimension.h"
#include "convert/dimension/ordinate_dimension.h"
#include "convert/statement_output.h"
#include "source/command_listing.h"

namespace {

constexpr int kGeneralDimension = CommandCode("GENDIM");
constexpr int kAngularDimension = CommandCode("ANGDIM");
constexpr int kOrdinateDimension = CommandCode("ORDDIM");
constexpr int kCircularDimension = CommandCode("CIRDIM");
constexpr int kLinearDimension = CommandCode("LINDIM");

}  // namespace

void ConvertDimensionCommand(Writer& out, ArgumentStack& args, OrdinateState& ordinate, int code) {
  switch (code) {
    case kGeneralDimension:
      ConvertGeneralDimension(out, args);
      break;
    case kAngularDimension:
      ConvertAngularDimension(out, args);
      // The angular and ordinate dimensions end with one more line end, as the settings commands
      // they were converted with always did; users' files have the empty line.
      WriteText(out, kLineEnd);
      break;
    case kOrdinateDimension:
      ConvertOrdinateDimension(out, args, ordinate);
      WriteText(out, kLineEnd);
      break;
    case kCircularDimension:
      ConvertCircularDimension(out, args);
      break;
    case kLinearDimension:
      ConvertLinearDimension(out, args);
      break;
    default:
      break;
  }
}
