// Placeholder allocator until the real pool lands: every block is a separate calloc.
#include "pool/pool.h"

#include <cstdlib>
#include <cstring>

struct PoolHeap {
  const char* name;
  uint32_t growth;
  PoolHeap* next;
  PoolRegistry* registry;
};

namespace {
struct StubHeader {
  size_t size;
  const char* owner;
  PoolHeap* pool;
  size_t pad;
};
}  // namespace

PoolRegistry::~PoolRegistry() {
  while (newest) {
    PoolHeap* next = newest->next;
    delete newest;
    newest = next;
  }
}

PoolHeap* PoolCreate(PoolRegistry& registry, const char* name, uint32_t growth) {
  auto* pool = new PoolHeap{name, growth, registry.newest, &registry};
  registry.newest = pool;
  return pool;
}
int PoolAddChunk(PoolHeap*, void*, size_t, int) {
  return 1;
}
void* PoolAlloc(PoolHeap* pool, const char* tag, size_t size) {
  size_t payload = (size + 31) / 32 * 32;
  auto* header = static_cast<StubHeader*>(std::calloc(1, sizeof(StubHeader) + payload));
  if (!header) return nullptr;
  *header = StubHeader{payload, tag, pool, 0};
  return header + 1;
}
int PoolFree(void* payload) {
  if (payload) std::free(static_cast<StubHeader*>(payload) - 1);
  return 0;
}
void* PoolRealloc(void* payload, size_t size) {
  StubHeader* old = static_cast<StubHeader*>(payload) - 1;
  void* fresh = PoolAlloc(old->pool, old->owner, size);
  if (!fresh) return nullptr;
  std::memcpy(fresh, payload, size < old->size ? size : old->size);
  PoolFree(payload);
  return fresh;
}
void PoolCheck(PoolRegistry&, PoolHeap*) {}
void PoolDump(PoolRegistry&, PoolHeap*) {}
size_t PoolPayloadSize(const void* payload) {
  return (static_cast<const StubHeader*>(payload) - 1)->size;
}
const char* PoolOwner(const void* payload) {
  return (static_cast<const StubHeader*>(payload) - 1)->owner;
}
const char* PoolName(const PoolHeap* pool) {
  return pool->name;
}
void* PoolAllocTagged(PoolHeap* g3buf, size_t size, const char* tag) {
  return PoolAlloc(g3buf, tag, size);
}
int PoolFreeTagged(void* payload) {
  return PoolFree(payload);
}
long PoolAvailable() {
  return 2147483647L;
}
