// The real program over converted files finished by hand: two runs at once over the same library,
// and a converted file that could not be written.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_fixture.h"
#include "app/program_run.h"

namespace {

using Names = std::vector<std::string>;

// A limit on the size of every file the program writes, which it inherits: a full disk as the
// program sees it, while this lasts. The test process writes nothing meanwhile.
struct FileSizeLimit {
  explicit FileSizeLimit(rlim_t bytes) {
    previous_handler = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit limit = previous;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previous_handler);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  rlimit previous;
  void (*previous_handler)(int);
};

// A library of macros, each with its converted file finished by hand, in folders of a few dozen
// (each numbered backup lists its folder, so one folder of a thousand would only be slow).
class HandEdits : public ScratchDir {
 protected:
  static constexpr int kFolders = 20;
  static constexpr int kFilesPerFolder = 50;
  static constexpr int kFiles = kFolders * kFilesPerFolder;

  static std::string Folder(int i) { return "lib/d" + std::to_string(10 + i / kFilesPerFolder); }
  static std::string Name(int i) { return "m" + std::to_string(1000 + i); }
  static std::string Source(int i) { return Folder(i) + "/" + Name(i) + ".tvs"; }
  static std::string Output(int i) { return Folder(i) + "/" + Name(i) + "_conv.tvs"; }
  static std::string Conversion(int i) { return "x = " + std::to_string(i) + "\n"; }
  static std::string HandEdit(int trial, int i) {
    return "finished by hand, time " + std::to_string(trial) + ", " + Output(i) + "\n";
  }
  // A source, an output or a backup of one: any other name the runs leave is a stray.
  static bool IsLibraryFile(const std::string& name) {
    if (name.size() < 5 || name[0] != 'm' || name.find_first_not_of("0123456789", 1) != 5)
      return false;
    std::string rest = name.substr(5);
    if (rest == ".tvs" || rest == "_conv.tvs" || rest == "_conv.tvs.bak") return true;
    constexpr std::string_view kNumbered = "_conv.tvs.~";
    return rest.size() > kNumbered.size() + 1 && rest.starts_with(kNumbered) &&
           rest.find_first_not_of("0123456789", kNumbered.size()) == rest.size() - 1 &&
           rest.ends_with('~');
  }
  void MakeLibrary() {
    ASSERT_EQ(std::system(("rm -rf '" + Path("lib") + "'").c_str()), 0);
    ASSERT_EQ(mkdir(Path("lib").c_str(), 0755), 0);
    for (int i = 0; i < kFiles; i += kFilesPerFolder)
      ASSERT_EQ(mkdir(Path(Folder(i)).c_str(), 0755), 0);
    for (int i = 0; i < kFiles; ++i) Put(Source(i), Conversion(i));
  }
};

}  // namespace

// `tvslconv lib & tvslconv lib`: both runs compare, back up and replace the same outputs at the
// same moments. Neither may keep as the backup of a hand edit the conversion the other has just
// put in its place, nor leave a temporary name behind (a second link to a backup is one).
TEST_F(HandEdits, TwoRunsAtOnceKeepEveryHandEdit) {
  constexpr int kTrials = 3;
  const struct {
    const char* what;
    Names args;
  } modes[] = {
      {"simple backups", {"-q", "lib"}},
      {"numbered backups", {"-q", "--backup=numbered", "lib"}},
  };
  for (const auto& mode : modes) {
    SCOPED_TRACE(mode.what);
    ASSERT_NO_FATAL_FAILURE(MakeLibrary());
    for (int trial = 0; trial < kTrials; ++trial) {
      SCOPED_TRACE(testing::Message() << "time " << trial);
      for (int i = 0; i < kFiles; ++i) Put(Output(i), HandEdit(trial, i));
      StartedProgram first = StartProgram(dir_, mode.args);
      StartedProgram second = StartProgram(dir_, mode.args);
      ProgramRun first_run = FinishProgram(first);
      ProgramRun second_run = FinishProgram(second);
      EXPECT_EQ(first_run.status, 0) << first_run.err;
      EXPECT_EQ(second_run.status, 0) << second_run.err;

      std::set<std::string> texts;  // of every output and backup
      Names stray;
      for (int i = 0; i < kFiles; i += kFilesPerFolder) {
        for (const std::string& name : Entries(Folder(i))) {
          if (!IsLibraryFile(name))
            stray.push_back(Folder(i) + "/" + name);
          else if (!name.ends_with(".tvs") || name.ends_with("_conv.tvs"))
            texts.insert(Get(Folder(i) + "/" + name));
        }
      }
      EXPECT_EQ(stray, Names{});
      Names lost, unconverted;
      for (int i = 0; i < kFiles; ++i) {
        if (!texts.contains(HandEdit(trial, i))) lost.push_back(Output(i));
        if (Get(Output(i)) != Conversion(i)) unconverted.push_back(Output(i));
      }
      EXPECT_EQ(lost, Names{});
      EXPECT_EQ(unconverted, Names{});
    }
  }
}

// A full disk stops the first converted file part way; the second is written. The first failed,
// and nothing counts or lists review points in an output that does not exist.
TEST_F(HandEdits, FileThatCouldNotBeWrittenHasNoReviewPoints) {
  constexpr rlim_t kRoom = 16384;
  std::string big = "rLNENDP\n";  // dropped: a review point
  while (big.size() < 8 * kRoom) big += "x = 1\n";
  Put("big.tvs", big);
  Put("big_conv.tvs", "finished by hand\n");
  Put("small.tvs", "rLNENDP\n");
  ProgramRun run;
  {
    FileSizeLimit limit(kRoom);
    run = RunProgram(dir_, {"--report", "--json=run.json", "big.tvs", "small.tvs"});
  }
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("Unable to write file big_conv.tvs: File too large\n"), std::string::npos)
      << run.err;
  EXPECT_EQ(Get("big_conv.tvs"), "finished by hand\n");
  EXPECT_EQ(Entries(),
            (Names{"big.tvs", "big_conv.tvs", "run.json", "small.tvs", "small_conv.tvs"}));
  // The summary counts the points of the file written only.
  EXPECT_NE(run.err.find(" 1 with review points"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(" 1 place to review"), std::string::npos) << run.err;
  EXPECT_EQ(run.out.find("big_conv.tvs:"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("small_conv.tvs:1: dropped:"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("big.tvs: failed: File too large\n"), std::string::npos) << run.out;

  nlohmann::json manifest = nlohmann::json::parse(Get("run.json"));
  const nlohmann::json& failed = manifest["files"][0];
  EXPECT_EQ(failed["source"], "big.tvs");
  EXPECT_EQ(failed["status"], "failed");
  EXPECT_EQ(failed["error"], "File too large");
  EXPECT_EQ(failed["review"], nlohmann::json::array());
  EXPECT_EQ(failed["counts"]["dropped"], 0);
  EXPECT_EQ(failed["backup"], nullptr);
  EXPECT_EQ(manifest["files"][1]["review"].size(), 1u);
  EXPECT_EQ(manifest["totals"]["review_points"], 1);
  EXPECT_EQ(manifest["totals"]["by_kind"]["dropped"], 1);
  EXPECT_EQ(manifest["totals"]["failed"], 1);
}
