// Sorted object sets on a real heap: run layout, merging, growth, search, clearing, and a set
// that keeps its elements through collector cycles.
#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include "kelvra_sortedset.h"
#include "test_gc_collector_fixture.h"

using gctest::TestHeap;
using gctest::word;

namespace {

// The key sits in the last word of the four-word elements, which contain no reference bits of
// their own in the bitmap passed to make().
constexpr int32_t KEY = 3;

int32_t keyOf(ObjectRef e) { return word(e, KEY); }

// Compares instead of subtracting, because the difference of two distant keys could overflow and
// give the wrong sign. The key comparisons below must order elements in the same way, or searches
// would miss elements in the sorted runs.
int32_t compareElements(ThreadContext*, ObjectRef a, ObjectRef b) {
  return keyOf(a) < keyOf(b) ? -1 : keyOf(a) > keyOf(b) ? 1 : 0;
}

int32_t compareKey(ThreadContext*, int32_t key, int32_t, ObjectRef e) {
  return key < keyOf(e) ? -1 : key > keyOf(e) ? 1 : 0;
}

// A probe whose key is prepared by the caller: the sought key at a pointer.
int32_t probeKey(ThreadContext*, const void* key, ObjectRef e) {
  const int32_t k = *static_cast<const int32_t*>(key);
  return k < keyOf(e) ? -1 : k > keyOf(e) ? 1 : 0;
}

// Visitor for forEach; the argument must point to a vector of int32_t, which receives the keys in
// visiting order.
void collect(ThreadContext*, void* argument, ObjectRef e) {
  static_cast<std::vector<int32_t>*>(argument)->push_back(keyOf(e));
}

// Only the set is rooted. Elements stay alive through the set's array, so an element that was not
// inserted, or was cleared, may be reclaimed.
struct SortedSetTest : ::testing::Test {
  TestHeap heap;
  ObjectRef cls = 0, set = 0;

  void SetUp() override {
    ASSERT_TRUE(heap.create(8192));
    cls = heap.makeClass();
    set = kelvraSortedSet_create(heap.ctx, compareElements, compareKey);
    ASSERT_NE(set, 0u);
    ASSERT_NE(kelvraGC_addToRoots(heap.ctx, set), 0u);
  }
  void TearDown() override { heap.destroy(); }

  ObjectRef element(int32_t key) {
    ObjectRef e = heap.make(cls, 0, 4);
    word(e, KEY) = key;
    return e;
  }
  // Looked up anew each time, since growth and clearing can replace the array; 0 means the set has
  // none.
  ObjectRef array() { return static_cast<ObjectRef>(word(set, SORTED_SET_ARRAY)); }
  // The keys in the array slots (0 for an empty slot), -1 past the end.
  std::vector<int32_t> slots() {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < kelvraGC_arrayLength(array()); i++) {
      ObjectRef e = kelvraGC_GetRefArray(array(), i);
      out.push_back(e != 0 ? keyOf(e) : 0);
    }
    return out;
  }
};

// Elements are held in sorted runs whose lengths are powers of two, and the run of length n starts
// at slot n - 1. Inserting works like adding one to a binary number: 10 merges with the run
// holding 20 into slots 1 and 2, and 30 then takes the free slot 0.
TEST_F(SortedSetTest, FirstInsertionsFormRunsOfOneAndTwo) {
  EXPECT_EQ(kelvraSortedSet_find(heap.ctx, element(5), set), 0u);
  ASSERT_EQ(kelvraSortedSet_insert(heap.ctx, element(20), set), VM_OK);
  EXPECT_EQ(slots(), (std::vector<int32_t>{20, 0, 0, 0, 0, 0, 0}));
  ASSERT_EQ(kelvraSortedSet_insert(heap.ctx, element(10), set), VM_OK);
  EXPECT_EQ(slots(), (std::vector<int32_t>{0, 10, 20, 0, 0, 0, 0}));
  EXPECT_EQ(word(set, SORTED_SET_LARGEST_RUN), 2);
  ASSERT_EQ(kelvraSortedSet_insert(heap.ctx, element(30), set), VM_OK);
  EXPECT_EQ(slots(), (std::vector<int32_t>{30, 10, 20, 0, 0, 0, 0}));
  EXPECT_EQ(kelvraSortedSet_size(heap.ctx, set), 3);
}

// Seven elements fill the runs of 1, 2 and 4, which is the whole array of 7. The eighth carries
// through all three and forms a run of 8 in slots 7 to 14, so the array must grow to 15 and the
// lower slots end up empty.
TEST_F(SortedSetTest, EighthInsertionMergesIntoOneRunInAGrownArray) {
  const int32_t keys[] = {8, 3, 7, 1, 6, 2, 5};
  for (int32_t k : keys) ASSERT_EQ(kelvraSortedSet_insert(heap.ctx, element(k * 10), set), VM_OK);
  EXPECT_EQ(kelvraGC_arrayLength(array()), 7);
  ASSERT_EQ(kelvraSortedSet_insert(heap.ctx, element(40), set), VM_OK);
  EXPECT_EQ(kelvraGC_arrayLength(array()), 15);
  EXPECT_EQ(slots(), (std::vector<int32_t>{0, 0, 0, 0, 0, 0, 0, 10, 20, 30, 40, 50, 60, 70, 80}));
  EXPECT_EQ(word(set, SORTED_SET_LARGEST_RUN), 8);
}

