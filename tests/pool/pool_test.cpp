#include "pool/pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "base/writer.h"
#include "pool/pool_heap.h"

namespace {

struct Layout {
  uint32_t units;
  bool free;
};

std::vector<Layout> FreeList(const PoolHeap* pool) {
  std::vector<Layout> out;
  for (const PoolBlockView& view : PoolFreeBlocks(pool)) out.push_back({view.units, view.free});
  return out;
}

std::vector<Layout> Items(const PoolHeap* pool) {
  std::vector<Layout> out;
  for (const PoolBlockView& view : PoolItems(pool)) out.push_back({view.units, view.free});
  return out;
}

bool operator==(const Layout& a, const Layout& b) {
  return a.units == b.units && a.free == b.free;
}

void PrintTo(const Layout& layout, std::ostream* os) {
  *os << layout.units << (layout.free ? " free" : " used");
}

bool AllZero(const void* payload, size_t size) {
  auto* bytes = static_cast<const unsigned char*>(payload);
  for (size_t i = 0; i < size; ++i) {
    if (bytes[i] != 0) return false;
  }
  return true;
}

// A pool over a fixed chunk of the test's own memory, so that block addresses are known.
struct PoolFixed : testing::Test {
  Writer dump;  // declared before the registry, which points at it
  PoolRegistry registry;
  alignas(32) unsigned char memory[32 * 32] = {};
  PoolHeap* pool = nullptr;
  std::vector<std::string> checks;

