// The scheduler of the one virtual CPU: ready list ordered by aged effective priority, dispatch,
// the wait for the CPU, priority computation, the VM-state protocol (leave, re-enter, sync points,
// pre-emption requests, CPU theft), blocking and time slicing, and the scheduler event log.
//
// Everything except the fast paths of the state protocol runs with the scheduler mutex held.
#include <sched.h>
#include <stdio.h>
#include <string.h>

#include "kelvra_gc.h"
#include "kelvra_monitor.h"
#include "kelvra_threads_internal.h"

namespace {

constexpr int32_t kPolicyRoundRobin = 2;

inline bool isContext(ThreadContext* c) { return c != nullptr && c != KELVRA_VM_HOLDER; }
inline int32_t indexOf(ThreadContext* c) { return isContext(c) ? c->threadIndex : 0; }
inline bool holdsCpu(ThreadContext* t) { return (kelvraThreads_loadState(t) & 7) == 0; }
inline uint64_t cpuBit(CpuRecord* cpu) { return 1ull << cpu->cpuNumber; }
inline bool allowedOn(ThreadContext* t, CpuRecord* cpu) { return (t->cpuMask & cpuBit(cpu)) != 0 && cpu->enabled; }
inline bool logActive(VmRecord* s) { return s->logArray != 0 || s->logBytes != nullptr; }
inline bool eventOn(VmRecord* s, int32_t kind) { return logActive(s) && (s->eventMask & (1 << kind)) != 0; }
// Stores one byte of the log: into the Java byte array through the array accessors (which also
// serve arrays stored as block trees), or into the raw buffer of a native recording.
inline void putByte(VmRecord* s, int32_t index, uint32_t value) {
  if (s->logArray != 0) kelvraGC_SetArray8(s->logArray, index, value & 255);
  else s->logBytes[index] = static_cast<uint8_t>(value);
}

// Debug builds check, on every state change, that no two threads hold the CPU and that the CPU
// records and the contexts agree.
void checkCpuInvariant(VmRecord* s) {
#if defined(KELVRA_DEBUG)
  int32_t holders = 0;
  for (ThreadContext* t = s->allThreads; t != nullptr; t = t->nextThread) {
    int32_t st = kelvraThreads_loadState(t);
    if (t->cpu != nullptr) {
      holders++;
      if (t->cpu->current != t)
        kelvra_halt(KELVRA_INTERNAL, "thread %d holds a CPU whose holder is another thread", t->threadIndex);
    }
    if (((st & 7) == 0 || st == THREAD_OUTSIDE_VM) && t->cpu == nullptr)
      kelvra_halt(KELVRA_INTERNAL, "thread %d in state %d without a CPU", t->threadIndex, st);
  }
  if (holders > s->cpuCount) kelvra_halt(KELVRA_INTERNAL, "%d threads hold the one CPU", holders);
  for (int32_t i = 0; i < s->cpuCount; i++) {
    ThreadContext* h = s->cpus[i].current;
    if (h != nullptr && h->cpu != &s->cpus[i]) kelvra_halt(KELVRA_INTERNAL, "CPU holder does not point back");
  }
#else
  (void)s;
#endif
}

void readyRemoveAt(VmRecord* s, int32_t i) {
  memmove(&s->readyList[i], &s->readyList[i + 1], sizeof(ThreadContext*) * (s->readyCount - i - 1));
  s->readyCount--;
}

int32_t readyIndexOf(VmRecord* s, ThreadContext* t) {
  for (int32_t i = 0; i < s->readyCount; i++)
    if (s->readyList[i] == t) return i;
  return -1;
}

void readyInsertAt(VmRecord* s, int32_t pos, ThreadContext* t) {
  memmove(&s->readyList[pos + 1], &s->readyList[pos], sizeof(ThreadContext*) * (s->readyCount - pos));
  s->readyList[pos] = t;
  s->readyCount++;
}

int32_t readyInsertPosition(VmRecord* vm, VmRecord* s, ThreadContext* t) {
  int32_t pos = 0;
  while (pos < s->readyCount && kelvraScheduler_precedes(vm, s->readyList[pos], t)) pos++;
  return pos;
}

// Wake-ups given while this OS thread holds the scheduler mutex: the sleeper's token is cleared at
// once (under the mutex, so the sleeper sees it whenever it looks), but the signal waits until the
// mutex is released. On the one OS CPU a thread signalled earlier would run straight into the
// mutex its waker still holds: two more OS switches per hand-over of the CPU.
constexpr int32_t kDeferredWakeCapacity = 8;
thread_local pthread_cond_t* deferredWakes[kDeferredWakeCapacity];
thread_local int32_t deferredWakeCount = 0;

// Signals the deferred wake-ups (scheduler mutex released).
void signalDeferredWakes() {
  int32_t n = deferredWakeCount;
  deferredWakeCount = 0;
  for (int32_t i = 0; i < n; i++) kelvraOS_signalWakeup(deferredWakes[i]);
}

// Releases the scheduler mutex and then signals the deferred wake-ups.
void unlockAndSignal(VmRecord* s) {
  s->schedulerLockHolder = nullptr;
  pthread_mutex_unlock(&s->schedulerMutex);
  signalDeferredWakes();
}

// Ends the calling thread on a termination request (scheduler mutex held; does not return).
[[noreturn]] void terminateLocked(ThreadContext* t) {
  VmRecord* s = (t->vm);
  CpuRecord* cpu = t->cpu;
  if (cpu != nullptr && cpu->current == t) {
    cpu->current = nullptr;
    cpu->syncPending = 0;
  }
  t->cpu = nullptr;
  kelvraScheduler_setState(t, THREAD_TERMINATED, t->threadIndex);
  kelvraScheduler_wakeReadyHead(t->vm);
  unlockAndSignal(s);
  kelvraOS_threadExit(&t->osThread);
}

void nextPass(ThreadContext* t) {
  if (t->blockedReasons != 0) kelvraScheduler_deschedule(t, t);
}


// Writes one raw record at logLength when it fits; 1 when written.
int32_t putRecord(VmRecord* s, int32_t kind, uint32_t word, int32_t b5, int32_t b6, int32_t b7) {
  if (s->logLength + 7 >= s->logCapacity) return 0;
  int32_t i = s->logLength;
  putByte(s, i, static_cast<uint32_t>(kind));
  putByte(s, i + 1, word >> 24);
  putByte(s, i + 2, word >> 16);
  putByte(s, i + 3, word >> 8);
  putByte(s, i + 4, word);
  putByte(s, i + 5, static_cast<uint32_t>(b5));
  putByte(s, i + 6, static_cast<uint32_t>(b6));
  putByte(s, i + 7, static_cast<uint32_t>(b7));
  s->logLength += EVENT_ENTRY_SIZE;
  return 1;
}

void lockUnlessHeld(VmRecord* vm, ThreadContext* c, bool* locked) {
  VmRecord* s = (vm);
  *locked = !(isContext(c) && s->schedulerLockHolder == c);
  if (*locked) kelvraScheduler_lock(vm, isContext(c) ? c : KELVRA_VM_HOLDER);
}

void signalToSync(ThreadContext* w, CpuRecord* cpu) {
  ThreadContext* h = cpu->current;
  if (h == nullptr) return;
  int32_t st = kelvraThreads_loadState(h);
  if (h->sleepingOnCondition || st == THREAD_YIELD_REQUESTED || st == THREAD_SYNC_SIGNALLED) {
    cpu->syncPending = 1;
  } else if (st == THREAD_OUTSIDE_VM || st == THREAD_CPU_STOLEN) {
    // the dispatch takes or steals the CPU instead
  } else if (st == THREAD_IN_VM) {
    int32_t old = kelvraThreads_casState(h, THREAD_IN_VM, THREAD_SYNC_SIGNALLED);
    if (old == THREAD_IN_VM) {
      h->dispatchToken = nullptr;
      kelvraScheduler_recordState(w->vm, h, w->threadIndex);
      cpu->syncPending = 1;
    } else if (old == THREAD_YIELD_REQUESTED || old == THREAD_SYNC_SIGNALLED) {
      cpu->syncPending = 1;
    }
  } else {
    kelvra_halt(KELVRA_INTERNAL, "signalCpuToSync found thread on CPU %ld in illegal state %ld\n",
                static_cast<long>(cpu->cpuNumber), static_cast<long>(st));
  }
}

// Whether the ready head must leave the CPU to its holder for now: the holder runs Java (so only it
// can give the CPU up) and the head may not pre-empt it. The head then sleeps on its condition
// until the holder releases the CPU (deschedule and steal wake the head), leaves the VM (the leave
// paths see wakeHeadOnLeave and wake it), or the head's standing changes (a resort of the ready
// list wakes it again). The mark is stored before the holder's state is read, and the leave paths
// store the state before they read the mark, so a holder that leaves at this moment is either seen
// outside here or sees the mark. A round-robin head keeps polling: it takes turns with the holder.
bool headMustWait(VmRecord* vm, ThreadContext* head) {
  VmRecord* s = (vm);
  CpuRecord* cpu = s->cpus;
  ThreadContext* h = cpu != nullptr ? cpu->current : nullptr;
  if (h == nullptr || h == head || !allowedOn(head, cpu)) return false;
  if (s->config.priorityMap[head->activePriority < 0 ? 0 : head->activePriority].policy == kPolicyRoundRobin) return false;
  if (kelvraScheduler_effectivePriority(vm, head) > kelvraScheduler_effectivePriority(vm, h)) return false;
  __atomic_store_n(&h->wakeHeadOnLeave, 1, __ATOMIC_SEQ_CST);
  int32_t st = __atomic_load_n(&h->state, __ATOMIC_SEQ_CST);
  if (st == THREAD_IN_VM || st == THREAD_SYNC_SIGNALLED || st == THREAD_YIELD_REQUESTED) return true;
  __atomic_store_n(&h->wakeHeadOnLeave, 0, __ATOMIC_SEQ_CST);
  return false;
}

void idleWait(ThreadContext* t, CpuRecord* cpu) {
  VmRecord* s = (t->vm);
  int32_t e = t->microPriority + 4 * t->activePriority;
  int32_t k = 0;
  while (s->config.idleWaitTable[k].bound < e) k++;  // the last row's bound is 2147483647
  const IdleWaitRow& row = s->config.idleWaitTable[k];
  if (eventOn(s, EV_READY_YIELD)) kelvraScheduler_writeEvent(t->vm, EV_READY_YIELD, t, k + 1, 0);
  if (cpu != nullptr) cpu->syncPending = 0;
  t->inIdleWait = 1;
  kelvraScheduler_sleepLocked(t, s->schedulerClock, row.milliseconds, row.nanoseconds, 0);
  t->inIdleWait = 0;
}

void yieldWait(ThreadContext* t) {
  VmRecord* s = (t->vm);
  if (eventOn(s, EV_READY_YIELD)) kelvraScheduler_writeEvent(t->vm, EV_READY_YIELD, t, 0, 0);
  t->nativePriorityIndex |= static_cast<int32_t>(0x80000000u);
  kelvraScheduler_recomputePriority(t, t);
  kelvraScheduler_unlock(t->vm);
  kelvraOS_yield();
  kelvraScheduler_lock(t->vm, t);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Set-up
// ---------------------------------------------------------------------------------------------

void kelvraScheduler_initCpus(VmRecord* vm, CpuRecord* cpu, CpuRecord** pointers, int32_t count,
                              uint64_t osCpuMask) {
  VmRecord* s = (vm);
  if (count != 1)
    kelvra_halt(KELVRA_INTERNAL, "This is a single CPU VM, cannot initialize %ld CPUs\n", static_cast<long>(count));
  memset(cpu, 0, sizeof *cpu);
  cpu->cpuNumber = 0;
  cpu->osCpu = osCpuMask == 0 ? 0 : __builtin_ctzll(osCpuMask);
  cpu->nextCpu = cpu;
  cpu->enabled = 1;
  pointers[0] = cpu;
  s->cpus = cpu;
  s->cpuOrder = pointers;
  s->cpuCount = 1;
  s->allCpuMask = 1;
  static const char* const names[32] = {
      "UNUSED", "SUSPEND", "COST_OVERRUN", "MONITOR_ENTER", "MONITOR_WAIT", "WAIT_FOR_FINALIZABLE",
      "JVMTI_SUSPEND", nullptr, "WAIT_FOR_RESERVED_MEMORY", "MONITOR_TIMED_WAIT", "UNSAFE_PARK",
      "STACK_INSPECTION", "UNSAFE_TIMED_PARK"};
  for (int32_t i = 0; i < 32; i++) s->blockedReasonNames[i] = names[i];
}

const char* kelvraScheduler_blockedReasonName(VmRecord* vm, int32_t bit) {
  return bit >= 0 && bit < 32 ? (vm)->blockedReasonNames[bit] : nullptr;
}

int32_t kelvraScheduler_findNormalPriorityBound(VmRecord* vm, int32_t n) {
  VmRecord* s = (vm);
  if (n <= 0 || s->config.priorityMap == nullptr) return 0;
  if (n > s->config.topPriority) n = s->config.topPriority;
  int32_t k = 1;
  for (int32_t j = 1; j <= n; j++)
    if (s->config.priorityMap[j].nativePriority == s->config.priorityMap[1].nativePriority) k = j;
  return k;
}

// ---------------------------------------------------------------------------------------------
// Lock, state setter, priorities and the ready list
// ---------------------------------------------------------------------------------------------

void kelvraScheduler_lock(VmRecord* vm, ThreadContext* holder) {
  VmRecord* s = (vm);
  const int rc = pthread_mutex_lock(&s->schedulerMutex);
  if (rc != 0) kelvra_halt(KELVRA_INTERNAL, "cannot lock scheduler semaphore (error %d, holder %p)", rc, static_cast<void*>(holder));
  s->schedulerLockHolder = holder;
}

void kelvraScheduler_unlock(VmRecord* vm) { unlockAndSignal(vm); }

void kelvraScheduler_setState(ThreadContext* t, int32_t state, int32_t causeIndex) {
  VmRecord* s = (t->vm);
  int32_t old = kelvraThreads_loadState(t);
  if (old == THREAD_READY && state != THREAD_READY) {
    int32_t i = readyIndexOf(s, t);
    if (i >= 0) readyRemoveAt(s, i);
    kelvraScheduler_wakeReadyHead(t->vm);
  }
  if (old == THREAD_TERMINATED) return;
  __atomic_store_n(&t->state, state, __ATOMIC_RELEASE);
  t->dispatchToken = nullptr;
  kelvraScheduler_recordState(t->vm, t, causeIndex);
  checkCpuInvariant(s);
}

int32_t kelvraScheduler_effectivePriority(VmRecord* vm, ThreadContext* t) {
  VmRecord* s = (vm);
  int32_t p = t->activePriority;
  if (p == 0) return t->effectivePriority = 0;
  if (!t->strictPriority) {
    if (p < s->maxIgnorePriority) p = s->maxIgnorePriority;
    // Aging lifts a thread by its stamp's age, the holder of the CPU included: a holder that lost
    // its aging on assignment would be pre-empted at once by any older waiter of its priority, and
    // that one in turn by the next, so that equal threads with old stamps hand the CPU round without
    // running. A long-running holder does not age past waiting threads for good: the tick re-stamps
    // it, and without time slicing it is re-stamped when it gets the CPU.
    if (p < s->maxNonStrictPriority) {
      uint64_t d = s->agingCounter - t->agingStamp;
      int64_t inc = d > 2147483647ull ? 214748364 : static_cast<int64_t>(d / 10);
      int64_t aged = p + inc;
      p = aged > s->maxNonStrictPriority ? s->maxNonStrictPriority : static_cast<int32_t>(aged);
    }
  }
  return t->effectivePriority = t->microPriority + 4 * p;
}

int32_t kelvraScheduler_precedes(VmRecord* vm, ThreadContext* t, ThreadContext* u) {
  int32_t et = kelvraScheduler_effectivePriority(vm, t);
  int32_t eu = kelvraScheduler_effectivePriority(vm, u);
  if (et != eu) return et > eu;
  return static_cast<int64_t>(t->agingStamp - u->agingStamp) < 0;
}

void kelvraScheduler_resortReadyList(VmRecord* vm) {
  VmRecord* s = (vm);
  for (int32_t i = 0; i < s->readyCount; i++) kelvraScheduler_effectivePriority(vm, s->readyList[i]);
  for (int32_t end = s->readyCount - 1; end > 0; end--) {
    bool swapped = false;
    for (int32_t i = 0; i < end; i++) {
      if (kelvraScheduler_precedes(vm, s->readyList[i + 1], s->readyList[i])) {
        ThreadContext* x = s->readyList[i];
        s->readyList[i] = s->readyList[i + 1];
        s->readyList[i + 1] = x;
        swapped = true;
      }
    }
    if (!swapped) break;
  }
  kelvraScheduler_wakeReadyHead(vm);
}

void kelvraScheduler_wakeThread(VmRecord* vm, ThreadContext* t) {
  VmRecord* s = (vm);
  t->sleepingOnCondition = 0;
  if (isContext(s->schedulerLockHolder) && eventOn(s, EV_WAKEUP))
    kelvraScheduler_writeEvent(vm, EV_WAKEUP, s->schedulerLockHolder, t->threadIndex, 0);
  pthread_cond_t* condition = kelvraOS_threadTakeWakeup(&t->osThread);
  if (condition == nullptr) return;
  if (s->schedulerLockHolder != nullptr && deferredWakeCount < kDeferredWakeCapacity)
    deferredWakes[deferredWakeCount++] = condition;
  else
    kelvraOS_signalWakeup(condition);
}

void kelvraScheduler_wakeReadyHead(VmRecord* vm) {
  VmRecord* s = (vm);
  if (s->readyCount == 0) return;
  ThreadContext* h = s->readyList[0];
  if (h->sleepingOnCondition && !h->inIdleWait && !headMustWait(vm, h)) kelvraScheduler_wakeThread(vm, h);
}

void kelvraScheduler_wakeHeadAfterLeave(ThreadContext* t) {
  VmRecord* vm = t->vm;
  kelvraScheduler_lock(vm, t);
  __atomic_store_n(&t->wakeHeadOnLeave, 0, __ATOMIC_SEQ_CST);
  kelvraScheduler_wakeReadyHead(vm);
  kelvraScheduler_unlock(vm);
}

void kelvraScheduler_makeReady(VmRecord* vm, ThreadContext* c, ThreadContext* t) {
  VmRecord* s = (vm);
  int32_t old = kelvraThreads_loadState(t);
  if (old == THREAD_READY) {
    int32_t i = readyIndexOf(s, t);
    if (i >= 0) readyRemoveAt(s, i);
  }
  kelvraScheduler_setState(t, THREAD_READY, indexOf(c));
  if (t->cpu != nullptr) {
    t->cpu->current = nullptr;
    t->cpu->syncPending = 0;
    t->cpu = nullptr;
  }
  int32_t pos = readyInsertPosition(vm, s, t);
  readyInsertAt(s, pos, t);
  if (t->agingStamp == 0 || (t->preemptedByThread == 0 && old != THREAD_CPU_STOLEN)) {
    s->agingCounter++;
    t->agingStamp = s->agingCounter;
    kelvraScheduler_resortReadyList(vm);
  }
  if (pos == 0 && old == THREAD_BLOCKED) kelvraScheduler_wakeReadyHead(vm);
  if (isContext(c)) kelvraScheduler_recomputePriority(c, t);
}

void kelvraScheduler_deschedule(ThreadContext* c, ThreadContext* t) {
  VmRecord* s = (t->vm);
  CpuRecord* cpu = t->cpu;
  if (holdsCpu(t) && cpu != nullptr) {
    t->cpuTimeStamp = kelvraThreads_tsc();
    cpu->current = nullptr;
    cpu->syncPending = 0;
    cpu->releaseSeq = s->cpuReleaseCounter++;
    t->cpu = nullptr;
    t->lastCpu = cpu;
    __atomic_store_n(&t->wakeHeadOnLeave, 0, __ATOMIC_SEQ_CST);
    kelvraScheduler_wakeReadyHead(t->vm);
  }
  if (t->blockedReasons == 0) {
    kelvraScheduler_makeReady(t->vm, c, t);
  } else if (kelvraThreads_loadState(t) != THREAD_BLOCKED) {
    kelvraScheduler_setState(t, THREAD_BLOCKED, indexOf(c));
  }
}

CpuRecord* kelvraScheduler_bestCpuFor(ThreadContext* c, ThreadContext* t) {
  VmRecord* vm = t->vm;
  VmRecord* s = (vm);
  (void)c;
  int32_t et = kelvraScheduler_effectivePriority(vm, t);
  CpuRecord* best = nullptr;
  for (int32_t i = 0; i < s->cpuCount; i++) {
    CpuRecord* cpu = &s->cpus[i];
    if (!allowedOn(t, cpu)) continue;
    if (cpu->current != nullptr && kelvraScheduler_effectivePriority(vm, cpu->current) >= et) continue;
    if (best == nullptr) {
      best = cpu;
      continue;
    }
    bool better;
    if ((cpu->current == nullptr) != (best->current == nullptr)) {
      better = cpu->current == nullptr;
    } else if (cpu->current != nullptr) {
      int32_t a = kelvraScheduler_effectivePriority(vm, cpu->current);
      int32_t b = kelvraScheduler_effectivePriority(vm, best->current);
      if (a != b) better = a < b;
      else if ((cpu == t->lastCpu) != (best == t->lastCpu)) better = cpu == t->lastCpu;
      else better = static_cast<int32_t>(cpu->assignSeq - best->assignSeq) < 0;
    } else if ((cpu == t->lastCpu) != (best == t->lastCpu)) {
      better = cpu == t->lastCpu;
    } else {
      better = static_cast<int32_t>(cpu->releaseSeq - best->releaseSeq) < 0;
    }
    if (better) best = cpu;
  }
  return best;
}

void kelvraScheduler_assignCpu(ThreadContext* c, ThreadContext* t, CpuRecord* cpu) {
  VmRecord* s = (t->vm);
  t->cpu = cpu;
  cpu->current = t;
  cpu->syncPending = 0;
  cpu->assignSeq = s->cpuAssignCounter++;
  __atomic_store_n(&t->wakeHeadOnLeave, 0, __ATOMIC_SEQ_CST);
  // Without time slicing no tick re-stamps the holder; the stamp is renewed here instead, so that
  // a thread pre-empted for another thread (which keeps its stamp) has not aged while it ran.
  if (s->config.timeSlice <= 0 && t->agingStamp != 0) t->agingStamp = s->agingCounter;
  kelvraThreads_restartThreadTimer(t, 0);
  kelvraScheduler_setState(t, THREAD_IN_VM, indexOf(c));
  if (t->sleepingOnCondition) kelvraScheduler_wakeThread(t->vm, t);
  kelvraScheduler_recomputePriority(c, t);
}

void kelvraScheduler_dispatch(ThreadContext* c, ThreadContext* t) {
  VmRecord* vm = t->vm;
  VmRecord* s = (vm);
  CpuRecord* cpu = kelvraScheduler_bestCpuFor(c, t);
  if (cpu != nullptr && cpu->current == nullptr) kelvraScheduler_assignCpu(c, t, cpu);
  if (!holdsCpu(t) && t == c) {
    CpuRecord* start = cpu != nullptr ? cpu : s->cpus;
    CpuRecord* it = start;
    do {
      if (allowedOn(t, it)) {
        kelvraScheduler_stealCpu(t, it);
        if (it->current == nullptr) {
          for (int32_t i = 0; i < s->readyCount; i++) {
            ThreadContext* q = s->readyList[i];
            if (kelvraScheduler_bestCpuFor(t, q) == it) {
              if (q == t) kelvraScheduler_assignCpu(t, t, it);
              break;
            }
          }
        }
      }
      it = it->nextCpu;
    } while (!holdsCpu(t) && it != start);
  }
  if (!holdsCpu(t) && cpu != nullptr && cpu->current != nullptr) {
    kelvraScheduler_requestPreemption(vm, c, cpu);
    if (cpu->current != nullptr) kelvraScheduler_recomputePriority(c, cpu->current);
  }
}

void kelvraScheduler_waitForCpu(ThreadContext* t) {
  VmRecord* vm = t->vm;
  VmRecord* s = (vm);
  t->waitingForCpu = 1;
  for (;;) {
    if (holdsCpu(t)) break;
    if (t->terminateRequest) terminateLocked(t);
    if (kelvraThreads_loadState(t) != THREAD_READY) {
      kelvraScheduler_sleepLocked(t, s->schedulerClock, 0, 0, 0);
      nextPass(t);
      continue;
    }
    // last-CPU shortcut
    CpuRecord* lc = t->lastCpu;
    if (lc != nullptr && lc->current == nullptr && lc->enabled) {
      for (int32_t i = 0; i < s->readyCount; i++) {
        ThreadContext* q = s->readyList[i];
        if ((q->cpuMask & cpuBit(lc)) == 0) continue;
        CpuRecord* qc = q->lastCpu;
        if (qc == nullptr || (q->cpuMask & cpuBit(qc)) == 0) break;
        if (qc == lc) {
          kelvraScheduler_assignCpu(t, q, lc);
          break;
        }
        if (qc->current == nullptr) continue;
        ThreadContext* h = qc->current;
        if (kelvraThreads_loadState(h) != THREAD_YIELD_REQUESTED) break;
        int32_t eh = kelvraScheduler_effectivePriority(vm, h);
        int32_t eq = kelvraScheduler_effectivePriority(vm, q);
        if (eh > eq) break;
        if (eh == eq && static_cast<int64_t>(h->agingStamp - q->agingStamp) < 0) break;
      }
    }
    // dispatch everyone
    for (int32_t i = 0; i < s->readyCount;) {
      ThreadContext* q = s->readyList[i];
      kelvraScheduler_dispatch(t, q);
      if (i < s->readyCount && s->readyList[i] == q) i++;
    }
    if (holdsCpu(t)) {
      nextPass(t);
      continue;
    }
    if (logActive(s)) kelvraScheduler_recordMigration(t);
    if (s->readyCount == 0 || s->readyList[0] != t) {
      kelvraScheduler_sleepLocked(t, s->schedulerClock, 0, 0, 0);
      nextPass(t);
      continue;
    }
    CpuRecord* cpu = s->cpuCount > 0 ? s->cpus : nullptr;
    if (cpu == nullptr || cpu->syncPending) {
      idleWait(t, cpu);
      nextPass(t);
      continue;
    }
    ThreadContext* h = cpu->current;
    if (h != nullptr && s->config.priorityMap[t->activePriority < 0 ? 0 : t->activePriority].policy == kPolicyRoundRobin) {
      int32_t n = 0;
      while (n < s->readyCount && s->readyList[n]->activePriority == t->activePriority) n++;
      if (s->roundRobinCount >= n) {
        s->roundRobinCount = 0;
      } else {
        s->roundRobinCount++;
        kelvraScheduler_requestPreemption(vm, t, cpu);
        if (cpu->current != nullptr) {
          kelvraScheduler_recomputePriority(t, cpu->current);
          kelvraScheduler_recomputePriority(t, h);
          kelvraScheduler_unlock(vm);
          kelvraScheduler_lock(vm, t);
          nextPass(t);
          continue;
        }
      }
    }
    if (headMustWait(vm, t)) {
      kelvraScheduler_sleepLocked(t, s->schedulerClock, 0, 0, 0);
      nextPass(t);
      continue;
    }
    signalToSync(t, cpu);
    yieldWait(t);
    nextPass(t);
  }
  t->waitingForCpu = 0;
  kelvraScheduler_recomputePriority(t, t);
  if (t->terminateRequest) terminateLocked(t);
  if (eventOn(s, EV_START_EXECUTION)) kelvraScheduler_writeEvent(vm, EV_START_EXECUTION, t, 0, 0);
  if (logActive(s)) kelvraScheduler_recordMigration(t);
  kelvraThreads_restartThreadTimer(t, 0);
}

void kelvraScheduler_recomputePriority(ThreadContext* c, ThreadContext* first) {
  VmRecord* vm = first->vm;
  VmRecord* s = (vm);
  if (s->recomputeQueue == nullptr) {
    s->recomputeCapacity = 2 * (s->config.maxThreads + 8);
    s->recomputeQueue = static_cast<ThreadContext**>(
        kelvraResources_mallocBasic(sizeof(ThreadContext*) * s->recomputeCapacity, "THREADS", __LINE__));
    if (s->recomputeQueue == nullptr) kelvra_halt(KELVRA_INTERNAL, "no memory for priority recomputation");
  }
  ThreadContext** queue = s->recomputeQueue;
  int32_t capacity = s->recomputeCapacity;
  int32_t head = 0, tail = 0;
  auto push = [&](ThreadContext* x) {
    if (tail - head >= capacity) kelvra_halt(KELVRA_INTERNAL, "priority recomputation queue overflow");
    queue[tail++ % capacity] = x;
  };
  push(first);
  while (head < tail) {
    ThreadContext* t = queue[head++ % capacity];
    int32_t base = t->leastEligible ? 0 : t->basePriority;
    int32_t m = t->ceilingPriority;
    if (t->waitCeilingPriority > m) m = t->waitCeilingPriority;
    if (base > m) m = base;
    if (t->topWaiter != nullptr && t->topWaiter->activePriority > m) m = t->topWaiter->activePriority;
    if (m != t->activePriority) {
      t->activePriority = m;
      ThreadContext* owner = kelvraMonitor_requeueWaiter(vm, t);
      if (owner != nullptr) push(owner);
      if (kelvraThreads_loadState(t) == THREAD_READY) {
        int32_t i = readyIndexOf(s, t);
        if (i >= 0) {
          readyRemoveAt(s, i);
          readyInsertAt(s, readyInsertPosition(vm, s, t), t);
        }
      }
    }
    CpuRecord* cpu = t->cpu;
    bool holder = cpu != nullptr && cpu->current == t;
    int32_t bump;
    if (!holder) bump = 0;
    else if (t->waitingForCpu && holdsCpu(t)) bump = 1;
    else bump = kelvraThreads_loadState(t) == THREAD_YIELD_REQUESTED;
    if (holder && s->readyCount > 0) {
      ThreadContext* h = s->readyList[0];
      if (kelvraScheduler_precedes(vm, h, t) && h->lastCpu == cpu && (h->cpuMask & cpuBit(cpu)) != 0) {
        kelvraScheduler_requestPreemption(vm, c, cpu);
        if (t->cpu != nullptr && t->cpu->current == t) {
          m = h->activePriority;
          bump = 1;
        }
      }
    }
    int32_t index = m;
    if (m == 1) index = t->microPriority == -1 ? 0 : 1;
    if (index > s->config.topPriority) index = s->config.topPriority;
    if (index < 0) index = 0;
    if (index == t->nativePriorityIndex && bump == t->nativeBoost) continue;
    if (index != (t->nativePriorityIndex & 0x7fffffff) && eventOn(s, EV_PRIORITY_CHANGE))
      kelvraScheduler_writeEvent(vm, EV_PRIORITY_CHANGE, t, index, t->basePriority);
    t->nativePriorityIndex = index;
    t->nativeBoost = bump;
    if (kelvraThreads_loadState(t) != THREAD_TERMINATED) kelvraThreads_applyNativePriority(vm, t, index, bump);
    if (kelvraThreads_loadState(t) == THREAD_READY) {
      CpuRecord* lowest = nullptr;
      bool stop = false;
      for (int32_t i = 0; i < s->cpuCount && !stop; i++) {
        CpuRecord* x = &s->cpus[i];
        if (x->current == nullptr || kelvraThreads_loadState(x->current) == THREAD_YIELD_REQUESTED) {
          stop = true;
        } else if (lowest == nullptr || kelvraScheduler_effectivePriority(vm, x->current) <
                                            kelvraScheduler_effectivePriority(vm, lowest->current)) {
          lowest = x;
        }
      }
      if (!stop && lowest != nullptr &&
          kelvraScheduler_effectivePriority(vm, t) > kelvraScheduler_effectivePriority(vm, lowest->current)) {
        ThreadContext* h = lowest->current;
        kelvraScheduler_requestPreemption(vm, c, lowest);
        push(h);
      }
    }
  }
}

int32_t kelvraScheduler_compareCpus(VmRecord* vm, CpuRecord* a, CpuRecord* b) {
  VmRecord* s = (vm);
  if (a->current == nullptr && b->current != nullptr) return -1;
  if (a->current != nullptr && b->current == nullptr) return 1;
  if (a->current != nullptr) {
    int32_t d = kelvraScheduler_effectivePriority(vm, a->current) - kelvraScheduler_effectivePriority(vm, b->current);
    if (d != 0) return d;
    return static_cast<int32_t>(a->assignSeq - b->assignSeq);
  }
  auto r = [&](CpuRecord* x) {
    int32_t v = s->tickRotation + x->cpuNumber;
    return v > s->cpuCount ? v - s->cpuCount : v;
  };
  return r(a) - r(b);
}

// ---------------------------------------------------------------------------------------------
// The VM-state protocol
// ---------------------------------------------------------------------------------------------

void kelvraScheduler_leaveVm(ThreadContext* t) {
  for (;;) {
    if (__atomic_load_n(&t->preemptFlag, __ATOMIC_ACQUIRE) != 0) {
      if (t->noPreemptCount > 0)
        kelvra_halt(KELVRA_INTERNAL, "thread %d leaves the VM while pre-emption is disabled", t->threadIndex);
      __atomic_store_n(&t->state, static_cast<int32_t>(THREAD_YIELD_REQUESTED), __ATOMIC_RELEASE);
    }
    int32_t st = kelvraThreads_loadState(t);
    if (st != 0) {
      if (st == THREAD_YIELD_REQUESTED && t->noPreemptCount > 0)
        kelvra_halt(KELVRA_INTERNAL, "thread %d leaves the VM while pre-emption is disabled", t->threadIndex);
      kelvraScheduler_syncPointFull(t);
    }
    if (kelvraThreads_casState(t, THREAD_IN_VM, THREAD_OUTSIDE_VM) == THREAD_IN_VM) {
      kelvraScheduler_afterLeave(t);
      return;
    }
  }
}

void kelvraScheduler_enterVm(ThreadContext* t) {
  if (kelvraThreads_casState(t, THREAD_OUTSIDE_VM, THREAD_IN_VM) != THREAD_OUTSIDE_VM)
    kelvraScheduler_attachAfterTheft(t);
}

void kelvraScheduler_syncPointFull(ThreadContext* t) {
  VmRecord* vm = t->vm;
  VmRecord* s = (vm);
  int32_t old = kelvraThreads_casState(t, THREAD_SYNC_SIGNALLED, THREAD_IN_VM);
  if (t->cpu != nullptr) t->cpu->syncPending = 0;
  if (old == THREAD_SYNC_SIGNALLED) {
    if (logActive(s)) {
      kelvraScheduler_lock(vm, t);
      kelvraScheduler_recordState(vm, t, t->threadIndex);
      kelvraScheduler_unlock(vm);
    }
    return;
  }
  if (old == THREAD_YIELD_REQUESTED) {
    if (t->noPreemptCount > 0) return;
    kelvraScheduler_lock(vm, t);
    kelvraScheduler_yieldAtSyncPoint(t);
    kelvraScheduler_unlock(vm);
  }
}

void kelvraScheduler_yieldAtSyncPoint(ThreadContext* t) {
  VmRecord* s = (t->vm);
  if (eventOn(s, EV_RESCHEDULE)) kelvraScheduler_writeEvent(t->vm, EV_RESCHEDULE, t, 0, 0);
  if (t->cpu != nullptr) t->cpu->syncPending = 0;
  kelvraScheduler_deschedule(t, t);
  kelvraScheduler_waitForCpu(t);
}

void kelvraScheduler_attachAfterTheft(ThreadContext* t) {
  VmRecord* vm = t->vm;
  kelvraScheduler_lock(vm, t);
  kelvraOS_threadPinToVmCpu(&t->osThread);
  kelvraThreads_restartThreadTimer(t, 0);
  kelvraScheduler_deschedule(t, t);
  kelvraScheduler_waitForCpu(t);
  kelvraScheduler_unlock(vm);
}

void kelvraScheduler_releaseCpu(ThreadContext* t) {
  VmRecord* vm = t->vm;
  kelvraScheduler_lock(vm, t);
  if (t->cpu != nullptr) kelvraScheduler_stealCpu(t, t->cpu);
  kelvraOS_threadRestoreAffinity(&t->osThread);
  kelvraScheduler_unlock(vm);
}

void kelvraScheduler_requestPreemption(VmRecord* vm, ThreadContext* r, CpuRecord* cpu) {
  VmRecord* s = (vm);
  bool locked = isContext(r) && s->schedulerLockHolder != r;
  if (locked) kelvraScheduler_lock(vm, KELVRA_VM_HOLDER);
  ThreadContext* t = cpu->current;
  if (t != nullptr && kelvraThreads_loadState(t) != THREAD_YIELD_REQUESTED) {
    if (eventOn(s, EV_RESCHEDULE_REQUEST))
      kelvraScheduler_writeEvent(vm, EV_RESCHEDULE_REQUEST, isContext(r) ? r : nullptr, t->threadIndex, 0);
    if (kelvraThreads_casState(t, THREAD_SYNC_SIGNALLED, THREAD_YIELD_REQUESTED) == THREAD_SYNC_SIGNALLED) {
      kelvraScheduler_setState(t, THREAD_YIELD_REQUESTED, indexOf(r));
      t->preemptedByThread = isContext(r) ? 1 : 0;
    } else {
      __atomic_store_n(&t->preemptFlag, 1, __ATOMIC_SEQ_CST);
      int32_t old = kelvraThreads_casState(t, THREAD_IN_VM, THREAD_YIELD_REQUESTED);
      bool stolen = false;
      if (old != THREAD_IN_VM && old != THREAD_YIELD_REQUESTED) {
        kelvraScheduler_stealCpu(r, cpu);
        if (kelvraThreads_loadState(t) == THREAD_CPU_STOLEN) stolen = true;
        else old = kelvraThreads_casState(t, THREAD_IN_VM, THREAD_YIELD_REQUESTED);
      }
      if (!stolen && old == THREAD_IN_VM) {
        kelvraScheduler_setState(t, THREAD_YIELD_REQUESTED, indexOf(r));
        t->preemptedByThread = isContext(r) ? 1 : 0;
      }
      __atomic_store_n(&t->preemptFlag, 0, __ATOMIC_SEQ_CST);
    }
  }
  if (locked) kelvraScheduler_unlock(vm);
}

void kelvraScheduler_stealCpu(ThreadContext* r, CpuRecord* cpu) {
  ThreadContext* t = cpu->current;
  if (t == nullptr) return;
  if (kelvraThreads_casState(t, THREAD_OUTSIDE_VM, THREAD_CPU_STOLEN) != THREAD_OUTSIDE_VM) return;
  t->cpuTimeStamp = kelvraThreads_tsc();
  kelvraScheduler_setState(t, THREAD_CPU_STOLEN, indexOf(r));
  cpu->current = nullptr;
  cpu->syncPending = 0;
  t->cpu = nullptr;
  __atomic_store_n(&t->wakeHeadOnLeave, 0, __ATOMIC_SEQ_CST);
  kelvraScheduler_wakeReadyHead(t->vm);
}

// ---------------------------------------------------------------------------------------------
// Blocking, sleeping, yielding, termination, registration
// ---------------------------------------------------------------------------------------------

void kelvraScheduler_blockLocked(ThreadContext* c, ThreadContext* t, int32_t reasons) {
  t->blockedReasons |= reasons;
  if (t == c) {
    kelvraScheduler_yieldAtSyncPoint(c);
    return;
  }
  int32_t st = kelvraThreads_loadState(t);
  if (st == THREAD_READY) kelvraScheduler_setState(t, THREAD_BLOCKED, indexOf(c));
  else if ((st & 5) != 0) return;
  else if (t->cpu != nullptr) kelvraScheduler_requestPreemption(t->vm, c, t->cpu);
}

void kelvraScheduler_block(ThreadContext* c, ThreadContext* t, int32_t reasons) {
  bool locked;
  lockUnlessHeld(t->vm, c, &locked);
  kelvraScheduler_blockLocked(c, t, reasons);
  if (locked) kelvraScheduler_unlock(t->vm);
}

void kelvraScheduler_unblockLocked(ThreadContext* c, ThreadContext* t, int32_t reasons, int32_t yieldFlag) {
  int32_t st = kelvraThreads_loadState(t);
  t->blockedReasons &= ~reasons;
  if (st != THREAD_BLOCKED) return;
  kelvraScheduler_deschedule(c, t);
  if (kelvraThreads_loadState(t) == THREAD_READY) {
    kelvraScheduler_dispatch(c, t);
    if (yieldFlag && isContext(c) && kelvraThreads_loadState(c) == THREAD_YIELD_REQUESTED)
      kelvraScheduler_yieldAtSyncPoint(c);
  }
}

void kelvraScheduler_unblock(ThreadContext* c, ThreadContext* t, int32_t reasons, int32_t yieldFlag) {
  bool locked;
  lockUnlessHeld(t->vm, c, &locked);
  kelvraScheduler_unblockLocked(c, t, reasons, yieldFlag);
  if (locked) kelvraScheduler_unlock(t->vm);
}

void kelvraScheduler_unblockAndRecomputeLocked(ThreadContext* c, ThreadContext* t, int32_t reasons,
                                               int32_t yieldFlag) {
  kelvraScheduler_unblockLocked(c, t, reasons, 0);
  kelvraScheduler_recomputePriority(c, c);
  if (yieldFlag && kelvraThreads_loadState(c) != THREAD_IN_VM) kelvraScheduler_yieldAtSyncPoint(c);
}

void kelvraScheduler_unblockAndRecompute(ThreadContext* c, ThreadContext* t, int32_t reasons, int32_t yieldFlag) {
  bool locked;
  lockUnlessHeld(t->vm, c, &locked);
  kelvraScheduler_unblockAndRecomputeLocked(c, t, reasons, yieldFlag);
  if (locked) kelvraScheduler_unlock(t->vm);
}

void kelvraScheduler_unblockAsVm(VmRecord* vm, ThreadContext* t, int32_t reasons) {
  kelvraScheduler_lock(vm, KELVRA_VM_HOLDER);
  int32_t st = kelvraThreads_loadState(t);
  t->blockedReasons &= ~reasons;
  if (st == THREAD_BLOCKED && t->blockedReasons == 0) kelvraScheduler_makeReady(vm, nullptr, t);
  kelvraScheduler_unlock(vm);
}

int32_t kelvraScheduler_sleepLocked(ThreadContext* t, int32_t clock, int64_t ms, int32_t ns, int32_t absolute) {
  VmRecord* vm = t->vm;
  VmRecord* s = (vm);
  bool wakeEvents = logActive(s) && (s->eventMask & (1 << EV_WAKEUP)) != 0;
  if (wakeEvents && t->blockedReasons == 0 && (s->eventMask & (1 << EV_EXTENDED_STATE_CHANGE)) != 0)
    kelvraScheduler_writeEvent(vm, EV_EXTENDED_STATE_CHANGE, t, EVENT_STATE_SLEEPING, t->threadIndex);
  if (t->terminateRequest) terminateLocked(t);
  t->sleepingOnCondition = 1;
  int32_t result = 0;
  // Wake-ups this thread gave go out while the mutex is free, before it waits.
  KelvraReleasedHook released = nullptr;
  if (deferredWakeCount > 0) {
    released = signalDeferredWakes;
    s->schedulerLockHolder = nullptr;
  }
  if (absolute) {
    result = kelvraOS_threadSleepUntil(&t->osThread, &s->schedulerMutex, clock, ms, ns, released) == -2 ? 1 : 0;
  } else if (ms != 0 || ns != 0) {
    kelvraOS_threadSleepFor(&t->osThread, &s->schedulerMutex, clock, ms, ns, released);
  } else {
    kelvraOS_threadSleep(&t->osThread, &s->schedulerMutex, released);
  }
  t->sleepingOnCondition = 0;
  s->schedulerLockHolder = t;
  if (wakeEvents && t->blockedReasons == 0) kelvraScheduler_recordState(vm, t, t->threadIndex);
  if (t->terminateRequest) terminateLocked(t);
  return result;
}

int32_t kelvraScheduler_timedBlockLocked(ThreadContext* t, int32_t reasons, int32_t clock, int64_t ms, int32_t ns,
                                         int32_t absolute) {
  t->blockedReasons |= reasons;
  kelvraScheduler_deschedule(t, t);
  int32_t r = kelvraScheduler_sleepLocked(t, clock, ms, ns, absolute);
  if ((t->blockedReasons & reasons) != 0) {
    t->blockedReasons &= ~reasons;
    kelvraScheduler_deschedule(t, t);
  }
  kelvraScheduler_waitForCpu(t);
  return r;
}

int32_t kelvraScheduler_timedBlock(ThreadContext* t, int32_t reasons, int32_t clock, int64_t ms, int32_t ns,
                                   int32_t absolute) {
  kelvraScheduler_lock(t->vm, t);
  int32_t r = kelvraScheduler_timedBlockLocked(t, reasons, clock, ms, ns, absolute);
  kelvraScheduler_unlock(t->vm);
  return r;
}

void kelvraScheduler_yield(ThreadContext* t) {
  if (t->noPreemptCount > 0) return;
  VmRecord* vm = t->vm;
  VmRecord* s = (vm);
  kelvraScheduler_lock(vm, t);
  CpuRecord* cpu = t->cpu;
  if (kelvraThreads_loadState(t) == THREAD_IN_VM &&
      (s->readyCount == 0 || s->readyList[0]->activePriority < t->activePriority) && cpu != nullptr &&
      allowedOn(t, cpu)) {
    kelvraScheduler_unlock(vm);
    kelvraOS_yield();
    return;
  }
  kelvraScheduler_yieldAtSyncPoint(t);
  kelvraScheduler_unlock(vm);
}

void kelvraScheduler_requestTermination(ThreadContext* c, ThreadContext* t) {
  VmRecord* vm = t->vm;
  t->terminateRequest = 1;
  bool locked;
  lockUnlessHeld(vm, c, &locked);
  if (t->sleepingOnCondition) kelvraScheduler_wakeThread(vm, t);
  kelvraScheduler_blockLocked(c, t, BLOCK_SUSPEND);
  kelvraScheduler_unblockLocked(c, t, BLOCK_ALL_REASONS, 0);
  if (locked) kelvraScheduler_unlock(vm);
}

void kelvraScheduler_registerThread(VmRecord* vm, ThreadContext* t, int32_t reasons) {
  VmRecord* s = (vm);
  kelvraScheduler_lock(vm, KELVRA_VM_HOLDER);
  t->blockedReasons = reasons;
  t->noPreemptCount = 0;
  t->dispatchToken = nullptr;
  t->nextThread = s->allThreads;
  s->allThreads = t;
  kelvraScheduler_setState(t, THREAD_CPU_STOLEN, 0);
  kelvraScheduler_unlock(vm);
}

void kelvraScheduler_unregisterThread(VmRecord* vm, ThreadContext* t) {
  VmRecord* s = (vm);
  kelvraScheduler_lock(vm, KELVRA_VM_HOLDER);
  ThreadContext** p = &s->allThreads;
  while (*p != nullptr && *p != t) p = &(*p)->nextThread;
  if (*p == t) *p = t->nextThread;
  t->nextThread = nullptr;
  kelvraScheduler_unlock(vm);
}

void kelvraScheduler_lockOrTerminate(ThreadContext* t) {
  kelvraScheduler_lock(t->vm, t);
  if (t->terminateRequest == 0) return;
  terminateLocked(t);
}

void kelvraScheduler_updatePriority(ThreadContext* c, ThreadContext* t) {
  bool locked;
  lockUnlessHeld(t->vm, c, &locked);
  kelvraScheduler_recomputePriority(isContext(c) ? c : t, t);
  if (locked) kelvraScheduler_unlock(t->vm);
}

int32_t kelvraScheduler_getContextThreadState(ThreadContext* c, ThreadContext* t) {
  if (t == nullptr) return 5;
  bool locked;
  lockUnlessHeld(t->vm, c, &locked);
  int32_t st = kelvraThreads_loadState(t);
  int32_t r;
  // Suspension and a stack walk only pause a thread: Java sees it in the state of what it was doing
  // (a suspended running thread stays runnable, a suspended sleeper timed waiting).
  constexpr int32_t pauses = BLOCK_SUSPEND | BLOCK_JVMTI_SUSPEND | BLOCK_STACK_INSPECTION;
  if (st == THREAD_BLOCKED && (t->blockedReasons & ~pauses) != 0) {
    if (t->blockedReasons & (BLOCK_MONITOR_TIMED_WAIT | BLOCK_UNSAFE_TIMED_PARK)) r = 4;
    else if (t->blockedReasons & (BLOCK_MONITOR_WAIT | BLOCK_UNSAFE_PARK)) r = 3;
    else r = 2;
  } else if (st == THREAD_TERMINATED) {
    r = 5;
  } else {
    r = 1;
  }
  if (locked) kelvraScheduler_unlock(t->vm);
  return r;
}

uint64_t kelvraScheduler_affinityMask(ThreadContext* c, int32_t n, uint8_t* array, int32_t arrayLength) {
  VmRecord* s = (c->vm);
  if (array != nullptr) {
    for (int32_t i = 0; i < s->cpuCount && i < arrayLength; i++) {
      array[i] = 0;
      kelvraScheduler_poll(c);
    }
  }
  if (n < 0) return 0;
  if (n < s->cpuCount) {
    if (array != nullptr && n < arrayLength) array[n] = 1;
    return 1ull << n;
  }
  if (n == s->cpuCount) {
    if (array != nullptr)
      for (int32_t i = 0; i < s->cpuCount && i < arrayLength; i++) array[i] = 1;
    return s->allCpuMask;
  }
  return 0;
}

void kelvraScheduler_setAffinity(ThreadContext* c, ThreadContext* t, uint64_t mask) {
  bool locked;
  lockUnlessHeld(t->vm, c, &locked);
  t->cpuMask = mask;
  if (locked) kelvraScheduler_unlock(t->vm);
}

void kelvraScheduler_tick(VmRecord* vm) {
  VmRecord* s = (vm);
  kelvraScheduler_lock(vm, KELVRA_VM_HOLDER);
  if (++s->tickRotation >= s->cpuCount) s->tickRotation = 0;
  for (int32_t end = s->cpuCount - 1; end > 0; end--) {
    bool swapped = false;
    for (int32_t i = 0; i < end; i++) {
      if (kelvraScheduler_compareCpus(vm, s->cpuOrder[i], s->cpuOrder[i + 1]) > 0) {
        CpuRecord* x = s->cpuOrder[i];
        s->cpuOrder[i] = s->cpuOrder[i + 1];
        s->cpuOrder[i + 1] = x;
        swapped = true;
      }
    }
    if (!swapped) break;
  }
  int32_t k = 0;
  for (int32_t i = 0; i < s->cpuCount && k < s->readyCount; i++) {
    CpuRecord* cpu = s->cpuOrder[i];
    ThreadContext* q = s->readyList[k];
    ThreadContext* h = cpu->current;
    if (h == nullptr) {
      if (allowedOn(q, cpu)) k++;
      continue;
    }
    if (h->activePriority > 10) continue;
    h->agingStamp = s->agingCounter + 1;
    s->agingCounter += 2;
    if (kelvraScheduler_effectivePriority(vm, q) >= kelvraScheduler_effectivePriority(vm, h)) {
      kelvraScheduler_requestPreemption(vm, nullptr, cpu);
      k++;
    }
  }
  // A thread pre-empted for another thread gets a fresh stamp once a tick has passed; the counter
  // advances first so that the stamp never lies ahead of it.
  for (ThreadContext* t = s->allThreads; t != nullptr; t = t->nextThread) {
    if (kelvraThreads_loadState(t) == THREAD_READY && t->preemptedByThread && t->activePriority <= 10) {
      t->agingStamp = ++s->agingCounter;
      t->preemptedByThread = 0;
    }
  }
  kelvraScheduler_resortReadyList(vm);
  kelvraScheduler_unlock(vm);
}

// ---------------------------------------------------------------------------------------------
// Event log
// ---------------------------------------------------------------------------------------------

int32_t kelvraScheduler_writeEvent(VmRecord* vm, int32_t kind, ThreadContext* t, int32_t a1, int32_t a2) {
  VmRecord* s = (vm);
  if (!logActive(s)) return 0;
  if (s->logLength + 7 >= s->logCapacity - 3) return 0;
  uint64_t now = kelvraThreads_tsc();
  int64_t d = static_cast<int64_t>(now - s->lastEventTsc);
  uint32_t delta = 0;
  int32_t index = t != nullptr ? (t->threadIndex & 255) : 0;
  if (d >= 0) {
    s->lastEventTsc = now;
    if (d > 0xffffffffll) {
      putRecord(s, EV_SET_TIME, static_cast<uint32_t>(d), index, 0, 0);
      putRecord(s, EV_CONTINUED, static_cast<uint32_t>(static_cast<uint64_t>(d) >> 32), index, 0, 0);
    } else {
      delta = static_cast<uint32_t>(d);
    }
  }
  putRecord(s, kind, delta, index, a1 & 255, a2 & 255);
  return 1;
}

void kelvraScheduler_writeText(VmRecord* vm, const uint16_t* chars, const char* bytes, int32_t length) {
  VmRecord* s = (vm);
  if (chars == nullptr && bytes == nullptr) {
    bytes = "<null>";
    length = -1;
  }
  int32_t i = 0;
  for (;;) {
    if (length >= 0 && i >= length) return;  // a Java text ends with its last character
    if (s->logLength + 7 >= s->logCapacity) return;
    uint8_t p[EVENT_ENTRY_SIZE] = {};
    bool end = false;
    for (int32_t k = 1; k < 8; k++) {
      if (length >= 0) {
        if (i >= length) {
          end = true;
          break;
        }
        uint16_t ch = chars != nullptr ? chars[i] : static_cast<uint8_t>(bytes[i]);
        p[k] = ch < 128 ? static_cast<uint8_t>(ch) : 63;
        i++;
      } else {
        uint8_t b = static_cast<uint8_t>(bytes[i]);
        if (b == 0) {
          end = true;
          break;
        }
        p[k] = b < 128 ? b : 63;
        i++;
      }
    }
    for (int32_t k = 0; k < EVENT_ENTRY_SIZE; k++) putByte(s, s->logLength + k, p[k]);
    s->logLength += EVENT_ENTRY_SIZE;
    if (end) return;
  }
}

void kelvraScheduler_recordState(VmRecord* vm, ThreadContext* t, int32_t cause) {
  VmRecord* s = (vm);
  if (!logActive(s)) return;
  int32_t st = kelvraThreads_loadState(t);
  int32_t kind = st == THREAD_SYNC_SIGNALLED ? EV_EXTENDED_STATE_CHANGE : EV_STATE_CHANGE;
  if ((s->eventMask & (1 << kind)) == 0) return;
  if (kelvraScheduler_writeEvent(vm, kind, t, st, cause) && st == THREAD_BLOCKED)
    putRecord(s, EV_CONTINUED, static_cast<uint32_t>(t->blockedReasons), 0, 0, 0);
}

void kelvraScheduler_recordNameLocked(ThreadContext* c, ThreadContext* t) {
  VmRecord* vm = t->vm;
  VmRecord* s = (vm);
  (void)c;
  if (!eventOn(s, EV_SET_NAME)) return;
  if (kelvraScheduler_writeEvent(vm, EV_SET_NAME, t, 0, 0) && t->threadObject != 0) {
    const uint16_t* chars;
    int32_t length;
    if (kelvraThreads_javaName(t, &chars, &length)) kelvraScheduler_writeText(vm, chars, nullptr, length);
    else kelvraScheduler_writeText(vm, nullptr, nullptr, 0);
  }
}

void kelvraScheduler_recordName(ThreadContext* c, ThreadContext* t) {
  bool locked;
  lockUnlessHeld(t->vm, c, &locked);
  kelvraScheduler_recordNameLocked(c, t);
  if (locked) kelvraScheduler_unlock(t->vm);
}

void kelvraScheduler_recordMigration(ThreadContext* t) {
  VmRecord* s = (t->vm);
  int32_t cpu = sched_getcpu();
  if (cpu >= 0 && cpu != t->lastOsCpu && eventOn(s, EV_RUNNING_ON_CPU)) {
    kelvraScheduler_writeEvent(t->vm, EV_RUNNING_ON_CPU, t, cpu, 0);
    t->lastOsCpu = cpu;
  }
}

void kelvraScheduler_recordObjectEvent(ThreadContext* c, int32_t kind, ThreadContext* t, ThreadContext* other,
                                       ObjectRef obj) {
  VmRecord* vm = t->vm;
  VmRecord* s = (vm);
  if (!logActive(s)) return;
  bool locked;
  lockUnlessHeld(vm, c, &locked);
  if (eventOn(s, kind) && kelvraScheduler_writeEvent(vm, kind, t, other != nullptr ? other->threadIndex : 0, 0) &&
      obj != 0)
    putRecord(s, EV_CONTINUED, obj, 0, 0, 0);
  if (locked) kelvraScheduler_unlock(vm);
}

void kelvraScheduler_recordUserEventText(ThreadContext* c, int32_t kind, const uint16_t* chars, int32_t length) {
  VmRecord* vm = c->vm;
  VmRecord* s = (vm);
  if (!eventOn(s, EV_USER)) return;
  bool locked;
  lockUnlessHeld(vm, c, &locked);
  if (kelvraScheduler_writeEvent(vm, EV_USER, c, (kind >> 8) & 255, kind & 255))
    kelvraScheduler_writeText(vm, chars, nullptr, chars != nullptr ? length : 0);
  if (locked) kelvraScheduler_unlock(vm);
}

namespace {
int32_t setRecordingTarget(ThreadContext* c, ObjectRef array, uint8_t* bytes, int32_t length, int32_t mask);
}

int32_t kelvraScheduler_setRecording(ThreadContext* c, ObjectRef array, int32_t mask) {
  return setRecordingTarget(c, array, nullptr, array != 0 ? kelvraGC_arrayLength(array) : 0, mask);
}

int32_t kelvraScheduler_setRecordingBytes(ThreadContext* c, uint8_t* bytes, int32_t length, int32_t mask) {
  return setRecordingTarget(c, 0, bytes, length, mask);
}

namespace {
int32_t setRecordingTarget(ThreadContext* c, ObjectRef array, uint8_t* bytes, int32_t length, int32_t mask) {
  VmRecord* vm = c->vm;
  VmRecord* s = (vm);
  bool locked;
  lockUnlessHeld(vm, c, &locked);
  kelvraScheduler_recordState(vm, c, c->threadIndex);
  int64_t nowMs;
  int32_t nowNs;
  kelvraOS_clockGetTime(s->wallClock, &nowMs, &nowNs);
  bool starting = array != 0 || bytes != nullptr;
  bool hadLog = logActive(s);
  int32_t oldLength = s->logCapacity;
  int32_t result = s->logLength;
  if (!starting && hadLog && oldLength >= 1) {
    int32_t i = s->logLength;
    while (i + 15 >= oldLength) i -= 8;
    if (i >= 0) {
      s->logLength = i;
      uint64_t micros = static_cast<uint64_t>(nowMs - s->recordStartMs) * 1000;
      putRecord(s, EV_CPU_SPEED, static_cast<uint32_t>(micros), 0, 0, 0);
      putRecord(s, EV_CONTINUED, static_cast<uint32_t>(micros >> 32), 0, 0, 0);
      result = i + 16;
    }
  }
  bool fresh = !hadLog || oldLength == 0;
  if (fresh) s->recordStartMs = nowMs;
  bool oldFull = !fresh && result + 7 >= oldLength - 3;
  s->logLength = 0;
  s->logArray = array;
  s->logBytes = bytes;
  s->logCapacity = starting ? length : 0;
  s->eventMask = mask;
  if (fresh) s->lastEventTsc = kelvraThreads_tsc();
  if (starting && (fresh || oldFull)) {
    if (oldFull) kelvraScheduler_writeEvent(vm, EV_OVERFLOW, nullptr, 0, 0);
    for (ThreadContext* t = s->allThreads; t != nullptr; t = t->nextThread) {
      if (t->threadIndex != 0) {
        kelvraScheduler_recordState(vm, t, t->threadIndex);
        kelvraScheduler_recordNameLocked(c, t);
        if (eventOn(s, EV_PRIORITY_CHANGE))
          kelvraScheduler_writeEvent(vm, EV_PRIORITY_CHANGE, t, t->nativePriorityIndex & 0x7fffffff, t->basePriority);
      }
      t->lastOsCpu = -1;
    }
    if (fresh || (mask & (1 << EV_OVERFLOW)) != 0) kelvraScheduler_writeEvent(vm, EV_START, nullptr, 0, 0);
  }
  if (locked) kelvraScheduler_unlock(vm);
  return result;
}
}  // namespace
