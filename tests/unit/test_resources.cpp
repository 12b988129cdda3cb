/*
 * Exercises the registry that records handles by kind, each with a release function, a data word
 * and the place of registration. Removing an entry calls its release function and passes the
 * result back; entries still live at shutdown are released by the final report. The registry is
 * shared by the whole process and moves through states from initialisation to done, so the fixture
 * opens it before each test and closes it afterwards unless the test has done so. Tests observe it
 * through a counting release function, a walk over the live entries, the last-error values and
 * captured stderr.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "kelvra_os.h"
#include "kelvra_resources.h"
#include "kelvra_threads.h"

namespace {

// Release function that records its calls; returns handle + data so results can be told apart.
std::atomic<int> releaseCalls;
std::atomic<int64_t> lastHandle, lastData;
// The sum makes the caller's result checkable: handle 40 with data 2 returns 42. The counters are
// atomic because some tests release from several threads.
int64_t countingRelease(int64_t handle, int64_t data) {
  releaseCalls++;
  lastHandle = handle;
  lastData = data;
  return handle + data;
}

// The callback is a lambda without captures, so it collects into a static vector that is cleared
// on each call. Call it from one thread at a time, as the tests do after joining theirs.
std::vector<int64_t> liveHandles(int32_t kind) {
  static std::vector<int64_t> seen;
  seen.clear();
  kelvraResources_forEach(kind, [](int64_t h, int64_t, ResourceReleaseFunction) {
    seen.push_back(h);
  });
  return seen;
}

// Starts each test with an open registry, a zero call count and the report variable unset,
// whatever the environment of the test run holds.
class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    unsetenv("KELVRA_SHOW_RESOURCES");
    releaseCalls = 0;
    kelvraResources_init();
  }
  void TearDown() override {
    // Some tests close the registry themselves, and then there is nothing left to finish.
    if (kelvraResources_state() != RESOURCES_UNINITIALIZED) kelvraResources_done();
  }
};

}  // namespace

TEST_F(ResourcesTest, DoubleReleaseOfAFileSetsLastError) {
  int fd = open("/dev/null", O_RDONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(kelvraResources_addBasic(fd, RESOURCE_FILE, kelvraResources_releaseFile, 0, __FILE__,
                                     __LINE__), 1);
  EXPECT_EQ(kelvraResources_removeBasic(fd, RESOURCE_FILE), 1);   // the close result
  EXPECT_EQ(fcntl(fd, F_GETFD), -1);                                // really closed
  // A value planted to show that the failed release resets errno and does not merely leave it
  // alone.
  errno = 77;
  EXPECT_EQ(kelvraResources_removeBasic(fd, RESOURCE_FILE), 0);
  EXPECT_EQ(errno, 0);
  EXPECT_EQ(kelvraOS_getLastErrorCode(), 9u);
  EXPECT_EQ(std::string(kelvraOS_getLastErrorMessage()),
            "Resource " + std::to_string(fd) + " of type 'file' not allocated or already freed");
}

// For three kinds an unknown handle gives 0 and a last-error message; for semaphores and memory it
// halts the VM. The death checks run in a child process, so the registry of the test itself
// survives them.
TEST_F(ResourcesTest, UnknownHandlesOfFileDirAndSocketAreErrorsOthersHalt) {
  struct Case { int32_t kind; const char* name; };
  const Case soft[] = {{RESOURCE_FILE, "file"}, {RESOURCE_DIR, "dir"}, {RESOURCE_SOCKET, "socket"}};
  for (const Case& c : soft) {
    EXPECT_EQ(kelvraResources_removeBasic(-5, c.kind), 0);
    EXPECT_EQ(kelvraOS_getLastErrorCode(), 9u);
    EXPECT_EQ(std::string(kelvraOS_getLastErrorMessage()),
              std::string("Resource -5 of type '") + c.name + "' not allocated or already freed");
  }
  EXPECT_DEATH(kelvraResources_removeBasic(12345, RESOURCE_SEMAPHORE),
               "INTERNAL ERROR: Resource 12345 of type 'semaphore' not allocated or already "
               "freed!");
  // The address of a local variable was not registered as memory, so freeing it must halt before
  // it reaches the allocator.
  int local;
  EXPECT_DEATH(kelvraResources_freeBasic(&local), "of type 'memory' not allocated");
}

TEST_F(ResourcesTest, ReleaseReturnsTheReleaseResultAndDataWord) {
  ASSERT_EQ(kelvraResources_addBasic(40, RESOURCE_SIGNAL, countingRelease, 2, "T", 1), 1);
  EXPECT_EQ(kelvraResources_getData(40, RESOURCE_SIGNAL), 2);
  EXPECT_EQ(kelvraResources_getData(40, RESOURCE_SEMAPHORE), 0);   // kinds are separate
  EXPECT_EQ(kelvraResources_removeBasic(40, RESOURCE_SIGNAL), 42);
  EXPECT_EQ(releaseCalls, 1);
  // A removed entry reads as 0, the same as one of another kind, so 0 alone does not tell an
  // absent entry from one with data 0.
  EXPECT_EQ(kelvraResources_getData(40, RESOURCE_SIGNAL), 0);
}

TEST_F(ResourcesTest, RecycledEntriesMatchNewRegistrationsOnly) {
  // Handle 5 released, its entry recycled for handle 7, then 5 registered again (a reused
  // descriptor): every lookup finds the live registration of its own handle.
  ASSERT_EQ(kelvraResources_addBasic(5, RESOURCE_SOCKET, countingRelease, 1, "T", 1), 1);
  // The results identify the registration that was released: 5 + 1 here, later 5 + 3 = 8 and 7 + 2
  // = 9. A stale match on the first registration of handle 5 would give 6 again.
  EXPECT_EQ(kelvraResources_removeBasic(5, RESOURCE_SOCKET), 6);
  ASSERT_EQ(kelvraResources_addBasic(7, RESOURCE_SOCKET, countingRelease, 2, "T", 2), 1);
  ASSERT_EQ(kelvraResources_addBasic(5, RESOURCE_SOCKET, countingRelease, 3, "T", 3), 1);
  EXPECT_EQ(liveHandles(RESOURCE_SOCKET), (std::vector<int64_t>{5, 7}));   // newest first
  EXPECT_EQ(kelvraResources_getData(5, RESOURCE_SOCKET), 3);
  EXPECT_EQ(kelvraResources_getData(7, RESOURCE_SOCKET), 2);
  EXPECT_EQ(kelvraResources_removeBasic(5, RESOURCE_SOCKET), 8);
  EXPECT_EQ(liveHandles(RESOURCE_SOCKET), (std::vector<int64_t>{7}));
  EXPECT_EQ(kelvraResources_removeBasic(7, RESOURCE_SOCKET), 9);
  // Counts registrations, not live entries, so it is 3 although the list is empty by now.
  EXPECT_EQ(kelvraResources_creationCount(RESOURCE_SOCKET), 3);
}

// Uses sockets because the losing threads find the handle gone, and for this kind that returns 0
// instead of halting.
TEST_F(ResourcesTest, RacingReleasersCallTheReleaseFunctionOnce) {
  constexpr int ROUNDS = 200;
  constexpr int THREADS = 4;
  for (int round = 0; round < ROUNDS; ++round) {
    releaseCalls = 0;
    ASSERT_EQ(kelvraResources_addBasic(1000 + round, RESOURCE_SOCKET, countingRelease, 0, "T", 1),
              1);
    std::atomic<int> ready{0};
    std::atomic<int64_t> sum{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t) {
      threads.emplace_back([&] {
        ready++;
        // Spins until all four threads have arrived, so that their removals overlap as closely as
        // possible.
        while (ready.load() < THREADS) {
        }
        sum += kelvraResources_removeBasic(1000 + round, RESOURCE_SOCKET);
      });
    }
    for (std::thread& t : threads) t.join();
    ASSERT_EQ(releaseCalls.load(), 1) << "round " << round;
    // The winner gets the handle plus data 0 and the three others get 0, so the sum equals the
    // handle only if exactly one release took effect.
    ASSERT_EQ(sum.load(), 1000 + round);
  }
}

TEST_F(ResourcesTest, ConcurrentRegistrationAndReleaseKeepEveryEntry) {
  constexpr int THREADS = 4;
  constexpr int PER_THREAD = 500;
  std::vector<std::thread> threads;
  for (int t = 0; t < THREADS; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < PER_THREAD; ++i) {
        // Each thread has its own range of handles, since i stays below 100000; the threads
        // compete for the registry, not for the same entry.
        int64_t h = t * 100000 + i;
        ASSERT_EQ(kelvraResources_addBasic(h, RESOURCE_WAKEUPHANDLE, countingRelease, 1, "T", i),
                  1);
        if (i % 2 == 0) {
          ASSERT_EQ(kelvraResources_removeBasic(h, RESOURCE_WAKEUPHANDLE), h + 1);
        }
      }
    });
  }
  for (std::thread& t : threads) t.join();
  // Each thread removes its 250 even entries, which leaves 4 * 250 = 1000 live, while the creation
  // count stays at 2000.
  EXPECT_EQ(liveHandles(RESOURCE_WAKEUPHANDLE).size(), size_t{THREADS * PER_THREAD / 2});
  EXPECT_EQ(kelvraResources_creationCount(RESOURCE_WAKEUPHANDLE), THREADS * PER_THREAD);
}

TEST_F(ResourcesTest, ReportListsLeaksAndCountsPerKind) {
  // Set after the registry was initialised and still effective, so the variable is looked up later
  // than that.
  setenv("KELVRA_SHOW_RESOURCES", "", 1);   // present, even though empty
  void* heap = kelvraResources_mallocHeapMemory(4096, "VM", 10);
  void* kept = kelvraResources_mallocBasic(100, "TESTTAG", 42);
  void* freed = kelvraResources_mallocBasic(8, "TESTTAG", 43);
  ASSERT_NE(heap, nullptr);
  ASSERT_NE(kept, nullptr);
  ASSERT_NE(freed, nullptr);
  EXPECT_EQ(kelvraResources_freeBasic(freed), 0);
  // A negative handle and negative data are ordinary values and must appear with their sign in the
  // report.
  ASSERT_EQ(kelvraResources_addBasic(-3, RESOURCE_SIGNAL, countingRelease, -9, "sig.cpp", 7), 1);

  testing::internal::CaptureStderr();
  kelvraResources_report(14);
  EXPECT_EQ(kelvraResources_state(), RESOURCES_DONE);
  EXPECT_EQ(releaseCalls, 0);   // report(14) finishes only the empty kind 14
  // Reports and releases the remaining kinds, then returns the registry to its uninitialised
  // state.
  kelvraResources_done();
  std::string out = testing::internal::GetCapturedStderr();
  EXPECT_EQ(releaseCalls, 1);   // the leaked signal handler was released by the report

  const std::string signalLeak =
      "*** warning: Resource not explictly freed by the application: type 'signal' data '-9' "
      "allocated at sig.cpp:7\n";
  const std::string signalCount =
      "        1 creations of resource (len     1, malloced     1) 'signal'\n";
  const std::string memoryLeak =
      "*** warning: Resource not explictly freed by the application: type 'memory' data '100' "
      "allocated at TESTTAG:42\n";
  // Both allocations count, although one was freed and only the other is listed as a leak.
  const std::string memoryCount =
      "        2 creations of resource (len     2, malloced     2) 'memory'\n";
  // The heap block was not freed either, but this kind gets only its count and no warning.
  const std::string heapCount =
      "        1 creations of resource (len     1, malloced     1) 'Java heap memory'\n";
  // The comparison is exact: within a kind, leaks come before the count, and kinds without
  // registrations print nothing.
  EXPECT_EQ(out, signalLeak + signalCount + memoryLeak + memoryCount + heapCount);
  EXPECT_EQ(kelvraResources_state(), RESOURCES_UNINITIALIZED);
}

TEST_F(ResourcesTest, ReportWithoutTheVariablePrintsNothingButReleases) {
  ASSERT_EQ(kelvraResources_addBasic(1, RESOURCE_THREAD, countingRelease, 0, "T", 1), 1);
  ASSERT_NE(kelvraResources_mallocBasic(10, "T", 2), nullptr);
  testing::internal::CaptureStderr();
  kelvraResources_done();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // Only the thread entry uses the counting function; the leaked memory block has a release
  // function of its own.
  EXPECT_EQ(releaseCalls, 1);
}

TEST_F(ResourcesTest, DumpListsLiveEntriesExceptHeapMemory) {
  void* p = kelvraResources_mallocBasic(64, "T", 7);
  void* heap = kelvraResources_mallocHeapMemory(32, "VM", 8);
  ASSERT_NE(p, nullptr);
  ASSERT_NE(heap, nullptr);
  testing::internal::CaptureStderr();
  // Prints although the variable is unset, since the dump does not depend on it.
  kelvraResources_dump();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Resource: type 'memory'  data '64' allocated at T:7\n");
  EXPECT_EQ(kelvraResources_freeBasic(p), 0);
  EXPECT_EQ(kelvraResources_freeHeapMemory(heap), 0);
}

TEST_F(ResourcesTest, TrackedAllocation) {
  auto* p = static_cast<uint8_t*>(kelvraResources_callocBasic(10, 4, "T", 1));
  ASSERT_NE(p, nullptr);
  for (int i = 0; i < 40; ++i) EXPECT_EQ(p[i], 0);
  EXPECT_EQ(kelvraResources_getData(reinterpret_cast<intptr_t>(p), RESOURCE_MEMORY), 40);
  // The product is 2 to the power of 64 on a 64-bit platform and would wrap to 0, so it has to be
  // checked before allocating.
  EXPECT_EQ(kelvraResources_callocBasic(SIZE_MAX / 2 + 1, 2, "T", 2), nullptr);   // overflow

  for (int i = 0; i < 40; ++i) p[i] = static_cast<uint8_t>(i);
  // Shrinks from 40 to 8 bytes. The first 8 bytes keep their contents, and the registration is
  // replaced, so only the new address with data 8 stays live.
  auto* q = static_cast<uint8_t*>(kelvraResources_reallocBasic(p, 40, 8, "T", 3));
  ASSERT_NE(q, nullptr);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(q[i], i);
  EXPECT_EQ(kelvraResources_getData(reinterpret_cast<intptr_t>(q), RESOURCE_MEMORY), 8);
  EXPECT_EQ(liveHandles(RESOURCE_MEMORY), (std::vector<int64_t>{reinterpret_cast<intptr_t>(q)}));

  void* r = kelvraResources_reallocBasic(nullptr, 0, 16, "T", 4);   // as mallocBasic
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(kelvraResources_getData(reinterpret_cast<intptr_t>(r), RESOURCE_MEMORY), 16);
  EXPECT_EQ(kelvraResources_freeBasic(q), 0);
  EXPECT_EQ(kelvraResources_freeBasic(r), 0);

  testing::internal::CaptureStderr();
  // Null is tolerated with a warning and result 0, unlike an unregistered address, which halts.
  EXPECT_EQ(kelvraResources_freeBasic(nullptr), 0);
  EXPECT_EQ(kelvraResources_freeHeapMemory(nullptr), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "*** warning: free() called with NULL argument\n"
            "*** warning: free() called with NULL argument\n");
}

// Uses a thread context built by hand, of which only the state is set. Each call must leave that
// state as it found it, whether the caller is inside or outside the VM.
TEST_F(ResourcesTest, VariantsKeepTheCallersVmState) {
  ThreadContext ctx{};
  ctx.state = THREAD_IN_VM;
  void* p = kelvraResources_mallocInVM(&ctx, 24, "THREADS", 1);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(ctx.state, THREAD_IN_VM);
  EXPECT_EQ(kelvraResources_state(), RESOURCES_VMRUNNING);   // first in-VM registration
  EXPECT_EQ(kelvraResources_freeInVM(&ctx, p), 0);
  EXPECT_EQ(ctx.state, THREAD_IN_VM);

  ctx.state = THREAD_OUTSIDE_VM;   // native code of a VM thread
  void* q = kelvraResources_calloc(&ctx, 3, 8, "THREADS", 2);
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(ctx.state, THREAD_OUTSIDE_VM);
  EXPECT_EQ(kelvraResources_getData(reinterpret_cast<intptr_t>(q), RESOURCE_MEMORY), 24);
  EXPECT_EQ(kelvraResources_free(&ctx, q), 0);
  EXPECT_EQ(ctx.state, THREAD_OUTSIDE_VM);

  ctx.state = THREAD_IN_VM;
  // Sets a budget of 8192 bytes. The first block takes 4096 of them, so a further 8192 must fail
  // with null and without halting.
  ASSERT_EQ(KelvraGenericMemory_initMemoryForExecution(8192), 1);
  void* code = kelvraResources_allocExecutable(&ctx, 4096, "T", 3);
  ASSERT_NE(code, nullptr);
  EXPECT_EQ(kelvraResources_allocExecutable(&ctx, 8192, "T", 4), nullptr);   // over the budget
  EXPECT_EQ(kelvraResources_getData(reinterpret_cast<intptr_t>(code), RESOURCE_EXECUTABLE), 4096);
  EXPECT_EQ(kelvraResources_freeExecutable(&ctx, code), 1);
  EXPECT_EQ(ctx.state, THREAD_IN_VM);
}

// Walks the registry through its states. Each halt happens in a child process, so the state of the
// test process changes only through the direct calls in between.
TEST_F(ResourcesTest, LifeCycleHalts) {
  EXPECT_DEATH(kelvraResources_init(), "INTERNAL ERROR: resources already initialized!");
  kelvraResources_report(14);
  ThreadContext ctx{};
  EXPECT_DEATH(kelvraResources_addInVM(&ctx, 1, RESOURCE_SIGNAL, countingRelease, 0, "T", 1),
               "INTERNAL ERROR: resources management must be in state INITIALIZED or VMRUNNING!");
  // Basic registrations still work after the first report.
  EXPECT_EQ(kelvraResources_addBasic(1, RESOURCE_SIGNAL, countingRelease, 0, "T", 1), 1);
  // Releases the late registration and leaves the registry uninitialised, a state in which even a
  // report halts.
  kelvraResources_done();
  EXPECT_EQ(releaseCalls, 1);
  EXPECT_DEATH(kelvraResources_report(0),
               "resources management must be in state INITIALIZED, VMRUNNING, or VMSTOPPED!");
}
