// The VM lifecycle through its stages: arena, staged configuration with its clamps and messages,
// heap reservation, start-stage failures, exit statuses and the exit reports.
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kelvra_resources.h"
#include "kelvra_threads.h"
#include "kelvra_vm.h"

namespace {

// Google Test calls SetUp of a registered environment once, after main starts and before the first
// test runs, so the fixtures and plain tests below find the resources layer ready. The framework
// takes ownership of the object and deletes it.
class ResourcesEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { kelvraResources_init(); }
};
::testing::Environment* const resourcesEnvironment =
    ::testing::AddGlobalTestEnvironment(new ResourcesEnvironment);

// A VM record as creation leaves it before configuration, with the launcher's configuration and
// no option parser.
class VmTest : public ::testing::Test {
 protected:
  // The order matters: the record is zeroed and initialised first, then the configuration embedded
  // in it, and the default arguments come last because they are derived from that configuration. A
  // test that changes vm->config afterwards does not change args.
  void SetUp() override {
    vm = static_cast<VmRecord*>(calloc(1, sizeof(VmRecord)));
    kelvraVM_initRecord(vm);
    kelvraConfig_init(&vm->config);
    // With no parser, stage 1 takes its limits from vm->config, which is how the tests below feed
    // values in. Tests of the parser path set this pointer themselves.
    vm->config.parseArguments = nullptr;
    kelvraVM_defaultArguments(&args, &vm->config, 3, argv);
  }
  // The arena and the configuration live inside the record, so what they own has to be released
  // before the record itself is freed.
  void TearDown() override {
    // A mapping exists only after stage 7 has reserved one. The start stays null when the stage
    // never ran or its mapping failed, and then there is nothing to unmap.
    if (vm->heapReservationStart != nullptr) {
      munmap(vm->heapReservationStart, vm->heapReservationEnd - vm->heapReservationStart);
    }
    // A null release point means no chunk is kept, so the arena is emptied whatever the test
    // allocated from it.
    kelvraVM_arenaReleaseTo(nullptr, &vm->arena);
    kelvraResources_freeBasic(vm->config.priorityMap);
    free(vm);
  }
  // Runs a stage with standard error captured.
  int32_t stage(int32_t number, std::string* err) {
    ::testing::internal::CaptureStderr();
    // The stage runs against the fixture's record and args, so stages called one after another in
    // a test see each other's results.
    const int32_t result = kelvraVM_configureStage(vm, number, &args);
    *err = ::testing::internal::GetCapturedStderr();
    return result;
  }

  // The arguments are writable arrays because argv has the type char*[], which string literals
  // cannot fill in C++. The closing null entry of argv is not counted in the argc of 3.
  char program[16] = "kelvravm";
  char first[16] = "Main";
  char second[16] = "arg";
  char* argv[4] = {program, first, second, nullptr};
  VmRecord* vm = nullptr;
  ParsedArguments args{};
};

// ---- the arena ----------------------------------------------------------------------------------

TEST_F(VmTest, ArenaChunksAreZeroedAlignedAndCountedWithTheirHeader) {
  // The lengths sit around the 16-byte alignment: 1 and 15 need padding, 16 is exact, 100 lies
  // between multiples and 4096 is a larger request. Padding must not show in the accounting, which
  // is exactly the length plus the overhead.
  VmArena& arena = vm->arena;
  for (int64_t length : {1, 15, 16, 100, 4096}) {
    const int64_t before = arena.allocated;
    auto* memory = static_cast<uint8_t*>(kelvraVM_arenaAlloc(&arena, length, 0));
    ASSERT_NE(memory, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(memory) % 16, 0u) << length;
    for (int64_t i = 0; i < length; i++) ASSERT_EQ(memory[i], 0) << length;
    memset(memory, 0xab, (size_t)length);   // the whole request is usable
    EXPECT_EQ(arena.allocated - before, length + KELVRA_ARENA_OVERHEAD);
    EXPECT_EQ(arena.newest->size, length + KELVRA_ARENA_OVERHEAD);
  }
  EXPECT_EQ(arena.failed, 0);
  EXPECT_EQ(arena.overflow, 0);
}

// A release point is simply the chunk that was newest when it was taken. Releasing to it drops the
// chunks of 1000 and 2000 bytes allocated later and returns their bytes, headers included, to the
// counter, while the point itself and its contents stay.
TEST_F(VmTest, ReleasePointFreesOnlyNewerChunksAndTheirBytes) {
  VmArena& arena = vm->arena;
  auto* kept = static_cast<char*>(kelvraVM_arenaAlloc(&arena, 32, 0));
  strcpy(kept, "kept");
  ArenaChunk* point = arena.newest;
  const int64_t allocatedAtPoint = arena.allocated;
  kelvraVM_arenaAlloc(&arena, 1000, 0);
  kelvraVM_arenaAlloc(&arena, 2000, 0);
  kelvraVM_arenaReleaseTo(point, &arena);
  EXPECT_EQ(arena.newest, point);
  EXPECT_EQ(arena.allocated, allocatedAtPoint);
  EXPECT_STREQ(kept, "kept");
  // Releasing to the newest chunk frees nothing.
  kelvraVM_arenaReleaseTo(point, &arena);
  EXPECT_EQ(arena.allocated, allocatedAtPoint);
}

