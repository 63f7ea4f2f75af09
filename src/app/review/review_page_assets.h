// The review page's own style sheet and script, written inline into every page so that it opens
// from a file with nothing fetched.
#pragma once

#include <string>
#include <string_view>

// The style sheet: monospace code, a colour per review kind (the variable --KIND), light and dark
// schemes following the system's setting. The rules of each kind follow it, from KindStyleRules.
std::string_view ReviewPageStyle();

// The style rules of every review kind: its class k-KIND takes the kind's colour, and with the
// kind hidden (the page's class hide-KIND) its points and notes go and its rows lose their colour.
std::string KindStyleRules();

// The kinds' names in their order, separated by blanks, for the page body's data-kinds attribute
// that the script reads.
std::string KindNames();

// The script: builds a file's side-by-side view from its JSON block when the file is opened,
// moves between review points with n and p, filters the kinds shown, sorts the file table, and
// with the address ending in #selftest writes where the first screen's parts lie into the page's
// data-selftest attribute.
std::string_view ReviewPageScript();
