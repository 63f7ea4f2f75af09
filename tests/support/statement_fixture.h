// Converts statements written as source text through the whole pipeline (reader, classifier,
// collector, dispatch and converter), so a converter that reads the wrong argument position or
// field for its command's real signature fails. The run-wide state carries from one statement to
// the next, as it does from one file to the next in a run.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "convert/convert_file.h"

struct StatementFixture {
  ConverterState run;

  // The converted text of `source` (one statement or several, with their line ends).
  std::string Convert(std::string_view source) { return ConvertText(run, source); }
};

// One statement (or several) as it stands in a source, with its line ends, and its conversion.
struct ConversionCase {
  std::string_view source;
  std::string converted;
};

// Converts each case's source on its own, in a fresh run, and compares the converted text.
inline void CheckConversions(const std::vector<ConversionCase>& cases) {
  for (const ConversionCase& c : cases) {
    StatementFixture f;
    EXPECT_EQ(f.Convert(c.source), c.converted) << c.source;
  }
}
