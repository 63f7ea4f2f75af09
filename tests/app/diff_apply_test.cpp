// The diff of a run, applied by the tools users apply patches with: git apply and patch -p1, run
// in the folder the run was started in, turn every source into its conversion, byte for byte.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/program_run.h"

namespace {

// LF and CR LF sources, a last line without its line end, a stop, names with a blank, a quote
// and a byte above 0x7f, in a subfolder and at the top; in the order a walk of their folder takes
// them.
const struct {
  const char* name;
  const char* text;
} kSources[] = {
    {"lf.tvs", "VIEW 3, 1, 0, 0, 0, 1, 0, 0, 0, 1\nREDRAW\nx = 1\nSETNOTE 1\nCIRCLE 0,0,0,5\n"},
    {"pi\xc3\xa8"
     "ce.TVP",
     "y = 1\r\nREDRAW\r\nz = 2\r\n"},
    {"sub/crlf.tvs", "CIRCLE 0,0,0,5\r\nSETNOTE 1\r\ny = 2\r\nPOINT 1,2,3\r\n"},
    {"sub/no end.tvs", "x = 1\nPOINT 1,2,3\nLINE 1,2"},
    {"sub/q\"t.tvs", "x = 1\nON x GOSUB a\nPOINT 1,2,3\n"},
};

class DiffApply : public ScratchDir {
 protected:
  void SetUp() override {
    ScratchDir::SetUp();
    for (const char* tool : {"git", "patch"}) {
      if (std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) != 0)
        GTEST_SKIP() << tool << " is missing: sudo apt-get install git patch";
    }
  }
  // The sources in `folder`.
  void PutSources(const std::string& folder) const {
    ASSERT_EQ(mkdir(Path(folder).c_str(), 0755), 0);
    ASSERT_EQ(mkdir(Path(folder + "/sub").c_str(), 0755), 0);
    for (const auto& source : kSources) Put(folder + "/" + source.name, source.text);
  }
  // Runs `command` in `folder`, outside any git work tree.
  int Shell(const std::string& folder, const std::string& command) const {
    std::string line = "cd '" + Path(folder) + "' && GIT_CEILING_DIRECTORIES='" + dir_ + "' " +
                       command + " >'" + Path("tool.log") + "' 2>&1";
    return std::system(line.c_str());
  }
};

}  // namespace

TEST_F(DiffApply, GitApplyAndPatchTurnEachSourceIntoItsConversion) {
  PutSources("converted");
  ASSERT_EQ(RunProgram(Path("converted"), {"-q", "."}).status, 0);
  // The folder named as "." and the files named one by one give one diff.
  PutSources("named");
  std::vector<std::string> names = {"-q", "--diff"};
  for (const auto& source : kSources) names.push_back(source.name);
  ProgramRun by_name = RunProgram(Path("named"), names);
  for (const char* tool : {"git", "patch"}) {
    SCOPED_TRACE(tool);
    PutSources(tool);
    ProgramRun run = RunProgram(Path(tool), {"-q", "--diff", "."});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, by_name.out);
    Put("conversion.patch", run.out);
    std::string patch_file = "'" + Path("conversion.patch") + "'";
    int applied = Shell(tool, std::string(tool) == "git" ? "git apply " + patch_file
                                                         : "patch -p1 --quiet <" + patch_file);
    ASSERT_EQ(applied, 0) << Get("tool.log") << run.out;
    for (const auto& source : kSources) {
      std::string name = source.name;
      size_t dot = name.rfind('.');
      std::string converted = "converted/" + name.substr(0, dot) + "_conv" + name.substr(dot);
      EXPECT_EQ(Get(std::string(tool) + "/" + name), Get(converted)) << name;
    }
  }
}
