/*
 * Splits a markup file into the page and its named pieces, and writes pieces out with their slots
 * filled. ReadPageMarkup runs first, PieceOf then looks a piece up by name, and Fill appends it to
 * the growing page. SplitAtSlot instead cuts a piece in two, so that a caller can write content
 * between the halves.
 */
#include "app/review/review_page_markup.h"

namespace {

constexpr std::string_view kPageEnd = "</html>\n";
constexpr std::string_view kPieceStart = "<template id=\"";
constexpr std::string_view kPieceEnd = "</template>";
constexpr std::string_view kSlotStart = "{{";
constexpr std::string_view kSlotEnd = "}}";
// What a piece the file does not hold is written as: an open slot, for the tests to find.
constexpr std::string_view kMissingPiece = "{{missing piece}}";

}  // namespace

PageMarkup ReadPageMarkup(std::string_view file) {
  PageMarkup markup;
  // Templates are sought only after the page's end; without that end mark the whole file is the
  // page and there are no pieces.
  size_t end = file.find(kPageEnd);
  end = end == std::string_view::npos ? file.size() : end + kPageEnd.size();
  markup.page = file.substr(0, end);
  for (size_t at = file.find(kPieceStart, end); at != std::string_view::npos;
       at = file.find(kPieceStart, at)) {
    size_t name = at + kPieceStart.size();
    size_t name_end = file.find("\">", name);
    // An unfinished piece ends the reading; those before it are kept.
    if (name_end == std::string_view::npos) break;
    size_t body = name_end + 2;
    size_t body_end = file.find(kPieceEnd, body);
    if (body_end == std::string_view::npos) break;
    markup.pieces.emplace_back(file.substr(name, name_end - name),
                               file.substr(body, body_end - body));
    at = body_end + kPieceEnd.size();
  }
  return markup;
}

std::string_view PieceOf(const PageMarkup& markup, std::string_view name) {
  for (const auto& [piece_name, piece] : markup.pieces)
    if (piece_name == name) return piece;
  return kMissingPiece;
}

void Fill(std::string& page, std::string_view piece, std::initializer_list<Slot> slots) {
  size_t at = 0;
  while (at < piece.size()) {
    size_t start = piece.find(kSlotStart, at);
    // A start of npos is passed on, so one test covers both a missing and an unclosed slot.
    size_t end = start == std::string_view::npos ? start : piece.find(kSlotEnd, start);
    if (end == std::string_view::npos) {
      page.append(piece.substr(at));
      return;
    }
    page.append(piece.substr(at, start - at));
    std::string_view name =
        piece.substr(start + kSlotStart.size(), end - start - kSlotStart.size());
    const Slot* slot = nullptr;
    // If a name is given twice, the last one wins.
    for (const Slot& candidate : slots)
      if (candidate.name == name) slot = &candidate;
    // An unknown slot is copied with its braces, so it stays visible in the result.
    if (slot)
      page.append(slot->markup);
    else
      page.append(piece.substr(start, end + kSlotEnd.size() - start));
    // Continues behind the slot in the piece, so braces inside inserted text are not expanded.
    at = end + kSlotEnd.size();
  }
}

std::pair<std::string_view, std::string_view> SplitAtSlot(std::string_view piece,
                                                          std::string_view name) {
  std::string slot = std::string(kSlotStart) + std::string(name) + std::string(kSlotEnd);
  size_t at = piece.find(slot);
  if (at == std::string_view::npos) return {piece, {}};
  return {piece.substr(0, at), piece.substr(at + slot.size())};
}
