// The natives of javax/realtime/PriorityScheduler: the priority range of the priority map and
// the real-time priorities the platform accepts, and the priority of a real-time thread.
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_os.h"
#include "kelvra_realtime.h"
#include "kelvra_threads.h"
#include "kelvra_vm.h"

extern "C" {

int32_t Kvl_javax_realtime_PriorityScheduler_getMaxPriority(ThreadContext* ctx, ObjectRef) {
  return ctx->vm->config.topPriority;
}

// Whether the platform gives the priority its real-time policy; the first refused one is
// reported once each time the thread module raises the warning flag.
uint8_t Kvl_javax_realtime_PriorityScheduler_checkPriority(ThreadContext* ctx, ObjectRef, int32_t priority) {
  VmRecord* vm = ctx->vm;
  int32_t first = vm->firstUnusableRtPriority;
  if (first < 0) first = vm->config.topPriority + 1;   // not probed yet: nothing refused
  if (priority >= first && vm->rtWarningPending) {
    vm->rtWarningPending = 0;
    kelvraOS_stderrPrintf("*** warning: Java real-time priorities >=%d not usable, using priority %d (cause: %s)\n", first,
            first - 1, vm->unusableRtCause != nullptr ? vm->unusableRtCause : "unknown");
  }
  return priority < first ? 1 : 0;
}

// Writes the Thread's priority word and, when the thread runs, its base priority; the Java side
// checked the value against the map's range.
void Kvl_javax_realtime_PriorityScheduler_setPriority0(ThreadContext* ctx, ObjectRef thread, int32_t priority) {
  if (thread == 0) kelvra_throwNullPtrExccmsg(ctx, "thread is null");
  if (priority < 1 || priority > ctx->vm->config.topPriority) kelvra_throwIllArgExccmsg(ctx, "priority out of range");
  *kelvraGC_objectWordAddress(thread, KELVRA_THREAD_WORD_PRIORITY) = uint32_t(priority);
  ThreadContext* t = kelvraRealtime_lockThread(ctx, thread);
  if (t == nullptr) return;
  kelvraThreads_setBasePriority(ctx, t, priority);
  kelvraThreads_unlockThreadContext(ctx, thread);
}

}  // extern "C"
