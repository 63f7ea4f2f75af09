/*
 * Builds the page's style sheet as one string: the web file's rules first, then rules generated
 * from the review kinds and file statuses. Each kind or status picks a light and a dark colour,
 * which go under the same selector into two strings that grow side by side. The enum values are
 * reached by casting the integers from 0 up to their count, so they must stay contiguous.
 */
#include "app/review/review_page_style.h"

#include <cstdio>
#include <cstring>

#include "app/review/review_page_files.h"
#include "app/run_result.h"
#include "base/review.h"

namespace {

// A colour for the light scheme and one for the dark.
struct Colours {
  const char* light;
  const char* dark;
};

// A kind without colours of its own shows in the page's muted grey.
constexpr Colours kPlain = {"#59636e", "#9198a1"};

Colours ColoursOf(ReviewKind kind) {
  switch (kind) {
    case ReviewKind::kStopped:
      return {"#cf222e", "#ff7b72"};
    case ReviewKind::kNotConverted:
      return {"#bc4c00", "#ffa657"};
    case ReviewKind::kDropped:
      return {"#8250df", "#d2a8ff"};
    case ReviewKind::kWarning:
      return {"#9a6700", "#e3b341"};
    case ReviewKind::kChanged:
      return {"#b35900", "#f0883e"};
    case ReviewKind::kTip:
      return {"#0969da", "#79c0ff"};
    case ReviewKind::kCommented:
      return {"#4d7a5e", "#7ee2a8"};
    default:
      return kPlain;
  }
}

Colours ColoursOf(FileStatus status) {
  switch (status) {
    case FileStatus::kConverted:
      return {"#1a7f37", "#3fb950"};
    case FileStatus::kStopped:
    case FileStatus::kFailed:
      return {"#cf222e", "#ff7b72"};
    case FileStatus::kInterrupted:
      return {"#bc4c00", "#ffa657"};
    default:
      return kPlain;
  }
}

// Both rules set the custom property --k under an equal selector, so where both apply the later
// one wins: the dark string has to follow the light one in the sheet.
void AppendColour(std::string& light, std::string& dark, const char* selector, Colours colours) {
  light += selector;
  light += "{--k:";
  light += colours.light;
  light += '}';
  dark += selector;
  dark += "{--k:";
  dark += colours.dark;
  dark += '}';
}

// The width of the file table's column of `kind`: room for its badge, about half an em a letter.
void AppendColumnWidth(std::string& css, const char* kind) {
  // The leading space separates the widths in the list: a name of 7 letters gives 2.75 + 0.55 * 7
  // = 6.6, written as " 6.6em".
  char width[32];
  std::snprintf(width, sizeof width, " %.1fem",
                2.75 + 0.55 * static_cast<double>(std::strlen(kind)));
  css += width;
}

}  // namespace

std::string ReviewPageStyle() {
  std::string css(ReviewPageStyleFile());
  std::string light;
  std::string dark;
  std::string hidden;
  std::string unmarked;
  std::string columns = ":root{--kind-columns:";
  for (int i = 0; i < kReviewKindCount; ++i) {
    std::string kind = ReviewKindName(static_cast<ReviewKind>(i));
    AppendColour(light, dark, (".k-" + kind).c_str(), ColoursOf(static_cast<ReviewKind>(i)));
    std::string hide = ".hide-" + kind;
    hidden += (i ? "," : "") + hide + " .pt.k-" + kind + "," + hide + " tr.note.k-" + kind;
    // Rows of class seg stay visible when their kind is hidden; only their cells' background goes.
    unmarked += (i ? "," : "") + hide + " tr.seg.k-" + kind + ">td";
    AppendColumnWidth(columns, kind.c_str());
  }
  for (int i = 0; i < kFileStatusCount; ++i) {
    std::string selector = std::string(".s-") + FileStatusName(static_cast<FileStatus>(i));
    AppendColour(light, dark, selector.c_str(), ColoursOf(static_cast<FileStatus>(i)));
  }
  css += "/* The kinds of review points and the files' statuses */\n";
  css += columns + "}\n" + light + "\n@media (prefers-color-scheme:dark){" + dark + "}\n";
  // With no kinds both selector lists would be empty and their blocks invalid CSS; one loop fills
  // both, so one test covers them.
  if (!hidden.empty()) css += hidden + "{display:none}\n" + unmarked + "{background:none}\n";
  return css;
}
