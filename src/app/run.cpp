#include "app/run.h"

#include <string>

#include "app/chooser.h"
#include "convert/convert_file.h"
#include "app/interrupt.h"
#include "app/paths.h"
#include "app/run_state.h"
#include "base/writer.h"

namespace {

void Report(std::FILE* report, ReportStyle style, const char* format, const std::string& path) {
  std::fprintf(report, format, path.c_str());
  if (style == ReportStyle::kMessageLine) std::fputc('\n', report);
  std::fflush(report);
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (!in) return false;
  char chunk[65536];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, in)) > 0) bytes.append(chunk, n);
  bool ok = !std::ferror(in);
  std::fclose(in);
  return ok;
}

void ConvertOne(RunState& run, const std::string& source, ReportStyle style, std::FILE* report) {
  std::string output = OutputPathFor(source);
  std::string bytes;
  if (!ReadWholeFile(source, bytes)) {
    Report(report, style, "Unable to open %s", source);
    return;
  }
  // An output that is the source itself (through a link) would destroy the source.
  if (SameFile(source, output)) {
    Report(report, style,
           style == ReportStyle::kConsole ? "Unable to Open file %s" : "Unable to open %s", output);
    return;
  }
  std::FILE* out_file = std::fopen(output.c_str(), "wb");
  if (!out_file) {
    Report(report, style,
           style == ReportStyle::kConsole ? "Unable to Open file %s" : "Unable to open %s", output);
    return;
  }
  Writer out;
  out.file = out_file;
  ConvertFile(run.converter, run.inputs, bytes, out);
  bool failed = out.failed;
  if (std::fclose(out_file) != 0) failed = true;
  if (failed) Report(report, style, "Unable to write file %s", output);
}

}  // namespace

void ConvertSources(RunState& run, const std::vector<std::string>& sources, ReportStyle style,
                    std::FILE* report) {
  for (const std::string& source : sources) {
    if (EscapePending(run)) return;
    ConvertOne(run, source, style, report);
  }
}

int RunMain(int argc, char** argv) {
  RunState run;
  run.inputs.interrupt = InstallInterruptHandler();
  if (argc > 1) {
    std::vector<std::string> sources(argv + 1, argv + argc);
    ConvertSources(run, sources, ReportStyle::kConsole, stdout);
    return 0;
  }
  if (argc != 1) return 0;
  std::vector<std::string> chosen;
  if (ChooseSources(ProgramDirectory(argv[0]), stdin, stdout, chosen) != 0) return 0;
  ConvertSources(run, chosen, ReportStyle::kMessageLine, stdout);
  return 0;
}
