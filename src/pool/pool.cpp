/*
 * Hands out zeroed blocks from chunks of memory, splitting free blocks on allocation and merging
 * neighbours on release. Each block begins with a one-unit header, and headers link to each other
 * by directory numbers, which NewNumber and ReleaseNumber manage, instead of by pointers.
 * PoolCreate sets up a base block that sits on both circular lists, PoolAddChunk adds memory
 * behind it, and PoolAlloc searches from the rover, growing the pool once if nothing fits.
 * PoolFree and PoolRealloc get back from a payload to its header and check signature and links
 * before they change a list. The rover must stay on the free list, because searches start there
 * and freed blocks are inserted behind it.
 */
#include "pool/pool.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "pool/pool_heap.h"

namespace {

// PoolCreate interns these three before any other tag, in this order, so that headers can be given
// kTagBase, kTagAdd and kTagFree without a lookup.
constexpr const char* kOwnerBase = "HEAP_BASE";
constexpr const char* kOwnerAdd = "HEAP_ADD";
constexpr const char* kOwnerFree = "POOL FREE";
constexpr uintptr_t kChunkAlignment = 16;

// A directory number for `block`, or kNoBlock when the directory cannot grow.
uint32_t NewNumber(PoolHeap* pool, PoolBlock* block) {
  // Released numbers are used again first, the latest one before the others.
  uint32_t number = pool->spare;
  if (number != kNoBlock) {
    pool->spare = pool->slots[number].next_spare;
  } else {
    if (pool->slot_count == pool->slot_capacity) {
      uint64_t capacity = pool->slot_capacity ? uint64_t{pool->slot_capacity} * 2 : 16;
      // The directory doubles from 16 slots but stops at kNoBlock entries, so the value kNoBlock
      // itself is never given to a block.
      if (capacity >= kNoBlock) capacity = kNoBlock;
      if (capacity == pool->slot_capacity) return kNoBlock;
      // Growing may move the slots, so callers keep numbers or block pointers, not slot pointers.
      // If it fails, the old directory stays in use.
      void* grown = std::realloc(pool->slots, capacity * sizeof(PoolSlot));
      if (!grown) return kNoBlock;
      pool->slots = static_cast<PoolSlot*>(grown);
      pool->slot_capacity = static_cast<uint32_t>(capacity);
    }
    number = pool->slot_count++;
  }
  pool->slots[number] = PoolSlot{block, kNoBlock};
  return number;
}

// The block must already be off both lists, since the number may go to another block at the next
// NewNumber.
void ReleaseNumber(PoolHeap* pool, uint32_t number) {
  pool->slots[number] = PoolSlot{nullptr, pool->spare};
  pool->spare = number;
}

// Returns the index of an equal text, or adds the pointer itself without a copy. Entries are not
// removed and later calls compare against them, so the text must last as long as the pool. The
// result is -1 when the table is full.
int InternTag(PoolHeap* pool, const char* tag) {
  for (int i = 0; i < pool->tag_count; ++i) {
    if (pool->tags[i] == tag || std::strcmp(pool->tags[i], tag) == 0) return i;
  }
  if (pool->tag_count == kPoolTagCapacity) return -1;
  pool->tags[pool->tag_count] = tag;
  return pool->tag_count++;
}

// True when both free-list neighbours of `number` exist, are signed and point back at it.
bool FreeLinksSound(const PoolHeap* pool, uint32_t number) {
  const PoolBlock* block = SoundBlockAt(pool, number);
  if (!block) return false;
  const PoolBlock* next = SoundBlockAt(pool, block->next_free);
  const PoolBlock* prev = SoundBlockAt(pool, block->prev_free);
  return next && prev && next->prev_free == number && prev->next_free == number;
}

bool ItemLinksSound(const PoolHeap* pool, uint32_t number) {
  const PoolBlock* block = SoundBlockAt(pool, number);
  if (!block) return false;
  const PoolBlock* next = SoundBlockAt(pool, block->next_item);
  const PoolBlock* prev = SoundBlockAt(pool, block->prev_item);
  return next && prev && next->prev_item == number && prev->next_item == number;
}

// The old successor is reached through a->next_free, so that field is overwritten last. Inserting
// 7 after 0 in the ring 0, 5 gives 0, 7, 5. It also works when the anchor is alone and is its own
// successor.
void LinkFreeAfter(PoolHeap* pool, uint32_t anchor, uint32_t number) {
  PoolBlock* a = BlockAt(pool, anchor);
  PoolBlock* block = BlockAt(pool, number);
  block->next_free = a->next_free;
  block->prev_free = anchor;
  BlockAt(pool, a->next_free)->prev_free = number;
  a->next_free = number;
}

void LinkItemAfter(PoolHeap* pool, uint32_t anchor, uint32_t number) {
  PoolBlock* a = BlockAt(pool, anchor);
  PoolBlock* block = BlockAt(pool, number);
  block->next_item = a->next_item;
  block->prev_item = anchor;
  BlockAt(pool, a->next_item)->prev_item = number;
  a->next_item = number;
}

// Changes only the neighbours; the block keeps its own stale links, and the rover must be moved
// away beforehand if it points here.
void UnlinkFree(PoolHeap* pool, uint32_t number) {
  PoolBlock* block = BlockAt(pool, number);
  BlockAt(pool, block->prev_free)->next_free = block->next_free;
  BlockAt(pool, block->next_free)->prev_free = block->prev_free;
}

// The block's own prev_item stays readable afterwards, which PoolFree uses to find the block it
// merged into.
void UnlinkItem(PoolHeap* pool, uint32_t number) {
  PoolBlock* block = BlockAt(pool, number);
  BlockAt(pool, block->prev_item)->next_item = block->next_item;
  BlockAt(pool, block->next_item)->prev_item = block->prev_item;
}

void MarkFree(PoolBlock* block) {
  block->free = 1;
  block->owner = kTagFree;
}

// Neighbours on the item list may lie in different chunks, so a merge also needs their addresses
// to meet.
bool Adjacent(const PoolBlock* first, const PoolBlock* second) {
  return AddressOf(first) + uint64_t{first->size} * kPoolUnit == AddressOf(second);
}

bool SumFits(const PoolBlock* a, const PoolBlock* b) {
  return uint64_t{a->size} + b->size <= kPoolMaxUnits;
}

// The directory number of an allocated or free block, found through its previous item; kNoBlock
// when the links do not lead back to the block.
uint32_t NumberOf(const PoolHeap* pool, const PoolBlock* block) {
  // A header does not hold its own number, so the previous item's forward link supplies it, and
  // that link must resolve to this very address.
  const PoolBlock* prev = BlockAt(pool, block->prev_item);
  if (!prev || BlockAt(pool, prev->next_item) != block) return kNoBlock;
  return prev->next_item;
}

// The signed header of a payload handed back by a caller, or null for one that cannot be ours.
PoolBlock* SignedHeader(void* payload) {
  // Alignment is tested before the header is read. The 32 bytes in front of an aligned payload
  // must still be readable memory.
  if (!payload || reinterpret_cast<uintptr_t>(payload) % kChunkAlignment != 0) return nullptr;
  PoolBlock* block = HeaderOf(payload);
  return block->signature == kPoolSignature ? block : nullptr;
}

// The block number to be freed or reallocated, or kNoBlock after dumping a corrupt or free one.
uint32_t CheckedNumber(PoolHeap* pool, const PoolBlock* block) {
  PoolRegistry& registry = *pool->registry;
  if (registry.debug) PoolCheck(registry, pool);
  uint32_t number = NumberOf(pool, block);
  // The free flag stops a second release of the same payload, since a freed header keeps its
  // signature.
  if (number == kNoBlock || block->free || !ItemLinksSound(pool, number)) {
    PoolDump(registry, nullptr);
    return kNoBlock;
  }
  return number;
}

// First fit along the free list from the rover. A block with a bad signature is reported and
// passed over, and so is one whose links are broken: it is never handed out.
uint32_t FindFit(PoolHeap* pool, uint32_t units) {
  uint32_t number = pool->rover;
  // The step limit ends the walk even if damaged links form a loop that misses the rover.
  for (uint32_t steps = 0; steps < WalkLimit(pool); ++steps) {
    PoolBlock* block = BlockAt(pool, number);
    if (!block) break;
    if (block->signature != kPoolSignature) {
      PoolDump(*pool->registry, nullptr);
    } else if (block->free && block->size >= units && FreeLinksSound(pool, number) &&
               ItemLinksSound(pool, number)) {
      return number;
    }
    number = block->next_free;
    if (number == pool->rover) break;
  }
  return kNoBlock;
}

// Adds a chunk big enough for the request; false when the pool may not grow or has no memory.
bool Grow(PoolHeap* pool, size_t size) {
  if (pool->growth == 0) return false;
  // The 64 extra bytes cover the header unit and the rounding: 100 bytes need 5 units, and 164 /
  // 32 gives exactly 5. Sizes too near the limit for this ask for the largest chunk instead.
  uint64_t bytes = size < kPoolMaxUnits * kPoolUnit - 64 ? uint64_t{size} + 64 : 0;
  if (bytes == 0) bytes = kPoolMaxUnits * kPoolUnit;
  if (bytes < pool->growth) bytes = pool->growth;
  void* memory = std::malloc(bytes);
  if (!memory) return false;
  if (PoolAddChunk(pool, memory, bytes, 1) != 0) {
    std::free(memory);
    return false;
  }
  return true;
}

}  // namespace

