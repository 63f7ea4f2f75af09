/*
 * Both functions walk the text through the same line splitter, one writing each line out, the
 * other copying the lines into the store.
 */
#include "convert/kept_source.h"

#include <cstring>

#include "base/writer.h"
#include "convert/file_record.h"

namespace {

constexpr char kCommentedLineStart[] = "// ";

// Calls `line(bytes)` for each line of `text` without its line end.
template <typename Line>
void ForEachLine(std::string_view text, Line line) {
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view bytes = text.substr(0, end);
    // A carriage return is dropped only in front of a line feed; one at the very end of the text
    // stays.
    if (end != std::string_view::npos && !bytes.empty() && bytes.back() == '\r') {
      bytes.remove_suffix(1);
    }
    line(bytes);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

}  // namespace

void WriteSourceAsComments(Writer& out, std::string_view text) {
  ForEachLine(text, [&](std::string_view bytes) {
    WriteText(out, kCommentedLineStart);
    WriteText(out, bytes);
    WriteText(out, kLineEnd);
  });
}

std::string_view KeepStatementAsWritten(StatementStore& store, std::string_view text) {
  size_t size = 0;
  bool first = true;
  ForEachLine(text, [&](std::string_view bytes) {
    // Each line after the first adds one byte for its joining line feed: "ab\r\ncd\n" needs 2 + 1
    // + 2 = 5. The copying pass below must count the same way or it overruns the room.
    size += bytes.size() + (first ? 0 : 1);
    first = false;
  });
  if (size == 0) return {};
  char* const kept = StoreRoom(store, size);
  char* to = kept;
  first = true;
  ForEachLine(text, [&](std::string_view bytes) {
    if (!first) *to++ = '\n';
    std::memcpy(to, bytes.data(), bytes.size());
    to += bytes.size();
    first = false;
  });
  return {kept, size};
}
