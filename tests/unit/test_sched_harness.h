// Test fixture for the scheduler, monitor and thread tests: a scheduler record configured like the
// shipped VM (priority map, idle-wait table), a set of pooled contexts whose OS threads run test
// tasks on the virtual CPU, and a small block heap for monitor objects. The fixture can refuse
// real-time policies (as an unprivileged process would) or allow them.
#pragma once

#include <gtest/gtest.h>
#include <errno.h>
#include <sched.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "kelvra_monitor.h"
#include "kelvra_os.h"
#include "kelvra_resources.h"
#include "kelvra_scheduler.h"
#include "kelvra_threads.h"
#include "kelvra_vm.h"

extern uint8_t* kelvraMemoryBase;

namespace schedtest {

inline VmRecord* testVm() {
  alignas(VmRecord) static uint8_t storage[sizeof(VmRecord)];
  return reinterpret_cast<VmRecord*>(storage);
}

// Refuses every policy other than SCHED_OTHER, as the OS does for a process without real-time
// privileges.
inline int32_t refuseRealtime(PlatformThread* thread, int32_t priority, int32_t policy, int32_t bump) {
  if (policy != SCHED_OTHER) {
    errno = EPERM;
    return 0;
  }
  return kelvraOS_threadSetPriority(thread, priority, policy, bump);
}

inline bool realtimeAllowedHere() {
  sched_param sp{};
  sp.sched_priority = 1;
  pthread_t self = pthread_self();
  int oldPolicy;
  sched_param old{};
  pthread_getschedparam(self, &oldPolicy, &old);
  bool ok = pthread_setschedparam(self, SCHED_FIFO, &sp) == 0;
  pthread_setschedparam(self, oldPolicy, &old);
  return ok;
}

// Waits (sleeping) until the condition holds; false after the bound, so a broken scheduler fails
// the test instead of hanging it.
inline bool eventually(const std::function<bool()>& condition, int seconds = 30) {
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Once per process: the resource registry, and one OS CPU for every VM thread as in the VM (the
// test's own thread floats again).
inline void processSetUp() {
  static bool done = false;
  if (done) return;
  done = true;
  kelvraResources_init();
  kelvraOS_initThreads();
  if (!kelvraOS_initAffinity()) ADD_FAILURE() << "cannot pin to one CPU";
  kelvraOS_threadRestoreAffinity(nullptr);
}

using Task = std::function<void(ThreadContext*)>;

struct Fixture {
  VmRecord* s = nullptr;
  VmRecord* vm = testVm();
  PriorityMapEntry map[39];
  CpuRecord cpu;
  CpuRecord* cpuOrder[1];
  IdleWaitRow rows[3] = {{3, 5, 0}, {41, 1, 0}, {2147483647, 0, 100000}};
  std::vector<ThreadContext*> contexts;
  Task tasks[64];
  std::atomic<int> finished[64];
  std::atomic<int> inVm{0};
  std::atomic<int> violations{0};
  alignas(32) uint8_t heap[32 * 64];
  bool realtime = false;
  bool tick = false;

  static Fixture*& current() {
    static Fixture* f = nullptr;
    return f;
  }

  // count pooled contexts with OS threads; timeSliceNs > 0 starts the time-slice thread.
  void setUp(bool allowRealtime, int count, int64_t timeSliceNs = 0, int32_t ceilings = 1) {
    current() = this;
    realtime = allowRealtime;
    processSetUp();
    s = vm;
    memset(static_cast<void*>(vm), 0, sizeof *vm);
    for (int j = 0; j <= 38; j++) {
      map[j] = PriorityMapEntry{};
      map[j].nativePriority = j <= 10 ? 0 : 2 * j + 1;
      map[j].policy = j <= 10 ? SCHED_OTHER : SCHED_FIFO;
    }
    ApplicationConfig& config = vm->config;
    config.priorityMap = map;
    config.topPriority = 38;
    config.priorityTreeWidth = 32;
    config.syncPriority.nativePriority = 1;
    config.syncPriority.policy = SCHED_FIFO;
    config.idleWaitTable = rows;
    config.timeSlice = static_cast<int32_t>(timeSliceNs);
    config.initialThreads = count;
    config.maxThreads = 40;
    config.javaStackSize = 16384;
    config.nativeStackSize = 131072;
    config.minNativeStack = 66560;
    config.priorityCeilings = ceilings;
    vm->deadlockCheck = 1;
    vm->schedulerClock = 1;
    vm->relativeClock = 1;
    vm->wallClock = 0;
    vm->plainInterrupt = 4100;
    vm->firstUnusableRtPriority = -1;
    if (!allowRealtime) vm->setNativePriority = refuseRealtime;
    ASSERT_EQ(kelvraOS_mutexInit(&vm->schedulerMutex), 1);
    ASSERT_EQ(kelvraOS_mutexInit(&vm->blockingIoMutex), 1);
    kelvraScheduler_initCpus(vm, &cpu, cpuOrder, 1, 1);
    vm->maxNonStrictPriority = kelvraScheduler_findNormalPriorityBound(vm, 10);
    vm->maxIgnorePriority = kelvraScheduler_findNormalPriorityBound(vm, 0);
    vm->readyList = static_cast<ThreadContext**>(calloc(config.maxThreads, sizeof(ThreadContext*)));
    vm->threads = static_cast<ThreadContext**>(calloc(config.maxThreads, sizeof(ThreadContext*)));
    memset(heap, 0, sizeof heap);
    kelvraMemoryBase = heap - 4096 * 32;
    for (int i = 0; i < 64; i++) finished[i] = 0;
    kelvraOS_installWakeupSignal();
    for (int i = 1; i <= count; i++) {
      ThreadContext* t = kelvraThreads_allocContext(vm, i, vm->config.javaStackSize);
      ASSERT_NE(t, nullptr);
      s->threads[i - 1] = t;
      s->threadCount = i;
      kelvraThreads_addToPool(vm, t);
      contexts.push_back(t);
      ASSERT_EQ(kelvraThreads_startNativeThreadWithBody(vm, t, &Fixture::body), 0);
    }
    for (ThreadContext* t : contexts) ASSERT_TRUE(waitIdle(t));
    if (timeSliceNs > 0) {
      ASSERT_EQ(kelvraThreads_startSyncThread(vm), 0);
      tick = true;
    }
  }

  void tearDown() {
    for (ThreadContext* t : contexts) kelvraScheduler_requestTermination(nullptr, t);
    for (ThreadContext* t : contexts) {
      EXPECT_EQ(kelvraOS_threadJoin(&t->osThread, 20000), 1) << "thread " << t->threadIndex;
      kelvraOS_threadRelease(&t->osThread);
    }
    if (tick) {
      __atomic_store_n(&s->exiting, 1, __ATOMIC_RELEASE);
      EXPECT_EQ(kelvraThreads_joinSyncThread(vm), 0);
      kelvraResources_freeBasic(s->syncThread);
    }
    for (ThreadContext* t : contexts) kelvraResources_freeBasic(t);
    contexts.clear();
    EXPECT_EQ(violations.load(), 0) << "two threads were in the VM at once";
    free(vm->readyList);
    free(vm->threads);
    if (vm->recomputeQueue != nullptr) kelvraResources_freeBasic(vm->recomputeQueue);
    pthread_mutex_destroy(&vm->schedulerMutex);
    pthread_mutex_destroy(&vm->blockingIoMutex);
    current() = nullptr;
  }

  ThreadContext* ctx(int index) { return contexts[index - 1]; }

  // A pooled context is idle once its OS thread has blocked itself with UNUSED.
  static bool idle(ThreadContext* t) {
    return __atomic_load_n(&t->state, __ATOMIC_ACQUIRE) == THREAD_BLOCKED &&
           (__atomic_load_n(&t->blockedReasons, __ATOMIC_ACQUIRE) & BLOCK_UNUSED) != 0;
  }
  static bool waitIdle(ThreadContext* t) { return eventually([t] { return idle(t); }); }

  // Starts a task on an idle pooled context from outside the VM (the way the VM releases its
  // first thread).
  void startFromOutside(int index, int32_t priority, Task task) {
    ThreadContext* t = ctx(index);
    ASSERT_TRUE(waitIdle(t));
    finished[index] = 0;
    tasks[index] = std::move(task);
    kelvraThreads_setBasePriority(nullptr, t, priority);
    kelvraScheduler_unblockAsVm(vm, t, BLOCK_UNUSED);
  }

  // Starts a task from a thread in the VM (the way Thread.start does).
  void startFromVm(ThreadContext* c, int index, int32_t priority, Task task) {
    EXPECT_TRUE(idle(ctx(index)));
    finished[index] = 0;
    tasks[index] = std::move(task);
    kelvraThreads_startThread(c, ctx(index), priority);
  }

  bool waitFinished(int index) {
    return eventually([&] { return finished[index].load() != 0; });
  }

  // A stretch of Java-like work: checks that no other thread is in the VM, then passes a sync point.
  void vmWork(ThreadContext* t, int rounds = 1) {
    for (int i = 0; i < rounds; i++) {
      if (inVm.fetch_add(1) != 0) violations++;
      for (int k = 0; k < 200; k++) asm volatile("" ::: "memory");
      inVm.fetch_sub(1);
      kelvraScheduler_poll(t);
    }
  }

  // Leaves the VM for native work and comes back (the native-call protocol).
  template <typename F>
  void outsideVm(ThreadContext* t, F native) {
    kelvraScheduler_leaveVm(t);
    native();
    kelvraScheduler_enterVm(t);
  }

  static void* body(void* argument) {
    ThreadContext* t = static_cast<ThreadContext*>(argument);
    Fixture* f = current();
    VmRecord* vm = t->vm;
    kelvraScheduler_lock(vm, t);
    kelvraScheduler_unlock(vm);
    kelvraScheduler_enterVm(t);  // registered in state 5: queued, blocked until started
    for (;;) {
      if (f->inVm.fetch_add(1) != 0) f->violations++;
      f->inVm.fetch_sub(1);
      Task task = std::move(f->tasks[t->threadIndex]);
      if (task) task(t);
      f->finished[t->threadIndex] = 1;
      kelvraScheduler_lock(vm, t);
      t->idleInPool = 1;
      kelvraScheduler_blockLocked(t, t, BLOCK_UNUSED);
      kelvraScheduler_unlock(vm);
    }
    return nullptr;
  }
};

// Allocates a monitor object in the fixture's heap: block i counted from the first reference.
inline ObjectRef object(int i) { return static_cast<ObjectRef>(4096 + 1 + i); }

}  // namespace schedtest
