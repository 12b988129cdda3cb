// The heap verifier: checks the chunk's block states and descriptors, runs, the free-range list,
// grey links, reference words, the root list, and the shapes of single objects and arrays.
#include <cstdarg>
#include <cstdio>

#include "kelvra_gc.h"

namespace {

struct Report {
  char* message;
  int32_t capacity;
  int32_t faults;
};

void fault(Report& r, const char* format, ...) __attribute__((format(printf, 2, 3)));
void fault(Report& r, const char* format, ...) {
  if (r.faults++ == 0 && r.message != nullptr && r.capacity > 0) {
    va_list args;
    va_start(args, format);
    vsnprintf(r.message, size_t(r.capacity), format, args);
    va_end(args);
  }
}

struct Span {
  ObjectRef first;
  ObjectRef end;   // one past the last block in use (the end marker included)
  bool contains(ObjectRef b) const { return b >= first && b < end; }
};

bool isAllocated(uint32_t state) {
  return (state & BLOCK_COLOUR_MASK) != 0;
}

// Walks the free-range list: links, order, bounds and the hints.
void checkFreeList(const GcRecord* gc, const Span& span, Report& r) {
  ObjectRef prev = 0, range = gc->freeHead;
  bool largestSeen = gc->largestRange == 0, sweepSeen = gc->sweepRange == 0;
  uint32_t steps = 0;
  while (range != 0) {
    if (++steps > span.end - span.first) {
      fault(r, "free-range list does not end");
      return;
    }
    if (!span.contains(range)) {
      fault(r, "free range %u lies outside the heap", range);
      return;
    }
    const FreeRange* fr = kelvraGC_range(range);
    if (fr->previous != prev) fault(r, "free range %u: previous %u, expected %u", range, fr->previous, prev);
    if (fr->length <= 0 || range + uint32_t(fr->length) > span.end - 1)
      fault(r, "free range %u has a bad length %d", range, fr->length);
    if (prev != 0 && range < prev + uint32_t(kelvraGC_range(prev)->length))
      fault(r, "free range %u overlaps or precedes range %u", range, prev);
    largestSeen |= range == gc->largestRange;
    sweepSeen |= range == gc->sweepRange;
    prev = range;
    range = fr->next;
  }
  if (gc->freeTail != prev) fault(r, "free-range tail %u, expected %u", gc->freeTail, prev);
  if (!largestSeen) fault(r, "largest-range hint %u is not a free range", gc->largestRange);
  if (!sweepSeen) fault(r, "sweep range %u is not a free range", gc->sweepRange);
}

void checkRootList(const GcRecord* gc, const Span& span, Report& r) {
  ObjectRef head = gc->rootList;
  if (head == 0) return;
  ObjectRef node = head;
  uint32_t steps = 0;
  do {
    if (++steps > span.end - span.first) {
      fault(r, "root list does not return to its head");
      return;
    }
    ObjectRef next = kelvraGC_words(node)[1];
    if (!span.contains(next)) {
      fault(r, "root list node %u links outside the heap (%u)", node, next);
      return;
    }
    if (kelvraGC_words(next)[2] != node) fault(r, "root list node %u: previous link is not %u", next, node);
    if (!(kelvraGC_blockState(gc, next) & BLOCK_HEAD)) fault(r, "root list node %u is not a head block", next);
    node = next;
  } while (node != head);
}

}  // namespace

