// Object monitors on real OS threads sharing the virtual CPU: lock-word forms, deep recursion,
// hand-over order, priority inheritance along chains, ceilings, wait/notify, timed waits,
// interrupts and deadlock detection. Each behaviour runs with real-time policies refused and
// allowed.
#include <cstdarg>
#include <cstdio>

#include "kelvra_print.h"
#include "test_sched_harness.h"

using namespace schedtest;

namespace {

class Monitors : public ::testing::TestWithParam<bool> {
 protected:
  Fixture f;
  void start(int count) {
    if (GetParam() && !realtimeAllowedHere()) GTEST_SKIP() << "SCHED_FIFO not permitted here";
    f.setUp(GetParam(), count);
  }
  void TearDown() override {
    if (f.s != nullptr) f.tearDown();
  }
  // Lets the calling thread wait (off the CPU) until the condition holds, bounded.
  void waitInVm(ThreadContext* t, const std::function<bool()>& condition) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition() && std::chrono::steady_clock::now() < end)
      kelvraScheduler_timedBlock(t, BLOCK_UNSAFE_TIMED_PARK, 1, 1, 0, 0);
    EXPECT_TRUE(condition());
  }
  static bool queuedOn(ThreadContext* t, ObjectRef obj) {
    return t->enteringObject == obj && __atomic_load_n(&t->state, __ATOMIC_ACQUIRE) == THREAD_BLOCKED;
  }
  static bool waitingOn(ThreadContext* t, ObjectRef obj) {
    return t->waitObject == obj && __atomic_load_n(&t->state, __ATOMIC_ACQUIRE) == THREAD_BLOCKED;
  }
};

TEST_P(Monitors, LockWordGoesFreeThinContendedThinFree) {
  start(2);
  ObjectRef m = object(0);
  std::atomic<uint32_t> thinValue{0}, contendedValue{0}, handedValue{0}, freeValue{1};
  f.startFromOutside(1, 5, [&](ThreadContext* t) {
    ASSERT_EQ(kelvraMonitor_enter(t, m), MONITOR_ENTERED);
    ASSERT_EQ(kelvraMonitor_enter(t, m), MONITOR_ENTERED);
    thinValue = kelvraMonitor_lockValue(m);
    f.startFromVm(t, 2, 7, [&](ThreadContext* u) {
      EXPECT_EQ(kelvraMonitor_enter(u, m), MONITOR_ENTERED);
      handedValue = kelvraMonitor_lockValue(m);
      EXPECT_EQ(kelvraMonitor_exit(u, m), 1);
      freeValue = kelvraMonitor_lockValue(m);
    });
    f.vmWork(t);  // the higher-priority thread runs here and queues
    contendedValue = kelvraMonitor_lockValue(m);
    EXPECT_EQ(kelvraMonitor_exit(t, m), 1);
    EXPECT_EQ(kelvraMonitor_exit(t, m), 2 - 1);
  });
  ASSERT_TRUE(f.waitFinished(1));
  ASSERT_TRUE(f.waitFinished(2));
  EXPECT_EQ(thinValue.load(), 1u | (2u << 9));
  EXPECT_EQ(contendedValue.load(), 2u);  // the head waiter's index
  EXPECT_EQ(handedValue.load(), 2u | (1u << 9));
  EXPECT_EQ(freeValue.load(), 0u);
  EXPECT_EQ(*kelvraMonitor_wordAddress(m) & 0xffu, 0u);  // the memory-area slot byte is untouched
}

