// The incremental mark-sweep collector: flip, marking through the grey list, the address-order
// sweep, full and partial collections. Reference processing lives in kelvra_gc_references.cpp.
//
// Marking uses two representations. A head block is grey while it is linked into the grey list
// through its collector word, black once its collector word holds the new-object value and its
// colour was flipped. Any other block is shaded through the two colour bits of its state (3 =
// grey), and its descriptor group is linked into the grey list through the group's grey link.
#include <cpuid.h>
#include <x86intrin.h>

#include <cstring>
#include <ctime>

#include "kelvra_gc.h"
#include "kelvra_print.h"
#include "kelvra_scheduler.h"
#include "kelvra_threads.h"
#include "kelvra_vm.h"

namespace {

using namespace kelvraGCBlocks;

inline void pollSync(ThreadContext* ctx) {
  if (KELVRA_UNLIKELY(ctx->state != 0)) kelvraScheduler_syncPointFull(ctx);
}

// Push a descriptor group on the grey list with `entry` (a block of that group) as its entry.
inline void pushGroup(GcRecord* gc, BlockDescriptor* desc, ObjectRef entry) {
  desc->greyLink = gc->greyHead;
  gc->greyHead = entry;
}

// Bit 4i is set for each block i of a group that belongs to an object (its colour bits are not 0).
inline uint32_t colouredNibbles(uint32_t states) { return (states | (states >> 1)) & 0x11111111u; }
// Bit 4i is set for each block i of a group whose colour is `colour` (1 or 2).
inline uint32_t colourNibbles(uint32_t states, uint32_t colour) {
  const uint32_t low = colour == 1 ? states : ~states;
  const uint32_t high = colour == 1 ? ~(states >> 1) : states >> 1;
  return low & high & 0x11111111u;
}

// Lowest grey block of a group, as an index 0..7, or -1.
inline int32_t lowestGrey(uint32_t states) {
  const uint32_t grey = kelvraGC_greyNibbles(states);
  return grey != 0 ? __builtin_ctz(grey) / 4 : -1;
}

// The continuation chain of block d: blocks of the same object run after d. Blocks without
// references are blackened one unit each; the first block that holds references is made grey
// (and is scanned when its group is popped). The chain is followed inside d's group on a copy of
// its states word; where it leaves the group, block 0 of the next group is shaded and that group
// pushed, so one call blackens at most seven blocks. Returns the units charged.
int32_t followContinuation(GcRecord* gc, ObjectRef d) {
  const uint32_t black = static_cast<uint32_t>(gc->allocationColour);
  const uint32_t offset = d - chunkFirstBlock(gc);
  BlockDescriptor* desc = &gc->chunk->descriptors[offset >> 3];
  uint32_t states = desc->states;
  int32_t units = 0;
  for (uint32_t slot = offset & 7; ((states >> (4 * slot)) & BLOCK_CONTINUES) != 0;) {
    if (++slot == 8) {
      // The chain leaves the group: shade block 0 of the next group and push that group.
      desc->states = states;
      BlockDescriptor* next = desc + 1;
      const uint32_t old = next->states & 0xF;
      next->states |= black;
      const uint32_t oldColour = old & BLOCK_COLOUR_MASK;
      if ((oldColour == static_cast<uint32_t>(gc->whiteColour) || oldColour == BLOCK_GREY) && next->greyLink == 0) {
        pushGroup(gc, next, d + (8 - (offset & 7)));
      }
      return units;
    }
    const uint32_t at = 4 * slot;
    const uint32_t st = (states >> at) & 0xF;
    // A grey block is already waiting in its linked group: it continues the chain when popped.
    // (Blackening it here would leave its group linked without a grey block, and a later shade
    // of that group would link it twice.)
    if ((st & BLOCK_COLOUR_MASK) == BLOCK_GREY) break;
    if (desc->bitmaps[slot] != 0) {
      states |= black << at;   // grey unless already black
      break;
    }
    states = (states & ~(BLOCK_COLOUR_MASK << at)) | (black << at);
    units++;
  }
  desc->states = states;
  return units;
}

}  // namespace

