// Scheduler of the virtual CPU: priorities with aging, ready-list order, and real OS threads that
// share the one CPU (pre-emption at sync points, time slicing, theft, yield, timed blocking).
#include "test_sched_harness.h"

using namespace schedtest;

namespace {

// --- pure scheduler functions on contexts without OS threads -----------------------------------

class SchedPure : public ::testing::Test {
 protected:
  Fixture f;
  void SetUp() override { f.setUp(false, 0); }
  void TearDown() override {
    for (ThreadContext* t : own) kelvraResources_freeBasic(t);
    f.tearDown();
  }
  ThreadContext* make(int index, int32_t priority) {
    ThreadContext* t = kelvraThreads_allocContext(f.vm, index, 1024);
    t->basePriority = t->activePriority = priority;
    own.push_back(t);
    return t;
  }
  std::vector<ThreadContext*> own;
};

TEST_F(SchedPure, AgingBandComesFromThePriorityMap) {
  EXPECT_EQ(f.s->maxNonStrictPriority, 10);
  EXPECT_EQ(f.s->maxIgnorePriority, 0);
  EXPECT_EQ(kelvraScheduler_findNormalPriorityBound(f.vm, 38), 10);
  EXPECT_EQ(kelvraScheduler_findNormalPriorityBound(f.vm, 7), 7);
}

TEST_F(SchedPure, EffectivePriorityAgesOneLevelPerTenEventsUpToTheBand) {
  struct Case {
    int32_t active, micro, strict;
    uint64_t distance;
    int32_t expected;
  };
  const Case cases[] = {
      {1, 0, 0, 0, 4},           {1, 0, 0, 9, 4},          {1, 0, 0, 10, 8},
      {1, 0, 0, 90, 40},         {1, 0, 0, 500, 40},       {1, 0, 0, 1ull << 40, 40},
      {1, 0, 1, 500, 4},         {12, 0, 0, 500, 48},      {10, 0, 0, 500, 40},
      {1, -1, 0, 0, 3},          {5, 1, 0, 20, 29},        {0, 0, 0, 500, 0},
  };
  ThreadContext* t = make(1, 1);
  for (const Case& c : cases) {
    t->activePriority = c.active;
    t->microPriority = c.micro;
    t->strictPriority = c.strict;
    t->agingStamp = 1000;
    f.s->agingCounter = 1000 + c.distance;
    EXPECT_EQ(kelvraScheduler_effectivePriority(f.vm, t), c.expected)
        << "active " << c.active << " distance " << c.distance;
  }
}

TEST_F(SchedPure, ReadyListOrdersByPriorityThenStamp) {
  ThreadContext* low = make(1, 2);
  ThreadContext* a = make(2, 5);
  ThreadContext* b = make(3, 5);
  ThreadContext* high = make(4, 8);
  for (ThreadContext* t : {low, a, b, high}) kelvraScheduler_makeReady(f.vm, nullptr, t);
  ASSERT_EQ(f.s->readyCount, 4);
  EXPECT_EQ(f.s->readyList[0], high);
  EXPECT_EQ(f.s->readyList[1], a);
  EXPECT_EQ(f.s->readyList[2], b);
  EXPECT_EQ(f.s->readyList[3], low);
  for (ThreadContext* t : {low, a, b, high}) EXPECT_EQ(t->state, THREAD_READY);
}

TEST_F(SchedPure, PreemptedThreadKeepsItsPlaceAndSlicedThreadGoesBehind) {
  ThreadContext* x = make(1, 5);
  ThreadContext* y = make(2, 5);
  ThreadContext* a = make(3, 5);
  kelvraScheduler_makeReady(f.vm, nullptr, x);
  kelvraScheduler_makeReady(f.vm, nullptr, y);
  // x and y leave the list (as if they ran), a arrives later
  kelvraScheduler_setState(x, THREAD_BLOCKED, 0);
  kelvraScheduler_setState(y, THREAD_BLOCKED, 0);
  kelvraScheduler_makeReady(f.vm, nullptr, a);
  // x was pre-empted for another thread: it keeps its older stamp and goes in front of a
  x->preemptedByThread = 1;
  kelvraScheduler_makeReady(f.vm, nullptr, x);
  // y was time-sliced: a fresh stamp puts it behind every thread of its priority
  y->preemptedByThread = 0;
  kelvraScheduler_makeReady(f.vm, nullptr, y);
  ASSERT_EQ(f.s->readyCount, 3);
  EXPECT_EQ(f.s->readyList[0], x);
  EXPECT_EQ(f.s->readyList[1], a);
  EXPECT_EQ(f.s->readyList[2], y);
}

TEST_F(SchedPure, WaitingLowPriorityThreadRisesButNeverPassesTheBand) {
  ThreadContext* low = make(1, 1);
  ThreadContext* mid = make(2, 5);
  kelvraScheduler_makeReady(f.vm, nullptr, low);
  kelvraScheduler_makeReady(f.vm, nullptr, mid);
  EXPECT_EQ(f.s->readyList[0], mid);
  f.s->agingCounter += 40;  // both age: 1 + 4 = 5 < min(5 + 4, 10)
  kelvraScheduler_resortReadyList(f.vm);
  EXPECT_EQ(f.s->readyList[0], mid);
  f.s->agingCounter += 60;  // both reach the top of the band; the older stamp goes first
  kelvraScheduler_resortReadyList(f.vm);
  EXPECT_EQ(f.s->readyList[0], low);
  EXPECT_EQ(kelvraScheduler_effectivePriority(f.vm, mid), 40);
  ThreadContext* rt = make(3, 11);
  kelvraScheduler_makeReady(f.vm, nullptr, rt);
  f.s->agingCounter += 100000;
  kelvraScheduler_resortReadyList(f.vm);
  EXPECT_EQ(f.s->readyList[0], rt);
  EXPECT_EQ(kelvraScheduler_effectivePriority(f.vm, low), 40);
}

TEST_F(SchedPure, AffinityMaskOfCpuIndexes) {
  ThreadContext* c = make(1, 5);
  uint8_t flags[2] = {7, 7};
  EXPECT_EQ(kelvraScheduler_affinityMask(c, 0, flags, 2), 1u);
  EXPECT_EQ(flags[0], 1);
  EXPECT_EQ(kelvraScheduler_affinityMask(c, 1, flags, 2), f.s->allCpuMask);
  EXPECT_EQ(kelvraScheduler_affinityMask(c, 2, nullptr, 0), 0u);
  EXPECT_EQ(kelvraScheduler_affinityMask(c, -1, nullptr, 0), 0u);
}

TEST_F(SchedPure, TerminatedStateIsFinal) {
  ThreadContext* t = make(1, 5);
  kelvraScheduler_setState(t, THREAD_TERMINATED, 0);
  kelvraScheduler_setState(t, THREAD_READY, 0);
  kelvraScheduler_setState(t, THREAD_YIELD_REQUESTED, 0);
  EXPECT_EQ(t->state, THREAD_TERMINATED);
}

TEST(SchedPureDeath, MoreThanOneCpuHalts) {
  CpuRecord cpus[2];
  CpuRecord* ptrs[2];
  EXPECT_DEATH(kelvraScheduler_initCpus(testVm(), cpus, ptrs, 2, 3), "single CPU VM, cannot initialize 2 CPUs");
}

// --- real OS threads on the virtual CPU, with real-time policies refused or allowed -------------

class SchedThreads : public ::testing::TestWithParam<bool> {
 protected:
  Fixture f;
  void start(int count, int64_t slice = 0) {
    if (GetParam() && !realtimeAllowedHere()) GTEST_SKIP() << "SCHED_FIFO not permitted here";
    f.setUp(GetParam(), count, slice);
  }
  void TearDown() override {
    if (f.s != nullptr) f.tearDown();
  }
};

TEST_P(SchedThreads, HigherPriorityThreadRunsAtTheStartersNextSyncPoint) {
  start(2);
  struct Case { int32_t low, high; };
  for (Case c : {Case{3, 8}, Case{5, 20}}) {
    std::atomic<bool> lowPassedSyncPoint{false}, highSawLowPass{true};
    std::atomic<int32_t> lowStateAfterStart{-1};
    f.startFromOutside(1, c.low, [&](ThreadContext* t) {
      f.vmWork(t, 5);
      f.startFromVm(t, 2, c.high, [&](ThreadContext* h) {
        highSawLowPass = lowPassedSyncPoint.load();
        f.vmWork(h, 5);
      });
      lowStateAfterStart = t->state;
      f.vmWork(t);
      lowPassedSyncPoint = true;
      f.vmWork(t, 5);
    });
    ASSERT_TRUE(f.waitFinished(1));
    ASSERT_TRUE(f.waitFinished(2));
    EXPECT_EQ(lowStateAfterStart.load(), THREAD_YIELD_REQUESTED) << c.low << "/" << c.high;
    EXPECT_FALSE(highSawLowPass.load()) << c.low << "/" << c.high;
  }
}

// Threads of one normal priority take turns on the CPU: the tick pre-empts the holder for the next
// one. At priority 10 ageing cannot lift a waiting thread above the holder, so only the tick rotates
// them there.
TEST_P(SchedThreads, EqualNormalPrioritiesShareTheCpuByTimeSlice) {
  start(3, 2000000);
  for (int32_t priority : {10, 5}) {
    std::atomic<int> last{0};
    std::atomic<int> switches[4] = {};
    auto allSwitched = [&] { return switches[1] >= 3 && switches[2] >= 3 && switches[3] >= 3; };
    auto spinner = [&](ThreadContext* t) {
      auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      while (!allSwitched() && std::chrono::steady_clock::now() < end) {
        if (last.exchange(t->threadIndex) != t->threadIndex) switches[t->threadIndex]++;
        f.vmWork(t);
      }
    };
    for (int i = 1; i <= 3; i++) f.startFromOutside(i, priority, spinner);
    for (int i = 1; i <= 3; i++) ASSERT_TRUE(f.waitFinished(i));
    EXPECT_TRUE(allSwitched()) << "priority " << priority << ": " << switches[1] << " " << switches[2] << " "
                               << switches[3];
  }
}

// The VM's stop cuts the time-slice thread's wait short: with a period of two seconds the join
// ends long before the period would.
TEST_P(SchedThreads, StoppingTheTimeSliceThreadDoesNotWaitForItsPeriod) {
  start(1, 2000000000);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));   // the thread is in its first wait
  auto begin = std::chrono::steady_clock::now();
  EXPECT_EQ(kelvraThreads_joinSyncThread(f.vm), 0);
  auto took = std::chrono::steady_clock::now() - begin;
  EXPECT_LT(took, std::chrono::milliseconds(500));
  EXPECT_EQ(f.s->syncThreadStarted, 0);
}