// The lock word counts to 255; deeper nesting is kept by the owner and survives a wait and a
// hand-over to a waiter that held the lock deeper than that.
TEST_P(Monitors, NestingBeyond255IsKeptByTheOwnerAndNonOwnersAreRefused) {
  start(2);
  ObjectRef m = object(1);
  constexpr int kDepth = 300;
  std::atomic<int32_t> handedDepth{-1};
  f.startFromOutside(1, 5, [&](ThreadContext* t) {
    for (int i = 0; i < kDepth; i++) ASSERT_EQ(kelvraMonitor_enter(t, m), MONITOR_ENTERED) << i;
    EXPECT_EQ((kelvraMonitor_lockValue(m) >> 9) & 0xff, 255u) << "the word's count stops at its maximum";
    EXPECT_EQ(kelvraMonitor_lockValue(m) & 0x1ff, uint32_t(t->threadIndex));
    f.startFromVm(t, 2, 8, [&](ThreadContext* u) {
      EXPECT_EQ(kelvraMonitor_exit(u, m), 0);
      EXPECT_EQ(kelvraMonitor_notify(u, m, 1), 0);
      EXPECT_EQ(kelvraMonitor_wait(u, m, 1, 0, 0, 0), MONITOR_WAIT_NOT_OWNER);
      EXPECT_FALSE(kelvraMonitor_isOwner(u, m));
      EXPECT_EQ(kelvraMonitor_getOwner(u, m), f.ctx(1));
    });
    f.vmWork(t);
    // A wait gives every entry up and takes them all back.
    EXPECT_EQ(kelvraMonitor_wait(t, m, 1, 2, 0, 0), MONITOR_WAIT_WOKEN);
    for (int i = 0; i < kDepth - 1; i++) ASSERT_EQ(kelvraMonitor_exit(t, m), 1) << i;
    EXPECT_TRUE(kelvraMonitor_isOwner(t, m));
    EXPECT_EQ(kelvraMonitor_exit(t, m), 1);
    EXPECT_EQ(kelvraMonitor_lockValue(m), 0u);
    for (int i = 0; i < kDepth; i++) ASSERT_EQ(kelvraMonitor_enter(t, m), MONITOR_ENTERED) << i;
    EXPECT_EQ(kelvraMonitor_exitCount(t, m, 1, 1), kDepth);
    EXPECT_EQ(kelvraMonitor_lockValue(m), 0u);
    // A waiter nested 300 deep is notified while t holds the lock: t's exit hands the lock over
    // with all 300 entries.
    f.startFromVm(t, 2, 4, [&](ThreadContext* u) {
      for (int i = 0; i < kDepth; i++) ASSERT_EQ(kelvraMonitor_enter(u, m), MONITOR_ENTERED) << i;
      EXPECT_EQ(kelvraMonitor_wait(u, m, 1, 0, 0, 0), MONITOR_WAIT_NOTIFIED);
      int32_t depth = 0;
      while (kelvraMonitor_isOwner(u, m) && depth <= kDepth) depth += kelvraMonitor_exit(u, m);
      handedDepth = depth;
    });
    waitInVm(t, [&] { return waitingOn(f.ctx(2), m); });
    ASSERT_EQ(kelvraMonitor_enter(t, m), MONITOR_ENTERED);
    EXPECT_EQ(kelvraMonitor_notify(t, m, 0), 1);
    EXPECT_EQ(kelvraMonitor_exit(t, m), 1);
    waitInVm(t, [&] { return f.finished[2].load() != 0; });
  });
  ASSERT_TRUE(f.waitFinished(1));
  ASSERT_TRUE(f.waitFinished(2));
  EXPECT_EQ(handedDepth.load(), kDepth);
}

// The owner keeps deep nesting for a few monitors at a time; past that an entry is refused.
TEST_P(Monitors, DeepNestingOfTooManyMonitorsAtOnceIsRefused) {
  start(1);
  f.startFromOutside(1, 5, [&](ThreadContext* t) {
    for (int k = 0; k < THREAD_DEEP_LOCKS; k++) {
      for (int i = 0; i < 256; i++) ASSERT_EQ(kelvraMonitor_enter(t, object(20 + k)), MONITOR_ENTERED) << k;
    }
    const ObjectRef last = object(20 + THREAD_DEEP_LOCKS);
    for (int i = 0; i < 255; i++) ASSERT_EQ(kelvraMonitor_enter(t, last), MONITOR_ENTERED) << i;
    EXPECT_EQ(kelvraMonitor_enter(t, last), MONITOR_ERR_NEST_COUNT);
    EXPECT_EQ((kelvraMonitor_lockValue(last) >> 9) & 0xff, 255u);
    EXPECT_EQ(kelvraMonitor_exitCount(t, last, 1, 1), 255);
    for (int k = 0; k < THREAD_DEEP_LOCKS; k++) EXPECT_EQ(kelvraMonitor_exitCount(t, object(20 + k), 1, 1), 256);
    // Every entry of the table is free again.
    for (int i = 0; i < 256; i++) ASSERT_EQ(kelvraMonitor_enter(t, last), MONITOR_ENTERED) << i;
    EXPECT_EQ(kelvraMonitor_exitCount(t, last, 1, 1), 256);
  });
  ASSERT_TRUE(f.waitFinished(1));
}

