// Sorted int sets on the block heap: run layout, growth, duplicates, signed order, a randomized
// comparison against std::set, and a failed growth that leaves the set unchanged.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_intset.h"
#include "test_gc_heap_fixture.h"

namespace {

// Checks an int set that keeps its values in sorted runs of power-of-two lengths, one run for each
// set bit of its size, all inside one heap array. A run of r values sits at positions r - 1 to 2r
// - 2, so a size of 5 uses position 0 and positions 3 to 6. Each test starts on a fresh heap,
// drives the set through its add, contains, size and clear calls, and reads the set's record and
// array directly to check where values lie and when the array is replaced.
class IntSetTest : public ::testing::Test {
 protected:
  void SetUp() override { heap.createReady(); }
  testheap::Heap heap;
  ThreadContext* ctx() { return heap.ctx; }
  ObjectRef arrayOf(ObjectRef set) { return kelvraGC_getObjectWord(set, INT_SET_ARRAY); }
  int32_t largest(ObjectRef set) { return int32_t(kelvraGC_getObjectWord(set, INT_SET_LARGEST_RUN)); }
};

TEST_F(IntSetTest, FourValuesFormOneSortedRunAtPositionsThreeToSix) {
  ObjectRef s = kelvraIntSet_create(ctx());
  ASSERT_NE(s, 0u);
  EXPECT_EQ(arrayOf(s), 0u);
  for (int32_t v : {5, 3, 9, 1}) ASSERT_EQ(kelvraIntSet_add(ctx(), s, v), 0);
  EXPECT_EQ(kelvraIntSet_size(s), 4);
  EXPECT_EQ(largest(s), 4);
  ObjectRef a = arrayOf(s);
  // Runs of 1, 2 and 4 take 1 + 2 + 4 = 7 positions, so four values already have room for three
  // more.
  EXPECT_EQ(kelvraGC_arrayLength(a), 7);
  const int32_t expected[4] = {1, 3, 5, 9};
  for (int32_t i = 0; i < 4; i++) EXPECT_EQ(kelvraGC_GetArray32(a, 3 + i), expected[i]);
  for (int32_t v : {1, 3, 5, 9}) EXPECT_EQ(kelvraIntSet_contains(ctx(), s, v), 1);
  for (int32_t v : {0, 2, 4, 10, -9}) EXPECT_EQ(kelvraIntSet_contains(ctx(), s, v), 0);
}

TEST_F(IntSetTest, TheFirstArrayServesUntilItIsTooSmall) {
  ObjectRef s = kelvraIntSet_create(ctx());
  ASSERT_EQ(kelvraIntSet_add(ctx(), s, 10), 0);
  ObjectRef first = arrayOf(s);
  EXPECT_EQ(kelvraGC_arrayLength(first), 7);
  for (int32_t v = 11; v < 17; v++) ASSERT_EQ(kelvraIntSet_add(ctx(), s, v), 0);
  EXPECT_EQ(arrayOf(s), first);                       // 7 elements fit
  ASSERT_EQ(kelvraIntSet_add(ctx(), s, 17), 0);       // the eighth needs 15 ints
  EXPECT_NE(arrayOf(s), first);
  EXPECT_EQ(kelvraGC_arrayLength(arrayOf(s)), 15);
  // Size 8 has a single bit set, so the runs of 1, 2 and 4 have merged into one at positions 7 to
  // 14.
  EXPECT_EQ(largest(s), 8);
  for (int32_t v = 10; v < 18; v++) EXPECT_EQ(kelvraIntSet_contains(ctx(), s, v), 1);
}

TEST_F(IntSetTest, DuplicatesAndSignedOrder) {
  ObjectRef s = kelvraIntSet_create(ctx());
  ASSERT_EQ(kelvraIntSet_add(ctx(), s, 7), 0);
  // Adding a present value reports success too, so only the size shows that nothing was inserted.
  ASSERT_EQ(kelvraIntSet_add(ctx(), s, 7), 0);
  EXPECT_EQ(kelvraIntSet_size(s), 1);
  kelvraIntSet_clear(ctx(), s, 31);
  EXPECT_EQ(kelvraIntSet_size(s), 0);
  EXPECT_EQ(kelvraIntSet_contains(ctx(), s, 7), 0);
  ObjectRef kept = arrayOf(s);
  EXPECT_NE(kept, 0u);   // 7 ints are within the limit
  ASSERT_EQ(kelvraIntSet_add(ctx(), s, 1), 0);
  ASSERT_EQ(kelvraIntSet_add(ctx(), s, -1), 0);
  EXPECT_EQ(arrayOf(s), kept);
  // Two values form the run at positions 1 and 2; an unsigned comparison would put -1 after 1.
  EXPECT_EQ(kelvraGC_GetArray32(kept, 1), -1);
  EXPECT_EQ(kelvraGC_GetArray32(kept, 2), 1);
  // The array's 7 ints exceed the limit of 3, so this clear drops the array instead of keeping it
  // for reuse.
  kelvraIntSet_clear(ctx(), s, 3);
  EXPECT_EQ(arrayOf(s), 0u);
}

TEST_F(IntSetTest, RandomValuesAgreeWithStdSetAndKeepSortedRuns) {
  std::mt19937 random(12345);
  // 600 draws from 601 possible values give both repeated adds and probes that miss.
  std::uniform_int_distribution<int32_t> values(-300, 300);
  ObjectRef s = kelvraIntSet_create(ctx());
  kelvraGC_saveLocal(ctx(), s);
  std::set<int32_t> reference;
  for (int32_t step = 0; step < 600; step++) {
    int32_t v = values(random);
    ASSERT_EQ(kelvraIntSet_add(ctx(), s, v), 0);
    reference.insert(v);
    ASSERT_EQ(kelvraIntSet_size(s), int32_t(reference.size()));
    int32_t probe = values(random);
    ASSERT_EQ(kelvraIntSet_contains(ctx(), s, probe), reference.count(probe) ? 1 : 0) << probe;
  }
  // Every present run is sorted, and together the runs hold exactly the reference's values.
  std::multiset<int32_t> seen;
  int32_t n = kelvraIntSet_size(s);
  ObjectRef a = arrayOf(s);
  for (int32_t r = 1; r <= n; r *= 2) {
    // A clear bit means that run is absent, and its positions are not part of the set.
    if ((n & r) == 0) continue;
    for (int32_t i = r - 1; i <= 2 * r - 2; i++) {
      if (i > r - 1) {
        EXPECT_LT(kelvraGC_GetArray32(a, i - 1), kelvraGC_GetArray32(a, i));
      }
      seen.insert(kelvraGC_GetArray32(a, i));
    }
  }
  EXPECT_EQ(std::set<int32_t>(seen.begin(), seen.end()), reference);
  // The comparison above collapses repeats; equal counts also rule out one value sitting in two
  // runs.
  EXPECT_EQ(seen.size(), reference.size());
  kelvraGC_releaseLocal(ctx());
}

TEST_F(IntSetTest, AFailedGrowthRecordsTheErrorAndLeavesTheSetUnchanged) {
  ObjectRef s = kelvraIntSet_create(ctx());
  kelvraGC_saveLocal(ctx(), s);
  // Seven values fill the array, so the next new value has to allocate.
  for (int32_t v = 0; v < 7; v++) ASSERT_EQ(kelvraIntSet_add(ctx(), s, v), 0);
  ObjectRef before = arrayOf(s);
  heap.exhaust();
  // Clears any earlier error, so the code and message checked below come from the failed add.
  kelvraExceptions_clearError(ctx());
  EXPECT_EQ(kelvraIntSet_add(ctx(), s, 100), VM_ERR_OUT_OF_MEMORY);
  EXPECT_EQ(ctx()->errorCode, VM_ERR_OUT_OF_MEMORY);
  EXPECT_STREQ(ctx()->errorCMessage, "classes/strings array");
  EXPECT_EQ(kelvraIntSet_size(s), 7);
  EXPECT_EQ(arrayOf(s), before);
  EXPECT_EQ(kelvraIntSet_contains(ctx(), s, 100), 0);
  EXPECT_EQ(kelvraIntSet_add(ctx(), s, 3), 0);   // present: no growth needed
  kelvraGC_releaseLocal(ctx());
}

}  // namespace
