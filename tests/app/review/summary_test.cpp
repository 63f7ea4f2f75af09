// The one line a run ends with: what became of the files and how much there is to review.
#include <gtest/gtest.h>

#include "app/review/review_fixture.h"
#include "app/review/review_list.h"

namespace {

TEST(SummaryLine, CountsFilesPlacesAndBackups) {
  const std::vector<ReviewPoint> two = {Point(ReviewKind::kTip, 3, 2, "check"),
                                        Point(ReviewKind::kWarning, 9, 5, "remove")};
  const std::vector<ReviewPoint> one = {Point(ReviewKind::kStopped, 4, 4, "mend")};
  struct Case {
    std::vector<FileResult> files;
    const char* line;
    SummaryMode mode = SummaryMode::kConverted;
  };
  const Case cases[] = {
      {{}, "tvslconv: 0 files: 0 converted, 0 stopped early, 0 not converted; nothing to review"},
      {{HandBuilt("a.tvs", "a.tvs_conv", FileStatus::kConverted)},
       "tvslconv: 1 file: 1 converted, 0 stopped early, 0 not converted; nothing to review"},
      // Each file counts once, as the manifest counts it: a stopped file is not also converted.
      {{HandBuilt("a.tvs", "a.tvs_conv", FileStatus::kConverted, two),
        HandBuilt("b.tvs", "b.tvs_conv", FileStatus::kStopped, one),
        HandBuilt("c.tvs", "c.tvs_conv", FileStatus::kConverted),
        HandBuilt("d.tvs", "d.tvs_conv", FileStatus::kFailed)},
       "tvslconv: 4 files: 2 converted, 1 stopped early, 1 not converted; 2 with review points, "
       "3 places to review (--report lists them)"},
      {{HandBuilt("b.tvs", "b.tvs_conv", FileStatus::kStopped, one)},
       "tvslconv: 1 file: 0 converted, 1 stopped early, 0 not converted; 1 with review points, "
       "1 place to review (--report lists them)"},
      // An interrupted run: the file under way and those never started are named.
      {{HandBuilt("a.tvs", "a.tvs_conv", FileStatus::kConverted, two, "a.tvs_conv.bak"),
        HandBuilt("b.tvs", "b.tvs_conv", FileStatus::kInterrupted, one),
        HandBuilt("c.tvs", "c.tvs_conv", FileStatus::kSkipped),
        HandBuilt("d.tvs", "d.tvs_conv", FileStatus::kSkipped)},
       "tvslconv: 4 files: 1 converted, 0 stopped early, 1 interrupted, 0 not converted, "
       "2 skipped; 2 with review points, 3 places to review, 1 backup written (--report lists "
       "them)"},
      // Backups alone are worth the report, which names them.
      {{HandBuilt("a.tvs", "a.tvs_conv", FileStatus::kConverted, {}, "a.tvs_conv.bak"),
        HandBuilt("b.tvs", "b.tvs_conv", FileStatus::kConverted, {}, "b.tvs_conv.bak")},
       "tvslconv: 2 files: 2 converted, 0 stopped early, 0 not converted; 0 with review points, "
       "0 places to review, 2 backups written (--report lists them)"},
      // --diff and --list compare and write nothing, and refuse --report.
      {{HandBuilt("a.tvs", "a.tvs_conv", FileStatus::kConverted, two),
        HandBuilt("d.tvs", "d.tvs_conv", FileStatus::kFailed)},
       "tvslconv: 2 files: 1 compared, 0 stopped early, 1 not compared; 1 with review points, "
       "2 places to review (--report-file=FILE lists them)",
       SummaryMode::kCompared},
  };
  for (const Case& c : cases) {
    RunCounts counts;
    for (const FileResult& file : c.files) CountFile(counts, file);
    EXPECT_EQ(SummaryLine(counts, c.mode), c.line);
  }
}

}  // namespace
