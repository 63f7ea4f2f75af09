// The command line end to end with the real program: its errors and refusals, the help and the
// version, folders and -o, standard input, --strict, --diff, the files the review options write
// and the progress line.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/program_run.h"

namespace {

constexpr char kHint[] = "Run with --help for more information.";
// A statement that ends the conversion of its file.
constexpr char kStopping[] = "X = 1\nON X GOSUB P\n";

class CommandLine : public ScratchDir {
 protected:
  ProgramRun Run(const std::vector<std::string>& args,
                 const std::optional<std::string>& input = std::nullopt) const {
    return RunProgram(dir_, args, input);
  }
  void Folder(const std::string& name) const { ASSERT_EQ(mkdir(Path(name).c_str(), 0755), 0); }
  void Link(const std::string& target, const std::string& name) const {
    ASSERT_EQ(symlink(target.c_str(), Path(name).c_str()), 0);
  }
};

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// The sources named by the stop lines on standard error, in the order reported.
std::vector<std::string> StoppedSources(const std::string& err) {
  std::vector<std::string> sources;
  for (const std::string& line : LinesOf(err)) {
    size_t at = line.find(":2: conversion stopped: ");
    if (at != std::string::npos) sources.push_back(line.substr(0, at));
  }
  return sources;
}

// A refused run printed one line saying why, naming `what`, then the hint, and nothing else.
void ExpectRefused(const ProgramRun& run, const std::string& what) {
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  std::vector<std::string> lines = LinesOf(run.err);
  ASSERT_EQ(lines.size(), 2u) << run.err;
  EXPECT_EQ(lines[0].rfind("tvslconv: ", 0), 0u) << lines[0];
  EXPECT_NE(lines[0].find(what), std::string::npos) << lines[0];
  EXPECT_EQ(lines[1], kHint);
}

}  // namespace

TEST_F(CommandLine, WrongOptionsAndContradictionsConvertNothing) {
  Put("a.tvs", "x = 1\n");
  const struct {
    std::vector<std::string> args;
    const char* what;  // the error line names this
  } cases[] = {
      {{"--frobnicate", "a.tvs"}, "--frobnicate"},
      {{"-x", "a.tvs"}, "-x"},
      {{"a.tvs", "-o"}, "--output-dir"},
      {{"-o", "x", "-o", "y", "a.tvs"}, "--output-dir"},
      {{"-o", "a.tvs", "a.tvs"}, "not a folder"},
      {{"--json", "", "a.tvs"}, "--json"},
      // a value written with "=" is never the next argument
      {{"--json=", "a.tvs", "o.tvs"}, "--json"},
      {{"--html=", "a.tvs"}, "--html"},
      {{"--report-file=", "a.tvs"}, "--report-file"},
      {{"--output-dir=", "a.tvs"}, "--output-dir"},
      {{"-o", "", "a.tvs"}, "--output-dir"},
      {{"--quiet=perhaps", "a.tvs"}, "perhaps"},
      {{"--backup=sometimes", "a.tvs"}, "sometimes"},
      {{"--backup=numbered", "--no-backup", "a.tvs"}, "--no-backup"},
      {{"--no-backup", "--backup", "a.tvs"}, "--no-backup"},
      {{"--report", "-"}, "standard output"},
      {{"--report", "--diff", "a.tvs"}, "standard output"},
      {{"-", "a.tvs", "-"}, "standard input"},
      {{"--fail-on=tip,dropt", "a.tvs"}, "'dropt' for --fail-on (stopped, not-converted,"},
      {{"--fail-on=", "a.tvs"}, "--fail-on"},
      {{"-l", "--report", "a.tvs"}, "standard output"},
      {{"--list", "--diff", "a.tvs"}, "standard output"},
      {{"--suffix=", "a.tvs"}, "--suffix is empty without --output-dir"},
      {{"--suffix", "", "a.tvs"}, "--suffix is empty without --output-dir"},
      {{"--suffix=/new", "-o", "out", "a.tvs"}, "--suffix"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    ExpectRefused(Run(c.args, "y = 2\n"), c.what);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"a.tvs"}));
    EXPECT_EQ(Get("a.tvs"), "x = 1\n");
  }
}

