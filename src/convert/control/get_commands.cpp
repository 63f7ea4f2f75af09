#include "convert/control/get_commands.h"

#include <cstdio>
#include <string>

#include "convert/file_state.h"
#include "convert/control/control_output.h"
#include "convert/control/cursor_args.h"
#include "convert/control/option_list.h"

namespace {

enum GetCode {
  kGetKey = 405,
  kGetAll = 409,
  kGetEnt = 410,
  kGetEntXy = 412,
  kGetFlt = 413,
  kGetInt = 414,
  kGetMenu = 415,
  kGetNext = 416,
  kGetPlane = 417,
  kGetStr = 419,
  kGetView = 420,
  kGetColor = 432,
  kGetCur = 434,
  kGetLtype = 436,
  kGetEntId = 438,
};

// Follows the tip header.
constexpr char kViewsTip[] =
    "\n"
    "// Views have changed significantly in the new version.  They have\n"
    "// broken down into two distinct objects, CPlane and DispView.  Each\n"
    "// of these has it's own function for retreiving it's matrix data\n"
    "// The two calls are GETCPLANE and GETDISPVIEW respectively.  Please\n"
    "// refer to the TVSL help file for information about these to\n"
    "// determine which call is appropriate for this situation.\n";
constexpr char kViewNumber[] = "%ld";
constexpr char kEntityAtPosition[] = "%s %s, %s %s";
constexpr char kGetIntStatement[] = "GETINT %s, %s, %s";
constexpr char kGetDblStatement[] = "GETDBL %s, %s, %s";
constexpr char kLineTypeCopy[] = "// %s %s, %s, %s\n";
constexpr char kLineStyleStatement[] = "GETLSTYLE %s, %s, %s\n";

constexpr int kFirstOption = 3;  // GETFLT, GETINT and GETSTR: prompt, value, variable, options

// ", %s" with the text of the argument under the cursor when it is non-empty.
void WriteIfGiven(FileState& file) {
  const char* text = TakeText(file.args);
  if (text[0] != '\0') WriteNextArgument(file.out, text);
}

// GETFLT, GETINT and GETSTR: the copy of the old statement with its options, then the new
// statement with the option string.
void ConvertPromptedGet(FileState& file, int code, const char* k) {
  ArgumentStack& args = file.args;
  auto [a1, a2, a3] = TakeTexts<3>(args);
  std::string variable = code == kGetStr ? std::string(", ") + a3 : a3;
  if (code == kGetStr) {
    Write(file.out, kCommentThree, k, a1, a2, variable.c_str());
  } else {
    Write(file.out, kHeaderCommentThree, kOriginalHeader, k, a1, a2, a3);
  }
  CollectOptionSlots(file);
  if (code != kGetInt && PeekRecord(args).int_value != 0)
    WriteNextArgument(file.out, TakeText(args));
  WriteText(file.out, kLineEnd);
  if (code == kGetInt) Write(file.out, kGetIntStatement, a1, a2, a3);
  if (code == kGetFlt) Write(file.out, kGetDblStatement, a1, a2, a3);
  if (code == kGetStr) Write(file.out, kKeywordThree, k, a1, a2, variable.c_str());
  WriteOptionString(file, OptionKindsAt(args, kFirstOption));
  if (code == kGetInt) WriteText(file.out, kLineEnd);
}

void ConvertGetPlane(FileState& file, const char* k) {
  auto [a1, a2, a3] = TakeTexts<3>(file.args);
  Write(file.out, kCommentTwo, k, a1, a2);
  if (a3[0] != '\0') WriteNextArgument(file.out, a3);
  WriteText(file.out, kLineEnd);
  Write(file.out, kKeywordOne, k, a1);
  if (a3[0] != '\0') WriteNextArgument(file.out, a3);
}

void ConvertGetView(FileState& file, const char* k) {
  char view[24];
  std::snprintf(view, sizeof view, kViewNumber, static_cast<long>(TakeRecord(file.args).int_value));
  const char* a2 = TakeText(file.args);
  WriteText(file.out, kTipHeader);
  WriteText(file.out, kViewsTip);
  Write(file.out, kHeaderCommentTwo, kOriginalHeader, k, view, a2);
}

void ConvertGetCur(FileState& file, const char* k) {
  auto [a1, a2, a3] = TakeTexts<3>(file.args);
  Write(file.out, kCommentThree, k, a1, a2, a3);
  WriteCursorComment(file);
  WriteText(file.out, kLineEnd);
  Write(file.out, kKeywordThree, k, a1, a2, a3);
  WriteCursorStatement(file);
}

void ConvertGetLineType(FileState& file, const char* k) {
  auto [a1, a2, a3] = TakeTexts<3>(file.args);
  Write(file.out, kLineTypeCopy, k, a1, a2, a3);
  Write(file.out, kLineStyleStatement, a1, a2, a3);
}

}  // namespace

bool ConvertGetCommand(FileState& file, int code, const char* k) {
  ArgumentStack& args = file.args;
  switch (code) {
    case kGetKey:
      Write(file.out, kKeywordBlank, k);
      Write(file.out, kKeywordBlank, TakeText(args));
      return true;
    case kGetAll:
      Write(file.out, kKeywordOne, k, TakeText(args));
      WriteIfGiven(file);
      return true;
    case kGetEnt:
    case kGetEntId: {
      const char* a1 = TakeText(args);
      Write(file.out, kKeywordTwo, k, a1, TakeText(args));
      WriteGivenArguments(file.out, args, 2, code == kGetEnt ? 6 : 5);
      return true;
    }
    case kGetEntXy: {
      const char* a1 = TakeText(args);
      const char* a2 = TakeText(args);
      Write(file.out, kEntityAtPosition, k, a1, a2, TakeText(args));
      WriteGivenArguments(file.out, args, 3, 9);
      return true;
    }
    case kGetNext:
      Write(file.out, kKeywordOne, k, TakeText(args));
      WriteGivenArguments(file.out, args, 1, 6);
      return true;
    case kGetFlt:
    case kGetInt:
    case kGetStr:
      ConvertPromptedGet(file, code, k);
      return true;
    case kGetMenu:
      ConvertGetMenu(file, k);
      return true;
    case kGetPlane:
      ConvertGetPlane(file, k);
      return true;
    case kGetView:
      ConvertGetView(file, k);
      return true;
    case kGetColor: {
      const char* a1 = TakeText(args);
      Write(file.out, kCommentTwo, k, a1, TakeText(args));
      WriteEmptyPlaces(file.out, 1);
      return true;
    }
    case kGetCur:
      ConvertGetCur(file, k);
      return true;
    case kGetLtype:
      ConvertGetLineType(file, k);
      return true;
    default:
      return false;
  }
}
