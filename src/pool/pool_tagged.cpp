// The per-file allocation from the G3buf pool.
#include "pool/pool.h"

// PoolAlloc already adds chunks until a growing pool can serve the request; what it still
// refuses (no memory, an absurd size) can never succeed, so repeating it would only hang.
void* PoolAllocTagged(PoolHeap* g3buf, size_t size, const char* tag) {
  return PoolAlloc(g3buf, tag, size);
}
