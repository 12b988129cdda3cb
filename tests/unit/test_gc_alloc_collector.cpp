// Allocation under a running collector: objects, contiguous and tree arrays built while the
// dynamic pacing does collector work between their blocks. What is kept reachable keeps its
// contents through many cycles, garbage is reclaimed, and the heap verifier passes throughout.
#include "test_gc_heap_fixture.h"

using testheap::Heap;

namespace {

constexpr int32_t kSlots = 8;

int32_t fillValue(int32_t round, int32_t i) { return int32_t(uint32_t(round) * 1000003u + uint32_t(i) * 7u); }

}  // namespace

TEST(GcAllocUnderCollection, KeptObjectsAndArraysSurviveManyCycles) {
  Heap h;
  ASSERT_EQ(h.create(2 * testheap::kGroups256, 4 << 20), 1);   // real dynamic pacing
  ASSERT_EQ(h.gc->pacingFunction, kelvraGC_paceDynamic);
  ASSERT_EQ(kelvraGC_initRoots(h.ctx, 0, 0), 1);
  ASSERT_EQ(kelvraGC_initThread(h.ctx, h.ctx, 64), 1);
  ThreadContext* ctx = h.ctx;
  GcRecord* gc = h.gc;
  kelvraGC_flip(ctx);
  ObjectRef arrays = kelvraGC_allocRefArray(ctx, kSlots);
  ObjectRef objects = kelvraGC_allocRefArray(ctx, kSlots);
  ASSERT_NE(kelvraGC_addToRoots(ctx, arrays), 0u);
  ASSERT_NE(kelvraGC_addToRoots(ctx, objects), 0u);
  int32_t rounds[kSlots] = {};
  int32_t flipsBefore = gc->completedFlips;
  for (int32_t round = 1; round <= 3000; round++) {
    int32_t slot = round % kSlots;
    gc->forceTreeArrays = round & 1;
    ObjectRef a = kelvraGC_allocArray32(ctx, 300);
    ASSERT_NE(a, 0u) << round;
    for (int32_t i = 0; i < 300; i++) kelvraGC_SetArray32(a, i, fillValue(round, i));
    kelvraGC_SetRefArray(ctx, arrays, slot, a);
    ObjectRef o = kelvraGC_allocObject(ctx, 0x2 | (1u << 9), 32);
    ASSERT_NE(o, 0u) << round;
    for (int32_t w = 3; w < 32; w++)
      if (w != 9) *kelvraGC_objectWordAddress(o, w) = uint32_t(fillValue(round, w));
    kelvraGC_setObjectRefWord(ctx, o, 9, a);   // the object also keeps its array
    kelvraGC_SetRefArray(ctx, objects, slot, o);
    rounds[slot] = round;
    if (round % 50 == 0) {
      ASSERT_EQ(h.check(), "") << "round " << round << " phase " << gc->phase;
    }
  }
  EXPECT_GE(gc->completedFlips - flipsBefore, 3);   // the allocation paid for whole cycles
  for (int32_t slot = 0; slot < kSlots; slot++) {
    ObjectRef a = kelvraGC_GetRefArray(arrays, slot);
    ObjectRef o = kelvraGC_GetRefArray(objects, slot);
    EXPECT_EQ(kelvraGC_getObjectWord(o, 9), a);
    for (int32_t i = 0; i < 300; i++) ASSERT_EQ(kelvraGC_GetArray32(a, i), fillValue(rounds[slot], i)) << slot;
    for (int32_t w = 3; w < 32; w++)
      if (w != 9) {
        ASSERT_EQ(int32_t(kelvraGC_getObjectWord(o, w)), fillValue(rounds[slot], w)) << slot;
      }
  }
  EXPECT_EQ(h.check(), "");
  EXPECT_EQ(kelvraGC_verifyColours(ctx), 0);
}
