// Memory areas (immortal and scoped memory) and the scope stack on a heap with a backing store.
#include "kelvra_scope.h"
#include "test_gc_collector_fixture.h"

using gctest::TestHeap;
using gctest::word;
using namespace kelvraGCBlocks;

namespace {

// Both sizes count blocks; SetUp multiplies them by 32 because heap.create takes bytes, so the
// immortal area gets 2048 bytes and the scoped backing store 8192.
constexpr int32_t IMMORTAL_BLOCKS = 64;
constexpr int32_t SCOPED_BLOCKS = 256;

// Fixture for the memory area tests. Objects a test needs across collector cycles must hang from
// holder, a rooted array of 64 references; anything else on the ordinary heap may be reclaimed
// during cycles().
struct ScopeTest : ::testing::Test {
  TestHeap heap;
  ObjectRef cls = 0;
  ObjectRef holder = 0;
  // Next unused slot of holder. It only grows, so one test can keep at most 64 objects, counting
  // each newArea().
  int32_t held = 0;

  void SetUp() override {
    ASSERT_TRUE(heap.create(4096, 0, IMMORTAL_BLOCKS * 32, SCOPED_BLOCKS * 32));
    cls = heap.makeClass();
    holder = kelvraGC_allocRefArray(heap.ctx, 64);
    ASSERT_NE(kelvraGC_addToRoots(heap.ctx, holder), 0u);
  }
  void TearDown() override { heap.destroy(); }
  ThreadContext* ctx() { return heap.ctx; }
  GcRecord* gc() { return heap.gc; }

