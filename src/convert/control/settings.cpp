#include "convert/control/settings.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "convert/file_state.h"
#include "convert/ordinate_state.h"
#include "convert/statement_output.h"
#include "base/ascii.h"

namespace {

enum SettingsCode {
  kSetNote = 300,
  kAuto = 301,
  kHalf = 302,
  kDoubleScale = 303,
  kRedraw = 304,
  kScale = 305,
  kWindow = 306,
  kLevels = 307,
  kMode = 308,
  kClearScreen = 309,
  kSet = 310,
  kGroup = 311,
  kPalette = 312,
  kSetCursor = 313,
  kPlotRange = 314,
  kDefineAttributes = 315,
  kSetAttributes = 316,
  kDrawEntity = 317,
};

// Format texts that several commands share.
constexpr char kKeywordBlank[] = "%s ";
constexpr char kKeywordArgument[] = "%s %s";
constexpr char kRemKeywordTwoArguments[] = "REM %s %s, %s";
constexpr char kDecimal[] = "%d";

constexpr int kSetValueLimit = 25;  // SET carries at most this many values after its name

// Follows the tip header line.
constexpr char kDrawEntityTipBody[] =
    "// TVSL no longer needs to draw an individual entities.  However,\n"
    "// entities created by TVSL may not show up in the display until a\n"
    "// NOTESTATE command is issued.\n"
    "// Original TVSL command\n"
    "// ";

// An integer formatted for a "%s" place of a longer format.
using IntegerText = std::array<char, 16>;

IntegerText FormatInteger(const char* format, int32_t value) {
  IntegerText text{};
  std::snprintf(text.data(), text.size(), format, value);
  return text;
}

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

// K, then a1 when it was given.
void ConvertDisplayScale(FileState& file) {
  Write(file.out, kKeywordBlank, TakeText(file.args));
  const char* a1 = TakeText(file.args);
  if (a1[0] != '\0') Write(file.out, "%s", a1);
}

// REDRAW and CLS have no counterpart: a warning and the statement as a REM line.
void ConvertNotImplemented(FileState& file) {
  const char* keyword = TakeText(file.args);
  std::array<char, kArgumentTextCapacity + 64> warning{};
  std::snprintf(warning.data(), warning.size(), "**** WARNING: %s has NOT been implemented\n",
                keyword);
  Write(file.out, "REM %s", warning.data());
  Write(file.out, "REM %s", keyword);
  const char* a1 = TakeText(file.args);
  if (a1[0] != '\0') Write(file.out, " %s", a1);
}

// The scale factor moves from the end to the front.
void ConvertScale(FileState& file) {
  const auto a = TakeStatementTexts<3>(file.args);
  const IntegerText factor = FormatInteger("%i", TakeRecord(file.args).int_value);
  Write(file.out, kKeywordBlank, a[0]);
  Write(file.out, "%s, %s, %s, %s", factor.data(), a[1], a[2], a[3]);
}

void ConvertWindow(FileState& file) {
  const auto a = TakeStatementTexts<5>(file.args);
  Write(file.out, kKeywordBlank, a[0]);
  Write(file.out, "%s, %s, , %s, %s, , %s", a[1], a[2], a[3], a[4], a[5]);
}

void ConvertLevels(FileState& file) {
  const auto a = TakeStatementTexts<3>(file.args);
  Write(file.out, kRemKeywordTwoArguments, a[0], a[1], a[2]);
  if (a[3][0] != '\0') WriteNextArgument(file.out, a[3]);
}

// SET name[, value[, further values]]; SET collect opens or closes an ordinate dimension group
// and is kept only as a REM line. An empty value followed by further values stays as an empty
// place, so that the further values are not lost.
void ConvertSet(FileState& file, int count) {
  const char* keyword = TakeText(file.args);
  const char* name = TakeText(file.args);
  const bool collect = CompareNoCase(name, "collect") == 0;
  Write(file.out, collect ? "REM %s %s" : kKeywordArgument, keyword, name);
  const int values = std::min(count - 1, kSetValueLimit);
  const bool value_given = ArgumentGiven(ArgumentKind(file.args, 1));
  if (values <= 0 || (!value_given && values == 1)) return;
  const char* value = TakeText(file.args);
  WriteNextArgument(file.out, value);
  if (collect && value_given) SetCollectState(file.run.ordinate, LeadingInteger(value));
  for (int i = 1; i < values; ++i) WriteNextArgument(file.out, TakeText(file.args));
}

void ConvertSetCursor(FileState& file) {
  const auto a = TakeStatementTexts<2>(file.args);
  Write(file.out, kRemKeywordTwoArguments, a[0], a[1], a[2]);
  const int32_t flag = TakeRecord(file.args).int_value;
  if (flag != 0) Write(file.out, ", %d", flag);
}

void ConvertPlotRange(FileState& file) {
  const char* keyword = TakeText(file.args);
  const IntegerText first = FormatInteger(kDecimal, TakeRecord(file.args).int_value);
  const IntegerText second = FormatInteger(kDecimal, TakeRecord(file.args).int_value);
  std::array<double, 6> r{};
  for (double& value : r) value = RealValue(TakeRecord(file.args));
  Write(file.out, "REM %s %s, %s %f, %f, %f, %f, %f, %f", keyword, first.data(), second.data(),
        r[0], r[1], r[2], r[3], r[4], r[5]);
}

// The keyword and `count` arguments in order, unchanged (MODE, DEFATTR, SETATTR).
void ConvertArgumentList(FileState& file, int count) {
  const auto a = TakeStatementTexts<1>(file.args);
  Write(file.out, kKeywordArgument, a[0], a[1]);
  for (int i = 1; i < count; ++i) WriteNextArgument(file.out, TakeText(file.args));
}

// Entities need no drawing any more: the statement survives only as a comment behind a tip.
void ConvertDrawEntity(FileState& file) {
  const char* keyword = TakeText(file.args);
  const int32_t entity = TakeRecord(file.args).int_value2;
  const IntegerText second = FormatInteger(kDecimal, TakeRecord(file.args).int_value);
  const int32_t third = TakeRecord(file.args).int_value;
  const std::string tip = std::string(kTipHeader) + kLineEnd + kDrawEntityTipBody;
  Write(file.out, "%s %s %d, %s, %d\n", tip.c_str(), keyword, entity, second.data(), third);
}

}  // namespace

