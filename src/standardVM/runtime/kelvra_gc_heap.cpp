// The block heap: the chunk and its descriptors, free ranges, single blocks and runs, heap growth,
// per-thread budgets, permanent roots, thread allocation state and the heap's start-up.
#include <sys/mman.h>

#include <cstdio>
#include <cstring>

#include "kelvra_gc.h"
#include "kelvra_monitor.h"
#include "kelvra_list.h"
#include "kelvra_misc.h"
#include "kelvra_print.h"
#include "kelvra_vm.h"

uint64_t kelvraMemoryBase = 0;

namespace {

// javax/realtime/MemoryArea words read by the heap.
constexpr int32_t AREA_SCOPE_STACK_INDEX = 3;
constexpr int32_t AREA_MAX_ASSIGNABLE = 4;
constexpr int32_t AREA_NUM_BLOCKS = 7;
constexpr int32_t AREA_IS_STACKED = 15;
constexpr int32_t AREA_INDEX = 12;
constexpr uint32_t AREA_BITMAP = 0xF7700062;
constexpr int32_t AREA_WORDS = 32;

// Growth is possible while the configured heap increment is positive (the growth hook sets it to 0
// for good when it can add nothing) and a growth callback is installed. A context without a VM
// (the heap's own tests) has only the callback to go by.
bool growthConfigured(const ThreadContext* ctx) {
  const GcRecord* gc = ctx->gcRecord;
  if (gc->heapGrowthCallback == kelvraGC_noHeapGrowth) return false;
  return ctx->vm == nullptr || ctx->vm->config.heapIncrement > 0;
}

// Zeroes n contiguous blocks. The whole pages of a large range are handed back to the system
// instead (the heap is private anonymous memory: they read as zeros and take memory again only when
// written), so a large run such as a thread's tag stack costs no time in proportion to its size.
void zeroBlocks(ObjectRef first, int32_t n) {
  constexpr uintptr_t kPage = 4096;
  constexpr size_t kLarge = 16 * kPage;
  uint8_t* start = reinterpret_cast<uint8_t*>(kelvraGC_block(first));
  const size_t bytes = size_t(n) * KELVRA_BLOCK_BYTES;
  uint8_t* pagesFrom = reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(start) + kPage - 1) & ~(kPage - 1));
  uint8_t* pagesTo = reinterpret_cast<uint8_t*>(reinterpret_cast<uintptr_t>(start + bytes) & ~(kPage - 1));
  if (bytes < kLarge || pagesTo <= pagesFrom ||
      madvise(pagesFrom, size_t(pagesTo - pagesFrom), MADV_DONTNEED) != 0) {
    memset(start, 0, bytes);
    return;
  }
  memset(start, 0, size_t(pagesFrom - start));
  memset(pagesTo, 0, size_t(start + bytes - pagesTo));
}

// Initialises a taken run (states 4/8) from its last block back to the first, then makes it an
// allocated run: head + continues, continues ..., last block plain colour.
void initRun(ThreadContext* ctx, ObjectRef first, int32_t n, uint8_t headBitmap, uint8_t restBitmap) {
  GcRecord* gc = ctx->gcRecord;
  zeroBlocks(first, n);
  // Until its first block turns into a run block below, the run is still an uninitialised run whose
  // length the sweep (and the heap verifier) read from word 3 at the sync points in between.
  kelvraGC_words(first)[3] = uint32_t(n);
  for (int32_t i = n - 1; i >= 0; i--) {
    if (i != n - 1) kelvraGC_pollSyncPoint(ctx);
    ObjectRef b = first + ObjectRef(i);
    *kelvraGC_bitmap(gc, b) = i == 0 ? headBitmap : restBitmap;
    kelvraGC_setBlockState(gc, b, BLOCK_RUN_REST);
  }
  kelvraGC_words(first)[3] = 0;
  kelvraGC_setBlockState(gc, first, uint32_t(gc->allocationColour) | BLOCK_HEAD);
  kelvraGC_words(first)[OBJ_COLLECTOR_WORD] = uint32_t(gc->newObjectWord);
  kelvraGC_saveLocal(ctx, first);
  for (int32_t i = 1; i < n; i++) {
    kelvraGC_pollSyncPoint(ctx);
    ObjectRef b = first + ObjectRef(i);
    kelvraGC_setBlockState(gc, b, uint32_t(gc->allocationColour));
    kelvraGC_setBlockState(gc, b - 1, kelvraGC_blockState(gc, b - 1) | BLOCK_CONTINUES);
  }
  kelvraGC_releaseLocal(ctx);
}

