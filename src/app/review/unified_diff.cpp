#include <algorithm>
#include <dtl/dtl.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "app/review/review_list.h"

namespace {

constexpr int kContextLines = 3;

// The headers of a diff that patch tools apply to the source in place: the old text is "a/" and the
// new one "b/" the source's path. A name with a blank ends in a TAB on the --- and +++ lines, so
// that a tool reading up to the first blank or TAB takes the whole name.
constexpr char kFileHeader[] = "diff --git %s %s\n";
constexpr char kSourceHeader[] = "--- %s%s\n";
constexpr char kOutputHeader[] = "+++ %s%s\n";
constexpr char kOldSide[] = "a/";
constexpr char kNewSide[] = "b/";
constexpr char kHunkHeader[] = "@@ -%s +%s @@\n";
constexpr char kNoNewline[] = "\n\\ No newline at end of file\n";

// A line as the diff compares it: its bytes without the line end (a CR before the line feed
// belongs to the line end), and whether it has a line end at all, so that a last line without
// one differs from the same text with one.
struct Line {
  std::string_view text;
  bool complete = true;
  bool operator==(const Line&) const = default;
};

struct TextLines {
  std::vector<Line> lines;
  std::vector<std::string_view> written;  // each line as the text holds it, line end included
};

TextLines SplitLines(std::string_view text) {
  TextLines split;
  size_t start = 0;
  while (start < text.size()) {
    size_t lf = text.find('\n', start);
    if (lf == std::string_view::npos) {
      split.lines.push_back({text.substr(start), false});
      split.written.push_back(text.substr(start));
      break;
    }
    size_t end = lf > start && text[lf - 1] == '\r' ? lf - 1 : lf;
    split.lines.push_back({text.substr(start, end - start), true});
    split.written.push_back(text.substr(start, lf + 1 - start));
    start = lf + 1;
  }
  return split;
}

enum class Edit : unsigned char { kCommon, kDelete, kAdd };

// A source range and the output range its statement wrote, as line indexes from 0, end excluded.
struct SegmentPair {
  size_t source_begin, source_end, output_begin, output_end;
};

// Pairs each statement's source lines with the output lines it wrote. A statement's source runs
// from its line to the line before the next statement's (the first from the top of the file);
// output before the first statement (stamp 0) goes with the top of the file. Without a usable map
// the whole file is one pair.
std::vector<SegmentPair> PairSegments(const std::vector<int>& line_map, size_t source_lines,
                                      size_t output_lines) {
  std::vector<SegmentPair> pairs;
  // A last output line without a line end has no stamp of its own: it belongs to the last one.
  auto stamp = [&](size_t i) { return i < line_map.size() ? line_map[i] : line_map.back(); };
  bool usable = !line_map.empty() && output_lines > 0;
  for (size_t i = 1; usable && i < output_lines; ++i) usable = stamp(i) >= stamp(i - 1);
  if (!usable) return {{0, source_lines, 0, output_lines}};
  size_t output_begin = 0;
  while (output_begin < output_lines) {
    size_t output_end = output_begin + 1;
    while (output_end < output_lines && stamp(output_end) == stamp(output_begin)) ++output_end;
    size_t source_begin = 0;
    if (!pairs.empty()) {
      size_t line = static_cast<size_t>(std::max(stamp(output_begin), 1)) - 1;
      source_begin = std::clamp(line, pairs.back().source_begin, source_lines);
      pairs.back().source_end = source_begin;
    }
    pairs.push_back({source_begin, source_lines, output_begin, output_end});
    output_begin = output_end;
  }
  return pairs;
}

// The source's path as the diff names it: without "." components and doubled or leading
// separators, so that "./x.tvs" is "x.tvs" and "/abs/x.tvs" is "abs/x.tvs" (below "/").
std::string DiffPath(std::string_view path) {
  std::string named;
  size_t at = 0;
  while (at <= path.size()) {
    size_t end = std::min(path.find('/', at), path.size());
    std::string_view part = path.substr(at, end - at);
    if (!part.empty() && part != ".") {
      if (!named.empty()) named += '/';
      named += part;
    }
    at = end + 1;
  }
  return named.empty() ? std::string(path) : named;
}

// The escapes of bytes that have a letter of their own, as C writes them.
constexpr std::string_view kEscapedBytes = "\a\b\t\n\v\f\r\"\\";
constexpr std::string_view kEscapeLetters = "abtnvfr\"\\";
static_assert(kEscapedBytes.size() == kEscapeLetters.size());

bool NeedsQuotes(unsigned char c) {
  return c < 0x20 || c == 0x7f || c >= 0x80 || c == '"' || c == '\\';
}

// `side` and `path` as one name; in double quotes, with C escapes and other such bytes in octal,
// when the path holds a quote, a backslash, a control byte or a byte of 0x80 or more.
std::string QuotedName(const char* side, std::string_view path) {
  std::string name = side;
  name += path;
  if (std::none_of(name.begin(), name.end(),
                   [](char c) { return NeedsQuotes(static_cast<unsigned char>(c)); }))
    return name;
  std::string quoted = "\"";
  for (char c : name) {
    auto byte = static_cast<unsigned char>(c);
    if (!NeedsQuotes(byte)) {
      quoted += c;
    } else if (size_t letter = kEscapedBytes.find(c); letter != std::string_view::npos) {
      quoted += '\\';
      quoted += kEscapeLetters[letter];
    } else {
      quoted += '\\';
      quoted += static_cast<char>('0' + (byte >> 6));
      quoted += static_cast<char>('0' + ((byte >> 3) & 7));
      quoted += static_cast<char>('0' + (byte & 7));
    }
  }
  return quoted + "\"";
}

void AppendChanges(size_t deletes, size_t adds, std::vector<Edit>& script) {
  script.insert(script.end(), deletes, Edit::kDelete);
  script.insert(script.end(), adds, Edit::kAdd);
}

// The edits between one line and several, without the general algorithm: the line is common
// where it first occurs among the others, if it does.
void AppendOneAgainstMany(const Line& one, const Line* many, size_t count, bool one_is_source,
                          std::vector<Edit>& script) {
  size_t at = static_cast<size_t>(std::find(many, many + count, one) - many);
  auto changes = [&](size_t others, bool with_one) {
    size_t ones = with_one ? 1 : 0;
    if (one_is_source)
      AppendChanges(ones, others, script);
    else
      AppendChanges(others, ones, script);
  };
  if (at == count) {
    changes(count, true);
    return;
  }
  changes(at, false);
  script.push_back(Edit::kCommon);
  changes(count - at - 1, false);
}

// Appends the edits that turn the pair's source lines into its output lines, the deletions of
// each run of changes first.
void DiffSegment(const std::vector<Line>& source, const std::vector<Line>& output,
                 const SegmentPair& pair, std::vector<Edit>& script) {
  size_t a = pair.source_begin, a_end = pair.source_end;
  size_t b = pair.output_begin, b_end = pair.output_end;
  while (a < a_end && b < b_end && source[a] == output[b]) {
    script.push_back(Edit::kCommon);
    ++a;
    ++b;
  }
  size_t common_tail = 0;
  while (a < a_end && b < b_end && source[a_end - 1] == output[b_end - 1]) {
    ++common_tail;
    --a_end;
    --b_end;
  }
  if (a == a_end || b == b_end) {
    AppendChanges(a_end - a, b_end - b, script);
  } else if (a_end - a == 1) {
    AppendOneAgainstMany(source[a], output.data() + b, b_end - b, true, script);
  } else if (b_end - b == 1) {
    AppendOneAgainstMany(output[b], source.data() + a, a_end - a, false, script);
  } else {
    std::vector<Line> before(source.begin() + a, source.begin() + a_end);
    std::vector<Line> after(output.begin() + b, output.begin() + b_end);
    dtl::Diff<Line> diff(before, after);
    diff.compose();
    size_t deletes = 0, adds = 0;
    for (const auto& [line, info] : diff.getSes().getSequence()) {
      if (info.type == dtl::SES_DELETE) {
        ++deletes;
      } else if (info.type == dtl::SES_ADD) {
        ++adds;
      } else {
        AppendChanges(deletes, adds, script);
        deletes = adds = 0;
        script.push_back(Edit::kCommon);
      }
    }
    AppendChanges(deletes, adds, script);
  }
  script.insert(script.end(), common_tail, Edit::kCommon);
}

// "3,4" for lines 3 to 6, "3" for line 3 alone, "2,0" for an empty range after line 2.
std::string HunkRange(size_t begin, size_t count) {
  if (count == 1) return std::to_string(begin + 1);
  return std::to_string(count == 0 ? begin : begin + 1) + "," + std::to_string(count);
}

void WriteLine(std::FILE* out, char mark, const TextLines& text, size_t index) {
  std::fputc(mark, out);
  std::string_view written = text.written[index];
  std::fwrite(written.data(), 1, written.size(), out);
  if (!text.lines[index].complete) std::fputs(kNoNewline, out);
}

}  // namespace

