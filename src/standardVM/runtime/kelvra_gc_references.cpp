// Reference processing of the collector: discovery of active java/lang/ref/Reference objects while
// marking, the four per-kind lists (soft, weak, final, phantom), clearing and enqueueing, the
// pending list of Cleaners and the resurrection of finalizable objects.
#include "kelvra_gc.h"
#include "kelvra_print.h"
#include "kelvra_scheduler.h"
#include "kelvra_threads.h"

namespace {

using namespace kelvraGCBlocks;

constexpr int32_t REF_REFERENT = 3;
constexpr int32_t REF_QUEUE = 4;
constexpr int32_t REF_NEXT = 5;
constexpr int32_t REF_DISCOVERED = 6;
constexpr int32_t QUEUE_HEAD = 3;
constexpr int32_t CLASS_ANCESTORS = 4;     // word of a ClassRecord: the ancestor display
constexpr int32_t BLOCKED_WAIT_FOR_FINALIZABLE = 32;

inline int32_t& word(ObjectRef r, int32_t k) { return blockWords(r)[k]; }
inline ObjectRef refWord(ObjectRef r, int32_t k) { return static_cast<ObjectRef>(word(r, k)); }
inline void setRefWord(ObjectRef r, int32_t k, ObjectRef v) { word(r, k) = static_cast<int32_t>(v); }

// The class directly below java/lang/ref/Reference in the superclass chain of d's class.
ObjectRef referenceKindClass(ObjectRef d) {
  ObjectRef cls = refWord(d, 1);
  if (cls == 0) return 0;
  ObjectRef display = refWord(cls, CLASS_ANCESTORS);
  if (display != 0 && word(display, 1) > 1) return refWord(display, 3);
  return cls;
}

int32_t referenceListOf(const GcRecord* gc, ObjectRef d) {
  ObjectRef kind = referenceKindClass(d);
  if (kind != 0) {
    if (kind == gc->softReferenceClass) return GC_REF_SOFT;
    if (kind == gc->weakReferenceClass) return GC_REF_WEAK;
    if (kind == gc->finalReferenceClass) return GC_REF_FINAL;
  }
  return GC_REF_PHANTOM;
}

inline bool isWhiteObject(const GcRecord* gc, ObjectRef r) { return word(r, 0) == gc->whiteWord; }

void raiseFinalReferenceCounter(GcRecord* gc) {
  int32_t now = __atomic_add_fetch(&gc->finalReferenceCounter, 1, __ATOMIC_SEQ_CST);
  int32_t peak = __atomic_load_n(&gc->finalReferencePeak, __ATOMIC_SEQ_CST);
  while (now > peak &&
         !__atomic_compare_exchange_n(&gc->finalReferencePeak, &peak, now, false, __ATOMIC_SEQ_CST,
                                      __ATOMIC_SEQ_CST)) {
  }
}

// Clears or resurrects the referent of d and hands d to its queue or to the pending list.
void processReference(ThreadContext* ctx, GcRecord* gc, ObjectRef d) {
  ObjectRef referent = refWord(d, REF_REFERENT);
  if (referent == 0 || !isWhiteObject(gc, referent)) return;
  if (gc->referenceStage == GC_REF_FINAL) {
    kelvraGC_shade(gc, referent);   // resurrected for its finalizer
  } else {
    setRefWord(d, REF_REFERENT, 0);
  }
  setRefWord(d, REF_NEXT, d);
  if (gc->cleanerClass != 0 && refWord(d, 1) == gc->cleanerClass) {
    kelvraGC_shade(gc, gc->pendingList);
    setRefWord(d, REF_DISCOVERED, gc->pendingList);
    gc->pendingList = d;
    return;
  }
  ObjectRef queue = refWord(d, REF_QUEUE);
  if (queue == gc->queueEnqueued || queue == gc->queueNull) return;
  kelvraGC_shade(gc, gc->queueEnqueued);
  setRefWord(d, REF_QUEUE, gc->queueEnqueued);
  ObjectRef head = refWord(queue, QUEUE_HEAD);
  ObjectRef next = head != 0 ? head : d;
  kelvraGC_shade(gc, next);
  setRefWord(d, REF_NEXT, next);
  kelvraGC_shade(gc, d);
  setRefWord(queue, QUEUE_HEAD, d);
  if (gc->referenceStage == GC_REF_FINAL) raiseFinalReferenceCounter(gc);
  // Threads waiting in ReferenceQueue.remove are woken by the reference handler (Reference.pending).
  __atomic_store_n(&gc->referencesQueued, 1, __ATOMIC_RELEASE);
}

}  // namespace

