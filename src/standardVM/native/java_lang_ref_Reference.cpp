// The natives of java/lang/ref/Reference: registration of a new reference with the collector, the
// reference handler's wait for the references the collector made pending, and the referent as the
// collector lets it be read.
#include "kelvra_gc.h"
#include "kelvra_misc.h"
#include "kelvra_scheduler.h"
#include "kelvra_threads.h"
#include "kelvra_vm.h"

namespace {

// Instance words of java/lang/ref/Reference.
constexpr int32_t kReferentWord = 3;
constexpr int32_t kDiscoveredWord = 6;

}  // namespace

extern "C" {

void Kvl_java_lang_ref_Reference_activate(ThreadContext* ctx, ObjectRef self) { kelvraGC_registerReference(ctx, self); }

// The head of the pending list, removed; null when it is empty. With wait set and the list empty,
// the thread first waits as the collector's reference-handler thread until the collector wakes it,
// unless the collector has put references on queues since the last call: then (and after every
// wait) null tells the handler to wake the threads waiting for queued references.
ObjectRef Kvl_java_lang_ref_Reference_pending(ThreadContext* ctx, uint8_t wait) {
  GcRecord* gc = ctx->gcRecord;
  VmRecord* vm = ctx->vm;
  if (wait && __atomic_load_n(&gc->pendingList, __ATOMIC_ACQUIRE) == 0) {
    kelvraScheduler_lock(vm, ctx);
    bool waited = false;
    if (__atomic_load_n(&gc->pendingList, __ATOMIC_ACQUIRE) == 0 &&
        __atomic_load_n(&gc->referencesQueued, __ATOMIC_ACQUIRE) == 0) {
      gc->pendingReferenceWaiter = ctx;
      kelvraScheduler_blockLocked(ctx, ctx, BLOCK_WAIT_FOR_FINALIZABLE);   // returns once woken
      waited = true;
    }
    kelvraScheduler_unlock(vm);
    if (waited) {
      const int64_t now = kelvraMisc_relativeTimeMillisOutsideVM(ctx);
      gc->timeMillis[gc->timeMillis[0] <= gc->timeMillis[1] ? 0 : 1] = now;
    }
  }
  ObjectRef head = __atomic_load_n(&gc->pendingList, __ATOMIC_ACQUIRE);
  while (head != 0) {
    const ObjectRef next = kelvraGC_getObjectWord(head, kDiscoveredWord);
    kelvraGC_shade(gc, next);
    if (__atomic_compare_exchange_n(&gc->pendingList, &head, next, false, __ATOMIC_ACQ_REL, __ATOMIC_ACQUIRE)) break;
  }
  if (head == 0 && wait) __atomic_store_n(&gc->referencesQueued, 0, __ATOMIC_RELEASE);
  return head;
}

// The referent; null while the collector has not reached it in this cycle and does not let
// unreached referents be read.
ObjectRef Kvl_java_lang_ref_Reference_get(ThreadContext* ctx, ObjectRef self) {
  const ObjectRef referent = kelvraGC_getObjectWord(self, kReferentWord);
  if (referent == 0) return 0;
  const GcRecord* gc = ctx->gcRecord;
  if (int32_t(kelvraGC_getObjectWord(referent, OBJ_COLLECTOR_WORD)) == gc->whiteWord && gc->referentsReadable == 0) {
    return 0;
  }
  return referent;
}

}  // extern "C"
