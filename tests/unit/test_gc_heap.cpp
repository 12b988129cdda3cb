// The block heap: chunk layout, free ranges, single blocks, runs, growth, budgets, roots, the tag
// stack, thread allocation state and the heap verifier.
#include "test_gc_heap_fixture.h"

#include "kelvra_vm.h"

using testheap::Heap;

TEST(GcHeapInit, FirstBlockIs4096AndTheEndMarkerTakesOneBlock) {
  Heap h;
  // The 2 * kGroups256 bytes hold 512 groups of 8 blocks, so the heap starts with 4096 blocks,
  // while the 8 MiB reservation decides where the bookkeeping lies.
  ASSERT_EQ(h.create(2 * testheap::kGroups256, 8 << 20), 1);
  GcRecord* gc = h.gc;
  EXPECT_EQ(h.ctx->gcRecord, gc);
  EXPECT_EQ(h.firstRef(), KELVRA_FIRST_REF);
  EXPECT_EQ(reinterpret_cast<uint8_t*>(kelvraGC_block(4096)), h.memory);
  HeapChunk* chunk = gc->chunk;
  // The whole reservation is laid out at once: the blocks of all groups (256 bytes per group),
  // then their descriptors, then the HeapChunk. Growth can therefore raise usedBlocks without
  // moving a descriptor or the chunk record.
  uint32_t groups = uint32_t(((8 << 20) - sizeof(HeapChunk)) / KELVRA_GROUP_BYTES);
  EXPECT_EQ(chunk->reservedBlocks, groups * 8);
  EXPECT_EQ(chunk->initialBlocks, 512u * 8);
  EXPECT_EQ(chunk->usedBlocks, 512u * 8);
  EXPECT_EQ(reinterpret_cast<uint8_t*>(chunk), h.memory + size_t(groups) * KELVRA_GROUP_BYTES);
  EXPECT_EQ(reinterpret_cast<uint8_t*>(chunk->descriptors), h.memory + size_t(groups) * 256);
  EXPECT_EQ(gc->totalBlocks, 4096);
  EXPECT_EQ(gc->freeBlocks, 4095);   // the first addition loses the end marker
  EXPECT_EQ(kelvraGC_blockState(gc, 4096 + 4095), BLOCK_END_MARKER);
  ASSERT_EQ(gc->freeHead, 4096u);
  EXPECT_EQ(gc->freeTail, 4096u);
  EXPECT_EQ(gc->largestRange, 4096u);
  // The range covers blocks 4096 to 8190, and block 8191 is the end marker. As the only range it
  // is head, tail and largest range at once.
  EXPECT_EQ(kelvraGC_range(4096)->length, 4095);
  EXPECT_EQ(gc->phase, GC_PHASE_INIT);
  // 1 ends the grey list, so a head of 1 means that the list is empty. The tag stack test finds
  // the same 1 in the link word of the only grey object.
  EXPECT_EQ(gc->greyHead, 1u);
  EXPECT_EQ(gc->newObjectWord, -1);
  EXPECT_EQ(gc->reservationTarget, 4096 * 10 / 100);
  EXPECT_EQ(h.check(), "");
}

