#include "app/run.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "app/app_fixture.h"
#include "app/paths.h"
#include "app/review/review_list.h"
#include "app/run_state.h"

namespace {

// The exit status of a child that could not take an ordinary user's identity.
constexpr int kNoOrdinaryUser = 77;

class RunTest : public ScratchDir {
 protected:
  // Converts `names` (inside the scratch directory), keeps what was reported in `reported_` and
  // returns the run's exit status.
  int Run(std::initializer_list<std::string> names, ReportStyle style = ReportStyle::kCommandLine,
          KeptResults keep = KeptResults::kPoints) {
    std::FILE* report = std::tmpfile();
    RunSettings settings = Settings(style, report);
    settings.keep = keep;
    result_ = ConvertSources(run_, Plan(names), settings);
    reported_ = StreamText(report);
    std::fclose(report);
    return ExitStatusOf(result_, EscapePending(run_), 0);
  }
  // Each output beside its source, as the command line plans them.
  std::vector<PlannedFile> Plan(std::initializer_list<std::string> names) const {
    std::vector<PlannedFile> plan;
    for (const std::string& name : names) plan.push_back({Path(name), OutputPathFor(Path(name))});
    return plan;
  }
  // These tests are about replacing outputs; backups are tested with the output files.
  static RunSettings Settings(ReportStyle style, std::FILE* report) {
    RunSettings settings;
    settings.style = style;
    settings.backup = BackupMode::kNone;
    settings.report = report;
    return settings;
  }
  // As Run, in a child process that first calls `prepare` (which may limit the process); the
  // child's exit status is the run's.
  template <typename Prepare>
  int RunInChild(std::initializer_list<std::string> names, Prepare prepare) {
    std::FILE* report = std::tmpfile();
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
      if (!prepare()) std::_Exit(kNoOrdinaryUser);
      RunResult result =
          ConvertSources(run_, Plan(names), Settings(ReportStyle::kCommandLine, report));
      std::_Exit(ExitStatusOf(result, EscapePending(run_), 0));
    }
    int wait_status = 0;
    waitpid(pid, &wait_status, 0);
    reported_ = StreamText(report);
    std::fclose(report);
    return WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
  }
  mode_t Mode(const std::string& name) const {
    struct stat st;
    return stat(Path(name).c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
  }
  RunState run_;
  RunResult result_;
  std::string reported_;
};

// Permission checks do not apply to root: a child that is root takes the identity of "nobody".
bool BecomeOrdinaryUser() {
  if (geteuid() != 0) return true;
  return setgroups(0, nullptr) == 0 && setgid(65534) == 0 && setuid(65534) == 0;
}

}  // namespace

TEST_F(RunTest, MissingSourceIsReportedAndTheNextOneConverted) {
  Put("good.tvs", "x = 1\n");
  EXPECT_EQ(Run({"missing.tvs", "good.tvs"}), kExitFileFailed);
  EXPECT_EQ(reported_, "Unable to open " + Path("missing.tvs") + ": No such file or directory\n");
  EXPECT_EQ(Get("good_conv.tvs"), "x = 1\n");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"good.tvs", "good_conv.tvs"}));
}

// UTF-16 text would convert into garbage: nothing is written, an earlier output stays as it was.
TEST_F(RunTest, Utf16SourceIsRefusedWithItsReasonAndWritesNothing) {
  Put("le.tvs", std::string("\xFF\xFEx\0 \0=\0 \0"
                            "1\0\n\0",
                            14));
  Put("be.tvs", std::string("\xFE\xFF\0x\0 \0=\0 \0"
                            "1\0\n",
                            14));
  Put("be_conv.tvs", "finished by hand\n");
  EXPECT_EQ(Run({"le.tvs", "be.tvs"}), kExitFileFailed);
  const std::string reason = ": UTF-16 text, save it as 8-bit text\n";
  EXPECT_EQ(reported_, "Unable to open " + Path("le.tvs") + reason + "Unable to open " +
                           Path("be.tvs") + reason);
  EXPECT_EQ(Get("be_conv.tvs"), "finished by hand\n");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"be.tvs", "be_conv.tvs", "le.tvs"}));
}

