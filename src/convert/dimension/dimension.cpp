#include "convert/dimension/dimension.h"

#include "base/writer.h"
#include "convert/dimension/angular_dimension.h"
#include "convert/dimension/circular_dimension.h"
#include "convert/dimension/general_dimension.h"
#include "convert/dimension/linear_dimension.h"
#include "convert/dimension/ordinate_dimension.h"
#include "convert/file_state.h"
#include "convert/statement_output.h"
#include "source/command_listing.h"

namespace {

constexpr int kGeneralDimension = CommandCode("GENDIM");
constexpr int kAngularDimension = CommandCode("ANGDIM");
constexpr int kOrdinateDimension = CommandCode("ORDDIM");
constexpr int kCircularDimension = CommandCode("CIRDIM");
constexpr int kLinearDimension = CommandCode("LINDIM");

}  // namespace

void ConvertDimensionCommand(FileState& file, int code) {
  switch (code) {
    case kGeneralDimension:
      ConvertGeneralDimension(file);
      break;
    case kAngularDimension:
      ConvertAngularDimension(file);
      // The angular and ordinate dimensions end with one more line end, as the settings commands
      // they were converted with always did; users' files have the empty line.
      WriteText(file.out, kLineEnd);
      break;
    case kOrdinateDimension:
      ConvertOrdinateDimension(file);
      WriteText(file.out, kLineEnd);
      break;
    case kCircularDimension:
      ConvertCircularDimension(file);
      break;
    case kLinearDimension:
      ConvertLinearDimension(file);
      break;
    default:
      break;
  }
}
