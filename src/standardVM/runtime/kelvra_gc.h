// The block heap, object layouts, array access and copying, and the incremental collector.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "kelvra_threads.h"
#include "kelvra_types.h"

// ---------------------------------------------------------------------------------------------
// Block heap, object and array layouts, allocation, array access and copying
// ---------------------------------------------------------------------------------------------

// ---- references and blocks ------------------------------------------------------------------
// Block i lies at kelvraMemoryBase + 32 * i. The base lies 0x20000 bytes below the first block, so
// the first reference is 4096 and small values (0, 1, -1) never collide with references.
extern uint64_t kelvraMemoryBase;

constexpr int32_t KELVRA_BLOCK_BYTES = 32;
constexpr int32_t KELVRA_BLOCK_WORDS = 8;
constexpr uint64_t KELVRA_BASE_GAP = 0x20000;               // base to first block
constexpr ObjectRef KELVRA_FIRST_REF = 4096;
constexpr uint64_t KELVRA_LAST_BLOCK_OFFSET = 0x1FFFFFFFE0;  // base to the highest usable block
constexpr int32_t KELVRA_MIN_INITIAL_GROUPS = 256;
constexpr int32_t KELVRA_GROUP_BYTES = 8 * 32 + 16;          // 8 blocks and their descriptor
constexpr int32_t KELVRA_MAX_ARRAY_LENGTH = 0x7FFFFFF;
constexpr int32_t KELVRA_THRESHOLD_RESET = 0x7FFFFFFF;

// The 32-byte heap unit. Head block of an object: word 0 collector word, word 1 class, word 2
// monitor word over the memory-area slot byte, words 3-7 fields or array data.
struct HeapBlock {
  uint32_t words[8];
};
static_assert(sizeof(HeapBlock) == 32, "HeapBlock layout");

// Head-block words.
constexpr int32_t OBJ_COLLECTOR_WORD = 0;
constexpr int32_t OBJ_CLASS_WORD = 1;
constexpr int32_t OBJ_MONITOR_WORD = 2;
constexpr int32_t ARRAY_HEADER_WORD = 3;   // length << 4 | depth
constexpr int32_t ARRAY_DATA_WORD = 4;

// One descriptor per group of 8 consecutive blocks.
struct BlockDescriptor {
  uint8_t bitmaps[8];   // bit k: word k of the block holds a reference (head bit 0: a Reference)
  uint32_t greyLink;    // 0 = not on the grey list, else the next grey entry
  uint32_t states;      // nibble i: state of block i of the group
};
static_assert(sizeof(BlockDescriptor) == 16, "BlockDescriptor layout");
static_assert(offsetof(BlockDescriptor, greyLink) == 8 && offsetof(BlockDescriptor, states) == 12,
              "BlockDescriptor layout");

// Block states (nibbles). c is a colour code (1 or 2; white and black swap at every flip).
constexpr uint32_t BLOCK_FREE = 0;            // part of a free range
constexpr uint32_t BLOCK_COLOUR_MASK = 3;     // bits 0-1: colour
constexpr uint32_t BLOCK_GREY = 3;            // grey non-head block
constexpr uint32_t BLOCK_HEAD = 4;            // bit 2: head of an object or array
constexpr uint32_t BLOCK_CONTINUES = 8;       // bit 3: the run continues in the next block
constexpr uint32_t BLOCK_RUN_FIRST = 4;       // first block of a taken, uninitialised run
constexpr uint32_t BLOCK_RUN_REST = 8;        // further block of such a run
constexpr uint32_t BLOCK_END_MARKER = 12;     // last block of the part of the chunk in use

// A free range, described in its first block (the other blocks' contents are undefined).
struct FreeRange {
  uint32_t unused[3];
  int32_t length;       // in blocks
  ObjectRef next;       // address order; 0 = none
  ObjectRef previous;
  uint32_t unused2[2];
};
static_assert(sizeof(FreeRange) == 32 && offsetof(FreeRange, length) == 12, "FreeRange layout");

// A one-block node of the collector's root list (a BlockList node) keeping one object alive.
struct RootHolder {
  int32_t collectorWord;
  ObjectRef next;
  ObjectRef previous;
  ObjectRef object;
  uint32_t unused[4];
};
static_assert(sizeof(RootHolder) == 32 && offsetof(RootHolder, object) == 12, "RootHolder layout");
constexpr uint8_t ROOT_HOLDER_BITMAP = 0x0E;   // words 1, 2 and 3

// The chunk record, placed after the descriptor table at the end of the reservation.
struct HeapChunk {
  uint32_t number;
  HeapChunk* next;            // always null: ends the sweep
  uint32_t usedBlocks;        // handed to the heap so far, end marker included
  uint32_t initialBlocks;
  uint32_t reservedBlocks;
  HeapBlock* firstBlock;
  BlockDescriptor* descriptors;
};
static_assert(sizeof(HeapChunk) == 48, "HeapChunk layout");
static_assert(offsetof(HeapChunk, usedBlocks) == 16 && offsetof(HeapChunk, firstBlock) == 32 &&
              offsetof(HeapChunk, descriptors) == 40, "HeapChunk layout");

// Collector phases.
constexpr int32_t GC_PHASE_INIT = 1;
constexpr int32_t GC_PHASE_STOPPED = 2;
constexpr int32_t GC_PHASE_MARK = 3;
constexpr int32_t GC_PHASE_SWEEP = 9;

// Pacing function: (context, blocks about to be allocated).
using GcPacingFunction = void (*)(ThreadContext* ctx, int32_t blocks);
// Phase function: (context, units) -> units left.
using GcPhaseFunction = int32_t (*)(ThreadContext* ctx, int32_t units);
// Heap-growth callback: tries to add blocks through kelvraGC_growHeap.
using GcGrowthCallback = void (*)(ThreadContext* ctx);

constexpr int32_t GC_MEMORY_AREA_SLOTS = 256;

