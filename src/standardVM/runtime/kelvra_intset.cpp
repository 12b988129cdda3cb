// Sorted int sets. An insertion is a binary-counter increment: the new value and the runs the carry
// passes through (sizes 1, 2, ..., smallest first) are merged into the run the carry creates, each
// merge writing from the high end of the target downwards so that it works in place.
#include "kelvra_intset.h"

#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_threads.h"


namespace {

inline void pollSync(ThreadContext* ctx) {
  if (KELVRA_UNLIKELY(ctx->state != 0)) kelvraScheduler_syncPointFull(ctx);
}

inline int32_t* word(ObjectRef set, int32_t n) { return kelvraGCBlocks::objectWord(set, n); }
inline int32_t countOf(ObjectRef set) { return *word(set, INT_SET_COUNT); }
inline ObjectRef arrayOf(ObjectRef set) { return static_cast<ObjectRef>(*word(set, INT_SET_ARRAY)); }

}  // namespace

ObjectRef kelvraIntSet_create(ThreadContext* ctx) {
  ObjectRef set = kelvraGC_allocObject(ctx, INT_SET_BITMAP, INT_SET_WORDS);
  if (set == 0) return 0;
  *word(set, INT_SET_COUNT) = 0;
  *word(set, INT_SET_LARGEST_RUN) = 0;
  *word(set, INT_SET_ARRAY) = 0;
  return set;
}

int32_t kelvraIntSet_size(ObjectRef set) { return countOf(set); }

int32_t kelvraIntSet_contains(ThreadContext* ctx, ObjectRef set, int32_t value) {
  int32_t n = countOf(set);
  int32_t r = *word(set, INT_SET_LARGEST_RUN);
  while (n > 0 && r > 0) {
    pollSync(ctx);
    if (n >= r) {
      ObjectRef array = arrayOf(set);
      int32_t lo = r - 1;
      int32_t hi = 2 * r - 2;
      while (lo <= hi) {
        pollSync(ctx);
        int32_t mid = lo + (hi - lo) / 2;
        int32_t e = kelvraGC_GetArray32(array, mid);
        if (e == value) return 1;
        if (e < value) lo = mid + 1; else hi = mid - 1;
        array = arrayOf(set);
      }
      n -= r;
    }
    r /= 2;
  }
  return 0;
}

VmErrorCode kelvraIntSet_add(ThreadContext* ctx, ObjectRef set, int32_t value) {
  if (kelvraIntSet_contains(ctx, set, value)) return VM_OK;
  const int32_t c = countOf(set);
  const int32_t m = c + 1;
  ObjectRef array = arrayOf(set);
  const int32_t length = array != 0 ? kelvraGC_arrayLength(array) : 0;
  if (length < m) {
    kelvraGC_saveLocal(ctx, set);
    const int32_t newLength = 2 * c < 5 ? INT_SET_FIRST_ARRAY_LENGTH : 2 * c + 1;
    ObjectRef grown = kelvraGC_allocArray32(ctx, newLength);
    if (grown == 0) {
      kelvraGC_releaseLocal(ctx);
      return kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "classes/strings array");
    }
    kelvraGC_saveLocal(ctx, grown);
    for (int32_t i = 0; i < length; i++) {
      pollSync(ctx);
      kelvraGC_SetArray32(grown, i, kelvraGC_GetArray32(arrayOf(set), i));
    }
    kelvraGC_shade(ctx->gcRecord, grown);
    *word(set, INT_SET_ARRAY) = static_cast<int32_t>(grown);
    kelvraGC_releaseLocal(ctx);
    kelvraGC_releaseLocal(ctx);
    array = grown;
  }
  *word(set, INT_SET_COUNT) = m;
  if ((m & c) == 0) *word(set, INT_SET_LARGEST_RUN) = m;   // m is a power of two
  const int32_t k = __builtin_ctz(static_cast<uint32_t>(m));
  const int32_t f = (1 << k) - 1;        // start of the run the carry creates
  kelvraGC_SetArray32(array, f, value);
  // The accumulated run [f, f + len - 1] absorbs the old run of size len at [len - 1, 2 len - 2].
  for (int32_t len = 1; len < (1 << k); len *= 2) {
    int32_t i = 2 * len - 2;      // next old element, downwards to len - 1
    int32_t j = f + len - 1;      // next accumulated element, downwards to f
    for (int32_t w = f + 2 * len - 1; w >= f; w--) {
      pollSync(ctx);
      array = arrayOf(set);
      bool takeOld;
      if (i < len - 1) takeOld = false;
      else if (j < f) takeOld = true;
      else takeOld = kelvraGC_GetArray32(array, i) > kelvraGC_GetArray32(array, j);
      int32_t v = takeOld ? kelvraGC_GetArray32(array, i--) : kelvraGC_GetArray32(array, j--);
      kelvraGC_SetArray32(array, w, v);
    }
  }
  return VM_OK;
}

void kelvraIntSet_clear(ThreadContext* ctx, ObjectRef set, int32_t limit) {
  *word(set, INT_SET_COUNT) = 0;
  *word(set, INT_SET_LARGEST_RUN) = 0;
  ObjectRef array = arrayOf(set);
  if (array != 0 && kelvraGC_arrayLength(array) > limit) *word(set, INT_SET_ARRAY) = 0;
}