// Overflow is sticky: after one overflowing request every later one fails and only counts.
TEST_F(VmTest, ArenaOverflowIsStickyAndFailedBytesAreTotalled) {
  // The two requests are made in turn on a fresh arena. The field failed is the total expected
  // after both, and secondSucceeds also serves for the first request, since in each of these cases
  // the two succeed or fail together.
  struct Case {
    const char* name;
    int64_t first, second;
    int32_t overflow;
    int64_t failed;
    bool secondSucceeds;
  };
  // The 76 is the second request of 20 bytes plus 56 bytes of overhead, refused only because the
  // first one overflowed. A first request whose total cannot be represented, or whose length is
  // negative, contributes -1, so the total is -1 + 76 = 75. INT32_MAX can still be added to 56 and
  // is counted in full, although the chunk is refused.
  const Case cases[] = {
      {"plain requests", 10, 20, 0, 0, true},
      {"length + header overflows", INT64_MAX, 20, 1, -1 + 76, false},
      {"chunk above 2^31-1", (int64_t)INT32_MAX, 20, 1, (int64_t)INT32_MAX + 56 + 76, false},
      {"negative length", -1, 20, 1, -1 + 76, false},
  };
  for (const Case& c : cases) {
    VmArena arena{};
    void* a = kelvraVM_arenaAlloc(&arena, c.first, 0);
    void* b = kelvraVM_arenaAlloc(&arena, c.second, 0);
    EXPECT_EQ(arena.overflow, c.overflow) << c.name;
    EXPECT_EQ(arena.failed, c.failed) << c.name;
    EXPECT_EQ(b != nullptr, c.secondSucceeds) << c.name;
    EXPECT_EQ(a != nullptr, c.secondSucceeds) << c.name;
    // Releasing must also work on an arena in which no request succeeded, where there is no chunk
    // to free.
    kelvraVM_arenaReleaseTo(nullptr, &arena);
    EXPECT_EQ(arena.newest, nullptr) << c.name;
  }
}

// The result has to be a copy in the arena that is charged at its exact size. An unset variable
// must give null and leave the counter where it was, so a lookup that finds nothing costs no arena
// memory.
TEST_F(VmTest, ArenaGetenvCopiesTheValueAndLeavesNoProbe) {
  // The long value shows that a length of 5000 characters comes back whole and is not cut at some
  // fixed buffer size.
  std::string longValue(5000, 'x');
  setenv("KELVRA_TEST_SHORT", "abc", 1);
  setenv("KELVRA_TEST_LONG", longValue.c_str(), 1);
  unsetenv("KELVRA_TEST_UNSET");
  VmArena& arena = vm->arena;
  const char* shortValue = kelvraVM_arenaGetenv(&arena, "KELVRA_TEST_SHORT");
  ASSERT_NE(shortValue, nullptr);
  EXPECT_STREQ(shortValue, "abc");
  EXPECT_EQ(arena.newest->size, 4 + KELVRA_ARENA_OVERHEAD);   // the exact size, not the probe
  const char* longCopy = kelvraVM_arenaGetenv(&arena, "KELVRA_TEST_LONG");
  ASSERT_NE(longCopy, nullptr);
  EXPECT_EQ(std::string(longCopy), longValue);
  const int64_t allocated = arena.allocated;
  EXPECT_EQ(kelvraVM_arenaGetenv(&arena, "KELVRA_TEST_UNSET"), nullptr);
  EXPECT_EQ(arena.allocated, allocated);
  // The first copy is read again after two more lookups, which shows that later calls neither move
  // nor overwrite an earlier result.
  EXPECT_STREQ(shortValue, "abc");
}

// ---- heap reservation -----------------------------------------------------------------------------

TEST(HeapReservation, SizesOfHeapImmortalAndScopedMemory) {
  // The field which selects the size computed: 0 for the initial heap and 1 for the maximum heap.
  // Immortal and scoped memory are added in both cases.
  struct Case {
    int64_t heap, maxHeap, immortal, scoped;
    int32_t which;
    int64_t expected;
  };
  // Memory is rounded up to groups of 256 usable bytes that take 272 each, and 79 bytes are added
  // once. The shipped 2097152 bytes are 8192 groups: 8192 * 272 + 79 = 2228303. Each area is
  // rounded by itself, so 256, 256 and 257 bytes give 1 + 1 + 2 = 4 groups. Negative sizes and
  // overflow give -1.
  const Case cases[] = {
      {2097152, 268435456, 0, 0, 0, 2228303},        // shipped initial heap
      {2097152, 268435456, 0, 0, 1, 285212751},      // shipped maximum heap
      {0, 0, 0, 0, 0, 79},
      {1, 0, 0, 0, 0, 272 + 79},                     // one block still takes a group
      {256, 0, 0, 0, 0, 272 + 79},
      {257, 0, 0, 0, 0, 2 * 272 + 79},
      {256, 0, 256, 257, 0, 4 * 272 + 79},
      {-1, 0, 0, 0, 0, -1},
      {0, 0, -5, 0, 0, -1},
      {0, INT64_MAX, 0, 0, 1, -1},                   // the product overflows
      {0, INT64_MAX / 272 * 255, 0, INT64_MAX / 272 * 255, 1, -1},   // the sum overflows
  };
  for (const Case& c : cases) {
    ApplicationConfig config{};
    config.heapSize = c.heap;
    config.maxHeapSize = c.maxHeap;
    config.immortalMemorySize = c.immortal;
    config.scopedMemorySize = c.scoped;
    EXPECT_EQ(kelvraVM_heapReservationSize(&config, c.which), c.expected)
        << c.heap << " " << c.maxHeap << " " << c.immortal << " " << c.scoped;
  }
  // The tag stacks of the initial threads come on top: two of 16128 + 256 bytes, 128 groups.
  ApplicationConfig config{};
  // The cases above leave the thread count at zero and so contain no tag stacks. Here both heap
  // sizes are zero, so the stacks are the whole content and both kinds of size agree: 2 * 16384 =
  // 32768 bytes, or 128 groups of 256.
  config.initialThreads = 2;
  config.javaStackSize = 16128;
  EXPECT_EQ(kelvraVM_heapReservationSize(&config, 0), 128 * 272 + 79);
  EXPECT_EQ(kelvraVM_heapReservationSize(&config, 1), 128 * 272 + 79);
}