void setAreaWord(ObjectRef area, int32_t n, int32_t value) {
  *kelvraGC_objectWordAddress(area, n) = uint32_t(value);
}

}  // namespace

void kelvraGC_noHeapGrowth(ThreadContext*) {}

// ---- start-up -----------------------------------------------------------------------------------

int32_t kelvraGC_initHeap(ThreadContext* ctx, GcRecord* gc, void* chunkStart, void* initialEnd,
                          void* reservationEnd, int32_t constantWork, int32_t pacingMode,
                          int32_t fixedModeValue, int32_t reservePercentage,
                          GcGrowthCallback growthCallback) {
  // Only one chunk is ever made: a second initialisation leaves the working heap alone.
  if (gc->chunk != nullptr) {
    ctx->gcRecord = nullptr;
    return 0;
  }
  memset(static_cast<void*>(gc), 0, sizeof(GcRecord));
  gc->threshold = KELVRA_THRESHOLD_RESET;
  gc->softReferencePercentage = 10;
  gc->reservePercentage = reservePercentage;
  gc->reservationTarget = -1;
  gc->reservedBlocks = -1;
  gc->minimumReserved = 0x7FFFFFFF;
  gc->constantWork = -1;
  if (constantWork != 0) {
    gc->pacingFunction = kelvraGC_paceAnalysis;
    gc->constantWork = constantWork;
  } else if (pacingMode < 0) {
    gc->pacingFunction = kelvraGC_paceOnExhaustion;
    gc->mode = pacingMode;
  } else if (pacingMode > 0) {
    gc->pacingFunction = kelvraGC_paceFixed;
    gc->mode = 2 * pacingMode;
    gc->fixedModeValue = fixedModeValue;
  } else {
    gc->pacingFunction = kelvraGC_paceDynamic;
    if (reservePercentage > 0) gc->reservationTarget = gc->reservedBlocks = 0;
  }
  gc->phaseFunction = kelvraGC_idlePhase;
  gc->markFunction = kelvraGC_markPhase;
  gc->heapGrowthCallback = growthCallback != nullptr ? growthCallback : kelvraGC_noHeapGrowth;
  gc->phase = GC_PHASE_INIT;
  gc->greyHead = 1;
  gc->whiteWord = 0;
  gc->newObjectWord = -1;
  gc->whiteColour = 1;
  gc->allocationColour = 2;
  ctx->gcRecord = gc;

  // The chunk: R groups of blocks, R descriptors, then the chunk record.
  uint64_t usable = (reinterpret_cast<uint64_t>(chunkStart) + 31) & ~uint64_t(31);
  uint64_t resEnd = reinterpret_cast<uint64_t>(reservationEnd);
  uint64_t iniEnd = reinterpret_cast<uint64_t>(initialEnd);
  if (resEnd < usable + sizeof(HeapChunk) || iniEnd < usable) {
    ctx->gcRecord = nullptr;
    return 0;
  }
  uint64_t groups = (resEnd - usable - sizeof(HeapChunk)) / KELVRA_GROUP_BYTES;
  uint64_t initialGroups = (iniEnd - usable) / KELVRA_GROUP_BYTES;
  if (initialGroups > groups) initialGroups = groups;
  if (initialGroups < uint64_t(KELVRA_MIN_INITIAL_GROUPS)) {
    ctx->gcRecord = nullptr;
    return 0;
  }
  if (kelvraMemoryBase == 0) kelvraMemoryBase = usable - KELVRA_BASE_GAP;
  uint64_t lastBlock = usable + (groups * 8 - 1) * KELVRA_BLOCK_BYTES;
  if (usable < kelvraMemoryBase + KELVRA_BASE_GAP ||
      lastBlock > kelvraMemoryBase + KELVRA_LAST_BLOCK_OFFSET) {
    fputs("*** error: adding memory chunk that is not at a usable address\n", stderr);
    ctx->gcRecord = nullptr;
    return 0;
  }
  HeapChunk* chunk = reinterpret_cast<HeapChunk*>(usable + groups * KELVRA_GROUP_BYTES);
  chunk->number = 0;
  chunk->next = nullptr;
  chunk->usedBlocks = 0;
  chunk->initialBlocks = uint32_t(initialGroups * 8);
  chunk->reservedBlocks = uint32_t(groups * 8);
  chunk->firstBlock = reinterpret_cast<HeapBlock*>(usable);
  chunk->descriptors = reinterpret_cast<BlockDescriptor*>(usable + groups * 256);
  gc->chunk = chunk;
  gc->chunkCount = 1;

  int32_t gained = kelvraGC_addChunkBlocks(gc, chunk, int32_t(chunk->initialBlocks));
  kelvraGC_servePendingRun(ctx, gained);
  return 1;
}

