/*
 * Turns the command line into an Options, and holds the help text, the version text and the
 * wording of refusals. The arguments are first rewritten so that an empty value after "="
 * survives, then CLI11 parses them, mostly straight into the caller's Options, and only then are
 * combinations checked that each parsed well alone. The names of review kinds become a bit set and
 * the backup flags a BackupMode last, once nothing contradicts. Each refusal goes through
 * ReportUsageError and ends in kExitUsage, so one message is printed however many things are
 * wrong.
 */
#include "app/options.h"

#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <string_view>

#include "app/report_line.h"
#include "app/source_list.h"

namespace {

// clang-format off
constexpr char kHelpStart[] =
    "Usage: tvslconv [OPTION]... [SOURCE]...\n"
    "Convert TVSL macro programs from the old dialect to the current one.\n"
    "\n"
    "Each SOURCE file is converted into the file beside it whose base name gains\n"
    "\"_conv\" (part.tvs gives part_conv.tvs). A folder stands for every *.tvs and\n"
    "*.tvp file below it, except the outputs of earlier runs (*_conv.*, or ending in\n"
    "the --suffix) and the output folder; - converts standard input to standard\n"
    "output. With no SOURCE, the TVSL files of the current folder are listed to\n"
    "pick from.\n"
    "\n"
    "Options:\n"
    "  -o, --output-dir=DIR    put the converted files into DIR instead of beside\n"
    "                          their sources; files found in a folder keep their\n"
    "                          paths below it\n"
    "      --suffix=SUFFIX     the base name of each output gains SUFFIX (default\n"
    "                          _conv); an empty one only with --output-dir, to keep\n"
    "                          the sources' names\n"
    "      --keep-going        where a statement would end a file's conversion,\n"
    "                          note it there and go on with the next statement\n"
    "      --fail-on=KIND[,KIND...]\n"
    "                          end with status 3 when a file has review points of\n"
    "                          one of these kinds, or of any kind with all; KIND:\n";
// Then the kinds, then:
constexpr char kHelpEnd[] =
    "      --strict            the same as --fail-on=stopped,not-converted (both\n"
    "                          given: the kinds of both)\n"
    "  -l, --list              write no converted files; list the sources whose\n"
    "                          conversion has points to review (of the kinds of\n"
    "                          --fail-on or --strict, when given), one a line\n"
    "      --report            list every place to review on standard output\n"
    "      --report-file=FILE  write that list into FILE\n"
    "      --json=FILE         write the run's manifest (JSON) into FILE\n"
    "      --html=FILE         write a review page into FILE: each statement\n"
    "                          beside what it became\n"
    "      --diff              write no converted files; show each conversion as a\n"
    "                          diff on standard output, which git apply and\n"
    "                          patch -p1 apply to the sources\n"
    "      --backup[=CONTROL]  keep the converted file a new one replaces (done\n"
    "                          unless --no-backup): CONTROL simple (the default)\n"
    "                          keeps OUTPUT.bak, numbered keeps OUTPUT.~1~, ~2~, ...\n"
    "      --no-backup         replace converted files without keeping them\n"
    "  -q, --quiet             print no summary line after the run, and no progress\n"
    "  -h, --help              show this help and exit\n"
    "  -V, --version           show the version and exit\n"
    "      --                  end of the options: every argument after it is a\n"
    "                          SOURCE\n"
    "\n"
    "Exit status:\n"
    "  0    every source was converted (notes, tips and stopped conversions too)\n"
    "  1    a source or its converted file could not be opened or written\n"
    "  2    the command line was wrong; nothing was converted\n"
    "  3    with --fail-on or --strict: a file has review points of those kinds\n"
    "  130  the run was interrupted with Ctrl-C\n"
    "\n"
    "Examples:\n"
    "  tvslconv --report -o converted macros\n"
    "      convert every macro below macros into converted, list the places to review\n"
    "  tvslconv -o converted --suffix= macros\n"
    "      the same, each converted file under its source's own name\n"
    "  tvslconv --diff macros > conversion.patch\n"
    "      what the conversion changes, as a patch: git apply conversion.patch\n"
    "  tvslconv -l --fail-on=stopped,dropped macros\n"
    "      the macros that stopped early or lost commands, converting nothing\n"
    "  tvslconv - < part.tvs > part_new.tvs\n"
    "      convert standard input to standard output\n";
// clang-format on

constexpr char kVersion[] = "tvslconv " TVSLCONV_VERSION "\n";

// A refused command line: what is wrong, on a line of its own, then the way to the help.
constexpr char kUsageError[] = "tvslconv: %s\n";
constexpr char kHelpHint[] = "Run with --help for more information.\n";

// One spelling for three uses that must agree: the help, the comparison in KindsNamed and the
// error that lists the valid kinds.
constexpr char kAllKinds[] = "all";
// A line of kinds stays shorter than this, so it has at most 79 characters unless a single word is
// longer.
constexpr size_t kHelpWidth = 80;
// The 26 spaces that put the kinds under the descriptions of the other options. Its sizeof less
// one, for the closing NUL, is also how HelpText tells a line that holds no word yet.
constexpr char kHelpIndent[] = "                          ";

// The help: the kinds of review points, from their one list, stand between its two parts.
std::string HelpText() {
  std::string help = kHelpStart;
  std::string line = kHelpIndent;
  // Runs one step past the last kind: that extra step adds "all", the only word without a comma
  // after it.
  for (int i = 0; i <= kReviewKindCount; ++i) {
    std::string word =
        i < kReviewKindCount ? ReviewKindName(static_cast<ReviewKind>(i)) : std::string(kAllKinds);
    word += i < kReviewKindCount ? "," : "";
    // The 1 is the space before the word. A line of 70 characters takes a word of 8 (79 in all)
    // but not one of 9 (80). The first test keeps a word too long for any line from leaving a line
    // of nothing but indent before it.
    if (line.size() > sizeof kHelpIndent - 1 && line.size() + 1 + word.size() >= kHelpWidth) {
      help += line + "\n";
      line = kHelpIndent;
    }
    if (line.size() > sizeof kHelpIndent - 1) line += ' ';
    line += word;
  }
  // The loop writes a line out only when the next word does not fit, so the last one is still
  // pending here.
  return help + line + "\n" + kHelpEnd;
}

// The kinds named in --fail-on, or in an invalid argument the name that is none.
bool KindsNamed(const std::vector<std::string>& names, ReviewKindSet& kinds, std::string& wrong) {
  // Bits are only ever added, so a repeated kind changes nothing and no names at all leave `kinds`
  // as it was. On a wrong name the bits of the names before it are already set.
  for (const std::string& name : names) {
    if (name == kAllKinds) {
      kinds |= kEveryKind;
      continue;
    }
    int i = 0;
    while (i < kReviewKindCount && name != ReviewKindName(static_cast<ReviewKind>(i))) ++i;
    // The search ran through every kind without a match; the bound is tested first, so no name is
    // asked for past the last kind.
    if (i == kReviewKindCount) {
      wrong = name;
      return false;
    }
    kinds |= KindBit(static_cast<ReviewKind>(i));
  }
  return true;
}

constexpr char kSimpleBackup[] = "simple";
constexpr char kNumberedBackup[] = "numbered";

// What is wrong with options that each parsed well; empty when nothing is.
std::string Contradiction(const Options& options, const CLI::App& app,
                          const std::string& backup_control) {
  // Asks whether the option was given, because `backup_control` is empty without it and an empty
  // value must not be refused then. The names are compared exactly: "Numbered" is an invalid
  // argument.
  bool backup = app.count("--backup") > 0;
  if (backup && backup_control != kSimpleBackup && backup_control != kNumberedBackup)
    return "invalid argument '" + backup_control + "' for --backup (simple or numbered)";
  if (backup && app.count("--no-backup") > 0)
    return "--backup=" + backup_control + " and --no-backup contradict each other";
  // Counts only arguments that are exactly the standard stream's name; a file of that name given
  // as "./-" is an ordinary source.
  long standard_inputs =
      std::count(options.sources.begin(), options.sources.end(), std::string(kStandardStream));
  if (standard_inputs > 1) return "standard input (-) can be converted only once";
  if (options.report && options.diff) return "--report and --diff cannot both use standard output";
  if (options.report && standard_inputs > 0)
    return "--report and - cannot both use standard output";
  if (options.list && options.report) return "--list and --report cannot both use standard output";
  if (options.list && options.diff) return "--list and --diff cannot both use standard output";
  // The suffix becomes part of a file name; a slash in it would make the output's path lead into
  // another folder.
  if (options.suffix.find('/') != std::string::npos)
    return "invalid argument '" + options.suffix + "' for --suffix (a suffix holds no /)";
  // The suffix starts out as the default, so it is empty only when the user gave an empty one.
  // With an output folder the sources' names can be kept.
  if (options.suffix.empty() && options.output_dir.empty())
    return "--suffix is empty without --output-dir: each output would be its source";
  // Pairs each option with the string it fills. An empty string means "not asked for" in Options,
  // so a value given as empty would pass unnoticed; only the parser's count tells the two apart.
  const struct {
    const char* option;
    const std::string& value;
  } paths[] = {{"--output-dir", options.output_dir},
               {"--report-file", options.report_file},
               {"--json", options.json_file},
               {"--html", options.html_file}};
  for (const auto& path : paths) {
    if (app.count(path.option) > 0 && path.value.empty())
      return std::string(path.option) + " needs a file name, not an empty one";
  }
  struct stat st;
  // A path that does not exist passes, and so does a link to a folder, since stat follows it; only
  // something else that is already there is refused.
  if (!options.output_dir.empty() && stat(options.output_dir.c_str(), &st) == 0 &&
      !S_ISDIR(st.st_mode))
    return "--output-dir: " + options.output_dir + " is not a folder";
  return "";
}

// The arguments after the program's name as CLI11 takes them, last first. An option that takes a
// value, written with "=" and nothing after it, is given that empty value: CLI11 would take the
// next argument as its value instead, and "--json= part.tvs" would write the manifest over the
// source.
std::vector<std::string> ArgumentsForParsing(int argc, char** argv, const CLI::App& app) {
  std::vector<std::string> args;
  bool options_ended = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // From here on an argument is a source even if it looks like an option, so a file named
    // "--json=" is passed on whole.
    if (arg == "--") options_ended = true;
    const CLI::Option* option = nullptr;
    if (!options_ended && arg.size() > 3 && arg.substr(0, 2) == "--" && arg.back() == '=') {
      // Looks the name up without its "=", which is why the options must be registered before this
      // runs. An unknown name gives null, and the argument goes to the parser unchanged.
      option = app.get_option_no_throw(std::string(arg.substr(0, arg.size() - 1)));
    }
    // Flags take no items, so "--backup=" stays in one piece, while "--json=" becomes "--json" and
    // an empty string.
    if (option && option->get_items_expected_max() > 0) {
      args.emplace_back(arg.substr(0, arg.size() - 1));
      args.emplace_back();
    } else {
      args.emplace_back(arg);
    }
  }
  // CLI11 takes arguments from the back of the vector: "--json= part.tvs" ends up as "part.tvs",
  // "", "--json".
  std::reverse(args.begin(), args.end());
  return args;
}

}  // namespace