// Every chunk record is freed, but the memory behind it only if the pool owns it. The base block
// lies inside the PoolHeap and goes with it.
PoolRegistry::~PoolRegistry() {
  while (newest) {
    PoolHeap* pool = newest;
    newest = pool->next;
    while (pool->chunks) {
      PoolChunk* chunk = pool->chunks;
      pool->chunks = chunk->next;
      if (chunk->can_free) std::free(chunk->base);
      std::free(chunk);
    }
    std::free(pool->slots);
    delete pool;
  }
}

PoolHeap* PoolCreate(PoolRegistry& registry, const char* name, uint32_t growth) {
  auto* pool = new (std::nothrow) PoolHeap;
  if (!pool) return nullptr;
  pool->name = name;
  pool->growth = growth;
  pool->registry = &registry;
  for (const char* tag : {kOwnerBase, kOwnerAdd, kOwnerFree}) InternTag(pool, tag);
  PoolBlock& base = pool->base;
  if (NewNumber(pool, &base) != kBaseNumber) {
    std::free(pool->slots);
    delete pool;
    return nullptr;
  }
  // The base block links to itself, has size 0 and is not marked free. It therefore keeps both
  // lists from becoming empty, yet is never handed out or merged.
  base = PoolBlock{kBaseNumber, kBaseNumber, kBaseNumber,    kBaseNumber, 0,
                   kTagBase,    0,           kPoolSignature, pool};
  // The pool joins the registry only when complete, so the failure path above has nothing to
  // unlink.
  pool->next = registry.newest;
  registry.newest = pool;
  return pool;
}

