// Object and array layouts: the object word addressing rule, object trees with folding,
// contiguous and tree arrays, bit sets and the resizing of reference arrays.
#include <cstring>

#include "kelvra_gc.h"
#include "kelvra_monitor.h"
#include "kelvra_print.h"

namespace {

using kelvraGCLayout::WordPath;
using kelvraGCLayout::wordPath;

// Link position of the path's step j (k - 1 down to 1); 0 beyond the value's digits.
inline int32_t pathDigit(uint64_t p, int32_t j) { return 3 * j >= 64 ? 0 : int32_t((p >> (3 * j)) & 7); }

// Reference bits of an object: a 32-bit bitmap or a bit set array.
struct WordBitmap {
  uint32_t bits;
  bool test(int32_t n) const { return n < 32 && ((bits >> n) & 1) != 0; }
};
struct BitSetBitmap {
  ObjectRef bitSet;
  bool test(int32_t n) const { return kelvraGC_testBit(bitSet, n) != 0; }
};

// Builds the object tree of words 7..n-1 below an allocated head block. Links are plain stores:
// every block is new (born black) and reachable from the head on the tag stack. Consecutive words
// mostly share their block (the same link count and the same links but the last digit): the block
// the last walk reached is used again without a walk.
template <class Bits>
ObjectRef buildObjectTree(ThreadContext* ctx, ObjectRef head, int32_t n, const Bits& bits) {
  GcRecord* gc = ctx->gcRecord;
  WordPath last = wordPath(n - 1);
  bool foldLast = last.inLeaf && int32_t(last.p & 7) < pathDigit(last.p, 1);
  uint8_t* reachedBitmap = nullptr;
  uint64_t reachedKey = ~uint64_t(0);
  for (int32_t w = 7; w < n; w++) {
    WordPath path = wordPath(w);
    const uint64_t key = (uint64_t(path.k) << 58) | (path.p >> 3);
    if (key != reachedKey) {
      ObjectRef cur = head;
      int32_t pos = 7;
      for (int32_t step = path.k; step >= 1; step--) {
        // step counts the links still to follow; the last one (step 1) reaches the data block.
        uint32_t* cw = kelvraGC_words(cur);
        ObjectRef child = cw[pos];
        if (child == 0) {
          bool fold = step == 1 && foldLast && path.k == last.k && (path.p >> 3) == (last.p >> 3);
          if (fold) {
            child = cur;
          } else {
            kelvraGC_pollSyncPoint(ctx);
            child = kelvraGC_allocBlock(ctx, 0, 0);
            if (child == 0) return 0;
          }
          cw[pos] = child;
          *kelvraGC_bitmap(gc, cur) |= uint8_t(1u << pos);
        }
        cur = child;
        pos = step > 1 ? pathDigit(path.p, step - 1) : 0;
      }
      reachedBitmap = kelvraGC_bitmap(gc, cur);
      reachedKey = key;
    }
    if (bits.test(w)) *reachedBitmap |= uint8_t(1u << (path.p & 7));
  }
  return head;
}

// A one-block object or array in the heap, the common case of `new`: the quota count, the pacing
// and the cut from the head free range of the general paths without their calls (a head range of
// one block leaves the list with it, as in kelvraGC_takeBlock). 0 when the general path must run:
// before the payment, or after it when the collector's work left the free list empty (the general
// path may grow the heap); nothing is then left charged.
ObjectRef allocHeadBlockFast(ThreadContext* ctx, uint8_t bitmap) {
  GcRecord* gc = ctx->gcRecord;
  if (ctx->allocationArea != 0 || ctx->heapLimit != -1 || gc->freeHead == 0) return 0;
  if (gc->pacingFunction == kelvraGC_paceDynamic && kelvraGC_noCollectorWorkDue(gc, 1)) {
    gc->freeBlocks -= 1;
    kelvraGC_pollSyncPoint(ctx);
  } else {
    gc->pacingFunction(ctx, 1);
  }
  // Collector work or a thread switch may have changed the free list: cut from its head as it is now.
  const ObjectRef range = gc->freeHead;
  if (range == 0) {
    kelvraGC_creditBlocks(gc, 1);
    return 0;
  }
  ctx->heapUsed += 1;
  return kelvraGC_cutBlock(gc, range, bitmap, 1);
}

template <class Bits>
ObjectRef allocObjectWith(ThreadContext* ctx, int32_t n, uint32_t low8, const Bits& bits) {
  if (n < 8) {
    const ObjectRef block = allocHeadBlockFast(ctx, uint8_t(low8));
    return block != 0 ? block : kelvraGC_allocBlock(ctx, uint8_t(low8), 1);
  }
  kelvraGC_pollSyncPoint(ctx);
  ObjectRef head = kelvraGC_allocBlock(ctx, uint8_t((low8 & 0x7F) | 0x80), 1);
  if (head == 0) return 0;
  kelvraGC_saveLocal(ctx, head);
  ObjectRef result = buildObjectTree(ctx, head, n, bits);
  kelvraGC_releaseLocal(ctx);
  return result;
}

bool constantWorkPacing(const GcRecord* gc) { return gc->constantWork != -1 && gc->constantWork != 0; }

// One block for an array tree: from the current memory area, or cut from the end of the head free
// range (already paid for).
ObjectRef takeTreeBlock(ThreadContext* ctx, uint8_t bitmap, int32_t head) {
  ObjectRef area = ctx->allocationArea;
  if (area != 0) {
    ObjectRef b = kelvraGC_getObjectWord(area, 15) != 0 ? kelvraGC_allocStackedAreaBlock(ctx, bitmap)
                                                       : kelvraGC_allocAreaBlock(ctx, bitmap);
    if (b != 0 && head) kelvraGC_words(b)[OBJ_COLLECTOR_WORD] = 1;
    return b;
  }
  return kelvraGC_takeBlock(ctx->gcRecord, bitmap, head);
}

struct TreeBuild {
  ThreadContext* ctx;
  uint8_t leafBitmap;
  int32_t taken;
  bool failed;
};

// Fills `slots` child links of `node` from word `firstSlot`, each child spanning `span` words.
void buildArrayChildren(TreeBuild& tb, ObjectRef node, int32_t firstSlot, int32_t slots, int64_t span,
                        int64_t wordsLeft) {
  for (int32_t i = 0; i < slots && wordsLeft > 0 && !tb.failed; i++) {
    kelvraGC_pollSyncPoint(tb.ctx);
    bool leaf = span == 8;
    ObjectRef child = takeTreeBlock(tb.ctx, leaf ? tb.leafBitmap : 0xFF, 0);
    if (child == 0) {
      kelvraGC_words(node)[firstSlot + i] = 0;
      tb.failed = true;
      return;
    }
    tb.taken++;
    kelvraGC_shadeBlock(tb.ctx->gcRecord, child);
    kelvraGC_words(node)[firstSlot + i] = child;
    int64_t childWords = wordsLeft < span ? wordsLeft : span;
    if (!leaf) buildArrayChildren(tb, child, 0, 8, span / 8, childWords);
    wordsLeft -= childWords;
  }
}

// Builds the tree below a head whose word 3 is set; returns the blocks taken (the head excluded)
// and whether every block was had.
bool buildArrayTree(ThreadContext* ctx, ObjectRef head, int64_t dataWords, int32_t depth,
                    uint8_t leafBitmap, int32_t* taken) {
  TreeBuild tb{ctx, leafBitmap, 0, false};
  if (depth > 0) {
    int64_t span = int64_t(1) << (3 * depth);
    buildArrayChildren(tb, head, ARRAY_DATA_WORD, 4, span, dataWords);
  }
  *taken = tb.taken;
  return !tb.failed;
}

int32_t depthFor(int64_t dataWords) {
  int32_t d = 0;
  while ((int64_t(4) << (3 * d)) < dataWords) d++;
  return d;
}

int64_t treeBlockCount(int64_t dataWords, int32_t depth) {
  int64_t count = 1, span = 8;
  for (int32_t i = 0; i < depth; i++, span *= 8) count += (dataWords + span - 1) / span;
  return count;
}

}  // namespace

