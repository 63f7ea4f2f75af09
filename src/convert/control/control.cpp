#include "convert/control/control.h"

#include <array>
#include <string>

#include "convert/file_state.h"
#include "convert/control/call_command.h"
#include "convert/control/control_output.h"
#include "convert/control/get_commands.h"
#include "convert/control/input_command.h"

namespace {

enum ControlCode {
  kWait = 400,
  kExec = 401,
  kExit = 402,
  kAbort = 403,
  kDelEnt = 404,
  kCode = 406,
  kClose = 407,
  kClear = 408,
  kGetEntM = 411,
  kGetPos = 418,
  kInput = 421,
  kPause = 422,
  kPrint = 423,
  kPrompt = 424,
  kRead = 425,
  kWrite = 426,
  kCall = 427,
  kSprint = 428,
  kGetGroup = 429,
  kClearSel = 430,
  kGetEnv = 431,
  kReadDev = 433,
  kGetLwidth = 435,
  kClearHst = 437,
  kBread = 439,
  kBwrite = 440,
  kAddCop = 441,
  kAddCtype = 442,
  kCmove = 443,
  kCread = 444,
  kCwrite = 445,
  kDelCop = 446,
  kDelCtype = 447,
  kGetCop = 448,
  kInqCtype = 449,
  kInqTcode = 450,
  kCdeOpen = 451,
  kCdeClose = 452,
  kSetStrSz = 454,
};

constexpr char kDeleteAll[] = " -1";
constexpr char kReadValue[] = ", %d";
constexpr char kLineWidth[] = "%s %s, %s, %s\n";
constexpr char kDeviceCopy[] = "// %s %s, %s, %s, %s";
constexpr char kNotImplemented[] = "WARNING: %s has NOT been implemented";
constexpr char kCopyWords[] = "// %s %s %s";
constexpr char kCommentPrefix[] = "// ";
constexpr char kDelCtypeWarning[] = "WARNING: delctype has NOT been implemented";

// Commands written back with their arguments as they were; the format takes the keyword and up to
// three argument texts.
struct PassThrough {
  int code;
  const char* format;
};
constexpr std::array kPassThrough = {
    PassThrough{kWait, kKeywordOne},     PassThrough{kExit, kKeywordBlank},
    PassThrough{kAbort, kKeywordBlank},  PassThrough{kClose, kKeywordOne},
    PassThrough{kGetEntM, kKeywordTwo},  PassThrough{kGetPos, kKeywordTwo},
    PassThrough{kGetGroup, kKeywordOne}, PassThrough{kCdeOpen, kKeywordOne},
    PassThrough{kClearSel, kKeywordOne}, PassThrough{kCdeClose, kKeywordOne},
    PassThrough{kGetLwidth, kLineWidth}, PassThrough{kDelCop, kKeywordOne},
};

bool ConvertPassThrough(FileState& file, int code, const char* k) {
  for (const PassThrough& row : kPassThrough) {
    if (row.code != code) continue;
    auto [a1, a2, a3] = TakeTexts<3>(file.args);
    Write(file.out, row.format, k, a1, a2, a3);
    return true;
  }
  return false;
}

void ConvertExec(FileState& file, const char* k) {
  auto [a1, a2] = TakeTexts<2>(file.args);
  Write(file.out, kHeaderCommentTwo, kOriginalHeader, k, a1, a2);
  WriteText(file.out, kLineEnd);
  Write(file.out, kKeywordOne, k, a2);
}

// CLEAR: `count` argument texts, separated by ", ".
void WriteTextList(FileState& file, int count) {
  for (int i = 0; i < count; ++i) {
    const char* text = TakeText(file.args);
    if (i == 0) {
      Write(file.out, kPlain, text);
    } else {
      WriteNextArgument(file.out, text);
    }
  }
}

// PAUSE, PRINT, PROMPT and SPRINT: the first argument, then the following ones up to the first
// empty one.
void ConvertItemList(FileState& file, const char* k) {
  Write(file.out, kKeywordBlank, k);
  Write(file.out, kPlain, TakeText(file.args));
  for (const char* text = TakeText(file.args); text[0] != '\0'; text = TakeText(file.args))
    WriteNextArgument(file.out, text);
}

void ConvertWrite(FileState& file, const char* k, int count) {
  Write(file.out, kPlain, k);
  Write(file.out, kBlankArgument, TakeText(file.args));
  WriteNextArgument(file.out, TakeText(file.args));
  for (int i = 2; i < count; ++i) WriteNextArgument(file.out, TakeText(file.args));
}

void ConvertReadDevice(FileState& file, const char* k) {
  auto a = TakeTexts<4>(file.args);
  Write(file.out, kDeviceCopy, k, a[0], a[1], a[2], a[3]);
  for (int i = 0; i < 3; ++i) WriteNextArgument(file.out, TakeText(file.args));
  const char* a8 = TakeText(file.args);
  if (a8[0] != '\0') WriteNextArgument(file.out, a8);
}

// The commands the new dialect has no counterpart for: a warning comment, and for some of them
// the old statement commented out on the same line.
bool ConvertNotImplemented(FileState& file, int code, const char* k) {
  switch (code) {
    case kGetEnv:
    case kBread:
    case kBwrite:
    case kCmove:
    case kCread:
    case kCwrite:
    case kSetStrSz:
    case kAddCop:
    case kAddCtype:
    case kInqCtype:
    case kInqTcode:
    case kGetCop:
      break;
    case kDelCtype: {
      std::string text = std::string(kCommentPrefix) + TakeText(file.args);
      Write(file.out, kCommentOne, text.c_str(), kDelCtypeWarning);
      WriteText(file.out, kLineEnd);
      return true;
    }
    default:
      return false;
  }
  std::array<char, kArgumentTextCapacity + sizeof kNotImplemented> warning{};
  std::snprintf(warning.data(), warning.size(), kNotImplemented, k);
  Write(file.out, kComment, warning.data());
  if (code == kAddCop || code == kAddCtype || code == kInqCtype || code == kInqTcode) {
    const char* a1 = TakeText(file.args);
    Write(file.out, code == kAddCop ? kCopyWords : kCommentTwo, k, a1, TakeText(file.args));
  } else if (code == kGetCop) {
    Write(file.out, kCommentOne, k, TakeText(file.args));
    for (const char* text = TakeText(file.args); text[0] != '\0'; text = TakeText(file.args))
      WriteNextArgument(file.out, text);
  }
  return true;
}

}  // namespace

