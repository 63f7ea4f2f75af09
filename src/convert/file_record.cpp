#include "convert/file_record.h"

#include <algorithm>
#include <cstring>

namespace {

// The first block is small, for the few points of most files; each next one is twice the last,
// up to 64 KB.
constexpr size_t kFirstStoreBlock = 1024;
constexpr size_t kStoreBlock = 64 * 1024;

}  // namespace

namespace {

// A copy of `text` in `store`.
std::string_view Kept(StatementStore& store, std::string_view text) {
  if (text.empty()) return text;
  char* kept = StoreRoom(store, text.size());
  std::memcpy(kept, text.data(), text.size());
  return {kept, text.size()};
}

}  // namespace

char* StoreRoom(StatementStore& store, size_t size) {
  if (size > kStoreBlock / 4) {
    // A long statement gets a block of its own; the last standard block keeps its room.
    store.blocks.push_back(std::make_unique_for_overwrite<char[]>(size));
    return store.blocks.back().get();
  }
  if (size > store.room) {
    size_t block =
        store.block_size == 0 ? kFirstStoreBlock : std::min(2 * store.block_size, kStoreBlock);
    while (block < size) block *= 2;
    store.blocks.push_back(std::make_unique_for_overwrite<char[]>(block));
    store.free = store.blocks.back().get();
    store.room = block;
    store.block_size = block;
  }
  char* room = store.free;
  store.free += size;
  store.room -= size;
  return room;
}

FileRecord::FileRecord(const FileRecord& other)
    : outcome(other.outcome),
      stop_line(other.stop_line),
      stop_reason(other.stop_reason),
      keeps_points(other.keeps_points),
      review(other.review),
      points(other.points),
      kinds(other.kinds) {
  for (ReviewPoint& point : review) {
    point.statement = Kept(statements, point.statement);
    if (MessageKept(point.kind)) point.message = Kept(statements, point.message);
  }
}

FileRecord& FileRecord::operator=(const FileRecord& other) {
  if (this != &other) *this = FileRecord(other);
  return *this;
}