// Through another spelling, a link, or by path for a file that does not exist yet. Nor may a
// review file be a backup the run may write, a folder, or a macro the run does not name.
TEST_F(CommandLine, NoFileTheRunWritesMayBeOneOfItsSources) {
  Put("a.tvs", "x = 1\n");
  Put("a_conv.tvs", "finished by hand\n");
  Put("other.TVP", "y = 2\n");
  Folder("sub");
  Link("../a.tvs", "sub/link.tvs");
  const struct {
    std::vector<std::string> args;
    const char* what;
  } cases[] = {
      {{"--report-file", "a.tvs", "a.tvs"}, "a.tvs"},
      {{"--json", "sub/../a.tvs", "a.tvs"}, "sub/../a.tvs"},
      {{"--html", "sub/link.tvs", "a.tvs"}, "sub/link.tvs"},
      {{"--json", "new.tvs", "a.tvs", "./new.tvs"}, "new.tvs"},
      {{"a.tvs", "a_conv.tvs"}, "a_conv.tvs"},
      {{"-o", "sub", "sub/link.tvs", "sub/link_conv.tvs"}, "sub/link_conv.tvs"},
      // two of its files in one
      {{"--json", "a_conv.tvs", "a.tvs"}, "a_conv.tvs"},
      {{"--json", "m.json", "--html", "./m.json", "a.tvs"}, "m.json"},
      // what the run must keep
      {{"--json=a_conv.tvs.bak", "a.tvs"}, "a_conv.tvs.bak"},
      {{"--backup=numbered", "--html=sub/../a_conv.tvs.~12~", "a.tvs"}, "a_conv.tvs.~12~"},
      {{"--report-file=other.TVP", "a.tvs"}, "other.TVP"},
      {{"--diff", "--report-file=other.TVP", "a.tvs"}, "other.TVP"},
      {{"--json=sub", "a.tvs"}, "sub"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    ExpectRefused(Run(c.args), c.what);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"a.tvs", "a_conv.tvs", "other.TVP", "sub"}));
    EXPECT_EQ(Get("a_conv.tvs"), "finished by hand\n");
    EXPECT_EQ(Get("other.TVP"), "y = 2\n");
  }
}

TEST_F(CommandLine, VersionAndHelpConvertNothing) {
  Put("a.tvs", "x = 1\n");
  for (const char* option : {"-V", "--version"}) {
    ProgramRun run = Run({option, "a.tvs"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "tvslconv " TVSLCONV_VERSION "\n");
    EXPECT_EQ(run.err, "");
  }
  for (const char* option : {"-h", "--help"}) {
    ProgramRun run = Run({"a.tvs", option});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out.rfind("Usage: tvslconv [OPTION]... [SOURCE]...\n", 0), 0u) << run.out;
    for (const char* shown : {"-o, --output-dir=DIR",
                              "--keep-going",
                              "--strict",
                              "--report ",
                              "--report-file=FILE",
                              "--json=FILE",
                              "--html=FILE",
                              "--diff",
                              "--backup[=CONTROL]",
                              "simple",
                              "numbered",
                              "--no-backup",
                              "-q, --quiet",
                              "-h, --help",
                              "-V, --version",
                              "  -- ",
                              "--suffix=SUFFIX",
                              "--fail-on=KIND[,KIND...]",
                              "-l, --list",
                              "stopped, not-converted, dropped,"})
      EXPECT_NE(run.out.find(shown), std::string::npos) << shown;
    size_t statuses = run.out.find("\nExit status:\n");
    ASSERT_NE(statuses, std::string::npos);
    for (const char* status : {"\n  0 ", "\n  1 ", "\n  2 ", "\n  3 ", "\n  130 "})
      EXPECT_NE(run.out.find(status, statuses), std::string::npos) << status;
    size_t examples = run.out.find("\nExamples:\n");
    ASSERT_NE(examples, std::string::npos);
    // The options a new user reaches for first each have an example.
    const std::string shown_examples = run.out.substr(examples);
    for (const char* example : {"  tvslconv --report -o converted ",
                                "  tvslconv -o converted --suffix= ", "  tvslconv --diff ",
                                "  tvslconv -l --fail-on=", "  tvslconv - < "})
      EXPECT_NE(shown_examples.find(example), std::string::npos) << example;
  }
  EXPECT_EQ(Entries(), (std::vector<std::string>{"a.tvs"}));
}

