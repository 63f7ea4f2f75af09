#include "app/paths.h"

#include <gtest/gtest.h>

TEST(OutputPath, BaseNameGainsConvBeforeTheExtension) {
  const struct {
    const char* source;
    const char* output;
  } cases[] = {
      {"/src/part.tvs", "/src/part_conv.tvs"},
      {"prog", "prog_conv"},
      {"a.b.tvs", "a.b_conv.tvs"},
      {"old.dir/prog", "old.dir/prog_conv"},
      {"rel/dir/x.tvp", "rel/dir/x_conv.tvp"},
      {".hidden", "_conv.hidden"},
      {"dir/", "dir/_conv"},
  };
  for (const auto& c : cases) EXPECT_EQ(OutputPathFor(c.source), c.output) << c.source;
}

TEST(OutputPath, DirectoryOf) {
  EXPECT_EQ(DirectoryOf("/usr/bin/tvslconv"), "/usr/bin");
  EXPECT_EQ(DirectoryOf("tvslconv"), ".");
  EXPECT_EQ(DirectoryOf("/tvslconv"), "/");
}

TEST(SourceNames, ExtensionsInAnyCaseAndEarlierOutputs) {
  const struct {
    const char* name;
    bool source;
    bool converted;
  } cases[] = {
      {"part.tvs", true, false},      {"Part.TvP", true, false},
      {"part.tvs.bak", false, false}, {"part_conv.tvs", true, true},
      {"part_conv.TVP", true, true},  {"part_conv", false, true},
      {"a_conv.b.tvs", true, false},  {"x_conv/part.tvs", true, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HasSourceExtension(c.name), c.source) << c.name;
    EXPECT_EQ(IsConvertedName(c.name), c.converted) << c.name;
  }
}