void ReportUsageError(std::FILE* err, const std::string& message) {
  WriteReportLine(err, kUsageError, message.c_str());
  std::fputs(kHelpHint, err);
  std::fflush(err);
}

// The parser writes into `options` as it goes, so after any result but kParsed they may be partly
// filled. The help, the version and the refusals all leave before the review kinds and backup mode
// are settled.
int ParseCommandLine(int argc, char** argv, Options& options, std::FILE* out, std::FILE* err) {
  CLI::App app("", "tvslconv");
  // Also needed because the library's built-in help flag has the same names as the one registered
  // below, which would clash with it.
  app.set_help_flag();  // the help is the text above, in the GNU layout
  bool help = false, version = false, no_backup = false, strict = false;
  std::string backup_control;
  std::vector<std::string> fail_on;
  app.add_flag("-h,--help", help);
  app.add_flag("-V,--version", version);
  app.add_option("-o,--output-dir", options.output_dir)->type_name("DIR");
  app.add_option("--suffix", options.suffix)->type_name("SUFFIX");
  app.add_flag("--keep-going", options.keep_going);
  app.add_flag("--strict", strict);
  // Each use takes one argument, split at commas, and further uses add to the list. Without the
  // limit a list option goes on taking arguments, and in "--fail-on stopped part.tvs" the source
  // would be read as a kind.
  app.add_option("--fail-on", fail_on)
      ->type_name("KIND[,KIND...]")
      ->delimiter(',')
      ->allow_extra_args(false);
  app.add_flag("-l,--list", options.list);
  app.add_flag("--report", options.report);
  app.add_option("--report-file", options.report_file)->type_name("FILE");
  app.add_option("--json", options.json_file)->type_name("FILE");
  app.add_option("--html", options.html_file)->type_name("FILE");
  app.add_flag("--diff", options.diff);
  // A bare --backup means simple; its value is taken only as --backup=CONTROL.
  app.add_flag("--backup{simple}", backup_control);
  app.add_flag("--no-backup", no_backup);
  app.add_flag("-q,--quiet", options.quiet);
  app.add_option("sources", options.sources)->type_name("SOURCE");
  try {
    // The temporary vector is handed over to the parser, which uses it up.
    app.parse(ArgumentsForParsing(argc, argv, app));
  } catch (const CLI::ParseError& error) {
    ReportUsageError(err, error.what());
    return kExitUsage;
  }
  // Comes before the check for contradictions, so --help works beside options that exclude each
  // other, but after parsing, so an unknown option is still refused. With both flags the help
  // wins.
  if (help || version) {
    std::fputs(help ? HelpText().c_str() : kVersion, out);
    std::fflush(out);
    return 0;
  }
  // Has to follow the parse, since it asks the parser which options were given.
  if (std::string wrong = Contradiction(options, app, backup_control); !wrong.empty()) {
    ReportUsageError(err, wrong);
    return kExitUsage;
  }
  if (std::string wrong; !KindsNamed(fail_on, options.fail_on, wrong)) {
    std::string kinds;
    // Each name is followed by a comma and a space, so the list reads on into "or all".
    for (int i = 0; i < kReviewKindCount; ++i)
      kinds += std::string(ReviewKindName(static_cast<ReviewKind>(i))) + ", ";
    ReportUsageError(
        err, "invalid argument '" + wrong + "' for --fail-on (" + kinds + "or " + kAllKinds + ")");
    return kExitUsage;
  }
  // Added to the kinds already named, so --strict widens --fail-on and never replaces it.
  if (strict) options.fail_on |= kUnconvertedKinds;
  // --backup cannot be present too, as that pair was refused above. Neither option, or simple,
  // leaves the default mode of Options.
  if (no_backup)
    options.backup = BackupMode::kNone;
  else if (backup_control == kNumberedBackup)
    options.backup = BackupMode::kNumbered;
  // Negative, so the caller can tell it from 0 and kExitUsage, which are exit statuses.
  return kParsed;
}
