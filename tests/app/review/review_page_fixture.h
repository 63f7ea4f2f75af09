// Runs for the review page's tests: sources converted in memory into the results a run keeps for
// the page, golden fixture folders and generated macros, and the page written for them.
#pragma once

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/paths.h"
#include "app/review/review_page.h"
#include "app/run_result.h"
#include "base/writer.h"
#include "convert/convert_file.h"

namespace review_page_test {

namespace fs = std::filesystem;

inline std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// `source` converted as the run converts a file, with the texts and the line map kept.
inline FileResult ConvertedFile(ConverterState& run, const std::string& name,
                                std::string_view source) {
  FileResult file;
  file.source = name;
  file.output = OutputPathFor(name);
  Writer out;
  out.crlf = UsesCrlf(source);
  file.record = ConvertFile(run, {}, source, out);
  switch (file.record.outcome) {
    case FileOutcome::kConverted:
      file.status = FileStatus::kConverted;
      break;
    case FileOutcome::kStopped:
      file.status = FileStatus::kStopped;
      break;
    case FileOutcome::kInterrupted:
      file.status = FileStatus::kInterrupted;
      break;
  }
  file.source_text = std::string(source);
  file.output_text = out.buffer;
  file.line_map = LineMap(out);
  return file;
}

// The sources of a golden fixture folder (not the expected outputs), sorted.
inline std::vector<fs::path> GoldenSources(const std::string& folder) {
  std::vector<fs::path> sources;
  for (const fs::directory_entry& entry :
       fs::directory_iterator(fs::path(TVSL_SOURCE_DIR) / "tests" / "golden" / folder)) {
    std::string extension = entry.path().extension().string();
    if ((extension == ".tvs" || extension == ".tvp") &&
        !entry.path().stem().string().ends_with("_conv"))
      sources.push_back(entry.path());
  }
  std::sort(sources.begin(), sources.end());
  return sources;
}

// Appends the converted sources of golden fixture folders to `result`.
inline void AddGoldenFolders(RunResult& result, const std::vector<std::string>& folders) {
  for (const std::string& folder : folders) {
    ConverterState run;
    for (const fs::path& source : GoldenSources(folder))
      result.files.push_back(
          ConvertedFile(run, folder + "/" + source.filename().string(), ReadBytes(source)));
  }
}

// A simple macro of a few dozen lines with a tip (VIEW 3), a warning (REDRAW), a dropped menu
// command and some geometry, its numbers varied by `index`.
inline std::string GeneratedMacro(int index) {
  std::string n = std::to_string(index);
  std::string text = "REM generated part " + n + "\nINT i, k\nw = " + n + "\nh = 2\n";
  for (int i = 0; i < 8; ++i) {
    std::string x = std::to_string(i);
    text += "   LINE " + x + ",0,0,w," + x + ",0\n   CIRCLE w/2," + x + ",0,0.5\n";
  }
  text += "VIEW 3, 1, 0, 0, 0, 1, 0, 0, 0, 1\nREDRAW\n   rLNENDP\n";
  for (int i = 0; i < 8; ++i) text += "k = k + " + std::to_string(i) + "\n";
  text += "NOTE 1,3,\"part " + n + "\",0.25\nEXIT\n";
  return text;
}

inline RunResult GeneratedRun(int files) {
  RunResult result;
  ConverterState run;
  for (int i = 0; i < files; ++i)
    result.files.push_back(
        ConvertedFile(run, "parts/part" + std::to_string(i) + ".tvs", GeneratedMacro(i)));
  return result;
}

// The page as WriteReviewPage writes it.
inline std::string PageOf(const RunResult& run) {
  std::FILE* file = std::tmpfile();
  if (!file) return {};
  WriteReviewPage(file, run);
  std::string page(static_cast<size_t>(std::ftell(file)), '\0');
  std::rewind(file);
  size_t got = std::fread(page.data(), 1, page.size(), file);
  page.resize(got);
  std::fclose(file);
  return page;
}

inline int Occurrences(std::string_view text, std::string_view what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string_view::npos;
       at = text.find(what, at + what.size()))
    ++n;
  return n;
}

}  // namespace review_page_test