TEST_P(Monitors, WaitersGetTheLockByPriorityThenArrival) {
  start(4);
  ObjectRef m = object(2);
  std::vector<int> order;
  f.startFromOutside(1, 6, [&](ThreadContext* t) {
    ASSERT_EQ(kelvraMonitor_enter(t, m), MONITOR_ENTERED);
    auto waiter = [&](ThreadContext* u) {
      EXPECT_EQ(kelvraMonitor_enter(u, m), MONITOR_ENTERED);
      order.push_back(u->threadIndex);
      kelvraMonitor_exit(u, m);
    };
    f.startFromVm(t, 2, 3, waiter);
    f.startFromVm(t, 3, 3, waiter);
    f.startFromVm(t, 4, 4, waiter);
    waitInVm(t, [&] { return queuedOn(f.ctx(2), m) && queuedOn(f.ctx(3), m) && queuedOn(f.ctx(4), m); });
    kelvraMonitor_exit(t, m);
  });
  for (int i = 1; i <= 4; i++) ASSERT_TRUE(f.waitFinished(i));
  EXPECT_EQ(order, (std::vector<int>{4, 2, 3}));
}

TEST_P(Monitors, OwnerInheritsWaitersPriorityAlongTheChainAndFallsBack) {
  start(3);
  struct Case { int32_t low, mid, high; };
  for (Case c : {Case{2, 4, 9}, Case{12, 14, 30}}) {
    ObjectRef a = object(3), b = object(4);
    std::atomic<int32_t> lowWhileHeld{-1}, lowAfter{-1}, midWhileHeld{-1};
    std::atomic<bool> highGotB{false};
    f.startFromOutside(1, c.low, [&](ThreadContext* t) {
      ASSERT_EQ(kelvraMonitor_enter(t, a), MONITOR_ENTERED);
      f.startFromVm(t, 2, c.mid, [&](ThreadContext* u) {
        ASSERT_EQ(kelvraMonitor_enter(u, b), MONITOR_ENTERED);
        f.startFromVm(u, 3, c.high, [&](ThreadContext* h) {
          EXPECT_EQ(kelvraMonitor_enter(h, b), MONITOR_ENTERED);
          highGotB = true;
          kelvraMonitor_exit(h, b);
        });
        EXPECT_EQ(kelvraMonitor_enter(u, a), MONITOR_ENTERED);  // queues behind the low owner
        midWhileHeld = u->activePriority;
        kelvraMonitor_exit(u, a);
        kelvraMonitor_exit(u, b);
      });
      f.vmWork(t);
      lowWhileHeld = t->activePriority;
      kelvraMonitor_exit(t, a);
      lowAfter = t->activePriority;
    });
    for (int i = 1; i <= 3; i++) ASSERT_TRUE(f.waitFinished(i));
    EXPECT_EQ(lowWhileHeld.load(), c.high) << "the low owner runs at the head waiter's priority";
    EXPECT_EQ(midWhileHeld.load(), c.high);
    EXPECT_EQ(lowAfter.load(), c.low);
    EXPECT_TRUE(highGotB.load());
  }
}