int32_t kelvraGC_initRoots(ThreadContext* ctx, int64_t immortalBytes, int64_t scopedBytes) {
  GcRecord* gc = ctx->gcRecord;
  ObjectRef rootList = kelvraGC_PlainAllocHeadBlock(ctx, 6);
  if (rootList == 0) return 0;
  kelvraList_init(rootList);
  gc->rootList = rootList;
  ObjectRef tagBlock = kelvraGC_PlainAllocHeadBlock(ctx, 0xFE);
  if (tagBlock == 0) return 0;
  gc->bootstrapTagBlock = tagBlock;
  for (ObjectRef& slot : gc->memoryAreaSlots) slot = 0;
  gc->pendingReferenceWaiter = nullptr;
  gc->reservationThread = nullptr;
  ctx->refTags = &kelvraGC_words(tagBlock)[1];
  ctx->stackTop = 0;

  // The memory-area backing store: one rooted run of K + 1 blocks cut from the end of the first
  // range that is long enough; its blocks 2..K+1 form the area free list.
  int64_t immortal = (immortalBytes + KELVRA_BLOCK_BYTES - 1) / KELVRA_BLOCK_BYTES;
  int64_t scoped = (scopedBytes + KELVRA_BLOCK_BYTES - 1) / KELVRA_BLOCK_BYTES;
  if (immortal < 0) immortal = 0;
  if (scoped < 0) scoped = 0;
  int64_t k = immortal + scoped;
  if (k > 0) {
    if (k + 1 > int64_t(gc->totalBlocks)) return 0;
    int32_t n = int32_t(k + 1);
    ObjectRef range = gc->freeHead;
    while (range != 0 && kelvraGC_range(range)->length <= n) range = kelvraGC_range(range)->next;
    if (range == 0) return 0;
    ObjectRef run = kelvraGC_takeRun(gc, range, n);
    gc->freeBlocks -= n;
    initRun(ctx, run, n, 0, 0);
    if (kelvraGC_addToRoots(ctx, run) == 0) return 0;
    FreeRange* areaRange = kelvraGC_range(run + 1);
    areaRange->length = n - 1;
    areaRange->next = 0;
    areaRange->previous = 0;
    gc->areaFreeHead = run + 1;
  }
  gc->immortalBlocks = int32_t(immortal);
  gc->scopedBlocks = int32_t(scoped);
  return 1;
}

