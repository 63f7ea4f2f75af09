#include "app/output_file.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "app/app_fixture.h"

namespace {

using Names = std::vector<std::string>;

// A time long past, so that a file the commit touched shows it.
constexpr struct timespec kLongAgo = {1000000000, 0};

class OutputFileTest : public ScratchDir {
 protected:
  // Writes `text` as the new conversion of `name` and commits it with `mode`; the backup made
  // goes to `backup_`, why the commit failed to `failure_`.
  bool Convert(const std::string& name, const std::string& text, BackupMode mode,
               const Names& keep_intact = {}, bool complete = true) {
    OutputFile out;
    const KeptFiles kept = KeepIntact(keep_intact);
    out.keep_intact = &kept;
    if (!OpenOutput(out, Path(name))) return false;
    std::fwrite(text.data(), 1, text.size(), out.file);
    return CommitOutput(out, complete, mode, &backup_, &failure_);
  }
  struct stat Stat(const std::string& name) const {
    struct stat st = {};
    EXPECT_EQ(stat(Path(name).c_str(), &st), 0) << name;
    return st;
  }
  void SetLongAgo(const std::string& name) const {
    const struct timespec times[2] = {kLongAgo, kLongAgo};
    ASSERT_EQ(utimensat(AT_FDCWD, Path(name).c_str(), times, 0), 0);
  }
  std::string backup_;
  CommitFailure failure_ = CommitFailure::kNone;
};

TEST_F(OutputFileTest, EditedOutputIsKeptAsBakWhichTheNextRunReplaces) {
  Put("x_conv.tvs", "finished by hand\n");
  ASSERT_EQ(chmod(Path("x_conv.tvs").c_str(), 0640), 0);
  ino_t old_inode = Stat("x_conv.tvs").st_ino;
  EXPECT_TRUE(Convert("x_conv.tvs", "x = 1\n", BackupMode::kSimple));
  EXPECT_EQ(backup_, Path("x_conv.tvs.bak"));
  EXPECT_EQ(Get("x_conv.tvs"), "x = 1\n");
  EXPECT_EQ(Get("x_conv.tvs.bak"), "finished by hand\n");
  EXPECT_EQ(Stat("x_conv.tvs.bak").st_ino, old_inode);  // the old file itself, not a copy
  EXPECT_EQ(Stat("x_conv.tvs").st_mode & 07777, 0640u);
  EXPECT_EQ(Stat("x_conv.tvs.bak").st_mode & 07777, 0640u);

  Put("x_conv.tvs", "finished again\n");
  EXPECT_TRUE(Convert("x_conv.tvs", "x = 2\n", BackupMode::kSimple));
  EXPECT_EQ(Get("x_conv.tvs"), "x = 2\n");
  EXPECT_EQ(Get("x_conv.tvs.bak"), "finished again\n");
  EXPECT_EQ(Entries(), (Names{"x_conv.tvs", "x_conv.tvs.bak"}));

  // A .bak that is the output itself, under a second name, holds the old text already.
  ASSERT_EQ(std::remove(Path("x_conv.tvs.bak").c_str()), 0);
  ASSERT_EQ(link(Path("x_conv.tvs").c_str(), Path("x_conv.tvs.bak").c_str()), 0);
  EXPECT_TRUE(Convert("x_conv.tvs", "x = 3\n", BackupMode::kSimple));
  EXPECT_EQ(Get("x_conv.tvs"), "x = 3\n");
  EXPECT_EQ(Get("x_conv.tvs.bak"), "x = 2\n");
  EXPECT_EQ(Entries(), (Names{"x_conv.tvs", "x_conv.tvs.bak"}));

  // A .bak that is a symbolic link to the output would show the new text: a backup replaces it.
  ASSERT_EQ(std::remove(Path("x_conv.tvs.bak").c_str()), 0);
  ASSERT_EQ(symlink("x_conv.tvs", Path("x_conv.tvs.bak").c_str()), 0);
  EXPECT_TRUE(Convert("x_conv.tvs", "x = 4\n", BackupMode::kSimple));
  EXPECT_EQ(Get("x_conv.tvs"), "x = 4\n");
  EXPECT_EQ(Get("x_conv.tvs.bak"), "x = 3\n");
  struct stat st;
  ASSERT_EQ(lstat(Path("x_conv.tvs.bak").c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(Entries(), (Names{"x_conv.tvs", "x_conv.tvs.bak"}));
}

// Equal sizes, and texts longer than one piece of the comparison, differing only at the end.
TEST_F(OutputFileTest, OnlyAnOutputHoldingExactlyTheNewTextIsLeftUntouched) {
  std::string long_text(200000, 'x');
  std::string long_other = long_text;
  long_other.back() = 'y';
  const struct {
    std::string old_text, new_text;
    bool unchanged;
  } cases[] = {
      {"x = 1\n", "x = 1\n", true},
      {long_text, long_text, true},
      {"", "", true},
      {"x = 1\n", "x = 2\n", false},
      {long_text, long_other, false},
      {long_text, long_text + "\n", false},
      {"x = 1\r\n", "x = 1\n", false},
  };
  for (BackupMode mode : {BackupMode::kSimple, BackupMode::kNumbered, BackupMode::kNone}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(mode) << ", old size "
                                      << c.old_text.size() << ", new size " << c.new_text.size());
      std::remove(Path("x_conv.tvs.bak").c_str());
      std::remove(Path("x_conv.tvs.~1~").c_str());
      Put("x_conv.tvs", c.old_text);
      SetLongAgo("x_conv.tvs");
      struct stat before = Stat("x_conv.tvs");
      EXPECT_TRUE(Convert("x_conv.tvs", c.new_text, mode));
      EXPECT_EQ(Get("x_conv.tvs"), c.new_text);
      struct stat after = Stat("x_conv.tvs");
      EXPECT_EQ(after.st_ino == before.st_ino, c.unchanged);
      EXPECT_EQ(after.st_mtim.tv_sec == kLongAgo.tv_sec, c.unchanged);
      EXPECT_EQ(backup_.empty(), c.unchanged || mode == BackupMode::kNone);
      EXPECT_EQ(Entries().size(), backup_.empty() ? 1u : 2u);  // no temporary file left
    }
  }
}

TEST_F(OutputFileTest, WithoutBackupOrWithAnIncompleteTextNoBackupIsWritten) {
  Put("x_conv.tvs", "finished by hand\n");
  EXPECT_FALSE(Convert("x_conv.tvs", "x = 1\n", BackupMode::kSimple, {}, false));
  EXPECT_EQ(failure_, CommitFailure::kNotWritten);
  EXPECT_EQ(Get("x_conv.tvs"), "finished by hand\n");
  EXPECT_EQ(Entries(), (Names{"x_conv.tvs"}));

  EXPECT_TRUE(Convert("x_conv.tvs", "x = 1\n", BackupMode::kNone));
  EXPECT_EQ(backup_, "");
  EXPECT_EQ(Get("x_conv.tvs"), "x = 1\n");
  EXPECT_EQ(Entries(), (Names{"x_conv.tvs"}));
}

// A text that may only stand where no output is: an output there stays as it was, without a
// backup; a new one is written, also where a link to nothing stands.
TEST_F(OutputFileTest, NewOutputOnlyWhereNoneIs) {
  auto commit_new = [&](const std::string& text) {
    OutputFile out;
    if (!OpenOutput(out, Path("x_conv.tvs"))) return false;
    std::fwrite(text.data(), 1, text.size(), out.file);
    return CommitNewOutput(out, true, &failure_);
  };
  Put("x_conv.tvs", "finished by hand\n");
  EXPECT_FALSE(commit_new("x = 1\n"));
  EXPECT_EQ(failure_, CommitFailure::kKept);
  EXPECT_EQ(Get("x_conv.tvs"), "finished by hand\n");
  EXPECT_EQ(Entries(), (Names{"x_conv.tvs"}));

  for (bool dangling : {false, true}) {
    ASSERT_EQ(std::remove(Path("x_conv.tvs").c_str()), 0);
    if (dangling) {
      ASSERT_EQ(symlink("nowhere", Path("x_conv.tvs").c_str()), 0);
    }
    EXPECT_TRUE(commit_new("x = 2\n")) << dangling;
    EXPECT_EQ(Get("x_conv.tvs"), "x = 2\n");
    EXPECT_EQ(Stat("x_conv.tvs").st_nlink, 1u);
    EXPECT_EQ(Entries(), (Names{"x_conv.tvs"}));
  }
}

TEST_F(OutputFileTest, NumberedBackupsKeepEveryVersion) {
  for (const char* text : {"x = 1\n", "x = 2\n", "x = 3\n"})
    EXPECT_TRUE(Convert("x_conv.tvs", text, BackupMode::kNumbered));
  EXPECT_EQ(backup_, Path("x_conv.tvs.~2~"));
  EXPECT_EQ(Get("x_conv.tvs.~1~"), "x = 1\n");
  EXPECT_EQ(Get("x_conv.tvs.~2~"), "x = 2\n");
  EXPECT_EQ(Get("x_conv.tvs"), "x = 3\n");
  EXPECT_EQ(Entries(), (Names{"x_conv.tvs", "x_conv.tvs.~1~", "x_conv.tvs.~2~"}));

  // The next number follows the largest, gaps and other files' backups aside.
  std::remove(Path("x_conv.tvs.~2~").c_str());
  for (const char* name : {"x_conv.tvs.~7~", "x_conv.tvs.~12x~", "x_conv.tvs.~~", "y_conv.tvs.~9~",
                           "x_conv.tvs.bak.~20~"})
    Put(name, "older\n");
  EXPECT_TRUE(Convert("x_conv.tvs", "x = 4\n", BackupMode::kNumbered));
  EXPECT_EQ(backup_, Path("x_conv.tvs.~8~"));
  EXPECT_EQ(Get("x_conv.tvs.~8~"), "x = 3\n");
  EXPECT_EQ(Get("x_conv.tvs.~7~"), "older\n");
}

TEST_F(OutputFileTest, OutputThatIsALinkIsBackedUpBesideTheFileItNames) {
  ASSERT_EQ(mkdir(Path("kept").c_str(), 0755), 0);
  Put("kept/x.tvs", "finished by hand\n");
  ASSERT_EQ(symlink("kept/x.tvs", Path("x_conv.tvs").c_str()), 0);
  EXPECT_TRUE(Convert("x_conv.tvs", "x = 1\n", BackupMode::kSimple));
  EXPECT_EQ(backup_, Path("kept/x.tvs.bak"));
  EXPECT_EQ(Get("kept/x.tvs.bak"), "finished by hand\n");
  EXPECT_EQ(Get("kept/x.tvs"), "x = 1\n");
  struct stat st;
  ASSERT_EQ(lstat(Path("x_conv.tvs").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(Entries(), (Names{"kept", "x_conv.tvs"}));
}

// A backup whose name is a source (or the same file as one), or a directory, is never written:
// the commit fails, the output stays and nothing is left behind. So for an output that is a source.
TEST_F(OutputFileTest, BackupOrOutputThatWouldReplaceASourceFailsTheCommit) {
  const struct {
    const char* what;
    BackupMode mode;
    const char* source;  // what keep_intact holds, if anything
    std::function<void()> prepare;
  } cases[] = {
      {"a source named like the backup", BackupMode::kSimple, "x_conv.tvs.bak",
       [this] { Put("x_conv.tvs.bak", "source text\n"); }},
      {"a backup that links to a source", BackupMode::kSimple, "s.tvs",
       [this] {
         Put("s.tvs", "source text\n");
         ASSERT_EQ(symlink("s.tvs", Path("x_conv.tvs.bak").c_str()), 0);
       }},
      {"a backup that is a hard link of a source", BackupMode::kSimple, "s.tvs",
       [this] {
         Put("s.tvs", "source text\n");
         ASSERT_EQ(link(Path("s.tvs").c_str(), Path("x_conv.tvs.bak").c_str()), 0);
       }},
      {"a source named like the next numbered backup", BackupMode::kNumbered, "x_conv.tvs.~1~",
       [] {}},
      {"a directory in the backup's place", BackupMode::kSimple, nullptr,
       [this] { ASSERT_EQ(mkdir(Path("x_conv.tvs.bak").c_str(), 0755), 0); }},
      {"an output that is a source", BackupMode::kNone, "x_conv.tvs", [] {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(std::system(("rm -rf '" + dir_ + "'/*").c_str()), 0);
    Put("x_conv.tvs", "finished by hand\n");
    c.prepare();
    Names before = Entries();
    std::string kept_text = Get("x_conv.tvs.bak");
    Names keep_intact;
    if (c.source) keep_intact.push_back(Path(c.source));
    EXPECT_FALSE(Convert("x_conv.tvs", "x = 1\n", c.mode, keep_intact));
    EXPECT_EQ(failure_, CommitFailure::kRefused);
    EXPECT_EQ(backup_, "");
    EXPECT_EQ(Get("x_conv.tvs"), "finished by hand\n");
    EXPECT_EQ(Get("x_conv.tvs.bak"), kept_text);
    EXPECT_EQ(Entries(), before);
  }
}

// Permission checks do not apply to root: the child that commits takes the identity of "nobody",
// who may write the output and the folder but not the old backup.
TEST_F(OutputFileTest, BackupTheUserMayNotWriteFailsTheCommit) {
  constexpr int kNoOrdinaryUser = 77;
  ASSERT_EQ(chmod(dir_.c_str(), 0777), 0);
  Put("x_conv.tvs", "finished by hand\n");
  Put("x_conv.tvs.bak", "older\n");
  ASSERT_EQ(chmod(Path("x_conv.tvs").c_str(), 0666), 0);
  ASSERT_EQ(chmod(Path("x_conv.tvs.bak").c_str(), 0444), 0);
  std::fflush(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
      std::_Exit(kNoOrdinaryUser);
    bool committed = Convert("x_conv.tvs", "x = 1\n", BackupMode::kSimple);
    std::_Exit(committed ? 0 : failure_ == CommitFailure::kRefused ? 1 : 2);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == kNoOrdinaryUser) GTEST_SKIP() << "cannot run as an ordinary user here";
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(Get("x_conv.tvs"), "finished by hand\n");
  EXPECT_EQ(Get("x_conv.tvs.bak"), "older\n");
  EXPECT_EQ(Entries(), (Names{"x_conv.tvs", "x_conv.tvs.bak"}));
}

// A backup is a hard link beside the old output, so a second file system does not stop it; a file
// that has as many links as its file system allows does. The backup is then a copy, with the old
// file's permission bits and time.
TEST_F(OutputFileTest, BackupIsACopyWhereNoLinkCanBeMade) {
  constexpr int kMostLinksTried = 70000;
  Put("x_conv.tvs", "finished by hand\n");
  ASSERT_EQ(chmod(Path("x_conv.tvs").c_str(), 0640), 0);
  SetLongAgo("x_conv.tvs");
  ASSERT_EQ(mkdir(Path("links").c_str(), 0755), 0);
  int links = 0;
  while (links < kMostLinksTried &&
         link(Path("x_conv.tvs").c_str(), Path("links/" + std::to_string(links)).c_str()) == 0)
    ++links;
  if (links == kMostLinksTried)
    GTEST_SKIP() << "the file system of " << dir_ << " allows more than " << kMostLinksTried
                 << " links to a file, so the copy cannot be reached here";
  ASSERT_EQ(errno, EMLINK);
  EXPECT_TRUE(Convert("x_conv.tvs", "x = 1\n", BackupMode::kSimple));
  EXPECT_EQ(Get("x_conv.tvs"), "x = 1\n");
  EXPECT_EQ(Get("x_conv.tvs.bak"), "finished by hand\n");
  struct stat copy = Stat("x_conv.tvs.bak");
  EXPECT_EQ(copy.st_nlink, 1u);
  EXPECT_EQ(copy.st_mode & 07777, 0640u);
  EXPECT_EQ(copy.st_mtim.tv_sec, kLongAgo.tv_sec);
  EXPECT_EQ(Entries(), (Names{"links", "x_conv.tvs", "x_conv.tvs.bak"}));
}

}  // namespace
