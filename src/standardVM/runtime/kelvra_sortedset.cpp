// Sorted object sets. The elements live in one reference array as sorted runs whose lengths are the
// bits of the element count: the run of length 2^j occupies indices 2^j - 1 .. 2^(j+1) - 2. An
// insertion is a binary-counter increment: the runs the carry passes through are merged, top down,
// into the run the carry creates. Nothing is ever re-sorted as a whole.
#include "kelvra_sortedset.h"

#include <cstring>

#include "kelvra_classes.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_threads.h"

namespace {

// The loops over elements call this on each pass, so a long search, merge or copy still answers a
// synchronization request. Where the array is used after it, the loops fetch it from the set again
// rather than trust an earlier reference.
inline void pollSync(ThreadContext* ctx) {
  if (KELVRA_UNLIKELY(ctx->state != 0)) kelvraScheduler_syncPointFull(ctx);
}

inline int32_t* setWord(ObjectRef set, int32_t n) { return kelvraGCBlocks::objectWord(set, n); }

inline int32_t countOf(ObjectRef set) { return *setWord(set, SORTED_SET_COUNT); }
inline int32_t largestOf(ObjectRef set) { return *setWord(set, SORTED_SET_LARGEST_RUN); }
inline ObjectRef arrayOf(ObjectRef set) {
  return static_cast<ObjectRef>(*setWord(set, SORTED_SET_ARRAY));
}

template <typename Fn>
Fn loadFunction(ObjectRef set, int32_t word) {
  // The low word goes through uint32_t before widening. Sign extension of a low word with its top
  // bit set would otherwise fill the upper half with ones and destroy the pointer.
  uint64_t bits = static_cast<uint32_t>(*setWord(set, word)) |
                  (static_cast<uint64_t>(static_cast<uint32_t>(*setWord(set, word + 1))) << 32);
  Fn fn;
  static_assert(sizeof(fn) == sizeof(bits));
  std::memcpy(&fn, &bits, sizeof(fn));
  return fn;
}

template <typename Fn>
void storeFunction(ObjectRef set, int32_t word, Fn fn) {
  uint64_t bits;
  static_assert(sizeof(fn) == sizeof(bits));
  std::memcpy(&bits, &fn, sizeof(bits));
  *setWord(set, word) = static_cast<int32_t>(bits & 0xFFFFFFFFu);
  *setWord(set, word + 1) = static_cast<int32_t>(bits >> 32);
}

// Binary search over every run. `compare(element)` gives the sign of (sought - element).
template <typename Compare>
ObjectRef search(ThreadContext* ctx, ObjectRef set, Compare compare) {
  // c walks the possible run lengths downward and d holds the elements not yet covered, so d >= c
  // exactly when the run of length c exists. With count 5 and largest run 4, indices 3..6 are
  // searched, d drops to 1, length 2 is skipped, and index 0 is searched last.
  int32_t d = countOf(set);
  int32_t c = largestOf(set);
  while (d > 0 && c > 0) {
    if (d >= c) {
      int32_t lo = c - 1, hi = 2 * c - 2;
      while (lo <= hi) {
        pollSync(ctx);
        int32_t mid = (lo + hi) / 2;
        ObjectRef element = kelvraGC_GetRefArray(arrayOf(set), mid);
        int32_t r = compare(element);
        if (r == 0) return element;
        if (r > 0) lo = mid + 1; else hi = mid - 1;
      }
      d -= c;
    }
    c /= 2;
  }
  return 0;
}

}  // namespace

ObjectRef kelvraSortedSet_create(ThreadContext* ctx, SortedSetComparator comparator,
                                 SortedSetKeyComparator keyComparator) {
  ObjectRef set = kelvraGC_allocObject(ctx, SORTED_SET_BITMAP, SORTED_SET_WORDS);
  if (set == 0) return 0;
  *setWord(set, SORTED_SET_COUNT) = 0;
  *setWord(set, SORTED_SET_LARGEST_RUN) = 0;
  *setWord(set, SORTED_SET_ARRAY) = 0;
  storeFunction(set, SORTED_SET_COMPARATOR, comparator);
  storeFunction(set, SORTED_SET_KEY_COMPARATOR, keyComparator);
  return set;
}

int32_t kelvraSortedSet_size(ThreadContext* ctx, ObjectRef set) { return countOf(set); }

