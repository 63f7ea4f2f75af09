#include "convert/control/control.h"

#include <array>
#include <span>

#include "base/writer.h"
#include "convert/control/call_command.h"
#include "convert/control/get_commands.h"
#include "convert/control/input_command.h"
#include "convert/losses.h"
#include "convert/statement_output.h"
#include "source/command_listing.h"
#include "source/statement_input.h"

namespace {

constexpr int kWait = CommandCode("WAIT");
constexpr int kExec = CommandCode("EXEC");
constexpr int kExit = CommandCode("EXIT");
constexpr int kAbort = CommandCode("ABORT");
constexpr int kDelEnt = CommandCode("DELENT");
constexpr int kCode = CommandCode("CODE");
constexpr int kClose = CommandCode("CLOSE");
constexpr int kClear = CommandCode("CLEAR");
constexpr int kGetEntM = CommandCode("GETENTM");
constexpr int kGetPos = CommandCode("GETPOS");
constexpr int kInput = CommandCode("INPUT");
constexpr int kPause = CommandCode("PAUSE");
constexpr int kPrint = CommandCode("PRINT");
constexpr int kPrompt = CommandCode("PROMPT");
constexpr int kRead = CommandCode("READ");
constexpr int kWrite = CommandCode("WRITE");
constexpr int kCall = CommandCode("CALL");
constexpr int kSprint = CommandCode("SPRINT");
constexpr int kGetGroup = CommandCode("GETGROUP");
constexpr int kClearSel = CommandCode("CLEARSEL");
constexpr int kGetEnv = CommandCode("GETENV");
constexpr int kReadDev = CommandCode("READDEV");
constexpr int kGetLwidth = CommandCode("GETLWIDTH");
constexpr int kClearHst = CommandCode("CLEARHST");
constexpr int kBread = CommandCode("BREAD");
constexpr int kBwrite = CommandCode("BWRITE");
constexpr int kAddCop = CommandCode("ADDCOP");
constexpr int kAddCtype = CommandCode("ADDCTYPE");
constexpr int kCmove = CommandCode("CMOVE");
constexpr int kCread = CommandCode("CREAD");
constexpr int kCwrite = CommandCode("CWRITE");
constexpr int kDelCop = CommandCode("DELCOP");
constexpr int kDelCtype = CommandCode("DELCTYPE");
constexpr int kGetCop = CommandCode("GETCOP");
constexpr int kInqCtype = CommandCode("INQCTYPE");
constexpr int kInqTcode = CommandCode("INQTCODE");
constexpr int kCdeOpen = CommandCode("CDEOPEN");
constexpr int kCdeClose = CommandCode("CDECLOSE");
constexpr int kSetStrSz = CommandCode("SETSTRSZ");

constexpr char kDeleteAll[] = " -1";
constexpr Format kNotImplemented{"// WARNING: %s has NOT been implemented"};

// What the user must do about each statement that needs a human.
constexpr char kCodeAdvice[] = "CODE is removed: check that nothing depended on it";
constexpr char kExecAdvice[] = "EXEC lost its first argument: check the converted EXEC";
constexpr char kReadAdvice[] = "READ is commented out: rewrite it with the new file commands";
constexpr char kReadDeviceAdvice[] =
    "READDEV is commented out: rewrite it with the new device commands";
constexpr char kClearHistoryAdvice[] = "CLEARHST is commented out: remove it or rewrite it";

// The commands the new dialect has no counterpart for, and what the user must do about each.
struct Unimplemented {
  int code;
  const char* advice;
};
// clang-format off
constexpr std::array kUnimplemented = {
    Unimplemented{kGetEnv,   "GETENV has no equivalent: remove it or replace it"},
    Unimplemented{kBread,    "BREAD has no equivalent: remove it or replace it"},
    Unimplemented{kBwrite,   "BWRITE has no equivalent: remove it or replace it"},
    Unimplemented{kCmove,    "CMOVE has no equivalent: remove it or replace it"},
    Unimplemented{kCread,    "CREAD has no equivalent: remove it or replace it"},
    Unimplemented{kCwrite,   "CWRITE has no equivalent: remove it or replace it"},
    Unimplemented{kSetStrSz, "SETSTRSZ has no equivalent: remove it or replace it"},
    Unimplemented{kAddCop,   "ADDCOP has no equivalent: remove it or replace it"},
    Unimplemented{kAddCtype, "ADDCTYPE has no equivalent: remove it or replace it"},
    Unimplemented{kInqCtype, "INQCTYPE has no equivalent: remove it or replace it"},
    Unimplemented{kInqTcode, "INQTCODE has no equivalent: remove it or replace it"},
    Unimplemented{kGetCop,   "GETCOP has no equivalent: remove it or replace it"},
    Unimplemented{kDelCtype, "DELCTYPE has no equivalent: remove it or replace it"},
};
// clang-format on

// Commands written back with the first `kept` of their arguments as they were. With none kept the
// keyword keeps the blank its arguments would follow, and a command that `ends_line` writes its
// own line end, so an empty line follows it: users' files have both forms.
struct PassThrough {
  int code;
  int kept;
  bool ends_line = false;
};
constexpr int kMostKept = 3;
// clang-format off
constexpr std::array kPassThrough = {
    PassThrough{kWait, 1},      PassThrough{kExit, 0},     PassThrough{kAbort, 0},
    PassThrough{kClose, 1},     PassThrough{kGetEntM, 2},  PassThrough{kGetPos, 2},
    PassThrough{kGetGroup, 1},  PassThrough{kCdeOpen, 1},  PassThrough{kClearSel, 1},
    PassThrough{kCdeClose, 1},  PassThrough{kDelCop, 1},   PassThrough{kGetLwidth, 3, true},
};
// clang-format on

bool ConvertPassThrough(Writer& out, ArgumentStack& args, int code, const char* k) {
  for (const PassThrough& row : kPassThrough) {
    if (row.code != code) continue;
    const auto a = TakeTexts<kMostKept>(args);
    if (row.kept == 0) {
      Write<kKeywordWrittenBack>(out, k);
    } else {
      WriteText(out, k);
      WriteArgumentList(out, std::span(a).first(static_cast<std::size_t>(row.kept)));
    }
    for (std::size_t i = static_cast<std::size_t>(row.kept); i < a.size(); ++i) {
      MarkLeftOut(out, args, a[i]);
    }
    MarkRestLeftOut(out, args);
    if (row.ends_line) WriteText(out, kLineEnd);
    return true;
  }
  return false;
}

void ConvertExec(Writer& out, ArgumentStack& args, const char* k) {
  auto [a1, a2] = TakeTexts<2>(args);
  WriteText(out, kOriginalControlCommandLine);
  WriteStatementAsComment(out, kExecAdvice, k, {a1, a2});
  WriteText(out, kLineEnd);
  WriteStatement(out, k, {a2});
}

// CLEAR: the keyword, then `count` argument texts, separated by ", ".
void ConvertClear(Writer& out, ArgumentStack& args, const char* k, int count) {
  Write<kKeywordWrittenBack>(out, k);
  for (int i = 0; i < count; ++i) {
    const char* text = TakeText(args);
    if (i == 0) {
      WriteText(out, text);
    } else {
      WriteNextArgument(out, text);
    }
  }
}

// PAUSE, PRINT, PROMPT and SPRINT: the first argument, then the following ones up to the first
// empty one.
void ConvertItemList(Writer& out, ArgumentStack& args, const char* k) {
  Write<kKeywordWrittenBack>(out, k);
  WriteText(out, TakeText(args));
  for (const char* text = TakeText(args); text[0] != '\0'; text = TakeText(args))
    WriteNextArgument(out, text);
  MarkRestLeftOut(out, args);  // those after an empty one
}

// READ is kept as a comment; its keyword is followed by a comma, and the record count by its
// value: users' files have this form.
void ConvertRead(Writer& out, ArgumentStack& args, const char* k) {
  MarkReview(out, ReviewKind::kCommented, kReadAdvice);
  Write<kComment>(out, k);
  WriteNextArgument(out, TakeText(args));
  const ArgumentRecord& count = TakeRecord(args);
  MarkWrittenAsValue(out, args, count.text.data(), count.int_value);
  Write<kIntegerPlace>(out, count.int_value);
  MarkRestLeftOut(out, args);  // the variables
}

void ConvertWrite(Writer& out, ArgumentStack& args, const char* k, int count) {
  auto [a1, a2] = TakeTexts<2>(args);
  WriteStatement(out, k, {a1, a2});
  for (int i = 2; i < count; ++i) WriteNextArgument(out, TakeText(args));
}

// READDEV is kept as a comment with its four required arguments and three more in their places;
// the last one only when it is given.
void ConvertReadDevice(Writer& out, ArgumentStack& args, const char* k) {
  auto a = TakeTexts<7>(args);
  WriteStatementAsComment(out, kReadDeviceAdvice, k, {a[0], a[1], a[2], a[3], a[4], a[5], a[6]});
  const char* a8 = TakeText(args);
  if (a8[0] != '\0') WriteNextArgument(out, a8);
}

// The advice for a command the new dialect has no counterpart for; null for any other command.
const char* UnimplementedAdvice(int code) {
  for (const Unimplemented& row : kUnimplemented) {
    if (row.code == code) return row.advice;
  }
  return nullptr;
}

// The commands the new dialect has no counterpart for: a warning comment, and for some of them
// the old statement commented out on the same line.
bool ConvertNotImplemented(Writer& out, ArgumentStack& args, int code, const char* k) {
  const char* advice = UnimplementedAdvice(code);
  if (advice == nullptr) return false;
  MarkReview(out, ReviewKind::kWarning, advice);
  if (code == kDelCtype) {
    // The comment mark doubled, the keyword in lower case whatever it was, and the line end
    // twice: users' files have this form.
    Write<"// // %s WARNING: delctype has NOT been implemented\n">(out, TakeText(args));
    return true;
  }
  // The copy of the statement follows the warning on the same line, with no break between
  // them: users' files have this form.
  Write<kNotImplemented>(out, k);
  if (code == kAddCop) {
    // ADDCOP's copy has no comma between its arguments: users' files have this form.
    auto [a1, a2] = TakeTexts<2>(args);
    Write<"// %s %s %s">(out, k, a1, a2);
  } else if (code == kAddCtype || code == kInqCtype || code == kInqTcode) {
    auto [a1, a2] = TakeTexts<2>(args);
    WriteStatementAsComment(out, advice, k, {a1, a2});
  } else if (code == kGetCop) {
    WriteStatementAsComment(out, advice, k, {TakeText(args)});
    for (const char* text = TakeText(args); text[0] != '\0'; text = TakeText(args))
      WriteNextArgument(out, text);
  }
  return true;
}

}  // namespace

