#include "convert/notes.h"

#include <initializer_list>

#include "base/writer.h"
#include "convert/statement_output.h"

namespace {

// The texts of the notes, and beside them what each note tells the user to do: the message of the
// review mark the note leaves on its statement.
constexpr const char* kDefaultMatrixUsed = "// The default Matrix number of 0 is being used.  You";
constexpr const char* kMayCreateMatrix = "// may need to create a Matrix and change this number to";
constexpr char kDefaultMatrixAdvice[] =
    "Matrix 0 is used by default: create a Matrix and change the number if needed";

constexpr char kReservedMatrixAdvice[] =
    "Matrix numbers below 9 are reserved: choose another number";

constexpr Format kFillColorValue{
    "// FILLCOLOR is now done as RGB values so original value of %d\n"};
constexpr char kFillColorAdvice[] =
    "the old fill colour does not apply: give an RGB fill colour and check Matrix 0";

constexpr char kAngularDimensionAdvice[] =
    "ANGDIM is commented out: give the reference line its depth and uncomment it";
constexpr char kOrdinateDimensionAdvice[] =
    "ORDDIM became BASEDIM: complete the commented BASEDIM group and uncomment it";
constexpr char kCircularDimensionAdvice[] =
    "CIRDIM lost its attribute arrays: check the converted CIRDIM";
constexpr char kLinearDimensionAdvice[] =
    "LINDIM is commented out: check the LINDIM or CHAMFDIM form and uncomment it";

// Writes each line followed by a line break.
void WriteLines(Writer& out, std::initializer_list<const char*> lines) {
  for (const char* line : lines) Write<"%s\n">(out, line);
}

// The tip header on a line of its own, marking the statement with `advice`.
void WriteTipHeaderLine(Writer& out, const char* advice) {
  WriteTipHeader(out, advice);
  WriteText(out, kLineEnd);
}

}  // namespace

void WriteDefaultMatrixNote(Writer& out) {
  // The sentence runs into the announcement of the original command, which has no line of its
  // own here: deliberate, users' converted files have it so.
  WriteTipHeaderLine(out, kDefaultMatrixAdvice);
  WriteLines(out, {kDefaultMatrixUsed, kMayCreateMatrix,
                   "// avoid possible unintended behavior Original TVSL command:"});
}

void WriteReservedMatrixNote(Writer& out) {
  WriteTipHeaderLine(out, kReservedMatrixAdvice);
  WriteLines(out, {"// Matrix numbers less than 9 are now reserved for system views.  You",
                   "// should change this number to avoid possible unintended behavior."});
  WriteOriginalCommandLine(out, kReservedMatrixAdvice);
}

void WriteFillColorNote(Writer& out, int32_t fill) {
  WriteTipHeaderLine(out, kFillColorAdvice);
  WriteLines(out, {kDefaultMatrixUsed, kMayCreateMatrix, "// avoid possible unintended behavior."});
  Write<kFillColorValue>(out, fill);
  WriteLines(out, {"// does not apply", ""});
}

void WriteAngularDimensionNote(Writer& out) {
  WriteTipHeaderLine(out, kAngularDimensionAdvice);
  WriteLines(out, {kDimensionsChanged, kDimensionsDiffer,
                   "// are all different.  NOTE that the reference line now requires that",
                   "// the depth be specified, thus increasing the array to 6 elements.",
                   "// As a result, we have commented out the converted command.  This",
                   "// will allow the command to be read by the current version of TVSL.",
                   "// Please refer to the ANGDIM entry in the provided TVSL help file."});
  WriteOriginalCommandLine(out, kAngularDimensionAdvice);
  // The empty line after the announcement is deliberate: users' converted files have it.
  WriteText(out, kLineEnd);
}

void WriteOrdinateDimensionNote(Writer& out) {
  // The lines of this tip run together into one, with an empty line after the announcement of
  // the original command: deliberate, users' converted files have it so.
  WriteTipHeader(out, kOrdinateDimensionAdvice);
  for (const char* piece :
       {kDimensionsChanged, kDimensionsDiffer,
        "// are all different.  ORDDIM commands have all changed to BASEDIM and",
        "// have a very different interface than in prior versions.",
        "// Please refer to the BASEDIM entry in the provided TVSL help file."}) {
    WriteText(out, piece);
  }
  WriteOriginalCommandLine(out, kOrdinateDimensionAdvice);
  WriteText(out, kLineEnd);
}

void WriteCircularDimensionNote(Writer& out) {
  WriteTipHeaderLine(out, kCircularDimensionAdvice);
  WriteLines(out, {kDimensionsChanged, kDimensionsDiffer,
                   "// are all different.  As a result, we have removed the attribute",
                   "// arrays from the original command.  This will allow the command to",
                   "// be read by the current version of TVSL.",
                   "// Please refer to the CIRDIM entry in the provided TVSL help file."});
  WriteOriginalCommandLine(out, kCircularDimensionAdvice);
}

void WriteLinearDimensionNote(Writer& out) {
  WriteTipHeaderLine(out, kLinearDimensionAdvice);
  WriteLines(out,
             {kDimensionsChanged, kDimensionsDiffer,
              "// are all different.  Chamfer dimensions are now a unique entity in",
              "// TARVIN, so if your command was trying to make a Chamfer style linear",
              "// dimension, it is changed to CHAMFDIM.",
              "// NOTE that the reference line now requires that the depth be",
              "// specified, thus increasing the array to 6 elements.",
              "// As a result, we have commented out the converted command.",
              "// Please refer to the LINDIM or CHAMFDIM entry in the provided TVSL help file."});
  WriteOriginalCommandLine(out, kLinearDimensionAdvice);
}

void WriteOriginalCommandLine(Writer& out, const char* advice) {
  MarkReview(out, ReviewKind::kCommented, advice);
  WriteText(out, kOriginalCommandLine);
}
