// Memory areas (immortal and scoped memory) and the scope stack. Areas are carved out of one
// rooted backing run of blocks set aside at start-up: each javax/realtime/MemoryArea owns a slot of
// the 256-slot table, a stretch of backing blocks and a bump counter. Allocation in an area is a
// counter bump and the zeroing of one block, with no pacing. Freed stretches go back to an
// address-ordered free list of backing ranges.
#include "kelvra_scope.h"

#include <cstring>

#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_threads.h"


namespace {

using namespace kelvraGCBlocks;

// Called once per pass by the loops here that walk blocks, slots or lists, so a pending request is
// answered within one pass instead of after the whole walk.
inline void pollSync(ThreadContext* ctx) {
  if (KELVRA_UNLIKELY(ctx->state != 0)) kelvraScheduler_syncPointFull(ctx);
}

inline int32_t& field(ObjectRef obj, int32_t n) { return *kelvraGCBlocks::objectWord(obj, n); }
inline ObjectRef refField(ObjectRef obj, int32_t n) { return static_cast<ObjectRef>(field(obj, n)); }

// Looks the descriptor up anew for each block, as a stretch may run over blocks of more than one
// descriptor. A count of 0 touches nothing.
void clearBitmaps(GcRecord* gc, ThreadContext* ctx, ObjectRef first, int32_t count) {
  for (int32_t i = 0; i < count; i++) {
    pollSync(ctx);
    ObjectRef b = first + static_cast<ObjectRef>(i);
    descriptorOf(gc, b)->bitmaps[slotOf(gc, b)] = 0;
  }
}

// Clears the table entry only while it still holds this area, so a stale number cannot free a slot
// that another area has taken since. An index of -1 is ignored.
void freeSlot(GcRecord* gc, ObjectRef area) {
  int32_t index = field(area, MEMAREA_INDEX);
  if (index >= 0 && index < GC_MEMORY_AREA_SLOTS && gc->memoryAreaSlots[index] == area) {
    gc->memoryAreaSlots[index] = 0;
  }
}

// Area free-list ranges use the same words as heap free ranges: 3 length, 4 next, 5 previous.
void unlinkAreaRange(GcRecord* gc, ObjectRef r) {
  ObjectRef next = rangeNext(r), prev = rangePrev(r);
  if (prev != 0) rangeNext(prev) = next; else gc->areaFreeHead = next;
  if (next != 0) rangePrev(next) = prev;
}

}  // namespace

// Tries the number left in the area first and scans from slot 0 only when that fails, storing the
// number found in the area. Returns -1 with the area unchanged when all 256 slots are taken.
int32_t kelvraGC_assignAreaSlot(ThreadContext* ctx, ObjectRef area) {
  GcRecord* gc = ctx->gcRecord;
  int32_t index = field(area, MEMAREA_INDEX);
  // An area keeps its slot number only while the table still has that slot free or holds the
  // area itself; a number whose slot went to another area meanwhile is not reused.
  if (index >= 0 && index < GC_MEMORY_AREA_SLOTS &&
      (gc->memoryAreaSlots[index] == 0 || gc->memoryAreaSlots[index] == area)) {
    gc->memoryAreaSlots[index] = area;
    return index;
  }
  for (int32_t i = 0; i < GC_MEMORY_AREA_SLOTS; i++) {
    pollSync(ctx);
    if (gc->memoryAreaSlots[i] == 0) {
      gc->memoryAreaSlots[i] = area;
      field(area, MEMAREA_INDEX) = i;
      return i;
    }
  }
  return -1;
}

void kelvraGC_linkMemoryArea(ThreadContext* ctx, ObjectRef area) {
  GcRecord* gc = ctx->gcRecord;
  ObjectRef head = gc->memoryAreaList;
  field(area, MEMAREA_PREV) = 0;
  field(area, MEMAREA_NEXT) = static_cast<int32_t>(head);
  if (head != 0) field(head, MEMAREA_PREV) = static_cast<int32_t>(area);
  gc->memoryAreaList = area;
}

