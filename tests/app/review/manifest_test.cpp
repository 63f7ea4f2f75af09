// The JSON manifest of a run, read back and checked field by field: the schema's keys in order,
// every kind counted, and byte strings that are not UTF-8 kept beside their Latin-1 reading.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/review/review_fixture.h"
#include "app/review/review_list.h"

namespace {

using Json = nlohmann::ordered_json;

// ordered_json keeps the keys as they stand in the parsed text; the plain json type would sort
// them and hide a wrong order.
std::vector<std::string> Keys(const Json& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  return keys;
}

// Objects read back as ordered_json compare key by key in order, so a comparison with this checks
// the kinds' order too.
Json KindCounts(int stopped, int not_converted, int dropped, int warning, int changed, int tip,
                int commented) {
  // All seven kinds are listed even at zero, so a manifest that leaves out an unused kind fails
  // the comparison.
  return Json{{"stopped", stopped},    {"not-converted", not_converted},
              {"dropped", dropped},    {"warning", warning},
              {"changed", changed},    {"tip", tip},
              {"commented", commented}};
}

// The run holds one file for each status, and the checks below find them by their position here: 0
// converted, 1 stopped, 2 failed, 3 interrupted, 4 skipped.
TEST(Manifest, HoldsEveryFileAndTheTotalsInTheSchemasOrder) {
  RunResult run;
  // A Latin-1 path and macro statement.
  run.files.push_back(
      Converted("caf\xe9/v.tvs", "caf\xe9/v.tvs_conv", "GROUP g\xe9, 1, 2\nREDRAW\n"));
  // Set by hand, as no file is really replaced here. The name holds the Latin-1 byte too, so the
  // backup must get a base64 twin like the source and the output.
  run.files.back().backup = "caf\xe9/v.tvs_conv.bak";
  // A UTF-8 path needs no twin.
  run.files.push_back(Converted("\xc3\xa9t\xc3\xa9.tvs", "\xc3\xa9t\xc3\xa9.tvs_conv",
                                "x = 1\nON x GOSUB a\ny = 2\n"));
  FileResult failed = HandBuilt("gone.tvs", "gone.tvs_conv", FileStatus::kFailed);
  failed.error = "No such file or directory";
  run.files.push_back(failed);
  FileResult interrupted = HandBuilt("i.tvs", "i.tvs_conv", FileStatus::kInterrupted,
                                     {Point(ReviewKind::kStopped, 4, 3, "convert the rest")});
  interrupted.record.outcome = FileOutcome::kInterrupted;
  interrupted.record.stop_line = 3;
  // The bytes AB and BB are no valid UTF-8 here, so the stop reason needs a twin as well.
  interrupted.record.stop_reason = "Ctrl-C at \xabmain\xbb";
  run.files.push_back(interrupted);
  run.files.push_back(HandBuilt("later.tvs", "later.tvs_conv", FileStatus::kSkipped));

  std::string text = ManifestJson(run);
  // The layout is checked on the raw text, because the two-space indent and the final newline are
  // lost once it is parsed.
  EXPECT_TRUE(text.starts_with("{\n  \"schema_version\": 1,\n  \"tool\": \"tvslconv\",\n")) << text;
  EXPECT_TRUE(text.ends_with("\n}\n"));
  Json manifest = Json::parse(text);  // throws on anything but valid UTF-8 JSON
  EXPECT_EQ(Keys(manifest),
            (std::vector<std::string>{"schema_version", "tool", "version", "files", "totals"}));
  EXPECT_EQ(manifest["schema_version"], 1);
  EXPECT_EQ(manifest["tool"], "tvslconv");
  EXPECT_EQ(manifest["version"], TVSLCONV_VERSION);
  const Json& files = manifest["files"];
  ASSERT_EQ(files.size(), 5u);

  const Json& latin1 = files[0];
  // A twin stands right after the reading it belongs to. Where the bytes are valid UTF-8 its key
  // is absent, not null, as the second file shows.
  EXPECT_EQ(Keys(latin1), (std::vector<std::string>{
                              "source", "source_base64", "output", "output_base64", "status",
                              "error", "stop", "backup", "backup_base64", "counts", "review"}));
  EXPECT_EQ(latin1["source"], "caf\xc3\xa9/v.tvs");
  // The twin encodes the original bytes, not the UTF-8 reading: the source has 10 bytes, hence the
  // two padding signs, while its reading has 11 and would end in one.
  EXPECT_EQ(latin1["source_base64"], "Y2Fm6S92LnR2cw==");
  EXPECT_EQ(latin1["output"], "caf\xc3\xa9/v.tvs_conv");
  EXPECT_EQ(latin1["output_base64"], "Y2Fm6S92LnR2c19jb252");
  EXPECT_EQ(latin1["status"], "converted");
  EXPECT_TRUE(latin1["stop"].is_null());
  EXPECT_EQ(latin1["backup"], "caf\xc3\xa9/v.tvs_conv.bak");
  EXPECT_EQ(latin1["backup_base64"], "Y2Fm6S92LnR2c19jb252LmJhaw==");
  // One warning for REDRAW and one commented for GROUP; neither keeps the file from being
  // converted.
  EXPECT_EQ(latin1["counts"], KindCounts(0, 0, 0, 1, 0, 0, 1));
  ASSERT_EQ(latin1["review"].size(), 2u);
  const Json& group = latin1["review"][0];
  EXPECT_EQ(Keys(group), (std::vector<std::string>{"line", "source_line", "kind", "message",
                                                   "statement", "statement_base64"}));
  EXPECT_EQ(group["line"], 1);
  EXPECT_EQ(group["source_line"], 1);
  EXPECT_EQ(group["kind"], "commented");
  EXPECT_EQ(group["message"], "GROUP is kept as a remark: rewrite it with the new group commands");
  EXPECT_EQ(group["statement"], "GROUP g\xc3\xa9, 1, 2");
  EXPECT_EQ(group["statement_base64"], "R1JPVVAgZ+ksIDEsIDI=");
  const Json& redraw = latin1["review"][1];
  // REDRAW is plain ASCII, so this entry ends at the statement, without the twin that GROUP has.
  EXPECT_EQ(Keys(redraw),
            (std::vector<std::string>{"line", "source_line", "kind", "message", "statement"}));
  EXPECT_EQ(redraw["line"], 2);
  EXPECT_EQ(redraw["source_line"], 2);
  EXPECT_EQ(redraw["kind"], "warning");
  EXPECT_EQ(redraw["statement"], "REDRAW");

  const Json& stopped = files[1];
  EXPECT_EQ(Keys(stopped), (std::vector<std::string>{"source", "output", "status", "error", "stop",
                                                     "backup", "counts", "review"}));
  EXPECT_TRUE(stopped["error"].is_null());
  EXPECT_EQ(stopped["source"], "\xc3\xa9t\xc3\xa9.tvs");
  EXPECT_EQ(stopped["status"], "stopped");
  // The whole object is compared, so this also proves that an ASCII reason brings no
  // reason_base64.
  EXPECT_EQ(stopped["stop"], (Json{{"line", 2}, {"reason", "an ON statement without GOTO"}}));
  EXPECT_TRUE(stopped["backup"].is_null());
  // The stop is itself a review point, and the only one: y = 2 after it adds none.
  EXPECT_EQ(stopped["counts"], KindCounts(1, 0, 0, 0, 0, 0, 0));
  ASSERT_EQ(stopped["review"].size(), 1u);
  EXPECT_EQ(stopped["review"][0]["line"], 2);
  EXPECT_EQ(stopped["review"][0]["statement"], "ON x GOSUB a");

  EXPECT_EQ(files[2]["status"], "failed");
  EXPECT_EQ(files[2]["error"], "No such file or directory");
  EXPECT_TRUE(files[2]["stop"].is_null());
  EXPECT_EQ(files[2]["counts"], KindCounts(0, 0, 0, 0, 0, 0, 0));
  // Without review points the list is an empty array, not null, so a reader can loop over it
  // unchecked.
  EXPECT_EQ(files[2]["review"], Json::array());
  EXPECT_EQ(files[3]["status"], "interrupted");
  // The line and the reason come from the record's stop_line and stop_reason. The reason's 16
  // original bytes are what the twin encodes.
  EXPECT_EQ(files[3]["stop"], (Json{{"line", 3},
                                    {"reason", "Ctrl-C at \xc2\xabmain\xc2\xbb"},
                                    {"reason_base64", "Q3RybC1DIGF0IKttYWluuw=="}}));
  EXPECT_EQ(files[4]["status"], "skipped");

  // The five statuses add up to files. The four review points are two from the first file and one
  // each from the stopped and the interrupted one; by_kind splits the same four as 2 stopped, 1
  // warning and 1 commented. Only the first file has a backup.
  EXPECT_EQ(manifest["totals"], (Json{{"files", 5},
                                      {"converted", 1},
                                      {"stopped", 1},
                                      {"interrupted", 1},
                                      {"failed", 1},
                                      {"skipped", 1},
                                      {"review_points", 4},
                                      {"backups", 1},
                                      {"by_kind", KindCounts(2, 0, 0, 1, 0, 0, 1)}}));
}

// A run without files keeps the manifest's shape: files is an empty array, and the totals still
// list each kind, at zero.
TEST(Manifest, AnEmptyRunHasEmptyFilesAndZeroTotals) {
  Json manifest = Json::parse(ManifestJson(RunResult{}));
  EXPECT_EQ(manifest["files"], Json::array());
  EXPECT_EQ(manifest["totals"]["files"], 0);
  EXPECT_EQ(manifest["totals"]["by_kind"], KindCounts(0, 0, 0, 0, 0, 0, 0));
}

}  // namespace