int32_t kelvraGC_initFirstThread(ThreadContext* ctx, int32_t tagStackSlots) {
  GcRecord* gc = ctx->gcRecord;
  if (!kelvraGC_initThread(ctx, ctx, tagStackSlots)) return 0;
  gc->gcMonitor = kelvraMonitor_allocMonitorObject(ctx);
  if (gc->gcMonitor == 0) return 0;
  ObjectRef heapArea = kelvraGC_allocObject(ctx, AREA_BITMAP, AREA_WORDS);
  if (heapArea == 0) return 0;
  kelvraGC_saveLocal(ctx, heapArea);
  ObjectRef immortalArea = kelvraGC_allocObject(ctx, AREA_BITMAP, AREA_WORDS);
  kelvraGC_saveLocal(ctx, immortalArea);
  bool ok = immortalArea != 0 && kelvraGC_addToRoots(ctx, gc->bootstrapTagBlock) != 0 &&
            kelvraGC_addToRoots(ctx, heapArea) != 0 && kelvraGC_addToRoots(ctx, immortalArea) != 0;
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  if (!ok) return 0;
  // Fresh objects are all zeros: only the non-zero fields are written.
  setAreaWord(heapArea, AREA_INDEX, 0);
  setAreaWord(heapArea, AREA_SCOPE_STACK_INDEX, 0);
  setAreaWord(heapArea, AREA_MAX_ASSIGNABLE, 1);
  setAreaWord(heapArea, AREA_NUM_BLOCKS, gc->totalBlocks - gc->scopedBlocks);
  setAreaWord(immortalArea, AREA_INDEX, 1);
  setAreaWord(immortalArea, AREA_SCOPE_STACK_INDEX, 1);
  setAreaWord(immortalArea, AREA_MAX_ASSIGNABLE, 1);
  gc->memoryAreaSlots[0] = heapArea;
  gc->memoryAreaSlots[1] = immortalArea;
  if (gc->immortalBlocks > 0) {
    if (kelvraGC_createMemoryArea(ctx, gc->immortalBlocks, immortalArea) != 0) return 0;
  } else {
    gc->memoryAreaList = immortalArea;
  }
  gc->referenceStage = -1;
  gc->referentsReadable = 1;
  gc->softReferences = gc->weakReferences = gc->finalReferences = gc->phantomReferences = 0;
  gc->pendingList = 0;
  return 1;
}

int32_t kelvraGC_init(ThreadContext* ctx, GcRecord* gc, void* chunkStart, void* initialEnd,
                      void* reservationEnd, int32_t constantWork, int32_t pacingMode,
                      int32_t fixedModeValue, int32_t reservePercentage, int32_t tagStackSlots,
                      int64_t immortalBytes, int64_t scopedBytes, GcGrowthCallback growthCallback) {
  return kelvraGC_initHeap(ctx, gc, chunkStart, initialEnd, reservationEnd, constantWork,
                           pacingMode, fixedModeValue, reservePercentage, growthCallback) &&
         kelvraGC_initRoots(ctx, immortalBytes, scopedBytes) &&
         kelvraGC_initFirstThread(ctx, tagStackSlots);
}

void kelvraGC_start(ThreadContext* ctx) {
  GcRecord* gc = ctx->gcRecord;
  int64_t now = kelvraMisc_relativeTimeMillis(ctx->vm);
  gc->timeMillis[0] = gc->timeMillis[1] = now;
  gc->startMillis = now;
  if (gc->constantWork == -1 && gc->mode < 0) {
    gc->phase = GC_PHASE_STOPPED;
    gc->phaseFunction = kelvraGC_idlePhase;
  } else {
    kelvraGC_flip(ctx);
  }
}

// ---- blocks and runs ----------------------------------------------------------------------------

