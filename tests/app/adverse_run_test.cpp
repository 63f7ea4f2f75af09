// The real program against what a broken system or an adversary hands it: standard streams that
// fail, folders that cannot be walked, sources that never end, and names and macro texts that
// would forge lines or move the cursor on the user's terminal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/program_run.h"

namespace {

// A statement that ends the conversion of its file, so the file has a stop line and a diff.
constexpr char kStopping[] = "X = 1\nON X GOSUB P\n";
constexpr char kConsoleNotWritten[] = "Unable to write standard output\n";

class AdverseRun : public ScratchDir {
 protected:
  // Streams that cannot be written, each as RunProgram takes it: closed, full, a pipe whose
  // reader is gone.
  struct BrokenStream {
    const char* what;
    int fd;
  };
  std::vector<BrokenStream> BrokenStreams() {
    int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
    int pipe_fds[2];
    EXPECT_EQ(pipe2(pipe_fds, O_CLOEXEC), 0);
    close(pipe_fds[0]);
    opened_.insert(opened_.end(), {full, pipe_fds[1]});
    return {{"closed", kClosedStream}, {"full", full}, {"reader gone", pipe_fds[1]}};
  }
  void TearDown() override {
    for (int fd : opened_) close(fd);
    ScratchDir::TearDown();
  }
  std::vector<int> opened_;
};

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

}  // namespace

// A failing standard output ends the run after the file in hand, with no temporary file left;
// the manifest is still written, a line says so, the status is 1. A failing standard error stops
// no conversion, but the status is 1 too.
TEST_F(AdverseRun, BrokenStandardStreamsAreNoticedAndCleanedUp) {
  Put("a.tvs", kStopping);
  Put("b.tvs", kStopping);
  for (const BrokenStream& out : BrokenStreams()) {
    SCOPED_TRACE(out.what);
    ProgramRun run =
        RunProgram(dir_, {"--diff", "--json=m.json", "a.tvs", "b.tvs"}, std::nullopt, -1, out.fd);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_TRUE(Has(run.err, std::string("a.tvs:2: conversion stopped: an ON statement without "
                                         "GOTO\n") +
                                 kConsoleNotWritten))
        << run.err;
    EXPECT_FALSE(Has(run.err, "b.tvs:2:")) << run.err;
    EXPECT_TRUE(Has(Get("m.json"), "\"skipped\"")) << Get("m.json");
    // The file whose diff was lost has nothing to review: its points were never shown.
    EXPECT_TRUE(Has(Get("m.json"), "\"review_points\": 0")) << Get("m.json");

    run = RunProgram(dir_, {"--report", "--json=m.json", "-q", "a.tvs", "b.tvs"}, std::nullopt, -1,
                     out.fd);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_TRUE(Has(run.err, kConsoleNotWritten)) << run.err;
    EXPECT_TRUE(Has(Get("m.json"), "b_conv.tvs"));
    EXPECT_EQ(Entries(),
              (std::vector<std::string>{"a.tvs", "a_conv.tvs", "b.tvs", "b_conv.tvs", "m.json"}));
    std::remove(Path("a_conv.tvs").c_str());
    std::remove(Path("b_conv.tvs").c_str());
    std::remove(Path("m.json").c_str());

    // Standard input converted to a broken standard output: nothing is left of it.
    run = RunProgram(dir_, {"-", "a.tvs"}, kStopping, -1, out.fd);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(Has(run.err, kConsoleNotWritten)) << run.err;
    EXPECT_EQ(Entries(), (std::vector<std::string>{"a.tvs", "b.tvs"}));
  }
  for (const BrokenStream& err : BrokenStreams()) {
    SCOPED_TRACE(err.what);
    ProgramRun run = RunProgram(dir_, {"--no-backup", "a.tvs", "b.tvs"}, std::nullopt, err.fd);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(Get("b_conv.tvs"), Get("a_conv.tvs"));
    EXPECT_TRUE(Has(Get("b_conv.tvs"), "stopped here"));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"a.tvs", "a_conv.tvs", "b.tvs", "b_conv.tvs"}));
  }
}

// A folder too deep for the system to name is reported with the reason, never skipped.
TEST_F(AdverseRun, FolderThatCannotBeWalkedIsReported) {
  ASSERT_EQ(mkdir(Path("lib").c_str(), 0755), 0);
  Put("lib/a.tvs", "x = 1\n");
  // Each folder made from the one above it, so that no path is ever spelled out.
  int folder = open(Path("lib").c_str(), O_RDONLY | O_DIRECTORY);
  const std::string name(200, 'd');
  for (int depth = 0; depth < 24; ++depth) {
    ASSERT_EQ(mkdirat(folder, name.c_str(), 0755), 0);
    int below = openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY);
    close(folder);
    folder = below;
  }
  int file = openat(folder, "deep.tvs", O_WRONLY | O_CREAT, 0644);
  ASSERT_EQ(write(file, "y = 2\n", 6), 6);
  close(file);
  close(folder);

  ProgramRun run = RunProgram(dir_, {"-q", "lib"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err.rfind("Unable to open lib/" + name + "/", 0), 0u) << run.err;
  EXPECT_TRUE(run.err.ends_with(name + ": File name too long\n")) << run.err;
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1);
  EXPECT_EQ(Get("lib/a_conv.tvs"), "x = 1\n");
}