int32_t kelvraGC_checkHeap(const GcRecord* gc, char* message, int32_t capacity) {
  Report r{message, capacity, 0};
  if (message != nullptr && capacity > 0) message[0] = 0;
  const HeapChunk* chunk = gc->chunk;
  if (chunk == nullptr) {
    fault(r, "heap has no chunk");
    return r.faults;
  }
  if (chunk->usedBlocks == 0 || chunk->usedBlocks > chunk->reservedBlocks) {
    fault(r, "chunk uses %u of %u blocks", chunk->usedBlocks, chunk->reservedBlocks);
    return r.faults;
  }
  if (uint32_t(gc->totalBlocks) != chunk->usedBlocks)
    fault(r, "total blocks %d, chunk uses %u", gc->totalBlocks, chunk->usedBlocks);
  Span span{kelvraGC_chunkFirstRef(chunk), kelvraGC_chunkFirstRef(chunk) + chunk->usedBlocks};
  checkFreeList(gc, span, r);

  bool greyEmpty = gc->greyHead == 1;
  ObjectRef range = gc->freeHead;
  uint32_t rangeSteps = 0;
  uint32_t previous = BLOCK_END_MARKER;   // state of the block before
  for (ObjectRef b = span.first; b < span.end; b++) {
    uint32_t state = kelvraGC_blockState(gc, b);
    if (((b - span.first) & 7) == 0 && greyEmpty && kelvraGC_descriptor(gc, b)->greyLink != 0)
      fault(r, "group of block %u has a grey link while the grey list is empty", b);
    if (b == span.end - 1) {
      if (state != BLOCK_END_MARKER) fault(r, "last block %u has state %u, not the end marker", b, state);
      break;
    }
    if (range != 0 && b == range && rangeSteps++ < chunk->usedBlocks) {
      int32_t length = kelvraGC_range(range)->length;
      for (int32_t i = 0; i < length && b + uint32_t(i) < span.end - 1; i++)
        if (kelvraGC_blockState(gc, b + uint32_t(i)) != BLOCK_FREE)
          fault(r, "block %u of free range %u is not free", b + uint32_t(i), range);
      if (length > 0) b += uint32_t(length) - 1;
      range = kelvraGC_range(range)->next;
      previous = BLOCK_FREE;
      continue;
    }
    switch (state) {
      case BLOCK_FREE:
        fault(r, "free block %u lies in no free range", b);
        break;
      case BLOCK_END_MARKER:
        fault(r, "end marker at %u before the end of the heap", b);
        break;
      case 7:
      case 15:
        fault(r, "head block %u has the grey colour", b);
        break;
      case BLOCK_RUN_FIRST: {
        uint32_t n = kelvraGC_words(b)[3];
        if (n == 0 || b + n > span.end - 1) {
          fault(r, "uninitialised run at %u has a bad length %u", b, n);
          break;
        }
        for (uint32_t i = 1; i < n; i++) {
          uint32_t s = kelvraGC_blockState(gc, b + i);
          if (s != BLOCK_FREE && s != BLOCK_RUN_REST) fault(r, "block %u of run %u has state %u", b + i, b, s);
        }
        b += n - 1;
        state = BLOCK_RUN_REST;
        break;
      }
      case BLOCK_RUN_REST:
        if (previous == BLOCK_FREE || previous == BLOCK_END_MARKER)
          fault(r, "run block %u follows no run", b);
        break;
      default:
        break;
    }
    if (greyEmpty && (state & BLOCK_COLOUR_MASK) == BLOCK_GREY && !(state & BLOCK_HEAD))
      fault(r, "block %u is grey while the grey list is empty", b);
    if ((previous & BLOCK_CONTINUES) && isAllocated(previous) &&
        (!isAllocated(state) || (state & BLOCK_HEAD)))
      fault(r, "block %u follows a continuing block but has state %u", b, state);
    if (isAllocated(state)) {
      uint32_t* w = kelvraGC_words(b);
      uint8_t bitmap = *kelvraGC_bitmap(gc, b);
      bool head = (state & BLOCK_HEAD) != 0;
      if (head && greyEmpty) {
        int32_t cw = int32_t(w[OBJ_COLLECTOR_WORD]);
        if (cw != 0 && cw != -1 && cw != 1) fault(r, "head block %u has collector word %d", b, cw);
      }
      for (int32_t k = head ? 1 : 0; k < 8; k++)
        if ((bitmap >> k & 1) && w[k] != 0 && !span.contains(w[k]))
          fault(r, "word %d of block %u refers outside the heap (%u)", k, b, w[k]);
    }
    previous = state;
  }
  if (range != 0) fault(r, "free range %u was not met in the heap walk", range);
  checkRootList(gc, span, r);
  return r.faults;
}

int32_t kelvraGC_checkObjectShape(const GcRecord* gc, ObjectRef object, int32_t words, char* message,
                                  int32_t capacity) {
  Report r{message, capacity, 0};
  if (message != nullptr && capacity > 0) message[0] = 0;
  Span span{kelvraGC_chunkFirstRef(gc->chunk), kelvraGC_chunkFirstRef(gc->chunk) + gc->chunk->usedBlocks};
  if (!span.contains(object) || !(kelvraGC_blockState(gc, object) & BLOCK_HEAD)) {
    fault(r, "object %u is not a head block of the heap", object);
    return r.faults;
  }
  for (int32_t n = 7; n < words; n++) {
    // Follow the path of the addressing rule, checking each link on the way.
    int32_t k = 1;
    while (int64_t(n) > 6 * (int64_t(1) << k)) k++;
    int64_t half = int64_t(1) << (k - 1);
    int64_t rr = n - 6 * half - 1;
    uint64_t p = ((int64_t(1) << k) <= 7 && rr >= 8 * half - 8) ? uint64_t((rr & 7) + (int64_t(1) << k))
                                                                  : uint64_t((8 * half - 1 - rr) ^ 7);
    ObjectRef cur = object;
    int32_t pos = 7;
    for (int32_t step = k; step >= 1; step--) {
      ObjectRef child = kelvraGC_words(cur)[pos];
      if (!(*kelvraGC_bitmap(gc, cur) >> pos & 1)) fault(r, "link word %d of block %u lacks its bitmap bit", pos, cur);
      if (!span.contains(child)) {
        fault(r, "word %d of object %u: link %d of block %u is %u", n, object, pos, cur, child);
        return r.faults;
      }
      uint32_t s = kelvraGC_blockState(gc, child);
      if (child != cur && (!isAllocated(s) || (s & BLOCK_HEAD)))
        fault(r, "word %d of object %u: block %u has state %u", n, object, child, s);
      cur = child;
      int32_t j = step - 1;
      pos = step > 1 ? (3 * j >= 64 ? 0 : int32_t((p >> (3 * j)) & 7)) : int32_t(p & 7);
    }
  }
  return r.faults;
}