// A real-time thread keeps the CPU through many ticks while another thread of its priority waits;
// the waiting one runs once the first is done.
TEST_P(SchedThreads, RealTimeThreadIsNotTimeSliced) {
  start(2, 2000000);
  std::atomic<bool> otherRan{false}, otherRanWhileSpinning{false};
  std::atomic<int> rounds{0};
  f.startFromOutside(1, 20, [&](ThreadContext* t) {
    f.startFromVm(t, 2, 20, [&](ThreadContext* u) {
      otherRan = true;
      f.vmWork(u);
    });
    // Some 30 ticks pass while the first real-time thread runs.
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(60);
    while (std::chrono::steady_clock::now() < end) {
      rounds++;
      f.vmWork(t);
    }
    otherRanWhileSpinning = otherRan.load();
  });
  ASSERT_TRUE(f.waitFinished(1));
  ASSERT_TRUE(f.waitFinished(2));
  EXPECT_GT(rounds.load(), 0);
  EXPECT_FALSE(otherRanWhileSpinning.load()) << "the tick pre-empted a real-time thread";
  EXPECT_TRUE(otherRan.load());
}

TEST_P(SchedThreads, ThreadOutsideTheVmLosesTheCpuAndGetsItBackAfterTheft) {
  start(2);
  struct Case { bool releaseItself; };
  for (Case c : {Case{false}, Case{true}}) {
    std::atomic<bool> outside{false}, release{false}, back{false};
    std::atomic<int32_t> stateSeen{-1};
    std::atomic<bool> lastCpuKept{false};
    f.startFromOutside(1, 5, [&](ThreadContext* t) {
      f.vmWork(t);
      CpuRecord* lastBefore = t->lastCpu;
      f.outsideVm(t, [&] {
        if (c.releaseItself) kelvraScheduler_releaseCpu(t);
        outside = true;
        eventually([&] { return release.load(); });
      });
      lastCpuKept = t->lastCpu == lastBefore;
      back = true;
      f.vmWork(t, 3);
    });
    ASSERT_TRUE(eventually([&] { return outside.load(); }));
    f.startFromOutside(2, 5, [&](ThreadContext* u) {
      stateSeen = f.ctx(1)->state;
      f.vmWork(u, 3);
      release = true;
      f.vmWork(u, 3);
    });
    ASSERT_TRUE(f.waitFinished(2));
    ASSERT_TRUE(f.waitFinished(1));
    EXPECT_EQ(stateSeen.load(), THREAD_CPU_STOLEN);
    EXPECT_TRUE(back.load());
    EXPECT_TRUE(lastCpuKept.load());
  }
}