// The maximum is reserved at once, and heapInitialEnd marks how much of it belongs to the initial
// heap. The tag stacks are part of both distances, whereas initialHeapBytes holds the configured
// size without group overhead or stacks.
TEST_F(VmTest, ShippedHeapIsReservedInOneMapping) {
  std::string err;
  ASSERT_EQ(stage(7, &err), 0) << err;
  EXPECT_EQ(err, "");
  // The shipped heap, and the tag stacks of the nine initial threads: 9 * (16384 + 256) bytes, 585
  // groups of eight blocks.
  const int64_t tagStacks = 585 * 272;
  EXPECT_EQ(vm->heapReservationEnd - vm->heapReservationStart, 285212751 + tagStacks);
  EXPECT_EQ(vm->heapInitialEnd - vm->heapReservationStart, 2228303 + tagStacks);
  EXPECT_EQ(vm->initialHeapBytes, 2097152);
  // The index is the reservation's size minus one, so this touches its last byte. A mapping
  // shorter than the recorded end would fault here.
  vm->heapReservationStart[285212750 + tagStacks] = 1;   // the whole reservation is writable
}

// A reservation larger than the address space fails with the hint lines; creation then gives 66.
TEST_F(VmTest, FailedHeapReservationGivesOutOfMemoryWithHints) {
  struct Case {
    const char* mainClass;
    const char* variable;
    const char* hints;
  };
  // The hints depend on two things. A configured variable is named whenever there is one. Without
  // a main class the -mx argument is offered as well, and with a main class the Builder argument
  // is offered only when no variable is set.
  const Case cases[] = {
      {nullptr, nullptr, "- setting the -mx argument\n"},
      {"Main", nullptr, "- setting the Kelvra Builder argument -maxHeapSize\n"},
      {"Main", "KELVRAVM_MAXHEAPSIZE", "- setting the environment variable KELVRAVM_MAXHEAPSIZE\n"},
      {nullptr, "KELVRAVM_MAXHEAPSIZE",
       "- setting the environment variable KELVRAVM_MAXHEAPSIZE\n- setting the -mx argument\n"},
  };
  for (const Case& c : cases) {
    vm->mainClass = c.mainClass;
    vm->config.maxHeapSizeVariable = c.variable;
    // 2^47 bytes of heap grow by 272/256 to 136 TiB, more than the 128 TiB a process normally has
    // for user addresses on x86-64 Linux, so the mapping is refused however much memory the
    // machine has.
    vm->config.maxHeapSize = (int64_t)1 << 47;   // 136 TiB of reservation
    const int64_t size = kelvraVM_heapReservationSize(&vm->config, 1);
    std::string err;
    const int32_t result = stage(7, &err);
    EXPECT_EQ(result, 2);
    EXPECT_EQ(kelvraVM_configureStatus(result), 66);
    EXPECT_EQ(err, "** ERROR kelvravm: failed to map " + std::to_string(size) +
                       " bytes of address space for Java heap.\nTo solve this, you may select a "
                       "smaller heap size via\n" +
                       c.hints);
    // The start must stay null after a failure, because TearDown takes a non-null start as a
    // mapping it has to unmap.
    EXPECT_EQ(vm->heapReservationStart, nullptr);
  }
}

// A thread context of stage 6 that could not be allocated is reported as memory the start needed.
TEST_F(VmTest, MemoryCheckReportsFailedThreadContexts) {
  // The bytes needed are those allocated plus those that failed: 1000 + 4096 = 5096. The arena's
  // own failure counter stays zero, so the failed contexts alone are enough to make stage 8 fail.
  vm->arena.allocated = 1000;
  vm->failedContextBytes = 4096;
  std::string err;
  const int32_t result = stage(8, &err);
  EXPECT_EQ(kelvraVM_configureStatus(result), 66);
  EXPECT_EQ(err.rfind("** ERROR kelvravm: insufficient memory for starting up (needed 5096 bytes, "
                      "managed to allocate only 1000) - please reduce configured heap size",
                      0),
            0u)
      << err;
}

// Stage 7 does not stop on a size that cannot be computed. It returns 0 and marks the arena as
// overflowed, and stage 8 turns that mark into the message and the result. Running stage 8 after
// stage 7 is therefore what catches this configuration.
TEST_F(VmTest, OverflowingHeapSizeIsReportedByTheMemoryCheck) {
  vm->config.maxHeapSize = INT64_MAX;
  std::string err;
  ASSERT_EQ(stage(7, &err), 0);
  EXPECT_EQ(vm->arena.overflow, 1);
  const int32_t result = stage(8, &err);
  EXPECT_EQ(kelvraVM_configureStatus(result), 66);
  EXPECT_EQ(err,
            "** ERROR kelvravm: integer overflow while determining heap allocation size - please "
            "reduce configured heap size via Builder option -heapSize, reduce stack sizes or "
            "number of threads or increase free memory on target!\n");
}