namespace {

int64_t monotonicNanos() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Whether the time-stamp counter runs at one rate whatever the processor's power state.
bool invariantTickCounter() {
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
  if (static_cast<unsigned>(__get_cpuid_max(0x80000000u, nullptr)) < 0x80000007u) return false;
  __cpuid(0x80000007u, eax, ebx, ecx, edx);
  return (edx & (1u << 8)) != 0;
}

// The tick counter collector work is timed with: the time-stamp counter, a few cycles to read
// (the monotonic clock costs several times as much on the allocation path), or that clock itself
// (ticks are then nanoseconds) where the counter's rate may vary.
const bool kTickCounter = invariantTickCounter();
inline uint64_t ticks() { return kTickCounter ? __rdtsc() : uint64_t(monotonicNanos()); }

// Collector work is timed per call of kelvraGC_work, but the clock is read around only one in
// kSmallWorkSamplePeriod of the calls that ask for fewer than kAlwaysTimedUnits units (the calls
// that pay for single allocations, where two reads of the counter cost as much as a few units of
// marking); the units the others did are charged at the ticks per unit of the timed ones when the
// ticks are converted. Larger calls (full collections, partial cycles) are always timed.
constexpr int32_t kAlwaysTimedUnits = 128;
constexpr uint32_t kSmallWorkSamplePeriod = 8;
constexpr int64_t kSettledUnits = 256;   // timed units after which the rate is trusted
constexpr double kSampleCeiling = 4.0;
static_assert((kSmallWorkSamplePeriod & (kSmallWorkSamplePeriod - 1)) == 0, "a power of two");

// Adds the untimed units' estimated ticks to workTicks, once a timed call gave a rate.
void estimateUntimedWork(GcRecord* gc) {
  if (gc->untimedUnits <= 0 || gc->sampledUnits <= 0) return;
  gc->workTicks += static_cast<int64_t>(static_cast<double>(gc->untimedUnits) *
                                        (static_cast<double>(gc->sampledTicks) / static_cast<double>(gc->sampledUnits)));
  gc->untimedUnits = 0;
}

// Moves the unconverted ticks into workNanos at the rate measured since the origin.
void foldWorkTicks(GcRecord* gc) {
  estimateUntimedWork(gc);
  if (gc->workTicks == 0) return;
  int64_t nanos = gc->workTicks;
  if (kTickCounter) {
    const uint64_t tickSpan = __rdtsc() - gc->clockOriginTicks;
    const int64_t nanoSpan = monotonicNanos() - gc->clockOriginNanos;
    if (tickSpan == 0 || nanoSpan <= 0) return;   // no rate yet: keep the ticks for later
    nanos = static_cast<int64_t>(static_cast<double>(gc->workTicks) * (static_cast<double>(nanoSpan) /
                                                                       static_cast<double>(tickSpan)));
  }
  gc->workNanos += nanos;
  gc->workTicks = 0;
}

}  // namespace

void kelvraGC_flip(ThreadContext* ctx) {
  GcRecord* gc = ctx->gcRecord;
  gc->completedFlips += 1;
  // Marking starts with the colour swap: the shading below is marking's, not a sweep's.
  gc->phase = GC_PHASE_MARK;
  gc->whiteColour ^= 3;
  gc->allocationColour ^= 3;
  int32_t w = gc->whiteWord;
  gc->whiteWord = gc->newObjectWord;
  gc->newObjectWord = w;
  gc->referenceEstimate += gc->referenceCount;
  gc->referenceCount = -gc->referenceEstimate;
  kelvraGC_shadeBlock(gc, gc->rootList);
  if (gc->pendingList != 0) kelvraGC_shadeBlock(gc, gc->pendingList);
  // The memory-area slot table holds every area that owns a slot, and the memory-area list links
  // them through int fields the collector does not trace: a registered area stays alive until it
  // is destroyed or unregistered, so that neither table nor list ever names a freed object.
  for (ObjectRef area : gc->memoryAreaSlots) kelvraGC_shade(gc, area);
  gc->phaseFunction = gc->markFunction;
}

