#include "convert/control/call_command.h"

#include <array>

#include "base/ascii.h"
#include "base/writer.h"
#include "convert/losses.h"
#include "convert/statement_output.h"

namespace {

constexpr int kCallArgumentCount = 7;  // the call arguments a2 to a8 that are looked at
using CallArguments = std::array<const char*, kCallArgumentCount>;

// The tip header is followed by a line that names the keyword as written.
constexpr char kCallTipOpen[] = "\n// \"";
constexpr char kCallTipRest[] =
    "\" has been removed in the new TVSL language.  These\n"
    "// functions are now part of TVSL directly, many of them have new\n"
    "// names in the TVSL language.\n";
constexpr char kCallAdvice[] = "CALL has been removed: call the function directly by its new name";

constexpr Format kDotprodFormat{"%s%s%s%s\n%s%s\n%s%s\n%s%s\n%s%s\n%s%s\n"};
constexpr char kDotprodAnnounce[] = "// New format for \"";
constexpr char kDotprodVectors[] =
    "\":\nCLEAR adVec1, adVec2\nDOUBLE adVec1[0], adVec2[0]\nARRAY adVec1[3]\nARRAY "
    "adVec2[3]\nadVec1[0] = ";
constexpr Format kDotprodCall{"DOTPROD %s, adVec1, adVec2\n"};

bool SameName(const char* name, const char* known) {
  return CompareNoCase(name, known) == 0;
}

// The new form of dotprod: its six coordinates go into two vectors.
void RewriteRemovedCall(Writer& out, const char* name, const CallArguments& a) {
  if (!SameName(name, "dotprod")) return;
  Write<kDotprodFormat>(out, kDotprodAnnounce, name, kDotprodVectors, a[0], "adVec1[1] = ", a[1],
                        "adVec1[2] = ", a[2], "adVec2[0] = ", a[3], "adVec2[1] = ", a[4],
                        "adVec2[2] = ", a[5]);
  Write<kDotprodCall>(out, a[6]);
}

}  // namespace

void ConvertCallCommand(Writer& out, ArgumentStack& args, const char* keyword) {
  WriteTipHeader(out, kCallAdvice);
  WriteText(out, kCallTipOpen);
  WriteText(out, keyword);
  WriteText(out, kCallTipRest);
  WriteText(out, kOriginalCommandLine);
  const char* name = TakeText(args);
  WriteStatementAsComment(out, kCallAdvice, keyword, {name});
  CallArguments arguments{};
  for (const char*& text : arguments) {
    text = TakeText(args);
    if (text[0] != '\0') WriteNextArgument(out, text);
  }
  MarkRestLeftOut(out, args);  // the arguments past those looked at
  // The copy ends its own line, so an empty line follows the statement: users' files have it.
  WriteText(out, kLineEnd);
  RewriteRemovedCall(out, name, arguments);
}
