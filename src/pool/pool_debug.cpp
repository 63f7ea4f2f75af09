// The debug operations of the pools (consistency check and listings) and the views for tests.
#include <functional>

#include "base/writer.h"
#include "pool/pool.h"
#include "pool/pool_heap.h"

namespace {

// These texts reach the check hook as they are, one call for each failed test.
constexpr const char* kNonMagic = "Non magic block";
constexpr const char* kBadHeap = "internal heap field bad";
constexpr const char* kBadNextItem = "next item field fubar";
constexpr const char* kBadPrevItem = "prev item field fubar";
constexpr const char* kBadNextFree = "next free field fubar";
constexpr const char* kBadPrevFree = "prev free field fubar";

// Selects which link Walk follows. The rover lies on both lists, so it can start either walk.
enum class Along { kItems, kFree };

// Calls `visit` for each block from the rover once round the chosen list, stopping early at a
// link that leads nowhere, and never taking more steps than the pool has blocks.
void Walk(const PoolHeap* pool, Along along, const std::function<void(const PoolBlock&)>& visit) {
  uint32_t number = pool->rover;
  for (uint32_t steps = 0; steps < WalkLimit(pool); ++steps) {
    const PoolBlock* block = BlockAt(pool, number);
    if (!block) return;
    // The visit comes before the link is followed, so a block with damaged links is still seen,
    // and a pool holding only its base block gets one visit.
    visit(*block);
    number = along == Along::kItems ? block->next_item : block->next_free;
    if (number == pool->rover) return;
  }
}

// The owner byte of a damaged header may lie beyond the interned tags, so it is checked before it
// is used as an index.
const char* OwnerText(const PoolHeap* pool, const PoolBlock& block) {
  return block.owner < pool->tag_count ? pool->tags[block.owner] : "";
}

bool Signed(const PoolHeap* pool, uint32_t number) {
  return SoundBlockAt(pool, number) != nullptr;
}

// Tests every block reached along the item list and goes on after a finding, so one block can
// cause several reports. Without a hook the findings are dropped.
void CheckPool(PoolRegistry& registry, const PoolHeap* pool) {
  auto report = [&](const char* message) {
    if (registry.check_hook) registry.check_hook(registry.check_context, pool, message);
  };
  Walk(pool, Along::kItems, [&](const PoolBlock& block) {
    if (block.signature != kPoolSignature) report(kNonMagic);
    if (block.pool != pool) report(kBadHeap);
    // Only asks whether the neighbour exists and is signed. Whether it points back is left to the
    // stricter link checks made when blocks are allocated or freed.
    if (!Signed(pool, block.next_item)) report(kBadNextItem);
    if (!Signed(pool, block.prev_item)) report(kBadPrevItem);
    // An allocated block keeps stale free links from before it was unlinked, so they are
    // meaningful only while the block is free.
    if (block.free) {
      if (!Signed(pool, block.next_free)) report(kBadNextFree);
      if (!Signed(pool, block.prev_free)) report(kBadPrevFree);
    }
  });
}

// Prints two lines per block, with neighbours as addresses instead of directory numbers, then the
// totals.
void DumpList(Writer& out, const PoolHeap* pool, Along along) {
  int64_t allocated = 0;
  int64_t free = 0;
  Walk(pool, along, [&](const PoolBlock& block) {
    Write<"%p: nfree %p, pfree = %p, nitem = %p, pitem = %p\n">(
        out, static_cast<const void*>(&block), static_cast<void*>(BlockAt(pool, block.next_free)),
        static_cast<void*>(BlockAt(pool, block.prev_free)),
        static_cast<void*>(BlockAt(pool, block.next_item)),
        static_cast<void*>(BlockAt(pool, block.prev_item)));
    // Sizes include the header unit, so a block of 5 units counts as 160 bytes although its
    // payload has 128.
    long bytes = static_cast<long>(block.size) * static_cast<long>(kPoolUnit);
    Write<"  sz = %ld, own = '%s', free = %d, sig = %hx\n">(out, bytes, OwnerText(pool, block),
                                                            block.free, block.signature);
    (block.free ? free : allocated) += bytes;
  });
  // In a sound free list the allocated total is 0, because the base block, the only one there not
  // marked free, has size 0.
  Write<"balloc = %d, bfree = %d, tot = %d\n">(
      out, static_cast<int>(allocated), static_cast<int>(free), static_cast<int>(allocated + free));
}

// Lists the chunks first, newest at the top, then the same blocks twice: once along all items and
// once along the free list.
void DumpPool(Writer& out, const PoolHeap* pool) {
  const void* address = pool;
  Write<"\nHEAP %s %p: BLOCK MAP\n">(out, pool->name, address);
  for (const PoolChunk* chunk = pool->chunks; chunk; chunk = chunk->next) {
    Write<"  base %p, size %8lx, can_free = %d\n">(
        out, chunk->base, static_cast<unsigned long>(chunk->size), chunk->can_free);
  }
  Write<"\nHEAP %s %p: ALLOC/FREE LIST\n">(out, pool->name, address);
  DumpList(out, pool, Along::kItems);
  Write<"\nHEAP %s %p: FREE LIST\n">(out, pool->name, address);
  DumpList(out, pool, Along::kFree);
}

// The views copy size and free flag but point to the live headers and tag texts, so they describe
// the pool only until its next change.
std::vector<PoolBlockView> Views(const PoolHeap* pool, Along along) {
  std::vector<PoolBlockView> views;
  Walk(pool, along, [&](const PoolBlock& block) {
    views.push_back({&block, block.size, OwnerText(pool, block), block.free != 0});
  });
  return views;
}

}  // namespace

// Allocation, release and reallocation call this before they touch a block, so with debugging on,
// damage is reported ahead of the operation that would meet it.
void PoolCheck(PoolRegistry& registry, PoolHeap* pool) {
  if (!registry.debug) return;
  if (pool) {
    CheckPool(registry, pool);
    return;
  }
  for (const PoolHeap* p = registry.newest; p; p = p->next) CheckPool(registry, p);
}

// Needs both the debug flag and a writer; with either absent, the calls made on failure paths cost
// only this test.
void PoolDump(PoolRegistry& registry, PoolHeap* pool) {
  if (!registry.debug || !registry.dump_out) return;
  Writer& out = *registry.dump_out;
  if (pool) {
    DumpPool(out, pool);
    return;
  }
  for (const PoolHeap* p = registry.newest; p; p = p->next) {
    // Separates the pools with a line end and puts none before the first.
    if (p != registry.newest) WriteText(out, kLineEnd);
    DumpPool(out, p);
  }
}

// Starts at the rover, so the order shifts as allocations and releases move it. Callers should not
// expect the base block first.
std::vector<PoolBlockView> PoolItems(const PoolHeap* pool) {
  return Views(pool, Along::kItems);
}

std::vector<PoolBlockView> PoolFreeBlocks(const PoolHeap* pool) {
  return Views(pool, Along::kFree);
}