TEST_F(RunTest, EveryReportStandsOnALineOfItsOwn) {
  for (ReportStyle style : {ReportStyle::kCommandLine, ReportStyle::kChooser}) {
    EXPECT_EQ(Run({"a.tvs", "b.tvs"}, style), kExitFileFailed);
    EXPECT_EQ(reported_, "Unable to open " + Path("a.tvs") +
                             ": No such file or directory\nUnable to open " + Path("b.tvs") +
                             ": No such file or directory\n");
  }
}

TEST_F(RunTest, ExistingOutputIsReplacedWithItsPermissionsAndCrlfKept) {
  Put("p.tvs", "x = 1\r\ny = 2\r\n");
  Put("p_conv.tvs", "finished by hand, long text\n");
  ASSERT_EQ(chmod(Path("p_conv.tvs").c_str(), 0640), 0);
  EXPECT_EQ(Run({"p.tvs"}), kExitConverted);
  EXPECT_EQ(reported_, "");
  EXPECT_EQ(Get("p_conv.tvs"), "x = 1\r\ny = 2\r\n");
  EXPECT_EQ(Mode("p_conv.tvs"), 0640u);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"p.tvs", "p_conv.tvs"}));
}

TEST_F(RunTest, NewOutputGetsThePermissionsTheUmaskLeaves) {
  Put("p.tvs", "x = 1\n");
  for (mode_t mask : {022, 027, 0}) {
    std::remove(Path("p_conv.tvs").c_str());
    mode_t previous = umask(mask);
    int status = Run({"p.tvs"});
    umask(previous);
    EXPECT_EQ(status, kExitConverted);
    EXPECT_EQ(Mode("p_conv.tvs"), 0666u & ~mask) << "umask " << mask;
  }
}

TEST_F(RunTest, OutputThatCannotBeCreatedIsReportedAndNothingLeftBehind) {
  Put("p.tvs", "x = 1\n");
  ASSERT_EQ(mkdir(Path("p_conv.tvs").c_str(), 0755), 0);  // a directory in the output's place
  EXPECT_EQ(Run({"p.tvs"}), kExitFileFailed);
  EXPECT_EQ(reported_, "Unable to Open file " + Path("p_conv.tvs") + ": is a folder\n");
  EXPECT_EQ(Run({"p.tvs"}, ReportStyle::kChooser), kExitFileFailed);
  EXPECT_EQ(reported_, "Unable to open " + Path("p_conv.tvs") + ": is a folder\n");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"p.tvs", "p_conv.tvs"}));
}

TEST_F(RunTest, OutputThatIsTheSourceItselfIsNeverOpened) {
  Put("p.tvs", "x = 1\n");
  ASSERT_EQ(symlink(Path("p.tvs").c_str(), Path("p_conv.tvs").c_str()), 0);
  EXPECT_EQ(Run({"p.tvs"}), kExitFileFailed);
  EXPECT_EQ(reported_, "Unable to Open file " + Path("p_conv.tvs") + ": is the source itself\n");
  EXPECT_EQ(Get("p.tvs"), "x = 1\n");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"p.tvs", "p_conv.tvs"}));
}

TEST_F(RunTest, OutputThatIsALinkIsReplacedWhereItPoints) {
  Put("p.tvs", "x = 1\n");
  Put("kept.tvs", "finished by hand\n");
  ASSERT_EQ(symlink("kept.tvs", Path("p_conv.tvs").c_str()), 0);
  EXPECT_EQ(Run({"p.tvs"}), kExitConverted);
  EXPECT_EQ(Get("kept.tvs"), "x = 1\n");
  struct stat st;
  ASSERT_EQ(lstat(Path("p_conv.tvs").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(Entries(), (std::vector<std::string>{"kept.tvs", "p.tvs", "p_conv.tvs"}));
}

// A read-only folder (no temporary file can be made beside the output) and a read-only output
// (which the user protected): both are refused before anything is converted.
TEST_F(RunTest, OutputThatMayNotBeReplacedSurvives) {
  const struct {
    mode_t folder;
    mode_t output;
  } cases[] = {{0555, 0666}, {0777, 0444}};
  Put("p.tvs", "x = 1\n");
  ASSERT_EQ(chmod(Path("p.tvs").c_str(), 0644), 0);
  for (const auto& c : cases) {
    ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);
    Put("p_conv.tvs", "finished by hand\n");
    ASSERT_EQ(chmod(Path("p_conv.tvs").c_str(), c.output), 0);
    ASSERT_EQ(chmod(dir_.c_str(), c.folder), 0);
    int status = RunInChild({"p.tvs"}, BecomeOrdinaryUser);
    if (status == kNoOrdinaryUser) GTEST_SKIP() << "cannot run as an ordinary user here";
    EXPECT_EQ(status, kExitFileFailed);
    EXPECT_EQ(reported_, "Unable to Open file " + Path("p_conv.tvs") + ": Permission denied\n");
    EXPECT_EQ(Get("p_conv.tvs"), "finished by hand\n");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"p.tvs", "p_conv.tvs"}));
  }
}

