// Thread contexts, the real-time priority probe, blocking sections woken by another thread, and
// native threads attaching to and detaching from the VM.
#include <fcntl.h>
#include <pthread.h>

#include "test_gc_heap_fixture.h"
#include "test_sched_harness.h"

using namespace schedtest;

namespace {

TEST(ThreadContexts, AllocationLayoutAndStartValues) {
  Fixture f;
  f.setUp(false, 0);
  struct Case { int32_t javaStack; int32_t ceilings; int64_t stackBytes; int32_t capacity; };
  const Case cases[] = {{16384, 1, 16512, 4096}, {100, 1, 240, 25}, {-1, 1, 0, 0}, {16384, 0, 16512, 4096}};
  for (const Case& c : cases) {
    f.vm->config.priorityCeilings = c.ceilings;
    ThreadContext* t = kelvraThreads_allocContext(f.vm, 7, c.javaStack);
    ASSERT_NE(t, nullptr);
    int64_t tree = c.ceilings ? 2 * (38 + 64) : 0;
    EXPECT_EQ(kelvraThreads_contextSize(f.vm, c.javaStack), static_cast<int64_t>(sizeof(ThreadContext)) + c.stackBytes + tree);
    EXPECT_EQ(t->valueStack == nullptr, c.stackBytes == 0);
    if (t->valueStack != nullptr) {
      EXPECT_EQ(static_cast<void*>(t->valueStack), static_cast<void*>(t + 1));
    }
    EXPECT_EQ(t->valueStackCapacity, c.capacity);
    EXPECT_EQ(t->priorityCounterTree != nullptr, c.ceilings == 1);
    if (c.ceilings) {
      EXPECT_EQ(reinterpret_cast<uint8_t*>(t->priorityCounterTree), reinterpret_cast<uint8_t*>(t + 1) + c.stackBytes);
    }
    EXPECT_EQ(t->threadIndex, 7);
    EXPECT_EQ(t->vm, f.vm);
    EXPECT_EQ(t->pc, -1);
    EXPECT_EQ(t->frameIndex, KELVRA_NO_FRAME);
    EXPECT_EQ(t->savedNativePriority, -1);
    EXPECT_EQ(t->privilegedFrame, -1);
    EXPECT_EQ(t->basePriority, 1);
    EXPECT_EQ(t->nativePriorityIndex, 1);
    EXPECT_EQ(t->cpuMask, f.vm->allCpuMask);
    EXPECT_EQ(t->plainAllocation, 1);
    EXPECT_EQ(t->cpu, nullptr);
    char name[16];
    kelvraThreads_nativeNameOf(t, name);
    EXPECT_STREQ(name, "Kvl_7");
    kelvraResources_freeBasic(t);
  }
  f.vm->exitingThread = reinterpret_cast<ThreadContext*>(1);
  EXPECT_EQ(kelvraThreads_newContextUnlessExiting(f.vm, 8, 100), nullptr);
  f.vm->exitingThread = nullptr;
  f.tearDown();
}

class ThreadPool : public ::testing::TestWithParam<bool> {
 protected:
  Fixture f;
  void start(int count) {
    if (GetParam() && !realtimeAllowedHere()) GTEST_SKIP() << "SCHED_FIFO not permitted here";
    f.setUp(GetParam(), count);
  }
  void TearDown() override {
    if (f.s != nullptr) f.tearDown();
  }
};

TEST_P(ThreadPool, RealtimeProbeDowngradesRefusedPriorities) {
  start(1);
  if (GetParam()) {
    EXPECT_EQ(f.vm->firstUnusableRtPriority, 39);
    EXPECT_EQ(f.map[20].policy, SCHED_FIFO);
    EXPECT_EQ(f.map[20].nativePriority, 41);
    EXPECT_EQ(f.vm->config.syncPriority.policy, SCHED_FIFO);
  } else {
    EXPECT_EQ(f.vm->firstUnusableRtPriority, 11);
    ASSERT_NE(f.vm->unusableRtCause, nullptr);
    EXPECT_STREQ(f.vm->unusableRtCause, strerror(EPERM));
    for (int j = 11; j <= 38; j++) {
      EXPECT_EQ(f.map[j].policy, SCHED_OTHER) << j;
      EXPECT_EQ(f.map[j].nativePriority, 0) << j;
    }
    EXPECT_EQ(f.vm->config.syncPriority.policy, SCHED_OTHER);
  }
}

TEST_P(ThreadPool, ThreadNamesItself) {
  start(1);
  std::atomic<bool> named{false};
  f.startFromOutside(1, 5, [&](ThreadContext* t) {
    kelvraThreads_setNativeName(t, t);
    char name[16] = {};
    pthread_getname_np(pthread_self(), name, sizeof name);
    named = strcmp(name, "Kvl_1") == 0;
  });
  ASSERT_TRUE(f.waitFinished(1));
  EXPECT_TRUE(named.load());
}

// A new pooled context whose OS thread cannot be made is freed only after it has left the
// scheduler's list of all threads, which the time-slice tick and the CPU checks walk.
TEST_P(ThreadPool, ContextWithoutOsThreadLeavesTheListOfAllThreads) {
  start(1);
  std::atomic<bool> refused{false};
  f.startFromOutside(1, 5, [&](ThreadContext* t) {
    ThreadContext* pool = f.vm->freePool;
    f.vm->freePool = nullptr;
    auto savedCreate = kelvraOS_seams.pthreadCreate;
    kelvraOS_seams.pthreadCreate = [](pthread_t*, const pthread_attr_t*, void* (*)(void*), void*) {
      return EAGAIN;
    };
    testing::internal::CaptureStderr();
    refused = kelvraThreads_takeFromPool(t) == nullptr;
    const std::string err = testing::internal::GetCapturedStderr();
    kelvraOS_seams.pthreadCreate = savedCreate;
    f.vm->freePool = pool;
    EXPECT_NE(err.find("** ERROR kelvravm: cannot create thread 'Kvl_2'!"), std::string::npos) << err;
  });
  ASSERT_TRUE(f.waitFinished(1));
  EXPECT_TRUE(refused.load());
  EXPECT_EQ(f.vm->threadCount, 1);
  EXPECT_EQ(f.vm->threads[1], nullptr);
  // Only the fixture's context is left, compared before anything is read through the list.
  int32_t listed = 0;
  for (ThreadContext* p = f.vm->allThreads; p != nullptr; p = p->nextThread) {
    ASSERT_EQ(p, f.ctx(1)) << "a context that was freed is still listed";
    listed++;
  }
  EXPECT_EQ(listed, 1);
}

// Whether a thread may allocate from the reserved memory is decided when it starts and whenever its
// base priority changes: its base priority must reach the reservation priority, and a thread marked
// least eligible never may.
TEST_P(ThreadPool, ReservedMemoryEligibilityFollowsTheBasePriority) {
  start(2);
  GcRecord gc{};
  gc.reservationPriority = 20;
  ThreadContext* u = f.ctx(2);
  u->gcRecord = &gc;
  struct Case { int32_t priority; int32_t leastEligible; int32_t eligible; };
  const Case cases[] = {{25, 0, 1}, {10, 0, 0}, {10, 0, 0}, {20, 0, 1}, {30, 1, 0}};
  for (const Case& c : cases) {
    u->reservedMemoryEligible = 1 - c.eligible;   // the value a previous Java thread left
    u->leastEligible = c.leastEligible;
    std::atomic<int32_t> seen{-1};
    f.startFromOutside(1, 5, [&](ThreadContext* t) {
      f.startFromVm(t, 2, c.priority, [&](ThreadContext* w) { seen = w->reservedMemoryEligible; });
    });
    ASSERT_TRUE(f.waitFinished(1));
    ASSERT_TRUE(f.waitFinished(2));
    ASSERT_TRUE(f.waitIdle(u));
    EXPECT_EQ(seen.load(), c.eligible) << "priority " << c.priority << " least eligible " << c.leastEligible;
  }
  u->leastEligible = 0;
  kelvraThreads_setBasePriority(nullptr, u, 22);
  EXPECT_EQ(u->reservedMemoryEligible, 1);
  kelvraThreads_setBasePriority(nullptr, u, 19);
  EXPECT_EQ(u->reservedMemoryEligible, 0);
  u->gcRecord = nullptr;
}

// A thread blocked in read(2) inside a blocking section, woken by another thread.
TEST_P(ThreadPool, BlockedSystemCallIsWokenByAnotherThread) {
  start(2);
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  std::atomic<int> readResult{0}, readErrno{0}, cleared{-1}, again{-1};
  std::atomic<bool> woken{false};
  f.startFromOutside(1, 5, [&](ThreadContext* t) {
    f.outsideVm(t, [&] {
      ASSERT_EQ(kelvraThreads_setWakeup(t, kelvraCompat_signalBlockedThread, &t->osThread), 1);
      char byte;
      ssize_t r;
      do {
        r = read(fds[0], &byte, 1);
      } while (r < 0 && errno == EINTR && t->wakeupRequested == 0);
      readErrno = errno;
      readResult = static_cast<int>(r);
      cleared = kelvraThreads_clearWakeup(t);
      again = kelvraThreads_setWakeup(t, kelvraCompat_signalBlockedThread, &t->osThread);
    });
  });
  ASSERT_TRUE(eventually([&] { return f.ctx(1)->wakeupFunction != nullptr; }));
  f.startFromOutside(2, 5, [&](ThreadContext* u) {
    f.outsideVm(u, [&] { kelvraThreads_wakeupBlocked(u, f.ctx(1)); });
    woken = true;
  });
  ASSERT_TRUE(f.waitFinished(1));
  ASSERT_TRUE(f.waitFinished(2));
  EXPECT_EQ(readResult.load(), -1);
  EXPECT_EQ(readErrno.load(), EINTR);
  EXPECT_EQ(cleared.load(), 0);
  EXPECT_EQ(again.load(), 0) << "a woken thread cannot block again";
  EXPECT_TRUE(woken.load());
  close(fds[0]);
  close(fds[1]);
}

TEST_P(ThreadPool, WakeupWithoutSectionTakesEffectAtTheNextSection) {
  start(2);
  std::atomic<int> result{-1};
  f.startFromOutside(2, 5, [&](ThreadContext* u) {
    f.outsideVm(u, [&] { kelvraThreads_wakeupBlocked(u, f.ctx(1)); });
  });
  ASSERT_TRUE(f.waitFinished(2));
  f.startFromOutside(1, 5, [&](ThreadContext* t) {
    f.outsideVm(t, [&] { result = kelvraThreads_setWakeup(t, kelvraCompat_signalBlockedThread, &t->osThread); });
  });
  ASSERT_TRUE(f.waitFinished(1));
  EXPECT_EQ(result.load(), 0);
}

// A wake-up function that asks for retries but never reaches the thread: the waker gives up after
// ten waits and warns.
int32_t uselessWakeup(PlatformThread*, int32_t* retry) {
  *retry = 1;
  return 1;
}

TEST_P(ThreadPool, WakerGivesUpOnAThreadThatStaysInItsSection) {
  start(2);
  std::atomic<bool> inside{false}, leave{false};
  f.startFromOutside(1, 5, [&](ThreadContext* t) {
    f.outsideVm(t, [&] {
      kelvraThreads_setWakeup(t, uselessWakeup, nullptr);
      inside = true;
      eventually([&] { return leave.load(); });
      kelvraThreads_clearWakeup(t);
    });
  });
  ASSERT_TRUE(eventually([&] { return inside.load(); }));
  testing::internal::CaptureStderr();
  f.startFromOutside(2, 5, [&](ThreadContext* u) { f.outsideVm(u, [&] { kelvraThreads_wakeupBlocked(u, f.ctx(1)); }); });
  ASSERT_TRUE(f.waitFinished(2));
  std::string err = testing::internal::GetCapturedStderr();
  leave = true;
  ASSERT_TRUE(f.waitFinished(1));
  EXPECT_NE(err.find("WARNING: wakeup function for thread 1 (Kvl_1) did not wake up the thread for 1024ms."),
            std::string::npos)
      << err;
}

// VM exit: a thread blocked in a system call is asked to terminate, woken, and its OS thread ends.
TEST_P(ThreadPool, TerminationEndsAThreadBlockedInASystemCall) {
  start(2);
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  std::atomic<int> terminated{-1};
  f.startFromOutside(1, 5, [&](ThreadContext* t) {
    f.outsideVm(t, [&] {
      if (kelvraThreads_setWakeup(t, kelvraCompat_signalBlockedThread, &t->osThread)) {
        char byte;
        while (read(fds[0], &byte, 1) < 0 && errno == EINTR && t->wakeupRequested == 0) {
        }
      }
      kelvraThreads_clearWakeup(t);  // ends the thread: its termination was requested
      ADD_FAILURE() << "a terminated thread came back from its blocking section";
    });
  });
  ThreadContext* blocked = f.ctx(1);
  ASSERT_TRUE(eventually([&] { return blocked->wakeupFunction != nullptr; }));
  f.startFromOutside(2, 5, [&](ThreadContext* u) {
    f.outsideVm(u, [&] { terminated = kelvraThreads_terminate(u, blocked, 1); });
  });
  ASSERT_TRUE(f.waitFinished(2));
  EXPECT_EQ(terminated.load(), 1);
  EXPECT_EQ(blocked->state, THREAD_TERMINATED);
  EXPECT_EQ(blocked->cpu, nullptr);
  f.joined.push_back(blocked);  // the fixture must not join it again
  close(fds[0]);
  close(fds[1]);
}

INSTANTIATE_TEST_SUITE_P(RealtimePolicy, ThreadPool, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "FifoAllowed" : "FifoRefused"; });

