/*
 * Tests the thread layer with real threads: creation, join, cancel, priorities, attach and detach,
 * CPU times, sleeps, clocks, signals, affinity and start-up. A global environment initialises
 * threads, affinity and the wake-up signal before the first test, and the tests rely on that
 * state. A PlatformThread record is filled by kelvraOS_threadCreate, used by the calls under test,
 * and given back once its thread has been joined. Test and thread talk through atomics such as
 * those in Gate, or through plain fields read after the join. Refusals by the system are produced
 * by replacing entries of kelvraOS_seams, which each such test puts back.
 */
#include <gtest/gtest.h>

#include <fpu_control.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <string>
#include <thread>

#include "kelvra_os.h"

namespace {

// The CPUs allowed to the process before the affinity set-up pins it to one; the affinity tests
// compare against this set.
cpu_set_t originalCpus;

// Set-up shared by the tests of the program; googletest runs it before the first test.
class ThreadEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    CPU_ZERO(&originalCpus);
    // Read before kelvraOS_initAffinity, which leaves this thread on a single CPU; afterwards the
    // original set could no longer be read here.
    ASSERT_EQ(sched_getaffinity(0, sizeof originalCpus, &originalCpus), 0);
    ASSERT_EQ(kelvraOS_initThreads(), 1);
    ASSERT_EQ(kelvraOS_initAffinity(), 1);
    ASSERT_EQ(kelvraOS_installWakeupSignal(), 1);
  }
};

// Registered while globals are initialised, so no main function has to know of it. Googletest
// takes ownership of the object and deletes it.
const auto* const environment = ::testing::AddGlobalTestEnvironment(new ThreadEnvironment);
// Waits (bounded) until the condition holds; false when it never did.
template <typename Condition> bool eventually(Condition condition) {
  // Up to 5000 looks with a pause of 1 ms each, so at least five seconds pass before it gives up.
  for (int i = 0; i < 5000; ++i) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // One last look after the final pause, so a condition that came true during it still counts.
  return condition();
}

// A body that blocks until the test opens its gate.
struct Gate {
  // Set by the test to let the body return; the body polls it every millisecond.
  std::atomic<bool> open{false};
  // Set by the body, so a test can tell that the thread is past its start-up.
  std::atomic<bool> entered{false};
};

// Reads the gate until it opens, so the Gate has to outlive the thread: a test opens it and joins
// before it returns.
void* waitAtGate(void* argument) {
  Gate* gate = static_cast<Gate*>(argument);
  gate->entered = true;
  while (!gate->open) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return nullptr;
}

constexpr int32_t kStack = 256 * 1024;

// The x87 control word belongs to each thread, so this reads the precision setting of the caller.
uint16_t fpuWord() {
  fpu_control_t word;
  _FPU_GETCW(word);
  return static_cast<uint16_t>(word);
}

// Filled by the new thread about itself and read by the test after the join, which makes plain
// fields enough.
struct StartReport {
  PlatformThread* record;
  pid_t tid;
  uintptr_t local;
  uint16_t fpu;
  char name[32];
  cpu_set_t cpus;
  int policy;
  int priority;
};

// Body that records what the thread finds at its start. The address of a local variable shows
// which stack it runs on.
void* reportStart(void* argument) {
  StartReport* report = static_cast<StartReport*>(argument);
  int local = 0;
  report->local = reinterpret_cast<uintptr_t>(&local);
  report->tid = gettid();
  report->fpu = fpuWord();
  pthread_getname_np(pthread_self(), report->name, sizeof report->name);
  sched_getaffinity(0, sizeof report->cpus, &report->cpus);
  struct sched_param parameter;
  pthread_getschedparam(pthread_self(), &report->policy, &parameter);
  report->priority = parameter.sched_priority;
  return nullptr;
}

}  // namespace

TEST(OsThread, CreatedThreadStartsPinnedOnItsOwnStack) {
  const uint16_t creatorWord = fpuWord();
  // The creator is switched to extended precision first. A new thread inherits that setting, so
  // finding double precision in it proves that the start-up code sets it.
  fpu_control_t extended = (creatorWord & ~_FPU_EXTENDED) | _FPU_EXTENDED;
  _FPU_SETCW(extended);
  PlatformThread record;
  StartReport report{};
  report.record = &record;
  ASSERT_EQ(kelvraOS_threadCreate(&record, "Kvl_a_very_long_thread_name", 0, kStack, reportStart,
                                  &report, SCHED_OTHER), 1);
  // The creator's own word goes back at once, so the rest of the test runs with its usual
  // precision.
  fpu_control_t restored = creatorWord;
  _FPU_SETCW(restored);
  EXPECT_EQ(kelvraOS_threadJoin(&record, -1), 1) << "a body that returns ends the thread";
  EXPECT_EQ(record.terminated, 1);
  EXPECT_EQ(record.kernelThreadId, report.tid);
  const uintptr_t top = reinterpret_cast<uintptr_t>(record.ownStackTop);
  ASSERT_NE(top, 0u);
  EXPECT_EQ(record.ownStackSize, kStack);
  // The stack grows down from ownStackTop, so a local lies below the top and less than 256 KiB
  // away from it.
  EXPECT_LT(report.local, top);
  EXPECT_GT(report.local, top - kStack);
  EXPECT_EQ(report.fpu & _FPU_EXTENDED, _FPU_DOUBLE) << "53-bit precision";
  // Linux keeps 15 characters of a thread name plus the terminator, so the longer name is cut
  // here.
  EXPECT_STREQ(report.name, "Kvl_a_very_long");
  EXPECT_EQ(CPU_COUNT(&report.cpus), 1);
  EXPECT_TRUE(CPU_ISSET(kelvraOS_vmCpu, &report.cpus));
  EXPECT_EQ(report.policy, SCHED_OTHER);
  EXPECT_EQ(kelvraOS_threadRelease(&record), 1);
  // Release gives the stack back and clears its address, so the record no longer points at freed
  // memory.
  EXPECT_EQ(record.ownStackTop, nullptr);
}