// ---- objects ------------------------------------------------------------------------------------

ObjectWordLocation kelvraGC_locateObjectWord(ObjectRef object, int32_t n) {
  if (n < 7) return {object, n};
  if (n < kelvraGCLayout::kShortPathEnd) {
    const uint32_t* address = kelvraGC_objectWordAddress(object, n);
    return {kelvraGC_refOf(address), int32_t(((reinterpret_cast<uint64_t>(address) - kelvraMemoryBase) & 31) >> 2)};
  }
  WordPath path = wordPath(n);
  ObjectRef b = kelvraGC_words(object)[7];
  for (int32_t j = path.k - 1; j >= 1; j--) b = kelvraGC_words(b)[pathDigit(path.p, j)];
  return {b, int32_t(path.p & 7)};
}

int32_t kelvraGC_objectBlockCount(ThreadContext*, int32_t words) {
  if (words <= 7) return 1;
  int64_t n = words;
  int32_t k = 1;
  while (n - 1 > 6 * (int64_t(1) << k)) k++;
  int64_t half = int64_t(1) << (k - 1);
  int64_t m = n - 6 * half - 1;
  int64_t leaves = (m + 7) / 8;
  int64_t e = half - leaves;
  int64_t count = int64_t(1) << k;
  if (((m - 1) & 7) < (e & 7)) count -= 1;
  for (int64_t t = e; t > 0; t >>= 3) count -= t;
  return int32_t(count);
}