// A native thread attaches, runs in the VM beside a pooled thread, detaches; a second native thread
// then reuses the same context.
TEST(AttachedThreads, AttachRunDetachAndReuse) {
  Fixture f;
  f.setUp(false, 1);
  ThreadContext* first = nullptr;
  int32_t firstIndex = 0;
  auto attachOnce = [&](ThreadContext** out, int32_t* index, int32_t* adopted, bool* restored, bool* current) {
    sched_param before{};
    int policyBefore = 0;
    pthread_getschedparam(pthread_self(), &policyBefore, &before);
    ThreadContext* t = kelvraThreads_attachNativeThread(f.vm);
    ASSERT_NE(t, nullptr);
    *current = kelvraThreads_currentContext(f.vm) == t;
    EXPECT_EQ(t->attached, 1);
    EXPECT_EQ(t->attachContext, 1);
    kelvraThreads_adoptNativePriority(t);
    *adopted = t->basePriority;
    kelvraScheduler_enterVm(t);  // the context's CPU was given away: re-entry goes through theft
    f.vmWork(t, 3);
    kelvraScheduler_leaveVm(t);
    kelvraScheduler_releaseCpu(t);
    kelvraThreads_restoreNativePriority(t, f.vm);
    kelvraThreads_detachNativeThread(f.vm, t);
    sched_param after{};
    int policyAfter = 0;
    pthread_getschedparam(pthread_self(), &policyAfter, &after);
    *restored = policyAfter == policyBefore && after.sched_priority == before.sched_priority;
    *out = t;
    *index = t->threadIndex;
  };
  int32_t adopted = 0;
  bool restored = false, current = false;
  std::thread([&] { attachOnce(&first, &firstIndex, &adopted, &restored, &current); }).join();
  ASSERT_NE(first, nullptr);
  EXPECT_GT(firstIndex, 1);
  EXPECT_EQ(adopted, 1) << "SCHED_OTHER at OS priority 0 is Java priority 1";
  EXPECT_TRUE(restored);
  EXPECT_TRUE(current);
  EXPECT_EQ(f.vm->attachPool, first);
  ThreadContext* second = nullptr;
  int32_t secondIndex = 0;
  std::thread([&] { attachOnce(&second, &secondIndex, &adopted, &restored, &current); }).join();
  EXPECT_EQ(second, first);
  EXPECT_EQ(secondIndex, firstIndex);
  EXPECT_TRUE(current);
  // the pooled thread still runs after the attached threads have gone
  std::atomic<bool> ran{false};
  f.startFromOutside(1, 5, [&](ThreadContext* t) {
    f.vmWork(t);
    ran = true;
  });
  ASSERT_TRUE(f.waitFinished(1));
  EXPECT_TRUE(ran.load());
  f.tearDown();
  kelvraOS_threadRelease(&first->osThread);
  kelvraResources_freeBasic(first);
}

}  // namespace