// A chain of owners waiting behind a high-priority thread while a middle-priority thread spins:
// the low owner at the chain's end inherits the high priority while it waits for the CPU, so it is
// moved ahead of the spinner in the ready list and runs first; the spinner gets no round until the
// high thread has its lock.
TEST_P(Monitors, ChainOwnerRunsBeforeAMiddlePrioritySpinner) {
  start(4);
  struct Case { int32_t low, chain, spinner, high; };
  for (Case c : {Case{2, 3, 5, 9}, Case{12, 13, 15, 30}}) {
    ObjectRef a = object(12), b = object(13);
    std::atomic<int32_t> spinnerRounds{0}, roundsWhenOwnerRan{-1}, ownerPriority{-1};
    std::atomic<bool> highDone{false};
    f.startFromOutside(1, c.low, [&](ThreadContext* low) {
      ASSERT_EQ(kelvraMonitor_enter(low, a), MONITOR_ENTERED);
      f.startFromVm(low, 2, c.chain, [&](ThreadContext* x) {
        ASSERT_EQ(kelvraMonitor_enter(x, b), MONITOR_ENTERED);
        EXPECT_EQ(kelvraMonitor_enter(x, a), MONITOR_ENTERED);   // waits for the low owner
        kelvraMonitor_exit(x, a);
        kelvraMonitor_exit(x, b);
      });
      f.vmWork(low);   // the chain thread runs and queues on a
      f.startFromVm(low, 3, c.spinner, [&](ThreadContext* sp) {
        f.startFromVm(sp, 4, c.high, [&](ThreadContext* h) {
          EXPECT_EQ(kelvraMonitor_enter(h, b), MONITOR_ENTERED);   // waits for the chain
          highDone = true;
          kelvraMonitor_exit(h, b);
        });
        f.vmWork(sp);   // the high thread runs here and queues on b
        for (int i = 0; i < 1000000 && !highDone; i++) {
          spinnerRounds++;
          f.vmWork(sp);
        }
      });
      f.vmWork(low);   // the spinner runs here; the low owner gets the CPU back by inheritance
      roundsWhenOwnerRan = spinnerRounds.load();
      ownerPriority = low->activePriority;
      kelvraMonitor_exit(low, a);
    });
    for (int i = 1; i <= 4; i++) ASSERT_TRUE(f.waitFinished(i));
    EXPECT_TRUE(highDone.load());
    EXPECT_EQ(ownerPriority.load(), c.high) << c.low;
    EXPECT_EQ(roundsWhenOwnerRan.load(), 0) << "the spinner ran while the chain waited (" << c.low << ")";
  }
}

TEST_P(Monitors, CeilingRaisesTheOwnerAndRefusesHigherThreads) {
  start(2);
  ObjectRef m = object(5);
  std::atomic<int32_t> inside{-1}, after{-1}, refused{-1};
  f.startFromOutside(1, 5, [&](ThreadContext* t) {
    ASSERT_EQ(kelvraMonitor_setCeiling(t, m, 20), 1);
    ASSERT_EQ(kelvraMonitor_enter(t, m), MONITOR_ENTERED);
    inside = t->activePriority;
    EXPECT_EQ(kelvraMonitor_setCeiling(t, m, 25), 0);  // only a free lock takes a ceiling
    kelvraMonitor_exit(t, m);
    after = t->activePriority;
    EXPECT_EQ(kelvraMonitor_getCeiling(t, m), 20);
    f.startFromVm(t, 2, 21, [&](ThreadContext* u) { refused = kelvraMonitor_enter(u, m); });
    f.vmWork(t);
  });
  ASSERT_TRUE(f.waitFinished(1));
  ASSERT_TRUE(f.waitFinished(2));
  EXPECT_EQ(inside.load(), 20);
  EXPECT_EQ(after.load(), 5);
  EXPECT_EQ(refused.load(), MONITOR_ERR_CEILING);
}

