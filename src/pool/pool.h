// Named pools of 32-byte units: blocks with signed headers on two circular lists (all items,
// free blocks), first fit from a roving pointer, splitting from a block's tail and merging with
// free neighbours on free. Pools belong to a PoolRegistry, which frees their memory when it goes.
//
// Failures in this layer: a request that cannot be served answers null (PoolAddChunk: 1) and
// leaves the pools as they were; a corrupt or free block handed back is left alone, and reported
// through the registry's hooks only when PoolDebug is on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct PoolHeap;  // defined with the allocator
struct Writer;

// The pools of one owner, and the hooks of the debug operations (silent unless PoolDebug is on).
struct PoolRegistry {
  PoolHeap* newest = nullptr;  // the list of all pools, newest first
  bool debug = false;          // PoolDebug: nothing in the converter turns it on
  // Called by PoolCheck with the pool and one of its messages; does nothing by default.
  void (*check_hook)(void* context, const PoolHeap* pool, const char* message) = nullptr;
  void* check_context = nullptr;
  // Where PoolDump lists the pools, also when an operation meets a corrupt block; set by the
  // owner, who keeps the writer alive. Null: no listing.
  Writer* dump_out = nullptr;

  PoolRegistry() = default;
  PoolRegistry(const PoolRegistry&) = delete;
  PoolRegistry& operator=(const PoolRegistry&) = delete;
  ~PoolRegistry();  // returns every pool and every chunk the pools obtained
};

constexpr uint16_t kPoolSignature = 0xAABB;
constexpr size_t kPoolUnit = 32;
// The largest block, in units: the size field of a header is 32 bits wide.
constexpr uint64_t kPoolMaxUnits = UINT32_MAX;

// A new pool at the head of the registry's list; null when memory cannot be had.
PoolHeap* PoolCreate(PoolRegistry& registry, const char* name, uint32_t growth);
// Adds `size` bytes at `memory` as one free block ("HEAP_ADD"); 1 when it cannot be recorded
// (no memory for the record, memory not aligned to 16 bytes, or more units than a header holds).
// With can_free set the pool owns the memory (it must come from std::malloc).
int PoolAddChunk(PoolHeap* pool, void* memory, size_t size, int can_free);
// A zeroed payload of at least `size` bytes owned by `tag` (a text that outlives the block).
// Null when the pool cannot grow, the runtime has no memory, the request needs more units than
// a header holds, or the pool already knows 256 different tags.
void* PoolAlloc(PoolHeap* pool, const char* tag, size_t size);
// Returns a block to its pool. A block with a bad signature, one already free or one whose links
// do not lead back to it is left alone (the pools are dumped when its pool can be trusted).
void PoolFree(void* payload);
// A block of the new size with the old contents; null (old block kept) when none can be had or
// the old block is corrupt or free.
void* PoolRealloc(void* payload, size_t size);
// Both do nothing unless PoolDebug is on; the check reports through check_hook, the dump writes
// to dump_out.
void PoolCheck(PoolRegistry& registry, PoolHeap* pool);  // pool null: every pool
void PoolDump(PoolRegistry& registry, PoolHeap* pool);   // pool null: every pool

// What the tests and the debug listings may look at.
size_t PoolPayloadSize(const void* payload);  // (units - 1) * 32
const char* PoolOwner(const void* payload);
const char* PoolName(const PoolHeap* pool);

struct PoolBlockView {
  const void* header;
  uint32_t units;
  const char* owner;
  bool free;
};
// The item list from the rover once round, and the free list from the rover (the base block
// included in both).
std::vector<PoolBlockView> PoolItems(const PoolHeap* pool);
std::vector<PoolBlockView> PoolFreeBlocks(const PoolHeap* pool);

// The per-file allocation from the file's G3buf pool. It grows the pool as often as a request
// needs; a request that cannot succeed at all (no memory, an absurd size) gives null.
void* PoolAllocTagged(PoolHeap* g3buf, size_t size, const char* tag);