ObjectRef kelvraSortedSet_find(ThreadContext* ctx, ObjectRef element, ObjectRef set) {
  SortedSetComparator cmp = loadFunction<SortedSetComparator>(set, SORTED_SET_COMPARATOR);
  // Both references stay registered while the search polls and calls the comparator. A release
  // names no object, so each path must release as often as it saved.
  kelvraGC_saveLocal(ctx, element);
  kelvraGC_saveLocal(ctx, set);
  ObjectRef hit = search(ctx, set, [&](ObjectRef e) { return cmp(ctx, element, e); });
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  return hit;
}

ObjectRef kelvraSortedSet_findByKey(ThreadContext* ctx, int32_t key1, int32_t key2, ObjectRef set) {
  SortedSetKeyComparator cmp = loadFunction<SortedSetKeyComparator>(set, SORTED_SET_KEY_COMPARATOR);
  // A set made without a key comparator answers like a set that lacks the key.
  if (cmp == nullptr) return 0;
  kelvraGC_saveLocal(ctx, set);
  ObjectRef hit = search(ctx, set, [&](ObjectRef e) { return cmp(ctx, key1, key2, e); });
  kelvraGC_releaseLocal(ctx);
  return hit;
}

ObjectRef kelvraSortedSet_findWithProbe(ThreadContext* ctx, SortedSetProbe probe, const void* key, ObjectRef set) {
  kelvraGC_saveLocal(ctx, set);
  ObjectRef hit = search(ctx, set, [&](ObjectRef e) { return probe(ctx, key, e); });
  kelvraGC_releaseLocal(ctx);
  return hit;
}

// No test for an equal element is made here, so a caller that wants distinct elements must search
// first, as findOrInsert does.
VmErrorCode kelvraSortedSet_insert(ThreadContext* ctx, ObjectRef element, ObjectRef set) {
  kelvraGC_saveLocal(ctx, element);
  kelvraGC_saveLocal(ctx, set);
  const int32_t n = countOf(set);
  const int32_t m = n + 1;
  ObjectRef array = arrayOf(set);
  int32_t slots = array != 0 ? kelvraGC_arrayLength(array) : 0;
  if (slots < m) {
    // Growth happens when all runs are full, and 2n + 1 slots just fit the next run: with n = 7
    // the new array has 15 slots and the run of length 8 takes 7..14. If the allocation fails, the
    // count and the old array are still untouched.
    int32_t newSlots = 2 * n + 1 > SORTED_SET_FIRST_ARRAY_SLOTS ? 2 * n + 1
                                                                 : SORTED_SET_FIRST_ARRAY_SLOTS;
    ObjectRef grown = kelvraGC_allocRefArray(ctx, newSlots);
    if (grown == 0) {
      kelvraGC_releaseLocal(ctx);
      kelvraGC_releaseLocal(ctx);
      return kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "classes/strings array");
    }
    kelvraGC_saveLocal(ctx, grown);
    array = arrayOf(set);   // the old array may only have been read; it is still the set's
    for (int32_t i = 0; i < slots; i++) {
      pollSync(ctx);
      kelvraGC_SetRefArray(ctx, grown, i, kelvraGC_GetRefArray(array, i));
    }
    kelvraGC_shade(ctx->gcRecord, grown);
    *setWord(set, SORTED_SET_ARRAY) = static_cast<int32_t>(grown);
    kelvraGC_releaseLocal(ctx);
    array = grown;
  }

  *setWord(set, SORTED_SET_COUNT) = m;
  // A new largest run appears when m is a power of two, which n & m == 0 detects: n = 3 and m = 4
  // give 0, while n = 4 and m = 5 give 4 and keep the old length.
  if (n == 0) {
    *setWord(set, SORTED_SET_LARGEST_RUN) = 1;
  } else if ((n & m) == 0) {
    *setWord(set, SORTED_SET_LARGEST_RUN) = m;
  }

  if (m & 1) {
    kelvraGC_SetRefArray(ctx, array, 0, element);
  } else {
    SortedSetComparator cmp = loadFunction<SortedSetComparator>(set, SORTED_SET_COMPARATOR);
    // k is the number of full runs the carry passes through, and f is the start of the run it
    // creates. For m = 4, k is 2 and f is 3: the element goes to 3, is merged with index 0 into
    // 3..4, then with 1..2 into 3..6.
    const int32_t k = __builtin_ctz(static_cast<uint32_t>(m));
    const int32_t f = (1 << k) - 1;
    kelvraGC_SetRefArray(ctx, array, f, element);
    // The accumulated run lies at [f, f + g]; the old run of length g + 1 at [g, 2g].
    for (int32_t g = 0; g <= (1 << (k - 1)) - 1; g = 2 * g + 1) {
      int32_t i = 2 * g;        // next old element, downward to g
      int32_t j = f + g;        // next accumulated element, downward to f
      // Filling from the top keeps unread accumulated elements intact: w starts g + 1 slots above
      // j, and just the g + 1 old elements can close that gap.
      for (int32_t w = f + 2 * g + 1; w >= f; w--) {
        pollSync(ctx);
        array = arrayOf(set);
        ObjectRef t = i >= g ? kelvraGC_GetRefArray(array, i) : 0;
        ObjectRef o = j >= f ? kelvraGC_GetRefArray(array, j) : 0;
        bool takeOld;
        // Zero marks a used-up run, so elements must not be null. On a tie the old element is
        // taken first and ends up above the accumulated one.
        if (t == 0) takeOld = false;
        else if (o == 0) takeOld = true;
        else takeOld = cmp(ctx, t, o) >= 0;
        array = arrayOf(set);
        ObjectRef v;
        if (takeOld) {
          v = t;
          kelvraGC_SetRefArray(ctx, array, i, 0);
          i--;
        } else {
          v = o;
          // The source slot is cleared before the store below, because w equals j once the old run
          // is used up; clearing afterwards would erase the element just placed.
          if (j >= f) kelvraGC_SetRefArray(ctx, array, j, 0);
          j--;
        }
        kelvraGC_SetRefArray(ctx, array, w, v);
      }
    }
  }
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  return VM_OK;
}