// The heap's and collector's global record (inside the VmRecord; every ThreadContext points to it).
struct GcRecord {
  ObjectRef greyHead;               // 1 = empty
  int32_t whiteWord;                // collector word of an unmarked object: 0 or -1
  int32_t totalBlocks;              // handed to the heap, end marker included
  int32_t freeBlocks;               // pacing budget
  GcPacingFunction pacingFunction;
  int32_t workPerBlock;             // sixteenths of a unit
  int32_t carry;                    // sixteenths
  int32_t threshold;
  int32_t lowerBound;
  int32_t upperBound;
  int32_t totalDiv9;
  int32_t totalDiv384;
  int32_t mode;                     // 0 dynamic, <0 exhaustion, >0 fixed (stored doubled)
  int32_t fixedModeValue;
  int32_t constantWork;             // memory-analysis accuracy; -1 = off
  int32_t minimumFree;
  int32_t reservePercentage;
  int32_t reservationTarget;        // -1 = no reservation
  int32_t reservedBlocks;
  int32_t minimumReserved;
  int32_t reservationPriority;
  ThreadContext* reservationThread;
  int32_t completedFlips;
  int32_t newObjectWord;            // collector word of a marked / new object: -1 or 0
  int32_t whiteColour;              // 1 or 2
  int32_t allocationColour;         // 2 or 1
  ObjectRef freeHead;               // free-range list, address order
  ObjectRef freeTail;
  HeapChunk* chunk;
  int32_t chunkCount;
  ObjectRef areaFreeHead;           // memory-area backing store: free ranges
  int32_t immortalBlocks;
  int32_t scopedBlocks;
  ObjectRef memoryAreaList;
  ObjectRef memoryAreaSlots[GC_MEMORY_AREA_SLOTS];
  ObjectRef largestRange;           // hint: a range that was the largest when last looked at
  int32_t phase;
  GcPhaseFunction phaseFunction;
  GcPhaseFunction markFunction;
  ObjectRef sweepPosition;
  ObjectRef sweepRange;             // the sweep's current free range
  ThreadContext* pendingReferenceWaiter;
  ObjectRef rootList;               // BlockList head of the root holders
  ObjectRef softReferences, weakReferences, finalReferences, phantomReferences;
  int32_t referenceStage;
  int32_t referentsReadable;
  ObjectRef pendingList;
  int32_t softReferencePercentage;
  int32_t softReferenceMinimum;
  int32_t referenceEstimate;
  int32_t referenceCount;
  int32_t finalReferenceCounter;    // changed with atomic instructions
  int32_t finalReferencePeak;
  int32_t forceTreeArrays;
  GcGrowthCallback heapGrowthCallback;
  ObjectRef bootstrapTagBlock;
  ObjectRef gcMonitor;
  int64_t timeMillis[2];
  int64_t startMillis;              // VM relative time at which the collector started
  // ---- fields of the collector module (added by the collector; keep this block last) ----
  // The well-known classes and queue sentinels that Reference processing compares with
  // (kelvraGC_setReferenceClasses), and the class of scope-stack arrays (kelvraScope).
  ObjectRef softReferenceClass;
  ObjectRef weakReferenceClass;
  ObjectRef finalReferenceClass;
  ObjectRef cleanerClass;
  ObjectRef queueNull;
  ObjectRef queueEnqueued;
  ObjectRef scopeStackArrayClass;
  // 1 once Reference processing has put a reference on a queue, until the reference handler has
  // taken note (Reference.pending), which wakes the threads waiting for queued references.
  int32_t referencesQueued;
  // Sweeps that reached the heap's end (each a finished collection cycle), and the time spent in
  // collector work in nanoseconds, whichever thread paid for it (the management figures).
  int64_t completedCycles;
  int64_t workNanos;
  // Collector work is timed with a cheap tick counter: workTicks holds what is not yet converted
  // and added to workNanos (that happens when a cycle ends and when a collection is asked for), and
  // clockOriginTicks / clockOriginNanos are the counter and the monotonic clock read together at
  // the first timed work, from which the ticks' rate is measured.
  int64_t workTicks;
  uint64_t clockOriginTicks;
  int64_t clockOriginNanos;
  // Small work calls are timed one in several: the count of small calls, the ticks and units of the
  // timed ones, and the units of the others not yet added to workTicks.
  uint32_t smallWorkCalls;
  int64_t sampledTicks;
  int64_t sampledUnits;
  int64_t untimedUnits;
  // ---- end of the collector module's fields ----
};

// ---- block addressing (one shift and one add) ------------------------------------------------
inline HeapBlock* kelvraGC_block(ObjectRef ref) {
  return reinterpret_cast<HeapBlock*>(kelvraMemoryBase + (uint64_t(ref) << 5));
}
inline uint32_t* kelvraGC_words(ObjectRef ref) { return kelvraGC_block(ref)->words; }
inline ObjectRef kelvraGC_refOf(const void* address) {
  return ObjectRef((reinterpret_cast<uint64_t>(address) - kelvraMemoryBase) >> 5);
}
// Index of the chunk's first block.
inline ObjectRef kelvraGC_chunkFirstRef(const HeapChunk* chunk) { return kelvraGC_refOf(chunk->firstBlock); }
inline BlockDescriptor* kelvraGC_descriptor(const GcRecord* gc, ObjectRef ref) {
  return &gc->chunk->descriptors[(ref - kelvraGC_chunkFirstRef(gc->chunk)) >> 3];
}
inline uint32_t kelvraGC_blockState(const GcRecord* gc, ObjectRef ref) {
  uint32_t i = (ref - kelvraGC_chunkFirstRef(gc->chunk)) & 7;
  return (kelvraGC_descriptor(gc, ref)->states >> (4 * i)) & 0xF;
}
inline void kelvraGC_setBlockState(GcRecord* gc, ObjectRef ref, uint32_t state) {
  uint32_t i = (ref - kelvraGC_chunkFirstRef(gc->chunk)) & 7;
  BlockDescriptor* d = kelvraGC_descriptor(gc, ref);
  d->states = (d->states & ~(0xFu << (4 * i))) | ((state & 0xF) << (4 * i));
}
inline uint8_t* kelvraGC_bitmap(const GcRecord* gc, ObjectRef ref) {
  return &kelvraGC_descriptor(gc, ref)->bitmaps[(ref - kelvraGC_chunkFirstRef(gc->chunk)) & 7];
}
// Whether the heap word at `address` holds a reference (its bit in the block's bitmap).
inline bool kelvraGC_wordHoldsRef(const GcRecord* gc, const void* address) {
  const ObjectRef block = kelvraGC_refOf(address);
  const int32_t w = int32_t(((reinterpret_cast<uint64_t>(address) - kelvraMemoryBase) & 31) >> 2);
  return ((*kelvraGC_bitmap(gc, block) >> w) & 1) != 0;
}
inline FreeRange* kelvraGC_range(ObjectRef ref) { return reinterpret_cast<FreeRange*>(kelvraGC_block(ref)); }