TEST(OsThread, GuardPageBelowTheStack) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");   // the child starts afresh
  auto touchGuard = [] {
    PlatformThread record;
    auto body = [](void* argument) -> void* {
      PlatformThread* self = static_cast<PlatformThread*>(argument);
      // Top minus size is the lowest byte of the stack, and one less is the highest byte of the
      // guard page. Volatile keeps the store from being optimised away.
      volatile char* guard =
          static_cast<char*>(self->ownStackTop) - self->ownStackSize - 1;
      *guard = 1;
      return nullptr;
    };
    if (kelvraOS_threadCreate(&record, "guard", 0, kStack, body, &record, SCHED_OTHER)) {
      kelvraOS_threadJoin(&record, -1);
    }
    // Reached if the write did not fault; exit code 0 then fails the expectation below.
    _exit(0);
  };
#ifdef KELVRA_SANITIZE
  EXPECT_DEATH(touchGuard(), "SEGV");   // the sanitizer reports the fault and exits
#else
  EXPECT_EXIT(touchGuard(), testing::KilledBySignal(SIGSEGV), "");
#endif
}

TEST(OsThread, ExitEndsTheThreadAtOnce) {
  // Static, because the body is a lambda without captures and has its argument taken up by the
  // record.
  static std::atomic<bool> afterExit{false};
  PlatformThread record;
  auto body = [](void* argument) -> void* {
    // Does not return: the store after it has to stay undone, which the test checks after the
    // join.
    kelvraOS_threadExit(static_cast<PlatformThread*>(argument));
    afterExit = true;
    return nullptr;
  };
  ASSERT_EQ(kelvraOS_threadCreate(&record, "exiting", 0, kStack, body, &record, SCHED_OTHER), 1);
  EXPECT_EQ(kelvraOS_threadJoin(&record, -1), 1);
  EXPECT_EQ(record.terminated, 1);
  EXPECT_FALSE(afterExit);
  kelvraOS_threadRelease(&record);
}

TEST(OsThread, JoinGivesUpAfterItsTimeout) {
  Gate gate;
  PlatformThread record;
  ASSERT_EQ(kelvraOS_threadCreate(&record, "blocked", 0, kStack, waitAtGate, &gate, SCHED_OTHER), 1);
  // A time-out of 0 asks without waiting, 25 waits that many milliseconds, and -1 waits without
  // limit. A join that gave up leaves the thread joinable, so the last one still succeeds.
  EXPECT_EQ(kelvraOS_threadJoin(&record, 0), 0);
  EXPECT_EQ(kelvraOS_threadJoin(&record, 25), 0);
  gate.open = true;
  EXPECT_EQ(kelvraOS_threadJoin(&record, -1), 1);
  kelvraOS_threadRelease(&record);
}

TEST(OsThread, JoinWithATimeOutTakesAThreadThatEndsWhileItWaits) {
  Gate gate;
  PlatformThread record;
  ASSERT_EQ(kelvraOS_threadCreate(&record, "ending", 0, kStack, waitAtGate, &gate, SCHED_OTHER), 1);
  while (!gate.entered) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // The 20 ms make it likely that the join is already waiting when the gate opens. The 60000 ms
  // below are a bound that a working join does not come near.
  std::thread opener([&gate] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    gate.open = true;
  });
  EXPECT_EQ(kelvraOS_threadJoin(&record, 60000), 1) << "joined, not timed out";
  EXPECT_EQ(record.terminated, 1);
  opener.join();
  kelvraOS_threadRelease(&record);
}

TEST(OsThread, CancelEndsABlockedThread) {
  PlatformThread record;
  auto body = [](void*) -> void* {
    // pause is a cancellation point, so the request takes effect while the thread is blocked in
    // it.
    for (;;) pause();
  };
  ASSERT_EQ(kelvraOS_threadCreate(&record, "cancelled", 0, kStack, body, nullptr, SCHED_OTHER), 1);
  // Cancel reports success as 0, unlike create and join, which report it as 1. The record already
  // counts as terminated before the join, and the join still succeeds.
  EXPECT_EQ(kelvraOS_threadCancel(&record), 0);
  EXPECT_EQ(record.terminated, 1);
  EXPECT_EQ(kelvraOS_threadJoin(&record, -1), 1);
  kelvraOS_threadRelease(&record);
}

