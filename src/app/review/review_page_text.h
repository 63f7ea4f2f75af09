// The texts of a macro made safe for the review page: a file's bytes decoded for display (valid
// UTF-8 as it is, every other byte as its Latin-1 character), split into lines, and escaped for
// HTML text and for the JSON blocks the page's views are built from.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

// The lines of `text` without their line ends (LF, or CR LF); a last line without a line end
// counts, an empty text has no lines.
std::vector<std::string_view> SplitLines(std::string_view text);

// `bytes` as valid UTF-8 for display: valid UTF-8 sequences stay, every other byte becomes the
// Latin-1 character U+00XX, and control characters other than the tab show as their pictures
// (U+2400 and on), so that a NUL or an escape byte cannot disturb the page.
std::string DisplayText(std::string_view bytes);

// Appends `text` (valid UTF-8) with the five characters that mean something to HTML escaped; safe
// in element text and in quoted attribute values.
void AppendHtml(std::string& page, std::string_view text);

// Appends `value` as JSON for a <script> block. Besides what JSON itself needs, <, > and & are
// escaped, so that "</script>" or "<!--" inside a macro cannot end or disturb the block holding
// it, and U+2028 and U+2029, which older script parsers take for line ends.
void AppendScriptJson(std::string& page, const nlohmann::json& value);