TEST_P(SchedThreads, YieldHandsOverOnlyToEqualOrHigherPriority) {
  start(2);
  struct Case { int32_t other; bool handsOver; };
  for (Case c : {Case{5, true}, Case{3, false}}) {
    std::atomic<int> sequence{0};
    std::atomic<int> otherAt{-1}, yielderAfter{-1};
    f.startFromOutside(1, 5, [&](ThreadContext* t) {
      t->preemptedByThread = 0;
      f.startFromVm(t, 2, c.other, [&](ThreadContext* u) {
        otherAt = sequence++;
        f.vmWork(u);
      });
      kelvraScheduler_yield(t);
      yielderAfter = sequence++;
      f.vmWork(t);
    });
    ASSERT_TRUE(f.waitFinished(1));
    ASSERT_TRUE(f.waitFinished(2));
    EXPECT_EQ(otherAt.load() < yielderAfter.load(), c.handsOver) << "other priority " << c.other;
  }
}

// Many wake-ups of a higher-priority thread pre-empt a low-priority thread that never blocks:
// the low thread's aging (it is pre-empted for another thread and keeps its stamp) must not lift it
// above the waking thread, with or without a time-slice tick.
TEST_P(SchedThreads, HighPriorityThreadWakesFromTimedBlockWhileLowPrioritySpins) {
  start(2);
  for (int32_t high : {8, 20}) {
  std::atomic<bool> stop{false}, lowGaveUp{false};
  std::atomic<int> wakeups{0};
  f.startFromOutside(1, 3, [&](ThreadContext* t) {
    f.startFromVm(t, 2, high, [&](ThreadContext* h) {
      for (int i = 0; i < 150; i++) {
        EXPECT_EQ(kelvraScheduler_timedBlock(h, BLOCK_UNSAFE_TIMED_PARK, 1, 1, 0, 0), 0);
        wakeups++;
        f.vmWork(h);
      }
      stop = true;
    });
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!stop && std::chrono::steady_clock::now() < end) kelvraScheduler_poll(t);
    lowGaveUp = !stop.load();
  });
  ASSERT_TRUE(f.waitFinished(1));
  ASSERT_TRUE(f.waitFinished(2));
  EXPECT_EQ(wakeups.load(), 150) << "high priority " << high;
  EXPECT_FALSE(lowGaveUp.load()) << "the waking thread was kept off the CPU";
  }
}