TEST(OsThread, PrepareOnlyAndRefusedStack) {
  PlatformThread record;
  // The record starts as garbage, so the zeros and nulls below prove that create writes these
  // fields itself.
  memset(&record, 0xAB, sizeof record);
  // A null body prepares the record without starting a thread, so a stack size of 0 is accepted
  // and no stack is made.
  ASSERT_EQ(kelvraOS_threadCreate(&record, "prepared", 7, 0, nullptr, nullptr, SCHED_RR), 1);
  EXPECT_EQ(record.attached, 0);
  EXPECT_EQ(record.terminated, 0);
  EXPECT_EQ(record.waitToken, nullptr);
  EXPECT_EQ(record.policy, SCHED_RR);
  EXPECT_EQ(record.ownStackTop, nullptr);
  EXPECT_EQ(record.kernelThreadId, 0);
  kelvraOS_threadRelease(&record);
  Gate gate;
  gate.open = true;
  // With a body the same stack size is refused. The gate is already open, so a thread started by
  // mistake would end by itself.
  EXPECT_EQ(kelvraOS_threadCreate(&record, "nostack", 0, 0, waitAtGate, &gate, SCHED_OTHER), 0);
}

TEST(OsThread, RealTimePolicyWhereAllowed) {
  PlatformThread record;
  StartReport report{};
  errno = 0;
  // Real-time scheduling needs a privilege, so both outcomes pass: the thread runs with FIFO and
  // priority 1, or create fails with EPERM.
  if (kelvraOS_threadCreate(&record, "fifo", 1, kStack, reportStart, &report, SCHED_FIFO)) {
    EXPECT_EQ(kelvraOS_threadJoin(&record, -1), 1);
    EXPECT_EQ(report.policy, SCHED_FIFO);
    EXPECT_EQ(report.priority, 1);
    kelvraOS_threadRelease(&record);
  } else {
    EXPECT_EQ(errno, EPERM);
  }
}

TEST(OsThread, RefusedCreationAndPriority) {
  // The OS refuses the real-time policy.
  auto savedCreate = kelvraOS_seams.pthreadCreate;
  // pthread_create returns its error instead of setting errno, so the EPERM checked below shows
  // that create carries the code over.
  kelvraOS_seams.pthreadCreate = [](pthread_t*, const pthread_attr_t*, void* (*)(void*), void*) {
    return EPERM;
  };
  PlatformThread record;
  Gate gate;
  errno = 0;
  EXPECT_EQ(kelvraOS_threadCreate(&record, "refused", 10, kStack, waitAtGate, &gate, SCHED_FIFO), 0);
  EXPECT_EQ(errno, EPERM);
  EXPECT_EQ(record.ownStackTop, nullptr) << "the stack was given back";
  kelvraOS_seams.pthreadCreate = savedCreate;

  // A priority the policy cannot have.
  testing::internal::CaptureStderr();
  // 500 is outside the range of FIFO, so create fails and reports the number on stderr.
  EXPECT_EQ(kelvraOS_threadCreate(&record, "bad", 500, kStack, waitAtGate, &gate, SCHED_FIFO), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "** ERROR kelvravm: cannot set native thread priority to 500!\n");
}

namespace {

struct PriorityCall { int kind; int policy; int priority; };   // kind 1: param, 2: prio only
// The latest call caught by the two recorders. The test clears it before each case, so a call that
// was not made leaves kind 0.
PriorityCall lastCall;
int injectedResult = 0;

// Stands in for the call that sets policy and priority together. It changes nothing on the thread
// and returns the result chosen by the case.
int recordSetParam(pthread_t, int policy, const struct sched_param* parameter) {
  lastCall = {1, policy, parameter->sched_priority};
  return injectedResult;
}
// Stands in for the call that sets the priority alone; it is given no policy, hence the -1.
int recordSetPrio(pthread_t, int priority) {
  lastCall = {2, -1, priority};
  return injectedResult;
}

}  // namespace

TEST(OsThread, SetPriorityChoosesTheCallAndBumps) {
  Gate gate;
  PlatformThread record;
  ASSERT_EQ(kelvraOS_threadCreate(&record, "prio", 0, kStack, waitAtGate, &gate, SCHED_OTHER), 1);
  auto savedParam = kelvraOS_seams.setSchedParam;
  auto savedPrio = kelvraOS_seams.setSchedPrio;
  kelvraOS_seams.setSchedParam = recordSetParam;
  kelvraOS_seams.setSchedPrio = recordSetPrio;
  // The bump adds one but stops at the maximum of the policy: 10 becomes 11, while the maximum
  // stays what it is.
  const int fifoMax = sched_get_priority_max(SCHED_FIFO);
  struct Case {
    int32_t priority, policy, bump; int rc; int32_t result; PriorityCall call;
  };
  // The thread was created with OTHER and the recorders do not change it, so FIFO needs the call
  // that also sets the policy. Of the two injected errors EPERM gives 0, while EINVAL still gives
  // 1.
  const Case cases[] = {
      {10, SCHED_FIFO, 0, 0, 1, {1, SCHED_FIFO, 10}},
      {10, SCHED_FIFO, 1, 0, 1, {1, SCHED_FIFO, 11}},
      {fifoMax, SCHED_FIFO, 1, 0, 1, {1, SCHED_FIFO, fifoMax}},
      {0, SCHED_OTHER, 0, 0, 1, {2, -1, 0}},      // same policy: only the priority
      {0, SCHED_OTHER, 1, 0, 1, {2, -1, 0}},      // the maximum of OTHER is 0
      {10, SCHED_FIFO, 0, EPERM, 0, {1, SCHED_FIFO, 10}},
      {200, SCHED_FIFO, 0, EINVAL, 1, {1, SCHED_FIFO, 200}},  // EINVAL is ignored
  };
  for (const Case& c : cases) {
    injectedResult = c.rc;
    lastCall = {0, 0, 0};
    errno = 0;
    EXPECT_EQ(kelvraOS_threadSetPriority(&record, c.priority, c.policy, c.bump), c.result)
        << c.priority << " " << c.policy << " " << c.bump;
    EXPECT_EQ(lastCall.kind, c.call.kind);
    EXPECT_EQ(lastCall.policy, c.call.policy);
    EXPECT_EQ(lastCall.priority, c.call.priority);
    // The code reaches errno even for the ignored EINVAL, so errno alone does not mean that the
    // call failed.
    if (c.rc != 0) {
      EXPECT_EQ(errno, c.rc);
    }
  }
  kelvraOS_seams.setSchedParam = savedParam;
  kelvraOS_seams.setSchedPrio = savedPrio;

  // The real calls: a policy any process may take, then FIFO where it is allowed.
  EXPECT_EQ(kelvraOS_threadSetPriority(&record, 0, SCHED_BATCH, 0), 1);
  int policy;
  struct sched_param parameter;
  ASSERT_EQ(pthread_getschedparam(record.createdThread, &policy, &parameter), 0);
  EXPECT_EQ(policy, SCHED_BATCH);
  // The bump turns the requested 4 into 5, and the getter reads that back where FIFO is permitted.
  if (kelvraOS_threadSetPriority(&record, 4, SCHED_FIFO, 1)) {
    int32_t priority = -1;
    EXPECT_EQ(kelvraOS_threadGetPriority(&record, &priority), 1);
    EXPECT_EQ(priority, 5);
  }
  gate.open = true;
  EXPECT_EQ(kelvraOS_threadJoin(&record, -1), 1);
  kelvraOS_threadRelease(&record);
}

