#include "convert/notes.h"

#include <initializer_list>

#include "base/writer.h"
#include "convert/statement_output.h"

namespace {

constexpr const char* kDefaultMatrixUsed = "// The default Matrix number of 0 is being used.  You";
constexpr const char* kMayCreateMatrix = "// may need to create a Matrix and change this number to";

constexpr const char* kFillColorValue =
    "// FILLCOLOR is now done as RGB values so original value of %d\n";

// Writes each line followed by a line break.
void WriteLines(Writer& out, std::initializer_list<const char*> lines) {
  for (const char* line : lines) Write(out, "%s\n", line);
}

}  // namespace

void WriteDefaultMatrixNote(Writer& out) {
  // The sentence runs into the announcement of the original command, which has no line of its
  // own here: deliberate, users' converted files have it so.
  WriteLines(out, {kTipHeader, kDefaultMatrixUsed, kMayCreateMatrix,
                   "// avoid possible unintended behavior Original TVSL command:"});
}

void WriteReservedMatrixNote(Writer& out) {
  WriteLines(out,
             {kTipHeader, "// Matrix numbers less than 9 are now reserved for system views.  You",
              "// should change this number to avoid possible unintended behavior."});
  WriteOriginalCommandLine(out);
}

void WriteFillColorNote(Writer& out, int32_t fill) {
  WriteLines(out, {kTipHeader, kDefaultMatrixUsed, kMayCreateMatrix,
                   "// avoid possible unintended behavior."});
  Write(out, kFillColorValue, fill);
  WriteLines(out, {"// does not apply", ""});
}

void WriteAngularDimensionNote(Writer& out) {
  WriteLines(out, {kTipHeader, kDimensionsChanged, kDimensionsDiffer,
                   "// are all different.  NOTE that the reference line now requires that",
                   "// the depth be specified, thus increasing the array to 6 elements.",
                   "// As a result, we have commented out the converted command.  This",
                   "// will allow the command to be read by the current version of TVSL.",
                   "// Please refer to the ANGDIM entry in the provided TVSL help file."});
  WriteOriginalCommandLine(out);
  // The empty line after the announcement is deliberate: users' converted files have it.
  WriteText(out, kLineEnd);
}

void WriteOrdinateDimensionNote(Writer& out) {
  // The lines of this tip run together into one, with an empty line after the announcement of
  // the original command: deliberate, users' converted files have it so.
  for (const char* piece :
       {kTipHeader, kDimensionsChanged, kDimensionsDiffer,
        "// are all different.  ORDDIM commands have all changed to BASEDIM and",
        "// have a very different interface than in prior versions.",
        "// Please refer to the BASEDIM entry in the provided TVSL help file."}) {
    WriteText(out, piece);
  }
  WriteOriginalCommandLine(out);
  WriteText(out, kLineEnd);
}

void WriteCircularDimensionNote(Writer& out) {
  WriteLines(out, {kTipHeader, kDimensionsChanged, kDimensionsDiffer,
                   "// are all different.  As a result, we have removed the attribute",
                   "// arrays from the original command.  This will allow the command to",
                   "// be read by the current version of TVSL.",
                   "// Please refer to the CIRDIM entry in the provided TVSL help file."});
  WriteOriginalCommandLine(out);
}

void WriteLinearDimensionNote(Writer& out) {
  WriteLines(out,
             {kTipHeader, kDimensionsChanged, kDimensionsDiffer,
              "// are all different.  Chamfer dimensions are now a unique entity in",
              "// TARVIN, so if your command was trying to make a Chamfer style linear",
              "// dimension, it is changed to CHAMFDIM.",
              "// NOTE that the reference line now requires that the depth be",
              "// specified, thus increasing the array to 6 elements.",
              "// As a result, we have commented out the converted command.",
              "// Please refer to the LINDIM or CHAMFDIM entry in the provided TVSL help file."});
  WriteOriginalCommandLine(out);
}

void WriteOriginalCommandLine(Writer& out) {
  WriteText(out, kOriginalCommandLine);
}