// Everything that can fail comes before the lists change. After a result of 1 the memory still
// belongs to the caller, even with can_free set.
int PoolAddChunk(PoolHeap* pool, void* memory, size_t size, int can_free) {
  if (!pool || !memory || reinterpret_cast<uintptr_t>(memory) % kChunkAlignment != 0) return 1;
  // Bytes beyond the last whole unit go unused. A chunk under 32 bytes is recorded without a
  // block.
  uint64_t units = size / kPoolUnit;
  if (units > kPoolMaxUnits) return 1;
  if (units > 0 && !(FreeLinksSound(pool, pool->rover) && ItemLinksSound(pool, kBaseNumber))) {
    return 1;
  }
  auto* chunk = static_cast<PoolChunk*>(std::malloc(sizeof(PoolChunk)));
  if (!chunk) return 1;
  if (units > 0) {
    auto* block = static_cast<PoolBlock*>(memory);
    uint32_t number = NewNumber(pool, block);
    if (number == kNoBlock) {
      std::free(chunk);
      return 1;
    }
    *block = PoolBlock{0, 0, 0, 0, static_cast<uint32_t>(units), kTagAdd, 1, kPoolSignature, pool};
    LinkItemAfter(pool, kBaseNumber, number);
    LinkFreeAfter(pool, pool->rover, number);
    // The next search begins at the new block, so after Grow the waiting request finds it at once.
    pool->rover = number;
  }
  *chunk = PoolChunk{memory, size, can_free, pool->chunks};
  pool->chunks = chunk;
  return 0;
}

void* PoolAlloc(PoolHeap* pool, const char* tag, size_t size) {
  if (!pool) return nullptr;
  // Rounds up and adds one unit for the header: 100 bytes give 3 + 1 + 1 = 5 units, and 0 bytes
  // give 1, a valid block with an empty payload. Dividing first avoids the overflow that adding 31
  // to a huge size would cause.
  uint64_t units = uint64_t{size / kPoolUnit} + (size % kPoolUnit != 0) + 1;
  if (units > kPoolMaxUnits) return nullptr;
  int owner = InternTag(pool, tag ? tag : "");
  if (owner < 0) return nullptr;
  PoolRegistry& registry = *pool->registry;
  uint32_t found = kNoBlock;
  // Runs at most twice: a failed first search grows the pool once, and a failed second one gives
  // up.
  for (bool grown = false;; grown = true) {
    if (registry.debug) PoolCheck(registry, pool);
    found = FindFit(pool, static_cast<uint32_t>(units));
    if (found != kNoBlock) break;
    if (grown || !Grow(pool, size)) {
      PoolDump(registry, pool);
      return nullptr;
    }
  }
  PoolBlock* block = BlockAt(pool, found);
  uint32_t number = found;
  // A remainder of one unit would be a header without payload, so the block is taken whole. For 5
  // units a 6-unit block goes entirely, while a 7-unit block is split into 2 and 5.
  if (block->size <= units + 1) {
    // The rover has to step on before the block leaves the free list.
    if (pool->rover == found) pool->rover = block->next_free;
    UnlinkFree(pool, found);
  } else {
    // The request is cut from the end, so the front part keeps its header, number and place on the
    // free list and only shrinks.
    auto* tail = reinterpret_cast<PoolBlock*>(reinterpret_cast<unsigned char*>(block) +
                                              (block->size - units) * kPoolUnit);
    // Taken before the free block shrinks, so a full directory leaves the pool as it was.
    number = NewNumber(pool, tail);
    if (number == kNoBlock) {
      PoolDump(registry, pool);
      return nullptr;
    }
    pool->rover = found;
    block->size -= static_cast<uint32_t>(units);
    *tail = PoolBlock{found, found, 0, 0, static_cast<uint32_t>(units), 0, 0, 0, nullptr};
    // Placing the tail right after its front part keeps touching blocks next to each other on the
    // item list, where PoolFree looks for merge partners.
    LinkItemAfter(pool, found, number);
    block = tail;
  }
  block->free = 0;
  block->owner = static_cast<uint8_t>(owner);
  block->signature = kPoolSignature;
  block->pool = pool;
  // Uses the block's real size, so the spare unit of a block taken whole is cleared too.
  std::memset(block + 1, 0, (block->size - 1) * kPoolUnit);
  return block + 1;
}

