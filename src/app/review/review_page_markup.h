// The review page's markup as its web file holds it: the page itself, then named pieces in
// <template id="name"> elements, each with {{slot}} holes that the writer fills with markup.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A slot's name and what fills it: markup, with any text from a macro already escaped.
struct Slot {
  std::string_view name;
  std::string_view markup;
};

struct PageMarkup {
  std::string_view page;  // the document, up to and with its "</html>" line
  std::vector<std::pair<std::string_view, std::string_view>> pieces;  // by name, what they hold
};

// Reads `file`: the document, then each <template id="name">...</template> after it.
PageMarkup ReadPageMarkup(std::string_view file);

// The piece named `name`; when there is none, an open slot that shows on the page.
std::string_view PieceOf(const PageMarkup& markup, std::string_view name);

// Appends `piece` with each {{slot}} filled from `slots`; a slot without a value stays as written,
// so that a page with a slot left open shows it.
void Fill(std::string& page, std::string_view piece, std::initializer_list<Slot> slots);

// `piece` before and after its slot `name` (all of it before, when it has no such slot): where
// the writer stops to write what is too large to hold, such as the files' sections.
std::pair<std::string_view, std::string_view> SplitAtSlot(std::string_view piece,
                                                          std::string_view name);