// A file size limit makes the writes into the temporary file fail as a full disk would.
TEST_F(RunTest, OutputThatCannotBeWrittenCompletelyLeavesTheOldOne) {
  std::string source;
  for (int i = 0; i < 20000; ++i) source += "x = 1\n";
  Put("p.tvs", source);
  Put("p_conv.tvs", "finished by hand\n");
  int status = RunInChild({"p.tvs"}, [] {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = {4096, 4096};
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
  });
  EXPECT_EQ(status, kExitFileFailed);
  EXPECT_EQ(reported_, "Unable to write file " + Path("p_conv.tvs") + ": File too large\n");
  EXPECT_EQ(Get("p_conv.tvs"), "finished by hand\n");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"p.tvs", "p_conv.tvs"}));
}

TEST_F(RunTest, AfterAnInterruptNoFurtherOutputIsTouched) {
  Put("a.tvs", "x = 1\n");
  Put("b.tvs", "y = 2\n");
  Put("b_conv.tvs", "finished by hand\n");
  volatile std::sig_atomic_t interrupted = 1;
  run_.inputs.interrupt = &interrupted;
  EXPECT_EQ(Run({"a.tvs", "missing.tvs", "b.tvs"}), kExitInterrupted);
  EXPECT_EQ(reported_, "");
  EXPECT_FALSE(Exists("a_conv.tvs"));
  EXPECT_EQ(Get("b_conv.tvs"), "finished by hand\n");
  // Each source is still in the result, as not attempted; Ctrl-C wins over --strict.
  ASSERT_EQ(result_.files.size(), 3u);
  for (const FileResult& file : result_.files) EXPECT_EQ(file.status, FileStatus::kSkipped);
  EXPECT_EQ(result_.files[1].source, Path("missing.tvs"));
  EXPECT_EQ(result_.files[1].output, Path("missing_conv.tvs"));
  EXPECT_EQ(result_.counts.by_status[static_cast<size_t>(FileStatus::kSkipped)], 3);
  EXPECT_EQ(ExitStatusOf(result_, true, kUnconvertedKinds), kExitInterrupted);
}