void kelvraGC_unlinkMemoryArea(ThreadContext* ctx, ObjectRef area) {
  GcRecord* gc = ctx->gcRecord;
  ObjectRef next = refField(area, MEMAREA_NEXT), prev = refField(area, MEMAREA_PREV);
  if (prev != 0) field(prev, MEMAREA_NEXT) = static_cast<int32_t>(next);
  else if (gc->memoryAreaList == area) gc->memoryAreaList = next;
  if (next != 0) field(next, MEMAREA_PREV) = static_cast<int32_t>(prev);
  field(area, MEMAREA_NEXT) = 0;
  field(area, MEMAREA_PREV) = 0;
}

// Joins a range with its successor in the list when the two touch: range 100 of length 8 followed
// by range 108 becomes one range, while a successor at 109 stays separate. Needs an
// address-ordered list with both links set.
void kelvraGC_mergeAreaRange(ObjectRef range) {
  ObjectRef next = rangeNext(range);
  if (next == 0 || range + static_cast<ObjectRef>(rangeLength(range)) != next) return;
  rangeLength(range) += rangeLength(next);
  ObjectRef after = rangeNext(next);
  rangeNext(range) = after;
  if (after != 0) rangePrev(after) = range;
}

// Takes the slot before it looks for blocks, so a full table is reported without touching the free
// list. With n of 0 the area gets no blocks and takeAreaBlock refuses its first request.
int32_t kelvraGC_createMemoryArea(ThreadContext* ctx, int32_t n, ObjectRef area) {
  GcRecord* gc = ctx->gcRecord;
  int32_t slot = kelvraGC_assignAreaSlot(ctx, area);
  if (slot < 0) return MEMAREA_TOO_MANY_MEMAREAS;
  ObjectRef first = 0;
  if (n > 0) {
    ObjectRef r = gc->areaFreeHead;
    // First fit: the walk stops at the lowest range that is long enough, even if a later one would
    // fit exactly.
    while (r != 0 && rangeLength(r) < n) {
      pollSync(ctx);
      r = rangeNext(r);
    }
    if (r == 0) {
      // Only the table entry is given back. The number stays in the area, and assignAreaSlot takes
      // it again on a retry if the slot is still free.
      gc->memoryAreaSlots[slot] = 0;
      return MEMAREA_OUT_OF_MEMORY;
    }
    if (rangeLength(r) == n) {
      unlinkAreaRange(gc, r);
      first = r;
    } else {
      // Cuts the stretch from the end of the range, so the range keeps its address and its links
      // need no change. For n = 4 and range 100 of length 10, the range shrinks to 6 and the
      // stretch starts at 106.
      rangeLength(r) -= n;
      first = r + static_cast<ObjectRef>(rangeLength(r));
    }
  }
  kelvraGC_shadeBlock(gc, first);
  field(area, MEMAREA_FIRST_BLOCK) = static_cast<int32_t>(first);
  kelvraGC_linkMemoryArea(ctx, area);
  field(area, MEMAREA_NUM_BLOCKS) = n;
  field(area, MEMAREA_ALLOCATED_BLOCKS) = 0;
  return MEMAREA_ALLOCATION_OK;
}

// Empties the area but keeps its blocks, slot and list place. The cost follows the blocks handed
// out, not the size of the area; their contents can stay, because takeAreaBlock zeroes each block
// when it hands it out again.
void kelvraGC_resetMemoryArea(ThreadContext* ctx, ObjectRef area) {
  ObjectRef first = refField(area, MEMAREA_FIRST_BLOCK);
  if (first == 0) return;
  clearBitmaps(ctx->gcRecord, ctx, first, field(area, MEMAREA_ALLOCATED_BLOCKS));
  field(area, MEMAREA_ALLOCATED_BLOCKS) = 0;
}

