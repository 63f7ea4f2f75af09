#include "convert/control/get_commands.h"

#include <string>

#include "base/writer.h"
#include "convert/control/control_output.h"
#include "convert/control/cursor_args.h"
#include "convert/control/option_list.h"
#include "convert/losses.h"
#include "source/command_listing.h"

namespace {

constexpr int kGetKey = CommandCode("GETKEY");
constexpr int kGetAll = CommandCode("GETALL");
constexpr int kGetEnt = CommandCode("GETENT");
constexpr int kGetEntXy = CommandCode("GETENTXY");
constexpr int kGetFlt = CommandCode("GETFLT");
constexpr int kGetInt = CommandCode("GETINT");
constexpr int kGetMenu = CommandCode("GETMENU");
constexpr int kGetNext = CommandCode("GETNEXT");
constexpr int kGetPlane = CommandCode("GETPLANE");
constexpr int kGetStr = CommandCode("GETSTR");
constexpr int kGetView = CommandCode("GETVIEW");
constexpr int kGetColor = CommandCode("GETCOLOR");
constexpr int kGetCur = CommandCode("GETCUR");
constexpr int kGetLtype = CommandCode("GETLTYPE");
constexpr int kGetEntId = CommandCode("GETENTID");

// Follows the tip header.
constexpr char kViewsTip[] =
    "\n"
    "// Views have changed significantly in the new version.  They have\n"
    "// broken down into two distinct objects, CPlane and DispView.  Each\n"
    "// of these has it's own function for retreiving it's matrix data\n"
    "// The two calls are GETCPLANE and GETDISPVIEW respectively.  Please\n"
    "// refer to the TVSL help file for information about these to\n"
    "// determine which call is appropriate for this situation.\n";

constexpr char kViewsAdvice[] =
    "views are split in two: replace GETVIEW with GETCPLANE or GETDISPVIEW";

constexpr int kFirstOption = 3;  // GETFLT, GETINT and GETSTR: prompt, value, variable, options

// What the user must do about the old statements kept as comments.
constexpr char kPromptedGetAdvice[] =
    "the options became one string: check the converted GETINT, GETDBL or GETSTR";
constexpr char kGetPlaneAdvice[] =
    "GETPLANE lost its second argument: check the converted GETPLANE";
constexpr char kGetColorAdvice[] =
    "GETCOLOR is commented out: rewrite it with the new colour commands";
constexpr char kGetCursorAdvice[] =
    "the GETCUR options became one string: check the converted GETCUR";
constexpr char kGetLineTypeAdvice[] = "GETLTYPE became GETLSTYLE: check the converted GETLSTYLE";

// ", %s" with the text of the argument under the cursor when it is non-empty.
void WriteIfGiven(Writer& out, ArgumentStack& args) {
  const char* text = TakeText(args);
  if (text[0] != '\0') WriteNextArgument(out, text);
}

// GETFLT, GETINT and GETSTR: the copy of the old statement with its options, then the new
// statement with the option string. GETSTR's copy and new form have an empty place before the
// variable, and GETSTR's copy comes without the line that announces it; GETINT ends its own line,
// so an empty line follows it. Users' files have these forms.
void ConvertPromptedGet(Writer& out, ArgumentStack& args, OptionState& options, int code,
                        const char* k) {
  auto [a1, a2, a3] = TakeTexts<3>(args);
  std::string variable = code == kGetStr ? std::string(kEmptyPlace) + a3 : a3;
  if (code != kGetStr) WriteText(out, kOriginalControlCommandLine);
  WriteStatementAsComment(out, kPromptedGetAdvice, k, {a1, a2, variable.c_str()});
  CollectOptionSlots(out, args, options);
  // The integer after the options is written only by GETFLT and GETSTR, and only when it is not 0.
  const ArgumentRecord& last = PeekRecord(args);
  if (code != kGetInt && last.int_value != 0) {
    WriteNextArgument(out, TakeText(args));
  } else {
    MarkLeftOutUnlessZero(out, args, last.text.data());
  }
  WriteText(out, kLineEnd);
  if (code == kGetInt) WriteStatement(out, "GETINT", {a1, a2, a3});
  if (code == kGetFlt) WriteStatement(out, "GETDBL", {a1, a2, a3});
  if (code == kGetStr) WriteStatement(out, k, {a1, a2, variable.c_str()});
  WriteOptionString(out, options, OptionKindsAt(args, kFirstOption));
  if (code == kGetInt) WriteText(out, kLineEnd);
}

void ConvertGetPlane(Writer& out, ArgumentStack& args, const char* k) {
  auto [a1, a2, a3] = TakeTexts<3>(args);
  WriteStatementAsComment(out, kGetPlaneAdvice, k, {a1, a2});
  if (a3[0] != '\0') WriteNextArgument(out, a3);
  WriteText(out, kLineEnd);
  WriteStatement(out, k, {a1});
  if (a3[0] != '\0') WriteNextArgument(out, a3);
}

// The view number is written by its value.
void ConvertGetView(Writer& out, ArgumentStack& args, const char* k) {
  const ArgumentRecord& view_record = TakeRecord(args);
  const IntegerText view = IntegerAsText(view_record.int_value);
  MarkWrittenAsValue(out, args, view_record.text.data(), view.data());
  const char* a2 = TakeText(args);
  WriteTipHeader(out, kViewsAdvice);
  WriteText(out, kViewsTip);
  WriteText(out, kOriginalControlCommandLine);
  WriteStatementAsComment(out, kViewsAdvice, k, {view.data(), a2});
}

void ConvertGetCur(Writer& out, ArgumentStack& args, OptionState& options, const char* k) {
  auto [a1, a2, a3] = TakeTexts<3>(args);
  WriteStatementAsComment(out, kGetCursorAdvice, k, {a1, a2, a3});
  WriteCursorComment(out, args, options);
  WriteText(out, kLineEnd);
  WriteStatement(out, k, {a1, a2, a3});
  WriteCursorStatement(out, args, options);
}

// GETLTYPE becomes GETLSTYLE, which ends its own line, so an empty line follows it: users' files
// have it.
void ConvertGetLineType(Writer& out, ArgumentStack& args, const char* k) {
  auto [a1, a2, a3] = TakeTexts<3>(args);
  WriteStatementAsComment(out, kGetLineTypeAdvice, k, {a1, a2, a3});
  WriteText(out, kLineEnd);
  WriteStatement(out, "GETLSTYLE", {a1, a2, a3});
  WriteText(out, kLineEnd);
}

}  // namespace