TEST_F(RunTest, EveryFileHasItsResultInTheRunsOrder) {
  Put("good.tvs", "x = 1\n");
  Put("stops.tvs", "x = 1\nON X GOSUB P\n");
  Put("unread.tvs", "VIEW 1\n");
  // The second "good.tvs" would write the output the first wrote.
  EXPECT_EQ(Run({"good.tvs", "missing.tvs", "stops.tvs", "unread.tvs", "good.tvs"}),
            kExitFileFailed);
  EXPECT_EQ(reported_, "Unable to open " + Path("missing.tvs") + ": No such file or directory\n" +
                           Path("stops.tvs") +
                           ":2: conversion stopped: an ON statement without GOTO\n" +
                           "Unable to Open file " + Path("good_conv.tvs") +
                           ": also the output of " + Path("good.tvs") + "\n");
  EXPECT_EQ(result_.files[1].error, "No such file or directory");
  EXPECT_EQ(result_.files[4].error, "also the output of " + Path("good.tvs"));
  const FileStatus statuses[] = {FileStatus::kConverted, FileStatus::kFailed, FileStatus::kStopped,
                                 FileStatus::kConverted, FileStatus::kFailed};
  ASSERT_EQ(result_.files.size(), 5u);
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(result_.files[i].status, statuses[i]) << i;
  const FileRecord& stopped = result_.files[2].record;
  EXPECT_EQ(stopped.stop_line, 2);
  EXPECT_EQ(stopped.stop_reason, "an ON statement without GOTO");
  ASSERT_EQ(result_.files[3].record.review.size(), 1u);
  EXPECT_EQ(result_.files[3].record.review[0].kind, ReviewKind::kNotConverted);
  EXPECT_EQ(result_.files[0].output_text, "");  // texts are kept only when asked for
  // Without the failed files, only --strict counts the stop and the unconverted statement, each
  // on its own.
  auto status_of = [&](std::initializer_list<size_t> files, bool strict) {
    RunResult part;
    for (size_t i : files) CountFile(part.counts, result_.files[i]);
    return ExitStatusOf(part, false, strict ? kUnconvertedKinds : 0);
  };
  EXPECT_EQ(status_of({0, 2, 3}, false), kExitConverted);
  EXPECT_EQ(status_of({0, 2, 3}, true), kExitStrict);
  EXPECT_EQ(status_of({2}, true), kExitStrict);
  EXPECT_EQ(status_of({3}, true), kExitStrict);
  EXPECT_EQ(status_of({0}, true), kExitConverted);
}

// A run that keeps only the counts lets each file's points go once the file is done; it reports,
// sums up and ends as the run that keeps them.
TEST_F(RunTest, CountsStayWhenThePointsGo) {
  Put("good.tvs", "x = 1\nVIEW 3, 1, 0, 0, 0, 1, 0, 0, 0, 1\n");
  Put("stops.tvs", "x = 1\nON X GOSUB P\n");
  Put("unread.tvs", "VIEW 1\n");
  const std::initializer_list<std::string> names = {"good.tvs", "missing.tvs", "stops.tvs",
                                                    "unread.tvs", "good.tvs"};
  EXPECT_EQ(Run(names, ReportStyle::kCommandLine, KeptResults::kCounts), kExitFileFailed);
  const RunResult counted = result_;
  const std::string counted_reports = reported_;
  EXPECT_TRUE(counted.files.empty());
  EXPECT_EQ(SummaryLine(counted.counts),
            "tvslconv: 5 files: 2 converted, 1 stopped early, 2 not converted; 3 with review "
            "points, 3 places to review (--report lists them)");
  EXPECT_NE(counted.counts.kinds & kUnconvertedKinds, 0u);

  EXPECT_EQ(Run(names), kExitFileFailed);
  EXPECT_EQ(reported_, counted_reports);
  EXPECT_EQ(result_.counts, counted.counts);
  RunCounts recounted;
  for (const FileResult& file : result_.files) CountFile(recounted, file);
  EXPECT_EQ(recounted, counted.counts);
}

// The diff and the review page need each file's texts and line map: the source as read, the
// converted text as it is written.
TEST_F(RunTest, TextsAreKeptWithOrWithoutOutputs) {
  const std::string source = "x = 1\r\nCIRCLE 0,0,0,5\r\n";
  Put("p.tvs", source);
  for (bool write_outputs : {false, true}) {
    RunSettings settings = Settings(ReportStyle::kCommandLine, stderr);
    settings.keep = KeptResults::kTexts;
    settings.write_outputs = write_outputs;
    RunResult result = ConvertSources(run_, Plan({"p.tvs"}), settings);
    ASSERT_EQ(result.files.size(), 1u);
    const FileResult& file = result.files[0];
    EXPECT_EQ(file.status, FileStatus::kConverted);
    EXPECT_EQ(file.source_text, source);
    EXPECT_EQ(file.output_text, "x = 1\r\nCIRCLE 0, 0, 0, 5, 0\r\n");
    EXPECT_EQ(file.line_map, (std::vector<int>{1, 2}));
    EXPECT_EQ(Get("p_conv.tvs"), write_outputs ? file.output_text : "<missing>");
  }
}
