// The review page's style sheet, written inline into every page so that it opens from a file with
// nothing fetched: the web file's own rules, then those made from the converter's list of review
// kinds and file statuses.
#pragma once

#include <string>

// The style sheet: monospace code, a colour per review kind and file status, light and dark
// schemes following the system's setting, the unticked kinds' points hidden.
std::string ReviewPageStyle();
