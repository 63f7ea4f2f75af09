// Writes the fuzzers' dictionary (fuzz/tvsl.dict) to standard output: every keyword of the command
// table, the directives and declaration keywords, the translator's type words, functions and
// operators, the escapes of string literals, the header marker, byte 26 and the names of the
// variables the evaluate target defines. The test `fuzz.dictionary` compares the committed file
// with this program's output, so a new command reaches the fuzzers.
#include <cstdio>
#include <set>
#include <string>
#include <string_view>

#include "source/command_table.h"

namespace {

// clang-format off
constexpr std::string_view kDirectives[] = {
    "REM", "ON", "GOTO", "GOSUB", "#LINE", ":", ":L1", "LOCAL", "ARRAY",
    "CHAR", "UCHAR", "SHORT", "USHORT", "INT", "UINT", "LONG", "ULONG", "FLOAT", "DOUBLE",
    "STRING", "SLIST", "SIZEOF", "COPSIZE", "{", "}",
};
constexpr std::string_view kFunctions[] = {
    "abs(", "acos(", "asin(", "atan(", "atan2(", "ceil(", "cos(", "cosh(", "dms(", "exp(",
    "floor(", "fmod(", "hypot(", "log(", "log10(", "pow(", "sin(", "sinh(", "sqrt(", "tan(",
    "tanh(", "char", "uchar", "short", "ushort", "int", "uint", "long", "ulong", "float",
    "double",
};
constexpr std::string_view kOperators[] = {
    "+", "-", "*", "/", "%", "^", "~", "'", "\"", "==", "!=", "<", ">", "<=", ">=", "<<", ">>",
    "&", "&&", "|", "||", "#", "?", ":", "=", "(", ")", "[", "]", ",", "`", "$", "$$", "@",
    "0x", "1e", "1d", ".5",
};
constexpr std::string_view kEscapes[] = {
    "\\", "\\\n", "\\\r\n", "\\n", "\\t", "\\b", "\\f", "\\r", "\\\"", "\\101", "\\x41",
    "\r\n", "\r", "\t",
};
// The variables the evaluate target defines, and an index of each shape.
constexpr std::string_view kVariables[] = {
    "c", "uc", "s", "us", "i", "ui", "l", "ul", "f", "d", "ca", "uca", "sa", "usa", "ia", "uia",
    "la", "ula", "fa", "da", "m", "n", "$s", "$$l", "[1]", "[1][2]", "[1][1][1][1][1]",
};
// clang-format on

// The entry as a dictionary line: in double quotes, with backslash, quote and every byte that is
// no printable ASCII written as \xNN.
std::string Entry(std::string_view bytes) {
  std::string line = "\"";
  for (char ch : bytes) {
    auto c = static_cast<unsigned char>(ch);
    if (c == '\\' || c == '"' || c < ' ' || c > '~') {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      line += hex;
    } else {
      line += ch;
    }
  }
  return line + "\"";
}

}  // namespace

int main() {
  std::printf("# The fuzzers' dictionary, written by fuzz/make_dictionary.cpp: do not edit.\n");
  std::set<std::string> seen;
  auto add = [&](std::string_view bytes) {
    if (seen.insert(std::string(bytes)).second) std::printf("%s\n", Entry(bytes).c_str());
  };
  for (int row = 0; row < kCommandCount; ++row) add(CommandAt(row).keyword);
  for (std::string_view word : kDirectives) add(word);
  for (std::string_view word : kFunctions) add(word);
  for (std::string_view word : kOperators) add(word);
  for (std::string_view word : kEscapes) add(word);
  for (std::string_view word : kVariables) add(word);
  add(std::string_view("Tarvin\0", 7));
  add("\x1a");
  return 0;
}
