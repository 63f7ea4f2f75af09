/*
 * Checks how output names are built, which names count as sources or earlier outputs, and how
 * paths are compared. The name tests work on strings and make no files. The last test builds
 * folders and links in a scratch directory and resolves each path in two ways, sharing one set of
 * resolved folders.
 */
#include "app/paths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "app/app_fixture.h"

TEST(OutputPath, BaseNameGainsConvBeforeTheExtension) {
  // Only a dot in the last component starts an extension, so old.dir/prog gets a plain suffix. The
  // last dot counts, even a leading one: .hidden has an empty stem and becomes _conv.hidden.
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
  // The two answers are independent: part_conv is an earlier output but no source, part_conv.tvs
  // is both. _conv must end the stem, so a_conv.b.tvs, whose stem is a_conv.b, does not count.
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

using ComparablePaths = ScratchDir;

// With the folders resolved once for the run, every path compares as when it is resolved whole:
// files, files to be made, links to folders and to files, dangling links, "..", missing folders.
TEST_F(ComparablePaths, FoldersResolvedOnceGiveWhatResolvingWholeGives) {
  ASSERT_EQ(mkdir(Path("real").c_str(), 0755), 0);
  Put("real/file.tvs", "x = 1\n");
  ASSERT_EQ(symlink(Path("real").c_str(), Path("link").c_str()), 0);
  ASSERT_EQ(symlink(Path("real/file.tvs").c_str(), Path("real/to_file.tvs").c_str()), 0);
  ASSERT_EQ(symlink(Path("real/none.tvs").c_str(), Path("real/dangling.tvs").c_str()), 0);
  const char* names[] = {
      "real/file.tvs",
      "real/file_conv.tvs",
      "link/file.tvs",
      "link/new_conv.tvs",
      "real/to_file.tvs",
      "real/dangling.tvs",
      "link/../real/file.tvs",
      "missing/x.tvs",
      "real/",
      "real/.",
      "real//file.tvs",
      "link",
  };
  ResolvedFolders folders;
  for (int round = 0; round < 2; ++round) {  // the second from the folders already resolved
    for (const char* name : names) {
      EXPECT_EQ(ComparablePath(Path(name), folders), ComparablePath(Path(name))) << name;
    }
  }
  // The loop would also pass if neither form followed links; this needs link/ and real/ to give
  // one path.
  EXPECT_EQ(ComparablePath(Path("link/file.tvs"), folders), ComparablePath(Path("real/file.tvs")));
  EXPECT_EQ(ComparablePath("/", folders), "/");
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  // A relative name depends on the working folder, so both forms are taken inside real. The whole
  // process shares that folder, so it is put back before the comparison.
  ASSERT_EQ(chdir(Path("real").c_str()), 0);
  std::string relative = ComparablePath("file.tvs", folders);
  std::string whole = ComparablePath("file.tvs");
  ASSERT_EQ(chdir(cwd), 0);
  EXPECT_EQ(relative, whole);
}