uint8_t kelvraGC_referenceTraceMask(ThreadContext* ctx, ObjectRef d, uint8_t trace) {
  GcRecord* gc = ctx->gcRecord;
  if (refWord(d, REF_QUEUE) == 0 || refWord(d, REF_NEXT) != 0) return trace;   // inactive
  const uint8_t withoutReferent = static_cast<uint8_t>(trace & ~(1u << REF_REFERENT));
  const int32_t list = referenceListOf(gc, d);
  const bool softKept = list == GC_REF_SOFT && gc->freeBlocks >= gc->softReferenceMinimum;
  if (gc->referenceStage <= GC_REF_WEAK) {
    setRefWord(d, REF_DISCOVERED, kelvraGC_referenceList(gc, list));
    kelvraGC_referenceList(gc, list) = d;
    return softKept ? trace : withoutReferent;
  }
  // Found while marking what finalization resurrected: the soft, weak and final lists are done. A
  // final reference keeps its referent until a later cycle; any other goes to the phantom list,
  // which is processed once this marking has ended, so that its referent is cleared (and the
  // reference queued or made pending) only when nothing marked it by then.
  if (softKept || list == GC_REF_FINAL) return trace;
  setRefWord(d, REF_DISCOVERED, kelvraGC_referenceList(gc, GC_REF_PHANTOM));
  kelvraGC_referenceList(gc, GC_REF_PHANTOM) = d;
  return withoutReferent;
}

int32_t kelvraGC_referencePhase(ThreadContext* ctx, int32_t units) {
  GcRecord* gc = ctx->gcRecord;
  if (gc->referenceStage == -1) {
    gc->referentsReadable = 0;
    gc->referenceStage = GC_REF_SOFT;
  }
  for (;;) {
    if (gc->referenceStage < GC_REF_SOFT || gc->referenceStage > GC_REF_PHANTOM) {
      kelvra_haltUnhandledCase();
    }
    while (kelvraGC_referenceList(gc, gc->referenceStage) != 0) {
      ObjectRef d = kelvraGC_referenceList(gc, gc->referenceStage);
      kelvraGC_referenceList(gc, gc->referenceStage) = refWord(d, REF_DISCOVERED);
      setRefWord(d, REF_DISCOVERED, 0);
      gc->referenceCount += 1;
      processReference(ctx, gc, d);
      // One Reference at least per call, so that a pending sync point cannot stall the cycle.
      if (ctx->state != 0) return units;
    }
    switch (gc->referenceStage) {
      case GC_REF_SOFT:
        gc->referenceStage = GC_REF_WEAK;
        break;
      case GC_REF_WEAK:
        gc->referenceStage = GC_REF_FINAL;
        gc->referentsReadable = 1;
        break;
      case GC_REF_FINAL:
        gc->referenceStage = GC_REF_PHANTOM;
        gc->phaseFunction = gc->markFunction;
        return units;
      default:   // GC_REF_PHANTOM
        gc->referentsReadable = 1;
        if (gc->mode != GC_MODE_ATOMIC) kelvraGC_wakePendingWaiter(ctx);
        gc->phase = GC_PHASE_SWEEP;
        gc->phaseFunction = kelvraGC_sweepPhase;
        gc->sweepPosition = chunkFirstBlock(gc);
        gc->sweepRange = 0;
        gc->referenceStage = -1;
        return units;
    }
    if (ctx->state != 0) return units;
  }
}

void kelvraGC_registerReference(ThreadContext* ctx, ObjectRef o) {
  if ((word(o, 2) & 0xFF) != 0) return;   // in a memory area
  GcRecord* gc = ctx->gcRecord;
  gc->referenceCount += 1;
  descriptorOf(gc, o)->bitmaps[slotOf(gc, o)] |= 1;
}

void kelvraGC_wakePendingWaiter(ThreadContext* ctx) {
  GcRecord* gc = ctx->gcRecord;
  ThreadContext* waiter = gc->pendingReferenceWaiter;
  if (waiter == nullptr) return;
  gc->pendingReferenceWaiter = nullptr;
  kelvraScheduler_unblock(ctx, waiter, BLOCKED_WAIT_FOR_FINALIZABLE, 0);
}

void kelvraGC_setReferenceClasses(ThreadContext* ctx, ObjectRef softClass, ObjectRef weakClass,
                                  ObjectRef finalClass, ObjectRef cleanerClass,
                                  ObjectRef queueNull, ObjectRef queueEnqueued) {
  GcRecord* gc = ctx->gcRecord;
  gc->softReferenceClass = softClass;
  gc->weakReferenceClass = weakClass;
  gc->finalReferenceClass = finalClass;
  gc->cleanerClass = cleanerClass;
  gc->queueNull = queueNull;
  gc->queueEnqueued = queueEnqueued;
}