// ---- write barrier ----------------------------------------------------------------------------
// Object form: applied by every store of a Java reference. A white object is linked at the head
// of the grey list through its collector word. kelvraGC_shadeHead is its step on a grey-list head
// the caller may keep in a local.
inline void kelvraGC_shadeHead(int32_t whiteWord, ObjectRef& greyHead, ObjectRef r) {
  uint32_t* w = kelvraGC_words(r);
  if (int32_t(w[OBJ_COLLECTOR_WORD]) == whiteWord) {
    w[OBJ_COLLECTOR_WORD] = greyHead;
    greyHead = r;
  }
}
#if defined(KELVRA_GC_VERIFY)
// Stops the VM: the barrier met white object r during the sweep, when every object still
// referenced is marked. r is garbage a thread kept (a reference held across a sync point
// without being a root) and may already be freed and handed out again.
[[noreturn]] void kelvraGC_haltOnUnmarkedShade(GcRecord* gc, ObjectRef r);
#endif
inline void kelvraGC_shade(GcRecord* gc, ObjectRef r) {
#if defined(KELVRA_GC_VERIFY)
  if (r != 0 && gc->phase == GC_PHASE_SWEEP && int32_t(kelvraGC_words(r)[OBJ_COLLECTOR_WORD]) == gc->whiteWord) {
    kelvraGC_haltOnUnmarkedShade(gc, r);
  }
#endif
  // Only marking has white objects that are still referenced: outside it the object's word is not
  // read at all (a reference pushed or stored then costs no touch of the object).
  if (r != 0 && gc->phase == GC_PHASE_MARK) kelvraGC_shadeHead(gc->whiteWord, gc->greyHead, r);
}
// Bit 4i is set for each block i of a descriptor group whose colour is grey (both colour bits).
inline uint32_t kelvraGC_greyNibbles(uint32_t states) {
  static_assert(BLOCK_GREY == 3 && BLOCK_COLOUR_MASK == 3, "grey is both colour bits");
  return states & (states >> 1) & 0x11111111u;
}
// Block form: for internal links that may point at non-head blocks (tree nodes, list heads,
// continuation blocks). A non-head block takes the allocation colour; its group joins the grey
// list when the block turned grey and the group held no grey block before. kelvraGC_shadeBlockIn
// works on a view of the chunk's first block and descriptors, the colours and the grey-list head,
// which marking loads once and keeps in locals while it stores to heap words.
struct GcShadeView {
  ObjectRef first;
  BlockDescriptor* descriptors;
  int32_t whiteWord;
  uint32_t black;          // the allocation colour
  ObjectRef& greyHead;
};
inline void kelvraGC_shadeBlockIn(const GcShadeView& v, ObjectRef r) {
  const uint32_t offset = r - v.first;
  BlockDescriptor* d = &v.descriptors[offset >> 3];
  const uint32_t shift = 4 * (offset & 7);
  const uint32_t states = d->states;
  const uint32_t state = (states >> shift) & 0xF;
  if (state & BLOCK_HEAD) {
    // A head whose colour is the allocation colour is marked (its collector word holds the
    // new-object value): its block is not touched. Grey heads keep the white colour until popped.
    if ((state & BLOCK_COLOUR_MASK) != v.black) kelvraGC_shadeHead(v.whiteWord, v.greyHead, r);
    return;
  }
  const uint32_t shaded = state | v.black;
  if (shaded == state) return;
  const bool hadGrey = kelvraGC_greyNibbles(states) != 0;
  d->states = (states & ~(0xFu << shift)) | (shaded << shift);
  if (!hadGrey && (shaded & BLOCK_COLOUR_MASK) == BLOCK_GREY) {
    d->greyLink = v.greyHead;
    v.greyHead = r;
  }
}
inline void kelvraGC_shadeBlock(GcRecord* gc, ObjectRef r) {
  if (r == 0) return;
  const GcShadeView v{kelvraGC_chunkFirstRef(gc->chunk), gc->chunk->descriptors, gc->whiteWord,
                      uint32_t(gc->allocationColour), gc->greyHead};
  kelvraGC_shadeBlockIn(v, r);
}

// ---- sync point ------------------------------------------------------------------------------
void kelvraScheduler_syncPointFull(ThreadContext* ctx);
inline void kelvraGC_pollSyncPoint(ThreadContext* ctx) {
  if (KELVRA_UNLIKELY(ctx->state != 0)) kelvraScheduler_syncPointFull(ctx);
}

// ---- heap: initialisation, blocks, runs, growth, budgets, roots, tag stack ----------------------
int32_t kelvraGC_init(ThreadContext* ctx, GcRecord* gc, void* chunkStart, void* initialEnd,
                      void* reservationEnd, int32_t constantWork, int32_t pacingMode,
                      int32_t fixedModeValue, int32_t reservePercentage, int32_t tagStackSlots,
                      int64_t immortalBytes, int64_t scopedBytes, GcGrowthCallback growthCallback);
// The steps of kelvraGC_init: the record and the chunk with its initial blocks (1 / 0) ...
int32_t kelvraGC_initHeap(ThreadContext* ctx, GcRecord* gc, void* chunkStart, void* initialEnd,
                          void* reservationEnd, int32_t constantWork, int32_t pacingMode,
                          int32_t fixedModeValue, int32_t reservePercentage,
                          GcGrowthCallback growthCallback);
// ... the root list, the bootstrap tag block and the memory-area backing store (1 / 0) ...
int32_t kelvraGC_initRoots(ThreadContext* ctx, int64_t immortalBytes, int64_t scopedBytes);
// ... and the first thread, the GC monitor and the two start-up memory areas (1 / 0).
int32_t kelvraGC_initFirstThread(ThreadContext* ctx, int32_t tagStackSlots);
void kelvraGC_start(ThreadContext* ctx);
// The growth callback installed when none is given.
void kelvraGC_noHeapGrowth(ThreadContext* ctx);

int32_t kelvraGC_initThread(ThreadContext* ctx, ThreadContext* newCtx, int32_t tagStackSlots);
void kelvraGC_releaseThreadStack(ThreadContext* ctx, ThreadContext* reused);

