// The real program under signals: a FIFO as source keeps it waiting in the middle of a file (its
// temporary output already made) for as long as the test needs, so a kill or a Ctrl-C lands there
// every time.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "app/app_fixture.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPatience = std::chrono::seconds(5);
constexpr auto kPollStep = std::chrono::milliseconds(1);

// Polls `done` until it holds or the patience runs out.
template <typename Condition>
bool WaitFor(Condition done) {
  for (auto deadline = Clock::now() + kPatience; Clock::now() < deadline;) {
    if (done()) return true;
    std::this_thread::sleep_for(kPollStep);
  }
  return done();
}

class ProgramTest : public ScratchDir {
 protected:
  // A program that closed its source early fails a write into the FIFO instead of ending the test.
  void SetUp() override {
    ScratchDir::SetUp();
    previous_sigpipe_ = std::signal(SIGPIPE, SIG_IGN);
  }
  void TearDown() override {
    std::signal(SIGPIPE, previous_sigpipe_);
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (fifo_writer_ >= 0) close(fifo_writer_);
    if (stderr_) std::fclose(stderr_);
    ScratchDir::TearDown();
  }

  // Starts the program with `options` on `names` inside the scratch directory, standard error
  // kept. By default an output replaced is kept as no backup, so the folder holds only what these
  // tests look for.
  void Start(std::initializer_list<std::string> names,
             const std::vector<std::string>& options = {"--no-backup"}) {
    std::vector<std::string> args = {TVSLCONV_EXECUTABLE};
    args.insert(args.end(), options.begin(), options.end());
    for (const std::string& name : names) args.push_back(Path(name));
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    stderr_ = std::tmpfile();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fileno(stderr_), 2);
    ASSERT_EQ(posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
  }

  // Makes `name` a FIFO source; once the program opens it, waits until the program has made its
  // temporary output and is blocked reading.
  void MakeFifo(const std::string& name) { ASSERT_EQ(mkfifo(Path(name).c_str(), 0644), 0); }
  void WaitInsideFile(const std::string& fifo, size_t entries_before) {
    ASSERT_TRUE(WaitFor([&] {
      fifo_writer_ = open(Path(fifo).c_str(), O_WRONLY | O_NONBLOCK);
      return fifo_writer_ >= 0;
    })) << "the program never opened its source";
    ASSERT_TRUE(WaitFor([&] { return Entries().size() > entries_before; }))
        << "no temporary output appeared";
  }

  // Waits until the program has taken the signal it was sent (none pending any more).
  bool SignalTaken(int signal) {
    return WaitFor([&] {
      std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
      unsigned long bit = 1ul << (signal - 1);
      bool pending = false;
      for (std::string line; std::getline(status, line);) {
        if (line.rfind("SigPnd:", 0) == 0 || line.rfind("ShdPnd:", 0) == 0)
          pending |= (std::stoul(line.substr(7), nullptr, 16) & bit) != 0;
      }
      return !pending;
    });
  }

  // The program's wait status once it ended; -1 when it did not end in time (it is killed).
  int WaitForEnd() {
    int status = -1;
    bool ended = WaitFor([&] { return waitpid(pid_, &status, WNOHANG) == pid_; });
    if (!ended) return -1;
    pid_ = -1;
    return status;
  }

  std::string Stderr() { return StreamText(stderr_); }

  pid_t pid_ = -1;
  int fifo_writer_ = -1;
  std::FILE* stderr_ = nullptr;
  void (*previous_sigpipe_)(int) = SIG_DFL;
};

}  // namespace

// A kill cannot be cleaned up after: the temporary file may stay, the old output always does.
TEST_F(ProgramTest, KilledRunLeavesTheOldOutput) {
  MakeFifo("p.tvs");
  Put("p_conv.tvs", "finished by hand\n");
  ASSERT_NO_FATAL_FAILURE(Start({"p.tvs"}));
  ASSERT_NO_FATAL_FAILURE(WaitInsideFile("p.tvs", 2));
  ASSERT_EQ(write(fifo_writer_, "x = 1\n", 6), 6);
  ASSERT_EQ(kill(pid_, SIGKILL), 0);
  int status = WaitForEnd();
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(Get("p_conv.tvs"), "finished by hand\n");
  std::vector<std::string> entries = Entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].rfind(".p_conv.tvs.", 0), 0u) << entries[0];
}