ObjectRef kelvraGC_allocObject(ThreadContext* ctx, uint32_t bitmap, int32_t words) {
  if (words <= 0) words = 1;
  return allocObjectWith(ctx, words, bitmap & 0xFF, WordBitmap{bitmap});
}

ObjectRef kelvraGC_allocObjectByBitmapArray(ThreadContext* ctx, ObjectRef bitSet) {
  int32_t n = kelvraGC_GetArray32(bitSet, 0);
  if (n <= 0) return 0;
  uint32_t low8 = 0;
  for (int32_t i = 0; i < 8 && i < n; i++) low8 |= uint32_t(kelvraGC_testBit(bitSet, i)) << i;
  kelvraGC_saveLocal(ctx, bitSet);
  ObjectRef result = allocObjectWith(ctx, n, low8, BitSetBitmap{bitSet});
  kelvraGC_releaseLocal(ctx);
  return result;
}

ObjectRef kelvraGC_allocObjectInHeap(ThreadContext* ctx, uint32_t bitmap, int32_t words) {
  ObjectRef area = ctx->allocationArea;
  ctx->allocationArea = 0;
  ObjectRef result = kelvraGC_allocObject(ctx, bitmap, words);
  ctx->allocationArea = area;
  return result;
}

static ObjectRef makeRoot(ThreadContext* ctx, ObjectRef object) {
  if (object == 0) return 0;
  return kelvraGC_addToRoots(ctx, object) != 0 ? object : 0;
}

ObjectRef kelvraGC_allocRootObject(ThreadContext* ctx, uint32_t bitmap, int32_t words) {
  return makeRoot(ctx, kelvraGC_allocObject(ctx, bitmap, words));
}

ObjectRef kelvraGC_allocRootObjectInHeap(ThreadContext* ctx, uint32_t bitmap, int32_t words) {
  ObjectRef area = ctx->allocationArea;
  ctx->allocationArea = 0;
  ObjectRef result = kelvraGC_allocRootObject(ctx, bitmap, words);
  ctx->allocationArea = area;
  return result;
}

ObjectRef kelvraGC_allocRootObjectByBitmapArray(ThreadContext* ctx, ObjectRef bitSet) {
  return makeRoot(ctx, kelvraGC_allocObjectByBitmapArray(ctx, bitSet));
}

