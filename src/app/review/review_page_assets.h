// The review page's own style sheet and script, written inline into every page so that it opens
// from a file with nothing fetched.
#pragma once

#include <string_view>

// The style sheet: monospace code, a colour per review kind, light and dark schemes following the
// system's setting.
std::string_view ReviewPageStyle();

// The script: builds a file's side-by-side view from its JSON block when the file is opened,
// moves between review points with n and p, filters the kinds shown, sorts the file table, and
// with the address ending in #selftest writes where the first screen's parts lie into the page's
// data-selftest attribute.
std::string_view ReviewPageScript();