// Larger than any macro, or never ending: refused before it fills the memory, with no output and
// no temporary file. The chooser lists regular files only, never a FIFO that would block the run.
TEST_F(AdverseRun, SourcesThatNeverEndAreRefused) {
  int big = open(Path("big.tvs").c_str(), O_WRONLY | O_CREAT, 0644);
  ASSERT_EQ(ftruncate(big, (off_t{1} << 30) + 1), 0);  // sparse: no room taken
  close(big);
  ASSERT_EQ(symlink("/dev/zero", Path("zero.tvs").c_str()), 0);
  Put("a.tvs", "x = 1\n");
  ProgramRun run = RunProgram(dir_, {"-q", "big.tvs", "zero.tvs", "a.tvs"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "Unable to open big.tvs: larger than 1 GiB\n"
            "Unable to open zero.tvs: larger than 1 GiB\n");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"a.tvs", "a_conv.tvs", "big.tvs", "zero.tvs"}));

  ASSERT_EQ(mkfifo(Path("fifo.tvs").c_str(), 0644), 0);
  run = RunProgram(dir_, {}, dir_ + "\n\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(Has(run.out, ":\n   1  a.tvs\n   2  big.tvs\nConvert")) << run.out;
}

// Every line for the terminal shows controls, C1 controls and backslashes as escapes: stop lines,
// reports, refusals, the progress line, the chooser's listing and the review list. The outputs
// and the manifest keep the bytes.
TEST_F(AdverseRun, NoNameOrMacroTextForgesALineOrMovesTheCursor) {
  const std::string hostile =
      "x\nfake.tvs:99: conversion stopped: FORGED\n\x1b[2Kred\xc2\x9b\x9b\\\xc3\xa9.tvs";
  const std::string shown =
      "x\\x0Afake.tvs:99: conversion stopped: "
      "FORGED\\x0A\\x1B[2Kred\\xC2\\x9B\\x9B\\\\\xc3\xa9.tvs";
  Put(hostile, kStopping);
  Put("label.tvs", ":A\x1b[2J\nX = 1\n:A\x1b[2J\n");
  const std::string hostile_conv = hostile.substr(0, hostile.size() - 4) + "_conv.tvs";
  const std::string shown_conv = shown.substr(0, shown.size() - 4) + "_conv.tvs";

  ProgramRun run = RunProgram(
      dir_, {"-q", "--report", "--json=m.json", hostile, "label.tvs", "missing\x1b.tvs"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, shown +
                         ":2: conversion stopped: an ON statement without GOTO\n"
                         "label.tvs:3: conversion stopped: the label A\\x1B[2J is defined twice\n"
                         "Unable to open missing\\x1B.tvs: No such file or directory\n");
  EXPECT_EQ(run.out.rfind(shown_conv + ":2: stopped: ", 0), 0u) << run.out;
  EXPECT_TRUE(Has(run.out, "[" + shown + ":2]\n")) << run.out;
  EXPECT_TRUE(Has(Get(hostile_conv), "stopped here"));
  EXPECT_TRUE(Has(Get("m.json"), "\\u001b[2Kred")) << Get("m.json");

  run = RunProgram(dir_, {"--frob\x1b[2J\nnicate", "label.tvs"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err.rfind("tvslconv: ", 0), 0u);
  EXPECT_TRUE(Has(run.err, "--frob\\x1B[2J\\x0Anicate")) << run.err;

  run = RunProgram(dir_, {}, dir_ + "\n\n");
  EXPECT_TRUE(Has(run.out, "  " + shown + "\n")) << run.out;
  EXPECT_EQ(run.out.find('\x1b'), std::string::npos) << run.out;

  // The progress line of a long run.
  ASSERT_EQ(mkdir(Path("many").c_str(), 0755), 0);
  for (int i = 0; i < 201; ++i) Put("many/f" + std::to_string(i) + ".tvs", "x = 1\n");
  Put("many/" + hostile, "x = 1\n");
  // The progress line, up to the summary line (-q would show no progress).
  std::string run_on_terminal = RunOnTerminal(dir_, {"many"});
  std::string terminal = run_on_terminal.substr(0, run_on_terminal.find("tvslconv: 202 files: "));
  EXPECT_NE(terminal.size(), run_on_terminal.size()) << run_on_terminal;
  // The name is the last, and cut to its end to fit the line.
  EXPECT_TRUE(Has(terminal, "\r\033[Kconverting 201/202: ...")) << terminal;
  EXPECT_TRUE(Has(terminal, "\\x9B\\x9B\\\\\xc3\xa9.tvs\r\033[K")) << terminal;
  EXPECT_EQ(terminal.find("\033[2K"), std::string::npos);
  EXPECT_EQ(terminal.find('\x9b'), std::string::npos);
  EXPECT_EQ(terminal.find('\n'), std::string::npos);
}