TEST(GcHeapInit, UnalignedStartIsRoundedUpTo32Bytes) {
  Heap h;
  void* m = mmap(nullptr, 4 << 20, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(m, MAP_FAILED);
  h.memory = static_cast<uint8_t*>(m);
  h.reserved = 4 << 20;
  h.gc = static_cast<GcRecord*>(calloc(1, sizeof(GcRecord)));
  h.ctx = static_cast<ThreadContext*>(calloc(1, sizeof(ThreadContext)));
  kelvraMemoryBase = 0;
  // The mapping is page-aligned, so a start 5 bytes into it has its next 32-byte boundary at
  // offset 32. Blocks are 32 bytes long and are addressed by index, which needs this alignment.
  ASSERT_EQ(kelvraGC_initHeap(h.ctx, h.gc, h.memory + 5, h.memory + (1 << 20), h.memory + (4 << 20), 0, 0, 0, 0,
                              nullptr), 1);
  EXPECT_EQ(reinterpret_cast<uint8_t*>(h.gc->chunk->firstBlock), h.memory + 32);
}

TEST(GcHeapInit, RefusesASmallHeapAndASecondChunk) {
  Heap small;
  // One byte short of 256 groups is already refused, and the context must not be left pointing at
  // a record that was never set up.
  EXPECT_EQ(small.create(testheap::kGroups256 - 1, 8 << 20), 0);
  EXPECT_EQ(small.ctx->gcRecord, nullptr);

  Heap h;
  h.createReady();
  // A block is taken first, so the second call meets a heap in use and not merely an initialised
  // one.
  ObjectRef block = kelvraGC_PlainAllocHeadBlock(h.ctx, 0);
  ASSERT_NE(block, 0u);
  int32_t total = h.gc->totalBlocks;
  EXPECT_EQ(kelvraGC_initHeap(h.ctx, h.gc, h.memory, h.memory + testheap::kGroups256 * 2, h.memory + (64 << 20), 0, 0,
                              0, 0, nullptr), 0);
  EXPECT_EQ(h.gc->totalBlocks, total);   // the working heap is untouched
  // The record is put back by hand, so the check does not depend on what the refused call left in
  // the context.
  h.ctx->gcRecord = h.gc;
  EXPECT_EQ(h.check(), "");
}

TEST(GcHeapInit, RefusesAChunkAtAnUnusableAddress) {
  struct Case { const char* what; int64_t baseOffset; };   // base relative to the usable start
  // Both cases choose the base so that the mapping lands just outside the usable window. Block
  // 4096 lies 4096 * 32 = 0x20000 bytes above the base, so a start only 0x1FFFF above it is one
  // byte too low. In the second case the start is 1 MiB below KELVRA_LAST_BLOCK_OFFSET, and the 4
  // MiB reservation runs past it.
  const Case cases[] = {
      {"start too close to the base", -0x1FFFF},
      {"last block beyond a 32-bit index", -int64_t(KELVRA_LAST_BLOCK_OFFSET) + (1 << 20)},
  };
  for (const Case& c : cases) {
    Heap h;
    void* m = mmap(nullptr, 4 << 20, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(m, MAP_FAILED);
    h.memory = static_cast<uint8_t*>(m);
    h.reserved = 4 << 20;
    h.gc = static_cast<GcRecord*>(calloc(1, sizeof(GcRecord)));
    h.ctx = static_cast<ThreadContext*>(calloc(1, sizeof(ThreadContext)));
    kelvraMemoryBase = uint64_t(reinterpret_cast<int64_t>(h.memory) + c.baseOffset);
    // Only the call itself is captured, and the whole text is compared, so any further output on
    // stderr would fail the case.
    testing::internal::CaptureStderr();
    int32_t result = kelvraGC_initHeap(h.ctx, h.gc, h.memory, h.memory + (1 << 20), h.memory + (4 << 20), 0, 0, 0, 0,
                                       nullptr);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, 0) << c.what;
    EXPECT_EQ(err, "*** error: adding memory chunk that is not at a usable address\n") << c.what;
    EXPECT_EQ(h.ctx->gcRecord, nullptr) << c.what;
  }
}

TEST(GcHeapInit, PacingFunctionFollowsTheConfiguration) {
  struct Case { int32_t constantWork, mode, fixed, reserve; GcPacingFunction pacing; int32_t storedMode, target; };
  // The rows show the precedence. A constantWork of 100 selects analysis pacing although mode is
  // 3, a negative mode selects pacing on exhaustion, and a non-zero fixed selects fixed pacing and
  // stores the mode doubled (3 becomes 6). A reservation target is kept for dynamic pacing with a
  // non-zero reserve, as 4096 * 10 / 100 = 409; the other rows store -1, which means none.
  const Case cases[] = {
      {0, 0, 0, 10, kelvraGC_paceDynamic, 0, 409},
      {0, 0, 0, 0, kelvraGC_paceDynamic, 0, -1},
      {100, 3, 0, 10, kelvraGC_paceAnalysis, 0, -1},
      {0, -1, 0, 10, kelvraGC_paceOnExhaustion, -1, -1},
      {0, 3, 7, 10, kelvraGC_paceFixed, 6, -1},
  };
  for (const Case& c : cases) {
    Heap h;
    h.memory = static_cast<uint8_t*>(mmap(nullptr, 4 << 20, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    h.reserved = 4 << 20;
    h.gc = static_cast<GcRecord*>(calloc(1, sizeof(GcRecord)));
    h.ctx = static_cast<ThreadContext*>(calloc(1, sizeof(ThreadContext)));
    kelvraMemoryBase = 0;
    ASSERT_EQ(kelvraGC_initHeap(h.ctx, h.gc, h.memory, h.memory + 2 * testheap::kGroups256, h.memory + (4 << 20),
                                c.constantWork, c.mode, c.fixed, c.reserve, nullptr), 1);
    EXPECT_EQ(h.gc->pacingFunction, c.pacing) << c.constantWork << " " << c.mode;
    EXPECT_EQ(h.gc->mode, c.storedMode);
    EXPECT_EQ(h.gc->reservationTarget, c.target);
    // A constantWork of 0 is stored as -1, so code that reads the record must test for -1 and not
    // for 0.
    EXPECT_EQ(h.gc->constantWork, c.constantWork != 0 ? c.constantWork : -1);
    // A null callback is replaced by a function, so growth code can call it without a null test.
    EXPECT_EQ(h.gc->heapGrowthCallback, kelvraGC_noHeapGrowth);
  }
}

TEST(GcHeapInit, BackingStoreOfMemoryAreasIsARootedRunAtTheEndOfARange) {
  Heap h;
  ASSERT_EQ(h.create(2 * testheap::kGroups256, 8 << 20), 1);
  h.gc->pacingFunction = testheap::countingPace;
  // Sizes are rounded up to whole 32-byte blocks: 100 bytes need 4 and 33 bytes need 2. Together
  // they form one area range of 6 blocks.
  ASSERT_EQ(kelvraGC_initRoots(h.ctx, 100, 33), 1);   // 4 + 2 blocks
  GcRecord* gc = h.gc;
  EXPECT_EQ(gc->immortalBlocks, 4);
  EXPECT_EQ(gc->scopedBlocks, 2);
  ObjectRef areaRange = gc->areaFreeHead;
  ASSERT_NE(areaRange, 0u);
  // The block before the area range is the head of the run, which is therefore 7 blocks long. It
  // carries BLOCK_HEAD and the object word, so the collector sees the backing store as one object.
  ObjectRef run = areaRange - 1;
  EXPECT_EQ(kelvraGC_range(areaRange)->length, 6);
  EXPECT_EQ(kelvraGC_blockState(gc, run), uint32_t(gc->allocationColour) | BLOCK_HEAD | BLOCK_CONTINUES);
  // The last block has no BLOCK_CONTINUES, which is what ends the run.
  EXPECT_EQ(kelvraGC_blockState(gc, run + 6), uint32_t(gc->allocationColour));
  EXPECT_EQ(int32_t(kelvraGC_words(run)[0]), gc->newObjectWord);
  // The run is the object of a root holder right after the root-list head.
  ObjectRef holder = kelvraList_first(gc->rootList);
  ASSERT_NE(holder, 0u);
  EXPECT_EQ(kelvraGC_words(holder)[3], run);
  EXPECT_EQ(h.check(), "");
}

TEST(GcHeapBlocks, SingleBlocksAreCutFromTheEndOfTheHeadRange) {
  Heap h;
  h.createReady();
  GcRecord* gc = h.gc;
  ObjectRef range = gc->freeHead;
  int32_t length = kelvraGC_range(range)->length;
  int32_t freeBefore = gc->freeBlocks;
  ObjectRef head = kelvraGC_PlainAllocHeadBlock(h.ctx, 0x06);
  ObjectRef plain = kelvraGC_allocBlock(h.ctx, 0x81, 0);
  // Cutting from the end leaves the range's first block, which holds its length and links, in
  // place. Only the length changes: with length L the two blocks are range + L - 1 and range + L -
  // 2, and no neighbour needs relinking.
  EXPECT_EQ(head, range + ObjectRef(length) - 1);
  EXPECT_EQ(plain, head - 1);
  EXPECT_EQ(gc->freeHead, range);
  EXPECT_EQ(kelvraGC_range(range)->length, length - 2);
  EXPECT_EQ(kelvraGC_blockState(gc, head), uint32_t(gc->allocationColour) | BLOCK_HEAD);
  EXPECT_EQ(kelvraGC_blockState(gc, plain), uint32_t(gc->allocationColour));
  EXPECT_EQ(int32_t(kelvraGC_words(head)[0]), gc->newObjectWord);
  EXPECT_EQ(*kelvraGC_bitmap(gc, head), 0x06);
  EXPECT_EQ(*kelvraGC_bitmap(gc, plain), 0x81);
  // Bitmap 0x81 marks words 0 and 7 as references, so old contents left in them would be followed
  // as if they were objects.
  for (int w = 0; w < 8; w++) EXPECT_EQ(kelvraGC_words(plain)[w], 0u);
  EXPECT_EQ(gc->freeBlocks, freeBefore - 2);
  EXPECT_EQ(testheap::pacedBlocks, 2);
  EXPECT_EQ(h.ctx->heapUsed, 1);   // only kelvraGC_allocBlock charges the budget
  EXPECT_EQ(h.check(), "");
}

TEST(GcHeapBlocks, TakingTheLastBlockOfARangeUnlinksItAndMovesTheLargestHint) {
  Heap h;
  h.createReady();
  GcRecord* gc = h.gc;
  // A second range: one allocated block keeps the grown stretch apart from the first range.
  ASSERT_NE(kelvraGC_PlainAllocHeadBlock(h.ctx, 0), 0u);
  // The new stretch begins at the old end marker. If the block before the marker were free, the
  // stretch would merge with the first range and there would be nothing to unlink.
  ASSERT_EQ(kelvraGC_growHeap(h.ctx, 64), 64);
  ASSERT_EQ(h.rangeCount(), 2);
  ObjectRef first = gc->freeHead, second = gc->freeTail;
  // Both hints are aimed at the range about to vanish. A hint left on it would point at an
  // allocated block.
  gc->largestRange = first;
  gc->sweepRange = first;
  int32_t length = kelvraGC_range(first)->length;
  for (int32_t i = 0; i < length; i++) ASSERT_NE(kelvraGC_takeBlock(gc, 0, 1), 0u);
  EXPECT_EQ(gc->freeHead, second);
  EXPECT_EQ(kelvraGC_range(second)->previous, 0u);
  EXPECT_EQ(gc->largestRange, second);
  EXPECT_EQ(gc->sweepRange, 0u);   // moved to the predecessor: none
  EXPECT_EQ(h.check(), "");
}

TEST(GcHeapBlocks, AnEmptyFreeListFailsAndCreditsThePayment) {
  Heap h;
  h.createReady();
  GcRecord* gc = h.gc;
  h.exhaust();
  int32_t freeBefore = gc->freeBlocks;
  // An arbitrary value that the failed allocations must replace. Resetting the threshold makes the
  // next payment work out the pacing rate again, because freeBlocks has changed outside the pacing
  // function.
  gc->threshold = 5;
  EXPECT_EQ(kelvraGC_PlainAllocHeadBlock(h.ctx, 0), 0u);
  EXPECT_EQ(kelvraGC_allocBlock(h.ctx, 0, 1), 0u);
  // Each attempt pays before it looks at the free list, so a failure has to add the block back or
  // freeBlocks would drift away from the real count.
  EXPECT_EQ(gc->freeBlocks, freeBefore);
  EXPECT_EQ(gc->threshold, KELVRA_THRESHOLD_RESET);
  EXPECT_EQ(gc->freeHead, 0u);
  EXPECT_EQ(gc->freeTail, 0u);
  EXPECT_EQ(h.check(), "");
}

TEST(GcHeapRuns, RunStatesAndBitmaps) {
  struct Case { int32_t n; };
  // Length 1 is the edge case: its only block is both first and last, so it has BLOCK_HEAD but no
  // BLOCK_CONTINUES. For length 3 the states are colour + head + continues, colour + continues,
  // and colour alone.
  for (Case c : {Case{1}, Case{2}, Case{3}, Case{9}, Case{40}}) {
    Heap h;
    h.createReady();
    GcRecord* gc = h.gc;
    int32_t top = h.ctx->stackTop;
    ObjectRef run = kelvraGC_allocRun(h.ctx, c.n, 0xF2, 0xFF);
    ASSERT_NE(run, 0u) << c.n;
    uint32_t colour = uint32_t(gc->allocationColour);
    for (int32_t i = 0; i < c.n; i++) {
      uint32_t expected = colour | (i == 0 ? BLOCK_HEAD : 0) | (i + 1 < c.n ? BLOCK_CONTINUES : 0);
      EXPECT_EQ(kelvraGC_blockState(gc, run + i), expected) << c.n << " block " << i;
      EXPECT_EQ(*kelvraGC_bitmap(gc, run + i), i == 0 ? 0xF2 : 0xFF);
    }
    EXPECT_EQ(int32_t(kelvraGC_words(run)[0]), gc->newObjectWord);
    EXPECT_EQ(kelvraGC_words(run)[3], 0u);   // the run length was cleared by the initialisation
    // Whatever the call pushes on the tag stack must be popped again, or each run would use up
    // slots for good.
    EXPECT_EQ(h.ctx->stackTop, top);
    EXPECT_EQ(h.check(), "") << c.n;
  }
}

TEST(GcHeapRuns, TakeRunMarksAnUninitialisedRunThatTheVerifierSkips) {
  Heap h;
  h.createReady();
  GcRecord* gc = h.gc;
  ObjectRef range = gc->freeHead;
  int32_t length = kelvraGC_range(range)->length;
  // The two refusals must not change the range: the run of 10 taken next still ends where the
  // range ended at first.
  EXPECT_EQ(kelvraGC_takeRun(gc, range, length + 1), 0u);
  EXPECT_EQ(kelvraGC_takeRun(gc, 0, 1), 0u);
  ObjectRef run = kelvraGC_takeRun(gc, range, 10);
  EXPECT_EQ(run, range + ObjectRef(length) - 10);
  // Until it is initialised, a run shows only this state in its first block and its length in word
  // 3. That length is what lets a heap walk step over blocks whose contents mean nothing yet.
  EXPECT_EQ(kelvraGC_blockState(gc, run), BLOCK_RUN_FIRST);
  EXPECT_EQ(kelvraGC_words(run)[3], 10u);
  EXPECT_EQ(h.check(), "");
  // A range of exactly n is unlinked whole.
  ObjectRef whole = kelvraGC_takeRun(gc, range, length - 10);
  EXPECT_EQ(whole, range);
  EXPECT_EQ(gc->freeHead, 0u);
  EXPECT_EQ(h.check(), "");
}

TEST(GcHeapRuns, ARunNeverGrowsTheHeapWhileFreeBlocksAreAboveTheLimit) {
  Heap h;
  h.createReady(2 * testheap::kGroups256, 64 << 20, testheap::fixedGrowth);
  testheap::growthIncrement = 4096;
  GcRecord* gc = h.gc;
  // One block more than the first range holds, so the request cannot be met from that range.
  int32_t tooLong = kelvraGC_range(gc->freeHead)->length + 1;
  // With 4096 blocks the limit is 16 * 84 = 1344 free blocks, about a third of the heap. The count
  // is set by hand and the free list is left alone, so only the comparison is under test. Growth
  // needs a count strictly below the limit.
  gc->freeBlocks = (gc->totalBlocks >> 8) * 84;   // exactly at the limit
  gc->threshold = 1;
  int32_t freeBefore = gc->freeBlocks;
  EXPECT_EQ(kelvraGC_allocRun(h.ctx, tooLong, 0, 0), 0u);
  EXPECT_EQ(testheap::growthCalls, 0);
  // kelvraGC_allocRun does not pay for the run itself, but on failure it adds n to freeBlocks. A
  // caller must have paid for n blocks before calling, otherwise a failure raises the count too
  // far, as the direct call here shows.
  EXPECT_EQ(gc->freeBlocks, freeBefore + tooLong);   // the caller's payment is credited back
  EXPECT_EQ(gc->threshold, KELVRA_THRESHOLD_RESET);
}

TEST(GcHeapRuns, ARunGrowsTheHeapWhenFreeBlocksAreLow) {
  Heap h;
  h.createReady(2 * testheap::kGroups256, 64 << 20, testheap::fixedGrowth);
  testheap::growthIncrement = 4096;
  GcRecord* gc = h.gc;
  int32_t tooLong = kelvraGC_range(gc->freeHead)->length + 1;
  // 1343 free blocks, one below the limit, is enough to allow growth. The 4096 added blocks then
  // have room for the run without help from the first range.
  gc->freeBlocks = (gc->totalBlocks >> 8) * 84 - 1;
  int32_t total = gc->totalBlocks;
  ObjectRef run = kelvraGC_allocRun(h.ctx, tooLong, 0x02, 0);
  ASSERT_NE(run, 0u);
  EXPECT_EQ(testheap::growthCalls, 1);
  EXPECT_EQ(gc->totalBlocks, total + 4096);
  EXPECT_EQ(h.check(), "");
}

TEST(GcHeapRuns, TheConfiguredIncrementDecidesWhetherARunMayGrowTheHeap) {
  struct Case { int64_t increment; int32_t growthCalls; bool obtained; };
  // A configured increment of zero or less forbids growth even with no free blocks at all. A
  // positive one allows it, and the callback then decides how much is added.
  for (Case c : {Case{0, 0, false}, Case{-5, 0, false}, Case{4 << 20, 1, true}}) {
    Heap h;
    h.createReady(2 * testheap::kGroups256, 64 << 20, testheap::fixedGrowth);
    testheap::growthIncrement = 4096;
    VmRecord* vm = static_cast<VmRecord*>(calloc(1, sizeof(VmRecord)));
    vm->config.heapIncrement = c.increment;
    h.ctx->vm = vm;
    h.gc->freeBlocks = 0;
    int32_t tooLong = kelvraGC_range(h.gc->freeHead)->length + 1;
    EXPECT_EQ(kelvraGC_allocRun(h.ctx, tooLong, 0, 0) != 0, c.obtained) << c.increment;
    EXPECT_EQ(testheap::growthCalls, c.growthCalls) << c.increment;
    h.ctx->vm = nullptr;
    free(vm);
  }
}

TEST(GcHeapRuns, ARunFailsWhenGrowthAddsNothing) {
  Heap h;
  // The 64 bytes beyond the blocks have room for the HeapChunk but not for another group, so the
  // chunk is fully used from the start.
  h.createReady(2 * testheap::kGroups256, 2 * testheap::kGroups256 + 64, testheap::fixedGrowth);
  testheap::growthIncrement = 4096;
  GcRecord* gc = h.gc;
  ASSERT_EQ(gc->chunk->reservedBlocks, gc->chunk->usedBlocks);   // nothing left to add
  gc->freeBlocks = 0;
  EXPECT_EQ(kelvraGC_allocRun(h.ctx, 100000, 0, 0), 0u);
  // Growth is tried once. When it adds nothing the call gives up instead of asking again, and the
  // 100000 blocks are credited to a count that was 0.
  EXPECT_EQ(testheap::growthCalls, 1);
  EXPECT_EQ(gc->freeBlocks, 100000);
}

TEST(GcHeapGrowth, GrowsInStepsUpToTheReservation) {
  Heap h;
  size_t reserve = 5 * testheap::kGroups256 + sizeof(HeapChunk);   // 1280 groups
  h.createReady(2 * testheap::kGroups256, reserve);
  GcRecord* gc = h.gc;
  ASSERT_EQ(gc->chunk->reservedBlocks, 1280u * 8);
  struct Step { int32_t request, gained, total; };
  // Requests are not rounded to groups of 8, as the single block shows. The third step is cut to
  // what is left of the reservation, 10240 - 7097 = 3143, and once that is used up growth returns
  // 0 and changes nothing.
  const Step steps[] = {{3000, 3000, 4096 + 3000}, {1, 1, 7097}, {4000, 3143, 10240}, {100, 0, 10240}};
  for (const Step& s : steps) {
    int32_t freeBefore = gc->freeBlocks;
    EXPECT_EQ(kelvraGC_growHeap(h.ctx, s.request), s.gained) << s.request;
    EXPECT_EQ(gc->totalBlocks, s.total);
    EXPECT_EQ(gc->freeBlocks, freeBefore + s.gained);
    // The old end marker becomes a free block and the last new block takes over as marker. That is
    // why growth gains the full number of blocks while the first addition lost one.
    EXPECT_EQ(kelvraGC_blockState(gc, h.firstRef() + ObjectRef(s.total) - 1), BLOCK_END_MARKER);
    EXPECT_EQ(gc->totalDiv9, s.total / 9);
    // The division comes first, so the result is a multiple of 10: for 7096 blocks it is 70 * 10 =
    // 700, not 709.
    EXPECT_EQ(gc->softReferenceMinimum, s.total / 100 * 10);
    EXPECT_EQ(h.check(), "");
  }
  // The blocks taken at start-up sit between the first range and the first stretch; every later
  // stretch touched the tail and was merged into it.
  EXPECT_EQ(h.rangeCount(), 2);
}

TEST(GcHeapGrowth, ThePendingTagStackRunIsServedByGrowth) {
  Heap h;
  h.createReady(2 * testheap::kGroups256, 64 << 20, testheap::fixedGrowth);
  testheap::growthIncrement = 4096;
  GcRecord* gc = h.gc;
  // Past GC_PHASE_INIT a tag stack may make the heap grow; the next test is the same set-up
  // without this line and is refused.
  gc->phase = GC_PHASE_STOPPED;
  h.exhaust();
  // The free list is empty while the count claims a free heap, so the growth seen below can come
  // only from the pending request.
  gc->freeBlocks = gc->totalBlocks;   // far above the limit: the run itself does not grow the heap
  ThreadContext* other = static_cast<ThreadContext*>(calloc(1, sizeof(ThreadContext)));
  int32_t top = h.ctx->stackTop;
  ASSERT_EQ(kelvraGC_initThread(h.ctx, other, 100), 1);
  EXPECT_EQ(testheap::growthCalls, 1);
  EXPECT_EQ(h.ctx->stackTop, top);
  // The request is kept in the creating thread's context. Both fields must be clear again, or a
  // later growth could serve a request that is already finished.
  EXPECT_EQ(h.ctx->pendingRun, 0);
  EXPECT_EQ(h.ctx->runResult, 0);
  ASSERT_NE(other->refTags, nullptr);
  // The root holder's word 3 names the run's head block, and the tags start one block later. The
  // head block is kept for the object header.
  EXPECT_EQ(kelvraGC_words(other->refTagsRoot)[3] + 1, kelvraGC_refOf(other->refTags));
  EXPECT_EQ(h.check(), "");
  free(other);
}

TEST(GcHeapGrowth, AThreadIsRefusedBeforeTheCollectorStartsWhenNoRunFits) {
  Heap h;
  h.createReady(2 * testheap::kGroups256, 64 << 20, testheap::fixedGrowth);
  testheap::growthIncrement = 4096;
  h.exhaust();
  h.gc->freeBlocks = h.gc->totalBlocks;
  ThreadContext* other = static_cast<ThreadContext*>(calloc(1, sizeof(ThreadContext)));
  EXPECT_EQ(kelvraGC_initThread(h.ctx, other, 100), 0);   // GC_PHASE_INIT: no growth for the tag stack
  EXPECT_EQ(testheap::growthCalls, 0);
  free(other);
}

TEST(GcHeapBudgets, ChargesAreRefusedAboveTheLimit) {
  struct Case { int32_t limit, used, n, accepted, usedAfter; };
  // A limit of -1 means no limit, though use is still counted. Reaching the limit exactly is
  // accepted, and so is a charge of 0 against a limit of 0. In the last row a 32-bit sum of used
  // and n would wrap to -17 and seem to fit, so the test must not rely on that sum.
  const Case cases[] = {
      {-1, 0, 1000000, 1, 1000000}, {10, 9, 1, 1, 10}, {10, 10, 1, 0, 10}, {10, 5, 6, 0, 5},
      {0, 0, 1, 0, 0},              {0, 0, 0, 1, 0},   {0x7FFFFFFE, 0x7FFFFFF0, 0x7FFFFFFF, 0, 0x7FFFFFF0},
  };
  Heap h;
  h.createReady();
  for (const Case& c : cases) {
    h.ctx->heapLimit = c.limit;
    h.ctx->heapUsed = c.used;
    EXPECT_EQ(kelvraGC_chargeQuota(h.ctx, c.n), c.accepted) << c.limit << " " << c.used << " " << c.n;
    EXPECT_EQ(h.ctx->heapUsed, c.usedAfter);
  }
}

TEST(GcHeapBudgets, TheImmortalAreaChargesTheAreaBudget) {
  Heap h;
  h.createReady();
  // The object is allocated before the limits are set, because a heap limit of 0 would refuse it.
  ObjectRef area = kelvraGC_allocObject(h.ctx, 0, 32);
  ASSERT_NE(area, 0u);
  *kelvraGC_objectWordAddress(area, 3) = 1;   // scopeStackIndex of the immortal area
  // With a heap limit of 0, an accepted charge proves that the area budget was used: 1 + 2 reaches
  // its limit of 3, and one more block is refused.
  h.ctx->heapLimit = 0;
  h.ctx->heapUsed = 0;
  h.ctx->areaLimit = 3;
  h.ctx->areaUsed = 1;
  h.ctx->allocationArea = area;
  EXPECT_EQ(kelvraGC_chargeQuota(h.ctx, 2), 1);
  EXPECT_EQ(kelvraGC_chargeQuota(h.ctx, 1), 0);
  EXPECT_EQ(h.ctx->areaUsed, 3);
  *kelvraGC_objectWordAddress(area, 3) = 2;   // a scoped area: the heap budget applies
  EXPECT_EQ(kelvraGC_chargeQuota(h.ctx, 1), 0);
  h.ctx->allocationArea = 0;
}

TEST(GcHeapBudgets, AllocationStopsAtTheThreadLimit) {
  Heap h;
  h.createReady();
  h.ctx->heapLimit = 5;
  h.ctx->heapUsed = 0;
  for (int i = 0; i < 5; i++) EXPECT_NE(kelvraGC_allocBlock(h.ctx, 0, 1), 0u) << i;
  // Taken after the five good allocations, so that any payment made for the refused sixth one
  // would show.
  int32_t paced = testheap::pacedBlocks;
  EXPECT_EQ(kelvraGC_allocBlock(h.ctx, 0, 1), 0u);
  EXPECT_EQ(testheap::pacedBlocks, paced);   // refused before paying
  EXPECT_EQ(kelvraGC_allocArray32(h.ctx, 1), 0u);
  EXPECT_EQ(h.ctx->heapUsed, 5);
}

TEST(GcHeapRoots, HoldersAreListedAfterTheHeadAndUnlinkedOnRemoval) {
  Heap h;
  h.createReady();
  GcRecord* gc = h.gc;
  ObjectRef a = kelvraGC_allocObject(h.ctx, 0x2, 4);
  ObjectRef b = kelvraGC_allocObject(h.ctx, 0x2, 4);
  ObjectRef ha = kelvraGC_addToRoots(h.ctx, a);
  ObjectRef hb = kelvraGC_addToRoots(h.ctx, b);
  ASSERT_NE(ha, 0u);
  ASSERT_NE(hb, 0u);
  // New holders go directly after the list head, so the newest comes first: hb, then ha.
  EXPECT_EQ(kelvraList_first(gc->rootList), hb);
  EXPECT_EQ(kelvraList_next(gc->rootList, hb), ha);
  EXPECT_EQ(kelvraGC_words(ha)[3], a);
  EXPECT_EQ(*kelvraGC_bitmap(gc, ha), ROOT_HOLDER_BITMAP);
  EXPECT_EQ(kelvraGC_blockState(gc, ha) & BLOCK_HEAD, BLOCK_HEAD);
  kelvraGC_removeFromRoots(h.ctx, hb);
  EXPECT_EQ(kelvraList_first(gc->rootList), ha);
  // Words 1 and 2 are the list links. Removal clears them but does not free the holder's block,
  // which is left to the collector.
  EXPECT_EQ(kelvraGC_words(hb)[1], 0u);
  EXPECT_EQ(kelvraGC_words(hb)[2], 0u);
  EXPECT_EQ(kelvraGC_isNonMoving(), 1);
  EXPECT_EQ(h.check(), "");
}

TEST(GcHeapRoots, AFullHeapRefusesAHolderAndCreditsThePayment) {
  Heap h;
  h.createReady();
  ObjectRef a = kelvraGC_allocObject(h.ctx, 0x2, 4);
  h.exhaust();
  int32_t freeBefore = h.gc->freeBlocks, top = h.ctx->stackTop;
  // The failure path has to undo as much as the successful one: the payment is returned and the
  // tag stack is back at its old height.
  EXPECT_EQ(kelvraGC_addToRoots(h.ctx, a), 0u);
  EXPECT_EQ(h.gc->freeBlocks, freeBefore);
  EXPECT_EQ(h.ctx->stackTop, top);
}

TEST(GcHeapTagStack, PushesAndPopsRestoreTheTopAndClearTheSlots) {
  Heap h;
  h.createReady();
  GcRecord* gc = h.gc;
  ObjectRef a = kelvraGC_allocObject(h.ctx, 0x2, 4);
  ObjectRef b = kelvraGC_allocObject(h.ctx, 0x2, 4);
  // A new object is not white, so b is given the white word by hand. Object a keeps its word and
  // must stay out of the grey list.
  kelvraGC_words(b)[0] = uint32_t(gc->whiteWord);   // b is white
  gc->phase = GC_PHASE_MARK;                       // as only while marking
  int32_t top = h.ctx->stackTop;
  kelvraGC_saveLocal(h.ctx, a);
  kelvraGC_saveLocal(h.ctx, b);
  EXPECT_EQ(h.ctx->refTags[top], a);
  EXPECT_EQ(h.ctx->refTags[top + 1], b);
  EXPECT_EQ(gc->greyHead, b);                      // pushing shades the white object
  // The link of 1 ends the list, so b is its only entry. Without shading, an object held only by a
  // local saved during marking could stay white and be swept.
  EXPECT_EQ(kelvraGC_words(b)[0], 1u);             // and links it into the grey list
  kelvraGC_releaseLocal(h.ctx);
  kelvraGC_releaseLocal(h.ctx);
  EXPECT_EQ(h.ctx->stackTop, top);
  // The tag blocks are scanned as references in full, so a popped slot that kept its value would
  // keep its object alive.
  EXPECT_EQ(h.ctx->refTags[top], 0u);
  EXPECT_EQ(h.ctx->refTags[top + 1], 0u);
}

TEST(GcHeapThreads, ANewThreadGetsARootedTagStackAndFreshBudgets) {
  Heap h;
  h.createReady();
  GcRecord* gc = h.gc;
  ThreadContext* other = static_cast<ThreadContext*>(calloc(1, sizeof(ThreadContext)));
  // The context starts with used-up and restrictive values to show that initialisation overwrites
  // them and does not rely on zeroed memory.
  other->heapLimit = 3;
  other->heapUsed = 7;
  other->reservedMemoryEligible = 0;
  int32_t paced = testheap::pacedBlocks;
  ASSERT_EQ(kelvraGC_initThread(h.ctx, other, 30), 1);
  // For 30 slots d is 47 / 8 = 5 blocks, or 40 slots; the rounding leaves at least 10 slots more
  // than were asked for. With the head block the run has 6 blocks, and its root holder makes 7
  // paid blocks.
  int32_t d = (30 + 17) / 8;
  EXPECT_EQ(testheap::pacedBlocks - paced, d + 1 + 1);   // the run and its root holder
  EXPECT_EQ(other->gcRecord, gc);
  EXPECT_EQ(other->heapLimit, -1);
  EXPECT_EQ(other->areaLimit, -1);
  EXPECT_EQ(other->thirdLimit, -1);
  EXPECT_EQ(other->heapUsed, 0);
  EXPECT_EQ(other->reservedMemoryEligible, 1);
  EXPECT_EQ(other->stackTop, 0);
  ObjectRef run = kelvraGC_words(other->refTagsRoot)[3];
  EXPECT_EQ(kelvraGC_refOf(other->refTags), run + 1);
  // The head block holds no references, while every word of the blocks after it is a tag, hence 0
  // here and 0xFF below.
  EXPECT_EQ(*kelvraGC_bitmap(gc, run), 0);
  for (int32_t i = 1; i <= d; i++) EXPECT_EQ(*kelvraGC_bitmap(gc, run + i), 0xFF);
  EXPECT_EQ(kelvraGC_blockState(gc, run + d), uint32_t(gc->allocationColour));   // the run ends here
  // Saved first, because releasing the stack clears refTagsRoot and the holder could no longer be
  // found.
  ObjectRef holder = other->refTagsRoot;
  kelvraGC_releaseThreadStack(h.ctx, other);
  EXPECT_EQ(other->refTags, nullptr);
  EXPECT_EQ(other->refTagsRoot, 0u);
  EXPECT_EQ(kelvraGC_words(holder)[1], 0u);   // unlinked from the root list
  EXPECT_EQ(h.check(), "");
  free(other);
}

TEST(GcHeapThreads, AThreadAllocatingInAnAreaCannotCreateOne) {
  Heap h;
  h.createReady();
  ThreadContext* other = static_cast<ThreadContext*>(calloc(1, sizeof(ThreadContext)));
  // The object is never set up as an area, so a non-zero allocationArea alone is enough for the
  // refusal.
  h.ctx->allocationArea = kelvraGC_allocObject(h.ctx, 0, 32);
  EXPECT_EQ(kelvraGC_initThread(h.ctx, other, 30), 0);
  EXPECT_EQ(other->refTags, nullptr);
  h.ctx->allocationArea = 0;
  free(other);
}

// ---- the verifier ---------------------------------------------------------------------------------

namespace {

// One way to damage a heap, with the words the verifier must answer. The lambdas are stored as
// plain function pointers and cannot capture, so all they need comes in as parameters.
struct Corruption {
  const char* what;
  const char* expected;   // a part of the first fault's message
  void (*apply)(Heap& h, ObjectRef object, ObjectRef run);
};

// Each entry breaks one rule of the heap. Some depend on how the test builds it: the wild
// reference goes into word 1 because the object's bitmap 0x2 marks that word, and the run is
// broken at its third block because the second one still says that the run continues. The previous
// link is broken in the tail range, which has a predecessor only when there are two ranges.
const Corruption kCorruptions[] = {
    {"allocated block inside a free range", "is not free",
     [](Heap& h, ObjectRef, ObjectRef) { kelvraGC_setBlockState(h.gc, h.gc->freeHead + 3, 2); }},
    {"free block outside every range", "lies in no free range",
     [](Heap& h, ObjectRef object, ObjectRef) { kelvraGC_setBlockState(h.gc, object, BLOCK_FREE); }},
    {"broken previous link", "previous",
     [](Heap& h, ObjectRef, ObjectRef) { kelvraGC_range(h.gc->freeTail)->previous = 4100; }},
    {"range past the heap", "bad length",
     [](Heap& h, ObjectRef, ObjectRef) { kelvraGC_range(h.gc->freeHead)->length += 100000; }},
    {"end marker cleared", "end marker",
     [](Heap& h, ObjectRef, ObjectRef) {
       // The marker is the last used block, which is usedBlocks - 1 after the first one, whatever
       // growth has added.
       kelvraGC_setBlockState(h.gc, h.firstRef() + h.gc->chunk->usedBlocks - 1, 2);
     }},
    {"grey head block", "grey colour",
     [](Heap& h, ObjectRef object, ObjectRef) { kelvraGC_setBlockState(h.gc, object, 7); }},
    {"grey link with an empty grey list", "grey link",
     [](Heap& h, ObjectRef object, ObjectRef) { kelvraGC_descriptor(h.gc, object)->greyLink = object; }},
    {"run broken in the middle", "follows a continuing block",
     [](Heap& h, ObjectRef, ObjectRef run) { kelvraGC_setBlockState(h.gc, run + 2, 2 | BLOCK_HEAD); }},
    {"reference outside the heap", "refers outside the heap",
     [](Heap& h, ObjectRef object, ObjectRef) { kelvraGC_words(object)[1] = 0x7FFFFFFF; }},
    {"root list link broken", "root list",
     [](Heap& h, ObjectRef, ObjectRef) { kelvraGC_words(kelvraList_first(h.gc->rootList))[2] = 0; }},
    {"largest hint off the list", "largest-range hint",
     [](Heap& h, ObjectRef object, ObjectRef) { h.gc->largestRange = object; }},
};

}  // namespace

TEST(GcHeapVerifier, DetectsCorruptedHeaps) {
  for (const Corruption& c : kCorruptions) {
    // Every corruption gets a new heap, since the damage is never undone and would hide or cause
    // other faults.
    Heap h;
    h.createReady();
    ObjectRef object = kelvraGC_allocObject(h.ctx, 0x2, 4);
    ObjectRef run = kelvraGC_allocRun(h.ctx, 5, 0x02, 0);
    ASSERT_NE(kelvraGC_addToRoots(h.ctx, object), 0u);
    // Two ranges, so that links between ranges can be broken.
    ASSERT_EQ(kelvraGC_growHeap(h.ctx, 64), 64);
    ASSERT_EQ(h.rangeCount(), 2);
    // The heap must pass before it is damaged, so that the fault reported afterwards comes from
    // apply.
    ASSERT_EQ(h.check(), "") << c.what;
    c.apply(h, object, run);
    std::string result = h.check();
    EXPECT_NE(result, "") << c.what;
    EXPECT_NE(result.find(c.expected), std::string::npos) << c.what << ": " << result;
  }
}
