// The review page's web files, built into the program: the build writes their bytes into a
// generated source (cmake/embed_file.cmake), so that they are edited as the files under page/.
#pragma once

#include <string_view>

// page/review_page.html: the page with its {{slots}}, then the pieces written once per kind, file
// and review point.
std::string_view ReviewPageMarkupFile();

// page/review_page.css: the style sheet, but for the rules made from the kinds and statuses.
std::string_view ReviewPageStyleFile();

// page/review_page.js: the script.
std::string_view ReviewPageScriptFile();