bool ConvertGetCommand(Writer& out, ArgumentStack& args, OptionState& options, int code,
                       const char* k) {
  switch (code) {
    case kGetKey:
      WriteStatement(out, k, {TakeText(args)});
      WriteText(out, " ");  // the blank after the key variable: users' files have it
      return true;
    case kGetAll:
      WriteStatement(out, k, {TakeText(args)});
      WriteIfGiven(out, args);
      return true;
    case kGetEnt:
    case kGetEntId: {
      auto [a1, a2] = TakeTexts<2>(args);
      WriteStatement(out, k, {a1, a2});
      WriteGivenArguments(out, args, 2, code == kGetEnt ? 6 : 5);
      return true;
    }
    case kGetEntXy: {
      // No comma between the position and the entity variable: users' files have this form.
      auto [a1, a2, a3] = TakeTexts<3>(args);
      Write<"%s %s, %s %s">(out, k, a1, a2, a3);
      WriteGivenArguments(out, args, 3, 9);
      return true;
    }
    case kGetNext:
      WriteStatement(out, k, {TakeText(args)});
      WriteGivenArguments(out, args, 1, 6);
      return true;
    case kGetFlt:
    case kGetInt:
    case kGetStr:
      ConvertPromptedGet(out, args, options, code, k);
      return true;
    case kGetMenu:
      ConvertGetMenu(out, args, options, k);
      return true;
    case kGetPlane:
      ConvertGetPlane(out, args, k);
      return true;
    case kGetView:
      ConvertGetView(out, args, k);
      return true;
    case kGetColor: {
      // GETCOLOR is kept as a comment that ends in an empty place.
      auto [a1, a2] = TakeTexts<2>(args);
      WriteStatementAsComment(out, kGetColorAdvice, k, {a1, a2});
      WriteEmptyPlaces(out, 1);
      MarkRestLeftOut(out, args);  // the two integers
      return true;
    }
    case kGetCur:
      ConvertGetCur(out, args, options, k);
      return true;
    case kGetLtype:
      ConvertGetLineType(out, args, k);
      return true;
    default:
      return false;
  }
}