int32_t kelvraGC_markPhase(ThreadContext* ctx, int32_t units) {
  GcRecord* gc = ctx->gcRecord;
  // The chunk, the colours and the grey-list head do not change under marking but through it: they
  // are read once into locals (the heap stores of the loop could alias the record for the compiler),
  // and the head is written back before every call that works on the record and on return.
  ObjectRef grey = gc->greyHead;
  const GcShadeView view{chunkFirstBlock(gc), gc->chunk->descriptors, gc->whiteWord,
                         static_cast<uint32_t>(gc->allocationColour), grey};
  const int32_t newObjectWord = gc->newObjectWord;
  const uint64_t base = kelvraMemoryBase;
  // At the end of a call the block and descriptor of the entry popped first by the next one are
  // loaded ahead, while the application runs.
  const auto prefetchEntry = [&view](ObjectRef r) {
    __builtin_prefetch(reinterpret_cast<const void*>(kelvraMemoryBase + (static_cast<uint64_t>(r) << 5)), 1);
    __builtin_prefetch(&view.descriptors[(r - view.first) >> 3], 1);
  };
  // Shades the blocks that the words of `bits` name.
  const auto traceWords = [&view](const int32_t* words, uint32_t bits) {
    for (; bits != 0; bits &= bits - 1) {
      const ObjectRef child = static_cast<ObjectRef>(words[__builtin_ctz(bits)]);
      if (child != 0) kelvraGC_shadeBlockIn(view, child);
    }
  };
  while (grey != GC_GREY_END) {
    const ObjectRef d = grey;
    const uint32_t offset = d - view.first;
    BlockDescriptor* desc = &view.descriptors[offset >> 3];
    const uint32_t shift = 4 * (offset & 7);
    const uint32_t states = desc->states;
    const uint32_t st = (states >> shift) & 0xF;
    int32_t* words = reinterpret_cast<int32_t*>(base + (static_cast<uint64_t>(d) << 5));
    const uint8_t bitmap = desc->bitmaps[offset & 7];
    if ((st & (BLOCK_HEAD | BLOCK_CONTINUES)) == BLOCK_HEAD && (bitmap & 1) == 0) {
      // The common entry: a head that no run continues and that is no Reference, linked through
      // its collector word. Blackening it changes no other block of its group, so the group's
      // grey blocks and grey link stay as they are.
      grey = static_cast<ObjectRef>(words[0]);
      words[0] = newObjectWord;
      desc->states = states ^ (3u << shift);
      traceWords(words, bitmap);
    } else {
      const int32_t slot = static_cast<int32_t>(offset & 7);
      const bool head = (st & BLOCK_HEAD) != 0;
      const uint32_t shaded = head ? st ^ 3 : (st & ~BLOCK_COLOUR_MASK) | view.black;
      if (head) {
        grey = static_cast<ObjectRef>(words[0]);
        words[0] = newObjectWord;
      } else {
        grey = desc->greyLink;
        desc->greyLink = 0;
      }
      desc->states = (states & ~(0xFu << shift)) | (shaded << shift);
      if (st & BLOCK_CONTINUES) {
        gc->greyHead = grey;
        units -= followContinuation(gc, d);
        grey = gc->greyHead;
      }
      const int32_t lowest = lowestGrey(desc->states);
      if (lowest >= 0 && desc->greyLink == 0) {
        desc->greyLink = grey;
        grey = d - static_cast<ObjectRef>(slot) + static_cast<ObjectRef>(lowest);
      }
      if (bitmap != 0) {
        uint8_t trace = bitmap;
        if (head) {
          trace &= static_cast<uint8_t>(~1u);
          if (bitmap & 1) {
            gc->greyHead = grey;
            trace = kelvraGC_referenceTraceMask(ctx, d, trace);
            grey = gc->greyHead;
          }
        }
        traceWords(words, trace);
      }
    }
    units -= 1;
    if (units <= 0 || ctx->state != 0) {
      // The next call starts with this entry: its loads run while the application does.
      if (grey != GC_GREY_END) prefetchEntry(grey);
      gc->greyHead = grey;
      return units;
    }
  }
  gc->greyHead = grey;
  // From here until the referents are decided, a referent that marking did not reach reads as
  // null: a thread that read it now would make it reachable after its references were looked at
  // (marking does not run again before they are processed), and they would be cleared while it is
  // reachable.
  gc->referentsReadable = 0;
  gc->phaseFunction = kelvraGC_referencePhase;
  return units;
}

int32_t kelvraGC_idlePhase(ThreadContext* ctx, int32_t units) { return 0; }