TEST_F(ProgramTest, SecondCtrlCEndsAtOnceAndRemovesTheTemporaryOutput) {
  MakeFifo("p.tvs");
  Put("p_conv.tvs", "finished by hand\n");
  ASSERT_NO_FATAL_FAILURE(Start({"p.tvs"}));
  ASSERT_NO_FATAL_FAILURE(WaitInsideFile("p.tvs", 2));
  ASSERT_EQ(kill(pid_, SIGINT), 0);
  ASSERT_TRUE(SignalTaken(SIGINT));
  ASSERT_EQ(kill(pid_, SIGINT), 0);
  int status = WaitForEnd();
  ASSERT_TRUE(WIFEXITED(status)) << "wait status " << status;
  EXPECT_EQ(WEXITSTATUS(status), 130);
  EXPECT_EQ(Get("p_conv.tvs"), "finished by hand\n");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"p.tvs", "p_conv.tvs"}));
}

// The first Ctrl-C ends the file in hand before its next statement, and no further file is
// converted. Half a conversion never replaces an output, with a backup or without: the output
// stays as it was, the temporary file goes, and the manifest has the file interrupted with no
// output and no review points. Where there was no output, the half conversion is written with its
// note.
TEST_F(ProgramTest, FirstCtrlCEndsTheFileAndReplacesNoOutput) {
  const struct {
    const char* backup;
    bool output_existed;
  } cases[] = {
      {"--no-backup", true},  {"--backup", true},  {"--backup=numbered", true},
      {"--no-backup", false}, {"--backup", false},
  };
  using Names = std::vector<std::string>;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.backup << (c.output_existed ? ", output there" : ""));
    for (const std::string& name : Entries()) std::remove(Path(name).c_str());
    MakeFifo("a.tvs");
    if (c.output_existed) Put("a_conv.tvs", "finished by hand\n");
    Put("b.tvs", "y = 2\n");
    Put("b_conv.tvs", "finished by hand\n");
    ASSERT_NO_FATAL_FAILURE(Start({"a.tvs", "b.tvs"}, {c.backup, "--json=" + Path("run.json")}));
    ASSERT_NO_FATAL_FAILURE(WaitInsideFile("a.tvs", Entries().size()));
    ASSERT_EQ(kill(pid_, SIGINT), 0);
    ASSERT_TRUE(SignalTaken(SIGINT));
    ASSERT_EQ(write(fifo_writer_, "x = 1\n", 6), 6);
    close(fifo_writer_);
    fifo_writer_ = -1;
    int status = WaitForEnd();
    ASSERT_TRUE(WIFEXITED(status)) << "wait status " << status;
    EXPECT_EQ(WEXITSTATUS(status), 130);
    std::string err = Stderr();
    std::fclose(stderr_);
    stderr_ = nullptr;
    EXPECT_EQ(err.find("Unable"), std::string::npos) << err;
    EXPECT_EQ(Get("b_conv.tvs"), "finished by hand\n");
    EXPECT_EQ(Entries(), (Names{"a.tvs", "a_conv.tvs", "b.tvs", "b_conv.tvs", "run.json"}));

    nlohmann::json manifest = nlohmann::json::parse(Get("run.json"));
    const nlohmann::json& a = manifest["files"][0];
    EXPECT_EQ(a["status"], "interrupted");
    EXPECT_EQ(a["stop"]["reason"], "the conversion was interrupted");
    EXPECT_EQ(manifest["files"][1]["status"], "skipped");
    if (c.output_existed) {
      EXPECT_EQ(Get("a_conv.tvs"), "finished by hand\n");
      EXPECT_EQ(a["output"], nullptr);
      EXPECT_EQ(a["review"], nlohmann::json::array());
      EXPECT_EQ(manifest["totals"]["review_points"], 0);
    } else {
      EXPECT_NE(Get("a_conv.tvs")
                    .find("The conversion of this file stopped here: the conversion "
                          "was interrupted."),
                std::string::npos)
          << Get("a_conv.tvs");
      EXPECT_EQ(a["output"], Path("a_conv.tvs"));
      EXPECT_NE(a["review"], nlohmann::json::array());
    }
  }
}