ObjectRef kelvraGC_PlainAllocHeadBlock(ThreadContext* ctx, uint8_t bitmap);
ObjectRef kelvraGC_allocBlock(ThreadContext* ctx, uint8_t bitmap, int32_t head);
// One block cut from the end of the head free range, without pacing: a head block (new-object
// collector word, words 1-7 zero) or a zeroed non-head block; 0 when the free list is empty.
ObjectRef kelvraGC_takeBlock(GcRecord* gc, uint8_t bitmap, int32_t head);
// Takes free range r off the free list (and off the largest-range and sweep hints).
void kelvraGC_unlinkRange(GcRecord* gc, ObjectRef r);
// The cut of kelvraGC_takeBlock from a given free range: its last block, taken out of the range
// (the range leaves the list when that was its only block), zeroed, given the allocation colour
// and the bitmap, and as a head block the new-object collector word. Inline: the allocation fast
// paths use it.
inline ObjectRef kelvraGC_cutBlock(GcRecord* gc, ObjectRef range, uint8_t bitmap, int32_t head) {
  FreeRange* r = kelvraGC_range(range);
  const int32_t length = r->length - 1;
  const ObjectRef block = range + ObjectRef(length);
  if (length == 0) kelvraGC_unlinkRange(gc, range); else r->length = length;
  uint32_t* w = kelvraGC_words(block);
  memset(w, 0, KELVRA_BLOCK_BYTES);
  uint32_t state = uint32_t(gc->allocationColour);
  if (head) {
    w[OBJ_COLLECTOR_WORD] = uint32_t(gc->newObjectWord);
    state |= BLOCK_HEAD;
  }
  const uint32_t offset = block - kelvraGC_chunkFirstRef(gc->chunk);
  BlockDescriptor* d = &gc->chunk->descriptors[offset >> 3];
  const uint32_t shift = 4 * (offset & 7);
  d->states = (d->states & ~(0xFu << shift)) | (state << shift);
  d->bitmaps[offset & 7] = bitmap;
  return block;
}
ObjectRef kelvraGC_takeRun(GcRecord* gc, ObjectRef range, int32_t n);
ObjectRef kelvraGC_allocRun(ThreadContext* ctx, int32_t n, uint8_t headBitmap, uint8_t restBitmap);
// As kelvraGC_allocRun, but also searches the free list beyond the head and largest ranges and grows
// the heap whatever share of it is free: for the few allocations worth a longer search.
ObjectRef kelvraGC_allocRunInsisting(ThreadContext* ctx, int32_t n, uint8_t headBitmap, uint8_t restBitmap);
int32_t kelvraGC_addChunkBlocks(GcRecord* gc, HeapChunk* chunk, int32_t n);
int32_t kelvraGC_growHeap(ThreadContext* ctx, int32_t n);
void kelvraGC_servePendingRun(ThreadContext* ctx, int32_t gained);
int32_t kelvraGC_chargeQuota(ThreadContext* ctx, int32_t n);
// Gives back the pacing payment of n blocks that were not obtained.
inline void kelvraGC_creditBlocks(GcRecord* gc, int32_t n) {
  gc->freeBlocks += n;
  gc->threshold = KELVRA_THRESHOLD_RESET;
}

ObjectRef kelvraGC_addToRoots(ThreadContext* ctx, ObjectRef object);
void kelvraGC_removeFromRoots(ThreadContext* ctx, ObjectRef holder);

// Tag stack: pushes shade the reference; pops clear the slot.
inline void kelvraGC_saveLocal(ThreadContext* ctx, ObjectRef object) {
  kelvraGC_shade(ctx->gcRecord, object);
  ctx->refTags[ctx->stackTop] = object;
  ctx->stackTop++;
}
inline void kelvraGC_releaseLocal(ThreadContext* ctx) {
  ctx->stackTop--;
  ctx->refTags[ctx->stackTop] = 0;
}
void kelvraGC_pinObject(ThreadContext* ctx, ObjectRef object);
int32_t kelvraGC_isNonMoving();

// ---- object layout ----------------------------------------------------------------------------
// Word n of an object: word n < 7 is word n of the head block; higher words lie on a fixed path
// from head word 7 that depends only on n. Gives the block and the word index within it.
struct ObjectWordLocation {
  ObjectRef block;
  int32_t word;
};
ObjectWordLocation kelvraGC_locateObjectWord(ObjectRef object, int32_t n);
namespace kelvraGCLayout {
// The path of object word n >= 7: k links from head word 7, then word p & 7 of the block reached.
struct WordPath {
  int32_t k;
  uint64_t p;
  bool inLeaf;   // the word lies in a leaf (not in the data part of a node)
};
constexpr WordPath wordPath(int64_t n) {
  // k is the least k >= 1 with n <= 6 * 2^k.
  const uint64_t q = uint64_t(n + 5) / 6;
  const int32_t k = q <= 2 ? 1 : int32_t(std::bit_width(q - 1));
  const int64_t half = int64_t(1) << (k - 1);
  const int64_t r = n - 6 * half - 1;
  if ((int64_t(1) << k) <= 7 && r >= 8 * half - 8) return WordPath{k, uint64_t((r & 7) + (int64_t(1) << k)), false};
  return WordPath{k, uint64_t((8 * half - 1 - r) ^ 7), k >= 2};
}
// Words 13 to 48 (two or three links): the path of each, so that a field read needs no call.
constexpr int32_t kShortPathFirst = 13;
constexpr int32_t kShortPathEnd = 49;
struct ShortPaths {
  uint16_t p[kShortPathEnd - kShortPathFirst];
  constexpr ShortPaths() : p() {
    for (int32_t n = kShortPathFirst; n < kShortPathEnd; n++) {
      const WordPath path = wordPath(n);
      p[n - kShortPathFirst] = uint16_t(path.p | (uint64_t(path.k) << 12));
    }
  }
};
inline constexpr ShortPaths kShortPaths{};
constexpr bool twoLinksThrough24() {
  for (int32_t n = kShortPathFirst; n <= 24; n++) {
    if (wordPath(n).k != 2) return false;
  }
  return true;
}
static_assert(twoLinksThrough24(), "words 13-24 lie two links from head word 7");
}  // namespace kelvraGCLayout
inline uint32_t* kelvraGC_objectWordAddress(ObjectRef object, int32_t n) {
  if (n < 7) return &kelvraGC_words(object)[n];
  // Words 7-12 lie in the block head word 7 names, at its words 2-7, for every object size.
  if (n <= 12) return &kelvraGC_words(kelvraGC_words(object)[7])[n - 5];
  if (n < kelvraGCLayout::kShortPathEnd) {
    const uint32_t path = kelvraGCLayout::kShortPaths.p[n - kelvraGCLayout::kShortPathFirst];
    uint32_t* words = kelvraGC_words(kelvraGC_words(object)[7]);
    // Words 13-24 (objects of up to about three blocks) are two links away: no loop.
    if (n <= 24) return &kelvraGC_words(words[(path >> 3) & 7])[path & 7];
    for (int32_t j = int32_t(path >> 12) - 1; j >= 1; j--) words = kelvraGC_words(words[(path >> (3 * j)) & 7]);
    return &words[path & 7];
  }
  ObjectWordLocation loc = kelvraGC_locateObjectWord(object, n);
  return &kelvraGC_words(loc.block)[loc.word];
}
inline uint32_t kelvraGC_getObjectWord(ObjectRef object, int32_t n) {
  return *kelvraGC_objectWordAddress(object, n);
}