namespace {

// Frees `n` blocks starting at b (their states are already cleared), growing the sweep's current
// range or linking a new range after it.
void sweepFree(GcRecord* gc, ObjectRef b, int32_t n) {
  gc->freeBlocks += n;
  gc->threshold = 0x7FFFFFFF;
  ObjectRef cur = gc->sweepRange;
  if (cur != 0 && cur + static_cast<ObjectRef>(rangeLength(cur)) == b) {
    rangeLength(cur) += n;
    if (gc->largestRange == 0 || rangeLength(cur) > rangeLength(gc->largestRange)) {
      gc->largestRange = cur;
    }
    return;
  }
  rangeLength(b) = n;
  ObjectRef next = cur != 0 ? rangeNext(cur) : gc->freeHead;
  rangeNext(b) = next;
  rangePrev(b) = cur;
  if (next != 0) rangePrev(next) = b; else gc->freeTail = b;
  if (cur != 0) rangeNext(cur) = b; else gc->freeHead = b;
  gc->sweepRange = b;
  if (gc->largestRange == 0 || n > rangeLength(gc->largestRange)) gc->largestRange = b;
}

// An existing free range r met by the sweep: merge it into the current range when they touch,
// else it becomes the current range.
void sweepMeetRange(GcRecord* gc, ObjectRef r) {
  ObjectRef cur = gc->sweepRange;
  // Heap growth between two slices may have extended the current range past the position the
  // sweep had reached (the old end marker): r is then inside it, not the start of a range.
  if (cur != 0 && cur < r && r < cur + static_cast<ObjectRef>(rangeLength(cur))) return;
  if (cur != 0 && cur + static_cast<ObjectRef>(rangeLength(cur)) == r) {
    rangeLength(cur) += rangeLength(r);
    ObjectRef next = rangeNext(r);
    rangeNext(cur) = next;
    if (next != 0) rangePrev(next) = cur; else gc->freeTail = cur;
    if (gc->largestRange == r || gc->largestRange == 0 ||
        rangeLength(cur) > rangeLength(gc->largestRange)) {
      gc->largestRange = cur;
    }
    return;
  }
  gc->sweepRange = r;
  if (gc->largestRange == 0 || rangeLength(r) > rangeLength(gc->largestRange)) gc->largestRange = r;
}

bool continuousMode(const GcRecord* gc) { return gc->mode >= 0; }

// Builds with KELVRA_GC_VERIFY (Debug builds, unless turned off) check the whole heap when a sweep
// ends: the heap verifier and the colour invariants. A fault stops the VM.
void verifyAfterSweep(ThreadContext* ctx) {
#if defined(KELVRA_GC_VERIFY)
  GcRecord* gc = ctx->gcRecord;
  char message[256] = {0};
  if (kelvraGC_checkHeap(gc, message, sizeof message) != 0) {
    kelvra_halt("INTERNAL ERROR: ", "heap verifier after collector cycle %d: %s", gc->completedFlips, message);
  }
  const int32_t faults = kelvraGC_verifyColours(ctx);
  if (faults != 0) {
    kelvra_halt("INTERNAL ERROR: ", "collector colour check after cycle %d: %d faults", gc->completedFlips, faults);
  }
#else
  (void)ctx;
#endif
}

}  // namespace

