/*
 * Prepares raw bytes for the page in separate steps: splitting into lines, decoding to valid
 * UTF-8, and escaping for HTML or for a script block. Splitting has to come before decoding,
 * because DisplayText turns a line feed into its picture U+240A and leaves nothing to split at.
 * AppendHtml passes other bytes through unchanged, so it relies on text that is already valid.
 */
#include "app/review/review_page_text.h"

namespace {

// The lead byte holds the top bits and each following byte six more: U+00E9 becomes C3 A9. The
// code point itself is not checked.
void AppendUtf8(std::string& out, unsigned code) {
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (code >> 18)));
    out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

// Plain char may be signed, and a byte of 0x80 or more would then compare as negative.
unsigned char ByteAt(std::string_view text, size_t i) {
  return static_cast<unsigned char>(text[i]);
}

// The length of the valid UTF-8 sequence of two or more bytes at `i`, or 0 when the byte there
// does not start one (overlong forms, surrogates and code points past U+10FFFF are not valid).
size_t Utf8SequenceAt(std::string_view text, size_t i) {
  unsigned char lead = ByteAt(text, i);
  size_t length = 0;
  unsigned min_second = 0x80;
  unsigned max_second = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) min_second = 0xA0;  // overlong below U+0800
    if (lead == 0xED) max_second = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) min_second = 0x90;  // overlong below U+10000
    if (lead == 0xF4) max_second = 0x8F;  // past U+10FFFF
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is not valid; this test also keeps the reads below
  // in range.
  if (i + length > text.size()) return 0;
  unsigned second = ByteAt(text, i + 1);
  if (second < min_second || second > max_second) return 0;
  for (size_t k = 2; k < length; ++k)
    if ((ByteAt(text, i + k) & 0xC0) != 0x80) return 0;
  return length;
}

}  // namespace

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    size_t next = end == std::string_view::npos ? text.size() : end + 1;
    if (end == std::string_view::npos) end = text.size();
    // A CR is dropped only before a line feed, so "a\r" at the end of the text keeps it. The test
    // against start keeps an empty line from looking at a byte before its own.
    if (end > start && end < text.size() && text[end - 1] == '\r') --end;
    lines.push_back(text.substr(start, end - start));
    start = next;
  }
  return lines;
}

std::string DisplayText(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size();) {
    unsigned char c = ByteAt(bytes, i);
    if (c < 0x80) {
      if (c == '\t' || (c >= 0x20 && c != 0x7F))
        out.push_back(static_cast<char>(c));
      else
        AppendUtf8(out, c == 0x7F ? 0x2421 : 0x2400 + c);  // the pictures of NUL .. US, DEL
      ++i;
      continue;
    }
    size_t length = Utf8SequenceAt(bytes, i);
    if (length == 0) {
      // Only this one byte is consumed, so a valid sequence starting at the next byte is still
      // recognised.
      AppendUtf8(out, c);  // not UTF-8: the Latin-1 character of the byte
      ++i;
    } else {
      out.append(bytes.substr(i, length));
      i += length;
    }
  }
  return out;
}

void AppendHtml(std::string& page, std::string_view text) {
  for (char c : text) {
    switch (c) {
      case '&':
        page += "&amp;";
        break;
      case '<':
        page += "&lt;";
        break;
      case '>':
        page += "&gt;";
        break;
      case '"':
        page += "&quot;";
        break;
      case '\'':
        page += "&#39;";
        break;
      default:
        page.push_back(c);
    }
  }
}

void AppendScriptJson(std::string& page, const nlohmann::json& value) {
  // Invalid UTF-8 in a string becomes U+FFFD instead of making dump throw. Other non-ASCII
  // characters stay as bytes, which is why the loop looks for U+2028 and U+2029 in their encoded
  // form.
  std::string json = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  page.reserve(page.size() + json.size());
  // Outside its strings the JSON holds none of these characters.
  for (size_t i = 0; i < json.size(); ++i) {
    unsigned char c = ByteAt(json, i);
    // U+2028 and U+2029 are E2 80 A8 and E2 80 A9.
    if (c == 0xE2 && i + 2 < json.size() && ByteAt(json, i + 1) == 0x80 &&
        (ByteAt(json, i + 2) == 0xA8 || ByteAt(json, i + 2) == 0xA9)) {
      page += ByteAt(json, i + 2) == 0xA8 ? "\\u2028" : "\\u2029";
      // The loop's own increment passes the third byte.
      i += 2;
    } else if (c == '<') {
      page += "\\u003c";
    } else if (c == '>') {
      page += "\\u003e";
    } else if (c == '&') {
      page += "\\u0026";
    } else {
      page.push_back(static_cast<char>(c));
    }
  }
}