TEST(OsThread, AttachSavesAndDetachRestoresThePolicy) {
  // Runs on a thread of its own, because attach and the policy change act on the calling thread
  // and would otherwise alter the one that runs the tests.
  std::thread foreign([] {
    PlatformThread record;
    // No body and no stack: the record is prepared first, and attach then ties it to the thread
    // that is already running.
    ASSERT_EQ(kelvraOS_threadCreate(&record, "Initial Thread", 0, 0, nullptr, nullptr, SCHED_OTHER), 1);
    ASSERT_EQ(kelvraOS_threadAttach(&record, SCHED_BATCH), 1);
    EXPECT_EQ(record.attached, 1);
    EXPECT_TRUE(pthread_equal(record.attachedThread, pthread_self()));
    // Saved is the policy the thread had, not the BATCH passed to attach; detach needs it to go
    // back.
    EXPECT_EQ(record.savedPolicy, SCHED_OTHER);
    EXPECT_EQ(record.savedPriority, 0);
    EXPECT_EQ(kelvraOS_threadSetPriority(&record, 0, SCHED_BATCH, 0), 1);
    int policy;
    struct sched_param parameter;
    pthread_getschedparam(pthread_self(), &policy, &parameter);
    EXPECT_EQ(policy, SCHED_BATCH);
    int64_t ms = -1;
    int32_t ns = -1;
    EXPECT_EQ(kelvraOS_threadCpuTime(&record, &ms, &ns), 1) << "the attached thread's own clock";
    EXPECT_GE(ms, 0);
    EXPECT_EQ(kelvraOS_threadDetach(&record), 1);
    EXPECT_EQ(record.attached, 0);
    pthread_getschedparam(pthread_self(), &policy, &parameter);
    // The thread went from OTHER to BATCH, and detach has taken it back to the saved policy.
    EXPECT_EQ(policy, SCHED_OTHER);
    kelvraOS_threadDestroy(&record);
  });
  foreign.join();
}

TEST(OsThread, CpuTimeOfACreatedThread) {
  Gate gate;
  PlatformThread record;
  auto body = [](void* argument) -> void* {
    struct timespec start, now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    // This clock counts the thread's own CPU time, so being scheduled out does not shorten the
    // work. Crossing a full second also ends the loop, and by then far more than 2 ms have been
    // used.
    do {
      clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    } while (now.tv_sec == start.tv_sec && now.tv_nsec - start.tv_nsec < 2000000);
    return waitAtGate(argument);
  };
  ASSERT_EQ(kelvraOS_threadCreate(&record, "busy", 0, kStack, body, &gate, SCHED_OTHER), 1);
  // The gate is entered after the busy loop, so the reading below includes at least the 2 ms.
  ASSERT_TRUE(eventually([&] { return gate.entered.load(); }));
  int64_t ms = -1;
  int32_t ns = -1;
  EXPECT_EQ(kelvraOS_threadCpuTime(&record, &ms, &ns), 1);
  EXPECT_GE(ms, 2);
  EXPECT_GE(ns, 0);
  // The nanoseconds are the rest below one millisecond, not a second count of the whole time.
  EXPECT_LT(ns, 1000000);
  gate.open = true;
  kelvraOS_threadJoin(&record, -1);
  kelvraOS_threadRelease(&record);
}