int32_t kelvraGC_addChunkBlocks(GcRecord* gc, HeapChunk* chunk, int32_t n) {
  if (n > 0x7FFFFFFF - gc->totalBlocks) n = 0x7FFFFFFF - gc->totalBlocks;
  if (n <= 0) return 0;
  ObjectRef first = kelvraGC_chunkFirstRef(chunk);
  ObjectRef start;
  int32_t length;
  if (chunk->usedBlocks > 0) {
    start = first + chunk->usedBlocks - 1;
    kelvraGC_setBlockState(gc, start, BLOCK_FREE);
    length = n;
  } else {
    start = first;
    length = n - 1;
  }
  chunk->usedBlocks += uint32_t(n);
  kelvraGC_setBlockState(gc, first + chunk->usedBlocks - 1, BLOCK_END_MARKER);

  gc->totalBlocks += n;
  int64_t softMin = int64_t(gc->totalBlocks / 100) * gc->softReferencePercentage;
  gc->softReferenceMinimum = softMin > 0x7FFFFFFF ? 0x7FFFFFFF : int32_t(softMin);
  gc->totalDiv9 = gc->totalBlocks / 9;
  gc->totalDiv384 = gc->totalBlocks / 384;
  if (gc->reservationTarget >= 0)
    gc->reservationTarget += int32_t(int64_t(n) * gc->reservePercentage / 100);
  gc->freeBlocks += length;
  int64_t minFree = int64_t(gc->minimumFree) + length;
  gc->minimumFree = minFree > 0x7FFFFFFF ? 0x7FFFFFFF : int32_t(minFree);
  gc->threshold = KELVRA_THRESHOLD_RESET;
  if (length == 0) return 0;

  ObjectRef tail = gc->freeTail;
  if (tail != 0 && tail + ObjectRef(kelvraGC_range(tail)->length) == start) {
    kelvraGC_range(tail)->length += length;
  } else {
    FreeRange* r = kelvraGC_range(start);
    r->length = length;
    r->next = 0;
    r->previous = tail;
    if (tail != 0) kelvraGC_range(tail)->next = start; else gc->freeHead = start;
    gc->freeTail = start;
  }
  tail = gc->freeTail;
  if (gc->largestRange == 0 || kelvraGC_range(gc->largestRange)->length < kelvraGC_range(tail)->length)
    gc->largestRange = tail;
  return length;
}

void kelvraGC_unlinkRange(GcRecord* gc, ObjectRef r) {
  FreeRange* range = kelvraGC_range(r);
  ObjectRef prev = range->previous, next = range->next;
  if (prev != 0) kelvraGC_range(prev)->next = next; else gc->freeHead = next;
  if (next != 0) kelvraGC_range(next)->previous = prev; else gc->freeTail = prev;
  if (gc->largestRange == r) gc->largestRange = next;
  if (gc->sweepRange == r) gc->sweepRange = prev;
}

ObjectRef kelvraGC_takeBlock(GcRecord* gc, uint8_t bitmap, int32_t head) {
  const ObjectRef range = gc->freeHead;
  return range == 0 ? 0 : kelvraGC_cutBlock(gc, range, bitmap, head);
}

ObjectRef kelvraGC_PlainAllocHeadBlock(ThreadContext* ctx, uint8_t bitmap) {
  GcRecord* gc = ctx->gcRecord;
  gc->pacingFunction(ctx, 1);
  ObjectRef block = kelvraGC_takeBlock(gc, bitmap, 1);
  if (block == 0) kelvraGC_creditBlocks(gc, 1);
  return block;
}

ObjectRef kelvraGC_allocBlock(ThreadContext* ctx, uint8_t bitmap, int32_t head) {
  if (!kelvraGC_chargeQuota(ctx, 1)) return 0;
  ObjectRef area = ctx->allocationArea;
  if (area != 0) {
    ObjectRef block = kelvraGC_getObjectWord(area, AREA_IS_STACKED) != 0
                          ? kelvraGC_allocStackedAreaBlock(ctx, bitmap)
                          : kelvraGC_allocAreaBlock(ctx, bitmap);
    if (block != 0 && head) kelvraGC_words(block)[OBJ_COLLECTOR_WORD] = 1;
    return block;
  }
  GcRecord* gc = ctx->gcRecord;
  gc->pacingFunction(ctx, 1);
  ObjectRef block = kelvraGC_takeBlock(gc, bitmap, head);
  if (block == 0) kelvraGC_creditBlocks(gc, 1);
  return block;
}

ObjectRef kelvraGC_takeRun(GcRecord* gc, ObjectRef range, int32_t n) {
  if (range == 0 || n <= 0) return 0;
  FreeRange* r = kelvraGC_range(range);
  if (r->length < n) return 0;
  ObjectRef run;
  if (r->length > n) {
    r->length -= n;
    run = range + ObjectRef(r->length);
  } else {
    kelvraGC_unlinkRange(gc, range);
    run = range;
  }
  uint32_t* w = kelvraGC_words(run);
  w[3] = uint32_t(n);
  w[4] = 0;
  kelvraGC_setBlockState(gc, run, BLOCK_RUN_FIRST);
  return run;
}