void kelvraGC_destroyMemoryArea(ThreadContext* ctx, ObjectRef area) {
  GcRecord* gc = ctx->gcRecord;
  // The order matters: the reset needs the first block and the counter, which are cleared at the
  // end, and freeSlot needs the index, which the next lines overwrite with -1.
  kelvraGC_resetMemoryArea(ctx, area);
  freeSlot(gc, area);
  field(area, MEMAREA_INDEX) = -1;
  kelvraGC_unlinkMemoryArea(ctx, area);
  ObjectRef first = refField(area, MEMAREA_FIRST_BLOCK);
  int32_t count = field(area, MEMAREA_NUM_BLOCKS);
  if (first != 0 && count > 0) {
    // Find the last range below the stretch; link the stretch after it (or at the head).
    ObjectRef prev = 0, next = gc->areaFreeHead;
    while (next != 0 && next < first) {
      pollSync(ctx);
      prev = next;
      next = rangeNext(next);
    }
    // The range header lives in the first block of the freed stretch itself, so the list needs no
    // storage of its own.
    rangeLength(first) = count;
    rangeNext(first) = next;
    rangePrev(first) = prev;
    if (next != 0) rangePrev(next) = first;
    if (prev != 0) rangeNext(prev) = first; else gc->areaFreeHead = first;
    // Merges upwards first, then from prev, so a stretch between two free ranges ends as one. With
    // 100 of length 4, the stretch 104 of length 6 and 110 of length 5, the first call makes 104
    // of length 11 and the second 100 of length 15.
    kelvraGC_mergeAreaRange(first);
    if (prev != 0) kelvraGC_mergeAreaRange(prev);
  }
  field(area, MEMAREA_FIRST_BLOCK) = 0;
  // A limit of -1 lies below the counter of 0, so takeAreaBlock returns 0 for an area that has
  // been destroyed.
  field(area, MEMAREA_NUM_BLOCKS) = -1;
  field(area, MEMAREA_ALLOCATED_BLOCKS) = 0;
}

// Gives the area a slot and a list place but takes no blocks from the free list; the words for its
// first block and sizes are not set here.
int32_t kelvraGC_registerMemoryArea(ThreadContext* ctx, ObjectRef area) {
  if (kelvraGC_assignAreaSlot(ctx, area) < 0) return MEMAREA_TOO_MANY_MEMAREAS;
  kelvraGC_linkMemoryArea(ctx, area);
  return MEMAREA_ALLOCATION_OK;
}

// Counterpart of registerMemoryArea. It clears the bitmaps of the blocks counted in the backing,
// but does not put the stretch on the area free list as destroyMemoryArea does.
void kelvraGC_unregisterMemoryArea(ThreadContext* ctx, ObjectRef area) {
  GcRecord* gc = ctx->gcRecord;
  ObjectRef first = refField(area, MEMAREA_FIRST_BLOCK);
  if (first != 0) {
    clearBitmaps(gc, ctx, first, field(area, MEMAREA_ALLOCATED_IN_BACKING));
    field(area, MEMAREA_ALLOCATED_IN_BACKING) = 0;
  }
  freeSlot(gc, area);
  field(area, MEMAREA_INDEX) = -1;
  kelvraGC_unlinkMemoryArea(ctx, area);
  field(area, MEMAREA_FIRST_BLOCK) = 0;
  field(area, MEMAREA_NUM_BLOCKS) = -1;
  field(area, MEMAREA_ALLOCATED_BLOCKS) = 0;
}

namespace {

// Hands out block first + used: with first block 500 and a counter of 3, the result is 503 and the
// counter becomes 4. Returns 0 once the counter reaches the limit, with nothing changed. The two
// word numbers choose which counter and limit apply, so both kinds of area share this code.
ObjectRef takeAreaBlock(ThreadContext* ctx, ObjectRef area, int32_t counterWord, int32_t limitWord,
                        uint8_t bitmap) {
  int32_t used = field(area, counterWord);
  if (used >= field(area, limitWord)) return 0;
  ObjectRef b = refField(area, MEMAREA_FIRST_BLOCK) + static_cast<ObjectRef>(used);
  field(area, counterWord) = used + 1;
  GcRecord* gc = ctx->gcRecord;
  descriptorOf(gc, b)->bitmaps[slotOf(gc, b)] = bitmap;
  std::memset(blockWords(b), 0, 32);
  return b;
}

}  // namespace