// A ready thread that may not pre-empt the holder sleeps on its condition (it does not poll the
// holder) and gets the CPU as soon as the holder gives it up: by leaving the VM for native work,
// or by a timed block whose deadline is far away.
TEST_P(SchedThreads, WaitingThreadOfEqualPrioritySleepsAndRunsOnceTheHolderGivesUpTheCpu) {
  start(2);
  enum How { LEAVE_VM, TIMED_BLOCK };
  for (How how : {LEAVE_VM, TIMED_BLOCK}) {
    std::atomic<bool> secondRan{false}, ranEarly{false}, sleptWhileWaiting{false};
    std::atomic<int32_t> holderStateSeen{-1}, blockResult{-1};
    f.startFromOutside(1, 5, [&](ThreadContext* t) {
      f.startFromVm(t, 2, 5, [&](ThreadContext* u) {
        secondRan = true;
        holderStateSeen = f.ctx(1)->state;
        if (how == TIMED_BLOCK) kelvraScheduler_unblock(u, f.ctx(1), BLOCK_UNSAFE_TIMED_PARK, 0);
        f.vmWork(u);
      });
      ThreadContext* w = f.ctx(2);
      sleptWhileWaiting = eventually([&] {
        f.vmWork(t);
        return __atomic_load_n(&w->sleepingOnCondition, __ATOMIC_ACQUIRE) != 0 && w->inIdleWait == 0;
      }, 10);
      ranEarly = secondRan.load();
      if (how == LEAVE_VM) {
        f.outsideVm(t, [&] { eventually([&] { return secondRan.load(); }); });
      } else {
        blockResult = kelvraScheduler_timedBlock(t, BLOCK_UNSAFE_TIMED_PARK, 1, 60000, 0, 0);
      }
      f.vmWork(t);
    });
    ASSERT_TRUE(f.waitFinished(1));
    ASSERT_TRUE(f.waitFinished(2));
    EXPECT_TRUE(sleptWhileWaiting.load()) << how;
    EXPECT_FALSE(ranEarly.load()) << how;
    EXPECT_TRUE(secondRan.load()) << how;
    EXPECT_EQ(holderStateSeen.load(), how == LEAVE_VM ? THREAD_CPU_STOLEN : THREAD_BLOCKED) << how;
    EXPECT_EQ(blockResult.load(), how == TIMED_BLOCK ? 0 : -1) << how;
  }
}