void ConvertControlCommand(Writer& out, ArgumentStack& args, OptionState& options, int code,
                           int count) {
  if (code == kCode) {
    MarkReview(out, ReviewKind::kDropped, kCodeAdvice);
    return;  // CODE disappears, line end and all
  }
  const char* k = TakeText(args);
  if (ConvertPassThrough(out, args, code, k) || ConvertGetCommand(out, args, options, code, k) ||
      ConvertNotImplemented(out, args, code, k)) {
    WriteText(out, kLineEnd);
    return;
  }
  switch (code) {
    case kExec:
      ConvertExec(out, args, k);
      break;
    case kDelEnt: {
      // DELENT's argument is of the kSecondInteger class: its value is in int_value2.
      WriteText(out, k);
      const ArgumentRecord& entity = TakeRecord(args);
      if (entity.int_value2 == -1) {
        MarkReplaced(out, args, entity.text.data(), "-1");
        WriteText(out, kDeleteAll);
      } else {
        MarkLeftOut(out, args, entity.text.data());
      }
      break;
    }
    case kClear:
      ConvertClear(out, args, k, count);
      break;
    case kInput:
      ConvertInputCommand(out, args, k, count);
      break;
    case kPause:
    case kPrint:
    case kPrompt:
    case kSprint:
      ConvertItemList(out, args, k);
      break;
    case kRead:
      ConvertRead(out, args, k);
      break;
    case kWrite:
      ConvertWrite(out, args, k, count);
      break;
    case kCall:
      ConvertCallCommand(out, args, k);
      break;
    case kReadDev:
      ConvertReadDevice(out, args, k);
      break;
    case kClearHst: {
      MarkReview(out, ReviewKind::kCommented, kClearHistoryAdvice);
      Write<kComment>(out, k);
      const char* a1 = TakeText(args);
      if (a1[0] != '\0') Write<kFirstArgument>(out, a1);
      break;
    }
    default:
      break;
  }
  WriteText(out, kLineEnd);
}
