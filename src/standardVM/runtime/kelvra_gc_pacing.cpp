// Collector pacing: every heap allocation first calls the GcRecord's pacing function with the
// number of blocks it is about to take; the function decides how much collector work the
// allocating thread pays for right now and does it through the current phase function. Work is
// counted in sixteenths of a unit with a carry. Also the memory reserve that a reservation thread
// fills in advance for threads at or above a reservation priority.
#include "kelvra_gc.h"
#include "kelvra_print.h"
#include "kelvra_scheduler.h"
#include "kelvra_threads.h"

namespace {

constexpr int32_t BLOCKED_WAIT_FOR_RESERVED_MEMORY = 256;
constexpr int32_t NO_THRESHOLD = 0x7FFFFFFF;

inline void pollSync(ThreadContext* ctx) {
  if (KELVRA_UNLIKELY(ctx->state != 0)) kelvraScheduler_syncPointFull(ctx);
}

// Does u units of collector work; returns what the last phase-function call returned (0 or less
// when the work is done, the excess as a negative value).
int32_t doUnits(ThreadContext* ctx, int32_t u) {
  int32_t left = kelvraGC_work(ctx, u);
  while (left > 0) {
    pollSync(ctx);
    left = kelvraGC_work(ctx, left);
  }
  return left;
}

// Pays for k blocks at the current work rate W, with the carry P.
void payBlocks(ThreadContext* ctx, int32_t k) {
  GcRecord* gc = ctx->gcRecord;
  if (gc->workPerBlock <= 0 || k <= 0) return;
  int64_t x = static_cast<int64_t>(k) * gc->workPerBlock - gc->carry;
  int64_t u = (x + 15) / 16;
  gc->carry = static_cast<int32_t>(16 * u - x);
  if (u <= 0) return;
  if (u > 0x7FFFFFFF) u = 0x7FFFFFFF;
  int32_t rest = doUnits(ctx, static_cast<int32_t>(u));
  gc->carry -= 16 * rest;
}

// W, T, L and U from the cycle work and the free blocks.
void rateFormula(GcRecord* gc) {
  uint64_t wc16 = 16 * static_cast<uint64_t>(kelvraGC_cycleWork(gc) > 0 ? kelvraGC_cycleWork(gc) : 0);
  uint64_t f = gc->freeBlocks > 0 ? static_cast<uint64_t>(gc->freeBlocks) : 0;
  uint64_t w = f > 0 ? (wc16 + f - 1) / f : wc16;
  if (w == 0) w = 1;
  if (w > 0x7FFFFFFF) w = 0x7FFFFFFF;
  gc->workPerBlock = static_cast<int32_t>(w);
  uint64_t t = wc16 / w;
  gc->threshold = gc->lowerBound = static_cast<int32_t>(t > 0x7FFFFFFF ? 0x7FFFFFFF : t);
  if (w > 1) {
    uint64_t upper = wc16 / (w - 1);
    gc->upperBound = static_cast<int32_t>(upper > 0x7FFFFFFF ? 0x7FFFFFFF : upper);
  } else {
    gc->upperBound = gc->totalBlocks;   // W = 1: no finer rate exists below it
  }
}

void recomputeRate(ThreadContext* ctx) {
  GcRecord* gc = ctx->gcRecord;
  const int64_t wc = kelvraGC_cycleWork(gc);
  if (gc->freeBlocks >= wc / 4) {
    gc->workPerBlock = 0;
    int64_t quarter = wc / 4 > 0x7FFFFFFF ? 0x7FFFFFFF : wc / 4;
    gc->threshold = gc->lowerBound = static_cast<int32_t>(quarter);
    gc->upperBound = gc->totalBlocks;
  } else if (gc->freeBlocks > gc->totalDiv9) {
    rateFormula(gc);
  } else {
    gc->heapGrowthCallback(ctx);
    if (gc->freeBlocks > gc->totalDiv384 || gc->fixedModeValue != 0) {
      rateFormula(gc);
    } else {
      if (ctx->outOfMemoryCaught) {
        kelvraGC_fullCollection(ctx);
        ctx->outOfMemoryCaught = 0;
      }
      gc->workPerBlock = 0x3000;
      gc->threshold = gc->lowerBound = NO_THRESHOLD;
      gc->upperBound = 0;
    }
  }
}

}  // namespace

void kelvraGC_paceDynamic(ThreadContext* ctx, int32_t n) {
  GcRecord* gc = ctx->gcRecord;
  if (n > 0 && kelvraGC_noCollectorWorkDue(gc, n)) {
    gc->freeBlocks -= n;
    pollSync(ctx);
    return;
  }
  bool started = false;
  while (n > 0) {
    int32_t k;
    if (gc->freeBlocks > gc->threshold) {
      k = gc->freeBlocks - gc->threshold < n ? gc->freeBlocks - gc->threshold : n;
      gc->freeBlocks -= k;
      n -= k;
    } else {
      gc->freeBlocks -= 1;
      n -= 1;
      k = 1;
      if (gc->threshold == NO_THRESHOLD && gc->lowerBound <= gc->freeBlocks &&
          gc->freeBlocks < gc->upperBound) {
        gc->threshold = gc->lowerBound;
      } else {
        recomputeRate(ctx);
      }
    }
    if (gc->workPerBlock > 0) {
      if (!started) {
        kelvraGC_recordEvent(ctx, EVENT_START_GC);
        started = true;
      }
      payBlocks(ctx, k);
    }
    pollSync(ctx);
  }
  if (started) kelvraGC_recordEvent(ctx, EVENT_STOP_GC);
}