TEST_P(Monitors, NotifyWakesLongestWaiterAndNotifyAllTheRest) {
  start(4);
  ObjectRef m = object(6);
  std::vector<int> woken;
  auto waiter = [&](ThreadContext* u) {
    ASSERT_EQ(kelvraMonitor_enter(u, m), MONITOR_ENTERED);
    EXPECT_EQ(kelvraMonitor_wait(u, m, 1, 0, 0, 0), MONITOR_WAIT_NOTIFIED);
    EXPECT_TRUE(kelvraMonitor_isOwner(u, m));
    woken.push_back(u->threadIndex);
    kelvraMonitor_exit(u, m);
  };
  f.startFromOutside(1, 3, [&](ThreadContext* t) {
    f.startFromVm(t, 2, 5, waiter);   // waits first, lower priority than the next waiter
    waitInVm(t, [&] { return waitingOn(f.ctx(2), m); });
    f.startFromVm(t, 3, 7, waiter);
    waitInVm(t, [&] { return waitingOn(f.ctx(3), m); });
    f.startFromVm(t, 4, 6, waiter);
    waitInVm(t, [&] { return waitingOn(f.ctx(4), m); });
    ASSERT_EQ(kelvraMonitor_enter(t, m), MONITOR_ENTERED);
    EXPECT_EQ(kelvraMonitor_notify(t, m, 0), 1);
    kelvraMonitor_exit(t, m);
    waitInVm(t, [&] { return f.finished[2].load() != 0; });
    ASSERT_EQ(kelvraMonitor_enter(t, m), MONITOR_ENTERED);
    EXPECT_EQ(kelvraMonitor_notify(t, m, 1), 1);
    kelvraMonitor_exit(t, m);
  });
  for (int i = 1; i <= 4; i++) ASSERT_TRUE(f.waitFinished(i));
  // notify takes the longest waiter whatever its priority; the entry queue then orders by priority
  EXPECT_EQ(woken, (std::vector<int>{2, 3, 4}));
}

TEST_P(Monitors, TimedWaitsAndInterrupts) {
  start(2);
  ObjectRef m = object(7);
  std::atomic<int32_t> relative{-1}, absolute{-1}, interrupted{-1}, immediate{-1};
  std::atomic<bool> ownedAfterInterrupt{false};
  f.startFromOutside(1, 5, [&](ThreadContext* t) {
    ASSERT_EQ(kelvraMonitor_enter(t, m), MONITOR_ENTERED);
    relative = kelvraMonitor_wait(t, m, 1, 2, 0, 0);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    absolute = kelvraMonitor_wait(t, m, 1, static_cast<int64_t>(now.tv_sec) * 1000 - 1, 0, 1);
    f.startFromVm(t, 2, 3, [&](ThreadContext* u) {
      kelvraMonitor_interruptContext(u, f.ctx(1), f.vm->plainInterrupt);
    });
    interrupted = kelvraMonitor_wait(t, m, 1, 0, 0, 0);
    ownedAfterInterrupt = kelvraMonitor_isOwner(t, m) != 0;
    EXPECT_EQ(t->pendingInterrupt, 0u);
    t->pendingInterrupt = f.vm->plainInterrupt;
    immediate = kelvraMonitor_wait(t, m, 1, 0, 0, 0);
    kelvraMonitor_exit(t, m);
  });
  ASSERT_TRUE(f.waitFinished(1));
  ASSERT_TRUE(f.waitFinished(2));
  EXPECT_EQ(relative.load(), MONITOR_WAIT_WOKEN);
  EXPECT_EQ(absolute.load(), MONITOR_WAIT_DEADLINE);
  EXPECT_EQ(interrupted.load(), MONITOR_WAIT_INTERRUPTED);
  EXPECT_TRUE(ownedAfterInterrupt.load());
  EXPECT_EQ(immediate.load(), MONITOR_WAIT_INTERRUPTED);
}

TEST_P(Monitors, EnteringALockHeldByAThreadThatWaitsForOursIsADeadlock) {
  start(2);
  ObjectRef x = object(8), y = object(9);
  std::atomic<int32_t> first{-1}, second{-1};
  f.startFromOutside(1, 5, [&](ThreadContext* t) {
    ASSERT_EQ(kelvraMonitor_enter(t, x), MONITOR_ENTERED);
    f.startFromVm(t, 2, 7, [&](ThreadContext* u) {
      ASSERT_EQ(kelvraMonitor_enter(u, y), MONITOR_ENTERED);
      second = kelvraMonitor_enter(u, x);  // queues behind t
      if (kelvraMonitor_isOwner(u, x)) kelvraMonitor_exit(u, x);
      kelvraMonitor_exit(u, y);
    });
    f.vmWork(t);
    first = kelvraMonitor_enter(t, y);  // y's owner waits for x, which t holds
    EXPECT_FALSE(kelvraMonitor_isOwner(t, y));
    kelvraMonitor_exit(t, x);
  });
  ASSERT_TRUE(f.waitFinished(1));
  ASSERT_TRUE(f.waitFinished(2));
  EXPECT_EQ(first.load(), MONITOR_ERR_DEADLOCK);
  // the thread found in the cycle is marked as well and fails when it is handed the lock
  EXPECT_EQ(second.load(), MONITOR_ERR_DEADLOCK);
  EXPECT_EQ(kelvraMonitor_lockValue(x), 0u);
  EXPECT_EQ(kelvraMonitor_lockValue(y), 0u);
}