// Reads allocationArea without testing it for 0, so it may be called only while an area is
// current.
ObjectRef kelvraGC_allocAreaBlock(ThreadContext* ctx, uint8_t bitmap) {
  return takeAreaBlock(ctx, ctx->allocationArea, MEMAREA_ALLOCATED_BLOCKS, MEMAREA_NUM_BLOCKS, bitmap);
}

// Counts in the backing words, the same counter that unregisterMemoryArea uses to find the bitmaps
// to clear.
ObjectRef kelvraGC_allocStackedAreaBlock(ThreadContext* ctx, uint8_t bitmap) {
  return takeAreaBlock(ctx, ctx->allocationArea, MEMAREA_ALLOCATED_IN_BACKING, MEMAREA_BACKING_SIZE,
                       bitmap);
}

// ---------------------------------------------------------------------------------------------
// Scope stack
// ---------------------------------------------------------------------------------------------

void kelvraScope_setStackArrayClass(ThreadContext* ctx, ObjectRef arrayClass) {
  // Needed before the first push of a thread without a stack: newStackArray has no old array to
  // copy the class from then, and fails without this one.
  ctx->gcRecord->scopeStackArrayClass = arrayClass;
}

// The depth counts entries, so the current area is at depth - 1; an empty stack gives 0, the heap.
// The allocators read only this cached value, so each change of the depth or the top entry must be
// followed by this call.
void kelvraScope_refreshAllocationArea(ThreadContext* ctx) {
  ObjectRef thread = ctx->threadObject;
  if (thread == 0) return;
  int32_t top = field(thread, THREAD_SCOPE_STACK_TOP);
  ObjectRef stack = refField(thread, THREAD_SCOPE_STACK);
  ctx->allocationArea = (top >= 1 && stack != 0) ? kelvraGC_GetRefArray(stack, top - 1) : 0;
}

namespace {

// A new scope-stack array of `length` elements, allocated in the area that holds the Thread object
// when that area is not the heap, else in the heap; 0 when it cannot be had.
ObjectRef newStackArray(ThreadContext* ctx, ObjectRef thread, ObjectRef oldStack, int32_t length) {
  GcRecord* gc = ctx->gcRecord;
  ObjectRef cls = oldStack != 0 ? refField(oldStack, 1) : gc->scopeStackArrayClass;
  if (cls == 0) return 0;
  // The low byte of word 2 names the slot of the area that holds an object; the 256 slots fit it
  // exactly.
  int32_t threadSlot = field(thread, 2) & 0xFF;
  ObjectRef holder = gc->memoryAreaSlots[threadSlot];
  ObjectRef target = (holder != 0 && field(holder, MEMAREA_SCOPE_STACK_INDEX) != 0) ? holder : 0;
  ObjectRef saved = ctx->allocationArea;
  // The allocator takes its target from the context, so the current area is swapped for the call
  // and put back before the result is tested, on failure too.
  ctx->allocationArea = target;
  ObjectRef array = kelvraGC_allocRefArray(ctx, length);
  ctx->allocationArea = saved;
  if (array == 0) return 0;
  kelvraGC_shade(gc, cls);
  field(array, 1) = static_cast<int32_t>(cls);
  int32_t tag = target != 0 ? field(target, MEMAREA_INDEX) & 0xFF : 0;
  // Tags the new array with its own area in the same low byte, leaving the other bits of the word
  // as they were.
  field(array, 2) = (field(array, 2) & ~0xFF) | tag;
  return array;
}

}  // namespace