void kelvraGC_setObjectRefWord(ThreadContext* ctx, ObjectRef object, int32_t n, ObjectRef value) {
  ObjectWordLocation loc = kelvraGC_locateObjectWord(object, n);
  uint8_t* bitmap = kelvraGC_bitmap(ctx->gcRecord, loc.block);
  uint32_t* word = &kelvraGC_words(loc.block)[loc.word];
  if ((*bitmap & (1u << loc.word)) == 0) {
    *word = 0;
    *bitmap |= uint8_t(1u << loc.word);
  }
  kelvraGC_shade(ctx->gcRecord, value);
  *word = value;
}

int32_t kelvraGC_hasFieldAt(ObjectRef object, int32_t n) {
  if (n > 27) kelvra_halt("INTERNAL ERROR: ", "%s called with too large argument %d\n", "kelvraGC_hasFieldAt", n);
  if (n < 7) return 1;
  ObjectRef x = kelvraGC_words(object)[7];
  if (n <= 12) return x != 0;
  if (x == 0) return 0;
  uint32_t* xw = kelvraGC_words(x);
  if (n <= 24) {
    int32_t linkPos = n <= 20 ? 1 : 0;
    ObjectRef l = xw[linkPos];
    if (n >= 21 && xw[1] == x) return 0;
    if (l == 0) return 0;
    if (l == x) return int32_t(wordPath(n).p & 7) < linkPos;
    return 1;
  }
  // Words 25-27 lie in the leaf linked from word 3 of the second-level node.
  if (xw[1] == x) return 0;
  ObjectRef y = xw[0];
  if (y == 0 || y == x) return 0;
  return kelvraGC_words(y)[3] != 0;
}

// ---- arrays -------------------------------------------------------------------------------------

int32_t kelvraGC_arrayTreeDepth(ThreadContext* ctx, int32_t dataWords) {
  int32_t d = 0;
  while ((int64_t(4) << (3 * d)) < dataWords) {
    kelvraGC_pollSyncPoint(ctx);
    d++;
  }
  return d;
}

int32_t kelvraGC_arrayBlockCount(ThreadContext* ctx, int32_t dataWords, int32_t depth) {
  int64_t count = 1, span = 8;
  for (int32_t i = 0; i < depth; i++, span *= 8) {
    kelvraGC_pollSyncPoint(ctx);
    count += (dataWords + span - 1) / span;
  }
  return int32_t(count);
}