namespace {

// First fit among the first RUN_SEARCH_LIMIT free ranges (in address order); 0 when none of them holds n
// blocks. The limit keeps the walk short however fragmented the heap is.
constexpr int32_t RUN_SEARCH_LIMIT = 4096;
ObjectRef firstFit(GcRecord* gc, int32_t n) {
  int32_t seen = 0;
  for (ObjectRef r = gc->freeHead; r != 0 && seen < RUN_SEARCH_LIMIT; r = kelvraGC_range(r)->next, seen++) {
    if (kelvraGC_range(r)->length >= n) return r;
  }
  return 0;
}

ObjectRef allocRun(ThreadContext* ctx, int32_t n, uint8_t headBitmap, uint8_t restBitmap, bool insist) {
  GcRecord* gc = ctx->gcRecord;
  ObjectRef run = kelvraGC_takeRun(gc, gc->freeHead, n);
  if (run == 0) run = kelvraGC_takeRun(gc, gc->largestRange, n);
  if (run == 0 && insist) run = kelvraGC_takeRun(gc, firstFit(gc, n), n);
  while (run == 0) {
    if (!growthConfigured(ctx) || (!insist && gc->freeBlocks >= (gc->totalBlocks >> 8) * 84)) {
      kelvraGC_creditBlocks(gc, n);
      return 0;
    }
    kelvraGC_pollSyncPoint(ctx);
    int32_t totalBefore = gc->totalBlocks;
    gc->heapGrowthCallback(ctx);
    run = kelvraGC_takeRun(gc, gc->largestRange, n);
    // A callback that added nothing cannot help a second time.
    if (run == 0 && gc->totalBlocks == totalBefore) {
      kelvraGC_creditBlocks(gc, n);
      return 0;
    }
  }
  initRun(ctx, run, n, headBitmap, restBitmap);
  return run;
}

}  // namespace

ObjectRef kelvraGC_allocRun(ThreadContext* ctx, int32_t n, uint8_t headBitmap, uint8_t restBitmap) {
  return allocRun(ctx, n, headBitmap, restBitmap, false);
}

ObjectRef kelvraGC_allocRunInsisting(ThreadContext* ctx, int32_t n, uint8_t headBitmap, uint8_t restBitmap) {
  return allocRun(ctx, n, headBitmap, restBitmap, true);
}

// ---- growth and budgets ---------------------------------------------------------------------------

int32_t kelvraGC_growHeap(ThreadContext* ctx, int32_t n) {
  GcRecord* gc = ctx->gcRecord;
  HeapChunk* chunk = gc->chunk;
  int64_t available = int64_t(chunk->reservedBlocks) - int64_t(chunk->usedBlocks);
  int32_t add = int64_t(n) < available ? n : int32_t(available);
  int32_t gained = add > 0 ? kelvraGC_addChunkBlocks(gc, chunk, add) : 0;
  kelvraGC_servePendingRun(ctx, gained);
  return gained;
}

void kelvraGC_servePendingRun(ThreadContext* ctx, int32_t gained) {
  GcRecord* gc = ctx->gcRecord;
  int32_t length = ctx->pendingRun;
  if (length == 0 || gained < length) return;
  int32_t spare = gc->freeBlocks - gc->totalDiv9;
  if (spare < 0) spare = 0;
  if (spare < length) return;
  // Cleared first: the run below may grow the heap again, which must not serve it twice.
  ctx->pendingRun = 0;
  gc->freeBlocks -= length;
  ObjectRef run = kelvraGC_allocRun(ctx, length, 0, 0xFF);
  // The run stays on the tag stack until its requester takes it: the growth callback may pass a
  // sync point (leaving its monitor) before it returns.
  if (run != 0) kelvraGC_saveLocal(ctx, run);
  ctx->runResult = run;
}