// Returns the entry it overwrites, which the caller passes to popArea to restore it. This matters
// after setDepth lowered the depth: going from 3 to 1 and pushing overwrites slot 1, which is
// needed again when the depth returns to 3.
ObjectRef kelvraScope_pushArea(ThreadContext* ctx, ObjectRef area) {
  ObjectRef thread = ctx->threadObject;
  if (thread == 0) return 0;
  if (area != 0) ctx->plainAllocation = 0;
  ObjectRef stack = refField(thread, THREAD_SCOPE_STACK);
  int32_t top = field(thread, THREAD_SCOPE_STACK_TOP);
  if (stack == 0 && top != 0) kelvra_throwOutOfMemErr(ctx);
  int32_t length = stack != 0 ? kelvraGC_arrayLength(stack) : 0;
  // The first push makes 3 entries, and later growth gives 9, then 21.
  if (stack == 0 || top >= length) {
    // Allocation and polls can let the collector run, so the references are saved as locals
    // meanwhile. Each save needs its release: three on the failure path, four once the new array
    // is saved too.
    kelvraGC_saveLocal(ctx, area);
    kelvraGC_saveLocal(ctx, thread);
    kelvraGC_saveLocal(ctx, stack);
    ObjectRef grown = newStackArray(ctx, thread, stack, 2 * length + 3);
    if (grown == 0) {
      kelvraGC_releaseLocal(ctx);
      kelvraGC_releaseLocal(ctx);
      kelvraGC_releaseLocal(ctx);
      kelvra_throwOutOfMemErr(ctx);
    }
    kelvraGC_saveLocal(ctx, grown);
    for (int32_t i = 0; i < length; i++) {
      pollSync(ctx);
      kelvraGC_SetRefArray(ctx, grown, i, kelvraGC_GetRefArray(stack, i));
    }
    kelvraGC_shade(ctx->gcRecord, grown);
    field(thread, THREAD_SCOPE_STACK) = static_cast<int32_t>(grown);
    kelvraGC_releaseLocal(ctx);
    kelvraGC_releaseLocal(ctx);
    kelvraGC_releaseLocal(ctx);
    kelvraGC_releaseLocal(ctx);
    stack = grown;
  }
  ObjectRef result = kelvraGC_GetRefArray(stack, top);
  kelvraGC_SetRefArray(ctx, stack, top, area);
  field(thread, THREAD_SCOPE_STACK_TOP) = top + 1;
  kelvraScope_refreshAllocationArea(ctx);
  return result;
}

// Writes value into the slot it leaves. The entry pushArea returned restores the earlier state,
// and 0 drops the reference to the popped area.
ObjectRef kelvraScope_popArea(ThreadContext* ctx, ObjectRef value) {
  ObjectRef thread = ctx->threadObject;
  if (thread == 0) return 0;
  int32_t top = field(thread, THREAD_SCOPE_STACK_TOP) - 1;
  field(thread, THREAD_SCOPE_STACK_TOP) = top;
  ObjectRef stack = refField(thread, THREAD_SCOPE_STACK);
  ObjectRef result = 0;
  if (stack != 0 && top >= 0) {
    result = kelvraGC_GetRefArray(stack, top);
    kelvraGC_SetRefArray(ctx, stack, top, value);
  }
  kelvraScope_refreshAllocationArea(ctx);
  return result;
}

// Moves the depth without touching the entries, so those above a lowered depth survive. The
// returned old depth lets the caller go back; the new depth is not checked against the array
// length.
int32_t kelvraScope_setDepth(ThreadContext* ctx, int32_t depth) {
  ObjectRef thread = ctx->threadObject;
  if (thread == 0) return 0;
  int32_t old = field(thread, THREAD_SCOPE_STACK_TOP);
  field(thread, THREAD_SCOPE_STACK_TOP) = depth;
  kelvraScope_refreshAllocationArea(ctx);
  return old;
}