namespace {

ObjectRef allocArray(ThreadContext* ctx, int32_t dataWords, int32_t isReference, int32_t length, bool hot) {
  if (length < 0 || length > KELVRA_MAX_ARRAY_LENGTH) return 0;
  GcRecord* gc = ctx->gcRecord;
  bool inHeap = ctx->allocationArea == 0;
  // Up to four words of data fit the head block: a one-block array, whichever shape was asked for.
  if (dataWords <= KELVRA_BLOCK_WORDS - ARRAY_DATA_WORD && inHeap) {
    const ObjectRef block = allocHeadBlockFast(ctx, isReference ? 0xF2 : 0x02);
    if (block != 0) {
      kelvraGC_words(block)[ARRAY_HEADER_WORD] = uint32_t(length) << 4;
      return block;
    }
  }
  int32_t charged = 0;
  bool runWanted = gc->phase == GC_PHASE_INIT || (gc->forceTreeArrays == 0 && (hot || !constantWorkPacing(gc)));
  if (inHeap && runWanted) {
    int32_t blocks = (dataWords + 3) / 8 + 1;
    if (!kelvraGC_chargeQuota(ctx, blocks)) return 0;
    charged = blocks;
    gc->pacingFunction(ctx, blocks);
    uint8_t headBitmap = isReference ? 0xF2 : 0x02, restBitmap = isReference ? 0xFF : 0;
    ObjectRef run = hot ? kelvraGC_allocRunInsisting(ctx, blocks, headBitmap, restBitmap)
                         : kelvraGC_allocRun(ctx, blocks, headBitmap, restBitmap);
    if (run != 0) {
      kelvraGC_words(run)[ARRAY_HEADER_WORD] = uint32_t(length) << 4;
      return run;
    }
  }
  int32_t depth = depthFor(dataWords);
  int32_t total = int32_t(treeBlockCount(dataWords, depth));
  if (total > charged && !kelvraGC_chargeQuota(ctx, total - charged)) return 0;
  uint8_t headBitmap = (depth > 0 || isReference) ? 0xF2 : 0x02;
  ObjectRef head;
  if (inHeap) {
    // The run's payment is used again; only the rest of the tree is paid here.
    gc->freeBlocks -= charged;
    if (total > charged) gc->pacingFunction(ctx, total - charged);
    head = kelvraGC_takeBlock(gc, headBitmap, 1);
    if (head == 0) {
      kelvraGC_creditBlocks(gc, total);
      return 0;
    }
  } else {
    head = takeTreeBlock(ctx, headBitmap, 1);
    if (head == 0) return 0;
  }
  kelvraGC_saveLocal(ctx, head);
  kelvraGC_words(head)[ARRAY_HEADER_WORD] = uint32_t(length) << 4 | uint32_t(depth);
  int32_t taken = 0;
  bool ok = buildArrayTree(ctx, head, dataWords, depth, isReference ? 0xFF : 0, &taken);
  if (!ok && inHeap) kelvraGC_creditBlocks(gc, total - 1 - taken);
  kelvraGC_releaseLocal(ctx);
  return ok ? head : 0;
}

}  // namespace

ObjectRef kelvraGC_allocArray(ThreadContext* ctx, int32_t dataWords, int32_t isReference, int32_t length) {
  return allocArray(ctx, dataWords, isReference, length, false);
}

ObjectRef kelvraGC_allocCodeArray8(ThreadContext* ctx, int32_t n) {
  if (n < 0 || n > KELVRA_MAX_ARRAY_LENGTH) return 0;
  return allocArray(ctx, (n + 3) / 4, 0, n, true);
}

ObjectRef kelvraGC_allocPoolArray32Mix(ThreadContext* ctx, int32_t n) {
  return allocArray(ctx, n, 0, n, true);
}

ObjectRef kelvraGC_allocArray8(ThreadContext* ctx, int32_t n) {
  if (n < 0 || n > KELVRA_MAX_ARRAY_LENGTH) return 0;
  return kelvraGC_allocArray(ctx, (n + 3) / 4, 0, n);
}
ObjectRef kelvraGC_allocArray16(ThreadContext* ctx, int32_t n) {
  if (n < 0 || n > KELVRA_MAX_ARRAY_LENGTH) return 0;
  return kelvraGC_allocArray(ctx, (n + 1) / 2, 0, n);
}
ObjectRef kelvraGC_allocArray32(ThreadContext* ctx, int32_t n) {
  if (n < 0 || n > KELVRA_MAX_ARRAY_LENGTH) return 0;
  return kelvraGC_allocArray(ctx, n, 0, n);
}
ObjectRef kelvraGC_allocArray32Mix(ThreadContext* ctx, int32_t n) {
  if (n < 0 || n > KELVRA_MAX_ARRAY_LENGTH) return 0;
  return kelvraGC_allocArray(ctx, n, 0, n);
}
ObjectRef kelvraGC_allocArray64(ThreadContext* ctx, int32_t n) {
  if (n < 0 || n > KELVRA_MAX_ARRAY_LENGTH) return 0;
  return kelvraGC_allocArray(ctx, 2 * n, 0, n);
}
ObjectRef kelvraGC_allocRefArray(ThreadContext* ctx, int32_t n) {
  if (n < 0 || n > KELVRA_MAX_ARRAY_LENGTH) return 0;
  return kelvraGC_allocArray(ctx, n, 1, n);
}

