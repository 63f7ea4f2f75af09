#include "app/run.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/app_fixture.h"
#include "app/run_state.h"

namespace {

class RunTest : public ScratchDir {
 protected:
  // Converts `names` (inside the scratch directory) and returns what was reported.
  std::string Run(std::initializer_list<std::string> names,
                  ReportStyle style = ReportStyle::kConsole) {
    std::vector<std::string> sources;
    for (const std::string& name : names) sources.push_back(Path(name));
    std::FILE* report = std::tmpfile();
    ConvertSources(run_, sources, style, report);
    std::string text = StreamText(report);
    std::fclose(report);
    return text;
  }
  RunState run_;
};

}  // namespace

TEST_F(RunTest, MissingSourceIsReportedAndTheNextOneConverted) {
  Put("good.tvs", "x = 1\n");
  EXPECT_EQ(Run({"missing.tvs", "good.tvs"}), "Unable to open " + Path("missing.tvs"));
  EXPECT_EQ(Get("good_conv.tvs"), "x = 1\n");
  EXPECT_FALSE(Exists("missing_conv.tvs"));
}

TEST_F(RunTest, ReportsOfTheChooserStandOnLinesOfTheirOwn) {
  std::string report = Run({"a.tvs", "b.tvs"}, ReportStyle::kMessageLine);
  EXPECT_EQ(report, "Unable to open " + Path("a.tvs") + "\nUnable to open " + Path("b.tvs") + "\n");
}

TEST_F(RunTest, ExistingOutputIsOverwrittenAndCrlfKept) {
  Put("p.tvs", "x = 1\r\ny = 2\r\n");
  Put("p_conv.tvs", "finished by hand, long text\n");
  EXPECT_EQ(Run({"p.tvs"}), "");
  EXPECT_EQ(Get("p_conv.tvs"), "x = 1\r\ny = 2\r\n");
}

TEST_F(RunTest, OutputThatCannotBeCreatedLeavesNothingBehind) {
  Put("p.tvs", "x = 1\n");
  ASSERT_EQ(mkdir(Path("p_conv.tvs").c_str(), 0755), 0);  // a directory in the output's place
  EXPECT_EQ(Run({"p.tvs"}), "Unable to Open file " + Path("p_conv.tvs"));
  EXPECT_EQ(Run({"p.tvs"}, ReportStyle::kMessageLine),
            "Unable to open " + Path("p_conv.tvs") + "\n");
}

TEST_F(RunTest, OutputThatIsTheSourceItselfIsNeverOpened) {
  Put("p.tvs", "x = 1\n");
  ASSERT_EQ(symlink(Path("p.tvs").c_str(), Path("p_conv.tvs").c_str()), 0);
  EXPECT_EQ(Run({"p.tvs"}), "Unable to Open file " + Path("p_conv.tvs"));
  EXPECT_EQ(Get("p.tvs"), "x = 1\n");
}

TEST_F(RunTest, OutputThatCannotBeWrittenIsReported) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full here";
  Put("p.tvs", std::string(100000, 'x') + " = 1\n");
  ASSERT_EQ(symlink("/dev/full", Path("p_conv.tvs").c_str()), 0);
  EXPECT_EQ(Run({"p.tvs"}), "Unable to write file " + Path("p_conv.tvs"));
}

TEST_F(RunTest, AfterAnInterruptNoFurtherOutputIsTouched) {
  Put("a.tvs", "x = 1\n");
  Put("b.tvs", "y = 2\n");
  Put("b_conv.tvs", "finished by hand\n");
  volatile std::sig_atomic_t interrupted = 1;
  run_.inputs.interrupt = &interrupted;
  EXPECT_EQ(Run({"a.tvs", "b.tvs"}), "");
  EXPECT_FALSE(Exists("a_conv.tvs"));
  EXPECT_EQ(Get("b_conv.tvs"), "finished by hand\n");
}