// Hand-overs in quick succession, where a thread wakes another and then goes to sleep itself (the
// wake-up goes out while the waker is on its way to sleep): two threads alternate strictly with
// notify and untimed waits, then four threads increment one counter under the monitor while every
// few rounds one notifies all and others wait for a millisecond. A lost wake-up leaves a thread
// asleep for good; every thread must finish and no increment may be lost.
TEST_P(Monitors, QuickHandOversLoseNoWakeUp) {
  start(5);
  ObjectRef m = object(8);
  constexpr int kPingPongRounds = 2000;
  auto player = [&](ThreadContext* u) {
    ASSERT_EQ(kelvraMonitor_enter(u, m), MONITOR_ENTERED);
    for (int i = 0; i < kPingPongRounds; i++) {
      kelvraMonitor_notify(u, m, 0);
      ASSERT_EQ(kelvraMonitor_wait(u, m, 1, 0, 0, 0), MONITOR_WAIT_NOTIFIED);
    }
    kelvraMonitor_notify(u, m, 0);
    kelvraMonitor_exit(u, m);
  };
  f.startFromOutside(1, 5, player);
  f.startFromOutside(2, 5, player);
  ASSERT_TRUE(f.waitFinished(1));
  ASSERT_TRUE(f.waitFinished(2));

  constexpr int kWorkers = 4, kRounds = 2000;
  int64_t counter = 0;
  auto worker = [&](ThreadContext* u) {
    for (int i = 0; i < kRounds; i++) {
      ASSERT_EQ(kelvraMonitor_enter(u, m), MONITOR_ENTERED);
      counter++;
      if (i % 7 == 0) kelvraMonitor_notify(u, m, 1);
      else if (i % 13 == u->threadIndex) kelvraMonitor_wait(u, m, 1, 1, 0, 0);
      kelvraMonitor_exit(u, m);
    }
  };
  f.startFromOutside(1, 5, [&](ThreadContext* t) {
    for (int k = 2; k <= 1 + kWorkers; k++) f.startFromVm(t, k, 5, worker);
  });
  for (int k = 1; k <= 1 + kWorkers; k++) ASSERT_TRUE(f.waitFinished(k));
  EXPECT_EQ(counter, int64_t{kWorkers} * kRounds);
}

INSTANTIATE_TEST_SUITE_P(RealtimePolicy, Monitors, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "FifoAllowed" : "FifoRefused"; });

// Java-aware conversions for the report test: a name as "J" and a class as "C" with the reference's
// number, so that the test sees which references the report was given.
void referencesAsNumbers(ThreadContext*, char conversion, va_list* args, PrintEmitter* out) {
  char text[32];
  const uint32_t first = va_arg(*args, uint32_t);
  if (conversion == 'U' || conversion == 'V') (void)va_arg(*args, int32_t);
  snprintf(text, sizeof text, "%c%u", conversion, first);
  kelvraPrint_emitText(out, text);
}

// A Thread object in the fixture's heap whose name is the reference `name`.
void makeThreadObject(ThreadContext* t, int i, ObjectRef name) {
  const ObjectRef thread = object(i), body = object(i + 1);
  kelvraGC_words(thread)[7] = body;   // a Thread object has more than 7 words: word 7 and up lie below
  const ObjectWordLocation at = kelvraGC_locateObjectWord(thread, KELVRA_THREAD_WORD_NAME);
  ASSERT_EQ(at.block, body);
  kelvraGC_words(at.block)[at.word] = name;
  t->threadObject = thread;
}

