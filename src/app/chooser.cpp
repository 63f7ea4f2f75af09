#include "app/chooser.h"

#include <dirent.h>
#include <limits.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "app/paths.h"
#include "app/review/byte_text.h"
#include "app/source_list.h"
#include "base/ascii.h"

namespace {

constexpr const char* kPrompt =
    "Convert which files? Numbers or ranges (1 3-5), all, file paths, or a directory to list;"
    " an empty answer cancels.\n> ";

bool IsDirectory(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A FIFO or a device is no macro and would keep the run waiting on it.
bool IsRegularFile(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string Absolute(const std::string& path) {
  char resolved[PATH_MAX];
  // realpath fails for a path that does not exist; such a path is returned as given.
  if (realpath(path.c_str(), resolved)) return resolved;
  return path;
}

// `name` in `directory`, without a "./" in front for the current folder, unless the name is
// the one that stands for standard input: an answer "-" names a file called "-".
std::string Inside(const std::string& directory, const std::string& name) {
  if (directory == "." && name == kStandardStream) return "./" + name;
  return directory == "." ? name : PathIn(directory, name);
}

// False only when the input ends before a single character: a blank line gives true with `line`
// empty, and a last line without a newline still counts.
bool ReadAnswer(std::FILE* in, std::string& line) {
  line.clear();
  int c;
  bool any = false;
  while ((c = std::fgetc(in)) != EOF) {
    any = true;
    if (c == '\n') break;
    line.push_back(static_cast<char>(c));
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return any;
}

std::vector<std::string> SplitWords(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  for (char c : line) {
    if (c == ' ' || c == '\t' || c == ',') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word.push_back(c);
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

// Reads "7" or "2-4" into first/last; false when the word is no number or range.
bool ParseRange(const std::string& word, long& first, long& last) {
  char* end = nullptr;
  // strtol reports overflow through errno but never resets it, so an older error would spoil the
  // test.
  errno = 0;
  first = std::strtol(word.c_str(), &end, 10);
  // strtol also accepts a sign or leading blanks; the digit test keeps "-3" from passing as a
  // number.
  if (end == word.c_str() || errno != 0 || !IsAsciiDigit(word[0])) return false;
  last = first;
  // For "2-4" the first call stops at '-' with first = 2, and the second sets last = 4. "3-" fails
  // the digit test.
  if (*end == '-') {
    const char* second = end + 1;
    if (!IsAsciiDigit(*second)) return false;
    last = std::strtol(second, &end, 10);
    if (errno != 0) return false;
  }
  // Text left over, as in "7.tvs", makes the word a path instead of a number.
  return *end == '\0';
}

// The names are shown with their controls escaped: a name cannot forge a line of the listing.
void ShowListing(std::FILE* out, const std::string& directory,
                 const std::vector<std::string>& files) {
  std::fprintf(out, "TVSL files in %s:\n", TerminalSafe(directory).c_str());
  if (files.empty()) std::fprintf(out, "  (none)\n");
  for (size_t i = 0; i < files.size(); ++i)
    std::fprintf(out, "%4zu  %s\n", i + 1, TerminalSafe(files[i]).c_str());
}

// Turns one answer into paths; false (with a message) when a number names no listed file.
bool PickFromAnswer(const std::vector<std::string>& words, const std::string& directory,
                    const std::vector<std::string>& files, std::FILE* out,
                    std::vector<std::string>& chosen) {
  std::vector<std::string> picked;
  for (const std::string& word : words) {
    long first, last;
    if (word == "all" || word == "ALL") {
      for (const std::string& name : files) picked.push_back(Inside(directory, name));
    } else if (ParseRange(word, first, last)) {
      if (first < 1 || last < first || static_cast<size_t>(last) > files.size()) {
        std::fprintf(out, "There is no file numbered %s.\n", TerminalSafe(word).c_str());
        return false;
      }
      for (long i = first; i <= last; ++i) picked.push_back(Inside(directory, files[i - 1]));
    } else {
      picked.push_back(Inside(directory, word));
    }
  }
  chosen = std::move(picked);
  return true;
}

}  // namespace

std::vector<std::string> ListSourceFiles(const std::string& directory, std::string_view suffix) {
  std::vector<std::string> files;
  DIR* dir = opendir(directory.c_str());
  if (!dir) return files;
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (HasSourceExtension(name) && !IsConvertedName(name, suffix) &&
        IsRegularFile(PathIn(directory, name)))
      files.push_back(name);
  }
  closedir(dir);
  std::sort(files.begin(), files.end());
  return files;
}

bool ChooseSources(std::string directory, std::FILE* in, std::FILE* out,
                   std::vector<std::string>& chosen, std::string_view suffix) {
  chosen.clear();
  std::vector<std::string> files = ListSourceFiles(directory, suffix);
  ShowListing(out, Absolute(directory), files);
  for (;;) {
    std::fputs(kPrompt, out);
    std::fflush(out);
    std::string line;
    if (!ReadAnswer(in, line)) {
      std::fputc('\n', out);  // the input ended on the prompt's line
      return false;
    }
    std::vector<std::string> words = SplitWords(line);
    if (words.empty()) return false;
    if (words.size() == 1 && IsDirectory(Inside(directory, words[0]))) {
      directory = Inside(directory, words[0]);
      files = ListSourceFiles(directory, suffix);
      ShowListing(out, Absolute(directory), files);
      continue;
    }
    if (PickFromAnswer(words, directory, files, out, chosen)) return true;
  }
}