int ConvertSettingsCommand(FileState& file, int code, int count) {
  switch (code) {
    case kSetNote:
      break;
    case kAuto:
    case kHalf:
    case kDoubleScale:
      ConvertDisplayScale(file);
      break;
    case kRedraw:
    case kClearScreen:
      ConvertNotImplemented(file);
      break;
    case kScale:
      ConvertScale(file);
      break;
    case kWindow:
      ConvertWindow(file);
      break;
    case kLevels:
      ConvertLevels(file);
      break;
    case kMode:
      ConvertArgumentList(file, 1);
      break;
    case kSet:
      ConvertSet(file, count);
      break;
    case kGroup: {
      const auto a = TakeStatementTexts<3>(file.args);
      Write(file.out, "REM %s %s, %s, %s", a[0], a[1], a[2], a[3]);
      break;
    }
    case kPalette: {
      const auto a = TakeStatementTexts<3>(file.args);
      Write(file.out, "%s %s, %s, %s", a[0], a[1], a[2], a[3]);
      break;
    }
    case kSetCursor:
      ConvertSetCursor(file);
      break;
    case kPlotRange:
      ConvertPlotRange(file);
      break;
    case kDefineAttributes:
    case kSetAttributes:
      ConvertArgumentList(file, count);
      break;
    case kDrawEntity:
      ConvertDrawEntity(file);
      break;
    default:
      break;
  }
  WriteText(file.out, kLineEnd);
  return 0;
}