  // Returns its argument so that an allocation can be wrapped in place and is reachable from a
  // root before the next allocation runs.
  ObjectRef keep(ObjectRef o) {
    kelvraGC_SetRefArray(heap.ctx, holder, held++, o);
    return o;
  }
  ObjectRef newArea() {
    ObjectRef a = keep(kelvraGC_allocObject(ctx(), MEMAREA_BITMAP, MEMAREA_WORDS));
    // Index -1 and block count -1 are the state of an area that owns no slot and no blocks, the
    // same values that destroying an area puts back.
    word(a, MEMAREA_INDEX) = -1;
    word(a, MEMAREA_NUM_BLOCKS) = -1;
    word(a, MEMAREA_SCOPE_STACK_INDEX) = 2;
    return a;
  }
  // An object allocated in the area (collector word 1, the area's slot as its tag).
  ObjectRef allocIn(ObjectRef area, uint32_t bitmap, int32_t words) {
    // The context's allocation area is switched for this one allocation and then restored, so the
    // objects a test makes afterwards go where they went before.
    ObjectRef saved = ctx()->allocationArea;
    ctx()->allocationArea = area;
    // Bit n of the bitmap marks word n as a reference. Bit 1 is added here because word 1 receives
    // the class: a caller's 0x8 becomes 0xA, references in words 1 and 3.
    ObjectRef o = kelvraGC_allocObject(ctx(), bitmap | 2u, words);
    ctx()->allocationArea = saved;
    // A full area yields 0, which is passed on to the caller; there is no object to fill in then.
    if (o != 0) {
      kelvraGC_setObjectRefWord(ctx(), o, 1, cls);
      // Only the low byte is replaced and the upper 24 bits of word 2 stay. Slot numbers therefore
      // have to fit in one byte.
      word(o, 2) = (word(o, 2) & ~0xFF) | word(area, MEMAREA_INDEX);
    }
    return o;
  }
  // The area free list as (first block, length) pairs.
  std::vector<std::pair<ObjectRef, int32_t>> areaRanges() {
    std::vector<std::pair<ObjectRef, int32_t>> out;
    for (ObjectRef r = gc()->areaFreeHead; r != 0; r = rangeNext(r)) out.push_back({r, rangeLength(r)});
    return out;
  }
  // Blocks not owned by any scoped area, summed over all free ranges. The sum alone does not show
  // fragmentation; tests that care about merging look at areaRanges() as well.
  int32_t areaFreeBlocks() {
    int32_t n = 0;
    for (auto& r : areaRanges()) n += r.second;
    return n;
  }
};

// The immortal area holds slot 1 from the start, and its 64 blocks are separate from the scoped
// store: all 256 scoped blocks are still free.
TEST_F(ScopeTest, StartUpLeavesTheImmortalAreaAloneInTheList) {
  ObjectRef immortal = heap.immortalArea;
  EXPECT_EQ(gc()->memoryAreaList, immortal);
  EXPECT_EQ(word(immortal, MEMAREA_NEXT), 0);
  EXPECT_EQ(word(immortal, MEMAREA_PREV), 0);
  EXPECT_EQ(word(immortal, MEMAREA_INDEX), 1);
  EXPECT_EQ(word(immortal, MEMAREA_NUM_BLOCKS), IMMORTAL_BLOCKS);
  EXPECT_EQ(gc()->memoryAreaSlots[1], immortal);
  EXPECT_EQ(areaFreeBlocks(), SCOPED_BLOCKS);
}

// Slot 1 is taken by the immortal area, so the first created area gets 2. New areas are linked in
// at the head, which is why both the new area's next link and the immortal area's previous link
// are checked. Free scoped blocks drop from 256 to 246.
TEST_F(ScopeTest, FirstAreaTakesSlotTwoAndHeadsTheList) {
  ObjectRef a = newArea();
  EXPECT_EQ(kelvraGC_createMemoryArea(ctx(), 10, a), MEMAREA_ALLOCATION_OK);
  EXPECT_EQ(word(a, MEMAREA_INDEX), 2);
  EXPECT_EQ(gc()->memoryAreaSlots[2], a);
  EXPECT_EQ(gc()->memoryAreaList, a);
  EXPECT_EQ(static_cast<ObjectRef>(word(a, MEMAREA_NEXT)), heap.immortalArea);
  EXPECT_EQ(static_cast<ObjectRef>(word(heap.immortalArea, MEMAREA_PREV)), a);
  EXPECT_EQ(word(a, MEMAREA_NUM_BLOCKS), 10);
  EXPECT_EQ(word(a, MEMAREA_ALLOCATED_BLOCKS), 0);
  EXPECT_EQ(areaFreeBlocks(), SCOPED_BLOCKS - 10);
}

TEST_F(ScopeTest, RegisteredAreaStaysAliveUntilDestroyed) {
  // Not kept by the test: only its slot holds it.
  ObjectRef a = kelvraGC_allocObject(ctx(), MEMAREA_BITMAP, MEMAREA_WORDS);
  word(a, MEMAREA_INDEX) = -1;
  // A marker value: isFreeOrReused compares this word to tell whether the area object is still
  // intact at its old place.
  word(a, MEMAREA_SIZE_IN_BYTES) = 1234;
  ASSERT_EQ(kelvraGC_createMemoryArea(ctx(), 10, a), MEMAREA_ALLOCATION_OK);
  const int32_t slot = word(a, MEMAREA_INDEX);
  heap.cycles(3);
  EXPECT_EQ(gc()->memoryAreaSlots[slot], a);
  EXPECT_FALSE(heap.isFreeOrReused(a, 1234, MEMAREA_SIZE_IN_BYTES));
  EXPECT_EQ(gc()->memoryAreaList, a);
  // Destroying the area clears the last reference to it, so the following cycles must reclaim the
  // object that survived the earlier three.
  kelvraGC_destroyMemoryArea(ctx(), a);
  heap.cycles(3);
  EXPECT_TRUE(heap.isFreeOrReused(a, 1234, MEMAREA_SIZE_IN_BYTES));
}

// An area of no blocks is legal and gets a slot, but its first block stays 0 and even a four-word
// object is refused.
TEST_F(ScopeTest, ZeroBlockAreaRefusesEveryAllocation) {
  ObjectRef a = newArea();
  EXPECT_EQ(kelvraGC_createMemoryArea(ctx(), 0, a), MEMAREA_ALLOCATION_OK);
  EXPECT_EQ(word(a, MEMAREA_FIRST_BLOCK), 0);
  EXPECT_EQ(allocIn(a, 0, 4), 0u);
}

// Objects are laid out one after another from the first block, so the second reference is the
// first plus one. One and two blocks make a counter of 3 out of 6. The heap's own freeBlocks must
// not move, since area memory is not taken from it.
TEST_F(ScopeTest, AllocationBumpsTheCounterWithoutPacing) {
  ObjectRef a = newArea();
  ASSERT_EQ(kelvraGC_createMemoryArea(ctx(), 6, a), MEMAREA_ALLOCATION_OK);
  const ObjectRef first = static_cast<ObjectRef>(word(a, MEMAREA_FIRST_BLOCK));
  const int32_t freeBefore = gc()->freeBlocks;
  ObjectRef o1 = allocIn(a, 0, 4);      // one block
  ObjectRef o2 = allocIn(a, 0, 10);     // two blocks
  EXPECT_EQ(o1, first);
  EXPECT_EQ(o2, first + 1);
  EXPECT_EQ(word(o1, 0), 1);            // collector word of area objects
  EXPECT_EQ(word(a, MEMAREA_ALLOCATED_BLOCKS), 3);
  EXPECT_EQ(gc()->freeBlocks, freeBefore);
  EXPECT_EQ(allocIn(a, 0, 30), 0u);     // five blocks do not fit in the three left
  // The slot table finds an object's area from its tag.
  EXPECT_EQ(gc()->memoryAreaSlots[word(o1, 2) & 0xFF], a);
}

TEST_F(ScopeTest, AreaObjectsLiveUntilResetAndKeepHeapObjectsAlive) {
  ObjectRef a = newArea();
  ASSERT_EQ(kelvraGC_createMemoryArea(ctx(), 40, a), MEMAREA_ALLOCATION_OK);
  ObjectRef inArea = allocIn(a, 0x8u, 20);   // unreachable from anything but the area
  ASSERT_NE(inArea, 0u);
  // Not kept on purpose: once stored in word 3 of the area object, that reference is the only
  // thing holding it. 4711 in its last word is the marker looked for later.
  ObjectRef onHeap = heap.make(cls, 0, 5);
  word(onHeap, 4) = 4711;
  kelvraGC_setObjectRefWord(ctx(), inArea, 3, onHeap);
  // The last word of the 20, so a collector that reclaimed or overwrote the tail of the object
  // would be noticed.
  word(inArea, 19) = 99;
  heap.cycles(3);
  EXPECT_EQ(word(inArea, 19), 99);
  EXPECT_EQ(static_cast<ObjectRef>(word(inArea, 3)), onHeap);
  EXPECT_FALSE(heap.isFreeOrReused(onHeap, 4711, 4));

  kelvraGC_resetMemoryArea(ctx(), a);
  EXPECT_EQ(word(a, MEMAREA_ALLOCATED_BLOCKS), 0);
  // Twenty words span three blocks. Their bitmaps must be zero after the reset, or the collector
  // would go on reading references out of dead objects and keep onHeap alive.
  for (int32_t i = 0; i < 3; i++) EXPECT_EQ(bitmapOf(gc(), inArea + i), 0) << i;
  heap.cycles(3);
  EXPECT_TRUE(heap.isFreeOrReused(onHeap, 4711, 4));
  // The reset area keeps its blocks and starts again at the first one.
  EXPECT_EQ(allocIn(a, 0, 4), static_cast<ObjectRef>(word(a, MEMAREA_FIRST_BLOCK)));
}

// Builds a chain of 12 area objects, each pointing to the previous one through word 3, while word
// 4 is never set. Objects 0, 3, 6 and 9 are also referenced from kept heap objects, so marking
// reaches the chain from outside the area at several points.
TEST_F(ScopeTest, AreaTreesWithReferenceFreeLeavesStayConsistentUnderMarking) {
  ObjectRef a = newArea();
  ASSERT_EQ(kelvraGC_createMemoryArea(ctx(), 120, a), MEMAREA_ALLOCATION_OK);
  ObjectRef prev = 0;
  for (int32_t i = 0; i < 12; i++) {
    // 30 words: references in words 3 and 4, leaves without references.
    ObjectRef o = allocIn(a, 0x18u, 30);
    ASSERT_NE(o, 0u);
    kelvraGC_setObjectRefWord(ctx(), o, 3, prev);
    if (i % 3 == 0) kelvraGC_setObjectRefWord(ctx(), keep(heap.make(cls, 0x8u, 5)), 3, o);
    prev = o;
  }
  heap.cycles(4, 3);
}

// Areas of 20, 30 and 40 blocks leave 166 of 256 free. Destroying the first two must give back 50,
// and destroying the third must restore a single range of 256. The second pass swaps the order so
// that merging is tried with the neighbour on the other side, and it relies on the first pass
// having returned everything.
TEST_F(ScopeTest, DestroyedNeighboursMergeInEitherOrder) {
  for (int32_t order = 0; order < 2; order++) {
    ObjectRef a = newArea(), b = newArea(), c = newArea();
    ASSERT_EQ(kelvraGC_createMemoryArea(ctx(), 20, a), MEMAREA_ALLOCATION_OK);
    ASSERT_EQ(kelvraGC_createMemoryArea(ctx(), 30, b), MEMAREA_ALLOCATION_OK);
    ASSERT_EQ(kelvraGC_createMemoryArea(ctx(), 40, c), MEMAREA_ALLOCATION_OK);
    const int32_t freeBefore = areaFreeBlocks();
    if (order == 0) {
      kelvraGC_destroyMemoryArea(ctx(), a);
      kelvraGC_destroyMemoryArea(ctx(), b);
    } else {
      kelvraGC_destroyMemoryArea(ctx(), b);
      kelvraGC_destroyMemoryArea(ctx(), a);
    }
    EXPECT_EQ(areaFreeBlocks(), freeBefore + 50) << order;
    EXPECT_EQ(word(a, MEMAREA_INDEX), -1);
    EXPECT_EQ(word(a, MEMAREA_NUM_BLOCKS), -1);
    EXPECT_EQ(word(a, MEMAREA_FIRST_BLOCK), 0);
    kelvraGC_destroyMemoryArea(ctx(), c);
    // Everything went back: the free list is one range again.
    auto ranges = areaRanges();
    ASSERT_EQ(ranges.size(), 1u) << order;
    EXPECT_EQ(ranges[0].second, SCOPED_BLOCKS);
    EXPECT_EQ(gc()->memoryAreaList, heap.immortalArea);
  }
}

TEST_F(ScopeTest, FailedCreationDoesNotLetTwoAreasShareASlot) {
  ObjectRef big = newArea();
  EXPECT_EQ(kelvraGC_createMemoryArea(ctx(), SCOPED_BLOCKS + 1, big), MEMAREA_OUT_OF_MEMORY);
  EXPECT_EQ(word(big, MEMAREA_INDEX), 2);          // the number is kept ...
  EXPECT_EQ(gc()->memoryAreaSlots[2], 0u);         // ... but the slot is free again
  ObjectRef other = newArea();
  ASSERT_EQ(kelvraGC_createMemoryArea(ctx(), 5, other), MEMAREA_ALLOCATION_OK);
  EXPECT_EQ(word(other, MEMAREA_INDEX), 2);
  // The second attempt still carries number 2 from its failure, but that slot now belongs to
  // other. Creation has to pick a new slot; otherwise the tag in an object of either area would
  // lead to the same slot entry.
  ASSERT_EQ(kelvraGC_createMemoryArea(ctx(), 5, big), MEMAREA_ALLOCATION_OK);
  EXPECT_NE(word(big, MEMAREA_INDEX), 2);
  EXPECT_EQ(gc()->memoryAreaSlots[word(big, MEMAREA_INDEX)], big);
  EXPECT_EQ(gc()->memoryAreaSlots[2], other);
}

// Registration alone hands out a slot without any blocks, so the limit is reached without using up
// the scoped store. The immortal area has slot 1, and 254 more fill the numbers up to 255, the
// largest that fits in an object's one-byte tag.
TEST_F(ScopeTest, SlotsRunOutAfterTwoHundredFiftyFour) {
  int32_t created = 0;
  int32_t result = MEMAREA_ALLOCATION_OK;
  // The areas need their own array because holder has only 64 slots.
  ObjectRef areas = keep(kelvraGC_allocRefArray(ctx(), 256));
  while (result == MEMAREA_ALLOCATION_OK && created < 300) {
    ObjectRef a = kelvraGC_allocObject(ctx(), MEMAREA_BITMAP, MEMAREA_WORDS);
    word(a, MEMAREA_INDEX) = -1;
    // Stored before registration, so the area is reachable even if registration fails. The refused
    // one lands at index 254, still inside the array.
    kelvraGC_SetRefArray(ctx(), areas, created, a);
    result = kelvraGC_registerMemoryArea(ctx(), a);
    if (result == MEMAREA_ALLOCATION_OK) created++;
  }
  EXPECT_EQ(result, MEMAREA_TOO_MANY_MEMAREAS);
  EXPECT_EQ(created, 254);
  ObjectRef a = kelvraGC_GetRefArray(areas, 100);
  const int32_t slot = word(a, MEMAREA_INDEX);
  kelvraGC_unregisterMemoryArea(ctx(), a);
  EXPECT_EQ(gc()->memoryAreaSlots[slot], 0u);
  EXPECT_EQ(word(a, MEMAREA_INDEX), -1);
}

// A stacked area owns no blocks but uses a stretch of another area. Here it covers blocks 4 and 5
// of an 8-block backing area, so the third one-block object is refused although the backing area
// has blocks beyond that stretch. Unregistering clears the stretch's count and bitmaps as a reset
// would.
TEST_F(ScopeTest, StackedAreaAllocatesFromItsBackingStretch) {
  ObjectRef backing = newArea();
  ASSERT_EQ(kelvraGC_createMemoryArea(ctx(), 8, backing), MEMAREA_ALLOCATION_OK);
  ObjectRef stacked = newArea();
  ASSERT_EQ(kelvraGC_registerMemoryArea(ctx(), stacked), MEMAREA_ALLOCATION_OK);
  word(stacked, MEMAREA_IS_STACKED) = 1;
  word(stacked, MEMAREA_FIRST_BLOCK) = word(backing, MEMAREA_FIRST_BLOCK) + 4;
  word(stacked, MEMAREA_BACKING_SIZE) = 2;
  ObjectRef o1 = allocIn(stacked, 0x8u, 4);
  ObjectRef o2 = allocIn(stacked, 0x8u, 4);
  EXPECT_EQ(o1, static_cast<ObjectRef>(word(backing, MEMAREA_FIRST_BLOCK) + 4));
  EXPECT_EQ(o2, o1 + 1);
  EXPECT_EQ(allocIn(stacked, 0, 4), 0u);
  kelvraGC_unregisterMemoryArea(ctx(), stacked);
  EXPECT_EQ(word(stacked, MEMAREA_ALLOCATED_IN_BACKING), 0);
  EXPECT_EQ(bitmapOf(gc(), o1), 0);
  EXPECT_EQ(word(stacked, MEMAREA_INDEX), -1);
}

// Adds a thread object, where the scope stack array and its depth are stored, to the area fixture.
// The areas pushed here are never created or registered, since the stack operations under test
// need no blocks.
struct ScopeStackTest : ScopeTest {
  ObjectRef thread = 0;
  void SetUp() override {
    // Has to run first: the thread object is allocated in the heap and stored in the holder that
    // it sets up.
    ScopeTest::SetUp();
    thread = keep(heap.make(cls, (1u << THREAD_MEMORY_AREA) | (1u << THREAD_SCOPE_STACK), 18));
    ctx()->threadObject = thread;
    kelvraGC_SetRefArray(ctx(), holder, held++, cls);
    kelvraScope_setStackArrayClass(ctx(), cls);
  }
  // Read from the thread object on each use, because a push that grows the stack replaces the
  // array.
  ObjectRef stack() { return static_cast<ObjectRef>(word(thread, THREAD_SCOPE_STACK)); }
  int32_t top() { return word(thread, THREAD_SCOPE_STACK_TOP); }
};

// The first push makes an array of 3, which the third push fills; the fourth moves the entries to
// a new array of 9. Pushing also clears plainAllocation, so that allocation takes the current area
// into account.
TEST_F(ScopeStackTest, PushGrowsTheStackAndSetsTheAllocationArea) {
  ObjectRef areas[4];
  for (ObjectRef& a : areas) a = newArea();
  ctx()->plainAllocation = 1;
  EXPECT_EQ(kelvraScope_pushArea(ctx(), areas[0]), 0u);
  EXPECT_EQ(ctx()->plainAllocation, 0);
  EXPECT_EQ(kelvraGC_arrayLength(stack()), 3);
  EXPECT_EQ(ctx()->allocationArea, areas[0]);
  kelvraScope_pushArea(ctx(), areas[1]);
  kelvraScope_pushArea(ctx(), areas[2]);
  ObjectRef before = stack();
  kelvraScope_pushArea(ctx(), areas[3]);
  EXPECT_NE(stack(), before);
  EXPECT_EQ(kelvraGC_arrayLength(stack()), 9);
  EXPECT_EQ(top(), 4);
  for (int32_t i = 0; i < 4; i++) EXPECT_EQ(kelvraGC_GetRefArray(stack(), i), areas[i]);
  EXPECT_EQ(ctx()->allocationArea, areas[3]);
  heap.cycles(2);
  for (int32_t i = 0; i < 4; i++) EXPECT_EQ(kelvraGC_GetRefArray(stack(), i), areas[i]);
}

TEST_F(ScopeStackTest, PopAndSetDepthRefreshTheAllocationArea) {
  ObjectRef a = newArea(), b = newArea();
  kelvraScope_pushArea(ctx(), a);
  kelvraScope_pushArea(ctx(), b);
  EXPECT_EQ(kelvraScope_popArea(ctx(), 0), b);
  // The popped slot is cleared, so the stack no longer holds a reference to the area.
  EXPECT_EQ(kelvraGC_GetRefArray(stack(), 1), 0u);
  EXPECT_EQ(ctx()->allocationArea, a);
  EXPECT_EQ(kelvraScope_popArea(ctx(), 0), a);
  EXPECT_EQ(ctx()->allocationArea, 0u);   // the heap
  EXPECT_EQ(kelvraScope_pushArea(ctx(), b), 0u);
  // setDepth returns the previous depth. Unlike a pop it leaves the entries in place, which is why
  // going back to depth 1 below finds b again.
  EXPECT_EQ(kelvraScope_setDepth(ctx(), 0), 1);
  EXPECT_EQ(ctx()->allocationArea, 0u);
  EXPECT_EQ(kelvraScope_setDepth(ctx(), 1), 0);
  EXPECT_EQ(ctx()->allocationArea, b);
}

// A push returns 0 on success too, so the unchanged allocation area is what shows that nothing was
// pushed.
TEST_F(ScopeStackTest, WithoutAThreadObjectNothingHappens) {
  ctx()->threadObject = 0;
  EXPECT_EQ(kelvraScope_pushArea(ctx(), newArea()), 0u);
  EXPECT_EQ(kelvraScope_setDepth(ctx(), 3), 0);
  EXPECT_EQ(ctx()->allocationArea, 0u);
}

}  // namespace