// The user-mode time of a thread that computed for 60ms: whole clock ticks, at most the thread's
// whole CPU time; its name, with a ')' and spaces, does not shift the fields of its statistics.
TEST(OsThread, UserTimeOfACreatedThread) {
  Gate gate;
  PlatformThread record;
  auto body = [](void* argument) -> void* {
    // mostly arithmetic in user mode, with a look at the clock (a system call) now and then
    struct timespec start, now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    // Volatile forces each multiplication to be carried out; without it the compiler could drop
    // the loop and little user time would be left.
    volatile uint64_t x = 1;
    do {
      for (int i = 0; i < 200000; i++) x = x * 6364136223846793005ULL + 1442695040888963407ULL;
      clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    } while ((now.tv_sec - start.tv_sec) * 1000000000LL + (now.tv_nsec - start.tv_nsec) < 60000000LL);
    return waitAtGate(argument);
  };
  ASSERT_EQ(kelvraOS_threadCreate(&record, "a) b 1 2 3", 0, kStack, body, &gate, SCHED_OTHER), 1);
  ASSERT_TRUE(eventually([&] { return gate.entered.load(); }));
  int64_t user = -1;
  EXPECT_EQ(kelvraOS_threadUserTime(&record, &user), 1);
  int64_t ms = -1;
  int32_t ns = -1;
  ASSERT_EQ(kelvraOS_threadCpuTime(&record, &ms, &ns), 1);
  // Length of one clock tick in nanoseconds; 100 ticks a second would make it 10000000, and the 60
  // ms of work would span about six.
  const int64_t tick = 1000000000LL / sysconf(_SC_CLK_TCK);
  EXPECT_GT(user, 0);
  EXPECT_EQ(user % tick, 0);
  // The user time is read first, so the later CPU time can only have grown. One tick is added
  // because time counted in whole ticks can run ahead of the exact clock.
  EXPECT_LE(user, ms * 1000000LL + ns + tick);
  gate.open = true;
  kelvraOS_threadJoin(&record, -1);
  kelvraOS_threadRelease(&record);
}

TEST(OsThread, NoUserTimeWithoutAKernelThread) {
  PlatformThread record;
  ASSERT_EQ(kelvraOS_threadCreate(&record, "unstarted", 0, 0, nullptr, nullptr, SCHED_OTHER), 1);
  // Id 0 marks a record without a kernel thread. The call then fails and leaves the output at 77.
  record.kernelThreadId = 0;
  int64_t user = 77;
  EXPECT_EQ(kelvraOS_threadUserTime(&record, &user), 0);
  EXPECT_EQ(user, 77);
  kelvraOS_threadRelease(&record);
}

// ----- sleeps -----

namespace {

// Fixture for the sleeps: one mutex and one prepared record without a thread of its own. Any
// thread that holds the mutex can sleep on the record.
class OsSleep : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(kelvraOS_mutexInit(&mutex_), 1);
    ASSERT_EQ(kelvraOS_threadCreate(&record_, "sleeper", 0, 0, nullptr, nullptr, SCHED_OTHER), 1);
  }
  void TearDown() override {
    kelvraOS_threadRelease(&record_);
    EXPECT_EQ(kelvraOS_mutexDestroy(&mutex_), 0);
  }
  // Takes the mutex to read the token, since the sleeper changes it under that lock. Do not call
  // it with the mutex held, as it would block on itself.
  pthread_cond_t* token() {
    pthread_mutex_lock(&mutex_);
    pthread_cond_t* current = record_.waitToken;
    pthread_mutex_unlock(&mutex_);
    return current;
  }
  pthread_mutex_t mutex_;
  PlatformThread record_;
};

}  // namespace

TEST_F(OsSleep, WokenEarlyFromEveryKindOfSleep) {
  enum Kind { FOR, UNTIL, UNTIMED };
  struct Case { Kind kind; int32_t clock; int64_t ms; };
  // Clock 0 is the realtime clock and 1 the monotonic one. The INT64_MAX cases make sure that
  // adding such an interval to the present does not overflow into a deadline in the past.
  const Case cases[] = {
      {FOR, 0, 3600000},   {FOR, 1, 3600000},  {FOR, 0, INT64_MAX}, {FOR, 1, INT64_MAX},
      {UNTIL, 0, 3600000}, {UNTIL, 1, 3600000}, {UNTIMED, 0, 0},
  };
  for (const Case& c : cases) {
    // A value none of these sleeps returns, so it shows that the sleeper has not come back yet.
    std::atomic<int32_t> result{-100};
    std::thread sleeper([&] {
      pthread_mutex_lock(&mutex_);
      int32_t r;
      if (c.kind == FOR) {
        r = kelvraOS_threadSleepFor(&record_, &mutex_, c.clock, c.ms, 999999);
      } else if (c.kind == UNTIL) {
        int64_t nowMs;
        int32_t nowNs;
        kelvraOS_clockGetTime(c.clock == 0 ? CLOCK_REALTIME : CLOCK_MONOTONIC, &nowMs, &nowNs);
        r = kelvraOS_threadSleepUntil(&record_, &mutex_, c.clock, nowMs + c.ms, 0);
      } else {
        r = kelvraOS_threadSleep(&record_, &mutex_);
      }
      pthread_mutex_unlock(&mutex_);
      result = r;
    });
    // The token points at the condition variable slept on, which follows the clock; the untimed
    // sleep uses the realtime one.
    pthread_cond_t* expected = c.clock == 0 ? &record_.realtimeCond : &record_.monotonicCond;
    // The sleeper holds the mutex until its wait releases it, so once the token is seen under the
    // mutex, the thread is waiting and a signal cannot be missed.
    ASSERT_TRUE(eventually([&] { return token() == expected; })) << c.kind << " " << c.clock;
    // A signal without clearing the token is a spurious wake-up: the sleep goes on.
    pthread_mutex_lock(&mutex_);
    pthread_cond_broadcast(expected);
    pthread_mutex_unlock(&mutex_);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(result, -100) << "still asleep";
    pthread_mutex_lock(&mutex_);
    // Clearing the token is what ends the sleep; the signal merely makes the sleeper look. Both
    // happen with the mutex held.
    EXPECT_EQ(kelvraOS_threadWakeup(&record_), 0);
    EXPECT_EQ(record_.waitToken, nullptr);
    pthread_mutex_unlock(&mutex_);
    sleeper.join();
    EXPECT_EQ(result, 1) << c.kind << " " << c.clock << " " << c.ms;
  }
}

