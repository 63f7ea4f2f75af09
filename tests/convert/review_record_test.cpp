// The file's record agrees with its converted text on every golden fixture: each note in the
// output belongs to a statement with a review point of its kind, and each point's lines hold what
// its kind says.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "convert/convert_file.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The sources of a fixture folder in the order its run converts them.
std::vector<fs::path> FixtureSources(const fs::path& folder) {
  std::vector<fs::path> sources;
  if (fs::exists(folder / "args")) {
    std::ifstream args(folder / "args");
    for (std::string name; std::getline(args, name);) {
      if (fs::exists(folder / name)) sources.push_back(folder / name);
    }
    return sources;
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    std::string stem = entry.path().stem().string();
    std::string extension = entry.path().extension().string();
    if ((extension == ".tvs" || extension == ".tvp") && !stem.ends_with("_conv")) {
      sources.push_back(entry.path());
    }
  }
  std::sort(sources.begin(), sources.end());
  return sources;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

bool Contains(const std::string& line, const char* text) {
  return line.find(text) != std::string::npos;
}

constexpr char kTip[] = "// CONVERSION TIP";
constexpr char kNotImplemented[] = "has NOT been implemented";

// Checks one converted file against its record.
void CheckRecord(const std::string& what, const Writer& out, const FileRecord& record) {
  std::vector<std::string> lines = Lines(out.buffer);
  // The kind that comes first among the points of the statement at each source line.
  auto kind_at = [&](int source_line) {
    ReviewKind kind = ReviewKind::kNone;
    for (const ReviewPoint& point : record.review) {
      if (point.source_line == source_line) kind = std::min(kind, point.kind);
    }
    return kind;
  };
  for (size_t i = 0; i < lines.size() && i < static_cast<size_t>(FinishedLines(out)); ++i) {
    int source_line = SourceLineOf(out, static_cast<int>(i) + 1);
    if (Contains(lines[i], kTip)) {
      EXPECT_LE(kind_at(source_line), ReviewKind::kTip) << what << " output line " << i + 1;
    }
    if (Contains(lines[i], kNotImplemented)) {
      EXPECT_LE(kind_at(source_line), ReviewKind::kWarning) << what << " output line " << i + 1;
    }
  }
  for (const ReviewPoint& point : record.review) {
    SCOPED_TRACE(what + " point at output line " + std::to_string(point.output_line));
    ASSERT_GE(point.output_line, 1);
    EXPECT_FALSE(point.message.empty());
    if (point.kind == ReviewKind::kStopped || point.kind == ReviewKind::kNotConverted) {
      ASSERT_LE(static_cast<size_t>(point.output_line), lines.size());
      EXPECT_TRUE(Contains(lines[point.output_line - 1], kTip));
      continue;
    }
    // The lines the statement wrote.
    bool tip = false, warning = false, copy = false;
    for (size_t i = 0; i < lines.size() && i < static_cast<size_t>(FinishedLines(out)); ++i) {
      if (SourceLineOf(out, static_cast<int>(i) + 1) != point.source_line) continue;
      tip = tip || Contains(lines[i], kTip);
      warning = warning || Contains(lines[i], kNotImplemented);
      size_t start = lines[i].find_first_not_of(" \t");
      copy = copy || (start != std::string::npos && (lines[i].compare(start, 2, "//") == 0 ||
                                                     lines[i].compare(start, 3, "REM") == 0));
    }
    if (point.kind == ReviewKind::kTip) {
      EXPECT_TRUE(tip);
    } else if (point.kind == ReviewKind::kWarning) {
      EXPECT_TRUE(warning);
    } else if (point.kind == ReviewKind::kCommented) {
      EXPECT_TRUE(copy);
    }
  }
  if (record.outcome != FileOutcome::kConverted) {
    ASSERT_FALSE(record.review.empty());
    EXPECT_EQ(record.review.back().kind, ReviewKind::kStopped) << what;
  }
}

TEST(ReviewRecord, AgreesWithTheOutputOfEveryGoldenFixture) {
  int files = 0;
  for (const fs::directory_entry& folder :
       fs::directory_iterator(fs::path(TVSL_SOURCE_DIR) / "tests" / "golden")) {
    if (!folder.is_directory()) continue;
    ConverterState run;  // one run per folder, as the fixture's own run
    for (const fs::path& source : FixtureSources(folder.path())) {
      Writer out;
      FileRecord record = ConvertFile(run, {}, ReadFile(source), out);
      CheckRecord(source.string(), out, record);
      ++files;
    }
  }
  EXPECT_GT(files, 50);
}

}  // namespace