TEST_F(VmTest, MemoryCheckReportsFailedArenaBytes) {
  struct Case {
    int64_t failed;
    const char* heapVariable;
    int64_t immortal;
    const char* immortalVariable;
    int32_t result;
    const char* tail;
  };
  // The tail is the part of the message that varies: the variable behind the heap size is named if
  // there is one, and configured immortal memory adds a closing line about its own settings. A
  // null tail means that the check passes and prints nothing.
  const Case cases[] = {
      {0, nullptr, 0, nullptr, 0, nullptr},
      {100, nullptr, 0, nullptr, 2, "-heapSize, reduce"},
      {100, "KELVRAVM_HEAPSIZE", 0, nullptr, 2,
       "-heapSize (or environment variable KELVRAVM_HEAPSIZE), reduce"},
      {100, nullptr, 4096, "KELVRAVM_IMMORTALSIZE", 2,
       "target! Also check settings of -immortalMemorySize (KELVRAVM_IMMORTALSIZE) and "
       "-scopedMemorySize!\n\n"},
  };
  for (const Case& c : cases) {
    // The counters are set by hand, so each case starts from a cleared arena and from zero failed
    // context bytes. The needed amount in the message is then 1000 + 100 = 1100.
    vm->arena = VmArena{};
    vm->arena.allocated = 1000;
    vm->arena.failed = c.failed;
    vm->failedContextBytes = 0;
    vm->config.heapSizeVariable = c.heapVariable;
    vm->config.immortalMemorySize = c.immortal;
    vm->config.immortalMemorySizeVariable = c.immortalVariable;
    std::string err;
    EXPECT_EQ(stage(8, &err), c.result);
    if (c.tail == nullptr) {
      EXPECT_EQ(err, "");
      continue;
    }
    // Finding the text at position 0 is a test for the start of the message. The part after it
    // differs from case to case and is searched for separately below.
    EXPECT_EQ(err.rfind("** ERROR kelvravm: insufficient memory for starting up (needed 1100 bytes, "
                        "managed to allocate only 1000) - please reduce configured heap size via "
                        "Builder option ",
                        0),
              0u)
        << err;
    EXPECT_NE(err.find(c.tail), std::string::npos) << err;
  }
}

// ---- stage 1: arguments and limits -----------------------------------------------------------------

TEST_F(VmTest, LimitsAreClampedWithTheirWarnings) {
  // The first six values are configured, the next six are what stage 1 must leave, in the same
  // order, and warnings is the complete error output. Corrections that print nothing therefore
  // show up as a changed value beside an empty string.
  struct Case {
    int64_t heap, maxHeap, increment;
    int32_t maxThreads, initial, attach;
    int64_t wantHeap, wantMax, wantIncrement;
    int32_t wantMaxThreads, wantInitial, wantAttach;
    const char* warnings;
  };
  // Heap: the size is raised to 65536, then the maximum to at least the size. The increment
  // becomes 0 without a warning when the two are equal, otherwise at least 65536. Threads: the
  // initial count is kept within 1 to 511 and attachable threads to what remains, so 9 initial
  // leave 502 and 500 leave 11. The thread maximum is then silently raised to their sum: 9 + 5 =
  // 14 replaces 10.
  const Case cases[] = {
      {2097152, 268435456, 4194304, 511, 9, 0, 2097152, 268435456, 4194304, 511, 9, 0, ""},
      {1000, 268435456, 4194304, 511, 9, 0, 65536, 268435456, 4194304, 511, 9, 0,
       "** WARNING : heap size 1000 is too small, using min chunk size 65536!\n"},
      {2097152, 0, 4194304, 511, 9, 0, 2097152, 2097152, 0, 511, 9, 0,
       "** WARNING : max heap size 0 less than heap size 2097152, using heap size.\n"},
      {2097152, 2097152, 4194304, 511, 9, 0, 2097152, 2097152, 0, 511, 9, 0, ""},
      {2097152, 4194304, 100, 511, 9, 0, 2097152, 4194304, 65536, 511, 9, 0,
       "** WARNING : heap size increment 100 too small, using 65536!\n"},
      {2097152, 2097152, 0, 600, 9, 0, 2097152, 2097152, 0, 511, 9, 0,
       "** WARNING : max number of threads 600 too large, using 511!\n"},
      {2097152, 2097152, 0, 511, 0, 0, 2097152, 2097152, 0, 511, 1, 0,
       "** WARNING : number of threads is 0. At least one is needed.\n"},
      {2097152, 2097152, 0, 511, 600, 0, 2097152, 2097152, 0, 511, 511, 0,
       "** WARNING : number of threads 600 too large, using 511!\n"},
      {2097152, 2097152, 0, 511, 9, 600, 2097152, 2097152, 0, 511, 9, 502,
       "** WARNING : max number of JNI attachable threads 600 too large, using 502!\n"},
      {2097152, 2097152, 0, 10, 9, 5, 2097152, 2097152, 0, 14, 9, 5, ""},
      {2097152, 2097152, 0, 10, 500, 20, 2097152, 2097152, 0, 511, 500, 11,
       "** WARNING : max number of JNI attachable threads 20 too large, using 11!\n"},
  };
  for (const Case& c : cases) {
    // The six inputs are written again for each case, because the stage stores its corrected
    // values in the same configuration fields and they would otherwise carry over.
    ApplicationConfig& config = vm->config;
    config.heapSize = c.heap;
    config.maxHeapSize = c.maxHeap;
    config.heapIncrement = c.increment;
    config.maxThreads = c.maxThreads;
    config.initialThreads = c.initial;
    config.jniAttachThreads = c.attach;
    std::string err;
    ASSERT_EQ(stage(1, &err), 0);
    EXPECT_EQ(err, c.warnings) << c.heap << " " << c.initial;
    EXPECT_EQ(config.heapSize, c.wantHeap);
    EXPECT_EQ(config.maxHeapSize, c.wantMax);
    EXPECT_EQ(config.heapIncrement, c.wantIncrement) << c.heap << " " << c.maxHeap;
    EXPECT_EQ(config.maxThreads, c.wantMaxThreads) << c.initial << " " << c.attach;
    EXPECT_EQ(config.initialThreads, c.wantInitial);
    EXPECT_EQ(config.jniAttachThreads, c.wantAttach) << c.initial << " " << c.attach;
  }
}