TEST_F(OsSleep, TimeOutLeavesTheTokenForALaterWakeup) {
  pthread_mutex_lock(&mutex_);
  // Clock 1 for 1 ms. A time-out also gives 1, the same as a wake-up, so the result does not tell
  // the two apart.
  EXPECT_EQ(kelvraOS_threadSleepFor(&record_, &mutex_, 1, 1, 0), 1);
  EXPECT_EQ(record_.waitToken, &record_.monotonicCond);
  EXPECT_EQ(kelvraOS_threadWakeup(&record_), 0);
  EXPECT_EQ(record_.waitToken, nullptr);
  EXPECT_EQ(kelvraOS_threadWakeup(&record_), 0) << "not sleeping: nothing to do";
  EXPECT_EQ(record_.waitToken, nullptr);
  pthread_mutex_unlock(&mutex_);
}

TEST_F(OsSleep, DeadlineNotAfterThePresentReturnsAtOnce) {
  for (int32_t clock : {0, 1}) {
    int64_t nowMs;
    int32_t nowNs;
    ASSERT_EQ(kelvraOS_clockGetTime(clock == 0 ? CLOCK_REALTIME : CLOCK_MONOTONIC, &nowMs, &nowNs), 1);
    pthread_mutex_lock(&mutex_);
    // The reading is already at or before the present when the call compares it, so the sleep
    // returns -2 and sets no token.
    EXPECT_EQ(kelvraOS_threadSleepUntil(&record_, &mutex_, clock, nowMs, nowNs), -2);
    EXPECT_EQ(kelvraOS_threadSleepUntil(&record_, &mutex_, clock, nowMs - 1000, 999999), -2);
    EXPECT_EQ(record_.waitToken, nullptr);
    pthread_mutex_unlock(&mutex_);
  }
}

TEST(OsClock, RelativeDeadline) {
  // The sum carries from nanoseconds to milliseconds to seconds: 999 ms and 999999 ns plus 1 ns is
  // exactly one second. In the clamped case the milliseconds stop at INT64_MAX, which gives 807
  // ms, and the nanoseconds 300000 + 400000 are still added.
  struct Case { int64_t nowMs; int32_t nowNs; int64_t ms; int32_t ns; int64_t sec; long nsec; };
  const Case cases[] = {
      {1000, 500000, 1500, 600000, 2, 501100000},
      {999, 999999, 0, 1, 1, 0},
      {5, 0, 0, 0, 0, 5000000},
      {1000, 300000, INT64_MAX, 400000, 9223372036854775, 807700000},   // clamped
      {1, 0, INT64_MAX - 1, 0, 9223372036854775, 807000000},
  };
  for (const Case& c : cases) {
    struct timespec deadline;
    kelvraOS_relativeDeadline(c.nowMs, c.nowNs, c.ms, c.ns, &deadline);
    EXPECT_EQ(deadline.tv_sec, c.sec) << c.ms;
    EXPECT_EQ(deadline.tv_nsec, c.nsec) << c.ms;
  }
}

TEST(OsClock, DelayInterval) {
  // Here the nanoseconds may exceed a second: 1999 ms plus 999999999 ns is 2 s and 998999999 ns.
  // Seconds are capped at INT32_MAX, while the fraction is kept as computed.
  struct Case { int64_t ms; int32_t ns; int64_t sec; long nsec; };
  const Case cases[] = {
      {1999, 999999999, 2, 998999999},
      {0, 2147483647, 2, 147483647},
      {1500, 0, 1, 500000000},
      {INT64_MAX, 999999999, INT32_MAX, 807000000 + 999999999 - 1000000000},
  };
  for (const Case& c : cases) {
    struct timespec interval;
    kelvraOS_delayInterval(c.ms, c.ns, &interval);
    EXPECT_EQ(interval.tv_sec, c.sec) << c.ms << " " << c.ns;
    EXPECT_EQ(interval.tv_nsec, c.nsec) << c.ms << " " << c.ns;
  }
  // The sleep reports success as 0 and the yield as 1.
  EXPECT_EQ(kelvraOS_sleep(0, 1000), 0);
  EXPECT_EQ(kelvraOS_yield(), 1);
}

TEST(OsClock, ReadingsInMillisecondsAndNanoseconds) {
  int64_t ms = -1;
  int32_t ns = -1;
  EXPECT_EQ(kelvraOS_clockGetTime(CLOCK_REALTIME, &ms, &ns), 1);
  // Shows that the unit is milliseconds; the same time in seconds would be about a thousand times
  // smaller.
  EXPECT_GT(ms, int64_t{1600000000000});
  EXPECT_GE(ns, 0);
  EXPECT_LT(ns, 1000000);
  // There is no clock with this id; the failure sets both outputs to 0 instead of leaving the
  // earlier reading.
  EXPECT_EQ(kelvraOS_clockGetTime(12345, &ms, &ns), 0);
  EXPECT_EQ(ms, 0);
  EXPECT_EQ(ns, 0);
  EXPECT_EQ(kelvraOS_clockGetResolution(CLOCK_MONOTONIC, &ms, &ns), 1);
  EXPECT_EQ(ms, 0);
  EXPECT_GT(ns, 0);
  EXPECT_EQ(kelvraOS_clockGetResolution(12345, &ms, &ns), 0);
  EXPECT_EQ(ns, 0);
}