void kelvraGC_paceAnalysis(ThreadContext* ctx, int32_t n) {
  GcRecord* gc = ctx->gcRecord;
  const int32_t a = gc->constantWork;
  const int32_t u = 2 * ((a + 199) / a) + 4;
  for (; n > 0; n--) {
    gc->freeBlocks -= 1;
    if (gc->freeBlocks < gc->minimumFree) gc->minimumFree = gc->freeBlocks;
    if (gc->freeBlocks <= 0) gc->heapGrowthCallback(ctx);
    doUnits(ctx, u);
    pollSync(ctx);
  }
}

void kelvraGC_paceFixed(ThreadContext* ctx, int32_t n) {
  GcRecord* gc = ctx->gcRecord;
  kelvraGC_recordEvent(ctx, EVENT_START_GC);
  for (; n > 0; n--) {
    gc->freeBlocks -= 1;
    int64_t u = gc->mode;
    if (gc->freeBlocks <= 129 && gc->fixedModeValue == 0) u = kelvraGC_cycleWork(gc) >> 6;
    if (gc->freeBlocks <= 0) gc->heapGrowthCallback(ctx);
    if (u > 0x7FFFFFFF) u = 0x7FFFFFFF;
    if (u > 0) doUnits(ctx, static_cast<int32_t>(u));
    pollSync(ctx);
  }
  kelvraGC_recordEvent(ctx, EVENT_STOP_GC);
}

void kelvraGC_paceOnExhaustion(ThreadContext* ctx, int32_t n) {
  GcRecord* gc = ctx->gcRecord;
  gc->freeBlocks -= n;
  if (gc->freeBlocks > 0) return;
  kelvraGC_fullCollection(ctx);
  if (gc->freeBlocks <= (gc->totalBlocks / 100) * 25) gc->heapGrowthCallback(ctx);
}

void kelvraGC_paceReserved(ThreadContext* ctx, int32_t n) {
  GcRecord* gc = ctx->gcRecord;
  if (!ctx->reservedMemoryEligible) {
    kelvraGC_paceDynamic(ctx, n);
    return;
  }
  const int32_t r = gc->reservedBlocks;
  if (r - n > 0) {
    gc->reservedBlocks = r - n;
    if (gc->reservedBlocks < gc->minimumReserved) gc->minimumReserved = gc->reservedBlocks;
  } else {
    gc->reservedBlocks = 0;
    gc->minimumReserved = 0;
    gc->pacingFunction = kelvraGC_paceDynamic;
    if (n - r > 0) kelvraGC_paceDynamic(ctx, n - r);
  }
  if (r == gc->reservationTarget) kelvraGC_wakeReservationThread(ctx);
}

void kelvraGC_reserveMemory(ThreadContext* ctx, int32_t wait) {
  GcRecord* gc = ctx->gcRecord;
  for (;;) {
    while (gc->reservedBlocks < gc->reservationTarget && gc->freeBlocks > gc->totalDiv384) {
      pollSync(ctx);
      kelvraGC_paceDynamic(ctx, 1);
      gc->pacingFunction = kelvraGC_paceReserved;
      gc->reservedBlocks += 1;
    }
    if (!wait) return;
    gc->reservationThread = ctx;
    kelvraScheduler_block(ctx, ctx, BLOCKED_WAIT_FOR_RESERVED_MEMORY);
  }
}

void kelvraGC_updateReservedMemoryAccess(ThreadContext* ctx) {
  GcRecord* gc = ctx->gcRecord;
  if (gc == nullptr) return;   // no collector state yet: kelvraGC_initThread starts it eligible
  ctx->reservedMemoryEligible =
      (ctx->basePriority >= gc->reservationPriority && ctx->leastEligible == 0) ? 1 : 0;
}

void kelvraGC_wakeReservationThread(ThreadContext* ctx) {
  GcRecord* gc = ctx->gcRecord;
  ThreadContext* t = gc->reservationThread;
  if (t == nullptr) return;
  gc->reservationThread = nullptr;
  kelvraScheduler_unblock(ctx, t, BLOCKED_WAIT_FOR_RESERVED_MEMORY, 0);
}

int64_t kelvraGC_reportUsedBlocks(GcRecord* gc) {
  int64_t leastFree = gc->minimumFree > 0 ? gc->minimumFree : 0;
  return static_cast<int64_t>(gc->totalBlocks) - gc->immortalBlocks - gc->scopedBlocks - leastFree;
}
