// Malformed sources of every kind must convert without a crash, a hang or a sanitizer report;
// every conversion returns an output of bounded size with a record that agrees with it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app_fixture.h"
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

// The largest output a source may give. The notes make short statements grow most: "CALL x" turns
// 7 bytes into 264, and every "IF" line whose arguments cannot be read (3 bytes) becomes a
// 212-byte note with the statement commented out behind it.
size_t OutputLimit(const std::string& source) {
  return 80 * source.size() + 1024;
}

// Converts sources one after the other in one run, as over many files.
struct Robustness : testing::Test {
  ConverterState run;

  // The conversion returned with an output within the limit; its review points lie on its lines,
  // in order, and a stopped file says why in its output.
  void ExpectConverted(const std::string& source, const std::string& what) {
    Writer out;
    FileRecord record = ConvertFile(run, {}, source, out);
    const std::string& output = out.buffer;
    EXPECT_LE(output.size(), OutputLimit(source)) << what;
    int lines = FinishedLines(out) + 1;
    int previous = 1;
    for (const ReviewPoint& point : record.review) {
      EXPECT_GE(point.output_line, previous) << what;
      EXPECT_LE(point.output_line, lines) << what;
      previous = point.output_line;
    }
    if (record.outcome != FileOutcome::kConverted) {
      EXPECT_NE(output.find("// The conversion of this file stopped here: " + record.stop_reason),
                std::string::npos)
          << what;
      ASSERT_FALSE(record.review.empty()) << what;
      EXPECT_EQ(record.review.back().kind, ReviewKind::kStopped) << what;
    }
  }
};

}  // namespace

TEST_F(Robustness, RandomSourcesConvert) {
  for (uint64_t seed = 1; seed <= 3000; ++seed) {
    Random random{seed};
    ExpectConverted(MakeSource(random), "seed " + std::to_string(seed));
    if (HasFailure()) return;
  }
}

TEST_F(Robustness, LongAndDeepInputs) {
  const std::string sources[] = {
      std::string(10000, 'a') + " = 1\n",
      "x = " + std::string(5000, '(') + "1" + std::string(5000, ')') + "\n",
      "CIRCLE " + std::string(5000, '1') + ",2,3,4\n",
      "PRINT \"" + std::string(8000, 'q'),
      "CALL f" + std::string(300, ',') + "\n",
      "INT " + std::string(4000, 'a') + "[1]\n",
      std::string(3000, '\\') + "\n",
  };
  for (const std::string& source : sources) ExpectConverted(source, source.substr(0, 12));
}

// Every command alone on its line, without arguments and with one, many times over: the
// statements whose conversion tips are longest next to their source.
TEST_F(Robustness, ShortStatementsOfEveryCommand) {
  for (int row = 0; row < kCommandCount; ++row) {
    const std::string keyword = CommandAt(row).keyword;
    for (const std::string& line : {keyword + "\n", keyword + " x\n"}) {
      ExpectConverted(line, line);
      std::string repeated;
      for (int i = 0; i < 100; ++i) repeated += line;
      ExpectConverted(repeated, "100 x " + line);
    }
  }
}