  void Make(size_t bytes) {
    pool = PoolCreate(registry, "fixed", 0);
    ASSERT_NE(pool, nullptr);
    ASSERT_EQ(PoolAddChunk(pool, memory, bytes, 0), 0);
  }
  void Debug() {
    registry.debug = true;
    registry.dump_out = &dump;
    registry.check_context = &checks;
    registry.check_hook = [](void* context, const PoolHeap*, const char* message) {
      static_cast<std::vector<std::string>*>(context)->push_back(message);
    };
  }
  unsigned char* At(size_t unit) { return memory + unit * 32; }
  bool Reported(const char* message) const {
    return std::find(checks.begin(), checks.end(), message) != checks.end();
  }
};

// Overwrites the signature of the block whose payload is given, as a stray write would.
void Smash(void* payload) {
  HeaderOf(payload)->signature = 0;
}

// A fixed pool of 32 units cut into blocks from its end: sizes in bytes, each one taken whole or
// split from the rover.
struct PoolCut : PoolFixed {
  std::vector<void*> Cut(std::initializer_list<size_t> sizes) {
    Make(32 * 32);
    std::vector<void*> blocks;
    for (size_t size : sizes) blocks.push_back(PoolAlloc(pool, "cut", size));
    return blocks;
  }
};

TEST(Pool, FirstRequestCarvesItsBlockFromTheEndOfAGrowthChunk) {
  PoolRegistry registry;
  PoolHeap* pool = PoolCreate(registry, "G3buf", 4096);
  void* block = PoolAlloc(pool, "cl_setup", 100);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(PoolPayloadSize(block), 128u);
  EXPECT_STREQ(PoolOwner(block), "cl_setup");
  EXPECT_STREQ(PoolName(pool), "G3buf");
  std::vector<PoolBlockView> items = PoolItems(pool);
  ASSERT_EQ(items.size(), 3u);  // the rover, the new block, the base block
  EXPECT_EQ(items[0].units, 123u);
  EXPECT_TRUE(items[0].free);
  EXPECT_STREQ(items[0].owner, "HEAP_ADD");
  EXPECT_EQ(items[1].units, 5u);
  EXPECT_EQ(static_cast<const unsigned char*>(items[1].header),
            static_cast<const unsigned char*>(items[0].header) + 123 * 32);
  EXPECT_STREQ(items[2].owner, "HEAP_BASE");
  EXPECT_EQ(items[2].units, 0u);
}

TEST(Pool, RequestsBeyondTheGrowthGetAChunkOfTheirOwnTakenWhole) {
  struct Case {
    size_t size;
    size_t payload;  // the request's units, or one unit more
  };
  for (Case c : {Case{5000, 5024}, Case{4097, 4128}, Case{4128, 4160}}) {
    PoolRegistry registry;
    PoolHeap* pool = PoolCreate(registry, "G3buf", 4096);
    ASSERT_NE(PoolAlloc(pool, "first", 100), nullptr);
    void* big = PoolAlloc(pool, "big", c.size);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(PoolPayloadSize(big), c.payload) << c.size;
    EXPECT_TRUE(AllZero(big, c.payload));
    // The rover moved on from the whole block to the base block.
    EXPECT_EQ(FreeList(pool), (std::vector<Layout>{{0, false}, {123, true}})) << c.size;
  }
}

TEST(Pool, ImpossibleRequestsFailCleanly) {
  PoolRegistry registry;
  PoolHeap* pool = PoolCreate(registry, "G3buf", 4096);
  for (size_t size : {SIZE_MAX, SIZE_MAX - 31, size_t{UINT32_MAX} * 32}) {
    EXPECT_EQ(PoolAlloc(pool, "huge", size), nullptr) << size;
    EXPECT_EQ(PoolAllocTagged(pool, size, "huge"), nullptr) << size;
  }
  EXPECT_EQ(Items(pool), (std::vector<Layout>{{0, false}}));  // nothing was obtained
  PoolHeap* fixed = PoolCreate(registry, "fixed", 0);
  EXPECT_EQ(PoolAlloc(fixed, "none", 0), nullptr);
  EXPECT_EQ(PoolAllocTagged(fixed, 10, "none"), nullptr);  // gives up instead of repeating
}

TEST_F(PoolFixed, ZeroBytesGiveOneUnitAndASpareUnitIsHandedOutWhole) {
  Make(6 * 32);
  void* empty = PoolAlloc(pool, "empty", 0);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(PoolPayloadSize(empty), 0u);
  EXPECT_EQ(empty, At(6));  // the header is the chunk's last unit
  PoolFree(empty);
  void* whole = PoolAlloc(pool, "whole", 128);  // 5 units from a free block of 6
  EXPECT_EQ(whole, At(1));
  EXPECT_EQ(PoolPayloadSize(whole), 160u);
  EXPECT_EQ(FreeList(pool), (std::vector<Layout>{{0, false}}));
  EXPECT_EQ(PoolAlloc(pool, "more", 0), nullptr);
}

TEST_F(PoolFixed, PayloadsAreZeroedAndFollowTheirHeader) {
  std::memset(memory, 0x5A, sizeof memory);
  Make(32 * 32);
  void* block = PoolAlloc(pool, "t", 70);
  EXPECT_EQ(block, At(29));  // 4 units: 28 to 31
  EXPECT_TRUE(AllZero(block, 96));
  alignas(16) unsigned char spare[80];
  EXPECT_EQ(PoolAddChunk(pool, spare + 8, 64, 0), 1);  // not aligned for headers
}

TEST(PoolFree, NeighboursFreedInEitherOrderLeaveOneBlock) {
  for (bool lower_first : {false, true}) {
    PoolRegistry registry;
    alignas(32) unsigned char memory[32 * 32];
    PoolHeap* pool = PoolCreate(registry, "fixed", 0);
    ASSERT_EQ(PoolAddChunk(pool, memory, sizeof memory, 0), 0);
    void* top = PoolAlloc(pool, "t", 100);     // units 27..31
    void* middle = PoolAlloc(pool, "m", 100);  // units 22..26
    void* low = PoolAlloc(pool, "l", 100);     // units 17..21; the rover keeps 0..16
    ASSERT_EQ(low, memory + 18 * 32);
    PoolFree(lower_first ? middle : top);
    PoolFree(lower_first ? top : middle);
    EXPECT_EQ(FreeList(pool), (std::vector<Layout>{{17, true}, {10, true}, {0, false}}));
    EXPECT_EQ(Items(pool).size(), 4u);  // rover, low, the merged pair, base
    PoolFree(low);                      // merges with both neighbours at once
    EXPECT_EQ(FreeList(pool), (std::vector<Layout>{{32, true}, {0, false}}));
    EXPECT_EQ(Items(pool), (std::vector<Layout>{{32, true}, {0, false}}));
  }
}

TEST_F(PoolFixed, ReallocCopiesTheSmallerSizeAndZeroesTheRest) {
  Make(32 * 32);
  auto* block = static_cast<unsigned char*>(PoolAlloc(pool, "keep", 64));
  std::memset(block, 0xAB, 64);
  auto* smaller = static_cast<unsigned char*>(PoolRealloc(block, 40));
  ASSERT_NE(smaller, nullptr);
  EXPECT_EQ(PoolPayloadSize(smaller), 64u);
  EXPECT_STREQ(PoolOwner(smaller), "keep");
  for (int i = 0; i < 64; ++i) ASSERT_EQ(smaller[i], i < 40 ? 0xAB : 0) << i;
  std::memset(smaller, 0xCD, 64);
  auto* larger = static_cast<unsigned char*>(PoolRealloc(smaller, 200));
  ASSERT_NE(larger, nullptr);
  EXPECT_EQ(PoolPayloadSize(larger), 224u);
  for (int i = 0; i < 224; ++i) ASSERT_EQ(larger[i], i < 64 ? 0xCD : 0) << i;
  EXPECT_EQ(PoolRealloc(larger, 2000), nullptr);  // no room: the old block stays
  EXPECT_EQ(larger[0], 0xCD);
  EXPECT_FALSE(PoolItems(pool)[1].free);
}

TEST_F(PoolFixed, CorruptOrFreeBlocksAreLeftAlone) {
  Make(32 * 32);
  Debug();
  void* a = PoolAlloc(pool, "a", 100);
  void* b = PoolAlloc(pool, "b", 100);
  PoolFree(a);
  std::vector<Layout> before = Items(pool);
  dump.buffer.clear();
  PoolFree(a);  // double free
  EXPECT_NE(dump.buffer.find("FREE LIST"), std::string::npos);
  dump.buffer.clear();
  EXPECT_EQ(PoolRealloc(a, 10), nullptr);
  EXPECT_NE(dump.buffer.find("FREE LIST"), std::string::npos);
  EXPECT_EQ(Items(pool), before);

  Smash(b);
  PoolFree(b);
  EXPECT_EQ(PoolRealloc(b, 10), nullptr);
  EXPECT_EQ(FreeList(pool), (std::vector<Layout>{{22, true}, {5, true}, {0, false}}));
  PoolFree(nullptr);
}

TEST_F(PoolCut, TheAllocationWalkPassesOverABadSignature) {
  // 6, 1, 2, 1, 3, 1 units from the end, then the rest of the rover (18 units) exactly.
  std::vector<void*> b = Cut({160, 0, 32, 0, 64, 0, 17 * 32});
  ASSERT_EQ(b[6], At(1));
  Debug();
  PoolFree(b[0]);
  PoolFree(b[4]);
  PoolFree(b[2]);  // free list: base, then 2, 3 and 6 units
  Smash(b[2]);
  dump.buffer.clear();
  EXPECT_EQ(PoolAlloc(pool, "again", 160), b[0]);
  EXPECT_NE(dump.buffer.find("sig = 0\n"), std::string::npos);
  // The 3-unit block would have to be unlinked from the smashed one: it is not handed out.
  EXPECT_EQ(PoolAlloc(pool, "again", 64), nullptr);
  PoolCheck(registry, pool);
  EXPECT_TRUE(Reported("Non magic block"));
  EXPECT_TRUE(Reported("prev free field fubar"));
}

TEST_F(PoolFixed, CheckReportsThroughTheHookOnlyWhenDebugIsOn) {
  Make(32 * 32);
  PoolHeap* other = PoolCreate(registry, "other", 0);
  void* a = PoolAlloc(pool, "a", 100);
  Smash(a);
  HeaderOf(a)->pool = other;
  Debug();
  registry.debug = false;
  PoolCheck(registry, nullptr);
  PoolDump(registry, nullptr);
  EXPECT_TRUE(checks.empty());
  EXPECT_TRUE(dump.buffer.empty());
  registry.debug = true;
  PoolCheck(registry, nullptr);
  EXPECT_EQ(checks, (std::vector<std::string>{"next item field fubar", "Non magic block",
                                              "internal heap field bad", "prev item field fubar"}));
}

// The pools write only to the writer their owner gives them: without one, neither a corrupt
// block nor an explicit dump reaches standard output.
TEST_F(PoolFixed, WithoutAWriterDumpsAreSilent) {
  Make(32 * 32);
  Debug();
  registry.dump_out = nullptr;
  void* a = PoolAlloc(pool, "a", 100);
  PoolFree(a);
  std::vector<Layout> before = Items(pool);
  testing::internal::CaptureStdout();
  PoolFree(a);  // double free
  EXPECT_EQ(PoolRealloc(a, 10), nullptr);
  EXPECT_EQ(PoolAlloc(pool, "big", 2000), nullptr);
  PoolDump(registry, nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(Items(pool), before);
}

// The listing is for a person hunting a leak: it names each pool, newest first, and for each one
// the blocks it holds, with their owners, whether they are free, and the totals of what is in use
// and free. What it shows is checked, not how it lays it out.
TEST_F(PoolFixed, DumpShowsEachPoolsBlocksOwnersAndTotals) {
  Make(4 * 32);
  PoolCreate(registry, "second", 0);
  ASSERT_NE(PoolAlloc(pool, "own", 0), nullptr);
  Debug();
  auto listing = [&](PoolHeap* which) {
    dump.buffer.clear();
    PoolDump(registry, which);
    return dump.buffer;
  };
  auto count = [](const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  };
  const std::string all = listing(nullptr);
  ASSERT_NE(all.find("HEAP second"), std::string::npos);
  EXPECT_LT(all.find("HEAP second"), all.find("HEAP fixed"));  // the newest pool first
  const std::string fixed = listing(pool);
  EXPECT_EQ(fixed.find("HEAP second"), std::string::npos);  // one pool alone
  EXPECT_EQ(all.substr(all.find("HEAP fixed") - 1), fixed);
  // The block taken, in use, and the rest of the chunk, free, each where it belongs: the item list
  // holds both, the free list only the free one.
  EXPECT_EQ(count(fixed, "own = 'own', free = 0"), 1u);
  EXPECT_EQ(count(fixed, "own = 'HEAP_ADD', free = 1"), 2u);
  EXPECT_NE(fixed.find("balloc = 32, bfree = 96, tot = 128"), std::string::npos);  // all blocks
  EXPECT_NE(fixed.find("balloc = 0, bfree = 96, tot = 96"), std::string::npos);    // free list
  // An empty pool lists nothing in use and nothing free.
  EXPECT_EQ(count(all, "balloc = 0, bfree = 0, tot = 0"), 2u);
}

}  // namespace