// A folder's files go below DIR by their paths below the folder, a file named directly into DIR
// itself; a second source for one output is reported and left alone.
TEST_F(CommandLine, OutputFolderKeepsPathsBelowNamedFolders) {
  Folder("lib");
  Folder("lib/sub");
  Folder("lib/sub/deeper");
  Folder("other");
  Put("lib/x.tvs", "x = 1\n");
  Put("lib/sub/deeper/y.TVP", "y = 2\r\n");
  Put("other/x.tvs", "x = 3\n");
  ProgramRun run = Run({"-o", "out/new", "lib", "other/x.tvs"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("Unable to Open file out/new/x_conv.tvs: also the output of lib/x.tvs\n"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(Get("out/new/x_conv.tvs"), "x = 1\n");
  EXPECT_EQ(Get("out/new/sub/deeper/y_conv.TVP"), "y = 2\r\n");
  EXPECT_FALSE(Exists("lib/x_conv.tvs"));
  EXPECT_FALSE(Exists("other/x_conv.tvs"));
  EXPECT_FALSE(Exists("lib/sub/deeper/y_conv.TVP"));
}

// Depth first, each folder's files in byte order before its subfolders; earlier outputs, other
// files and a folder reached again through a link are left out. A file named directly is
// converted whatever its name.
TEST_F(CommandLine, FoldersAreWalkedInOrderWithoutOutputsOrLoops) {
  Folder("d");
  Folder("d/sub");
  Folder("d/Sub2");
  Folder("d/zz.tvs");
  for (const char* name : {"d/b.tvs", "d/a.TVP", "d/B.tvs", "d/a_conv.tvs", "d/notes.txt",
                           "d/sub/c.tvs", "d/Sub2/e.tvp", "d/zz.tvs/inner.tvs"})
    Put(name, kStopping);
  Link("..", "d/sub/up");
  Link(".", "d/Sub2/here");
  ProgramRun run = Run({"d", "d/a_conv.tvs", "d/notes.txt"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(
      StoppedSources(run.err),
      (std::vector<std::string>{"d/B.tvs", "d/a.TVP", "d/b.tvs", "d/Sub2/e.tvp", "d/sub/c.tvs",
                                "d/zz.tvs/inner.tvs", "d/a_conv.tvs", "d/notes.txt"}));
  EXPECT_TRUE(Exists("d/a_conv_conv.tvs"));
  EXPECT_TRUE(Exists("d/notes_conv.txt"));
}

TEST_F(CommandLine, StandardInputToStandardOutputThroughAPipe) {
  for (const char* source : {"x = 1\nCIRCLE 0,0,0,5\n", "x = 1\r\nCIRCLE 0,0,0,5\r\n"}) {
    Put("f.tvs", source);
    ASSERT_EQ(Run({"--no-backup", "f.tvs"}).status, 0);
    std::string as_file = Get("f_conv.tvs");
    ProgramRun run = Run({"-"}, source);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, as_file);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"f.tvs", "f_conv.tvs"}));
  }
  EXPECT_EQ(Get("f_conv.tvs"), "x = 1\r\nCIRCLE 0, 0, 0, 5, 0\r\n");

  // Reports go to standard error, next to the files named with it.
  Put("a.tvs", "y = 2\n");
  ProgramRun run = Run({"a.tvs", "-"}, kStopping);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(Get("a_conv.tvs"), "y = 2\n");
  EXPECT_EQ(run.out.rfind("X = 1\n// CONVERSION TIP", 0), 0u) << run.out;
  EXPECT_NE(run.out.find("stopped here: an ON statement without GOTO."), std::string::npos);
  EXPECT_NE(run.err.find("-:2: conversion stopped: an ON statement without GOTO\n"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(run.err.find("X = 1"), std::string::npos);
}

// --strict is --fail-on=stopped,not-converted; together they fail on the kinds of both.
TEST_F(CommandLine, StrictAndFailOnEndWithStatus3OnTheirKinds) {
  Put("stops.tvs", kStopping);
  Put("unread.tvs", "VIEW 1\n");    // its arguments cannot be read
  Put("tips.tvs", "CALL foo()\n");  // a tip only
  Put("clean.tvs", "x = 1\n");
  Put("drops.tvs", "x = 1\nSETNOTE 1\n");  // a menu command, dropped
  const struct {
    std::vector<std::string> args;
    int status;
  } cases[] = {
      {{"stops.tvs", "unread.tvs"}, 0},
      {{"--strict", "stops.tvs"}, 3},
      {{"--strict", "--keep-going", "stops.tvs"}, 3},
      {{"--keep-going", "stops.tvs"}, 0},
      {{"--strict", "unread.tvs"}, 3},
      {{"--strict", "tips.tvs", "clean.tvs"}, 0},
      {{"--strict", "stops.tvs", "missing.tvs"}, 1},  // a failed file comes first
      {{"--strict", "drops.tvs"}, 0},
      {{"--fail-on=dropped", "drops.tvs"}, 3},
      {{"--fail-on=dropped", "tips.tvs", "stops.tvs"}, 0},
      {{"--fail-on=stopped", "--keep-going", "stops.tvs"}, 3},
      {{"--fail-on=not-converted", "stops.tvs", "unread.tvs"}, 3},
      {{"--fail-on=tip,dropped", "tips.tvs"}, 3},
      {{"--fail-on", "tip", "--fail-on", "dropped", "drops.tvs"}, 3},
      {{"--fail-on=all", "tips.tvs"}, 3},
      {{"--fail-on=all", "clean.tvs"}, 0},
      {{"--strict", "--fail-on=dropped", "drops.tvs"}, 3},
      {{"--strict", "--fail-on=dropped", "stops.tvs"}, 3},
      {{"--fail-on=tip", "tips.tvs", "missing.tvs"}, 1},
  };
  for (const auto& c : cases) {
    ProgramRun run = Run(c.args);
    EXPECT_EQ(run.status, c.status) << c.args[0] << " " << c.args[1] << " " << c.args.back() << "\n"
                                    << run.err;
  }
}

TEST_F(CommandLine, DiffWritesNoOutputs) {
  Put("a.tvs", "x = 1\n");
  Put("a_conv.tvs", "finished by hand\n");
  // With no outputs written, the converted file may be converted too.
  ProgramRun run = Run({"--diff", "-o", "out", "a.tvs", "a_conv.tvs", "-"}, "y = 2\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Entries(), (std::vector<std::string>{"a.tvs", "a_conv.tvs"}));
  EXPECT_EQ(Get("a_conv.tvs"), "finished by hand\n");
  EXPECT_NE(run.out.rfind("y = 2\n", 0), 0u);  // standard input's conversion is no output either
}

TEST_F(CommandLine, ReviewFilesAreWrittenBesideTheOutputs) {
  Put("a.tvs", kStopping);
  ProgramRun run = Run({"--report-file", "list.txt", "--json=run.json", "--html", "page.html",
                        "--keep-going", "-q", "a.tvs"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(Entries(),
            (std::vector<std::string>{"a.tvs", "a_conv.tvs", "list.txt", "page.html", "run.json"}));
  EXPECT_NE(Get("run.json"), "");
  EXPECT_EQ(Run({"--report", "a.tvs"}).status, 0);

  // A file that cannot be created fails the run, not the conversion.
  std::remove(Path("a_conv.tvs").c_str());
  run = Run({"--json", "no/such/folder/run.json", "a.tvs"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(
      run.err.find("Unable to Open file no/such/folder/run.json: No such file or directory\n"),
      std::string::npos)
      << run.err;
  EXPECT_TRUE(Exists("a_conv.tvs"));
}

// A terminal shows files done of the total and the current file, rewritten in place, erased
// before a report and at the end; anything else gets no such line.
TEST_F(CommandLine, ProgressOnlyOnATerminalAndForLongRuns) {
  Folder("many");
  for (int i = 0; i < 201; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "many/f%03d.tvs", i);
    if (i == 100)
      Link("missing.tvs", name);
    else
      Put(name, "x = 1\n");
  }
  ProgramRun plain = Run({"-q", "many"});
  EXPECT_EQ(plain.status, 1);
  EXPECT_EQ(plain.err, "Unable to open many/f100.tvs: No such file or directory\n");

  constexpr char kReport[] = "Unable to open many/f100.tvs: No such file or directory\r\n";
  std::string shown = RunOnTerminal(dir_, {"many"});
  EXPECT_NE(shown.find("\r\033[Kconverting 0/201: many/f000.tvs"), std::string::npos) << shown;
  EXPECT_NE(shown.find("\r\033[Kconverting 200/201: many/f200.tvs"), std::string::npos);
  EXPECT_NE(shown.find(std::string("\r\033[K") + kReport), std::string::npos);
  EXPECT_TRUE(
      shown.ends_with("\r\033[Ktvslconv: 201 files: 200 converted, 0 stopped early, 1 not "
                      "converted; nothing to review\r\n"))
      << shown;
  // -q is quiet on a terminal too.
  EXPECT_EQ(RunOnTerminal(dir_, {"-q", "many"}), kReport);

  std::remove(Path("many/f200.tvs").c_str());
  EXPECT_EQ(RunOnTerminal(dir_, {"many"}),
            std::string(kReport) +
                "tvslconv: 200 files: 199 converted, 0 stopped early, "
                "1 not converted; nothing to review\r\n");
}

// Running again over finished outputs keeps them: a changed one as a backup, an unchanged one as
// it was; the summary and the review list say so.
TEST_F(CommandLine, RunningAgainKeepsWhatItReplaces) {
  Put("a.tvs", "x = 1\n");
  ASSERT_EQ(Run({"-q", "a.tvs"}).status, 0);
  ASSERT_EQ(Get("a_conv.tvs"), "x = 1\n");

  // Unchanged: no backup, nothing said of one.
  ProgramRun run = Run({"a.tvs"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Entries(), (std::vector<std::string>{"a.tvs", "a_conv.tvs"}));
  EXPECT_EQ(run.err.find("backup"), std::string::npos) << run.err;

  // Finished by hand: kept as .bak, and the summary and the review list name it.
  Put("a_conv.tvs", "finished by hand\n");
  run = Run({"--report", "a.tvs"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Get("a_conv.tvs.bak"), "finished by hand\n");
  EXPECT_EQ(Get("a_conv.tvs"), "x = 1\n");
  EXPECT_NE(run.err.find("1 backup written"), std::string::npos) << run.err;
  EXPECT_NE(run.out.find("a_conv.tvs: the old output was kept as a_conv.tvs.bak"),
            std::string::npos)
      << run.out;

  // Numbered backups keep every version; --no-backup keeps none.
  Put("a_conv.tvs", "second edit\n");
  EXPECT_EQ(Run({"-q", "--backup=numbered", "a.tvs"}).status, 0);
  Put("a_conv.tvs", "third edit\n");
  EXPECT_EQ(Run({"-q", "--backup=numbered", "a.tvs"}).status, 0);
  EXPECT_EQ(Get("a_conv.tvs.~1~"), "second edit\n");
  EXPECT_EQ(Get("a_conv.tvs.~2~"), "third edit\n");
  Put("a_conv.tvs", "fourth edit\n");
  EXPECT_EQ(Run({"-q", "--no-backup", "a.tvs"}).status, 0);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"a.tvs", "a_conv.tvs", "a_conv.tvs.bak",
                                                 "a_conv.tvs.~1~", "a_conv.tvs.~2~"}));

  // A source named like the backup is never replaced: the output is refused.
  Put("b.tvs", "y = 2\n");
  Put("b_conv.tvs", "finished\n");
  Put("b_conv.tvs.bak", "a source of its own\n");
  run = Run({"-q", "b.tvs", "b_conv.tvs.bak"});
  EXPECT_EQ(Get("b_conv.tvs.bak"), "a source of its own\n");
  EXPECT_EQ(Get("b_conv.tvs"), "finished\n");
  EXPECT_NE(
      run.err.find(
          "Unable to Open file b_conv.tvs: its backup b_conv.tvs.bak is a source of this run\n"),
      std::string::npos)
      << run.err;
}

// --list writes nothing and names, in the run's order, each source whose conversion has points to
// review: of any kind, or of the --fail-on and --strict kinds when given.
TEST_F(CommandLine, ListNamesTheSourcesThatNeedAHuman) {
  Folder("lib");
  Put("lib/stops.tvs", kStopping);
  Put("lib/tips.tvs", "CALL foo()\n");
  Put("lib/clean.tvs", "x = 1\n");
  Put("lib/drops.tvs", "x = 1\nSETNOTE 1\n");
  const struct {
    std::vector<std::string> args;
    const char* listed;
    int status;
  } cases[] = {
      {{"-l", "lib"}, "lib/drops.tvs\nlib/stops.tvs\nlib/tips.tvs\n", 0},
      {{"--list", "lib/tips.tvs", "lib/clean.tvs", "lib/stops.tvs"},
       "lib/tips.tvs\nlib/stops.tvs\n",
       0},
      {{"-l", "--strict", "lib"}, "lib/stops.tvs\n", 3},
      {{"-l", "--fail-on=dropped,tip", "lib"}, "lib/drops.tvs\nlib/tips.tvs\n", 3},
      {{"-l", "--fail-on=not-converted", "lib"}, "", 0},
      {{"-l", "-q", "lib/clean.tvs"}, "", 0},
  };
  for (const auto& c : cases) {
    ProgramRun run = Run(c.args);
    EXPECT_EQ(run.out, c.listed) << c.args[1];
    EXPECT_EQ(run.status, c.status) << c.args[1];
    EXPECT_EQ(Entries(), (std::vector<std::string>{"lib"}));
  }
  // The summary says the files were compared, and points to what --list allows.
  ProgramRun run = Run({"-l", "lib"});
  EXPECT_TRUE(
      run.err.ends_with("tvslconv: 4 files: 3 compared, 1 stopped early, 0 not compared; "
                        "3 with review points, 3 places to review (--report-file=FILE "
                        "lists them)\n"))
      << run.err;
  EXPECT_TRUE(Run({"-l", "--report-file=points.txt", "lib"}).out.starts_with("lib/drops.tvs\n"));
  EXPECT_NE(Get("points.txt").find("lib/tips_conv.tvs:1: tip: "), std::string::npos);
  // A script gets each name as it is; a terminal, escaped.
  const std::string odd = "odd\\name\x1b.tvs";
  Put(odd, kStopping);
  EXPECT_EQ(Run({"-l", odd}).out, odd + "\n");
  EXPECT_NE(RunOnTerminal(dir_, {"-l", "-q", odd}, true).find("odd\\\\name\\x1B.tvs"),
            std::string::npos);
}

// --suffix names the outputs; an empty one, only into another folder, mirrors the library under
// its own names. A walk leaves out the output folder and the names of this run's and earlier
// runs' outputs.
TEST_F(CommandLine, SuffixNamesTheOutputsAndAnEmptyOneMirrorsTheLibrary) {
  Folder("lib");
  Folder("lib/sub");
  Put("lib/a.tvs", "x = 1\n");
  Put("lib/sub/b.TVP", "y = 2\r\n");
  Put("lib/old_conv.tvs", "z = 3\n");
  ProgramRun run = Run({"-q", "--suffix=_v2", "lib"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Get("lib/a_v2.tvs"), "x = 1\n");
  EXPECT_EQ(Get("lib/sub/b_v2.TVP"), "y = 2\r\n");
  EXPECT_EQ(Run({"-q", "--suffix=_v2", "lib"}).status, 0);
  EXPECT_FALSE(Exists("lib/a_v2_v2.tvs"));
  EXPECT_FALSE(Exists("lib/old_conv_v2.tvs"));

  // The mirror, inside the walked folder: a second run does not take its files for sources.
  for (int pass = 0; pass < 2; ++pass) {
    run = Run({"--suffix=", "-o", "lib/mirror", "lib"});
    EXPECT_EQ(run.status, 0) << run.err;
    // a.tvs, a_v2.tvs, sub/b.TVP and sub/b_v2.TVP: nothing from the mirror.
    EXPECT_EQ(run.err,
              "tvslconv: 4 files: 4 converted, 0 stopped early, 0 not converted; nothing to "
              "review\n");
  }
  EXPECT_EQ(Get("lib/mirror/a.tvs"), "x = 1\n");
  EXPECT_EQ(Get("lib/mirror/sub/b.TVP"), "y = 2\r\n");
  EXPECT_FALSE(Exists("lib/mirror/mirror"));
  // The _v2 names are outputs only while _v2 is the suffix: now they are sources.
  EXPECT_EQ(Get("lib/mirror/a_v2.tvs"), "x = 1\n");
}

// Started without sources, the chooser lists the folder the user is in and takes answers from
// there; the files it picks are named from there too.
TEST_F(CommandLine, ChooserStartsInTheCurrentFolder) {
  Folder("sub");
  Put("here.tvs", kStopping);
  Put("sub/inner.tvs", kStopping);
  ProgramRun run = Run({}, "1\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.rfind("TVSL files in " + dir_ + ":\n   1  here.tvs\n", 0), 0u) << run.out;
  EXPECT_EQ(StoppedSources(run.err), (std::vector<std::string>{"here.tvs"}));
  EXPECT_TRUE(Exists("here_conv.tvs"));
  run = Run({}, "sub\n1\n");
  EXPECT_NE(run.out.find("TVSL files in " + dir_ + "/sub:\n   1  inner.tvs\n"), std::string::npos)
      << run.out;
  EXPECT_EQ(StoppedSources(run.err), (std::vector<std::string>{"sub/inner.tvs"}));
  run = Run({"-q"}, "./sub/inner.tvs here.tvs\n");
  EXPECT_EQ(StoppedSources(run.err), (std::vector<std::string>{"./sub/inner.tvs", "here.tvs"}));
  // An answer "-" is a file of that name, never standard input.
  Put("-", kStopping);
  run = Run({"-q"}, "-\n");
  EXPECT_EQ(StoppedSources(run.err), (std::vector<std::string>{"./-"}));
  EXPECT_TRUE(Exists("-_conv"));
}

// Every report says why after the path; a failed file has its line in the review list and its
// error in the manifest.
TEST_F(CommandLine, FailedFilesNameTheirCauseInEveryReport) {
  Folder("c1");
  Folder("c2");
  Folder("out");
  Folder("out/y_conv.tvs");
  Put("c1/x.tvs", "x = 1\n");
  Put("c2/x.tvs", "x = 2\n");
  Put("y.tvs", "y = 1\n");
  ProgramRun run = Run(
      {"--report", "--json=run.json", "-o", "out", "missing.tvs", "c1/x.tvs", "c2/x.tvs", "y.tvs"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(
      run.err,
      "Unable to open missing.tvs: No such file or directory\n"
      "Unable to Open file out/x_conv.tvs: also the output of c1/x.tvs\n"
      "Unable to Open file out/y_conv.tvs: is a folder\n"
      "tvslconv: 4 files: 1 converted, 0 stopped early, 3 not converted; nothing to review\n");
  EXPECT_EQ(run.out,
            "missing.tvs: failed: No such file or directory\n"
            "c2/x.tvs: failed: also the output of c1/x.tvs\n"
            "y.tvs: failed: is a folder\n"
            "total: 0 review points in 0 files\n");
  std::string manifest = Get("run.json");
  for (const char* error :
       {"\"error\": \"No such file or directory\"", "\"error\": \"also the output of c1/x.tvs\"",
        "\"error\": \"is a folder\"", "\"error\": null"})
    EXPECT_NE(manifest.find(error), std::string::npos) << error << "\n" << manifest;
}
