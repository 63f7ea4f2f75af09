#include "convert/convert_file.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>

namespace {
std::string Convert(std::string_view source) {
  ConverterState run;
  return ConvertText(run, source);
}
}  // namespace

TEST(ConvertFile, HeaderMarkerIsSkippedOnlyWhenExact) {
  using namespace std::string_literals;
  EXPECT_EQ(Convert("Tarvin\0x = 1\n"s), "x = 1\n");
  EXPECT_EQ(Convert("Tarvin\0"s), "");
  EXPECT_EQ(Convert("tarvin\0x = 1\n"s).substr(0, 6), "tarvin");
  EXPECT_EQ(Convert("Tarvin\nx = 1\n").substr(0, 6), "Tarvin");
  EXPECT_EQ(Convert("x=1\n"), "x=1\n");
  EXPECT_EQ(Convert(""), "");
}

TEST(ConvertFile, InterruptEndsTheFileBeforeItsNextStatement) {
  ConverterState run;
  volatile std::sig_atomic_t interrupted = 1;
  ConversionInputs inputs;
  inputs.interrupt = &interrupted;
  EXPECT_EQ(ConvertText(run, "x = 1\n", inputs), "");
}

TEST(ConvertFile, StatementWhoseArgumentsCannotBeCollectedLeavesTheLastArgumentRead) {
  struct Case {
    const char* source;
    const char* converted;
  } cases[] = {
      // Required arguments missing: a blank and the last argument replace the statement.
      {"LINE 1,2\nx = 1\n", " 2\nx = 1\n"},
      // An empty required argument reports nothing; the rest of the line is the next statement.
      {"LINE 1,,3\nx = 1\n", "3\nx = 1\n"},
      {"LINE 1), 2\nx = 1\n", " 1)\n, 2\nx = 1\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Convert(c.source), c.converted) << c.source;
}
