#include "convert/control/call_command.h"

#include <string>

#include "convert/file_state.h"
#include "convert/control/control_output.h"
#include "base/ascii.h"

namespace {

constexpr char kCallTipFormat[] = "%s%s%s";
constexpr char kCallTipOpen[] = "\n// \"";  // after the tip header
constexpr char kCallTipRest[] =
    "\" has been removed in the new TVSL language.  These\n"
    "// functions are now part of TVSL directly, many of them have new\n"
    "// names in the TVSL language.\n"
    "// Original TVSL command:\n";

constexpr char kDotprodFormat[] = "%s%s%s%s\n%s%s\n%s%s\n%s%s\n%s%s\n%s%s\n";
constexpr char kDotprodAnnounce[] = "// New format for \"";
constexpr char kDotprodVectors[] =
    "\":\nCLEAR adVec1, adVec2\nDOUBLE adVec1[0], adVec2[0]\nARRAY adVec1[3]\nARRAY "
    "adVec2[3]\nadVec1[0] = ";
constexpr char kDotprodCall[] = "DOTPROD %s, adVec1, adVec2\n";

bool SameName(const char* name, const char* known) {
  return CompareNoCase(name, known) == 0;
}

}  // namespace

int ConvertCallCommand(FileState& file, const char* keyword) {
  std::string opening = std::string(kTipHeader) + kCallTipOpen;
  Write(file.out, kCallTipFormat, opening.c_str(), keyword, kCallTipRest);
  const char* name = TakeText(file.args);
  Write(file.out, kCommentOne, keyword, name);
  CallArguments arguments{};
  for (const char*& text : arguments) {
    text = TakeText(file.args);
    if (text[0] != '\0') WriteNextArgument(file.out, text);
  }
  WriteText(file.out, kLineEnd);
  RewriteRemovedCall(file.out, name, arguments);
  return 0;
}

int RewriteRemovedCall(Writer& out, const char* name, const CallArguments& a) {
  if (SameName(name, "atan3") || SameName(name, "tvsv2sysv")) return 0;
  if (!SameName(name, "dotprod")) return 1;
  Write(out, kDotprodFormat, kDotprodAnnounce, name, kDotprodVectors, a[0], "adVec1[1] = ", a[1],
        "adVec1[2] = ", a[2], "adVec2[0] = ", a[3], "adVec2[1] = ", a[4], "adVec2[2] = ", a[5]);
  Write(out, kDotprodCall, a[6]);
  return 0;
}
