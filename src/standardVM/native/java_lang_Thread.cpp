// The natives of java/lang/Thread: the current thread, the thread table, start through the thread
// pool, interrupts, priorities, suspension, states, stack frames and names of other threads.
// A native that works on another thread holds that Thread object's liveness lock
// (kelvraThreads_lockThreadContext), so the thread cannot end meanwhile; a thread that is not alive
// gives the native's fixed answer.
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_monitor.h"
#include "kelvra_scheduler.h"
#include "kelvra_threads.h"
#include "kelvra_vm.h"

namespace {

inline uint32_t flagsOf(ObjectRef thread) { return kelvraGC_getObjectWord(thread, KELVRA_THREAD_WORD_FLAGS); }
inline void setFlags(ObjectRef thread, uint32_t flags) {
  *kelvraGC_objectWordAddress(thread, KELVRA_THREAD_WORD_FLAGS) = flags;
}
inline int32_t priorityOf(ObjectRef thread) {
  return int32_t(kelvraGC_getObjectWord(thread, KELVRA_THREAD_WORD_PRIORITY));
}

}  // namespace

extern "C" {

ObjectRef Kvl_java_lang_Thread_currentThread(ThreadContext* ctx) { return ctx->threadObject; }

int32_t Kvl_java_lang_Thread_getNumberOfThreads(ThreadContext* ctx) {
  return __atomic_load_n(&ctx->vm->threadCount, __ATOMIC_ACQUIRE);
}

int32_t Kvl_java_lang_Thread_getMaxNumberOfThreads(ThreadContext* ctx) {
  const ApplicationConfig& config = ctx->vm->config;
  return config.initialThreads > config.maxThreads ? config.initialThreads : config.maxThreads;
}

ObjectRef Kvl_java_lang_Thread_nativeGetThreadAt(ThreadContext* ctx, int32_t i) {
  VmRecord* vm = ctx->vm;
  if (i < 0 || i >= __atomic_load_n(&vm->threadCount, __ATOMIC_ACQUIRE)) return 0;
  ThreadContext* t = vm->threads[i];
  return t != nullptr ? t->threadObject : 0;
}

// 0 started, 1 the maximum thread count is reached, 2 no memory for a context or its binding.
int32_t Kvl_java_lang_Thread_start0(ThreadContext* ctx, ObjectRef self, uint8_t daemon, int32_t cpu) {
  (void)daemon;   // the Thread object's own daemon flag counts
  VmRecord* vm = ctx->vm;
  kelvraGC_saveLocal(ctx, self);
  const ObjectRef pool = vm->threadPoolMonitor;
  if (pool != 0) kelvraMonitor_enterHaltOnError(ctx, pool);
  int32_t result;
  ThreadContext* t = kelvraThreads_takeFromPool(ctx);
  if (t == nullptr) {
    result = __atomic_load_n(&vm->threadCount, __ATOMIC_ACQUIRE) < vm->config.maxThreads ? 2 : 1;
  } else {
    // An index that names no CPU set (the Java side passes -1 for "any") would leave the thread
    // without a CPU to run on; it runs on all of them instead.
    const uint64_t mask = kelvraScheduler_affinityMask(ctx, cpu, nullptr, 0);
    kelvraScheduler_setAffinity(ctx, t, mask != 0 ? mask : vm->allCpuMask);
    if (kelvraThreads_bindThreadObject(ctx, self, t)) {
      kelvraThreads_setAllocationLimits(ctx, t, -1, -1, -1, 1);
      kelvraThreads_startThread(ctx, t, priorityOf(self));
      result = 0;
    } else {
      kelvraThreads_returnToPool(ctx, t);
      result = 2;
    }
  }
  if (pool != 0) kelvraMonitor_exitHaltOnError(ctx, pool);
  kelvraGC_releaseLocal(ctx);
  return result;
}

void Kvl_java_lang_Thread_interrupt0(ThreadContext* ctx, ObjectRef self) {
  VmRecord* vm = ctx->vm;
  if (vm->plainInterrupt == 0) {
    // The plain-interrupt token is made at the first interrupt: a permanent object that no Java
    // code sees (0 would clear a pending interrupt instead of setting one).
    kelvraGC_saveLocal(ctx, self);
    const ObjectRef token = kelvraMonitor_allocMonitorObject(ctx);
    kelvraGC_releaseLocal(ctx);
    if (token == 0) kelvra_throwOutOfMemErr(ctx);
    if (vm->plainInterrupt == 0) vm->plainInterrupt = token;
  }
  // An interrupt also gives the thread the permit of LockSupport.park when it is not parked (a
  // parked one wakes for the interrupt): its next park returns at once even after the interrupt
  // status was cleared.
  kelvraScheduler_lock(vm, ctx);
  ThreadContext* t = kelvraThreads_contextOfThread(self);
  if (t != nullptr && !(__atomic_load_n(&t->state, __ATOMIC_ACQUIRE) == THREAD_BLOCKED &&
                        (t->blockedReasons & (BLOCK_UNSAFE_PARK | BLOCK_UNSAFE_TIMED_PARK)) != 0)) {
    t->unparkPermit = 1;
  }
  kelvraScheduler_unlock(vm);
  kelvraMonitor_setThreadInterrupt(ctx, self, vm->plainInterrupt);
  // Thread.stop interrupts after leaving its Throwable: a running target throws it at its next safe point.
  kelvraExceptions_requestStop(ctx, self);
}

uint8_t Kvl_java_lang_Thread_interrupted0(ThreadContext* ctx, ObjectRef self, uint8_t clear) {
  // The calling thread is alive, and an interrupt is posted only by a holder of the CPU, which the
  // caller holds now: without one pending there is nothing to lock for (every lockInterruptibly and
  // blocking-queue operation asks this).
  if (self == ctx->threadObject && ctx->pendingInterrupt == 0) return 0;
  ThreadContext* t = kelvraThreads_lockThreadContext(ctx, self);
  if (t == nullptr) return 0;
  ObjectRef pending;
  if (clear) {
    VmRecord* vm = ctx->vm;
    kelvraScheduler_lock(vm, ctx);
    pending = t->pendingInterrupt;
    // An asynchronously interrupted exception stays pending; only the plain interrupt is consumed.
    if (pending == vm->plainInterrupt) t->pendingInterrupt = 0;
    kelvraScheduler_unlock(vm);
  } else {
    pending = t->pendingInterrupt;
  }
  kelvraThreads_unlockThreadContext(ctx, self);
  return pending != 0 ? 1 : 0;
}

void Kvl_java_lang_Thread_setPriority0(ThreadContext* ctx, ObjectRef self) {
  ThreadContext* t = kelvraThreads_lockThreadContext(ctx, self);
  if (t == nullptr) return;
  kelvraThreads_setBasePriority(ctx, t, priorityOf(self));
  kelvraThreads_unlockThreadContext(ctx, self);
}

int32_t Kvl_java_lang_Thread_getMaxPriority(ThreadContext* ctx) { return ctx->vm->config.topPriority; }

void Kvl_java_lang_Thread_yield(ThreadContext* ctx) { kelvraScheduler_yield(ctx); }

uint8_t Kvl_java_lang_Thread_holdsLock(ThreadContext* ctx, ObjectRef object) {
  if (object == 0) kelvra_throwNullPtrExc(ctx);
  return kelvraMonitor_getOwner(ctx, object) == ctx ? 1 : 0;
}

// Suspends the receiver (itself at once); repeated suspends do not nest.
void Kvl_java_lang_Thread_suspend0(ThreadContext* ctx, ObjectRef self) {
  const bool own = self == ctx->threadObject;
  ThreadContext* t = own ? ctx : kelvraThreads_lockThreadContext(ctx, self);
  if (t == nullptr) return;
  VmRecord* vm = ctx->vm;
  kelvraScheduler_lock(vm, ctx);
  const uint32_t flags = flagsOf(self);
  if ((flags & KELVRA_THREAD_FLAG_SUSPENDED) == 0) {
    setFlags(self, flags | KELVRA_THREAD_FLAG_SUSPENDED);
    kelvraScheduler_blockLocked(ctx, t, BLOCK_SUSPEND);
  }
  kelvraScheduler_unlock(vm);
  if (!own) kelvraThreads_unlockThreadContext(ctx, self);
}

void Kvl_java_lang_Thread_resume0(ThreadContext* ctx, ObjectRef self) {
  ThreadContext* t = kelvraThreads_lockThreadContext(ctx, self);
  if (t == nullptr) return;
  VmRecord* vm = ctx->vm;
  kelvraScheduler_lock(vm, ctx);
  const uint32_t flags = flagsOf(self);
  if ((flags & KELVRA_THREAD_FLAG_SUSPENDED) != 0) {
    setFlags(self, flags & ~KELVRA_THREAD_FLAG_SUSPENDED);
    kelvraScheduler_unblockLocked(ctx, t, BLOCK_SUSPEND, 0);
  }
  kelvraScheduler_unlock(vm);
  kelvraThreads_unlockThreadContext(ctx, self);
}

// The receiver's frames, interpreter and native-call frames alike; 0 when it is not alive.
int32_t Kvl_java_lang_Thread_countStackFrames0(ThreadContext* ctx, ObjectRef self) {
  ThreadContext* t = kelvraThreads_lockThreadContext(ctx, self);
  if (t == nullptr) return 0;
  int32_t n = 0;
  const int32_t top = t->valueStack != nullptr ? t->frameIndex : KELVRA_NO_FRAME;
  for (int32_t f = top; f != KELVRA_NO_FRAME; f = kelvraExceptions_callerFrame(t, f)) {
    kelvraGC_pollSyncPoint(ctx);
    n++;
  }
  kelvraThreads_unlockThreadContext(ctx, self);
  return n;
}

// 1 runnable, 2 blocked, 3 waiting, 4 timed waiting, 5 terminated or not started.
int32_t Kvl_java_lang_Thread_getState0(ThreadContext* ctx, ObjectRef self) {
  return kelvraScheduler_getContextThreadState(ctx, kelvraThreads_contextOfThread(self));
}

void Kvl_java_lang_Thread_setNativeName(ThreadContext* ctx, ObjectRef self) {
  ThreadContext* t = kelvraThreads_lockThreadContext(ctx, self);
  if (t == nullptr) return;
  kelvraThreads_setNativeName(ctx, t);
  kelvraThreads_unlockThreadContext(ctx, self);
}

// Records the frames of a live thread in the throwable, the thread stopped for the walk; null when
// the thread is not alive.
ObjectRef Kvl_java_lang_Thread_nativeFillInStackTraceFor(ThreadContext* ctx, ObjectRef thread, ObjectRef throwable) {
  if (thread == 0) kelvra_throwNullPtrExccmsg(ctx, "fillInStackTraceFor: javaThread");
  if (throwable == 0) kelvra_throwNullPtrExccmsg(ctx, "fillInStackTraceFor: throwable");
  ThreadContext* t = kelvraThreads_lockThreadContext(ctx, thread);
  if (t == nullptr) return 0;
  kelvraGC_saveLocal(ctx, throwable);
  if (t != ctx) kelvraThreads_suspendForInspection(ctx, t);
  kelvraExceptions_fillInStackTrace(ctx, t, throwable);
  if (t != ctx) kelvraThreads_resumeFromInspection(ctx, t);
  kelvraThreads_unlockThreadContext(ctx, thread);
  kelvraGC_releaseLocal(ctx);
  return throwable;
}

}  // extern "C"
