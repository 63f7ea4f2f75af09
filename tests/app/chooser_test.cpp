/*
 * Tests the file chooser by feeding it typed answers and checking its result, the list it printed
 * and the paths it chose. Each test starts from the same small folder, and Choose runs the chooser
 * once on temporary streams, keeping what was shown and chosen for the checks.
 */
#include "app/chooser.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/app_fixture.h"

namespace {

class ChooserTest : public ScratchDir {
 protected:
  void SetUp() override {
    ScratchDir::SetUp();
    for (const char* name :
         {"b.tvs", "a.tvp", "c.TVS", "notes.txt", "d.tvs", "b_conv.tvs", "c_conv.TVS"})
      Put(name, "");
    // The folder has to exist before Put can create a file in it.
    ASSERT_EQ(mkdir(Path("sub").c_str(), 0755), 0);
    Put("sub/inner.tvs", "");
  }
  // Answers the chooser with `answers` and returns its result.
  int Choose(const std::string& answers) {
    std::FILE* in = std::tmpfile();
    std::fputs(answers.c_str(), in);
    // Without this the chooser would start reading behind the answers and find the end of input.
    std::rewind(in);
    std::FILE* out = std::tmpfile();
    int result = ChooseSources(dir_, in, out, chosen_);
    shown_ = StreamText(out);
    std::fclose(in);
    std::fclose(out);
    return result;
  }
  std::vector<std::string> chosen_;
  std::string shown_;
};

}  // namespace

TEST_F(ChooserTest, ListsSourcesNumberedAndTakesThemInTheOrderPicked) {
  // Number 4 is d.tvs and the range 1-2 adds a.tvp and b.tvs, so the result follows the answer and
  // not the list.
  ASSERT_EQ(Choose("4 1-2\n"), 0);
  EXPECT_NE(shown_.find("   1  a.tvp\n   2  b.tvs\n   3  c.TVS\n   4  d.tvs\n"), std::string::npos);
  EXPECT_EQ(shown_.find("notes.txt"), std::string::npos);
  EXPECT_EQ(shown_.find("_conv"), std::string::npos);  // the outputs of earlier runs
  EXPECT_EQ(chosen_, (std::vector<std::string>{Path("d.tvs"), Path("a.tvp"), Path("b.tvs")}));
}

TEST_F(ChooserTest, AllAndTypedPaths) {
  ASSERT_EQ(Choose("all\n"), 0);
  EXPECT_EQ(chosen_.size(), 4u);
  // A relative path is taken from the listed folder, an absolute one as typed; other.tvs is
  // accepted although SetUp creates no such file.
  ASSERT_EQ(Choose("other.tvs /abs/x.tvs\n"), 0);
  EXPECT_EQ(chosen_, (std::vector<std::string>{Path("other.tvs"), "/abs/x.tvs"}));
}

TEST_F(ChooserTest, ADirectoryIsListedInstead) {
  // The first answer opens the folder, and the 1 then counts in the new list.
  ASSERT_EQ(Choose("sub\n1\n"), 0);
  EXPECT_NE(shown_.find("   1  inner.tvs\n"), std::string::npos);
  EXPECT_EQ(chosen_, (std::vector<std::string>{Path("sub/inner.tvs")}));
}

TEST_F(ChooserTest, EmptyAnswerOrEndOfInputCancels) {
  EXPECT_EQ(Choose("\n"), -1);
  EXPECT_TRUE(chosen_.empty());
  EXPECT_EQ(Choose(""), -1);
  EXPECT_EQ(Choose("9\n"), -1);  // asked again, then the input ends
  EXPECT_NE(shown_.find("There is no file numbered 9."), std::string::npos);
  EXPECT_TRUE(chosen_.empty());
}