ObjectRef kelvraGC_allocObject(ThreadContext* ctx, uint32_t bitmap, int32_t words);
ObjectRef kelvraGC_allocObjectByBitmapArray(ThreadContext* ctx, ObjectRef bitSet);
ObjectRef kelvraGC_allocObjectInHeap(ThreadContext* ctx, uint32_t bitmap, int32_t words);
ObjectRef kelvraGC_allocRootObject(ThreadContext* ctx, uint32_t bitmap, int32_t words);
ObjectRef kelvraGC_allocRootObjectInHeap(ThreadContext* ctx, uint32_t bitmap, int32_t words);
ObjectRef kelvraGC_allocRootObjectByBitmapArray(ThreadContext* ctx, ObjectRef bitSet);
int32_t kelvraGC_objectBlockCount(ThreadContext* ctx, int32_t words);
void kelvraGC_setObjectRefWord(ThreadContext* ctx, ObjectRef object, int32_t n, ObjectRef value);
int32_t kelvraGC_hasFieldAt(ObjectRef object, int32_t n);

// ---- array layout -----------------------------------------------------------------------------
inline int32_t kelvraGC_arrayLength(ObjectRef array) {
  return int32_t(kelvraGC_words(array)[ARRAY_HEADER_WORD] >> 4);
}
inline int32_t kelvraGC_arrayDepth(ObjectRef array) {
  return int32_t(kelvraGC_words(array)[ARRAY_HEADER_WORD] & 15);
}
ObjectRef kelvraGC_allocArray(ThreadContext* ctx, int32_t dataWords, int32_t isReference,
                              int32_t length);
ObjectRef kelvraGC_allocArray8(ThreadContext* ctx, int32_t length);
// Arrays the interpreter reads on every execution: a method's code (byte[]) and a constant pool (an
// int array with reference slots). Made a contiguous run wherever one can be found or made (the
// interpreter runs code in a run at full speed but reads a tree a byte at a time, and every pool
// access of a tree walks its levels); a tree only in a memory area, under the force-tree-arrays flag,
// or when the heap has no such run and cannot grow.
ObjectRef kelvraGC_allocCodeArray8(ThreadContext* ctx, int32_t length);
ObjectRef kelvraGC_allocPoolArray32Mix(ThreadContext* ctx, int32_t length);
ObjectRef kelvraGC_allocArray16(ThreadContext* ctx, int32_t length);
ObjectRef kelvraGC_allocArray32(ThreadContext* ctx, int32_t length);
ObjectRef kelvraGC_allocArray32Mix(ThreadContext* ctx, int32_t length);
ObjectRef kelvraGC_allocArray64(ThreadContext* ctx, int32_t length);
ObjectRef kelvraGC_allocRefArray(ThreadContext* ctx, int32_t length);
ObjectRef kelvraGC_allocBitSet(ThreadContext* ctx, int32_t bits);
ObjectRef kelvraGC_allocRootBitSet(ThreadContext* ctx, int32_t bits);
ObjectRef kelvraGC_initArray16InBlock(ThreadContext* ctx, ObjectRef head, int32_t length);
ObjectRef kelvraGC_initArrayInBlock(ThreadContext* ctx, ObjectRef head, int32_t length,
                                    int32_t elementBits);
ObjectRef kelvraGC_resizeRefArray(ThreadContext* ctx, ObjectRef array, int32_t newLength);
void kelvraGC_setBit(ObjectRef bitSet, int32_t i);
int32_t kelvraGC_testBit(ObjectRef bitSet, int32_t i);
int32_t kelvraGC_arrayTreeDepth(ThreadContext* ctx, int32_t dataWords);
int32_t kelvraGC_arrayBlockCount(ThreadContext* ctx, int32_t dataWords, int32_t depth);