namespace {

// The heap grows by the configured increment up to the maximum heap, then stops for good.
TEST(HeapGrowthHook, GrowsByTheIncrementUpToTheMaximum) {
  Fixture f;
  f.setUp(false, 0);
  testheap::Heap heap;
  heap.createReady(2 * testheap::kGroups256, 64 << 20);
  heap.ctx->vm = f.vm;
  ApplicationConfig& config = f.vm->config;
  int32_t before = heap.gc->totalBlocks;
  config.heapSize = 2 * 1024 * 1024;
  config.maxHeapSize = config.heapSize + 4096 + 1000;
  config.heapIncrement = 4096;
  kelvraThreads_heapGrowthHook(heap.ctx);
  EXPECT_EQ(heap.gc->totalBlocks - before, 128);
  EXPECT_EQ(config.heapSize, 2 * 1024 * 1024 + 4096);
  kelvraThreads_heapGrowthHook(heap.ctx);  // only 1000 bytes left: 32 blocks, rounded up
  EXPECT_EQ(heap.gc->totalBlocks - before, 128 + 32);
  EXPECT_EQ(config.heapIncrement, 4096);
  kelvraThreads_heapGrowthHook(heap.ctx);  // nothing left below the maximum
  EXPECT_EQ(config.heapIncrement, 0);
  EXPECT_EQ(heap.gc->totalBlocks - before, 160);
  kelvraMemoryBase = reinterpret_cast<uint64_t>(f.heap) - 4096 * 32;
  f.tearDown();
}

}  // namespace
