#include "convert/dimension/angular_dimension.h"

#include "convert/file_state.h"
#include "convert/statement_output.h"

namespace {

constexpr int kAngularArgumentCount = 11;

}  // namespace

void ConvertAngularDimension(FileState& file) {
  Writer& out = file.out;
  const auto a = TakeStatementTexts<kAngularArgumentCount>(file.args);
  Write(out, "%s\n%s\n%s\n%s\n%s\n%s\n%s\n%s\n%s\n", kTipHeader, kDimensionsChanged,
        kDimensionsDiffer, "// are all different.  NOTE that the reference line now requires that",
        "// the depth be specified, thus increasing the array to 6 elements.",
        "// As a result, we have commented out the converted command.  This",
        "// will allow the command to be read by the current version of TVSL.",
        "// Please refer to the ANGDIM entry in the provided TVSL help file.",
        kOriginalCommandLine);

  Write(out, "// %s %s, %s, %s, %s, %s, %s", a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
  for (int i = 7; i <= 11; ++i) WriteNextArgument(out, a[i]);
  WriteText(out, kLineEnd);

  WriteText(out, kNewSyntaxLine);
  WriteText(out, "// ");
  Write(out, "%s, 0, %s", a[0], a[6]);
  WriteNextArgument(out, a[4]);
  WriteEmptyPlaces(out, 1);
  for (int i = 1; i <= 3; ++i) WriteNextArgument(out, a[i]);
  WriteEmptyPlaces(out, 3);
  WriteNextArgument(out, a[5]);
  WriteEmptyPlaces(out, 4);
  for (int i = 8; i <= 11; ++i) WriteNextArgument(out, a[i]);
  WriteText(out, "\n\n");
}
