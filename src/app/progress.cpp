#include "app/progress.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include "app/review/byte_text.h"

namespace {

constexpr size_t kDefaultWidth = 80;
constexpr char kEllipsis[] = "...";
// Back to the line's start and erase it.
constexpr char kEraseLine[] = "\r\033[K";

}  // namespace

Progress StartProgress(std::FILE* stream, size_t total) {
  Progress progress;
  if (total <= kProgressAfterFiles || !isatty(fileno(stream))) return progress;
  progress.stream = stream;
  progress.total = total;
  progress.width = kDefaultWidth;
  winsize size = {};
  if (ioctl(fileno(stream), TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
    progress.width = size.ws_col;
  return progress;
}

void ShowProgress(Progress& progress, size_t done, const std::string& name) {
  if (!progress.stream) return;
  std::string line =
      "converting " + std::to_string(done) + "/" + std::to_string(progress.total) + ": ";
  // A line as wide as the terminal would wrap and could no longer be rewritten in place; a long
  // name keeps its end, where the file's own name is, and starts with a whole character.
  std::string shown = TerminalSafe(name);
  size_t room = progress.width > line.size() + 1 ? progress.width - line.size() - 1 : 0;
  if (shown.size() <= room) {
    line += shown;
  } else if (room > sizeof kEllipsis) {
    size_t start = shown.size() - (room - (sizeof kEllipsis - 1));
    while (start < shown.size() && (static_cast<unsigned char>(shown[start]) & 0xc0) == 0x80)
      ++start;
    line += kEllipsis + shown.substr(start);
  }
  std::fprintf(progress.stream, "%s%s", kEraseLine, line.c_str());
  std::fflush(progress.stream);
  progress.shown = true;
}

void EraseProgress(Progress& progress) {
  if (!progress.shown) return;
  std::fputs(kEraseLine, progress.stream);
  std::fflush(progress.stream);
  progress.shown = false;
}