TEST_F(SortedSetTest, FindOrInsertReturnsTheElementAlreadyThere) {
  ObjectRef first = element(42);
  ASSERT_EQ(kelvraSortedSet_insert(heap.ctx, first, set), VM_OK);
  ObjectRef twin = element(42);
  // The reference is passed in and out: an equal element already in the set replaces it, while a
  // new element is inserted and left as it was.
  ASSERT_EQ(kelvraSortedSet_findOrInsert(heap.ctx, &twin, set), VM_OK);
  EXPECT_EQ(twin, first);
  EXPECT_EQ(kelvraSortedSet_size(heap.ctx, set), 1);
  ObjectRef fresh = element(43);
  ObjectRef in = fresh;
  ASSERT_EQ(kelvraSortedSet_findOrInsert(heap.ctx, &in, set), VM_OK);
  EXPECT_EQ(in, fresh);
  EXPECT_EQ(kelvraSortedSet_size(heap.ctx, set), 2);
  EXPECT_EQ(kelvraSortedSet_findByKey(heap.ctx, 43, 0, set), fresh);
  EXPECT_EQ(kelvraSortedSet_findByKey(heap.ctx, 44, 0, set), 0u);
}

// Nine elements need runs of 8 and 1, hence an array of 15. A limit of 15 keeps that array with
// its slots emptied; a limit of 14 drops it, and the next insertion starts again with 7.
TEST_F(SortedSetTest, ClearKeepsOrDropsTheArrayByTheLimit) {
  for (int32_t k = 1; k <= 9; k++) ASSERT_EQ(kelvraSortedSet_insert(heap.ctx, element(k), set), VM_OK);
  ObjectRef kept = array();
  kelvraSortedSet_clear(heap.ctx, set, 15);
  EXPECT_EQ(array(), kept);
  EXPECT_EQ(kelvraSortedSet_size(heap.ctx, set), 0);
  EXPECT_EQ(word(set, SORTED_SET_LARGEST_RUN), 0);
  for (int32_t v : slots()) EXPECT_EQ(v, 0);
  EXPECT_EQ(kelvraSortedSet_find(heap.ctx, element(3), set), 0u);

  for (int32_t k = 1; k <= 9; k++) ASSERT_EQ(kelvraSortedSet_insert(heap.ctx, element(k), set), VM_OK);
  kelvraSortedSet_clear(heap.ctx, set, 14);
  EXPECT_EQ(array(), 0u);
  ASSERT_EQ(kelvraSortedSet_insert(heap.ctx, element(1), set), VM_OK);
  EXPECT_EQ(kelvraGC_arrayLength(array()), 7);
}

TEST_F(SortedSetTest, ManyElementsAreFoundAndVisitedRunByRunThroughCollections) {
  // The fixed seed gives the same keys on every run, so a failure can be repeated.
  std::mt19937 rng(7);
  std::set<int32_t> model;
  for (int32_t i = 0; i < 700; i++) {
    int32_t k = static_cast<int32_t>(rng() % 2000) + 1;
    ObjectRef e = element(k);
    ObjectRef in = e;
    ASSERT_EQ(kelvraSortedSet_findOrInsert(heap.ctx, &in, set), VM_OK);
    // The reference stays the same exactly when the key was new, so the model is consulted before
    // the key is added to it.
    EXPECT_EQ(in == e, model.count(k) == 0);
    model.insert(k);
    if (i % 50 == 0) {
      // Collector work is done between insertions, so marking overlaps with the merging and
      // replacing of arrays.
      heap.step(200);
      ASSERT_EQ(heap.check(), 0);
    }
  }
  heap.cycles(3);
  ASSERT_EQ(kelvraSortedSet_size(heap.ctx, set), static_cast<int32_t>(model.size()));
  // Includes 0 and 2001, one below and one above the possible keys, so misses at both ends are
  // tried.
  for (int32_t k = 0; k <= 2001; k++) {
    ObjectRef hit = kelvraSortedSet_findByKey(heap.ctx, k, 0, set);
    ASSERT_EQ(hit != 0, model.count(k) == 1) << k;
    ASSERT_EQ(kelvraSortedSet_findWithProbe(heap.ctx, probeKey, &k, set), hit) << k;
    if (hit != 0) {
      ASSERT_EQ(keyOf(hit), k);
    }
  }
  std::vector<int32_t> visited;
  kelvraSortedSet_forEach(heap.ctx, set, collect, &visited);
  ASSERT_EQ(visited.size(), model.size());
  // Runs from the largest down, each ascending.
  const int32_t count = static_cast<int32_t>(model.size());
  size_t at = 0;
  // The set bits of the count tell which runs exist: 11 elements would be runs of 8, 2 and 1,
  // visited in that order. Each is checked on its own because the sequence as a whole is not
  // sorted.
  for (int32_t c = word(set, SORTED_SET_LARGEST_RUN); c > 0; c >>= 1) {
    if ((count & c) == 0) continue;
    EXPECT_TRUE(std::is_sorted(visited.begin() + static_cast<long>(at),
                               visited.begin() + static_cast<long>(at) + c));
    at += static_cast<size_t>(c);
  }
  std::sort(visited.begin(), visited.end());
  // The model iterates in ascending order and the sizes were found equal above, so this compares
  // the complete contents.
  EXPECT_TRUE(std::equal(visited.begin(), visited.end(), model.begin()));
}

}  // namespace