VmErrorCode kelvraSortedSet_findOrInsert(ThreadContext* ctx, ObjectRef* element, ObjectRef set) {
  ObjectRef found = kelvraSortedSet_find(ctx, *element, set);
  if (found != 0) {
    *element = found;
    return VM_OK;
  }
  VmErrorCode rc = kelvraSortedSet_insert(ctx, *element, set);
  if (rc != VM_OK) *element = 0;
  return rc;
}

VmErrorCode kelvraSortedSet_intern(ThreadContext* ctx, ObjectRef* element, ObjectRef set) {
  kelvraGC_saveLocal(ctx, set);
  kelvraGC_saveLocal(ctx, *element);
  // The lock covers both the search and the insertion, so two threads interning equal elements
  // cannot both miss and both insert.
  VmErrorCode rc = kelvraClasses_lockObject(ctx, set);
  if (rc == VM_OK) {
    rc = kelvraSortedSet_findOrInsert(ctx, element, set);
    VmErrorCode unlock = kelvraClasses_unlockObject(ctx, set);
    if (unlock != VM_OK) rc = unlock;
  }
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  return rc;
}

void kelvraSortedSet_forEach(ThreadContext* ctx, ObjectRef set, SortedSetCallback callback,
                             void* argument) {
  // Order holds within a run but not across runs: count 6 visits 3..6, then 1..2. The count is
  // read once, so the walk relies on the callback leaving the set's contents alone.
  const int32_t count = countOf(set);
  for (int32_t c = largestOf(set); c > 0; c >>= 1) {
    if ((count & c) == 0) continue;
    for (int32_t i = c - 1; i <= 2 * c - 2; i++) {
      callback(ctx, argument, kelvraGC_GetRefArray(arrayOf(set), i));
    }
  }
}

void kelvraSortedSet_clear(ThreadContext* ctx, ObjectRef set, int32_t limit) {
  *setWord(set, SORTED_SET_COUNT) = 0;
  *setWord(set, SORTED_SET_LARGEST_RUN) = 0;
  ObjectRef array = arrayOf(set);
  if (array == 0) return;
  int32_t slots = kelvraGC_arrayLength(array);
  // An array longer than the limit is dropped; a shorter one is kept for reuse, with its slots
  // nulled so that it no longer holds on to the old elements.
  if (slots > limit) {
    *setWord(set, SORTED_SET_ARRAY) = 0;
    return;
  }
  kelvraGC_saveLocal(ctx, set);
  for (int32_t i = 0; i < slots; i++) {
    pollSync(ctx);
    kelvraGC_SetRefArray(ctx, arrayOf(set), i, 0);
  }
  kelvraGC_releaseLocal(ctx);
}
