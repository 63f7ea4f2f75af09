// tvsl_bench: the end-to-end figures of the converter beside sed and cat over the same bytes, in
// the same run. Generates the corpus (each source checked to convert to its end), then times the
// real program on each large source and on many small files in one run, best of a few runs, with
// the peak RSS of the child.
//   tvsl_bench --converter PATH --work DIR [--sizes 1,10,100] [--files 5000] [--file-bytes 2048]
//              [--repeat 3]
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/paths.h"
#include "conversion_check.h"
#include "corpus.h"

// POSIX leaves this declaration to the program; RunChild passes it on so that children get this
// process's environment.
extern char** environ;

namespace {

// Puts one blank after each comma and none before: "1,2 , 3" becomes "1, 2, 3".
constexpr char kSedScript[] = "s/ *, */, /g";

struct Options {
  std::string converter;
  std::string work;
  std::vector<double> sizes_mb = {1, 10, 100};
  long files = 5000;
  size_t file_bytes = 2048;
  // main keeps this at 1 or more; with 0 Best would run nothing and return a result that is not
  // ok.
  int repeat = 3;
};

// ok means that the child exited by itself with status 0. The peak RSS is in kilobytes, the unit
// Linux uses for ru_maxrss.
struct RunResult {
  bool ok = false;
  double seconds = 0;
  long peak_rss_kb = 0;
};

// Runs `argv` with its standard output into `stdout_path`, standard input from /dev/null and
// standard error into `stderr_path`; the wall time and the child's peak RSS.
RunResult RunChild(const std::vector<std::string>& argv, const std::string& stdout_path,
                   const std::string& stderr_path) {
  RunResult result;
  std::vector<char*> args;
  // The pointers refer to the strings in argv, which must outlive the spawn; the list needs its
  // closing null pointer, and args[0] requires argv not to be empty.
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, stdout_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, 2, stderr_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  // The clock runs from before the spawn until the child has been waited for, so process start and
  // exit are part of the time.
  auto start = std::chrono::steady_clock::now();
  pid_t pid;
  // sed and cat are found through PATH. An error comes back as the return value, not in errno,
  // hence strerror(spawned).
  int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    std::fprintf(stderr, "cannot run %s: %s\n", args[0], std::strerror(spawned));
    return result;
  }
  int status = 0;
  struct rusage usage {};
  // wait4 gives the usage of this child; getrusage with RUSAGE_CHILDREN would give the largest of
  // all children so far. A signal that interrupts the wait just starts it again.
  while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  result.peak_rss_kb = usage.ru_maxrss;
  result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (!result.ok)
    std::fprintf(stderr, "%s failed (status %d), see %s\n", args[0], status, stderr_path.c_str());
  return result;
}

// The best of `repeat` runs (the least disturbed by the rest of the machine); the peak RSS of the
// largest run.
RunResult Best(const Options& options, const std::vector<std::string>& argv,
               const std::string& stdout_path, const std::vector<std::string>& outputs) {
  RunResult best;
  for (int i = 0; i < options.repeat; ++i) {
    // Each run starts without the outputs of the one before. A file that is not there makes unlink
    // fail, which is ignored.
    for (const std::string& output : outputs) unlink(output.c_str());
    RunResult run = RunChild(argv, stdout_path, options.work + "/stderr.txt");
    if (!run.ok) return run;
    if (!best.ok || run.seconds < best.seconds) {
      // Taken before best is overwritten. Runs of 2.0 s with 5000 kB and 1.5 s with 4800 kB give
      // 1.5 s and 5000 kB.
      long rss = std::max(best.peak_rss_kb, run.peak_rss_kb);
      best = run;
      best.peak_rss_kb = rss;
    } else {
      best.peak_rss_kb = std::max(best.peak_rss_kb, run.peak_rss_kb);
    }
  }
  return best;
}

bool WriteFile(const std::string& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  // fclose comes first so that the file is closed after a short write too, and an error in its
  // final flush counts as a failure.
  return std::fclose(file) == 0 && written;
}