int32_t kelvraGC_sweepPhase(ThreadContext* ctx, int32_t units) {
  GcRecord* gc = ctx->gcRecord;
  const uint32_t white = static_cast<uint32_t>(gc->whiteColour);
  const uint32_t black = static_cast<uint32_t>(gc->allocationColour);
  for (bool first = true;; first = false) {
    // One step at least per call, so that a pending sync point cannot stall the sweep.
    if (units <= 0 || (ctx->state != 0 && !first)) return units;
    ObjectRef b = gc->sweepPosition;
    const uint32_t slot = static_cast<uint32_t>(slotOf(gc, b));
    BlockDescriptor* desc = descriptorOf(gc, b);
    const uint32_t states = desc->states;
    if (slot == 0) {
      uint32_t colours = states & 0x33333333u;
      if (colours == black * 0x11111111u) {
        units -= 1;
        gc->sweepPosition = b + 8;
        continue;
      }
      if (colours == white * 0x11111111u) {
        units -= 1;
        desc->states = 0;
        sweepFree(gc, b, 8);
        gc->sweepPosition = b + 8;
        continue;
      }
    }
    // The blocks from b on that belong to objects (a colour set) are swept in one step of the
    // loop, one unit each as block by block: black ones stay, the others are freed a run at a
    // time. With a sync point pending only b is, as the loop would stop after it.
    const uint32_t coloured = colouredNibbles(states) >> (4 * slot);
    if (coloured & 1) {
      const uint32_t gaps = ~coloured & (0x11111111u >> (4 * slot));
      uint32_t n = gaps != 0 ? static_cast<uint32_t>(__builtin_ctz(gaps)) / 4 : 8 - slot;
      if (static_cast<uint32_t>(units) < n) n = static_cast<uint32_t>(units);
      if (ctx->state != 0) n = 1;
      const uint32_t window = (0x11111111u >> (32 - 4 * n)) << (4 * slot);
      const uint32_t freed = window & ~colourNibbles(states, black);
      if (freed != 0) {
        desc->states = states & ~(freed * 0xFu);
        for (uint32_t rest = freed; rest != 0;) {
          const uint32_t from = static_cast<uint32_t>(__builtin_ctz(rest)) / 4;
          // The run of freed blocks from `from`: up to the first block not freed.
          const uint32_t after = ~(rest >> (4 * from)) & (0x11111111u >> (4 * from));
          const uint32_t length = after != 0 ? static_cast<uint32_t>(__builtin_ctz(after)) / 4 : 8 - from;
          sweepFree(gc, b - slot + from, static_cast<int32_t>(length));
          rest &= ~((0x11111111u >> (32 - 4 * length)) << (4 * from));
        }
      }
      units -= static_cast<int32_t>(n);
      gc->sweepPosition = b + n;
      continue;
    }
    units -= 1;
    uint32_t st = (states >> (4 * slot)) & 0xF;
    if (st == BLOCK_FREE) {
      sweepMeetRange(gc, b);
      gc->sweepPosition = b + static_cast<ObjectRef>(rangeLength(gc->sweepRange) -
                                                     static_cast<int32_t>(b - gc->sweepRange));
      continue;
    }
    if (st == BLOCK_RUN_FIRST) {
      gc->sweepPosition = b + static_cast<ObjectRef>(blockWords(b)[3]);
      continue;
    }
    if (st == BLOCK_RUN_REST) {
      gc->sweepPosition = b + 1;
      continue;
    }
    if (st == BLOCK_END_MARKER) {
      // Only one chunk ever exists: the sweep ends here.
      verifyAfterSweep(ctx);
      gc->completedCycles += 1;
      foldWorkTicks(gc);
      if (continuousMode(gc)) {
        kelvraGC_flip(ctx);
        kelvraGC_wakeReservationThread(ctx);
        return units;
      }
      gc->phase = GC_PHASE_STOPPED;
      gc->phaseFunction = kelvraGC_idlePhase;
      return 0;
    }
    // Only the states without a colour are left, and each was handled above.
    gc->sweepPosition = b + 1;
  }
}

int64_t kelvraGC_cycleWork(const GcRecord* gc) {
  return 2 * static_cast<int64_t>(gc->totalBlocks) + gc->referenceEstimate;
}


int32_t kelvraGC_work(ThreadContext* ctx, int32_t units) {
  GcRecord* gc = ctx->gcRecord;
  const bool small = units < kAlwaysTimedUnits;
  if (small && (gc->smallWorkCalls++ & (kSmallWorkSamplePeriod - 1)) != 0) {
    const int32_t left = gc->phaseFunction(ctx, units);
    gc->untimedUnits += static_cast<int64_t>(units) - left;
    return left;
  }
  if (KELVRA_UNLIKELY(gc->clockOriginNanos == 0)) {
    gc->clockOriginNanos = monotonicNanos();
    gc->clockOriginTicks = kTickCounter ? __rdtsc() : 0;
  }
  const uint64_t from = ticks();
  const int32_t left = gc->phaseFunction(ctx, units);
  const int64_t spent = static_cast<int64_t>(ticks() - from);
  gc->workTicks += spent;
  if (small) {
    const int64_t done = static_cast<int64_t>(units) - left;
    int64_t sample = spent;
    // A timed call that took far longer than its units suggest lost the processor inside: it
    // counts in full where it was timed, but raises the rate the untimed calls are charged at by
    // no more than kSampleCeiling times its units' share.
    if (gc->sampledUnits >= kSettledUnits) {
      const double ceiling = kSampleCeiling * static_cast<double>(done) *
                             (static_cast<double>(gc->sampledTicks) / static_cast<double>(gc->sampledUnits));
      if (static_cast<double>(sample) > ceiling) sample = static_cast<int64_t>(ceiling);
    }
    gc->sampledTicks += sample;
    gc->sampledUnits += done;
  }
  return left;
}