int ConvertControlCommand(FileState& file, int code, int count) {
  if (code == kCode) return 0;  // CODE disappears, line end and all
  ArgumentStack& args = file.args;
  const char* k = TakeText(args);
  if (ConvertPassThrough(file, code, k) || ConvertGetCommand(file, code, k) ||
      ConvertNotImplemented(file, code, k)) {
    WriteText(file.out, kLineEnd);
    return 0;
  }
  switch (code) {
    case kExec:
      ConvertExec(file, k);
      break;
    case kDelEnt:
      Write(file.out, kPlain, k);
      if (TakeRecord(args).int_value2 == -1) WriteText(file.out, kDeleteAll);  // a class-2 value
      break;
    case kClear:
      Write(file.out, kKeywordBlank, k);
      WriteTextList(file, count);
      break;
    case kInput:
      ConvertInputCommand(file, k, count);
      break;
    case kPause:
    case kPrint:
    case kPrompt:
    case kSprint:
      ConvertItemList(file, k);
      break;
    case kRead: {
      Write(file.out, kComment, k);
      WriteNextArgument(file.out, TakeText(args));
      Write(file.out, kReadValue, TakeRecord(args).int_value);
      break;
    }
    case kWrite:
      ConvertWrite(file, k, count);
      break;
    case kCall:
      ConvertCallCommand(file, k);
      break;
    case kReadDev:
      ConvertReadDevice(file, k);
      break;
    case kClearHst: {
      Write(file.out, kComment, k);
      const char* a1 = TakeText(args);
      if (a1[0] != '\0') Write(file.out, kBlankArgument, a1);
      break;
    }
    default:
      break;
  }
  WriteText(file.out, kLineEnd);
  return 0;
}
