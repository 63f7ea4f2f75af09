// The file's record agrees with its converted text on every golden fixture: each note in the
// output belongs to a statement with a review point of its kind, each point's lines hold what its
// kind says, and a stopped file ends with its stop note and the rest of its source commented out.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "convert/convert_file.h"
#include "support/review_record_checks.h"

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

TEST(ReviewRecord, AgreesWithTheOutputOfEveryGoldenFixture) {
  int files = 0;
  for (const fs::directory_entry& folder :
       fs::directory_iterator(fs::path(TVSL_SOURCE_DIR) / "tests" / "golden")) {
    if (!folder.is_directory()) continue;
    ConverterState run;  // one run per folder, as the fixture's own run
    for (const fs::path& source : FixtureSources(folder.path())) {
      const std::string bytes = ReadFile(source);
      Writer out;
      FileRecord record = ConvertFile(run, {}, bytes, out);
      for (const std::string& fault : record_checks::RecordDisagreements(bytes, out, record)) {
        ADD_FAILURE() << source.string() << ": " << fault;
      }
      for (const std::string& fault : record_checks::StoppedTailDisagreements(bytes, out, record)) {
        ADD_FAILURE() << source.string() << ": " << fault;
      }
      ++files;
    }
  }
  EXPECT_GT(files, 50);
}

}  // namespace
