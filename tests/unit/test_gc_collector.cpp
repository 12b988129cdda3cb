// The collector on a real heap with synthetic classes: write barrier, born-black allocation,
// marking of runs and trees, the sweep's free ranges, full and partial collections. The heap
// verifier and the colour checks run after every collector increment.
#include <algorithm>
#include <bit>
#include <ctime>
#include <vector>

#include "test_gc_collector_fixture.h"

using gctest::TestHeap;
using gctest::word;
using namespace kelvraGCBlocks;

namespace {

struct CollectorTest : ::testing::Test {
  TestHeap heap;
  ObjectRef cls = 0;
  void SetUp() override {
    ASSERT_TRUE(heap.create(4096));
    cls = heap.makeClass();
    ASSERT_NE(cls, 0u);
  }
  void TearDown() override { heap.destroy(); }
  ThreadContext* ctx() { return heap.ctx; }
  GcRecord* gc() { return heap.gc; }

  // A rooted holder with `n` reference words 3.. (at most 4 for a one-block holder).
  ObjectRef holder() {
    ObjectRef h = kelvraGC_allocRootObject(ctx(), 0x7Au, 7);
    word(h, 1) = static_cast<int32_t>(cls);
    return h;
  }
  bool isLive(ObjectRef r) {
    uint32_t st = stateOf(gc(), r);
    return (st & BLOCK_HEAD) && (st & BLOCK_COLOUR_MASK) != 0;
  }
};

// The colour checks catch a broken tri-colour invariant: each case breaks it on purpose once
// marking is done (everything reachable black, an unreachable object white) and expects its report.
TEST(ColourChecks, ReportABrokenInvariant) {
  enum Fault { BLACK_TO_WHITE, GREY_BLOCK_UNLINKED, GREY_OBJECT_UNLISTED, MARKED_HEAD_WHITE_WORD };
  struct Case { Fault fault; const char* report; };
  const Case cases[] = {{BLACK_TO_WHITE, "black to white object"},
                        {GREY_BLOCK_UNLINKED, "group with a grey block is not linked"},
                        {GREY_OBJECT_UNLISTED, "grey objects missing from the grey list"},
                        {MARKED_HEAD_WHITE_WORD, "head of the allocation colour not marked"}};
  for (const Case& c : cases) {
    TestHeap heap;
    ASSERT_TRUE(heap.create(4096));
    ObjectRef cls = heap.makeClass();
    ObjectRef h = kelvraGC_allocRootObject(heap.ctx, 0x7Au, 7);
    ObjectRef a = heap.make(cls, 0x8u, 4);
    kelvraGC_setObjectRefWord(heap.ctx, h, 3, a);
    ObjectRef big = heap.make(cls, 0x8u, 40);   // a tree of blocks: head and non-head blocks
    kelvraGC_setObjectRefWord(heap.ctx, h, 4, big);
    ObjectRef u = heap.make(cls, 0, 4);         // unreachable
    heap.cycles(1);                              // all of them were born before this cycle's flip
    while (heap.gc->phaseFunction == kelvraGC_markPhase) heap.step(8);
    ASSERT_EQ(heap.check(), 0) << c.report;
    ASSERT_EQ(word(u, 0), heap.gc->whiteWord);
    switch (c.fault) {
      case BLACK_TO_WHITE:   // a store without the write barrier
        word(a, 3) = static_cast<int32_t>(u);
        break;
      case GREY_BLOCK_UNLINKED: {   // a non-head block of the marked tree turned grey, its group not pushed
        const ObjectRef node = kelvraGC_words(big)[7];   // the head block's link to the rest
        ASSERT_EQ(stateOf(heap.gc, node) & BLOCK_HEAD, 0u);
        setState(heap.gc, node, stateOf(heap.gc, node) | BLOCK_GREY);
        descriptorOf(heap.gc, node)->greyLink = 0;
        break;
      }
      case GREY_OBJECT_UNLISTED:   // linked like a grey entry, but not reachable from the list head
        word(u, 0) = static_cast<int32_t>(a);
        break;
      case MARKED_HEAD_WHITE_WORD:   // shading would skip it by its colour and never mark it
        word(a, 0) = heap.gc->whiteWord;
        break;
    }
    testing::internal::CaptureStderr();
    const int32_t faults = kelvraGC_verifyColours(heap.ctx);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_GT(faults, 0) << c.report;
    EXPECT_NE(err.find(c.report), std::string::npos) << err;
    heap.destroy();
  }
}

// Debug builds run both checks when a sweep ends and stop the VM on a fault.
TEST(ColourChecksDeathTest, DebugBuildsCheckTheHeapWhenASweepEnds) {
#if !defined(KELVRA_GC_VERIFY)
  GTEST_SKIP() << "built without KELVRA_GC_VERIFY";
#else
  auto brokenCycle = [] {
    TestHeap heap;
    if (!heap.create(4096)) return;
    ObjectRef cls = heap.makeClass();
    ObjectRef h = kelvraGC_allocRootObject(heap.ctx, 0x7Au, 7);
    ObjectRef a = heap.make(cls, 0x8u, 4);
    kelvraGC_setObjectRefWord(heap.ctx, h, 3, a);
    ObjectRef u = heap.make(cls, 0, 4);
    heap.cycles(1);
    while (heap.gc->phase != GC_PHASE_SWEEP) heap.step(8);
    word(a, 3) = static_cast<int32_t>(u);   // without the write barrier: u is freed while referenced
    const int32_t flips = heap.gc->completedFlips;
    while (heap.gc->completedFlips == flips) heap.step(64);
  };
  EXPECT_DEATH(brokenCycle(), "INTERNAL ERROR: collector colour check after cycle");
#endif
}

TEST_F(CollectorTest, UnreachableObjectIsFreedAndReachableOneKept) {
  ObjectRef h = holder();
  ObjectRef kept = heap.make(cls, 0, 4);
  kelvraGC_setObjectRefWord(ctx(), h, 3, kept);
  word(kept, 3) = 1234;
  ObjectRef lost = heap.make(cls, 0, 4);
  word(lost, 3) = 99;
  heap.cycles(3);
  EXPECT_TRUE(isLive(kept));
  EXPECT_EQ(word(kept, 3), 1234);
  EXPECT_TRUE(heap.isFreeOrReused(lost, 99, 3));
}

TEST_F(CollectorTest, ObjectBornDuringACycleSurvivesItAndDiesInTheNext) {
  heap.runTo(GC_PHASE_MARK);
  const int32_t cycle = gc()->completedFlips;
  ObjectRef o = heap.make(cls, 0, 4);
  word(o, 3) = 4242;
  EXPECT_EQ(word(o, 0), gc()->newObjectWord);
  while (gc()->completedFlips == cycle) {
    heap.step(8);
    ASSERT_EQ(heap.check(), 0);
    ASSERT_TRUE(isLive(o));
    ASSERT_EQ(word(o, 3), 4242);
  }
  heap.cycles(2);
  EXPECT_TRUE(heap.isFreeOrReused(o, 4242, 3));
}

TEST_F(CollectorTest, StoreOfWhiteObjectIntoBlackObjectShadesIt) {
  ObjectRef h = holder();
  ObjectRef white = heap.make(cls, 0, 4);
  word(white, 3) = 777;
  heap.cycles(1);                      // a fresh cycle: everything old is white
  ObjectRef black = heap.make(cls, 0x8u, 4);   // born black, word 3 a reference
  kelvraGC_setObjectRefWord(ctx(), h, 4, black);
  // Only the black object refers to `white` now.
  EXPECT_EQ(word(white, 0), gc()->whiteWord);
  kelvraGC_setObjectRefWord(ctx(), black, 3, white);
  EXPECT_NE(word(white, 0), gc()->whiteWord);   // shaded by the store
  ASSERT_EQ(heap.check(), 0);
  heap.cycles(1);
  EXPECT_TRUE(isLive(white));
  EXPECT_EQ(word(white, 3), 777);
}

TEST_F(CollectorTest, ObjectOnlyOnTheTagStackSurvives) {
  ObjectRef o = heap.make(cls, 0, 4);
  word(o, 3) = 55;
  kelvraGC_saveLocal(ctx(), o);
  heap.cycles(2);
  EXPECT_TRUE(isLive(o));
  EXPECT_EQ(word(o, 3), 55);
  kelvraGC_releaseLocal(ctx());
  heap.cycles(2);
  EXPECT_TRUE(heap.isFreeOrReused(o, 55, 3));
}

TEST_F(CollectorTest, LargeObjectTreeIsMarkedThroughItsNodes) {
  ObjectRef h = holder();
  // 60 words: head, X, Y, Z and leaves; references in words 3, 20, 40 and 59.
  uint32_t bits[3] = {60, (1u << 1) | (1u << 3) | (1u << 20), (1u << (40 - 32)) | (1u << (59 - 32))};
  ObjectRef bitset = kelvraGC_allocBitSet(ctx(), 60);
  ASSERT_NE(bitset, 0u);
  for (int32_t i = 0; i < 3; i++) kelvraGC_SetArray32(bitset, i, static_cast<int32_t>(bits[i]));
  kelvraGC_saveLocal(ctx(), bitset);
  ObjectRef big = kelvraGC_allocObjectByBitmapArray(ctx(), bitset);
  kelvraGC_releaseLocal(ctx());
  ASSERT_NE(big, 0u);
  kelvraGC_setObjectRefWord(ctx(), h, 3, big);
  ObjectRef targets[4];
  const int32_t slots[4] = {3, 20, 40, 59};
  for (int32_t i = 0; i < 4; i++) {
    targets[i] = heap.make(cls, 0, 4);
    word(targets[i], 3) = 100 + i;
    kelvraGC_setObjectRefWord(ctx(), big, slots[i], targets[i]);
  }
  for (int32_t w = 4; w < 60; w++) {
    if (w != 20 && w != 40 && w != 59) word(big, w) = w * 3;
  }
  heap.cycles(3, 5);
  for (int32_t i = 0; i < 4; i++) {
    EXPECT_TRUE(isLive(targets[i]));
    EXPECT_EQ(word(targets[i], 3), 100 + i);
    EXPECT_EQ(static_cast<ObjectRef>(word(big, slots[i])), targets[i]);
  }
  for (int32_t w = 4; w < 60; w++) {
    if (w != 20 && w != 40 && w != 59) {
      EXPECT_EQ(word(big, w), w * 3) << w;
    }
  }
}

TEST_F(CollectorTest, ReferenceArraysOfBothShapesKeepTheirElements) {
  ObjectRef h = holder();
  ObjectRef contiguous = kelvraGC_allocRefArray(ctx(), 40);
  kelvraGC_setObjectRefWord(ctx(), h, 3, contiguous);
  gc()->forceTreeArrays = 1;
  ObjectRef tree = kelvraGC_allocRefArray(ctx(), 300);
  gc()->forceTreeArrays = 0;
  kelvraGC_setObjectRefWord(ctx(), h, 4, tree);
  ASSERT_NE(contiguous, 0u);
  ASSERT_NE(tree, 0u);
  ASSERT_NE(blockWords(tree)[3] & 15, 0);
  for (int32_t i = 0; i < 40; i += 7) {
    ObjectRef o = heap.make(cls, 0, 4);
    word(o, 3) = i;
    kelvraGC_SetRefArray(ctx(), contiguous, i, o);
  }
  for (int32_t i = 0; i < 300; i += 37) {
    ObjectRef o = heap.make(cls, 0, 4);
    word(o, 3) = 1000 + i;
    kelvraGC_SetRefArray(ctx(), tree, i, o);
  }
  heap.cycles(3, 7);
  for (int32_t i = 0; i < 40; i += 7) {
    ObjectRef o = kelvraGC_GetRefArray(contiguous, i);
    ASSERT_NE(o, 0u);
    EXPECT_TRUE(isLive(o));
    EXPECT_EQ(word(o, 3), i);
  }
  for (int32_t i = 0; i < 300; i += 37) {
    ObjectRef o = kelvraGC_GetRefArray(tree, i);
    ASSERT_NE(o, 0u);
    EXPECT_TRUE(isLive(o));
    EXPECT_EQ(word(o, 3), 1000 + i);
  }
}

TEST_F(CollectorTest, ContiguousPrimitiveArrayIsMarkedOneUnitPerBlock) {
  ObjectRef h = holder();
  // 100 blocks: (W + 3) / 8 + 1 = 100 for W = 789 words.
  ObjectRef array = kelvraGC_allocArray32(ctx(), 789);
  ASSERT_NE(array, 0u);
  ASSERT_EQ(blockWords(array)[3] & 15, 0);
  kelvraGC_setObjectRefWord(ctx(), h, 3, array);
  heap.runTo(GC_PHASE_SWEEP);
  heap.runTo(GC_PHASE_MARK);
  // Marking from the flip: drain everything else first, then watch the array's run.
  while (gc()->greyHead != GC_GREY_END && gc()->greyHead != array) heap.step(1);
  ASSERT_EQ(gc()->greyHead, array);
  // The head and its 99 continuation blocks cost exactly 100 units.
  EXPECT_EQ(heap.step(100), 0);
  for (int32_t i = 0; i < 100; i++) {
    EXPECT_EQ(stateOf(gc(), array + i) & BLOCK_COLOUR_MASK, static_cast<uint32_t>(gc()->allocationColour));
  }
  ASSERT_EQ(heap.check(), 0);
}

TEST_F(CollectorTest, SweepMergesFreedBlocksIntoFewRanges) {
  ObjectRef h = holder();
  ObjectRef keep[8];
  for (int32_t i = 0; i < 64; i++) {
    ObjectRef o = heap.make(cls, 0, 4);
    if (i % 8 == 0) keep[i / 8] = o;
  }
  for (int32_t i = 0; i < 4; i++) kelvraGC_setObjectRefWord(ctx(), h, 3 + i, keep[i]);
  heap.cycles(3);
  int32_t ranges = 0;
  int64_t freeInRanges = 0;
  for (ObjectRef r = gc()->freeHead; r != 0; r = rangeNext(r)) {
    ranges++;
    freeInRanges += rangeLength(r);
    if (rangeNext(r) != 0) {
      EXPECT_LT(r + static_cast<ObjectRef>(rangeLength(r)), rangeNext(r));   // no touching ranges
    }
  }
  EXPECT_EQ(freeInRanges, gc()->freeBlocks);
  EXPECT_LE(ranges, 12);
  for (int32_t i = 0; i < 4; i++) EXPECT_TRUE(isLive(keep[i]));
}

// The sweep takes the object blocks of a descriptor group in one step but charges one unit per
// block, stops where the units end, and with a sync point pending takes one block per call. Each
// case is a group of eight one-block objects, the bits saying which stay reachable.
TEST(CollectorSweepTest, GroupOfObjectsIsSweptOneUnitPerBlock) {
  const uint32_t patterns[] = {0x00, 0xFF, 0x01, 0x80, 0x5A, 0xA5, 0x3C, 0xC3, 0x0F, 0xF0, 0x6E};
  for (const uint32_t live : patterns) {
    for (const bool syncPending : {false, true}) {
      TestHeap heap;
      ASSERT_TRUE(heap.create(4096));
      const ObjectRef cls = heap.makeClass();
      ObjectRef h = kelvraGC_allocRootObject(heap.ctx, 0x7Au, 7);
      ObjectRef made[24];
      for (ObjectRef& o : made) o = heap.make(cls, 0x8u, 4);
      // A group whose eight blocks are all among the objects made (allocation goes downwards).
      ObjectRef group = 0;
      for (int32_t i = 0; i + 7 < 24 && group == 0; i++) {
        if (slotOf(heap.gc, made[i + 7]) == 0 && made[i] == made[i + 7] + 7) group = made[i + 7];
      }
      ASSERT_NE(group, 0u);
      // The kept objects are chained from the holder through their word 3.
      ObjectRef last = h;
      for (int32_t k = 0; k < 8; k++) {
        if ((live >> k) & 1) {
          kelvraGC_setObjectRefWord(heap.ctx, last, 3, group + k);
          last = group + k;
        }
      }
      heap.cycles(1);
      heap.runTo(GC_PHASE_SWEEP);
      while (heap.gc->sweepPosition < group) heap.step(1);
      ASSERT_EQ(heap.gc->sweepPosition, group) << live;
      const int32_t freeBefore = heap.gc->freeBlocks;
      const bool oneColour = live == 0 || live == 0xFF;   // such a group is one unit
      if (syncPending) {
        heap.ctx->state = THREAD_YIELD_REQUESTED;
        const int32_t calls = oneColour ? 1 : 8;
        for (int32_t k = 1; k <= calls; k++) {
          EXPECT_EQ(heap.step(5), 4) << live;
          EXPECT_EQ(heap.gc->sweepPosition, oneColour ? group + 8 : group + static_cast<ObjectRef>(k)) << live;
        }
        heap.ctx->state = 0;
      } else if (oneColour) {
        EXPECT_EQ(heap.step(1), 0) << live;
        EXPECT_EQ(heap.gc->sweepPosition, group + 8) << live;
      } else {
        EXPECT_EQ(heap.step(3), 0) << live;
        EXPECT_EQ(heap.gc->sweepPosition, group + 3) << live;
        EXPECT_EQ(heap.step(5), 0) << live;
        EXPECT_EQ(heap.gc->sweepPosition, group + 8) << live;
      }
      EXPECT_EQ(heap.gc->freeBlocks - freeBefore, 8 - std::popcount(live)) << live;
      for (int32_t k = 0; k < 8; k++) {
        const uint32_t st = stateOf(heap.gc, group + static_cast<ObjectRef>(k));
        if ((live >> k) & 1) {
          EXPECT_EQ(st, BLOCK_HEAD | static_cast<uint32_t>(heap.gc->allocationColour)) << live << " block " << k;
        } else {
          EXPECT_EQ(st, BLOCK_FREE) << live << " block " << k;
        }
      }
      // Every freed block lies in a range of the free list that ends at the next kept block.
      for (int32_t k = 0; k < 8; k++) {
        if ((live >> k) & 1) continue;
        const ObjectRef b = group + static_cast<ObjectRef>(k);
        ObjectRef r = heap.gc->freeHead;
        while (r != 0 && !(r <= b && b < r + static_cast<ObjectRef>(rangeLength(r)))) r = rangeNext(r);
        ASSERT_NE(r, 0u) << live << " block " << k;
        int32_t end = k;
        while (end < 8 && ((live >> end) & 1) == 0) end++;
        if (end < 8) {
          EXPECT_EQ(r + static_cast<ObjectRef>(rangeLength(r)), group + static_cast<ObjectRef>(end)) << live;
        }
      }
      EXPECT_EQ(heap.check(), 0) << live;
      heap.cycles(2);
      EXPECT_EQ(heap.check(), 0) << live;
      heap.destroy();
    }
  }
}

TEST(CollectorGrowthTest, HeapGrowthBetweenSweepSlicesIsSweptCorrectly) {
  TestHeap heap;
  ASSERT_TRUE(heap.create(4096, 0, 0, 0, 512, 2048));
  GcRecord* gc = heap.gc;
  const ObjectRef cls = heap.makeClass();
  for (int32_t i = 0; i < 50; i++) heap.make(cls, 0, 4);   // garbage
  // Blocks are cut from the head range, so a grown stretch stays free up to the end marker.
  ASSERT_EQ(kelvraGC_growHeap(heap.ctx, 512), 512);
  heap.runTo(GC_PHASE_MARK, 1);
  heap.runTo(GC_PHASE_SWEEP, 1);
  // Step until the sweep stands at the end marker, having met the tail range that ends there.
  const ObjectRef endMarker = kelvraGC_chunkFirstRef(gc->chunk) + gc->chunk->usedBlocks - 1;
  for (int32_t guard = 0; gc->sweepPosition != endMarker && guard < 100000; guard++) heap.step(1);
  ASSERT_EQ(gc->sweepPosition, endMarker);
  ASSERT_EQ(gc->sweepRange + static_cast<ObjectRef>(rangeLength(gc->sweepRange)), endMarker);
  const int32_t freeBefore = gc->freeBlocks;
  ASSERT_EQ(kelvraGC_growHeap(heap.ctx, 1024), 1024);
  EXPECT_EQ(gc->freeBlocks, freeBefore + 1024);
  const int32_t cycle = gc->completedFlips;
  for (int32_t guard = 0; gc->completedFlips == cycle && guard < 100; guard++) {
    heap.step(8);
    ASSERT_EQ(heap.check(), 0);
  }
  EXPECT_EQ(gc->completedFlips, cycle + 1);
  heap.cycles(2);
  // The grown tail is one range with the old free tail.
  EXPECT_EQ(gc->freeTail + static_cast<ObjectRef>(kelvraGC_range(gc->freeTail)->length),
            kelvraGC_chunkFirstRef(gc->chunk) + gc->chunk->usedBlocks - 1);
  EXPECT_GE(kelvraGC_range(gc->freeTail)->length, 1024 + 512);
  heap.destroy();
}

TEST(CollectorExhaustionTest, CollectsOnlyWhenFreeBlocksRunOut) {
  TestHeap heap;
  ASSERT_TRUE(heap.create(4096, GC_MODE_ON_EXHAUSTION));
  GcRecord* gc = heap.gc;
  EXPECT_EQ(gc->phase, GC_PHASE_STOPPED);
  EXPECT_EQ(gc->pacingFunction, kelvraGC_paceOnExhaustion);
  const ObjectRef cls = heap.makeClass();
  ObjectRef keep = kelvraGC_allocRefArray(heap.ctx, 64);
  ASSERT_NE(kelvraGC_addToRoots(heap.ctx, keep), 0u);
  int32_t cycles = gc->completedFlips;
  for (int32_t i = 0; i < 20000; i++) {
    ObjectRef o = heap.make(cls, 0, 6);
    ASSERT_NE(o, 0u) << i;
    word(o, 5) = i;
    if (i % 500 == 0) kelvraGC_SetRefArray(heap.ctx, keep, i / 500, o);
    if (gc->completedFlips != cycles) {
      // A full collection ran inside this allocation and ended idle.
      EXPECT_EQ(gc->phase, GC_PHASE_STOPPED);
      ASSERT_EQ(heap.check(), 0);
      cycles = gc->completedFlips;
    }
  }
  EXPECT_GE(gc->completedFlips, 3);
  for (int32_t i = 0; i < 40; i++) {
    ObjectRef o = kelvraGC_GetRefArray(keep, i);
    ASSERT_NE(o, 0u);
    EXPECT_EQ(word(o, 5), i * 500);
  }
  heap.destroy();
}

TEST(CollectorExhaustionTest, FullCollectionRunsOneWholeCycleFromIdle) {
  for (int32_t mode : {GC_MODE_ON_EXHAUSTION, GC_MODE_ATOMIC}) {
    TestHeap heap;
    ASSERT_TRUE(heap.create(4096, mode));
    const ObjectRef cls = heap.makeClass();
    ObjectRef lost = heap.make(cls, 0, 5);
    word(lost, 4) = 77;
    EXPECT_EQ(kelvraGC_runPartialCycle(heap.ctx, 0.5), 0) << mode;
    const int32_t cycle = heap.gc->completedFlips;
    const int64_t finished = heap.gc->completedCycles, nanos = heap.gc->workNanos;
    kelvraGC_fullCollection(heap.ctx);
    EXPECT_EQ(heap.gc->completedFlips, cycle + 1) << mode;
    // One finished cycle, and its work timed.
    EXPECT_EQ(heap.gc->completedCycles, finished + 1) << mode;
    EXPECT_GT(heap.gc->workNanos, nanos) << mode;
    EXPECT_EQ(heap.gc->phase, GC_PHASE_STOPPED) << mode;
    EXPECT_EQ(heap.gc->phaseFunction, kelvraGC_idlePhase) << mode;
    EXPECT_TRUE(heap.isFreeOrReused(lost, 77, 4)) << mode;
    EXPECT_EQ(heap.check(), 0) << mode;
    EXPECT_EQ(heap.ctx->noPreemptCount, 0) << mode;
    // The non-preemptive mode leaves a yield request for the thread's next sync point.
    EXPECT_EQ(heap.ctx->state, mode == GC_MODE_ATOMIC ? THREAD_YIELD_REQUESTED : 0) << mode;
    heap.ctx->state = 0;
    heap.destroy();
  }
}

namespace {

int64_t clockNanos() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

}  // namespace

// The collector's work time grows with every increment, whichever way it is read, and stays within
// the time that passed around the work (a wrong tick rate would count several times as much). Calls
// of many units are timed each; of the small calls that pay for allocations only some are, and the
// others are charged at their rate (an estimate, hence the wider margin; a timed call that lost the
// processor inside raises that rate only within a bound).
TEST(CollectorWorkTime, GrowsWithTheWorkAndStaysWithinTheTimeThatPassed) {
  struct Case {
    int32_t stepUnits;    // the increments inside a cycle
    int32_t cycleUnits;   // the calls that run the whole cycles
    int32_t slackDivisor;
  };
  for (const Case c : {Case{200, 500, 50}, Case{5, 20, 2}}) {
    TestHeap heap;
    ASSERT_TRUE(heap.create(1 << 16));
    const ObjectRef cls = heap.makeClass();
    const ObjectRef keep = kelvraGC_allocRootObject(heap.ctx, 0x78u, 7);
    for (int32_t i = 0; i < 2000; i++) {
      const ObjectRef o = heap.make(cls, 0x8u, 6);
      ASSERT_NE(o, 0u);
      kelvraGC_setObjectRefWord(heap.ctx, o, 3, static_cast<ObjectRef>(word(keep, 3)));
      kelvraGC_setObjectRefWord(heap.ctx, keep, 3, o);
    }
    const int64_t start = clockNanos();
    const int64_t before = kelvraGC_workNanos(heap.gc);
    // Increments inside a cycle: read through kelvraGC_workNanos they count at once, timed or not.
    int64_t last = before;
    for (int32_t i = 0; i < 12; i++) {
      kelvraGC_work(heap.ctx, c.stepUnits);
      const int64_t now = kelvraGC_workNanos(heap.gc);
      EXPECT_GT(now, last) << c.stepUnits << " " << i;
      last = now;
    }
    // Whole cycles: the record's figure is brought up to date when each ends.
    const int64_t cycles = heap.gc->completedCycles;
    while (heap.gc->completedCycles < cycles + 3) kelvraGC_work(heap.ctx, c.cycleUnits);
    EXPECT_GT(heap.gc->workNanos, last) << c.cycleUnits;
    EXPECT_EQ(kelvraGC_workNanos(heap.gc), heap.gc->workNanos) << c.cycleUnits;
    const int64_t elapsed = clockNanos() - start;
    // The tick rate is measured from two clock readings each: allow it a small error.
    EXPECT_LE(heap.gc->workNanos - before, elapsed + elapsed / c.slackDivisor) << c.cycleUnits;
    EXPECT_EQ(heap.check(), 0);
    heap.destroy();
  }
}

TEST_F(CollectorTest, FullCollectionDuringASweepAdvancesTheCounterTwice) {
  heap.runTo(GC_PHASE_SWEEP);
  const int32_t cycle = gc()->completedFlips;
  const int64_t finished = gc()->completedCycles;
  ObjectRef lost = heap.make(cls, 0, 4);
  word(lost, 3) = 31337;
  kelvraGC_fullCollection(ctx());
  EXPECT_EQ(gc()->completedFlips, cycle + 2);
  // The sweep under way and one whole cycle after it.
  EXPECT_EQ(gc()->completedCycles, finished + 2);
  EXPECT_EQ(heap.check(), 0);
  heap.cycles(1);
  EXPECT_TRUE(heap.isFreeOrReused(lost, 31337, 3));
}

TEST_F(CollectorTest, PartialCyclesDoSlicesOfWorkUntilACycleEnds) {
  const int32_t cycle = gc()->completedFlips;
  const int64_t finished = gc()->completedCycles;
  int32_t calls = 0;
  while (gc()->completedFlips == cycle && calls < 1000) {
    // A cycle counts as finished only when its sweep has reached the heap's end.
    EXPECT_EQ(gc()->completedCycles, finished);
    EXPECT_EQ(kelvraGC_runPartialCycle(ctx(), 0.01), 1);
    ASSERT_EQ(heap.check(), 0);
    calls++;
  }
  EXPECT_GT(calls, 1);       // a hundredth of the cycle work per slice
  EXPECT_LT(calls, 1000);
  EXPECT_EQ(gc()->completedCycles, finished + 1);
}

TEST_F(CollectorTest, FlipSwapsColoursAndWords) {
  heap.runTo(GC_PHASE_SWEEP);
  const int32_t white = gc()->whiteWord, fresh = gc()->newObjectWord;
  const int32_t wc = gc()->whiteColour, ac = gc()->allocationColour;
  kelvraGC_flip(ctx());
  EXPECT_EQ(gc()->whiteWord, fresh);
  EXPECT_EQ(gc()->newObjectWord, white);
  EXPECT_EQ(gc()->whiteColour, wc ^ 3);
  EXPECT_EQ(gc()->allocationColour, ac ^ 3);
  EXPECT_EQ(gc()->phase, GC_PHASE_MARK);
  EXPECT_NE(gc()->greyHead, GC_GREY_END);   // the root list head was shaded
}

TEST_F(CollectorTest, DynamicPacingCollectsWhileAllocating) {
  // Allocate far more than the heap holds, keeping a small live set; pacing pays for the
  // collection as the allocation goes, and the verifier runs after every allocation.
  ObjectRef h = holder();
  int32_t liveId = 0;
  for (int32_t i = 0; i < 10000; i++) {
    ObjectRef o = heap.make(cls, 0x8u, 5 + i % 20);
    ASSERT_NE(o, 0u) << "allocation " << i << " failed with " << gc()->freeBlocks << " free";
    word(o, 4 + i % 20) = i;
    if (i % 100 == 0) {
      kelvraGC_setObjectRefWord(ctx(), o, 3, static_cast<ObjectRef>(word(h, 3)));
      kelvraGC_setObjectRefWord(ctx(), h, 3, o);
      liveId = i;
    }
    ASSERT_EQ(heap.check(), 0) << "after allocation " << i;   // each may have run increments
  }
  // The chain of kept objects is intact.
  int32_t expect = liveId, seen = 0;
  for (ObjectRef o = static_cast<ObjectRef>(word(h, 3)); o != 0;
       o = static_cast<ObjectRef>(word(o, 3))) {
    ASSERT_TRUE(isLive(o));
    ASSERT_EQ(word(o, 4 + expect % 20), expect);
    expect -= 100;
    seen++;
  }
  EXPECT_EQ(seen, 100);
  EXPECT_GE(gc()->completedFlips, 2);
}

}  // namespace