// Generates a source, checks that it converts to its end and writes it; its statement count.
// The work is done in a child process, so that this process stays small: a spawned child's peak
// RSS starts from that of the process that spawns it.
bool MakeSource(const CorpusOptions& corpus, const std::string& path, size_t& statements) {
  // The pipe carries the statement count back from the child, whose memory is not shared with this
  // process.
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return false;
  pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    close(pipe_ends[0]);
    CorpusSource source = GenerateSource(corpus);
    ConversionCheck check = CheckConversion(source.text);
    if (!check.complete) {
      std::fprintf(stderr, "%s does not convert to its end: %s\n", path.c_str(),
                   check.problem.c_str());
      // _exit leaves out the exit handlers and the flushing of stdio buffers copied from the
      // parent, which could print pending table text twice.
      _exit(1);
    }
    if (!WriteFile(path, source.text)) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      _exit(1);
    }
    bool sent = write(pipe_ends[1], &source.statements, sizeof source.statements) ==
                static_cast<ssize_t>(sizeof source.statements);
    _exit(sent ? 0 : 1);
  }
  // Without this the parent would hold a write end itself, and read would wait for ever when the
  // child ends without sending.
  close(pipe_ends[1]);
  size_t count = 0;
  bool received = read(pipe_ends[0], &count, sizeof count) == static_cast<ssize_t>(sizeof count);
  close(pipe_ends[0]);
  int status = 0;
  // The child is waited for even when nothing was received, so that it does not stay behind as a
  // zombie.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!received || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
  statements += count;
  return true;
}

double Mb(size_t bytes) {
  return static_cast<double>(bytes) / 1e6;
}

void PrintHeader() {
  std::printf("%-22s %8s %11s | %9s %8s %12s %9s %9s | %9s %9s\n", "corpus", "MB", "statements",
              "conv MB/s", "ms/MB", "statements/s", "files/s", "peak RSS", "sed MB/s", "cat MB/s");
}

void PrintRow(const char* name, size_t bytes, size_t statements, long files, const RunResult& conv,
              const RunResult& sed, const RunResult& cat) {
  double mb = Mb(bytes);
  char files_text[32] = "-";
  // A rate over files is shown for a run with several; a single one keeps the dash. In the row
  // below, 10 MB in 0.05 s give 200 MB/s and 5 ms/MB.
  if (files > 1) std::snprintf(files_text, sizeof files_text, "%.0f", files / conv.seconds);
  std::printf("%-22s %8.1f %11zu | %9.1f %8.2f %12.0f %9s %6.1f MB | %9.1f %9.1f\n", name, mb,
              statements, mb / conv.seconds, conv.seconds * 1e3 / mb, statements / conv.seconds,
              files_text, conv.peak_rss_kb / 1024.0, mb / sed.seconds, mb / cat.seconds);
  std::fflush(stdout);
}

bool BenchLarge(const Options& options, double size_mb, bool crlf) {
  char name[64];
  std::snprintf(name, sizeof name, "corpus_%gMB%s.tvs", size_mb, crlf ? "_crlf" : "");
  std::string path = options.work + "/" + name;
  CorpusOptions corpus;
  // The seed follows from the size, so a corpus repeats from run to run: 10 MB gives 10000, and
  // its CR LF form 10007, hence different text.
  corpus.seed = static_cast<uint64_t>(size_mb * 1000) + (crlf ? 7 : 0);
  corpus.bytes = static_cast<size_t>(size_mb * 1e6);
  corpus.crlf = crlf;
  size_t statements = 0;
  if (!MakeSource(corpus, path, statements)) return false;
  struct stat st {};
  stat(path.c_str(), &st);
  // The real size, since the text can run past the size asked for.
  size_t bytes = static_cast<size_t>(st.st_size);
  std::string output = OutputPathFor(path);
  std::string null_out = options.work + "/stdout.txt";
  std::string side_out = options.work + "/side_output.txt";
  RunResult conv = Best(options, {options.converter, path}, null_out, {output});
  // RunChild truncates side_out itself, so sed and cat need no list of outputs to remove, unlike
  // the converter.
  RunResult sed = Best(options, {"sed", "-E", kSedScript, path}, side_out, {});
  RunResult cat = Best(options, {"cat", path}, side_out, {});
  if (!conv.ok || !sed.ok || !cat.ok) return false;
  PrintRow(name, bytes, statements, 1, conv, sed, cat);
  unlink(output.c_str());
  unlink(side_out.c_str());
  return true;
}