// With no parser, only the program name counts as a VM argument and the remaining two belong to
// the application. The split refers to the caller's argument vector, which is why vmArgv must be
// the same pointer as argv.
TEST_F(VmTest, ArgumentsSplitAtTheFirstApplicationArgument) {
  std::string err;
  ASSERT_EQ(stage(1, &err), 0);
  EXPECT_EQ(vm->vmArgv, argv);
  EXPECT_EQ(vm->vmArgc, 1);
  EXPECT_EQ(vm->appArgc, 2);
  EXPECT_STREQ(vm->appArgv[0], "Main");
  EXPECT_EQ(vm->mainClass, nullptr);   // the launcher names no main class
  EXPECT_EQ(vm->action, 0);
  EXPECT_EQ(vm->vmOutputStream, 1);
  EXPECT_EQ(vm->maxDirectMemory, -1);
  // The three clock fields hold -1 after the record is initialised, and this stage gives them
  // their values.
  EXPECT_EQ(vm->wallClock, 0);
  EXPECT_EQ(vm->schedulerClock, 1);
  EXPECT_EQ(vm->relativeClock, 1);
  EXPECT_GT(vm->startMillis, 0);
  EXPECT_GT(vm->wallMinusMonotonicMs, 0);
}

// The record a test parser fills, and its result.
ParsedArguments parserOutput;
// The parser is a plain function pointer with no argument for a test's own data, so its output and
// result pass through these globals. They keep their values between tests and must be set before a
// stage that calls the parser.
int32_t parserResult;
// The stage passes its argument record in already filled. The canned output replaces the whole
// record, so argv and argc are saved first and put back. Without that the stage would lose the
// real arguments, as the canned record was built with a count of 0 and a null vector.
int32_t testParser(const char* program, ApplicationConfig*, ParsedArguments* parsed) {
  EXPECT_STREQ(program, "kelvravm");
  char** argv = parsed->argv;
  const int32_t argc = parsed->argc;
  *parsed = parserOutput;
  parsed->argv = argv;
  parsed->argc = argc;
  return parserResult;
}

TEST_F(VmTest, ParserResultsAreCopiedBackAndItsFailureEndsTheStage) {
  ApplicationConfig& config = vm->config;
  config.parseArguments = testParser;
  config.enableAssertions = 1;
  config.verifyLoadedClasses = 0;   // as QRM_VERIFY_CLASSES=off leaves it
  // The canned output starts from the defaults, so the fields not set below are valid. It is built
  // after verifyLoadedClasses was cleared, and the test still expects a 1 to be copied back, so
  // that default must not follow the configuration.
  kelvraVM_defaultArguments(&parserOutput, &config, 0, nullptr);
  // Index 2 is where the application's arguments begin: the program and \"Main\" stay with the VM,
  // and of the three arguments only \"arg\" is left, giving counts of 2 and 1.
  parserOutput.firstAppArg = 2;
  parserOutput.mainClass = "pkg/Main";
  parserOutput.maxHeapSize = 8 << 20;
  parserOutput.javaStackSize = 32768;
  parserOutput.enableAssertions = 0;   // never clears a configured 1
  parserOutput.checkedJni = 1;
  parserOutput.vmOutputStream = 2;
  parserOutput.maxDirectMemory = 4096;
  parserResult = 0;
  std::string err;
  ASSERT_EQ(stage(1, &err), 0) << err;
  EXPECT_EQ(config.maxHeapSize, 8 << 20);
  EXPECT_EQ(config.heapSize, 2097152);   // 0 keeps the configured size
  EXPECT_EQ(config.javaStackSize, 32768);
  EXPECT_EQ(config.enableAssertions, 1);
  EXPECT_EQ(config.checkedJni, 1);
  EXPECT_EQ(config.verifyLoadedClasses, 1);   // the parser's value replaces the environment's
  EXPECT_EQ(config.vmOutputStream, 2);
  EXPECT_EQ(config.maxDirectMemory, 4096);
  EXPECT_STREQ(vm->mainClass, "pkg/Main");
  EXPECT_EQ(vm->vmArgc, 2);
  EXPECT_EQ(vm->appArgc, 1);
  EXPECT_STREQ(vm->appArgv[0], "arg");
  EXPECT_EQ(vm->vmOutputStream, 2);

  // A nonzero parser result ends the stage and is returned unchanged. Mapping it to an exit status
  // is a separate step.
  parserResult = 6;
  EXPECT_EQ(stage(1, &err), 6);
  EXPECT_EQ(kelvraVM_configureStatus(6), 68);
}

// The counterpart of the parser test, where the same configured 0 becomes 1: with no parser,
// nothing is copied back over this setting.
TEST_F(VmTest, WithoutParserTheEnvironmentsVerificationSettingStays) {
  vm->config.verifyLoadedClasses = 0;
  std::string err;
  ASSERT_EQ(stage(1, &err), 0);
  EXPECT_EQ(vm->config.verifyLoadedClasses, 0);
}

// ---- stages 3 and 5 ---------------------------------------------------------------------------

TEST_F(VmTest, InvocationTableIsReservedZeroedInTheArena) {
  std::string err;
  ASSERT_EQ(stage(3, &err), 0);
  ASSERT_NE(vm->invokeInterface, nullptr);
  const void* const* slots = static_cast<const void* const*>(vm->invokeInterface);
  // Arena memory is zeroed, so the table starts with null entries. Eight pointers are sampled
  // here, which says nothing about the table's full length.
  for (int i = 0; i < 8; i++) EXPECT_EQ(slots[i], nullptr);
}