int64_t kelvraGC_workNanos(GcRecord* gc) {
  foldWorkTicks(gc);
  return gc->workNanos;
}

void kelvraGC_recordEvent(ThreadContext* ctx, int32_t kind) {
  // Without a VM record there is no event log to write to. The event mask is looked at first: an
  // event it does not select is never written, and most allocations that pay work meet that case.
  VmRecord* vm = ctx->vm;
  if (vm != nullptr && (vm->eventMask & (1 << kind)) != 0) kelvraScheduler_recordObjectEvent(ctx, kind, ctx, nullptr, 0);
}

void kelvraGC_fullCollection(ThreadContext* ctx) {
  GcRecord* gc = ctx->gcRecord;
  kelvraGC_recordEvent(ctx, EVENT_START_GC);
  if (gc->phase == GC_PHASE_INIT) return;
  if (continuousMode(gc)) {
    int32_t target = gc->completedFlips + 2;
    while (gc->completedFlips - target < 0) {
      pollSync(ctx);
      kelvraGC_work(ctx, 100);
    }
  } else if (gc->mode == GC_MODE_ATOMIC) {
    ctx->noPreemptCount += 1;
    if (gc->phase == GC_PHASE_STOPPED) kelvraGC_flip(ctx);
    while (kelvraGC_work(ctx, 0x7FFFFFFF) != 0) ctx->state = 0;
    ctx->state = 0;
    ctx->noPreemptCount -= 1;
    ctx->state = THREAD_YIELD_REQUESTED;
    kelvraGC_wakePendingWaiter(ctx);
  } else {
    if (gc->phase == GC_PHASE_STOPPED) kelvraGC_flip(ctx);
    while (kelvraGC_work(ctx, 0x7FFFFFFF) != 0) pollSync(ctx);
  }
  foldWorkTicks(gc);
  kelvraGC_recordEvent(ctx, EVENT_STOP_GC);
}

int32_t kelvraGC_runPartialCycle(ThreadContext* ctx, double fraction) {
  GcRecord* gc = ctx->gcRecord;
  if (!continuousMode(gc)) return 0;
  int64_t work = kelvraGC_cycleWork(gc);
  int64_t u = static_cast<int64_t>(static_cast<double>(work) * fraction) + 1;
  if (u > work || u < 0) u = work;
  if (u > 0x7FFFFFFF) u = 0x7FFFFFFF;
  kelvraGC_recordEvent(ctx, EVENT_START_GC);
  kelvraGC_work(ctx, static_cast<int32_t>(u));
  foldWorkTicks(gc);
  kelvraGC_recordEvent(ctx, EVENT_STOP_GC);
  return 1;
}

void kelvraGC_beginHeapWalk(const GcRecord* gc, GcHeapWalk* walk) {
  const bool empty = gc->chunk == nullptr || chunkUsedBlocks(gc) == 0;
  walk->next = empty ? 0 : chunkFirstBlock(gc);
  walk->ended = empty ? 1 : 0;
}

ObjectRef kelvraGC_heapWalkStep(const GcRecord* gc, GcHeapWalk* walk, int32_t blocks) {
  if (walk->ended) return 0;
  // The heap may have grown and the sweep moved on since the last step: both are read afresh.
  const ObjectRef end = chunkFirstBlock(gc) + chunkUsedBlocks(gc);
  const bool sweeping = gc->phase == GC_PHASE_SWEEP;
  const uint32_t white = static_cast<uint32_t>(gc->whiteColour);
  ObjectRef b = walk->next;
  for (int32_t n = 0; n < blocks && b < end; n++, b++) {
    const uint32_t st = stateOf(gc, b);
    const uint32_t colour = st & BLOCK_COLOUR_MASK;
    if ((st & BLOCK_HEAD) == 0 || colour == 0) continue;
    if (sweeping && colour == white && b >= gc->sweepPosition) continue;
    walk->next = b + 1;
    return b;
  }
  walk->next = b;
  walk->ended = b >= end ? 1 : 0;
  return 0;
}