TEST(OsMutex, PriorityInheritance) {
  pthread_mutex_t mutex;
  // Garbage in the memory shows that the initialisation does not depend on a zeroed mutex.
  memset(&mutex, 0x5A, sizeof mutex);
  ASSERT_EQ(kelvraOS_mutexInit(&mutex), 1);
  // The shift binds before the mask, so this tests the single bit 32 in glibc's own mutex field.
  EXPECT_NE(mutex.__data.__kind & PTHREAD_PRIO_INHERIT << 5, 0) << "glibc's PI kind bit";
  ASSERT_EQ(pthread_mutex_lock(&mutex), 0);
  // Even the owner gets EBUSY, so the mutex is not recursive.
  EXPECT_EQ(pthread_mutex_trylock(&mutex), EBUSY);
  EXPECT_NE(kelvraOS_mutexDestroy(&mutex), 0) << "a locked mutex is not destroyed";
  ASSERT_EQ(pthread_mutex_unlock(&mutex), 0);
  EXPECT_EQ(kelvraOS_mutexDestroy(&mutex), 0);
}

// ----- signals -----

namespace {

// Atomic, because a signal handler changes it and the test reads it.
std::atomic<int> usr1Count{0};
void countUsr1(int) { ++usr1Count; }

// Shared by the reading thread and the test, which has to keep it alive until the join.
struct BlockedRead {
  int fd;
  std::atomic<bool> entered{false};
  std::atomic<bool> done{false};
  ssize_t result = 0;
  int error = 0;
};

void* readBlocking(void* argument) {
  BlockedRead* blocked = static_cast<BlockedRead*>(argument);
  char byte;
  blocked->entered = true;
  blocked->result = read(blocked->fd, &byte, 1);
  blocked->error = errno;
  // Set last, so a test that sees it also sees the result and the error stored before it.
  blocked->done = true;
  return nullptr;
}

}  // namespace

TEST(OsSignal, WakeupSignalEndsABlockedRead) {
  struct sigaction installed;
  ASSERT_EQ(sigaction(SIGRTMAX - 3, nullptr, &installed), 0);
  EXPECT_NE(installed.sa_handler, SIG_DFL);
  // With SA_RESTART the kernel would resume the read after the handler, and the signal could not
  // end it.
  EXPECT_EQ(installed.sa_flags & SA_RESTART, 0);
  EXPECT_EQ(kelvraOS_wakeupSignal(), SIGRTMAX - 3);

  int pipeFds[2];
  // Nothing is written and the writing end stays open, so neither data nor end of file can end the
  // read; the signal has to.
  ASSERT_EQ(pipe(pipeFds), 0);
  BlockedRead blocked;
  blocked.fd = pipeFds[0];
  PlatformThread record;
  ASSERT_EQ(kelvraOS_threadCreate(&record, "reader", 0, kStack, readBlocking, &blocked, SCHED_OTHER), 1);
  ASSERT_TRUE(eventually([&] { return blocked.entered.load(); }));
  // The signal may come before the read blocks: send it until the read has ended.
  ASSERT_TRUE(eventually([&] {
    // Once the read is done the thread may be ending, so no further signal is sent and no result
    // is expected of it.
    if (!blocked.done) {
      EXPECT_EQ(kelvraOS_threadInterrupt(&record), 1);
    }
    return blocked.done.load();
  }));
  EXPECT_EQ(blocked.result, -1);
  EXPECT_EQ(blocked.error, EINTR);
  EXPECT_EQ(kelvraOS_threadJoin(&record, -1), 1);
  kelvraOS_threadRelease(&record);
  close(pipeFds[0]);
  close(pipeFds[1]);
}

TEST(OsSignal, HandlerWithEverySignalBlockedAndNoRestart) {
  ASSERT_EQ(kelvraOS_setSignalHandler(countUsr1, SIGUSR1), 1);
  struct sigaction installed;
  ASSERT_EQ(sigaction(SIGUSR1, nullptr, &installed), 0);
  EXPECT_EQ(installed.sa_handler, countUsr1);
  EXPECT_EQ(installed.sa_flags & SA_RESTART, 0);
  // While the handler runs other signals are held back; SIGINT and the wake-up signal are checked
  // as samples.
  EXPECT_EQ(sigismember(&installed.sa_mask, SIGINT), 1);
  EXPECT_EQ(sigismember(&installed.sa_mask, SIGRTMAX - 3), 1);

  PlatformThread self;
  ASSERT_EQ(kelvraOS_threadCreate(&self, "self", 0, 0, nullptr, nullptr, SCHED_OTHER), 1);
  // Ties the record to the test's own thread, so the signal below is sent to the caller.
  ASSERT_EQ(kelvraOS_threadAttach(&self, SCHED_OTHER), 1);
  usr1Count = 0;
  EXPECT_EQ(kelvraOS_threadSignal(&self, SIGUSR1), 1);
  // A signal a thread sends to itself is handled before the sending call returns, so no waiting is
  // needed.
  EXPECT_EQ(usr1Count, 1);
  // No such signal number exists, so nothing is sent and the error code ends up in errno.
  EXPECT_EQ(kelvraOS_threadSignal(&self, 12345), 0);
  EXPECT_EQ(errno, EINVAL);

  EXPECT_EQ(kelvraOS_resetSignalHandler(SIGUSR1), 1);
  ASSERT_EQ(sigaction(SIGUSR1, nullptr, &installed), 0);
  EXPECT_EQ(installed.sa_handler, SIG_DFL);
  kelvraOS_threadDetach(&self);
  kelvraOS_threadRelease(&self);
}

