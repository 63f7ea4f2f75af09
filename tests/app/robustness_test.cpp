// Malformed sources of every kind must convert without a crash, a hang or a sanitizer report.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "convert/convert_file.h"
#include "source/command_table.h"

namespace {

// A small deterministic generator, so a failing input can be rebuilt from its seed.
struct Random {
  uint64_t state;
  uint32_t Next() {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<uint32_t>(state >> 33);
  }
  uint32_t Below(uint32_t n) { return Next() % n; }
};

const char* const kPieces[] = {
    " ",        "\t",      "\n",   "\r\n", "\r",  ",",     ",,", "(",  ")",    "[",     "]",
    "=",        "==",      "\"",   "`",    "\\",  "\\\n",  "'",  "$",  "$$",   "@",     "#LINE",
    "REM",      "ON",      "GOTO", ":",    ":L",  "0",     "1",  "-7", "1e",   "0x",    ".",
    "2.5",      "x",       "$s",   "$$l",  "INT", "ARRAY", "{",  "}",  "\x1a", "\\101", "sin(",
    "COPSIZE(", "SIZEOF(", "+",    "*",    "/0",  "%",     "^",  "?",  ":"};

std::string MakeSource(Random& random) {
  std::string text;
  int pieces = 1 + static_cast<int>(random.Below(120));
  for (int i = 0; i < pieces; ++i) {
    switch (random.Below(4)) {
      case 0:
        text += CommandAt(static_cast<int>(random.Below(kCommandCount))).keyword;
        break;
      case 1:
        text += static_cast<char>(random.Below(256));
        break;
      default:
        text += kPieces[random.Below(sizeof kPieces / sizeof kPieces[0])];
        break;
    }
  }
  return text;
}

}  // namespace

TEST(Robustness, RandomSourcesConvert) {
  ConverterState run;  // shared, as in a real run over many files
  for (uint64_t seed = 1; seed <= 3000; ++seed) {
    Random random{seed};
    std::string source = MakeSource(random);
    std::string output = ConvertText(run, source);
    ASSERT_LT(output.size(), 64 * (source.size() + 64)) << "seed " << seed;
  }
}

TEST(Robustness, LongAndDeepInputs) {
  ConverterState run;
  const std::string inputs[] = {
      std::string(10000, 'a') + " = 1\n",
      "x = " + std::string(5000, '(') + "1" + std::string(5000, ')') + "\n",
      "CIRCLE " + std::string(5000, '1') + ",2,3,4\n",
      "PRINT \"" + std::string(8000, 'q'),
      "CALL f" + std::string(300, ',') + "\n",
      "INT " + std::string(4000, 'a') + "[1]\n",
      std::string(3000, '\\') + "\n",
  };
  for (const std::string& input : inputs) ConvertText(run, input);
}
