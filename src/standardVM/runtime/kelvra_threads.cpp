// Thread contexts, the thread table, blocking sections, attached native threads, the thread pool
// with its OS threads, termination and the time-slice thread.
#include <errno.h>
#include <pthread.h>
#include <sched.h>
#include <stdio.h>
#include <string.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "kelvra_gc.h"
#include "kelvra_monitor.h"
#include "kelvra_threads_internal.h"

namespace {

// The low three bits of the state must all be zero; higher bits may be set without changing the
// answer.
inline bool holdsCpu(ThreadContext* t) { return (kelvraThreads_loadState(t) & 7) == 0; }

constexpr uint32_t kStackPattern = 0xdeadfeedu;
constexpr int64_t kAttachStackReach = 1073741824;

void lockBlockingIo(VmRecord* s) {
  if (pthread_mutex_lock(&s->blockingIoMutex) != 0) kelvra_halt(KELVRA_INTERNAL, "cannot lock blocking IO semaphore");
}

int64_t valueStackBytes(int32_t javaStackBytes) {
  // This adds 128 spare bytes and rounds up to a multiple of 16: 1000 becomes 1136 and 0 becomes
  // 128. A negative size means no value stack at all, which the time-slice thread uses.
  return javaStackBytes < 0 ? 0 : ((static_cast<int64_t>(javaStackBytes) + 143) & ~static_cast<int64_t>(15));
}

int64_t treeCounters(VmRecord* s) {
  return s->config.priorityCeilings ? static_cast<int64_t>(s->config.topPriority) + 2 * static_cast<int64_t>(s->config.priorityTreeWidth) : 0;
}

const PriorityMapEntry& entryOf(VmRecord* s, int32_t index) {
  // A negative index selects the entry of the time-slice thread, and an index above the top
  // priority is clamped to the top. The result refers into the configuration, so entries replaced
  // by the priority probe are seen by later calls.
  return index < 0 ? s->config.syncPriority : s->config.priorityMap[index > s->config.topPriority ? s->config.topPriority : index];
}

// The highest priority of an OS policy; constant for the life of the process.
int32_t policyMaximum(int32_t policy) {
  static const int32_t kMaximum[3] = {sched_get_priority_max(0), sched_get_priority_max(1),
                                      sched_get_priority_max(2)};
  return policy >= 0 && policy < 3 ? kMaximum[policy] : sched_get_priority_max(policy);
}

// Forgets what was applied to the thread's OS priority (a new OS thread, or a priority set outside
// the priority map).
void forgetAppliedPriority(ThreadContext* t) { t->appliedOsPolicy = t->appliedOsPriority = -1; }

// Applies a priority-map entry, with the bump of one OS level, to the thread. Without a test hook,
// an entry that resolves to the policy and priority the thread already has makes no system call:
// the scheduler recomputes priorities on every hand-over of the CPU, and under a policy without
// levels (SCHED_OTHER) neither the entry nor its bump ever changes anything.
int32_t setPriority(VmRecord* s, ThreadContext* t, int32_t priority, int32_t policy, int32_t bump) {
  if (s->setNativePriority != nullptr) return s->setNativePriority(&t->osThread, priority, policy, bump);
  // The bump is dropped at the policy's maximum, where one level more would be out of range. Below
  // it, priority 10 with a bump resolves to 11, and that resolved value is what gets remembered.
  int32_t resolved = bump && priority != policyMaximum(policy) ? priority + 1 : priority;
  if (t->appliedOsPolicy == policy && t->appliedOsPriority == resolved) return 1;
  if (!kelvraOS_threadSetPriority(&t->osThread, resolved, policy, 0)) {
    // After a refusal the remembered pair is wiped, so the next request reaches the system instead
    // of being skipped as already applied.
    forgetAppliedPriority(t);
    return 0;
  }
  t->appliedOsPolicy = policy;
  t->appliedOsPriority = resolved;
  return 1;
}

char* stackPosition() { return static_cast<char*>(__builtin_frame_address(0)); }

void errorText(char* out, size_t size) {
  int e = errno;
  snprintf(out, size, "%s", e != 0 ? strerror(e) : "unknown error");
}

// A context taken for a starting thread: the live, peak and started counts.
void countStartedThread(VmRecord* s) {
  s->activeThreads++;
  s->startedThreads++;
  if (s->activeThreads > s->peakThreads) s->peakThreads = s->activeThreads;
  if (s->activeThreads > s->peakThreadsSinceReset) s->peakThreadsSinceReset = s->activeThreads;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Contexts
// ---------------------------------------------------------------------------------------------

int64_t kelvraThreads_contextSize(VmRecord* vm, int32_t javaStackBytes) {
  // The context, its value stack and its priority counters share one block, in that order, so one
  // free releases all three. The factor 2 is the size of a 16-bit counter.
  return static_cast<int64_t>(sizeof(ThreadContext)) + valueStackBytes(javaStackBytes) +
         2 * treeCounters((vm));
}

ThreadContext* kelvraThreads_allocContext(VmRecord* vm, int32_t index, int32_t javaStackBytes) {
  VmRecord* s = (vm);
  int64_t stackBytes = valueStackBytes(javaStackBytes);
  int64_t size = kelvraThreads_contextSize(vm, javaStackBytes);
  // Zeroed by the allocator: a large value stack then takes memory only as it is used.
  void* memory = kelvraResources_callocBasic(1, size, "THREADS", __LINE__);
  if (memory == nullptr) {
    s->failedContextBytes += size;
    return nullptr;
  }
  ThreadContext* t = static_cast<ThreadContext*>(memory);
  uint8_t* after = reinterpret_cast<uint8_t*>(t + 1);
  // The fill touches the whole value stack and so gives up the lazy use of memory; it is done just
  // when stack use is to be measured, since kelvraThreads_javaStackUsage looks for the pattern.
  if (stackBytes > 0 && s->config.analyzeStacks) {
    uint32_t* w = reinterpret_cast<uint32_t*>(after);
    for (int64_t i = 0; i < stackBytes / 4; i++) w[i] = kStackPattern;
  }
  t->jniFunctions = s->config.checkedJni ? s->config.checkedJniFunctions : s->config.jniFunctions;
  t->vm = vm;
  t->valueStack = stackBytes > 0 ? reinterpret_cast<int32_t*>(after) : nullptr;
  t->threadIndex = index;
  t->basePriority = t->activePriority = t->nativePriorityIndex = 1;
  t->savedNativePriority = -1;
  // The zeroed fields would read as policy 0 with priority 0 already applied, and setPriority
  // would then skip a first request for exactly that pair.
  forgetAppliedPriority(t);
  t->valueStackCapacity = javaStackBytes < 0 ? 0 : javaStackBytes / 4;
  t->privilegedFrame = -1;
  t->cpuMask = s->allCpuMask;
  t->pc = -1;
  t->frameIndex = KELVRA_NO_FRAME;
  t->plainAllocation = 1;
  t->lastOsCpu = -1;
  t->nativeStackSize = s->config.nativeStackSize;
  if (s->config.priorityCeilings) t->priorityCounterTree = reinterpret_cast<uint16_t*>(after + stackBytes);
  return t;
}

ThreadContext* kelvraThreads_newContextUnlessExiting(VmRecord* vm, int32_t index, int32_t javaStackBytes) {
  if ((vm)->exitingThread != nullptr) return nullptr;
  return kelvraThreads_allocContext(vm, index, javaStackBytes);
}

ThreadContext* kelvraThreads_currentContext(VmRecord* vm) {
  VmRecord* s = (vm);
  pthread_t self = pthread_self();
  // The acquire load pairs with the release stores that raise threadCount after a slot has been
  // filled, so a thread that sees the new count also sees the context in its slot.
  int32_t n = __atomic_load_n(&s->threadCount, __ATOMIC_ACQUIRE);
  for (int32_t i = 0; i < n; i++) {
    ThreadContext* t = s->threads[i];
    if (t == nullptr) continue;
    // A context for attached threads outlives its thread and is reused, so its thread id counts
    // only while attached is set. Other contexts are matched by the OS thread created for them. A
    // caller without a context gets null.
    if (t->attachContext) {
      if (t->attached && pthread_equal(t->osThread.attachedThread, self)) return t;
    } else if (pthread_equal(t->osThread.createdThread, self)) {
      return t;
    }
  }
  return nullptr;
}

void kelvraThreads_nativeNameOf(ThreadContext* t, char out[16]) {
  // The name of java/lang/Thread is a String: its own array of 16-bit characters, of either shape.
  const ObjectRef name =
      t->threadObject != 0 ? ObjectRef(kelvraGC_getObjectWord(t->threadObject, KELVRA_THREAD_WORD_NAME)) : 0;
  if (name != 0) {
    int32_t length = kelvraGC_arrayLength(name);
    // At most 15 characters are copied, leaving room for the terminating zero in the 16-byte
    // buffer. Each is cut to its low byte, so characters above 0xff are not preserved.
    int32_t n = length < 15 ? length : 15;
    for (int32_t i = 0; i < n; i++) out[i] = static_cast<char>(kelvraGC_GetArray16(name, i) & 0xff);
    out[n] = 0;
    return;
  }
  snprintf(out, 16, "Kvl_%d", t->threadIndex);
}

void kelvraThreads_setNativeName(ThreadContext* c, ThreadContext* t) {
  kelvraScheduler_recordName(c, t);
  char name[16];
  kelvraThreads_nativeNameOf(t, name);
  // The CPU is given up around the system call just when the caller holds it; leaving and entering
  // must stay paired, hence the remembered flag.
  bool inVm = c != nullptr && c->cpu != nullptr && holdsCpu(c);
  if (inVm) kelvraScheduler_leaveVm(c);
  // PR_SET_NAME names the calling thread, so the OS name is changed just when a thread names
  // itself. For another thread the name is recorded with the scheduler alone.
  if (!t->attachContext && pthread_equal(pthread_self(), t->osThread.createdThread))
    prctl(PR_SET_NAME, name, 0, 0, 0);
  if (inVm) kelvraScheduler_enterVm(c);
}

uint64_t kelvraThreads_restartThreadTimer(ThreadContext* t, int32_t sum) {
  // The clock is read once, and the same value ends one interval and begins the next, so no ticks
  // fall between them. The interval goes to cpuTimeOther when sum is 1 and to cpuTimeAway
  // otherwise.
  uint64_t now = kelvraThreads_tsc();
  uint64_t d = now - t->cpuTimeStamp;
  t->cpuTimeStamp = now;
  if (sum == 1) t->cpuTimeOther += d;
  else t->cpuTimeAway += d;
  return d;
}

void kelvraThreads_setBasePriority(ThreadContext* c, ThreadContext* t, int32_t priority) {
  VmRecord* s = (t->vm);
  lockBlockingIo(s);
  if (priority != t->basePriority) {
    t->basePriority = priority;
    kelvraGC_updateReservedMemoryAccess(t);
    kelvraScheduler_updatePriority(c, t);
  }
  pthread_mutex_unlock(&s->blockingIoMutex);
}

int32_t kelvraThreads_nativePriorityOf(VmRecord* vm, int32_t priorityIndex) {
  return entryOf((vm), priorityIndex).nativePriority;
}

void kelvraThreads_applyNativePriority(VmRecord* vm, ThreadContext* t, int32_t priorityIndex, int32_t bump) {
  VmRecord* s = (vm);
  const PriorityMapEntry& e = entryOf(s, priorityIndex);
  if (setPriority(s, t, e.nativePriority, e.policy, bump)) return;
  // The bump (one OS level above the entry) may be refused under a limited real-time budget even
  // though the entry itself passed the probe; the entry alone is then applied.
  if (bump && setPriority(s, t, e.nativePriority, e.policy, 0)) return;
  kelvra_halt(KELVRA_INTERNAL, "error trying to set native thread priority to %d", e.nativePriority);
}

void kelvraThreads_setAllocationLimits(ThreadContext* c, ThreadContext* t, int32_t heapLimit, int32_t areaLimit,
                                       int32_t thirdLimit, int32_t reset) {
  (void)c;
  // One limit of zero or more is enough to leave plain allocation. Passing negative limits later
  // does not set the flag again.
  if (heapLimit >= 0 || areaLimit >= 0 || thirdLimit >= 0) t->plainAllocation = 0;
  t->heapLimit = heapLimit;
  t->areaLimit = areaLimit;
  t->thirdLimit = thirdLimit;
  if (reset == 1) t->heapUsed = t->areaUsed = 0;
}

int32_t kelvraThreads_checkNativeStack(ThreadContext* t) {
  if (t->nativeStackLimit == nullptr) return 0;
  // The stack grows downward, so a positive distance to the limit means there is room left. A
  // context without a limit passes unchecked. An overflow is recorded in the context and returned
  // as a code; nothing is thrown here.
  int32_t d = static_cast<int32_t>(stackPosition() - static_cast<char*>(t->nativeStackLimit));
  if (d > 0) return 0;
  t->errorCode = VM_ERR_STACK_OVERFLOW;
  t->errorCMessage = "C stack overflow";
  return VM_ERR_STACK_OVERFLOW;
}

void kelvraThreads_probeNativeStack(ThreadContext* t, int32_t bytes) {
  if (!(t->vm)->config.analyzeStacks || t->osThread.ownStackTop == nullptr || t->nativeStackLimit == nullptr) return;
  char* here = stackPosition();
  // The write marks the stack as used down to the given depth, which
  // kelvraThreads_nativeStackUsage then finds as a word that differs from the pattern. It is left
  // out when it would reach the stack limit.
  if (bytes < here - static_cast<char*>(t->nativeStackLimit)) {
    volatile int32_t* p = reinterpret_cast<volatile int32_t*>(here - bytes);
    *p = 0;
  }
}

int32_t kelvraThreads_nativeStackUsage(ThreadContext* t) {
  if (!(t->vm)->config.analyzeStacks || t->osThread.ownStackTop == nullptr) return 0;
  char* top = static_cast<char*>(t->osThread.ownStackTop);
  // The scan climbs from 4096 bytes above the lowest address to the first word that lost the
  // pattern; everything from there to the top counts as used, since the stack grows down.
  const uint32_t* w = reinterpret_cast<const uint32_t*>(top - t->osThread.ownStackSize + 4096);
  while (reinterpret_cast<const char*>(w) < top && *w == kStackPattern) w++;
  return static_cast<int32_t>(top - reinterpret_cast<const char*>(w));
}

int32_t kelvraThreads_javaStackUsage(ThreadContext* t) {
  if (!(t->vm)->config.analyzeStacks || t->valueStack == nullptr) return 0;
  // The value stack grows upward, so this scan runs down from its end. If index 9 is the highest
  // changed word, n stops at 10 and the result is 40 bytes.
  int32_t n = t->valueStackCapacity;
  while (n > 0 && static_cast<uint32_t>(t->valueStack[n - 1]) == kStackPattern) n--;
  return n * 4;
}

void kelvraThreads_applyAffinity(ThreadContext* t) {
  kelvraOS_setAffinity(&t->osThread, reinterpret_cast<const cpu_set_t*>(t->cpuSet));
}

int32_t kelvraThreads_supportsSchedulingPolicies() { return 1; }

// ---------------------------------------------------------------------------------------------
// Blocking sections
// ---------------------------------------------------------------------------------------------

int32_t kelvraThreads_setWakeup(ThreadContext* t, BlockingWakeupFunction f, void* argument) {
  VmRecord* s = (t->vm);
  lockBlockingIo(s);
  int32_t result = 0;
  // A wakeup that arrived before the registration is not lost: nothing is registered and 0 tells
  // the caller not to block. The request stays pending until kelvraThreads_acknowledgeWakeup takes
  // it.
  if (t->wakeupRequested == 0) {
    t->wakeupFunction = f;
    t->wakeupArgument = argument;
    t->waitingWaker = nullptr;
    result = 1;
  }
  pthread_mutex_unlock(&s->blockingIoMutex);
  // Termination may have been requested around the registration. With the flag set, clearing the
  // wakeup ends the thread instead of returning, so it does not go on to block.
  if (t->terminateRequest) kelvraThreads_clearWakeup(t);
  return result;
}

int32_t kelvraThreads_registerWakeup(ThreadContext* t, BlockingWakeupFunction f, void* argument) {
  return kelvraThreads_setWakeup(t, f, argument);
}

int32_t kelvraThreads_clearWakeup(ThreadContext* t) {
  VmRecord* s = (t->vm);
  lockBlockingIo(s);
  int32_t requested = t->wakeupRequested;
  // A waker may be sleeping in kelvraThreads_wakeupBlocked until this thread has left its blocking
  // call. Setting waitingWaker to null is the sign it checks for, and the wakeup spares it the
  // rest of its wait. Both happen under the mutex.
  ThreadContext* waker = t->waitingWaker;
  t->wakeupFunction = nullptr;
  t->wakeupArgument = nullptr;
  if (waker != nullptr) kelvraOS_threadWakeup(&waker->osThread);
  t->waitingWaker = nullptr;
  pthread_mutex_unlock(&s->blockingIoMutex);
  // The result is 1 when the section ended undisturbed and 0 when a wakeup was requested; the
  // request itself is left set. A thread asked to terminate takes the path below and never returns
  // to its caller.
  if (t->terminateRequest == 0) return requested == 0 ? 1 : 0;
  kelvraScheduler_enterVm(t);
  kelvraScheduler_lockOrTerminate(t);
  kelvra_halt(KELVRA_INTERNAL, "should not be reached");
}

int32_t kelvraThreads_endBlockingOrThrow(ThreadContext* t) {
  if (kelvraThreads_clearWakeup(t) == 1) return 1;
  kelvraThreads_throwBlockingInterrupted(t, "blocking I/O not allowed or woken up");
  return 0;
}

int32_t kelvraThreads_acknowledgeWakeup(ThreadContext* t) {
  VmRecord* s = (t->vm);
  lockBlockingIo(s);
  // While a wakeup function is still registered the request is left alone and 0 is returned, so it
  // cannot be consumed in the middle of a blocking section.
  const int32_t requested = t->wakeupFunction == nullptr ? t->wakeupRequested : 0;
  if (requested != 0) t->wakeupRequested = 0;
  pthread_mutex_unlock(&s->blockingIoMutex);
  return requested;
}

void kelvraThreads_wakeupBlocked(ThreadContext* w, ThreadContext* t) {
  VmRecord* s = (t->vm);
  lockBlockingIo(s);
  // The request is recorded before the function is looked up. If the thread has not registered
  // yet, its next kelvraThreads_setWakeup sees the request and refuses to let it block.
  t->wakeupRequested = 1;
  BlockingWakeupFunction f = t->wakeupFunction;
  if (f == nullptr) {
    pthread_mutex_unlock(&s->blockingIoMutex);
    return;
  }
  // Taking the function out before calling it keeps a second waker from calling it for the same
  // section. Such a waker finds null and returns after setting the request.
  t->wakeupFunction = nullptr;
  char name[16];
  kelvraThreads_nativeNameOf(t, name);
  int32_t retry = 0;
  int64_t wait = 0;
  if (f(static_cast<PlatformThread*>(t->wakeupArgument), &retry) != 1) {
    fprintf(stderr, "WARNING: wakeup function for thread %ld (%s) did not wake up the thread.\n",
            static_cast<long>(t->threadIndex), name);
    pthread_mutex_unlock(&s->blockingIoMutex);
    return;
  }
  if (retry == 1) {
    t->waitingWaker = w;
    wait = 1;
    // The signal may arrive just before the thread really blocks, so it is repeated while the
    // function asks for it. The waits double from 1 to 512 ms, 1023 ms over ten rounds, and the
    // sleep lets go of the mutex so the woken thread can clear waitingWaker.
    for (int32_t i = 0; i < 10; i++) {
      kelvraOS_threadSleepFor(&w->osThread, &s->blockingIoMutex, s->relativeClock, wait, 0);
      if (t->waitingWaker == nullptr) {
        pthread_mutex_unlock(&s->blockingIoMutex);
        return;
      }
      wait *= 2;
      retry = 0;
      if (f(static_cast<PlatformThread*>(t->wakeupArgument), &retry) != 1) break;
      if (retry != 1) break;
    }
  }
  // A terminating thread whose function wants no further retry gets one more wait of 10 seconds to
  // leave its blocking call before the warning is printed.
  if (t->terminateRequest && retry != 1) {
    t->waitingWaker = w;
    wait += 10000;
    kelvraOS_threadSleepFor(&w->osThread, &s->blockingIoMutex, s->relativeClock, 10000, 0);
    if (t->waitingWaker == nullptr) {
      pthread_mutex_unlock(&s->blockingIoMutex);
      return;
    }
  }
  t->waitingWaker = nullptr;
  if (wait != 0)
    fprintf(stderr, "WARNING: wakeup function for thread %ld (%s) did not wake up the thread for %ldms.\n",
            static_cast<long>(t->threadIndex), name, static_cast<long>(wait));
  pthread_mutex_unlock(&s->blockingIoMutex);
}

// ---------------------------------------------------------------------------------------------
// Attached native threads
// ---------------------------------------------------------------------------------------------

ThreadContext* kelvraThreads_attachNativeThread(VmRecord* vm) {
  VmRecord* s = (vm);
  kelvraScheduler_lock(vm, KELVRA_VM_HOLDER);
  // The calling thread has no context yet, so the pool is locked in the name of the VM. Both
  // branches below yield a context that is not attached: a new one is detached again before
  // kelvraThreads_createAttachContext returns it.
  ThreadContext* t = s->attachPool;
  if (t != nullptr) s->attachPool = t->nextInPool;
  kelvraScheduler_unlock(vm);
  if (t == nullptr) {
    t = kelvraThreads_createAttachContext(vm, nullptr);
    if (t == nullptr) return nullptr;
  }
  t->nextInPool = nullptr;
  // The limit is set 1 GiB below the current frame. The distance computed by
  // kelvraThreads_checkNativeStack therefore starts near 1073741824, which still fits its 32-bit
  // result.
  t->txrHandlerBase = t->nativeStackLimit = stackPosition() - kAttachStackReach;
  forgetAppliedPriority(t);
  if (!kelvraOS_threadAttach(&t->osThread, entryOf(s, t->basePriority).policy))
    kelvra_halt(KELVRA_INTERNAL, "cannot attach thread");
  t->osThread.kernelThreadId = static_cast<int32_t>(syscall(SYS_gettid));
  kelvraOS_getAffinity(nullptr, reinterpret_cast<cpu_set_t*>(t->cpuSet));
  t->attached = 1;
  return t;
}

ThreadContext* kelvraThreads_createAttachContext(VmRecord* vm, ThreadContext* c) {
  VmRecord* s = (vm);
  if (s->exitingThread != nullptr) return nullptr;
  ThreadContext* t = kelvraThreads_allocContext(vm, -1, s->config.javaStackSize);
  if (t == nullptr) return nullptr;
  t->txrHandlerBase = t->nativeStackLimit = stackPosition() - kAttachStackReach;
  t->attachContext = 1;
  t->attached = 0;
  t->nativeStackSize = s->config.nativeStackSize;
  t->jniFunctions = s->config.jniFunctions;
  t->basePriority = t->activePriority = 5;
  t->savedNativePriority = -1;
  t->nativePriorityIndex = -1;
  t->nativeBoost = 0;
  char name[32];
  snprintf(name, sizeof name, "Kvl_%lld", static_cast<long long>(pthread_self()));
  const PriorityMapEntry& e5 = entryOf(s, 5);
  forgetAppliedPriority(t);
  if (!kelvraOS_threadCreate(&t->osThread, name, e5.nativePriority, s->config.nativeStackSize, nullptr, nullptr, e5.policy)) {
    kelvraResources_freeBasic(t);
    return nullptr;
  }
  // Without a calling context the native thread builds its own. It attaches to the new context for
  // a while, because registering it in the table and running the Java set-up need a context that
  // can enter the VM.
  bool self = c == nullptr;
  if (self) {
    if (!kelvraOS_threadAttach(&t->osThread, e5.policy)) {
      kelvraOS_threadRelease(&t->osThread);
      kelvraResources_freeBasic(t);
      return nullptr;
    }
    t->osThread.kernelThreadId = static_cast<int32_t>(syscall(SYS_gettid));
    kelvraOS_getAffinity(nullptr, reinterpret_cast<cpu_set_t*>(t->cpuSet));
    t->attached = 1;
    t->gcRecord = &s->gc;   // the collector record a context that sets itself up allocates through
    c = t;
  }
  kelvraScheduler_registerThread(vm, t, 0);
  kelvraScheduler_enterVm(c);  // a self-attached context gets the CPU this way
  bool ok = false;
  int32_t index = 0;
  for (;;) {
    kelvraScheduler_lock(vm, c);
    if (s->threadCount >= s->config.maxThreads) {
      kelvraScheduler_unlock(vm);
      break;
    }
    index = s->threadCount + 1;
    // The slot after the last counted thread may already be taken by a thread whose set-up is
    // still running and has not raised the count. The caller then yields and computes the index
    // again.
    if (s->threads[index - 1] != nullptr) {
      kelvraScheduler_unlock(vm);
      kelvraScheduler_yield(c);
      kelvraScheduler_poll(c);
      continue;
    }
    s->threads[index - 1] = t;
    t->threadIndex = index;
    kelvraScheduler_unlock(vm);
    // The set-up runs outside the scheduler lock while the slot is reserved but not counted, so
    // lookups bounded by threadCount do not meet a half-made context. The release store afterwards
    // publishes it.
    ok = s->initJavaThread == nullptr || s->initJavaThread(c, t, 0) == 0;
    if (ok) {
      t->attached = self ? 1 : 0;
      __atomic_store_n(&s->threadCount, s->threadCount + 1, __ATOMIC_RELEASE);
    }
    break;
  }
  if (!ok) {
    if (index > 0 && s->threads[index - 1] == t) s->threads[index - 1] = nullptr;
    t->threadIndex = 0;
  }
  kelvraScheduler_leaveVm(c);
  // The temporary attachment ends here on success and failure alike;
  // kelvraThreads_attachNativeThread then attaches the context for real.
  if (self) {
    kelvraScheduler_releaseCpu(t);
    kelvraOS_threadDetach(&t->osThread);
    t->attached = 0;
  }
  if (!ok) {
    kelvraOS_threadRelease(&t->osThread);
    return nullptr;
  }
  return t;
}

void kelvraThreads_adoptNativePriority(ThreadContext* t) {
  VmRecord* s = (t->vm);
  int32_t saved = t->osThread.savedPriority;
  t->savedNativePriority = saved;
  int32_t m = s->config.topPriority;
  int32_t j = m;
  // The map may run in either direction, so the comparison follows its ends. The first entry that
  // reaches the saved priority wins: with native priorities 2, 4, 6 a saved 4 gives index 2 and a
  // saved 5 gives index 3. A value beyond the last entry gives the top index.
  bool rising = s->config.priorityMap[1].nativePriority < s->config.priorityMap[m].nativePriority;
  for (int32_t k = 1; k <= m; k++) {
    int32_t p = s->config.priorityMap[k].nativePriority;
    if (rising ? saved <= p : saved >= p) {
      j = k;
      break;
    }
  }
  t->nativePriorityIndex = -1;
  t->nativeBoost = 0;
  forgetAppliedPriority(t);
  t->activePriority = -1;
  t->basePriority = j;
  kelvraGC_updateReservedMemoryAccess(t);
}

void kelvraThreads_restoreNativePriority(ThreadContext* t, VmRecord* vm) {
  // Here -1 means that no priority was adopted, so the OS priority is left as it is.
  if (t->savedNativePriority == -1) return;
  forgetAppliedPriority(t);
  kelvraOS_threadSetPriority(&t->osThread, t->savedNativePriority, entryOf((vm), t->basePriority).policy, 0);
}

void kelvraThreads_detachNativeThread(VmRecord* vm, ThreadContext* t) {
  VmRecord* s = (vm);
  kelvraScheduler_lock(vm, KELVRA_VM_HOLDER);
  if (!kelvraOS_threadDetach(&t->osThread)) kelvra_halt(KELVRA_INTERNAL, "cannot detach thread");
  // The context is kept for the next native thread rather than freed, and it stays in the thread
  // table. With attached cleared, kelvraThreads_currentContext passes over it even if the thread
  // id in it is stale.
  t->attached = 0;
  t->nextInPool = s->attachPool;
  s->attachPool = t;
  kelvraScheduler_unlock(vm);
}

void kelvraThreads_addNonDaemonCount(ThreadContext* t, int32_t delta) {
  __atomic_add_fetch(&(t->vm)->nonDaemonCount, delta, __ATOMIC_SEQ_CST);
}

// ---------------------------------------------------------------------------------------------
// OS threads and the pool
// ---------------------------------------------------------------------------------------------

int32_t kelvraThreads_createOsThread(VmRecord* vm, ThreadContext* t, const char* name, int32_t priorityEntry,
                                     KelvraThreadBody body) {
  VmRecord* s = (vm);
  kelvraScheduler_lock(vm, KELVRA_VM_HOLDER);
  const PriorityMapEntry e5 = entryOf(s, 5);
  forgetAppliedPriority(t);
  if (!kelvraOS_threadCreate(&t->osThread, name, e5.nativePriority, s->config.nativeStackSize, body, t, e5.policy)) {
    kelvraScheduler_unlock(vm);
    fprintf(stderr, "** ERROR kelvravm: cannot create thread '%s'!\n", name);
    return 13;
  }
  // The first OS thread created serves as a probe for the entries from 11 upward, and the value
  // stored at the end keeps later calls from repeating it. It is top + 1 if no entry was refused.
  if (s->firstUnusableRtPriority == -1) {
    int32_t first = s->config.topPriority + 1;
    for (int32_t j = 11; j <= s->config.topPriority; j++) {
      errno = 0;
      const PriorityMapEntry& e = s->config.priorityMap[j];
      if (!setPriority(s, t, e.nativePriority, e.policy, 0)) {
        if (j < first) {
          first = j;
          errorText(s->unusableRtCauseText, sizeof s->unusableRtCauseText);
          s->unusableRtCause = s->unusableRtCauseText;
        }
        // A refused entry takes over the one below it. Going upward makes this carry on: if 12 and
        // 13 are both refused, 12 becomes a copy of 11 and 13 a copy of the new 12.
        s->config.priorityMap[j] = s->config.priorityMap[j - 1];
      }
    }
    errno = 0;
    // This comes after the loop so that the fallback, the top entry, has already been replaced if
    // the system refused it.
    if (!setPriority(s, t, s->config.syncPriority.nativePriority, s->config.syncPriority.policy, 0))
      s->config.syncPriority = s->config.priorityMap[s->config.topPriority];
    s->firstUnusableRtPriority = first;
  }
  // The entry is read after the probe, so a replacement takes effect at once. It must be applied
  // even if nothing was refused, because the probe left the thread at the last priority it tried.
  const PriorityMapEntry& e = entryOf(s, priorityEntry);
  if (!setPriority(s, t, e.nativePriority, e.policy, 0))
    kelvra_halt(KELVRA_INTERNAL, "error trying to set native thread priority to %d", e.nativePriority);
  kelvraScheduler_unlock(vm);
  return 0;
}

int32_t kelvraThreads_startNativeThreadWithBody(VmRecord* vm, ThreadContext* t, KelvraThreadBody body) {
  // The context is marked idle and registered as blocked before its OS thread exists, so the new
  // thread starts out parked. It waits for BLOCK_UNUSED to be lifted by kelvraThreads_startThread
  // or the bring-up.
  t->idleInPool = 1;
  kelvraScheduler_registerThread(vm, t, BLOCK_UNUSED);
  char name[16];
  snprintf(name, sizeof name, "Kvl_%d", t->threadIndex);
  return kelvraThreads_createOsThread(vm, t, name, 5, body);
}

int32_t kelvraThreads_startNativeThread(VmRecord* vm, ThreadContext* t) {
  return kelvraThreads_startNativeThreadWithBody(vm, t, kelvraThreads_threadBody);
}

void kelvraThreads_addToPool(VmRecord* vm, ThreadContext* t) {
  // No lock is taken here; the caller must hold the pool monitor or be sure that no other thread
  // uses the pool, as kelvraThreads_pushFreePool does whenever the monitor exists.
  VmRecord* s = (vm);
  t->nextInPool = s->freePool;
  s->freePool = t;
}

void kelvraThreads_pushFreePool(ThreadContext* c, ThreadContext* t) {
  VmRecord* s = (t->vm);
  if (s->threadPoolMonitor != 0) kelvraMonitor_enterHaltOnError(c, s->threadPoolMonitor);
  kelvraThreads_addToPool(t->vm, t);
  if (s->threadPoolMonitor != 0) kelvraMonitor_exitHaltOnError(c, s->threadPoolMonitor);
}

ThreadContext* kelvraThreads_takeFromPool(ThreadContext* c) {
  VmRecord* vm = c->vm;
  VmRecord* s = (vm);
  // The first round takes an idle context or, if there is none, creates one and pushes it into the
  // pool. The second round takes from the pool again; another thread may have been faster, and the
  // result is then null.
  for (int32_t round = 0; round < 2; round++) {
    if (s->threadPoolMonitor != 0) kelvraMonitor_enterHaltOnError(c, s->threadPoolMonitor);
    ThreadContext* t = s->freePool;
    if (t != nullptr) {
      s->freePool = t->nextInPool;
      t->nextInPool = nullptr;
      countStartedThread(s);
    }
    if (s->threadPoolMonitor != 0) kelvraMonitor_exitHaltOnError(c, s->threadPoolMonitor);
    // A context of the initial pool gets its collector state and tag stack at its first use.
    if (t != nullptr && t->refTags == nullptr && s->initJavaThread != nullptr && s->initJavaThread(c, t, -1) != 0) {
      // Returning it also lowers the live count, which was raised when the context was taken.
      kelvraThreads_returnToPool(c, t);
      return nullptr;
    }
    if (t != nullptr || round == 1) return t;
    if (s->threadCount >= s->config.maxThreads) return nullptr;
    int32_t index = s->threadCount + 1;
    kelvraScheduler_leaveVm(c);
    t = kelvraThreads_newContextUnlessExiting(vm, index, s->config.javaStackSize);
    kelvraScheduler_enterVm(c);
    if (t == nullptr) return nullptr;
    if (s->initJavaThread != nullptr && s->initJavaThread(c, t, -1) != 0) {
      kelvraResources_freeBasic(t);
      return nullptr;
    }
    kelvraScheduler_leaveVm(c);
    int32_t r = kelvraThreads_startNativeThread(vm, t);
    kelvraScheduler_enterVm(c);
    if (r != 0) {
      // No OS thread: the context leaves the scheduler's list and the collector's roots before it
      // is freed.
      kelvraScheduler_unregisterThread(vm, t);
      kelvraGC_releaseThreadStack(c, t);
      kelvraResources_freeBasic(t);
      return nullptr;
    }
    // The slot is filled before the count is raised with release order, so a reader that sees the
    // larger count finds the context there.
    s->threads[index - 1] = t;
    __atomic_store_n(&s->threadCount, index, __ATOMIC_RELEASE);
    kelvraThreads_pushFreePool(c, t);
  }
  return nullptr;
}

void kelvraThreads_returnToPool(ThreadContext* c, ThreadContext* t) {
  VmRecord* s = (t->vm);
  kelvraThreads_pushFreePool(c, t);
  s->activeThreads--;
}

void kelvraThreads_startThread(ThreadContext* c, ThreadContext* t, int32_t priority) {
  VmRecord* vm = t->vm;
  VmRecord* s = (vm);
  kelvraThreads_setBasePriority(c, t, priority);
  // The pooled context may keep the priority of its last Java thread; its eligibility for reserved
  // memory is decided afresh for the new one.
  kelvraGC_updateReservedMemoryAccess(t);
  kelvraScheduler_lock(vm, c);
  // The thread is counted before it is unblocked, so nonDaemonCount already includes it when it
  // first runs.
  if (!kelvraThreads_isDaemon(t)) __atomic_add_fetch(&s->nonDaemonCount, 1, __ATOMIC_SEQ_CST);
  t->idleInPool = 0;
  kelvraScheduler_unblockLocked(c, t, BLOCK_UNUSED, 0);
  kelvraScheduler_unlock(vm);
}

void kelvraThreads_makeBringUpThread(VmRecord* vm) {
  VmRecord* s = (vm);
  // The pool is used without its monitor and the non-daemon count is set to 1 rather than
  // increased, so this must run before other Java threads are started. The unblocking is done in
  // the name of the VM, as there is no calling context yet.
  ThreadContext* t = s->freePool;
  if (t == nullptr) kelvra_halt(KELVRA_INTERNAL, "no pooled thread for the bring-up");
  s->freePool = t->nextInPool;
  t->nextInPool = nullptr;
  countStartedThread(s);
  t->basePriority = t->activePriority = t->nativePriorityIndex = 5;
  t->nativeBoost = 0;
  kelvraThreads_applyNativePriority(vm, t, 5, 0);
  s->nonDaemonCount = 1;
  t->idleInPool = 0;
  kelvraScheduler_unblockAsVm(vm, t, BLOCK_UNUSED);
}

int32_t kelvraThreads_terminate(ThreadContext* c, ThreadContext* t, int32_t warn) {
  // The result is 1 when no thread is left running on the context. A thread attached from outside
  // is not stopped and gives 0, while an unattached context of that kind has no thread to stop.
  if (t->attached) return 0;
  if (t->attachContext) return 1;
  kelvraScheduler_requestTermination(c, t);
  kelvraThreads_wakeupBlocked(c, t);
  if (t->terminateRequest == 0) return 1;
  if (kelvraOS_threadJoin(&t->osThread, 0)) {
    t->terminateRequest = 0;
    return 1;
  }
  // The first join does not wait. Before the second, which waits up to 512 ms, the target is
  // raised to the top priority so that it gets the CPU to finish.
  kelvraThreads_setBasePriority(c, t, (t->vm)->config.topPriority);
  if (kelvraOS_threadJoin(&t->osThread, 512)) {
    t->terminateRequest = 0;
    return 1;
  }
  if (warn) {
    char name[16];
    kelvraThreads_nativeNameOf(t, name);
    c->noPreemptCount++;
    fprintf(stderr, "WARNING: terminating thread %ld (%s) nicely failed, state %ld method '%s'\n",
            static_cast<long>(t->threadIndex), name, static_cast<long>(kelvraThreads_loadState(t)), "none");
    c->noPreemptCount--;
  }
  return 0;
}

int32_t kelvraThreads_terminateAtShutdown(VmRecord* vm, ThreadContext* t) {
  VmRecord* s = (vm);
  // The mutex is locked directly so that a failure is returned as 15, and the holder is therefore
  // recorded by hand. kelvraScheduler_unlock still releases it.
  if (pthread_mutex_lock(&s->schedulerMutex) != 0) return 15;
  s->schedulerLockHolder = KELVRA_VM_HOLDER;
  if (!t->terminateRequest && kelvraThreads_loadState(t) != THREAD_TERMINATED) {
    t->terminateRequest = 1;
    if (t->sleepingOnCondition) kelvraScheduler_wakeThread(vm, t);
  }
  kelvraScheduler_unlock(vm);
  if (t->attached) {
    if (s->config.checkedJni) {
      fprintf(stderr, "WARNING: cannot terminate JNI attached thread %ld\n", static_cast<long>(t->threadIndex));
      return 15;
    }
    return 0;
  }
  if (t->terminateRequest && !t->attachContext) {
    // The waits escalate: 256 ms for a voluntary end, 256 ms after a signal that interrupts
    // blocking I/O, and 256 ms after a second signal if the first asked for a retry. After at most
    // about 768 ms the thread is given up with a warning.
    if (!kelvraOS_threadJoin(&t->osThread, 256)) {
      int32_t retry = 0;
      kelvraCompat_signalBlockedThread(&t->osThread, &retry);
      if (!kelvraOS_threadJoin(&t->osThread, 256)) {
        bool joined = false;
        if (retry) {
          kelvraCompat_signalBlockedThread(&t->osThread, &retry);
          joined = kelvraOS_threadJoin(&t->osThread, 256);
        }
        if (!joined) {
          fprintf(stderr, "WARNING: termination of thread %ld failed even after interrupting IO\n",
                  static_cast<long>(t->threadIndex));
          return 15;
        }
      }
    }
  }
  t->terminateRequest = 0;
  return 0;
}

void kelvraThreads_suspendForInspection(ThreadContext* c, ThreadContext* t) {
  // Inspections may overlap, so they are counted. The first one blocks the thread, and the last
  // resume, which brings the count back to 0, unblocks it; each suspend needs its own resume.
  if (__atomic_add_fetch(&t->inspectionSuspendCount, 1, __ATOMIC_SEQ_CST) == 1)
    kelvraScheduler_block(c, t, BLOCK_STACK_INSPECTION);
}

void kelvraThreads_resumeFromInspection(ThreadContext* c, ThreadContext* t) {
  if (__atomic_sub_fetch(&t->inspectionSuspendCount, 1, __ATOMIC_SEQ_CST) == 0)
    kelvraScheduler_unblock(c, t, BLOCK_STACK_INSPECTION, 0);
}

// The collector's heap-growth callback: grows the heap by the configured increment (at most up to
// the maximum heap) inside the heap-growth monitor; stops growing for good once nothing is added.
void kelvraThreads_heapGrowthHook(ThreadContext* c) {
  VmRecord* vm = c->vm;
  ApplicationConfig& config = vm->config;
  int64_t increment = config.heapIncrement;
  if (increment <= 0) return;
  ObjectRef monitor = vm->heapGrowthMonitor;
  if (monitor != 0) kelvraMonitor_enterHaltOnError(c, monitor);
  int64_t current = config.heapSize;
  // The overflow test comes first so that the sum on its right cannot overflow. With a heap of 960
  // bytes, an increment of 256 and a maximum of 1088, the increment is cut to 128, which is 4
  // blocks of 32 bytes.
  if (increment > INT64_MAX - current || current + increment > config.maxHeapSize)
    increment = config.maxHeapSize - current;
  int64_t blocks = increment > 0 ? (increment + 31) / 32 : 0;
  if (blocks > INT32_MAX) blocks = INT32_MAX;
  int32_t added = 0;
  if (blocks > 0) {
    added = kelvraGC_growHeap(c, static_cast<int32_t>(blocks));
    // The size grows by the blocks really added, which may be fewer than requested. When none were
    // added, the increment becomes 0 and later calls return at the top without entering the
    // monitor.
    config.heapSize += static_cast<int64_t>(added) * 32;
  }
  if (added <= 0 || blocks <= 0) config.heapIncrement = 0;
  if (monitor != 0) kelvraMonitor_exitHaltOnError(c, monitor);
}

// ---------------------------------------------------------------------------------------------
// The time-slice thread "Kvl_Sync"
// ---------------------------------------------------------------------------------------------

namespace {
constexpr int32_t kMonotonicClock = 1;   // any clock number but 0 is the monotonic clock

void* syncThreadBody(void* argument) {
  ThreadContext* t = static_cast<ThreadContext*>(argument);
  VmRecord* vm = t->vm;
  VmRecord* s = (vm);
  // Each period is a timed wait on this thread's condition under the scheduler mutex: the VM's
  // stop sets `exiting` and wakes it (kelvraThreads_joinSyncThread), so the exit waits for no period.
  kelvraScheduler_lock(vm, KELVRA_VM_HOLDER);
  while (!__atomic_load_n(&s->exiting, __ATOMIC_ACQUIRE)) {
    kelvraOS_threadSleepFor(&t->osThread, &s->schedulerMutex, kMonotonicClock, 0,
                            static_cast<int32_t>(s->config.timeSlice));
    // The flag is tested again after the wait, so a wakeup for the stop does not cause one more
    // tick. The tick itself runs with the scheduler lock released.
    if (__atomic_load_n(&s->exiting, __ATOMIC_ACQUIRE)) break;
    kelvraScheduler_unlock(vm);
    kelvraScheduler_tick(vm);
    kelvraScheduler_lock(vm, KELVRA_VM_HOLDER);
  }
  kelvraScheduler_unlock(vm);
  kelvraOS_threadExit(&t->osThread);
}
}  // namespace

int32_t kelvraThreads_startSyncThread(VmRecord* vm) {
  VmRecord* s = (vm);
  // Without a time slice no thread is needed, and that counts as success.
  if (s->config.timeSlice <= 0) return 0;
  if (s->config.nativeStackSize < s->config.minNativeStack) {
    fprintf(stderr, "** ERROR kelvravm: C stack too small (current %ld bytes, min. %d bytes)\n",
            static_cast<long>(s->config.nativeStackSize), s->config.minNativeStack);
    return 11;
  }
  if (s->syncThread == nullptr) {
    // The context has index 0 and, through the negative stack size, no value stack. It is kept if
    // the OS thread cannot be created, so another attempt reuses it.
    s->syncThread = kelvraThreads_allocContext(vm, 0, -1);
    if (s->syncThread == nullptr) return 12;
  }
  if (kelvraThreads_createOsThread(vm, s->syncThread, "Kvl_Sync", -1, syncThreadBody) != 0) return 12;
  s->syncThreadStarted = 1;
  return 0;
}

int32_t kelvraThreads_joinSyncThread(VmRecord* vm) {
  VmRecord* s = (vm);
  if (!s->syncThreadStarted) return 0;
  // The flag is set before the wakeup, and the wakeup is sent under the scheduler mutex. The
  // thread holds that mutex from its test of the flag until it waits, so the wakeup cannot fall
  // between the two.
  __atomic_store_n(&s->exiting, 1, __ATOMIC_RELEASE);
  kelvraScheduler_lock(vm, KELVRA_VM_HOLDER);
  kelvraOS_threadWakeup(&s->syncThread->osThread);
  kelvraScheduler_unlock(vm);
  // The slice is in nanoseconds and is rounded up to milliseconds, with 512 ms added: a slice of
  // 10000000 gives a timeout of 522. After a timeout the OS thread is not released and the started
  // flag stays set.
  int32_t timeout = static_cast<int32_t>((s->config.timeSlice + 999999) / 1000000 + 512);
  if (!kelvraOS_threadJoin(&s->syncThread->osThread, timeout)) return 14;
  kelvraOS_threadRelease(&s->syncThread->osThread);
  s->syncThreadStarted = 0;
  return 0;
}
