/*
 * Feeds ChooseSources scripted answers through temporary streams, over a scratch folder that mixes
 * sources, earlier outputs, another file and a subfolder. Choose leaves the picks in chosen_ and
 * the printed text in shown_, so a test calls it before reading either.
 */
#include "app/chooser.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/app_fixture.h"

namespace {

class ChooserTest : public ScratchDir {
 protected:
  void SetUp() override {
    // Must come first: it creates dir_, which Put and Path build on.
    ScratchDir::SetUp();
    for (const char* name :
         {"b.tvs", "a.tvp", "c.TVS", "notes.txt", "d.tvs", "b_conv.tvs", "c_conv.TVS"})
      Put(name, "");
    ASSERT_EQ(mkdir(Path("sub").c_str(), 0755), 0);
    Put("sub/inner.tvs", "");
  }
  // Answers the chooser with `answers` and returns its result.
  bool Choose(const std::string& answers) {
    std::FILE* in = std::tmpfile();
    std::fputs(answers.c_str(), in);
    // The answers were written through this same stream; without going back, the chooser would
    // start at their end.
    std::rewind(in);
    std::FILE* out = std::tmpfile();
    bool result = ChooseSources(dir_, in, out, chosen_);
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
  // 4 gives d.tvs, then 1-2 gives a.tvp and b.tvs, so the picks are not re-sorted.
  ASSERT_TRUE(Choose("4 1-2\n"));
  EXPECT_NE(shown_.find("   1  a.tvp\n   2  b.tvs\n   3  c.TVS\n   4  d.tvs\n"), std::string::npos);
  EXPECT_EQ(shown_.find("notes.txt"), std::string::npos);
  EXPECT_EQ(shown_.find("_conv"), std::string::npos);  // the outputs of earlier runs
  EXPECT_EQ(chosen_, (std::vector<std::string>{Path("d.tvs"), Path("a.tvp"), Path("b.tvs")}));
}

TEST_F(ChooserTest, AllAndTypedPaths) {
  ASSERT_TRUE(Choose("all\n"));
  EXPECT_EQ(chosen_.size(), 4u);
  // chosen_ still holds four picks here; the exact match below shows they are replaced, not added
  // to.
  ASSERT_TRUE(Choose("other.tvs /abs/x.tvs\n"));
  EXPECT_EQ(chosen_, (std::vector<std::string>{Path("other.tvs"), "/abs/x.tvs"}));
}

TEST_F(ChooserTest, ADirectoryIsListedInstead) {
  // The 1 counts in the second listing, that of sub.
  ASSERT_TRUE(Choose("sub\n1\n"));
  EXPECT_NE(shown_.find("   1  inner.tvs\n"), std::string::npos);
  EXPECT_EQ(chosen_, (std::vector<std::string>{Path("sub/inner.tvs")}));
}

TEST_F(ChooserTest, EmptyAnswerOrEndOfInputCancels) {
  EXPECT_FALSE(Choose("\n"));
  EXPECT_TRUE(chosen_.empty());
  EXPECT_FALSE(Choose(""));
  EXPECT_FALSE(Choose("9\n"));  // asked again, then the input ends
  EXPECT_NE(shown_.find("There is no file numbered 9."), std::string::npos);
  EXPECT_TRUE(chosen_.empty());
}