ObjectRef kelvraGC_allocBitSet(ThreadContext* ctx, int32_t bits) {
  if (bits < 0) return 0;
  int32_t length = int32_t((int64_t(bits) + 38) / 32 + 1);
  ObjectRef set = kelvraGC_allocArray32(ctx, length);
  if (set != 0) kelvraGC_SetArray32(set, 0, bits);
  return set;
}

ObjectRef kelvraGC_allocRootBitSet(ThreadContext* ctx, int32_t bits) {
  return makeRoot(ctx, kelvraGC_allocBitSet(ctx, bits));
}

void kelvraGC_setBit(ObjectRef bitSet, int32_t i) {
  int32_t e = i / 32 + 1;
  kelvraGC_SetArray32(bitSet, e, int32_t(uint32_t(kelvraGC_GetArray32(bitSet, e)) | (1u << (i % 32))));
}

int32_t kelvraGC_testBit(ObjectRef bitSet, int32_t i) {
  return int32_t((uint32_t(kelvraGC_GetArray32(bitSet, i / 32 + 1)) >> (i % 32)) & 1);
}

ObjectRef kelvraGC_initArrayInBlock(ThreadContext* ctx, ObjectRef head, int32_t length, int32_t elementBits) {
  if (length < 0 || length > KELVRA_MAX_ARRAY_LENGTH) return 0;
  GcRecord* gc = ctx->gcRecord;
  int64_t dataWords = (int64_t(length) * elementBits + 31) / 32;
  int32_t depth = depthFor(dataWords);
  int32_t count = int32_t(treeBlockCount(dataWords, depth));
  bool inHeap = ctx->allocationArea == 0;
  if (inHeap && count > 1) gc->pacingFunction(ctx, count - 1);
  *kelvraGC_bitmap(gc, head) = depth == 0 ? 0x02 : 0xF2;
  kelvraGC_words(head)[ARRAY_HEADER_WORD] = uint32_t(length) << 4 | uint32_t(depth);
  kelvraGC_saveLocal(ctx, head);
  int32_t taken = 0;
  bool ok = buildArrayTree(ctx, head, dataWords, depth, 0, &taken);
  if (!ok && inHeap) kelvraGC_creditBlocks(gc, count - 1 - taken);
  kelvraGC_releaseLocal(ctx);
  return ok ? head : 0;
}

ObjectRef kelvraGC_initArray16InBlock(ThreadContext* ctx, ObjectRef head, int32_t length) {
  return kelvraGC_initArrayInBlock(ctx, head, length, 16);
}

ObjectRef kelvraGC_resizeRefArray(ThreadContext* ctx, ObjectRef array, int32_t newLength) {
  if (array == 0) return kelvraGC_allocRefArray(ctx, newLength);
  if (newLength < 0) return 0;
  int32_t m = kelvraGC_arrayLength(array);
  int32_t depth = kelvraGC_arrayDepth(array);
  int64_t capacity = depth == 0 ? ((int64_t(m) + 4 + 7) & ~int64_t(7)) - 4 : (int64_t(m) + 7) & ~int64_t(7);
  if (newLength <= capacity) {
    kelvraGC_words(array)[ARRAY_HEADER_WORD] = uint32_t(newLength) << 4 | uint32_t(depth);
    kelvraGC_saveLocal(ctx, array);
    for (int32_t i = newLength; i < m; i++) {
      kelvraGC_pollSyncPoint(ctx);
      kelvraGC_SetRefArray(ctx, array, i, 0);
    }
    kelvraGC_releaseLocal(ctx);
    return array;
  }
  kelvraGC_saveLocal(ctx, array);
  ObjectRef grown = kelvraGC_allocRefArray(ctx, newLength);
  if (grown != 0) {
    kelvraGC_saveLocal(ctx, grown);
    kelvraGC_copyRefArray(ctx, array, 0, grown, 0, m);
    kelvraGC_releaseLocal(ctx);
  }
  kelvraGC_releaseLocal(ctx);
  return grown;
}