int32_t kelvraGC_checkArrayShape(const GcRecord* gc, ObjectRef array, int32_t shift, int32_t isReference,
                                 char* message, int32_t capacity) {
  Report r{message, capacity, 0};
  if (message != nullptr && capacity > 0) message[0] = 0;
  Span span{kelvraGC_chunkFirstRef(gc->chunk), kelvraGC_chunkFirstRef(gc->chunk) + gc->chunk->usedBlocks};
  if (!span.contains(array) || !(kelvraGC_blockState(gc, array) & BLOCK_HEAD)) {
    fault(r, "array %u is not a head block of the heap", array);
    return r.faults;
  }
  int64_t n = kelvraGC_arrayLength(array);
  int32_t depth = kelvraGC_arrayDepth(array);
  int64_t dataWords = shift == 0 ? (n + 3) / 4 : shift == 1 ? (n + 1) / 2 : shift == 2 ? n : 2 * n;
  if (depth == 0) {
    int64_t blocks = dataWords <= 4 ? 1 : (dataWords + 3) / 8 + 1;
    for (int64_t i = 0; i < blocks; i++) {
      ObjectRef b = array + ObjectRef(i);
      if (!span.contains(b)) {
        fault(r, "contiguous array %u runs past the heap", array);
        return r.faults;
      }
      uint32_t s = kelvraGC_blockState(gc, b);
      bool continues = (s & BLOCK_CONTINUES) != 0;
      if (!isAllocated(s) || (i > 0 && (s & BLOCK_HEAD)) || continues != (i + 1 < blocks))
        fault(r, "block %u of contiguous array %u has state %u", b, array, s);
      if (i > 0 && *kelvraGC_bitmap(gc, b) != (isReference ? 0xFF : 0))
        fault(r, "block %u of contiguous array %u has bitmap %u", b, array, *kelvraGC_bitmap(gc, b));
    }
    return r.faults;
  }
  if ((int64_t(4) << (3 * depth)) < dataWords) fault(r, "array %u of %lld words is too deep/shallow (%d)", array,
                                                    (long long)dataWords, depth);
  if ((*kelvraGC_bitmap(gc, array) & 0xF0) != 0xF0) fault(r, "array %u: root links lack bitmap bits", array);
  // Every leaf that holds data must be reachable; inner nodes carry 0xFF, leaves 0 or 0xFF.
  int64_t leaves = (dataWords + 7) / 8;
  for (int64_t leaf = 0; leaf < leaves; leaf++) {
    int64_t w = leaf * 8;
    ObjectRef cur = array;
    uint32_t* words = kelvraGC_words(array) + ARRAY_DATA_WORD;
    for (int32_t level = depth; level >= 1; level--) {
      int64_t c = w >> (3 * level);
      ObjectRef child = words[c];
      w -= c << (3 * level);
      uint32_t s = span.contains(child) ? kelvraGC_blockState(gc, child) : 0;
      if (!span.contains(child) || !isAllocated(s) || (s & BLOCK_HEAD)) {
        fault(r, "array %u: leaf %lld unreachable below block %u (link %u)", array, (long long)leaf, cur, child);
        return r.faults;
      }
      uint8_t expected = level > 1 ? 0xFF : (isReference ? 0xFF : 0);
      if (*kelvraGC_bitmap(gc, child) != expected)
        fault(r, "array %u: block %u has bitmap %u, expected %u", array, child, *kelvraGC_bitmap(gc, child), expected);
      cur = child;
      words = kelvraGC_words(child);
    }
  }
  return r.faults;
}
