#include "convert/control/settings.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "base/ascii.h"
#include "base/writer.h"
#include "convert/losses.h"
#include "convert/ordinate_state.h"
#include "convert/statement_output.h"
#include "source/command_listing.h"

namespace {

constexpr int kSetNote = CommandCode("SETNOTE");
constexpr int kAuto = CommandCode("AUTO");
constexpr int kHalf = CommandCode("HALF");
constexpr int kDoubleScale = CommandCode("DBLSCL");
constexpr int kRedraw = CommandCode("REDRAW");
constexpr int kScale = CommandCode("SCALE");
constexpr int kWindow = CommandCode("WINDOW");
constexpr int kLevels = CommandCode("LEVELS");
constexpr int kMode = CommandCode("MODE");
constexpr int kClearScreen = CommandCode("CLS");
constexpr int kSet = CommandCode("SET");
constexpr int kGroup = CommandCode("GROUP");
constexpr int kPalette = CommandCode("PALETTE");
constexpr int kSetCursor = CommandCode("SETCUR");
constexpr int kPlotRange = CommandCode("PRANGE");
constexpr int kDefineAttributes = CommandCode("DEFATTR");
constexpr int kSetAttributes = CommandCode("SETATTR");
constexpr int kDrawEntity = CommandCode("DRAWENT");

constexpr int kSetValueLimit = 25;  // SET carries at most this many values after its name

// What the user must do about each statement that needs a human.
constexpr char kTextSettingsAdvice[] =
    "SETNOTE and SETTEXT are removed: give the text settings on each NOTE or TEXT";
constexpr char kRedrawAdvice[] = "REDRAW has no equivalent: remove it or replace it";
constexpr char kClearScreenAdvice[] = "CLS has no equivalent: remove it or replace it";
constexpr char kLevelsAdvice[] =
    "LEVELS is kept as a remark: rewrite it with the new level commands";
constexpr char kCollectAdvice[] =
    "SET collect is kept as a remark: remove it once the BASEDIM group is done";
constexpr char kGroupAdvice[] = "GROUP is kept as a remark: rewrite it with the new group commands";
constexpr char kSetCursorAdvice[] =
    "SETCUR is kept as a remark: rewrite it with the new cursor commands";
constexpr char kPlotRangeAdvice[] =
    "PRANGE is kept as a remark: rewrite it with the new plot commands";
constexpr char kDrawEntityAdvice[] =
    "DRAWENT is not needed: issue NOTESTATE where the entity must show";

// Follows the tip header line. "Original TVSL command" stands here without its colon, and the
// copy of the statement below it starts with two blanks: users' files have this form.
constexpr char kDrawEntityTipBody[] =
    "// TVSL no longer needs to draw an individual entities.  However,\n"
    "// entities created by TVSL may not show up in the display until a\n"
    "// NOTESTATE command is issued.\n"
    "// Original TVSL command\n"
    "// ";

// How PRANGE's reals are written.
constexpr char kPrintedReal[] = "%f";

double RealValue(const ArgumentRecord& record) {
  return record.real_value ? *record.real_value : 0.0;
}

// The integer a text begins with: optional white space and sign, then decimal digits; 0 when
// there are none. A value beyond the 32-bit range is held at the nearest limit.
int32_t LeadingInteger(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && IsAsciiBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int64_t value = 0;
  for (; i < text.size() && IsAsciiDigit(text[i]); ++i) {
    value = std::min<int64_t>(value * 10 + (text[i] - '0'), int64_t{INT32_MAX} + 1);
  }
  if (negative) value = -value;
  return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// REDRAW and CLS have no counterpart: a warning and the statement as a REM line.
void ConvertNotImplemented(Writer& out, ArgumentStack& args, const char* advice) {
  MarkReview(out, ReviewKind::kWarning, advice);
  const char* keyword = TakeText(args);
  Write<"REM **** WARNING: %s has NOT been implemented\n">(out, keyword);
  Write<kRemark>(out, keyword);
  const char* a1 = TakeText(args);
  if (a1[0] != '\0') Write<kFirstArgument>(out, a1);
}

// The scale factor moves from the end to the front, written as its value.
void ConvertScale(Writer& out, ArgumentStack& args) {
  const auto a = TakeStatementTexts<3>(args);
  const ArgumentRecord& scale = TakeRecord(args);
  const IntegerText factor = IntegerAsText(scale.int_value);
  MarkWrittenAsValue(out, args, scale.text.data(), factor.data());
  WriteStatement(out, a[0], {factor.data(), a[1], a[2], a[3]});
}

// Each corner of the new form has an empty place after its two coordinates.
void ConvertWindow(Writer& out, ArgumentStack& args) {
  const auto a = TakeStatementTexts<5>(args);
  Write<"%s %s, %s, , %s, %s, , %s">(out, a[0], a[1], a[2], a[3], a[4], a[5]);
}

void ConvertLevels(Writer& out, ArgumentStack& args) {
  const auto a = TakeStatementTexts<3>(args);
  WriteStatementAsRemark(out, kLevelsAdvice, a[0], {a[1], a[2]});
  if (a[3][0] != '\0') WriteNextArgument(out, a[3]);
}

// SET name[, value[, further values]]; SET collect opens or closes an ordinate dimension group
// and is kept only as a REM line. An empty value followed by further values stays as an empty
// place, so that the further values are not lost.
void ConvertSet(Writer& out, ArgumentStack& args, OrdinateState& ordinate, int count) {
  const char* keyword = TakeText(args);
  const char* name = TakeText(args);
  const bool collect = CompareNoCase(name, "collect") == 0;
  if (collect) {
    WriteStatementAsRemark(out, kCollectAdvice, keyword, {name});
  } else {
    WriteStatement(out, keyword, {name});
  }
  const int values = std::min(count - 1, kSetValueLimit);
  const bool value_given = ArgumentGiven(ArgumentKind(args, 1));
  if (values <= 0 || (!value_given && values == 1)) return;
  const char* value = TakeText(args);
  WriteNextArgument(out, value);
  if (collect && value_given) SetCollectState(ordinate, LeadingInteger(value));
  for (int i = 1; i < values; ++i) WriteNextArgument(out, TakeText(args));
  MarkRestLeftOut(out, args);  // the values past the limit
}

// The flag is kept only by its value, and only when it is not 0.
void ConvertSetCursor(Writer& out, ArgumentStack& args) {
  const auto a = TakeStatementTexts<2>(args);
  WriteStatementAsRemark(out, kSetCursorAdvice, a[0], {a[1], a[2]});
  const ArgumentRecord& flag = TakeRecord(args);
  if (flag.int_value != 0) {
    MarkWrittenAsValue(out, args, flag.text.data(), flag.int_value);
    Write<kIntegerPlace>(out, flag.int_value);
  } else {
    MarkLeftOutUnlessZero(out, args, flag.text.data());
  }
}

// The two integers and the six reals by their values. No comma stands between the second integer
// and the first real: users' files have this form.
void ConvertPlotRange(Writer& out, ArgumentStack& args) {
  const char* keyword = TakeText(args);
  const ArgumentRecord& first_record = TakeRecord(args);
  const ArgumentRecord& second_record = TakeRecord(args);
  const IntegerText first = IntegerAsText(first_record.int_value);
  const IntegerText second = IntegerAsText(second_record.int_value);
  MarkWrittenAsValue(out, args, first_record.text.data(), first.data());
  MarkWrittenAsValue(out, args, second_record.text.data(), second.data());
  std::array<double, 6> r{};
  for (double& value : r) {
    const ArgumentRecord& real = TakeRecord(args);
    value = RealValue(real);
    std::array<char, 64> printed{};
    std::snprintf(printed.data(), printed.size(), kPrintedReal, value);
    MarkWrittenAsValue(out, args, real.text.data(), printed.data());
  }
  MarkReview(out, ReviewKind::kCommented, kPlotRangeAdvice);
  Write<"REM %s %s, %s %f, %f, %f, %f, %f, %f">(out, keyword, first.data(), second.data(), r[0],
                                                r[1], r[2], r[3], r[4], r[5]);
}

// The keyword and `count` arguments in order, unchanged (MODE, DEFATTR, SETATTR).
void ConvertArgumentList(Writer& out, ArgumentStack& args, int count) {
  const auto a = TakeStatementTexts<1>(args);
  WriteStatement(out, a[0], {a[1]});
  for (int i = 1; i < count; ++i) WriteNextArgument(out, TakeText(args));
}

// Entities need no drawing any more: the statement survives only as a comment behind a tip. The
// entity is DRAWENT's kSecondInteger argument, its value in int_value2.
void ConvertDrawEntity(Writer& out, ArgumentStack& args) {
  const char* keyword = TakeText(args);
  const ArgumentRecord& entity_record = TakeRecord(args);
  const int32_t entity = entity_record.int_value2;
  const ArgumentRecord& second_record = TakeRecord(args);
  const IntegerText second = IntegerAsText(second_record.int_value);
  const ArgumentRecord& third_record = TakeRecord(args);
  const int32_t third = third_record.int_value;
  MarkWrittenAsValue(out, args, entity_record.text.data(), entity);
  MarkWrittenAsValue(out, args, second_record.text.data(), second.data());
  MarkWrittenAsValue(out, args, third_record.text.data(), third);
  WriteTipHeader(out, kDrawEntityAdvice);
  WriteText(out, kLineEnd);
  WriteText(out, kDrawEntityTipBody);
  // The statement ends its own line, so an empty line follows it; users' files have it.
  Write<" %s %d, %s, %d\n">(out, keyword, entity, second.data(), third);
}

}  // namespace

void ConvertSettingsCommand(Writer& out, ArgumentStack& args, OrdinateState& ordinate, int code,
                            int count) {
  switch (code) {
    case kSetNote:
      MarkReview(out, ReviewKind::kDropped, kTextSettingsAdvice);
      break;
    case kAuto:
    case kHalf:
    case kDoubleScale: {
      const auto a = TakeStatementTexts<1>(args);
      WriteStatement(out, a[0], {a[1]});  // the keyword keeps its blank when a1 was left out
      break;
    }
    case kRedraw:
      ConvertNotImplemented(out, args, kRedrawAdvice);
      break;
    case kClearScreen:
      ConvertNotImplemented(out, args, kClearScreenAdvice);
      break;
    case kScale:
      ConvertScale(out, args);
      break;
    case kWindow:
      ConvertWindow(out, args);
      break;
    case kLevels:
      ConvertLevels(out, args);
      break;
    case kMode:
      ConvertArgumentList(out, args, 1);
      break;
    case kSet:
      ConvertSet(out, args, ordinate, count);
      break;
    case kGroup: {
      const auto a = TakeStatementTexts<3>(args);
      WriteStatementAsRemark(out, kGroupAdvice, a[0], {a[1], a[2], a[3]});
      break;
    }
    case kPalette: {
      const auto a = TakeStatementTexts<3>(args);
      WriteStatement(out, a[0], {a[1], a[2], a[3]});
      break;
    }
    case kSetCursor:
      ConvertSetCursor(out, args);
      break;
    case kPlotRange:
      ConvertPlotRange(out, args);
      break;
    case kDefineAttributes:
    case kSetAttributes:
      ConvertArgumentList(out, args, count);
      break;
    case kDrawEntity:
      ConvertDrawEntity(out, args);
      break;
    default:
      break;
  }
  WriteText(out, kLineEnd);
}