TEST_P(SchedThreads, BlockedThreadsWaitUntilUnblockedAndAbsoluteDeadlinePassedReturnsOne) {
  start(2);
  std::atomic<int> order{0}, blockedDone{-1}, unblockerAt{-1};
  std::atomic<int32_t> passed{-1}, javaState{-1};
  f.startFromOutside(1, 5, [&](ThreadContext* t) {
    int64_t ms;
    int32_t ns;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    ms = static_cast<int64_t>(now.tv_sec) * 1000 - 5;
    ns = 0;
    passed = kelvraScheduler_timedBlock(t, BLOCK_UNSAFE_TIMED_PARK, 1, ms, ns, 1);
    f.startFromVm(t, 2, 3, [&](ThreadContext* u) {
      javaState = kelvraScheduler_getContextThreadState(u, f.ctx(1));
      unblockerAt = order++;
      kelvraScheduler_unblock(u, f.ctx(1), BLOCK_UNSAFE_PARK, 1);
    });
    kelvraScheduler_block(t, t, BLOCK_UNSAFE_PARK);
    blockedDone = order++;
  });
  ASSERT_TRUE(f.waitFinished(1));
  ASSERT_TRUE(f.waitFinished(2));
  EXPECT_EQ(passed.load(), 1);
  EXPECT_EQ(javaState.load(), 3);
  EXPECT_LT(unblockerAt.load(), blockedDone.load());
}