void PoolFree(void* payload) {
  PoolBlock* block = SignedHeader(payload);
  if (!block) return;  // not a block of any pool: its pool cannot be trusted to be dumped
  PoolHeap* pool = block->pool;
  uint32_t number = CheckedNumber(pool, block);
  if (number == kNoBlock) return;
  // The freed block may be inserted behind the rover, so the rover's links must hold before
  // anything changes.
  if (!FreeLinksSound(pool, pool->rover)) {
    PoolDump(*pool->registry, nullptr);
    return;
  }
  PoolBlock* prev = BlockAt(pool, block->prev_item);
  PoolBlock* next = BlockAt(pool, block->next_item);
  bool merge_prev = prev->free && Adjacent(prev, block) && SumFits(prev, block) &&
                    FreeLinksSound(pool, block->prev_item);
  // Both merge decisions are made before the first change. If the rover is the next block it will
  // move on to that block's successor, so the successor's links are checked as well, and the sum
  // counts the previous block when all three join.
  uint32_t next_number = block->next_item;
  bool merge_next =
      next->free && Adjacent(block, next) && FreeLinksSound(pool, next_number) &&
      ItemLinksSound(pool, next_number) &&
      (pool->rover != next_number || FreeLinksSound(pool, next->next_free)) &&
      uint64_t{block->size} + next->size + (merge_prev ? prev->size : 0) <= kPoolMaxUnits;

  uint32_t current = number;
  if (merge_prev) {
    // The previous block is already on the free list and simply grows: 2 units before, 5 freed and
    // 3 after end as one block of 10.
    UnlinkItem(pool, number);
    prev->size += block->size;
    MarkFree(block);
    ReleaseNumber(pool, number);
    current = block->prev_item;
    block = prev;
  }
  if (merge_next) {
    block->size += next->size;
    // The next block's header disappears into the merged block, so the rover must leave it before
    // it is unlinked.
    if (pool->rover == next_number) pool->rover = next->next_free;
    UnlinkFree(pool, next_number);
    UnlinkItem(pool, next_number);
    ReleaseNumber(pool, next_number);
  }
  if (!merge_prev) {
    LinkFreeAfter(pool, pool->rover, current);
    MarkFree(block);
  }
}

// Gets a new block under the same tag even when shrinking, so old and new exist side by side for a
// moment. Bytes beyond the old payload are zero, as PoolAlloc clears them. A null payload gives
// null and allocates nothing.
void* PoolRealloc(void* payload, size_t size) {
  PoolBlock* block = SignedHeader(payload);
  if (!block) return nullptr;
  PoolHeap* pool = block->pool;
  if (CheckedNumber(pool, block) == kNoBlock) return nullptr;
  size_t old_size = (block->size - 1) * size_t{kPoolUnit};
  void* fresh = PoolAlloc(pool, pool->tags[block->owner], size);
  if (!fresh) return nullptr;
  std::memcpy(fresh, payload, size < old_size ? size : old_size);
  PoolFree(payload);
  return fresh;
}

// Reports the usable size, which can exceed the request: 100 bytes in 5 units give 128. The
// payload must belong to a live block, as nothing is checked here.
size_t PoolPayloadSize(const void* payload) {
  return (HeaderOf(payload)->size - 1) * size_t{kPoolUnit};
}

const char* PoolOwner(const void* payload) {
  const PoolBlock* block = HeaderOf(payload);
  return block->pool->tags[block->owner];
}

const char* PoolName(const PoolHeap* pool) {
  return pool->name;
}