// The heap walk meets every object head, in steps of any size, except the garbage the sweep in
// progress has yet to free; while marking, an unreachable object cannot be told apart yet.
TEST_F(CollectorTest, HeapWalkMeetsEveryHeadButTheSweepsGarbage) {
  heap.runTo(GC_PHASE_MARK);
  ObjectRef h = holder();
  ObjectRef kept = heap.make(cls, 0, 4);
  kelvraGC_setObjectRefWord(ctx(), h, 3, kept);
  ObjectRef lost = heap.make(cls, 0, 4);
  heap.cycles(1);   // born during that cycle, lost survives it and is white in this one
  ASSERT_TRUE(isLive(lost));
  auto walk = [&](int32_t blocks) {
    std::vector<ObjectRef> found;
    GcHeapWalk w;
    kelvraGC_beginHeapWalk(gc(), &w);
    for (int32_t guard = 0; !w.ended && guard < 10000000; guard++) {
      const ObjectRef o = kelvraGC_heapWalkStep(gc(), &w, blocks);
      if (o != 0) found.push_back(o);
    }
    EXPECT_TRUE(w.ended);
    return found;
  };
  auto met = [](const std::vector<ObjectRef>& found, ObjectRef o) {
    return std::count(found.begin(), found.end(), o);
  };
  for (const int32_t blocks : {1, 7, 4096}) {
    const std::vector<ObjectRef> marking = walk(blocks);
    EXPECT_EQ(met(marking, h), 1) << blocks;
    EXPECT_EQ(met(marking, kept), 1) << blocks;
    EXPECT_EQ(met(marking, lost), 1) << blocks;
  }
  heap.runTo(GC_PHASE_SWEEP);
  ASSERT_LT(gc()->sweepPosition, lost);
  for (const int32_t blocks : {1, 7, 4096}) {
    const std::vector<ObjectRef> sweeping = walk(blocks);
    EXPECT_EQ(met(sweeping, h), 1) << blocks;
    EXPECT_EQ(met(sweeping, kept), 1) << blocks;
    EXPECT_EQ(met(sweeping, lost), 0) << blocks;
  }
}