// ---- array element access (no null or range checks) ---------------------------------------------
uint32_t kelvraGC_GetArray8(ObjectRef array, int32_t index);
void kelvraGC_SetArray8(ObjectRef array, int32_t index, uint32_t value);
uint32_t kelvraGC_GetArray16(ObjectRef array, int32_t index);
void kelvraGC_SetArray16(ObjectRef array, int32_t index, uint32_t value);
int32_t kelvraGC_GetArray32(ObjectRef array, int32_t index);
void kelvraGC_SetArray32(ObjectRef array, int32_t index, int32_t value);
int32_t kelvraGC_GetArray32Mix(ObjectRef array, int32_t index);
void kelvraGC_SetArray32Mix(ObjectRef array, int32_t index, int32_t value);
float kelvraGC_GetArrayFloat(ObjectRef array, int32_t index);
void kelvraGC_SetArrayFloat(ObjectRef array, int32_t index, float value);
int32_t* kelvraGC_GetArray32Adr(ObjectRef array, int32_t index);
int64_t* kelvraGC_GetArray64Adr(ObjectRef array, int32_t index);
int64_t kelvraGC_GetArray64(ObjectRef array, int32_t index);
void kelvraGC_SetArray64(ObjectRef array, int32_t index, int64_t value);
double kelvraGC_GetArrayDouble(ObjectRef array, int32_t index);
void kelvraGC_SetArrayDouble(ObjectRef array, int32_t index, double value);
ObjectRef kelvraGC_GetRefArray(ObjectRef array, int32_t index);
void kelvraGC_SetRefArray(ThreadContext* ctx, ObjectRef array, int32_t index, ObjectRef value);
void kelvraGC_setArray32MixRef(ThreadContext* ctx, ObjectRef array, int32_t index, ObjectRef value);
// Address of element `index` of an array of elements of 2^shift bytes, for either shape: a
// contiguous run (depth 0) or a walk down a block tree of fan-out 8 and `depth` levels. Inline: the
// interpreter's element loads and stores use it on every access.
inline uint8_t* kelvraGC_arrayElementAddress(ObjectRef array, int32_t index, int32_t shift) {
  uint32_t* w = kelvraGC_words(array);
  const uint32_t depth = w[ARRAY_HEADER_WORD] & 15;
  uint32_t* words = w + ARRAY_DATA_WORD;
  uint64_t e = uint32_t(index);
  if (depth != 0) {
    int32_t b = int32_t(3 * depth) + 2 - shift;
    for (uint32_t level = 0; level < depth; level++, b -= 3) {
      const uint64_t c = e >> b;
      words = kelvraGC_words(words[c]);
      e -= c << b;
    }
  }
  return reinterpret_cast<uint8_t*>(words) + (e << shift);
}
// Whether element `index` of an int array with reference slots (a constant pool) holds a reference.
// A contiguous array's element lies in block array + (ARRAY_DATA_WORD + index) / 8, so its bit is
// found from the block number without forming the address (the interpreter asks this on every
// call through the pool). The bitmap byte of block `off` of the chunk is byte off % 8 of
// descriptor off / 8, that is byte off + (off & ~7) of the descriptors.
inline bool kelvraGC_arrayElementHoldsRef(const GcRecord* gc, ObjectRef array, int32_t index) {
  if ((kelvraGC_words(array)[ARRAY_HEADER_WORD] & 15) != 0) {
    return kelvraGC_wordHoldsRef(gc, kelvraGC_arrayElementAddress(array, index, 2));
  }
  const uint32_t word = uint32_t(ARRAY_DATA_WORD) + uint32_t(index);
  const uint32_t off = array + (word >> 3) - kelvraGC_chunkFirstRef(gc->chunk);
  static_assert(sizeof(BlockDescriptor) == 16 && offsetof(BlockDescriptor, bitmaps) == 0, "bitmap bytes");
  const uint8_t bits = reinterpret_cast<const uint8_t*>(gc->chunk->descriptors)[off + (off & ~7u)];
  return ((bits >> (word & 7)) & 1) != 0;
}

// ---- array copying ----------------------------------------------------------------------------
void kelvraGC_copyArray8(ThreadContext* ctx, ObjectRef src, int32_t srcPos, ObjectRef dst,
                         int32_t dstPos, int32_t count);
void kelvraGC_copyArray16(ThreadContext* ctx, ObjectRef src, int32_t srcPos, ObjectRef dst,
                          int32_t dstPos, int32_t count);
void kelvraGC_copyArray32(ThreadContext* ctx, ObjectRef src, int32_t srcPos, ObjectRef dst,
                          int32_t dstPos, int32_t count);
void kelvraGC_copyArray64(ThreadContext* ctx, ObjectRef src, int32_t srcPos, ObjectRef dst,
                          int32_t dstPos, int32_t count);
void kelvraGC_copyRefArray(ThreadContext* ctx, ObjectRef src, int32_t srcPos, ObjectRef dst,
                           int32_t dstPos, int32_t count);
void kelvraGC_copyBetweenArrays(ThreadContext* ctx, ObjectRef src, int32_t srcPos, ObjectRef dst,
                                int32_t dstPos, int32_t count, int32_t d);
#define KELVRA_GC_BUFFER_COPIES(bits, type)                                                         \
  void kelvraGC_copyToCArray##bits(ThreadContext* ctx, ObjectRef array, int32_t pos, type* buffer, \
                                   int32_t bufferPos, int32_t count);                              \
  void kelvraGC_detachedCopyToCArray##bits(ObjectRef array, int32_t pos, type* buffer,             \
                                           int32_t bufferPos, int32_t count);                      \
  void kelvraGC_copyToJavaArray##bits(ThreadContext* ctx, const type* buffer, int32_t bufferPos,   \
                                      ObjectRef array, int32_t pos, int32_t count);                \
  void kelvraGC_detachedCopyToJavaArray##bits(const type* buffer, int32_t bufferPos,               \
                                              ObjectRef array, int32_t pos, int32_t count);
KELVRA_GC_BUFFER_COPIES(8, int8_t)
KELVRA_GC_BUFFER_COPIES(16, int16_t)
KELVRA_GC_BUFFER_COPIES(32, int32_t)
KELVRA_GC_BUFFER_COPIES(64, int64_t)
#undef KELVRA_GC_BUFFER_COPIES
void kelvraGC_copyToCArrayReferences(ThreadContext* ctx, ObjectRef array, int32_t pos,
                                     ObjectRef* buffer, int32_t bufferPos, int32_t count);
void kelvraGC_copyToJavaArrayReferences(ThreadContext* ctx, const ObjectRef* buffer,
                                        int32_t bufferPos, ObjectRef array, int32_t pos,
                                        int32_t count);
// Internal steps of the buffer copies (d = 3..6: log2 of the element size in bits).
void kelvraGC_copyArrayToBuffer(ObjectRef array, int32_t pos, uint8_t* buffer, int32_t count, int32_t d);
void kelvraGC_copyTreeToBuffer(ObjectRef array, int32_t pos, uint8_t* buffer, int32_t count, int32_t d);
void kelvraGC_copyBufferToArray(const uint8_t* buffer, ObjectRef array, int32_t pos, int32_t count, int32_t d);
void kelvraGC_copyBufferToTree(const uint8_t* buffer, ObjectRef array, int32_t pos, int32_t count,
                               int32_t d);
void kelvraGC_copyToJavaArray(ThreadContext* ctx, const uint8_t* buffer, ObjectRef array, int32_t pos,
                              int32_t count, int32_t d);

// ---- heap verifier ------------------------------------------------------------------------------
// Checks the chunk's block states and descriptors, runs, the free-range list and its hints, the
// grey links and the root list. Returns the number of faults; the first one is described in
// `message` (capacity bytes, may be null).
int32_t kelvraGC_checkHeap(const GcRecord* gc, char* message, int32_t capacity);
// Checks the block tree of one object of `words` words: every link reaches an allocated block of
// the heap and every link word has its bitmap bit. Same result convention.
int32_t kelvraGC_checkObjectShape(const GcRecord* gc, ObjectRef object, int32_t words, char* message,
                                  int32_t capacity);
