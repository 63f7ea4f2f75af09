#include "convert/dispatch.h"

#include <array>

#include "convert/control/control.h"
#include "convert/control/settings.h"
#include "convert/geometry/entity.h"
#include "convert/geometry/flow_dimension.h"

namespace {

using Converter = void (*)(FileState& file, int code, int count);

void DropStatement(FileState&, int, int) {}

// clang-format off
// Indexed by CommandFamily; each entry hands the converter the parts of the file it uses.
constexpr std::array<Converter, kCommandFamilyCount> kConverters = {
    /* kEntity    */ [](FileState& f, int code, int) { ConvertEntityCommand(f, code); },
    /* kSettings  */ [](FileState& f, int code, int count) { ConvertSettingsCommand(f, code, count); },
    /* kControl   */ [](FileState& f, int code, int count) { ConvertControlCommand(f, code, count); },
    /* kFlow      */ [](FileState& f, int code, int count) { ConvertFlowOrDimensionCommand(f, code, count); },
    /* kDimension */ [](FileState& f, int code, int count) {
                       if (code < 300) ConvertEntityCommand(f, code);
                       else if (code < 400) ConvertSettingsCommand(f, code, count);
                       else ConvertFlowOrDimensionCommand(f, code, count);
                     },
    /* kDropped   */ DropStatement,
};
// clang-format on
static_assert(static_cast<int>(CommandFamily::kDropped) == kCommandFamilyCount - 1);

}  // namespace

void ConvertStatement(FileState& file, const CommandEntry& command, int count) {
  kConverters[static_cast<int>(command.family)](file, command.code, count);
}