bool BenchSmall(const Options& options) {
  std::string dir = options.work + "/small";
  // The result is not looked at: the directory may exist already, and if it cannot be made,
  // writing the first source fails.
  mkdir(dir.c_str(), 0755);
  std::vector<std::string> sources;
  std::vector<std::string> outputs;
  size_t statements = 0;
  size_t bytes = 0;
  for (long n = 0; n < options.files; ++n) {
    CorpusOptions corpus;
    corpus.seed = 1000003 + static_cast<uint64_t>(n);
    corpus.bytes = options.file_bytes;
    corpus.crlf = n % 4 == 3;
    char name[32];
    std::snprintf(name, sizeof name, "/small_%05ld.tvs", n);
    sources.push_back(dir + name);
    outputs.push_back(OutputPathFor(sources.back()));
    if (!MakeSource(corpus, sources.back(), statements)) return false;
    struct stat st {};
    stat(sources.back().c_str(), &st);
    bytes += static_cast<size_t>(st.st_size);
  }
  // Every source goes on one command line to one process, so the number of files is bound by the
  // system's limit on argument length.
  std::vector<std::string> conv_argv = {options.converter};
  std::vector<std::string> sed_argv = {"sed", "-E", kSedScript};
  std::vector<std::string> cat_argv = {"cat"};
  for (const std::string& source : sources) {
    conv_argv.push_back(source);
    sed_argv.push_back(source);
    cat_argv.push_back(source);
  }
  std::string null_out = options.work + "/stdout.txt";
  std::string side_out = options.work + "/side_output.txt";
  RunResult conv = Best(options, conv_argv, null_out, outputs);
  RunResult sed = Best(options, sed_argv, side_out, {});
  RunResult cat = Best(options, cat_argv, side_out, {});
  if (!conv.ok || !sed.ok || !cat.ok) return false;
  char name[64];
  std::snprintf(name, sizeof name, "%ld files of %zu B", options.files, options.file_bytes);
  PrintRow(name, bytes, statements, options.files, conv, sed, cat);
  for (const std::string& output : outputs) unlink(output.c_str());
  unlink(side_out.c_str());
  return true;
}

// Reads numbers split by commas, so 1,10,100 gives three. Text that is no number, a value of zero
// or below, or an empty list gives false; the defaults are gone by then. A comma at the end is
// accepted.
bool ParseSizes(const char* text, std::vector<double>& sizes) {
  sizes.clear();
  for (const char* p = text; *p;) {
    char* end = nullptr;
    double size = std::strtod(p, &end);
    if (end == p || size <= 0) return false;
    sizes.push_back(size);
    p = *end == ',' ? end + 1 : end;
  }
  return !sizes.empty();
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // An option that needs a value but comes last falls through to the unknown argument message.
    bool has_value = i + 1 < argc;
    if (arg == "--converter" && has_value) {
      options.converter = argv[++i];
    } else if (arg == "--work" && has_value) {
      options.work = argv[++i];
    } else if (arg == "--sizes" && has_value) {
      if (!ParseSizes(argv[++i], options.sizes_mb)) return 2;
    } else if (arg == "--files" && has_value) {
      options.files = std::strtol(argv[++i], nullptr, 10);
    } else if (arg == "--file-bytes" && has_value) {
      options.file_bytes = std::strtoull(argv[++i], nullptr, 10);
    } else if (arg == "--repeat" && has_value) {
      options.repeat = std::max(1, std::atoi(argv[++i]));
    } else {
      std::fprintf(stderr, "tvsl_bench: unknown argument %s\n", arg.c_str());
      return 2;
    }
  }
  if (options.converter.empty() || options.work.empty()) {
    std::fputs("usage: tvsl_bench --converter PATH --work DIR [--sizes 1,10,100] [--files N]\n",
               stderr);
    return 2;
  }
  mkdir(options.work.c_str(), 0755);
  std::printf("sed -E '%s' and cat over the same bytes; best of %d runs; one thread\n\n",
              kSedScript, options.repeat);
  PrintHeader();
  for (double size : options.sizes_mb) {
    // Stops at the first failure with status 1; status 2 is for bad arguments.
    if (!BenchLarge(options, size, false)) return 1;
  }
  // CR LF sources: the second size given (the first when only one is).
  if (!options.sizes_mb.empty() &&
      !BenchLarge(options, options.sizes_mb[options.sizes_mb.size() > 1 ? 1 : 0], true)) {
    return 1;
  }
  // With --files 0 the small files are left out.
  if (options.files > 0 && !BenchSmall(options)) return 1;
  return 0;
}