int32_t kelvraGC_chargeQuota(ThreadContext* ctx, int32_t n) {
  ObjectRef area = ctx->allocationArea;
  bool immortal = area != 0 && kelvraGC_getObjectWord(area, AREA_SCOPE_STACK_INDEX) == 1;
  int32_t limit = immortal ? ctx->areaLimit : ctx->heapLimit;
  int32_t& used = immortal ? ctx->areaUsed : ctx->heapUsed;
  if (limit != -1 && int64_t(used) + n > int64_t(limit)) return 0;
  used += n;
  return 1;
}

// ---- roots --------------------------------------------------------------------------------------

ObjectRef kelvraGC_addToRoots(ThreadContext* ctx, ObjectRef object) {
  GcRecord* gc = ctx->gcRecord;
  kelvraGC_saveLocal(ctx, object);
  gc->pacingFunction(ctx, 1);
  ObjectRef holder = kelvraGC_takeBlock(gc, ROOT_HOLDER_BITMAP, 1);
  if (holder == 0) {
    kelvraGC_creditBlocks(gc, 1);
    kelvraGC_releaseLocal(ctx);
    return 0;
  }
  kelvraGC_shade(gc, object);
  reinterpret_cast<RootHolder*>(kelvraGC_block(holder))->object = object;
  kelvraList_insertAfter(ctx, gc->rootList, holder);
  kelvraGC_releaseLocal(ctx);
  return holder;
}

void kelvraGC_removeFromRoots(ThreadContext* ctx, ObjectRef holder) { kelvraList_remove(ctx, holder); }

void kelvraGC_pinObject(ThreadContext*, ObjectRef) {}

int32_t kelvraGC_isNonMoving() { return 1; }

// ---- thread allocation state ---------------------------------------------------------------------

int32_t kelvraGC_initThread(ThreadContext* ctx, ThreadContext* newCtx, int32_t tagStackSlots) {
  GcRecord* gc = ctx->gcRecord;
  newCtx->allocationArea = 0;
  newCtx->heapLimit = newCtx->areaLimit = newCtx->thirdLimit = -1;
  newCtx->heapUsed = newCtx->areaUsed = 0;
  newCtx->outOfMemoryCaught = 0;
  newCtx->pendingRun = newCtx->runResult = newCtx->allocationCredit = 0;
  newCtx->reservedMemoryEligible = 1;
  newCtx->gcRecord = gc;
  if (ctx->allocationArea != 0) return 0;

  ObjectRef monitor = gc->gcMonitor;
  if (monitor != 0) kelvraMonitor_enterHaltOnError(ctx, monitor);
  if (ctx == newCtx) {
    ctx->refTags = &kelvraGC_words(gc->bootstrapTagBlock)[1];
    ctx->stackTop = 0;
  }
  int32_t d = (tagStackSlots + 17) / 8;
  int32_t n = d + 1;
  gc->pacingFunction(ctx, n);
  ObjectRef run = kelvraGC_allocRun(ctx, n, 0, 0xFF);
  if (run == 0 && gc->phase != GC_PHASE_INIT && gc->heapGrowthCallback != kelvraGC_noHeapGrowth) {
    ctx->pendingRun = n;
    gc->heapGrowthCallback(ctx);
    run = ctx->runResult;
    ctx->runResult = 0;
    ctx->pendingRun = 0;
    if (run != 0) kelvraGC_releaseLocal(ctx);   // pushed where the run was served
  }
  ObjectRef holder = run != 0 ? kelvraGC_addToRoots(ctx, run) : 0;
  if (holder != 0) {
    newCtx->refTags = &kelvraGC_words(run + 1)[0];
    newCtx->stackTop = 0;
    newCtx->refTagsRoot = holder;
  }
  if (monitor != 0) kelvraMonitor_exitHaltOnError(ctx, monitor);
  return holder != 0;
}

void kelvraGC_releaseThreadStack(ThreadContext* ctx, ThreadContext* reused) {
  ObjectRef holder = reused->refTagsRoot;
  reused->refTags = nullptr;
  reused->refTagsRoot = 0;
  if (holder != 0) kelvraGC_removeFromRoots(ctx, holder);
}