TEST_F(VmTest, ApplicationPathsComeFromTheArguments) {
  struct Case {
    bool parser;
    const char* classPath;
    const char* environment;   // CLASSPATH
    const char* prepend;
    const char* explicitPath;
    const char* append;
    const char* wantClassPath;
    const char* wantBoot;
  };
  // The string is declared outside the table because one case keeps a pointer into it, so it has
  // to outlive the loop.
  const std::string longPath = "/" + std::string(5000, 'p');
  // The boot path joins the prepended, explicit and appended parts in that order with colons, and
  // a missing part leaves no stray colon. A null wantBoot stands for the long path followed by
  // \":post\", which is assembled at the comparison.
  const Case cases[] = {
      {false, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, ""},
      // with the option parser, a missing -cp is the CLASSPATH variable's, else "."
      {true, nullptr, nullptr, nullptr, nullptr, nullptr, ".", ""},
      {true, nullptr, "/env/classes", nullptr, nullptr, nullptr, "/env/classes", ""},
      {true, "cp", "/env/classes", "pre.jar", "boot", "post", "cp", "pre.jar:boot:post"},
      {false, "cp", nullptr, nullptr, "boot", "post", "cp", "boot:post"},
      // a list longer than one path buffer is taken as it stands
      {false, nullptr, nullptr, nullptr, longPath.c_str(), "post", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    if (c.environment != nullptr)
      setenv("CLASSPATH", c.environment, 1);
    else
      unsetenv("CLASSPATH");
    // An application's main class leaves home null, in contrast to the tool class and the missing
    // main class in the tests further down, for which a home directory is looked up.
    vm->mainClass = "app/Main";
    vm->config.parseArguments = c.parser ? testParser : nullptr;
    args.classPath = c.classPath;
    args.bootClassPathPrepend = c.prepend;
    args.bootClassPath = c.explicitPath;
    args.bootClassPathAppend = c.append;
    std::string err;
    ASSERT_EQ(stage(5, &err), 0);
    EXPECT_EQ(err, "");
    EXPECT_EQ(vm->home, nullptr);
    if (c.wantClassPath == nullptr) {
      EXPECT_EQ(vm->classPath, nullptr);
    } else {
      EXPECT_STREQ(vm->classPath, c.wantClassPath);
    }
    EXPECT_STREQ(vm->bootClassPath, c.wantBoot != nullptr ? c.wantBoot : (longPath + ":post").c_str());
    ASSERT_NE(vm->executableHome, nullptr);
    EXPECT_NE(std::string(vm->executableHome).find('/'), std::string::npos);
  }
  // Environment variables belong to the whole process, so the last case's value must not reach the
  // tests that run afterwards.
  unsetenv("CLASSPATH");
}

// The agents form a linked list and are appended in list order, a.jar before b.jar. Only the jar
// names enter the path, not the options, and without a class path the first agent starts the
// string with no leading colon.
TEST_F(VmTest, AgentsAreAppendedToTheClassPath) {
  AgentNode second{"b.jar", nullptr, nullptr};
  AgentNode first{"a.jar", "opts", &second};
  vm->mainClass = "app/Main";
  vm->agents = &first;
  struct Case {
    const char* classPath;
    const char* want;
  };
  for (const Case& c : {Case{"cp", "cp:a.jar:b.jar"}, Case{nullptr, "a.jar:b.jar"}}) {
    args.classPath = c.classPath;
    std::string err;
    ASSERT_EQ(stage(5, &err), 0);
    EXPECT_STREQ(vm->classPath, c.want);
    // The joined path comes from the resources layer, not from the arena, so TearDown does not
    // free it. It is released here before the next case overwrites the pointer.
    kelvraResources_freeBasic(const_cast<char*>(vm->classPath));
  }
}

TEST_F(VmTest, ToolsFindTheirHomeAndClassPathInTheEnvironment) {
  // mkdtemp replaces the X characters in place, so this must be a writable array.
  char directory[] = "/tmp/kelvra_vm_home_XXXXXX";
  ASSERT_NE(mkdtemp(directory), nullptr);
  const std::string target = std::string(directory) + "/target/linux-x86_64";
  const std::string lib = target + "/lib";
  // Empty files are enough, because the path is built from which libraries exist and this test
  // never opens them.
  ASSERT_EQ(system(("mkdir -p " + lib + " && touch " + lib + "/rt.jar " + lib + "/jsse.jar").c_str()),
            0);
  setenv("KELVRA", directory, 1);
  setenv("CLASSPATH", "", 1);
  vm->mainClass = "kelvra/tools/Tool";
  std::string err;
  ASSERT_EQ(stage(5, &err), 0);
  EXPECT_STREQ(vm->home, directory);
  EXPECT_STREQ(vm->classPath, ".");
  // The executable's directory holds no class library, so the boot class path comes from the
  // home's target directory.
  EXPECT_EQ(std::string(vm->bootClassPath), target + "//lib/rt.jar:" + target + "//lib/jsse.jar");

  // A jar file is the class path; a set CLASSPATH is used when no class path is given.
  setenv("CLASSPATH", "/from/env", 1);
  ASSERT_EQ(stage(5, &err), 0);
  EXPECT_STREQ(vm->classPath, "/from/env");
  // The jar file wins although CLASSPATH is still set from the step before.
  vm->jarFile = "app.jar";
  ASSERT_EQ(stage(5, &err), 0);
  EXPECT_STREQ(vm->classPath, "app.jar");

  // rt.jar in lib is preferred to a classes directory; missing libraries are left out.
  int32_t error = 0;
  // The builder is called directly with the target directory here. Only the two libraries created
  // above appear in the result, which shows that libraries that do not exist are left out without
  // raising an error.
  const char* boot = kelvraVM_bootClassPath(vm, &args, target.c_str(), &error);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(std::string(boot), lib + "/rt.jar:" + lib + "/jsse.jar");
  unsetenv("KELVRA");
  unsetenv("CLASSPATH");
  ASSERT_EQ(system((std::string("rm -rf ") + directory).c_str()), 0);
}

TEST_F(VmTest, ToolsWithoutKelvraVariableUseTheDirectoryAboveTheExecutable) {
  unsetenv("KELVRA");
  vm->mainClass = nullptr;
  std::string err;
  ASSERT_EQ(stage(5, &err), 0);
  char executable[4096];
  // readlink does not add a terminator, so one byte of the buffer is held back and the zero is
  // written at the returned length.
  const ssize_t length = readlink("/proc/self/exe", executable, sizeof executable - 1);
  ASSERT_GT(length, 0);
  executable[length] = 0;
  std::string above = std::string(executable);
  // The file name is cut off and \"/..\" added, so /a/b/test becomes /a/b/.. and realpath reduces
  // it to /a. The stage must return that resolved form, not the path with the dots.
  above = above.substr(0, above.rfind('/')) + "/..";
  char expected[4096];
  ASSERT_NE(realpath(above.c_str(), expected), nullptr);
  ASSERT_NE(vm->home, nullptr);
  EXPECT_STREQ(vm->home, expected);
}

TEST(VmPaths, AppendBeyondTheBufferHalts) {
  char buffer[8] = "abcd";
  // The size given is that of the whole buffer, terminator included. \"abcdef\" takes 7 of the 8
  // bytes. Appending \"gh\" would take 9, hence the 1 additional char in the message, and copying
  // \"12345678\" also needs 9.
  kelvraVM_pathAppend(buffer, "ef", sizeof buffer);
  EXPECT_STREQ(buffer, "abcdef");
  // A death test runs its statement in a child process, so the buffer here still holds \"abcdef\"
  // afterwards. The expected text is a regular expression, which is why its parentheses are
  // escaped.
  EXPECT_DEATH(kelvraVM_pathAppend(buffer, "gh", sizeof buffer),
               "INTERNAL ERROR: Path size is set too small \\(need space for 1 additional "
               "chars\\).*concatenating 'abcdef' and 'gh'. The size of the target buffer was 8");
  EXPECT_DEATH(kelvraVM_pathCopy(buffer, "12345678", sizeof buffer),
               "the path in question is '12345678'. The size of the destination buffer is 8");
}

// ---- start, exit status and the exit routine's merge -----------------------------------------------

TEST_F(VmTest, NativeStackBelowTheMinimumFailsTheStart) {
  // 65536 is 1024 bytes short of the minimum of 66560. The start must be refused before a thread
  // is counted, which the zero threadCount at the end checks.
  vm->config.nativeStackSize = 65536;
  ::testing::internal::CaptureStderr();
  const int32_t result = kelvraVM_startStage(vm, 3);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "** ERROR kelvravm: C stack too small (current 65536 bytes, min. 66560 bytes)\n");
  EXPECT_EQ(result, 11);
  EXPECT_EQ(kelvraVM_startStatus(result), 68);
  EXPECT_EQ(vm->threadCount, 0);
}

