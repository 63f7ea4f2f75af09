#include "convert/dispatch.h"

#include <array>

#include "convert/control/control.h"
#include "convert/control/flow_control.h"
#include "convert/control/settings.h"
#include "convert/dimension/dimension.h"
#include "convert/geometry/entity.h"

namespace {

using Converter = void (*)(FileState& file, int code, int count);

void DropStatement(FileState&, int, int) {}

// clang-format off
// Indexed by CommandFamily; each entry hands the converter the parts of the file it uses.
constexpr std::array<Converter, kCommandFamilyCount> kConverters = {
    /* kEntity    */ [](FileState& f, int code, int) { ConvertEntityCommand(f.out, f.args, code); },
    /* kSettings  */ [](FileState& f, int code, int count) {
      ConvertSettingsCommand(f.out, f.args, f.run.ordinate, code, count);
    },
    /* kControl   */ [](FileState& f, int code, int count) {
      ConvertControlCommand(f.out, f.args, f.run.options, code, count);
    },
    /* kFlow      */ [](FileState& f, int, int) { ConvertFlowCommand(f.out, f.args); },
    /* kDimension */ [](FileState& f, int code, int) {
      ConvertDimensionCommand(f.out, f.args, f.run.ordinate, code);
    },
    /* kDropped   */ DropStatement,
};
// clang-format on
static_assert(static_cast<int>(CommandFamily::kDropped) == kCommandFamilyCount - 1);

}  // namespace

void ConvertStatement(FileState& file, const CommandEntry& command, int count) {
  kConverters[static_cast<int>(command.family)](file, command.code, count);
}