// The scenario of the report test, run in a child process: it ends the process once both threads
// wait for each other.
void runReentryDeadlock() {
  Fixture f;
  f.setUp(false, 2);
  kelvraPrint_setJavaConversion(referencesAsNumbers);
  const ObjectRef a = object(10), b = object(11);
  kelvraGC_words(a)[OBJ_CLASS_WORD] = 6001;
  kelvraGC_words(b)[OBJ_CLASS_WORD] = 6002;
  makeThreadObject(f.ctx(1), 20, 5001);
  makeThreadObject(f.ctx(2), 22, 5002);
  f.startFromOutside(1, 5, [&](ThreadContext* t) {
    kelvraMonitor_enter(t, a);
    kelvraMonitor_enter(t, b);
    f.startFromVm(t, 2, 7, [&](ThreadContext* u) {
      kelvraMonitor_enter(u, b);   // handed over when t waits
      kelvraMonitor_enter(u, a);   // t owns a
    });
    kelvraMonitor_wait(t, b, 1, 2, 0, 0);   // the time-out makes t enter b again, which u owns
  });
  eventually([&] {
    return f.ctx(1)->enteringObject == b && f.ctx(2)->enteringObject == a &&
           __atomic_load_n(&f.ctx(1)->state, __ATOMIC_ACQUIRE) == THREAD_BLOCKED;
  });
  fflush(stderr);
  _exit(0);
}

// A thread coming back from a timed wait must enter its lock again while that lock's owner waits for
// a lock of its own: it cannot give up, so the deadlock is reported on standard error, the threads
// by their Java names and the objects by their classes, each report followed by a stack dump (until
// the dump exists in this build, the process stops at the first dump).
TEST(MonitorDeadlockReport, ReentryAfterWaitNamesThreadsAndClasses) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const char* report =
      "Deadlock detected! Could not throw com\\.vantri\\.kelvra\\.lang\\.DeadLockError, because deadlock "
      "occurred when returning from wait and we cannot return without holding the lock\\. thread 0x[0-9a-f]+ "
      "\\('J5002'\\) is waiting for thread 0x[0-9a-f]+ \\('J5001'\\)\\. Tried to enter lock ";
  const std::string expected = std::string(report) + "for object: 0x[0-9a-f]+ \\('C6001'\\)\n" +
                               "(.*INTERNAL NYI ERROR: function 'kelvraMisc_dumpThread'|.*" + report +
                               "after wait for object: 0x[0-9a-f]+ \\('C6002'\\)\\)\n)";
  EXPECT_EXIT(runReentryDeadlock(), [](int) { return true; }, expected);
}

TEST(PriorityCounterTree, MaximumFollowsAddsAndRemoves) {
  Fixture f;
  f.setUp(false, 0);
  ThreadContext* t = kelvraThreads_allocContext(f.vm, 1, 64);
  ASSERT_NE(t->priorityCounterTree, nullptr);
  EXPECT_EQ(kelvraMonitor_treeMaximum(f.vm, t), -1);
  t->activePriority = 1;
  struct Step { bool add; int32_t q; int32_t max; };
  // ceilings rise: a thread already raised to a ceiling cannot take a lower one
  const Step steps[] = {{true, 7, 7},    {true, 20, 20},   {true, 20, 20},  {true, 38, 38},
                        {false, 38, 20}, {false, 20, 20},  {false, 20, 7},  {false, 7, -1}};
  // the context has no OS thread: priority changes are accepted without a system call
  f.vm->setNativePriority = [](PlatformThread*, int32_t, int32_t, int32_t) { return 1; };
  t->state = THREAD_BLOCKED;
  for (const Step& s : steps) {
    if (s.add) ASSERT_EQ(kelvraMonitor_addCeiling(t, t, s.q), 1);
    else ASSERT_EQ(kelvraMonitor_removeCeiling(f.vm, t, s.q), 1);
    EXPECT_EQ(kelvraMonitor_treeMaximum(f.vm, t), s.max);
    EXPECT_EQ(t->ceilingPriority, s.max < 0 ? 0 : s.max);
  }
  EXPECT_EQ(kelvraMonitor_removeCeiling(f.vm, t, 5), 0);
  t->basePriority = 30;
  kelvraScheduler_updatePriority(t, t);
  EXPECT_EQ(kelvraMonitor_addCeiling(t, t, 20), 0);
  kelvraResources_freeBasic(t);
  f.tearDown();
}

}  // namespace