TEST(VmStatus, StartResultsMapToExitStatuses) {
  // Each pair is a start result and its exit status. Result 2 gives 66, results 9, 10 and 12 to 15
  // give 69, and 11 falls outside that group with 68, as do 1, 3 and 16.
  const int32_t cases[][2] = {{0, 0},   {2, 66},  {9, 69},  {10, 69}, {11, 68}, {12, 69},
                              {13, 69}, {14, 69}, {15, 69}, {3, 68},  {16, 68}, {1, 68}};
  for (const auto& c : cases) EXPECT_EQ(kelvraVM_startStatus(c[0]), c[1]) << c[0];
  const int32_t configure[][2] = {{0, 0}, {2, 66}, {6, 68}, {3, 68}};
  for (const auto& c : configure) EXPECT_EQ(kelvraVM_configureStatus(c[0]), c[1]) << c[0];
}

TEST(VmStatus, ExitCodeMerge) {
  // Each row is the stored code, the new code and the result. A nonzero new code replaces the
  // stored one, as 70 replaces 72. A new 0 is taken only while the stored code is still the
  // initial 255, so it does not hide an earlier 1.
  const int32_t cases[][3] = {
      {255, 0, 0}, {72, 70, 70}, {1, 0, 1}, {255, 3, 3}, {0, 5, 5}, {0, 0, 0}, {66, 255, 255},
  };
  for (const auto& c : cases) {
    VmRecord* vm = static_cast<VmRecord*>(calloc(1, sizeof(VmRecord)));
    vm->exitCode = c[0];
    kelvraVM_mergeExitCode(vm, c[1]);
    EXPECT_EQ(vm->exitCode, c[2]) << c[0] << " + " << c[1];
    free(vm);
  }
}

// The 255 matters beyond this test, since the exit code merge treats it as a code not yet set. The
// clock fields stay at -1 until stage 1 fills them.
TEST_F(VmTest, RecordStartsWithItsDocumentedValues) {
  EXPECT_EQ(vm->exitCode, 255);
  EXPECT_EQ(vm->deadlockCheck, 1);
  EXPECT_EQ(vm->wallClock, -1);
  EXPECT_EQ(vm->relativeClock, -1);
  EXPECT_EQ(vm->schedulerClock, -1);
  EXPECT_EQ(vm->firstUnusableRtPriority, -1);
  EXPECT_EQ(vm->vmOutputStream, 1);
  EXPECT_EQ(vm->maxDirectMemory, -1);
  EXPECT_GT(vm->startNanos, 0);
  EXPECT_EQ(vm->exiting, 0);
  EXPECT_EQ(vm->exitingThread, nullptr);
}

TEST(VmCreate, SecondCreationAndBrokenGuardHalt) {
  // The guard is a global of the process. Each block sets it inside the child process of a death
  // test, so the value does not leak into the other tests. The 2 in the message is the guard's
  // value after a creation.
  EXPECT_DEATH(
      {
        kelvraVM_guard = KELVRA_GUARD_CREATED;
        VmRecord* vm = nullptr;
        kelvraVM_create(0, nullptr, nullptr, &vm);
      },
      "INTERNAL ERROR: one instance of kelvra that shares the same address space has been "
      "detected, please restart the OS \\(init code: 2\\)!");
  // A guard value that is none of the expected states is reported as broken initialisation, with a
  // different message from that of a second creation.
  EXPECT_DEATH(
      {
        kelvraVM_guard = 7;
        VmRecord* vm = nullptr;
        kelvraVM_create(0, nullptr, nullptr, &vm);
      },
      "INTERNAL ERROR: global variables are not initialized correctly \\(init code: 7\\)!");
}

