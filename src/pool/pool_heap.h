// Inside the pool allocator: the 32-byte block header, the pool record and the directory that
// turns the headers' 32-bit block numbers into addresses. Only the pool's own files use this.
#pragma once

#include <array>
#include <cstdint>

#include "pool/pool.h"

// The header in front of every block. The four links are block numbers into the pool's
// directory, so that the header keeps its 32 bytes with a full pointer back to its pool.
struct PoolBlock {
  uint32_t next_free;
  uint32_t prev_free;
  uint32_t next_item;
  uint32_t prev_item;
  uint32_t size;       // in units, the header's unit included
  uint8_t owner;       // index into the pool's tag table
  uint8_t free;        // 1 free, 0 allocated
  uint16_t signature;  // kPoolSignature
  PoolHeap* pool;
};
static_assert(sizeof(PoolBlock) == kPoolUnit);

struct PoolChunk {
  void* base;
  size_t size;
  int can_free;
  PoolChunk* next;
};

// A directory slot: the header of a live block, or a link in the chain of unused numbers.
struct PoolSlot {
  PoolBlock* block;
  uint32_t next_spare;
};

constexpr uint32_t kNoBlock = UINT32_MAX;
constexpr uint32_t kBaseNumber = 0;
constexpr int kPoolTagCapacity = 256;
constexpr uint8_t kTagBase = 0;
constexpr uint8_t kTagAdd = 1;
constexpr uint8_t kTagFree = 2;

struct PoolHeap {
  uint32_t rover = kBaseNumber;  // the free block where the next search starts
  const char* name = nullptr;
  uint32_t growth = 0;  // bytes; 0: the pool never grows
  PoolChunk* chunks = nullptr;
  PoolHeap* next = nullptr;  // next pool of the registry
  PoolRegistry* registry = nullptr;
  alignas(kPoolUnit) PoolBlock base{};
  std::array<const char*, kPoolTagCapacity> tags{};
  int tag_count = 0;
  PoolSlot* slots = nullptr;  // std::malloc'd directory
  uint32_t slot_count = 0;
  uint32_t slot_capacity = 0;
  uint32_t spare = kNoBlock;  // first unused number
};

inline PoolBlock* HeaderOf(void* payload) {
  return reinterpret_cast<PoolBlock*>(static_cast<unsigned char*>(payload) - kPoolUnit);
}
inline const PoolBlock* HeaderOf(const void* payload) {
  return reinterpret_cast<const PoolBlock*>(static_cast<const unsigned char*>(payload) - kPoolUnit);
}
inline uintptr_t AddressOf(const PoolBlock* block) {
  return reinterpret_cast<uintptr_t>(block);
}

// The live block of a number, or null for a number that leads nowhere.
inline PoolBlock* BlockAt(const PoolHeap* pool, uint32_t number) {
  return number < pool->slot_count ? pool->slots[number].block : nullptr;
}
// The block of a number when it exists and carries the signature, else null.
inline PoolBlock* SoundBlockAt(const PoolHeap* pool, uint32_t number) {
  PoolBlock* block = BlockAt(pool, number);
  return block && block->signature == kPoolSignature ? block : nullptr;
}
// Upper bound on the steps of any walk along a list: every live block once.
inline uint32_t WalkLimit(const PoolHeap* pool) {
  return pool->slot_count + 1;
}
