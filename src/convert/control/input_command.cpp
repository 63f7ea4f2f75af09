#include "convert/control/input_command.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "base/writer.h"
#include "convert/control/control_output.h"
#include "convert/losses.h"

namespace {

// The prompt is cut at 1300 characters. The collector keeps no literal that long (its written form
// has at most 251 characters), so no prompt reaches the cut today.
constexpr size_t kPromptLimit = 1300;
constexpr char kOpenPrompt[] = " \"";
constexpr char kOctalEscape[] = "\\%03o";
constexpr std::string_view kConversionLetters = "csdiouxeEfgG";

// The prompt as a literal's inner text that reads back as the same characters.
std::string EscapedPrompt(std::string_view prompt) {
  std::string escaped;
  for (char c : prompt) {
    auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '\n':
        escaped += "\\n";
        break;
      case '\r':
        escaped += "\\r";
        break;
      case '\t':
        escaped += "\\t";
        break;
      case '"':
        escaped += "\\\"";
        break;
      case '\\':
        escaped += "\\\\";
        break;
      default:
        if (byte < 0x20 || byte == 0x7f) {
          char octal[8];
          std::snprintf(octal, sizeof octal, kOctalEscape, byte);
          escaped += octal;
        } else {
          escaped += c;
        }
    }
  }
  return escaped;
}

// Reads the conversion specification that starts after a '%' at `i` and moves `i` past it. True
// when it assigns a value to a variable.
bool ScanConversion(std::string_view prompt, size_t& i) {
  bool assigns = true;
  while (i < prompt.size()) {
    char c = prompt[i++];
    if ((c >= '0' && c <= '9') || c == 'h' || c == 'l') continue;
    if (c == '*') {
      assigns = false;
      continue;
    }
    if (c == '[') {
      size_t close = prompt.find(']', i);
      if (close == std::string_view::npos) {
        i = prompt.size();
        return false;
      }
      i = close + 1;
      return assigns;
    }
    return assigns && kConversionLetters.find(c) != std::string_view::npos;
  }
  return false;
}

}  // namespace

void ConvertInputCommand(Writer& out, ArgumentStack& args, const char* keyword, int count) {
  WriteText(out, keyword);
  const ArgumentRecord& first = TakeRecord(args);
  std::string_view prompt = first.text_copy ? first.text_copy : "";
  prompt = prompt.substr(0, kPromptLimit);
  WriteText(out, kOpenPrompt);
  WriteText(out, EscapedPrompt(prompt));
  WriteText(out, kQuote);

  int variables_left = count - 1;
  for (size_t i = 0; i < prompt.size() && variables_left > 0;) {
    if (prompt[i++] != '%') continue;
    if (!ScanConversion(prompt, i)) continue;
    --variables_left;
    WriteNextArgument(out, TakeText(args));
  }
  MarkRestLeftOut(out, args);  // the variables no conversion of the prompt assigns
}