TEST_P(SchedThreads, BlockingReadyRunningAndOutsideThreads) {
  start(2);
  std::atomic<int32_t> readyAfterSuspend{-1}, readyCountAfterSuspend{-1}, afterResume{-1}, javaState{-1};
  // a ready thread leaves the ready list at once; Java still sees it runnable
  f.startFromOutside(1, 5, [&](ThreadContext* t) {
    f.startFromVm(t, 2, 3, [&](ThreadContext* u) { f.vmWork(u); });
    kelvraThreads_suspendForInspection(t, f.ctx(2));
    kelvraThreads_suspendForInspection(t, f.ctx(2));  // counted
    readyAfterSuspend = f.ctx(2)->state;
    readyCountAfterSuspend = f.vm->readyCount;
    javaState = kelvraScheduler_getContextThreadState(t, f.ctx(2));
    kelvraThreads_resumeFromInspection(t, f.ctx(2));
    kelvraThreads_resumeFromInspection(t, f.ctx(2));
    afterResume = f.ctx(2)->state;
  });
  ASSERT_TRUE(f.waitFinished(1));
  ASSERT_TRUE(f.waitFinished(2));
  EXPECT_EQ(readyAfterSuspend.load(), THREAD_BLOCKED);
  EXPECT_EQ(readyCountAfterSuspend.load(), 0);
  EXPECT_EQ(javaState.load(), 1);
  EXPECT_EQ(afterResume.load(), THREAD_READY);
  // a thread outside the VM loses its CPU at once and stays blocked when it comes back
  std::atomic<bool> outside{false}, release{false}, back{false};
  f.startFromOutside(1, 5, [&](ThreadContext* t) {
    f.outsideVm(t, [&] {
      outside = true;
      eventually([&] { return release.load(); });
    });
    back = true;
  });
  ASSERT_TRUE(eventually([&] { return outside.load(); }));
  kelvraScheduler_block(nullptr, f.ctx(1), BLOCK_SUSPEND);
  EXPECT_EQ(f.ctx(1)->state, THREAD_CPU_STOLEN);
  EXPECT_EQ(f.vm->cpus->current, nullptr);
  release = true;
  ASSERT_TRUE(eventually([&] { return f.ctx(1)->state == THREAD_BLOCKED; }));
  EXPECT_FALSE(back.load());
  kelvraScheduler_unblock(nullptr, f.ctx(1), BLOCK_SUSPEND, 0);
  ASSERT_TRUE(f.waitFinished(1));
  EXPECT_TRUE(back.load());
}

// Leaving and re-entering the VM races with pre-emption requests from the tick and from a waking
// higher-priority thread, with signals to sync and with thefts: at no time are two threads in the
// VM, and a thread outside the VM is never in state 8.
TEST_P(SchedThreads, StateProtocolHoldsUnderRacingRequests) {
  start(4, 1000000);
  std::atomic<int> badOutsideState{0}, thefts{0};
  std::atomic<bool> stop{false};
  auto worker = [&](ThreadContext* t) {
    for (int i = 0; i < 1500; i++) {
      f.vmWork(t, 2);
      f.outsideVm(t, [&] {
        int32_t st = __atomic_load_n(&t->state, __ATOMIC_ACQUIRE);
        if (st != THREAD_OUTSIDE_VM && st != THREAD_CPU_STOLEN) badOutsideState++;
        if (i % 50 == 0) usleep(2000);  // long enough for a waiting thread to take the CPU
        else for (int k = 0; k < 300; k++) asm volatile("" ::: "memory");
        if (__atomic_load_n(&t->state, __ATOMIC_ACQUIRE) == THREAD_CPU_STOLEN) thefts++;
      });
    }
  };
  for (int i = 1; i <= 3; i++) f.startFromOutside(i, 5, worker);
  f.startFromOutside(4, 9, [&](ThreadContext* h) {
    while (!stop) {
      kelvraScheduler_timedBlock(h, BLOCK_UNSAFE_TIMED_PARK, 1, 0, 300000, 0);
      f.vmWork(h);
    }
  });
  for (int i = 1; i <= 3; i++) ASSERT_TRUE(f.waitFinished(i));
  stop = true;
  ASSERT_TRUE(f.waitFinished(4));
  EXPECT_EQ(badOutsideState.load(), 0);
  RecordProperty("thefts", thefts.load());  // how often the race reached the theft path
}

INSTANTIATE_TEST_SUITE_P(RealtimePolicy, SchedThreads, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "FifoAllowed" : "FifoRefused"; });

}  // namespace