// Checks an array's header and shape: a contiguous array's run of blocks, or a tree whose depth
// matches its length and element size (log2 of the bytes: 0..3) with every link present.
int32_t kelvraGC_checkArrayShape(const GcRecord* gc, ObjectRef array, int32_t shift, int32_t isReference,
                                 char* message, int32_t capacity);


// ---------------------------------------------------------------------------------------------
// Incremental collector: write barrier, roots, references, pacing, memory areas
// ---------------------------------------------------------------------------------------------

constexpr ObjectRef GC_GREY_END = 1;            // ends the grey list

// Reference lists and stages of Reference processing (the stage is the index of the list being
// processed; -1 before processing starts).
constexpr int32_t GC_REF_SOFT = 0;
constexpr int32_t GC_REF_WEAK = 1;
constexpr int32_t GC_REF_FINAL = 2;
constexpr int32_t GC_REF_PHANTOM = 3;

// Pacing modes (GcRecord mode): a positive mode selects fixed pacing and is stored doubled.
constexpr int32_t GC_MODE_DYNAMIC = 0;
constexpr int32_t GC_MODE_ON_EXHAUSTION = -1;
constexpr int32_t GC_MODE_ATOMIC = -2;

// Words of javax/realtime/MemoryArea (a 32-word object, reference bitmap 0xF7700062).
constexpr int32_t MEMAREA_SCOPE_STACK_INDEX = 3;
constexpr int32_t MEMAREA_MAX_ASSIGNABLE = 4;
constexpr int32_t MEMAREA_PARENT = 5;
constexpr int32_t MEMAREA_FIRST_BLOCK = 6;
constexpr int32_t MEMAREA_NUM_BLOCKS = 7;
constexpr int32_t MEMAREA_ALLOCATED_BLOCKS = 8;
constexpr int32_t MEMAREA_NEXT = 9;
constexpr int32_t MEMAREA_PREV = 10;
constexpr int32_t MEMAREA_FINALIZE = 11;
constexpr int32_t MEMAREA_INDEX = 12;
constexpr int32_t MEMAREA_SIZE_IN_BYTES = 13;    // two words
constexpr int32_t MEMAREA_IS_STACKED = 15;
constexpr int32_t MEMAREA_ALLOCATED_IN_BACKING = 16;
constexpr int32_t MEMAREA_BACKING_SIZE = 19;
constexpr int32_t MEMAREA_LOGIC = 20;
constexpr int32_t MEMAREA_EVENT_THREAD = 21;
// Event-log codes of a collector increment's start and end.
constexpr int32_t EVENT_START_GC = 13;
constexpr int32_t EVENT_STOP_GC = 14;
constexpr int32_t MEMAREA_WORDS = 32;
constexpr uint32_t MEMAREA_BITMAP = 0xF7700062u;
// Results of kelvraGC_createMemoryArea and kelvraGC_registerMemoryArea.
constexpr int32_t MEMAREA_ALLOCATION_OK = 0;
constexpr int32_t MEMAREA_NOT_IN_HEAP = 1;
constexpr int32_t MEMAREA_TOO_MANY_MEMAREAS = 2;
constexpr int32_t MEMAREA_OUT_OF_MEMORY = 3;

static_assert(offsetof(GcRecord, softReferenceClass) > offsetof(GcRecord, timeMillis) &&
                  offsetof(GcRecord, workNanos) + sizeof(int64_t) <= sizeof(GcRecord),
              "GcRecord: the collector module's fields come last");

// Short names for the block heap's accessors, as the collector's files use them.
namespace kelvraGCBlocks {
inline int32_t* blockWords(ObjectRef r) { return reinterpret_cast<int32_t*>(kelvraGC_words(r)); }
inline int32_t* objectWord(ObjectRef object, int32_t n) {
  return reinterpret_cast<int32_t*>(kelvraGC_objectWordAddress(object, n));
}
inline ObjectRef chunkFirstBlock(const GcRecord* gc) { return kelvraGC_chunkFirstRef(gc->chunk); }
inline uint32_t chunkUsedBlocks(const GcRecord* gc) { return gc->chunk->usedBlocks; }
inline int32_t slotOf(const GcRecord* gc, ObjectRef r) {
  return static_cast<int32_t>((r - chunkFirstBlock(gc)) & 7);
}
inline BlockDescriptor* descriptorOf(const GcRecord* gc, ObjectRef r) { return kelvraGC_descriptor(gc, r); }
inline uint32_t stateOf(const GcRecord* gc, ObjectRef r) { return kelvraGC_blockState(gc, r); }
inline void setState(GcRecord* gc, ObjectRef r, uint32_t s) { kelvraGC_setBlockState(gc, r, s); }
inline uint8_t& bitmapOf(const GcRecord* gc, ObjectRef r) { return *kelvraGC_bitmap(gc, r); }
inline int32_t& rangeLength(ObjectRef r) { return kelvraGC_range(r)->length; }
inline ObjectRef& rangeNext(ObjectRef r) { return kelvraGC_range(r)->next; }
inline ObjectRef& rangePrev(ObjectRef r) { return kelvraGC_range(r)->previous; }
}  // namespace kelvraGCBlocks

// The list of Reference objects of a kind (GC_REF_SOFT .. GC_REF_PHANTOM).
inline ObjectRef& kelvraGC_referenceList(GcRecord* gc, int32_t kind) {
  switch (kind) {
    case GC_REF_SOFT: return gc->softReferences;
    case GC_REF_WEAK: return gc->weakReferences;
    case GC_REF_FINAL: return gc->finalReferences;
    default: return gc->phantomReferences;
  }
}