// ----- affinity and start-up -----

TEST(OsAffinity, VmCpuIsWhereTheInitialThreadRuns) {
  ASSERT_GE(kelvraOS_vmCpu, 0);
  EXPECT_TRUE(CPU_ISSET(kelvraOS_vmCpu, &originalCpus));
  cpu_set_t set;
  // A null record means the calling thread.
  EXPECT_EQ(kelvraOS_getAffinity(nullptr, &set), 1);
  EXPECT_EQ(CPU_COUNT(&set), 1);
  EXPECT_TRUE(CPU_ISSET(kelvraOS_vmCpu, &set));
  // The mask holds one CPU, so the thread cannot have moved since the set-up.
  EXPECT_EQ(sched_getcpu(), kelvraOS_vmCpu);
}

TEST(OsAffinity, RestoreAndPinAThread) {
  Gate gate;
  PlatformThread record;
  ASSERT_EQ(kelvraOS_threadCreate(&record, "restored", 0, kStack, waitAtGate, &gate, SCHED_OTHER), 1);
  // The body is running, so the start-up that pins the thread is over and cannot undo the restored
  // set.
  ASSERT_TRUE(eventually([&] { return gate.entered.load(); }));
  cpu_set_t set;
  EXPECT_EQ(kelvraOS_threadRestoreAffinity(&record), 1);
  EXPECT_EQ(kelvraOS_getAffinity(&record, &set), 1);
  // Restoring gives back the CPUs the process had at its start, not every CPU of the machine.
  EXPECT_TRUE(CPU_EQUAL(&set, &originalCpus));
  EXPECT_EQ(kelvraOS_threadPinToVmCpu(&record), 1);
  EXPECT_EQ(kelvraOS_getAffinity(&record, &set), 1);
  EXPECT_EQ(CPU_COUNT(&set), 1);
  gate.open = true;
  kelvraOS_threadJoin(&record, -1);
  kelvraOS_threadRelease(&record);
}

namespace {
int affinityCalls = 0;
// Fails with EINVAL on the first call and ENOSYS on later ones, so the counter has to be 0 before
// the test starts.
int failAffinity(pid_t, size_t, const cpu_set_t*) {
  ++affinityCalls;
  errno = affinityCalls == 1 ? EINVAL : ENOSYS;
  return -1;
}
}  // namespace

TEST(OsAffinity, EnosysSwitchesTheSupportOffForGood) {
  auto saved = kelvraOS_seams.schedSetAffinity;
  kelvraOS_seams.schedSetAffinity = failAffinity;
  affinityCalls = 0;
  cpu_set_t set;
  CPU_ZERO(&set);
  CPU_SET(kelvraOS_vmCpu, &set);
  EXPECT_EQ(kelvraOS_setAffinity(nullptr, &set), 0) << "EINVAL is a failure";
  EXPECT_EQ(kelvraOS_affinitySupported, 1);
  // ENOSYS means the kernel has no such call. That counts as success and turns the support flag
  // off, so pinning and restoring below succeed without reaching the seam.
  EXPECT_EQ(kelvraOS_setAffinity(nullptr, &set), 1) << "ENOSYS counts as success";
  EXPECT_EQ(kelvraOS_affinitySupported, 0);
  EXPECT_EQ(kelvraOS_threadPinToVmCpu(nullptr), 1);
  EXPECT_EQ(kelvraOS_threadRestoreAffinity(nullptr), 1);
  EXPECT_EQ(affinityCalls, 2) << "no call once the support is off";
  kelvraOS_seams.schedSetAffinity = saved;
  // Turns the support on again; without it later tests would find pinning without effect. The real
  // call is put back first.
  EXPECT_EQ(kelvraOS_initThreads(), 1);
  EXPECT_EQ(kelvraOS_affinitySupported, 1);
}

TEST(OsStartup, PolicyNames) {
  struct Case { const char* name; int32_t policy; };
  const Case cases[] = {{"FIFO", SCHED_FIFO}, {"RR", SCHED_RR}, {"OTHER", SCHED_OTHER}};
  for (const Case& c : cases) {
    EXPECT_EQ(kelvraOS_policyByName(c.name), c.policy) << c.name;
  }
  testing::internal::CaptureStderr();
  // Names are matched with their case, and an unknown one gives -1, which none of the three
  // policies uses.
  EXPECT_EQ(kelvraOS_policyByName("fifo"), -1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "** ERROR: Scheduling policy for string fifo not found\n");
}

TEST(OsStartup, MathSetsDoublePrecision) {
  // Starting from extended precision makes the change visible; the expected word differs from the
  // default in the precision bits alone, so the exception masks have to survive.
  fpu_control_t extended = _FPU_DEFAULT;   // extended precision, all exceptions masked
  _FPU_SETCW(extended);
  EXPECT_EQ(kelvraOS_initMath(), 1);
  EXPECT_EQ(fpuWord(), (_FPU_DEFAULT & ~_FPU_EXTENDED) | _FPU_DOUBLE);
  kelvraOS_doneThreads();
}