void WriteUnifiedDiff(std::FILE* out, const FileResult& file) {
  TextLines source = SplitLines(file.source_text);
  TextLines output = SplitLines(file.output_text);
  std::vector<Edit> script;
  script.reserve(source.lines.size() + output.lines.size());
  for (const SegmentPair& pair :
       PairSegments(file.line_map, source.lines.size(), output.lines.size())) {
    DiffSegment(source.lines, output.lines, pair, script);
  }
  // Neighbouring statements' changes with no common line between them are one run: its removed
  // lines come before its added ones, as diff tools show a change.
  for (size_t run = 0; run < script.size();) {
    if (script[run] == Edit::kCommon) {
      ++run;
      continue;
    }
    size_t end = run;
    while (end < script.size() && script[end] != Edit::kCommon) ++end;
    std::stable_partition(script.begin() + static_cast<long>(run),
                          script.begin() + static_cast<long>(end),
                          [](Edit edit) { return edit == Edit::kDelete; });
    run = end;
  }

  bool headers_written = false;
  size_t i = 0, a = 0, b = 0;  // the next edit, and the source and output lines before it
  while (true) {
    size_t common_start = i;
    while (i < script.size() && script[i] == Edit::kCommon) {
      ++i;
      ++a;
      ++b;
    }
    if (i == script.size()) break;
    // A hunk: context, changes, and more changes as long as the common lines between them are
    // no more than two contexts' worth.
    size_t before = std::min<size_t>(kContextLines, i - common_start);
    size_t hunk_start = i - before, a_start = a - before, b_start = b - before;
    while (true) {
      for (; i < script.size() && script[i] != Edit::kCommon; ++i) {
        if (script[i] == Edit::kDelete)
          ++a;
        else
          ++b;
      }
      size_t common = 0;
      while (i + common < script.size() && script[i + common] == Edit::kCommon) ++common;
      bool merge = i + common < script.size() && common <= 2 * kContextLines;
      size_t taken = merge ? common : std::min<size_t>(kContextLines, common);
      i += taken;
      a += taken;
      b += taken;
      if (!merge) break;
    }
    if (!headers_written) {
      std::string path = DiffPath(file.source);
      std::string old_name = QuotedName(kOldSide, path), new_name = QuotedName(kNewSide, path);
      const char* tab = path.find(' ') == std::string::npos ? "" : "\t";
      std::fprintf(out, kFileHeader, old_name.c_str(), new_name.c_str());
      std::fprintf(out, kSourceHeader, old_name.c_str(), tab);
      std::fprintf(out, kOutputHeader, new_name.c_str(), tab);
      headers_written = true;
    }
    std::fprintf(out, kHunkHeader, HunkRange(a_start, a - a_start).c_str(),
                 HunkRange(b_start, b - b_start).c_str());
    for (size_t k = hunk_start, sa = a_start, sb = b_start; k < i; ++k) {
      if (script[k] == Edit::kCommon) {
        WriteLine(out, ' ', source, sa++);
        ++sb;
      } else if (script[k] == Edit::kDelete) {
        WriteLine(out, '-', source, sa++);
      } else {
        WriteLine(out, '+', output, sb++);
      }
    }
  }
}