// Phases.
void kelvraGC_flip(ThreadContext* ctx);
int32_t kelvraGC_markPhase(ThreadContext* ctx, int32_t units);
int32_t kelvraGC_referencePhase(ThreadContext* ctx, int32_t units);
int32_t kelvraGC_sweepPhase(ThreadContext* ctx, int32_t units);
int32_t kelvraGC_idlePhase(ThreadContext* ctx, int32_t units);
void kelvraGC_fullCollection(ThreadContext* ctx);
int32_t kelvraGC_runPartialCycle(ThreadContext* ctx, double fraction);
// A walk over the objects of the collector's heap, for diagnostics (objects in memory areas are not
// met). The walk holds no reference, only the next block to look at: its caller may poll sync
// points between steps, and an object allocated meanwhile may or may not be met. A step looks at up
// to `blocks` blocks and answers the first object head among them that the sweep in progress will
// not free (a white head at or after the sweep position is garbage whose references may name
// blocks already freed), else 0; `ended` is set once the heap's last block was looked at. Between
// its answer and the caller's next sync point the object's words may be read like any object's.
struct GcHeapWalk {
  ObjectRef next;
  int32_t ended;
};
void kelvraGC_beginHeapWalk(const GcRecord* gc, GcHeapWalk* walk);
ObjectRef kelvraGC_heapWalkStep(const GcRecord* gc, GcHeapWalk* walk, int32_t blocks);
int64_t kelvraGC_cycleWork(const GcRecord* gc);
// Calls the current phase function with the units and adds the time it took to the collector's
// work time (workNanos, brought up to date at the end of every cycle and by kelvraGC_workNanos);
// of the calls that ask for few units only some are timed, the others are charged at their rate.
int32_t kelvraGC_work(ThreadContext* ctx, int32_t units);
// The collector's work time in nanoseconds so far, with the work not yet converted added in.
int64_t kelvraGC_workNanos(GcRecord* gc);
// Writes the START_GC / STOP_GC scheduler events (only when the thread belongs to a VM).
void kelvraGC_recordEvent(ThreadContext* ctx, int32_t kind);

// References.
void kelvraGC_registerReference(ThreadContext* ctx, ObjectRef reference);
void kelvraGC_wakePendingWaiter(ThreadContext* ctx);
// The bitmap bits of a Reference object d that marking traces (the Reference rule); also links an
// active reference into the list of its kind.
uint8_t kelvraGC_referenceTraceMask(ThreadContext* ctx, ObjectRef d, uint8_t trace);
// The well-known classes and queue sentinels Reference processing compares with (the bootstrap of
// the reference classes records them here).
void kelvraGC_setReferenceClasses(ThreadContext* ctx, ObjectRef softClass, ObjectRef weakClass,
                                  ObjectRef finalClass, ObjectRef cleanerClass,
                                  ObjectRef queueNull, ObjectRef queueEnqueued);

// Pacing.
void kelvraGC_paceDynamic(ThreadContext* ctx, int32_t blocks);
// Whether dynamic pacing owes no collector work for the next n blocks: they lie above the
// threshold and the work rate is zero, so paying for them only takes them off the budget.
inline bool kelvraGC_noCollectorWorkDue(const GcRecord* gc, int32_t n) {
  return gc->workPerBlock == 0 && gc->freeBlocks > gc->threshold && gc->freeBlocks - gc->threshold >= n;
}
ObjectRef kelvraGC_allocObject(ThreadContext* ctx, uint32_t bitmap, int32_t words);
// `new` of a one-block object or primitive array of class `cls` (`bitmap`: its reference words;
// the caller writes an array's header) in the heap, inline
// where the thread has no quota and no sync point pending, the head free range keeps a block and
// dynamic pacing owes no collector work; else through kelvraGC_allocObject, which pays. Words 0
// (the new-object word) and 1 (the class, shaded) set, the others zero. 0 when the general path
// must run: the thread allocates in a memory area (nothing is charged then), or no block could be
// had (nothing is left charged; the general path tries again and reports the failure).
inline ObjectRef kelvraGC_allocSmallObjectInline(ThreadContext* ctx, ObjectRef cls, uint8_t bitmap) {
  if (KELVRA_UNLIKELY(ctx->allocationArea != 0)) return 0;
  GcRecord* gc = ctx->gcRecord;
  const ObjectRef range = gc->freeHead;
  ObjectRef object;
  if (KELVRA_LIKELY((ctx->heapLimit == -1) & (ctx->state == 0) & (range != 0)) &&
      KELVRA_LIKELY(kelvraGC_range(range)->length > 1 && gc->pacingFunction == kelvraGC_paceDynamic &&
                    kelvraGC_noCollectorWorkDue(gc, 1))) {
    object = kelvraGC_cutBlock(gc, range, bitmap, 1);
    gc->freeBlocks -= 1;
    ctx->heapUsed += 1;
  } else {
    object = kelvraGC_allocObject(ctx, bitmap, 1);
    if (object == 0) return 0;
  }
  kelvraGC_shade(gc, cls);
  kelvraGC_words(object)[OBJ_CLASS_WORD] = cls;
  return object;
}
void kelvraGC_paceAnalysis(ThreadContext* ctx, int32_t blocks);
void kelvraGC_paceFixed(ThreadContext* ctx, int32_t blocks);
void kelvraGC_paceOnExhaustion(ThreadContext* ctx, int32_t blocks);
void kelvraGC_paceReserved(ThreadContext* ctx, int32_t blocks);
void kelvraGC_reserveMemory(ThreadContext* ctx, int32_t wait);
void kelvraGC_updateReservedMemoryAccess(ThreadContext* ctx);
void kelvraGC_wakeReservationThread(ThreadContext* ctx);

// Memory areas.
int32_t kelvraGC_createMemoryArea(ThreadContext* ctx, int32_t blocks, ObjectRef area);
void kelvraGC_destroyMemoryArea(ThreadContext* ctx, ObjectRef area);
int32_t kelvraGC_registerMemoryArea(ThreadContext* ctx, ObjectRef area);
void kelvraGC_unregisterMemoryArea(ThreadContext* ctx, ObjectRef area);
void kelvraGC_resetMemoryArea(ThreadContext* ctx, ObjectRef area);
ObjectRef kelvraGC_allocAreaBlock(ThreadContext* ctx, uint8_t bitmap);
ObjectRef kelvraGC_allocStackedAreaBlock(ThreadContext* ctx, uint8_t bitmap);
int32_t kelvraGC_assignAreaSlot(ThreadContext* ctx, ObjectRef area);
void kelvraGC_linkMemoryArea(ThreadContext* ctx, ObjectRef area);
void kelvraGC_unlinkMemoryArea(ThreadContext* ctx, ObjectRef area);
void kelvraGC_mergeAreaRange(ObjectRef range);

// Collector checks for debugging and tests: the heap verifier's checks plus the colour invariants
// of the current phase. Returns 0 when the heap is sound, else the number of faults found (each is
// described on standard error).
int32_t kelvraGC_verifyColours(ThreadContext* ctx);

// ---- declarations the VM lifecycle calls (added by the lifecycle; the collector owns them) ----
// Blocks in use for the exit memory report: total - immortal - scoped - max(0, least free seen).
int64_t kelvraGC_reportUsedBlocks(GcRecord* gc);
// ---- end of the lifecycle's declarations ----