// ---- the exit reports ---------------------------------------------------------------------------

TEST(VmReport, OverheadRowsAndUnits) {
  VmRecord* vm = static_cast<VmRecord*>(calloc(1, sizeof(VmRecord)));
  ThreadContext* ctx = static_cast<ThreadContext*>(calloc(1, sizeof(ThreadContext)));
  ctx->vm = vm;
  struct Case {
    int32_t reserved, row;
    int64_t used, size, dynamicWork, constantWork;
  };
  // The size is used * 1000 / (d - 10 * reserved) blocks of 32 bytes, where d belongs to the row.
  // Row 0 has d = 289: with 10% reserved, 1000000 / 189 = 5291 blocks = 169312 bytes, and with
  // none, 3460 blocks = 110720. With 30% the divisor is negative and the size is -1. Row 23 lies
  // past the last row and gives zeros.
  const Case cases[] = {
      {10, 0, 1000, 169312, 6, 3},      {0, 0, 1000, 110720, 6, 3},
      {10, 22, 1000, 36352, 384, 100},  {30, 0, 1000, -1, 6, 3},
      {10, 23, 1000, 0, 0, 0},          {10, 9, 0, 0, 20, 7},
  };
  for (const Case& c : cases) {
    vm->config.reservedMemoryPercent = c.reserved;
    // The variables are not initialised, so the function has to write all three results on each
    // path, including the row past the end and the size that cannot be met.
    int64_t size, dynamicWork, constantWork;
    kelvraVM_gcOverheadRow(ctx, c.used, c.row, &size, &dynamicWork, &constantWork);
    EXPECT_EQ(size, c.size) << c.row << " " << c.reserved;
    EXPECT_EQ(dynamicWork, c.dynamicWork) << c.row;
    EXPECT_EQ(constantWork, c.constantWork) << c.row;
  }
  struct Unit {
    int64_t bytes, value;
    const char* unit;
  };
  // A value moves to the next unit once it reaches 40960 and is rounded up: 169312 / 1024 = 165.3
  // gives 166K. 40959 bytes stay bytes, 40960 become 40K, and 41942016 bytes are exactly 40959K,
  // just short of being shown as 40M.
  const Unit units[] = {{169312, 166, "K"}, {40959, 40959, " "}, {40960, 40, "K"},
                        {41943040, 40, "M"}, {41942016, 40959, "K"}};
  for (const Unit& u : units) {
    const char* unit = nullptr;
    EXPECT_EQ(kelvraVM_reportUnit(u.bytes, &unit), u.value) << u.bytes;
    EXPECT_STREQ(unit, u.unit) << u.bytes;
  }
  free(ctx);
  free(vm);
}

TEST(VmReport, MemoryReportRecommendsTheSmallestHeapWithLowDynamicWork) {
  VmRecord* vm = static_cast<VmRecord*>(calloc(1, sizeof(VmRecord)));
  ThreadContext* ctx = static_cast<ThreadContext*>(calloc(1, sizeof(ThreadContext)));
  ctx->vm = vm;
  vm->config.reservedMemoryPercent = 10;
  vm->config.memoryAnalysisAccuracy = 90;
  ::testing::internal::CaptureStderr();
  // The 1000 is a number of 32-byte blocks, which is why the report speaks of 32000 bytes.
  kelvraVM_memoryReport(ctx, vm, 1000);
  const std::string err = ::testing::internal::GetCapturedStderr();
  // Row 9 (dynamic work 20): d = 691 - 100 = 591, 1000000 / 591 = 1692 blocks = 54144 bytes = 53K.
  EXPECT_EQ(err.rfind("\n### Recommended heap size: 53K (contiguous memory).\n"
                      "### Application used at most 32000 bytes for reachable objects on the Java "
                      "heap\n### (accuracy 90%).\n###\n"
                      "### Reserved memory is set to 10%.  To obtain lower memory bounds\n"
                      "### or worst-case GC overhead, set reserved memory to 0.\n###\n"
                      "### Worst case allocation overhead:\n"
                      "###\theapSize\tdynamic GC\tconst GC work\n"
                      "###\t166K\t\t6\t\t3\n",
                      0),
            0u)
      << err;
  // This is the last row of the table. Its 36352 bytes lie below 40960, so they are printed
  // without a unit letter, and the blank after the number is the unit for plain bytes.
  EXPECT_NE(err.find("###\t36352 \t\t384\t\t100\n"), std::string::npos) << err;
  free(ctx);
  free(vm);
}

TEST(VmReport, StackReportWithoutThreads) {
  VmRecord* vm = static_cast<VmRecord*>(calloc(1, sizeof(VmRecord)));
  // The record has no threads, so the measured Java stack is 0 and the recommendation is the
  // reserved buffer of 128 bytes alone.
  vm->config.minNativeStack = 66560;
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  kelvraVM_stackReport(vm);
  const std::string err = ::testing::internal::GetCapturedStderr();
  const std::string out = ::testing::internal::GetCapturedStdout();
  // The notice about the native stack goes to standard output while the Java analysis goes to
  // standard error, so both streams are captured and compared separately.
  EXPECT_EQ(out, "### Measuring the native stack size is not supported on your platform.");
  EXPECT_EQ(err,
            "######## JAVA STACK ANALYSIS ######################\n"
            "### Measured java stack size: 0 bytes.\n"
            "### Recommended java stack size (including 128 bytes reserved buffer for system "
            "calls): 128 bytes (contiguous memory).\n"
            "#####################################################\n\n");
  free(vm);
}

}  // namespace
