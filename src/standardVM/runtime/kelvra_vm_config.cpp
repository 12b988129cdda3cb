// The staged configuration of the VM (stages 0 to 8), the start-up arena, the compatibility check of
// the configuration and the size of the heap's address-space reservation.
#include <sys/mman.h>

#include <climits>
#include <cstdio>
#include <cstring>

#include "kelvra_envvars.h"
#include "kelvra_os.h"
#include "kelvra_print.h"
#include "kelvra_resources.h"
#include "kelvra_scheduler.h"
#include "kelvra_threads.h"
#include "kelvra_vm.h"

namespace {

// Takes the VM record from its built-in configuration to a state ready for start-up, in numbered
// stages that each return 0 or a code that ends the run. kelvraVM_configure fills a
// ParsedArguments with defaults and passes it with the record from stage to stage; stage 1 settles
// the sizes and thread counts in vm->config that stages 6 and 7 then rely on. Stages draw memory
// from the arena in the record, which counts failed requests, so a stage may carry on after one
// and stage 8 reports the total. Mode 2 frees the arena again.
constexpr int32_t kClockRealtime = 0;
constexpr int32_t kClockMonotonic = 1;
// Ceiling for the initial and the maximum thread count alike; the attachable threads have to fit
// below it too.
constexpr int32_t kMaxThreads = 511;
// Floor for the initial heap size, and for the increment when the heap has room to grow.
constexpr int64_t kMinHeapChunk = 65536;
// stagePaths holds up to three buffers of this size on the stack at once, 12288 bytes together.
constexpr int32_t kPathBufferSize = 4096;

// ---- the compatibility block ----------------------------------------------------------------------
struct CompatSize {
  // A pointer to member, so that one table drives both the writing and the checking of the block.
  int32_t ApplicationConfig::*field;
  int32_t expected;
  const char* what;
};
constexpr CompatSize kCompatSizes[] = {
    {&ApplicationConfig::jmpBufSize, KELVRA_COMPAT_JMPBUF_SIZE, "longjump buffer"},
    {&ApplicationConfig::platformThreadSize, KELVRA_COMPAT_THREAD_SIZE, "thread structure"},
    {&ApplicationConfig::mutexSize, KELVRA_COMPAT_MUTEX_SIZE, "semaphore structure"},
    {&ApplicationConfig::condSize, KELVRA_COMPAT_COND_SIZE, "signal structure"},
};

// ---- stage 1 --------------------------------------------------------------------------------------
// A byte size as decimal text.
struct Decimal {
  // The longest 64-bit value takes 20 characters with its sign, plus the terminator, so 24 bytes
  // suffice.
  char text[24];
  // The text lives inside the object. A temporary passed as an argument lasts until the print call
  // returns, but its pointer must not be kept.
  explicit Decimal(int64_t value) { snprintf(text, sizeof text, "%lld", (long long)value); }
};

// Raises the initial size first, because the maximum is then compared with the raised value. With
// heapSize 1000 and maxHeapSize 2000, heapSize becomes 65536, maxHeapSize follows to 65536 and the
// increment becomes 0. Afterwards maxHeapSize is at least heapSize, which the reservation in stage
// 7 depends on.
void clampHeap(ApplicationConfig& config) {
  if (config.heapSize < kMinHeapChunk) {
    kelvraOS_stderrPrintf("** WARNING : heap size %s is too small, using min chunk size %ld!\n",
                          Decimal(config.heapSize).text, (long)kMinHeapChunk);
    config.heapSize = kMinHeapChunk;
  }
  if (config.maxHeapSize < config.heapSize) {
    kelvraOS_stderrPrintf("** WARNING : max heap size %s less than heap size %s, using heap size.\n",
                          Decimal(config.maxHeapSize).text, Decimal(config.heapSize).text);
    config.maxHeapSize = config.heapSize;
    config.heapIncrement = 0;
  } else if (config.maxHeapSize == config.heapSize) {
    // A heap that starts at its maximum cannot grow, so a small increment is cleared here without
    // a warning.
    config.heapIncrement = 0;
  } else if (config.heapIncrement < kMinHeapChunk) {
    kelvraOS_stderrPrintf("** WARNING : heap size increment %s too small, using %s!\n",
                          Decimal(config.heapIncrement).text, Decimal(kMinHeapChunk).text);
    config.heapIncrement = kMinHeapChunk;
  }
}

// Fits the thread counts together in order: each count under the ceiling, then the maximum raised
// to hold initial plus attachable threads, then the attachable ones cut to what is left. Initial
// 10, attachable 3 and maximum 5 give maximum 13. Initial 500, attachable 20 and maximum 100 give
// maximum 511 and attachable 11.
void clampThreads(ApplicationConfig& config) {
  if (config.maxThreads > kMaxThreads) {
    kelvraOS_stderrPrintf("** WARNING : max number of threads %ld too large, using %ld!\n",
                          (long)config.maxThreads, (long)kMaxThreads);
    config.maxThreads = kMaxThreads;
  }
  if (config.initialThreads > kMaxThreads) {
    kelvraOS_stderrPrintf("** WARNING : number of threads %ld too large, using %ld!\n",
                          (long)config.initialThreads, (long)kMaxThreads);
    config.initialThreads = kMaxThreads;
  } else if (config.initialThreads < 1) {
    kelvraOS_stderrPrintf("** WARNING : number of threads is 0. At least one is needed.\n");
    config.initialThreads = 1;
  }
  // Added in 64 bits so that a huge attach count cannot wrap the sum.
  const int64_t wanted = (int64_t)config.initialThreads + config.jniAttachThreads;
  if (config.maxThreads < wanted && config.maxThreads < kMaxThreads) {
    config.maxThreads = (int32_t)(wanted < kMaxThreads ? wanted : kMaxThreads);
  }
  if (wanted > config.maxThreads) {
    // Reached only when the maximum stands at 511, and the initial count is already at most 511,
    // so the difference is not negative.
    const int32_t attach = config.maxThreads - config.initialThreads;
    kelvraOS_stderrPrintf("** WARNING : max number of JNI attachable threads %ld too large, using "
                          "%ld!\n",
                          (long)config.jniAttachThreads, (long)attach);
    config.jniAttachThreads = attach;
  }
}

void readClock(int32_t clock, int64_t* ms, int32_t* ns) {
  *ms = 0;
  *ns = 0;
  // The callers pass uninitialised variables; the zeros stored before this call stand if it writes
  // nothing.
  kelvraOS_clockGetTime(clock, ms, ns);
}

// ---- stage 5 --------------------------------------------------------------------------------------
char* arenaCopy(VmArena* arena, const char* text) {
  const size_t length = strlen(text);
  char* copy = static_cast<char*>(kelvraVM_arenaAlloc(arena, (int64_t)length + 1, 0));
  // A null copy goes back to the caller; the arena has counted the failure for stage 8.
  if (copy != nullptr) memcpy(copy, text, length + 1);
  return copy;
}

// Treats an unset variable and one set to nothing alike.
bool isEmpty(const char* text) { return text == nullptr || text[0] == 0; }

// The class path of the command line, else the CLASSPATH variable's, else the current directory.
const char* classPathOf(VmArena* arena, const ParsedArguments* args) {
  // An explicit class path is taken as it is, even when empty; only the environment's value is
  // tested for emptiness. The result may be an argument, arena memory or a literal, so callers
  // must not free it.
  if (args->classPath != nullptr) return args->classPath;
  const char* fromEnvironment = kelvraVM_arenaGetenv(arena, "CLASSPATH");
  return isEmpty(fromEnvironment) ? "." : fromEnvironment;
}

// The application's class path with each agent's jar appended, joined by ":".
int32_t appendAgents(VmRecord* vm) {
  // Without agents the class path keeps its value, which may be null.
  if (vm->agents == nullptr) return 0;
  // Counts one separator per agent and one terminator. Class path "a.jar" with agent "b.jar" gives
  // 5 + 6 + 1 = 12 bytes for the 11 characters of "a.jar:b.jar". Without a class path the first
  // separator is not written and one byte stays spare.
  int64_t size = vm->classPath != nullptr ? (int64_t)strlen(vm->classPath) : 0;
  for (const AgentNode* a = vm->agents; a != nullptr; a = a->next) {
    size += 1 + (int64_t)strlen(a->jarPath);
  }
  size += 1;
  char* joined = static_cast<char*>(kelvraResources_mallocBasic((size_t)size, "VM", __LINE__));
  if (joined == nullptr) {
    kelvraOS_stderrPrintf("** ERROR kelvravm: Unable to allocate %d bytes to add Java agents",
                          (int32_t)size);
    return KELVRA_STAGE_OUT_OF_MEMORY;
  }
  // strcat looks for a terminator to append at, so the fresh buffer has to start as an empty
  // string.
  joined[0] = 0;
  bool first = true;
  if (vm->classPath != nullptr) {
    strcat(joined, vm->classPath);
    first = false;
  }
  for (const AgentNode* a = vm->agents; a != nullptr; a = a->next) {
    if (!first) strcat(joined, ":");
    strcat(joined, a->jarPath);
    first = false;
  }
  // Replaced only now, because the old class path is read until the copy is complete.
  vm->classPath = joined;
  return 0;
}

// Sets the executable's directory, home, class path and boot class path. The class path must be
// set before the agents' jars are appended to it, and an error from building the boot class path
// returns before anything is stored for it.
int32_t stagePaths(VmRecord* vm, const ParsedArguments* args) {
  VmArena* arena = &vm->arena;
  // 1. The executable's directory.
  char path[kPathBufferSize];
  kelvraOS_executablePath(args->argc > 0 && args->argv[0] != nullptr ? args->argv[0] : "", path,
                          kPathBufferSize);
  vm->executableHome = arenaCopy(arena, path);

  int32_t error = 0;
  char* boot = nullptr;
  const char* mainClass = vm->mainClass;
  // A main class written with slashes decides the branch: "kelvra/x/Tool" matches the 7 characters
  // and counts as a tool, "app/Main" does not. No main class at all also takes the tool branch.
  if (mainClass != nullptr && strncmp(mainClass, "kelvra/", 7) != 0) {
    // 2. An application: no home; the boot class path only from the arguments.
    boot = kelvraVM_bootClassPath(vm, args, nullptr, &error);
    vm->home = nullptr;
    // A command line without a class path takes the CLASSPATH variable's, as the tools below do;
    // an application built without the option parser has none.
    vm->classPath = vm->config.parseArguments != nullptr ? classPathOf(arena, args) : args->classPath;
  } else {
    // 3. The VM's own tools.
    const char* home = kelvraVM_arenaGetenv(arena, "KELVRA");
    if (isEmpty(home)) {
      // The directory above the executable's directory (taken as a directory: with a "/").
      char directory[kPathBufferSize];
      snprintf(directory, sizeof directory, "%s/", vm->executableHome != nullptr ? vm->executableHome : "");
      char parent[kPathBufferSize];
      kelvraVM_parentDirectory(arena, directory, "/", parent, kPathBufferSize);
      home = arenaCopy(arena, parent);
    }
    vm->home = home;
    // A jar file given to run replaces the class path, so neither the argument nor CLASSPATH is
    // looked at.
    if (vm->jarFile != nullptr) {
      vm->classPath = vm->jarFile;
    } else {
      vm->classPath = classPathOf(arena, args);
    }
    const char* executableHome = vm->executableHome;
    // With an explicit boot class path, or with no directory to start from, no base directory is
    // passed on.
    if (args->bootClassPath != nullptr || (isEmpty(home) && isEmpty(executableHome))) {
      boot = kelvraVM_bootClassPath(vm, args, nullptr, &error);
    } else {
      const char* base = isEmpty(executableHome) ? "/target/linux-x86_64/" : executableHome;
      boot = kelvraVM_bootClassPath(vm, args, base, &error);
      // The home's target directory is a second try, made only when the first ended without an
      // error but found nothing. If there is no target directory, the empty result stands.
      if (error == 0 && isEmpty(boot) && !isEmpty(home)) {
        const char* target = kelvraVM_targetDirectory(vm, home);
        if (target != nullptr) boot = kelvraVM_bootClassPath(vm, args, target, &error);
      }
    }
  }
  // 4. The boot class path.
  if (error != 0) return error;
  // Stored as an empty string rather than null, so readers of the field always have a string.
  vm->bootClassPath = boot != nullptr ? boot : "";
  // 5. Agents.
  return appendAgents(vm);
}

// ---- stage 6 --------------------------------------------------------------------------------------
void stageThreads(VmRecord* vm) {
  VmArena* arena = &vm->arena;
  const ApplicationConfig& config = vm->config;
  vm->maxNonStrictPriority = kelvraScheduler_findNormalPriorityBound(vm, 10);
  vm->maxIgnorePriority = kelvraScheduler_findNormalPriorityBound(vm, 0);
  vm->defaultMonitorCeiling = 0;
  CpuRecord* cpu = static_cast<CpuRecord*>(kelvraVM_arenaAlloc(arena, sizeof(CpuRecord), 0));
  CpuRecord** order = static_cast<CpuRecord**>(kelvraVM_arenaAlloc(arena, sizeof(CpuRecord*), 0));
  // If either block is missing the CPU setup is skipped; the arena has counted the failure, and
  // stage 8 ends the start-up.
  if (cpu != nullptr && order != nullptr) {
    const int32_t osCpu = kelvraOS_vmCpu;
    // One bit for the CPU the VM runs on: CPU 3 gives mask 8. A number outside 0 to 63 would make
    // the shift undefined, so bit 0 is used instead.
    const uint64_t mask = osCpu >= 0 && osCpu < 64 ? (uint64_t)1 << osCpu : 1;
    kelvraScheduler_initCpus(vm, cpu, order, 1, mask);
  }
  // One pointer per possible thread, for the ready list and the thread table alike. clampThreads
  // raised maxThreads to cover the initial threads, so the index i - 1 below stays inside the
  // table.
  const int64_t slots = (int64_t)config.maxThreads * (int64_t)sizeof(ThreadContext*);
  vm->readyList = static_cast<ThreadContext**>(kelvraVM_arenaAlloc(arena, slots, 0));
  // The monitor module's start hook does nothing.
  vm->syncThread =
      config.timeSlice > 0 ? kelvraThreads_newContextUnlessExiting(vm, 0, 0) : nullptr;
  vm->threads = static_cast<ThreadContext**>(kelvraVM_arenaAlloc(arena, slots, 0));
  // Thread numbers start at 1, as 0 goes to the synchronisation thread above; thread i sits in
  // slot i - 1.
  for (int32_t i = 1; i <= config.initialThreads; i++) {
    // A context that cannot be allocated counts in failedContextBytes, which stage 8 reports.
    ThreadContext* t = kelvraThreads_newContextUnlessExiting(vm, i, config.javaStackSize);
    // Goes on with the next thread so that the failed bytes of all contexts add up. The slot stays
    // null because arena memory is zeroed.
    if (t == nullptr) continue;
    if (vm->threads == nullptr) {
      // Without a table there is nowhere to keep the context. It was still allocated, so that a
      // context failure is counted along with the table's.
      kelvraResources_freeBasic(t);
      continue;
    }
    vm->threads[i - 1] = t;
    kelvraThreads_addToPool(vm, t);
  }
}

// ---- stage 7 --------------------------------------------------------------------------------------
int32_t stageHeapReservation(VmRecord* vm) {
  const ApplicationConfig& config = vm->config;
  const int64_t initial = kelvraVM_heapReservationSize(&config, 0);
  const int64_t maximum = kelvraVM_heapReservationSize(&config, 1);
  // A size of -1 stands for a negative or overflowing input. Returning 0 lets the run reach stage
  // 8, which prints the error and stops it.
  if (initial < 0 || maximum < 0) {
    vm->arena.overflow = 1;   // reported by stage 8
    return 0;
  }
  // The maximum is mapped in one piece, so the heap can grow to its limit without moving. For a
  // private anonymous mapping Linux supplies pages only when they are first touched.
  void* start = kelvraOS_mmap(-1, nullptr, maximum, 0, PROT_READ | PROT_WRITE,
                              MAP_PRIVATE | MAP_ANONYMOUS);
  if (start == nullptr) {
    kelvraOS_stderrPrintf("** ERROR kelvravm: failed to map %llu bytes of address space for Java "
                          "heap.\n",
                          (unsigned long long)maximum);
    kelvraOS_stderrPrintf("To solve this, you may select a smaller heap size via\n");
    if (config.maxHeapSizeVariable != nullptr) {
      kelvraOS_stderrPrintf("- setting the environment variable %s\n", config.maxHeapSizeVariable);
    }
    // The hint fits how the program was started: -mx without a fixed main class, else the Builder
    // argument, and that only when no environment variable was named above.
    if (vm->mainClass == nullptr) {
      kelvraOS_stderrPrintf("- setting the -mx argument\n");
    } else if (config.maxHeapSizeVariable == nullptr) {
      kelvraOS_stderrPrintf("- setting the Kelvra Builder argument -maxHeapSize\n");
    }
    return KELVRA_STAGE_OUT_OF_MEMORY;
  }
  uint8_t* base = static_cast<uint8_t*>(start);
  vm->heapReservationStart = base;
  // Not beyond the reservation's end: clampHeap keeps the maximum at or above the initial heap
  // size, and the other parts of both sums are equal.
  vm->heapInitialEnd = base + initial;
  vm->heapReservationEnd = base + maximum;
  vm->initialHeapBytes = config.heapSize < initial ? config.heapSize : initial;
  return 0;
}

// ---- stage 8 --------------------------------------------------------------------------------------
int32_t stageMemoryCheck(VmRecord* vm) {
  const VmArena& arena = vm->arena;
  const ApplicationConfig& config = vm->config;
  // Tested before the counters, because a request whose size overflows adds -1 to the failed count
  // and the sums are then no byte totals.
  if (arena.overflow) {
    kelvraOS_stderrPrintf("** ERROR kelvravm: integer overflow while determining heap allocation "
                          "size");
  } else if (arena.failed > 0 || vm->failedContextBytes > 0) {
    // Thread contexts are allocated outside the arena; their failures count the same.
    kelvraOS_stderrPrintf("** ERROR kelvravm: insufficient memory for starting up (needed %s bytes, "
                          "managed to allocate only %s)",
                          Decimal(arena.allocated + arena.failed + vm->failedContextBytes).text,
                          Decimal(arena.allocated).text);
  } else {
    return 0;
  }
  const char* heapVariable = config.heapSizeVariable;
  // Continues the line begun above, which has no newline yet; the last print ends it. Without a
  // variable name the three arguments are empty strings, so no null reaches "%s".
  kelvraOS_stderrPrintf(" - please reduce configured heap size via Builder option -heapSize%s%s%s, "
                        "reduce stack sizes or number of threads or increase free memory on "
                        "target!",
                        heapVariable != nullptr ? " (or environment variable " : "",
                        heapVariable != nullptr ? heapVariable : "",
                        heapVariable != nullptr ? ")" : "");
  if (config.scopedMemorySize != 0 || config.immortalMemorySize != 0) {
    const char* immortal = config.immortalMemorySizeVariable;
    const char* scoped = config.scopedMemorySizeVariable;
    kelvraOS_stderrPrintf(" Also check settings of -immortalMemorySize%s%s%s and "
                          "-scopedMemorySize%s%s%s!\n",
                          immortal != nullptr ? " (" : "", immortal != nullptr ? immortal : "",
                          immortal != nullptr ? ")" : "", scoped != nullptr ? " (" : "",
                          scoped != nullptr ? scoped : "", scoped != nullptr ? ")" : "");
  }
  kelvraOS_stderrPrintf("\n");
  return KELVRA_STAGE_OUT_OF_MEMORY;
}

// The reservation of the blocks of a byte size: 272 bytes per group of eight 32-byte blocks.
int64_t blockReservation(int64_t bytes) {
  if (bytes < 0) return -1;
  // Rounds up by quotient and remainder, since adding 31 first could overflow near the largest
  // value. 33 bytes make 2 blocks, 1 group and 272 bytes; 65536 bytes make 2048 blocks, 256 groups
  // and 69632 bytes.
  const int64_t blocks = bytes / 32 + (bytes % 32 != 0 ? 1 : 0);
  const int64_t groups = blocks / 8 + (blocks % 8 != 0 ? 1 : 0);
  int64_t result = 0;
  // Overflow gives the same -1 as a negative size, so the caller needs a single test.
  if (__builtin_mul_overflow(groups, (int64_t)272, &result)) return -1;
  return result;
}

}  // namespace

// ---- the compatibility block ----------------------------------------------------------------------
void kelvraConfig_writeCompatBlock(ApplicationConfig* config) {
  for (const CompatSize& size : kCompatSizes) config->*size.field = size.expected;
  memcpy(config->compatWords, kelvraConfig_compatWords, sizeof config->compatWords);
}

// Runs as stage 0, before any other stage uses the configuration. The sizes come first because
// their message names the structure that differs, while a differing word gives only the general
// text.
void kelvraConfig_checkCompatBlock(const ApplicationConfig* config) {
  for (const CompatSize& size : kCompatSizes) {
    if (config->*size.field != size.expected) {
      kelvra_halt("INTERNAL ERROR: ", "invalid size of %s (expected %d, got %d)", size.what,
                  size.expected, config->*size.field);
    }
  }
  for (int32_t i = 0; i < KELVRA_COMPAT_WORD_COUNT; i++) {
    // These two adjacent words may differ between the two sides without stopping the VM.
    if (i == KELVRA_COMPAT_STAMP_FIRST || i == KELVRA_COMPAT_STAMP_FIRST + 1) continue;
    if (config->compatWords[i] != kelvraConfig_compatWords[i]) {
      kelvra_halt("INTERNAL ERROR: ",
                  "Constants used by Builder are out of sync with VM library, Builder and kelvra "
                  "library are incompatible!  Check Builder and VM library version and check file "
                  "kelvravm_offsets_and_constants.conf.");
    }
  }
}

// ---- heap reservation -----------------------------------------------------------------------------
int64_t kelvraVM_heapReservationSize(const ApplicationConfig* config, int32_t initialOrMaximum) {
  // The reference-tag stacks of the initial threads are runs of the heap (one 32-bit tag per slot
  // of a Java stack, with a few blocks of header and margin): they come on top of the heap size.
  const int64_t tagStacks = int64_t(config->initialThreads) * (int64_t(config->javaStackSize) + 256);
  // The parts are rounded to groups separately, then added. Two threads with javaStackSize 1024
  // need 2 * 1280 = 2560 bytes of tags, which reserve 2720. With a stack size of 0 that part is
  // dropped, margin included.
  const int64_t parts[] = {
      blockReservation(initialOrMaximum == 0 ? config->heapSize : config->maxHeapSize),
      blockReservation(config->immortalMemorySize),
      blockReservation(config->scopedMemorySize),
      blockReservation(config->javaStackSize > 0 ? tagStacks : 0),
  };
  // Added once, whatever the parts are: a heap of 65536 bytes with the other sizes 0 gives 69632 +
  // 79 = 69711.
  int64_t sum = 79;
  for (int64_t part : parts) {
    if (part < 0 || __builtin_add_overflow(sum, part, &sum)) return -1;
  }
  return sum;
}

// ---- the arena ------------------------------------------------------------------------------------
void* kelvraVM_arenaAlloc(VmArena* arena, int64_t length, int32_t kind) {
  // The size including the overhead, which has to cover the chunk header and the bytes lost to
  // both alignments below. The arena's counters use this size, not the requested length.
  int64_t n = 0;
  if (length < 0 || __builtin_add_overflow(length, KELVRA_ARENA_OVERHEAD, &n)) {
    __atomic_store_n(&arena->overflow, 1, __ATOMIC_RELAXED);
    __atomic_fetch_add(&arena->failed, -1, __ATOMIC_RELAXED);
    return nullptr;
  }
  // Once the overflow flag is set, further requests fail without trying to allocate, though their
  // sizes are still counted.
  if (__atomic_load_n(&arena->overflow, __ATOMIC_RELAXED)) {
    __atomic_fetch_add(&arena->failed, n, __ATOMIC_RELAXED);
    return nullptr;
  }
  // A request above 2147483647 bytes, overhead included, is treated like an arithmetic overflow
  // and blocks later requests too.
  if (n > INT32_MAX) {
    __atomic_store_n(&arena->overflow, 1, __ATOMIC_RELAXED);
    __atomic_fetch_add(&arena->failed, n, __ATOMIC_RELAXED);
    return nullptr;
  }
  void* raw = kelvraResources_mallocHeapMemory((size_t)n, "VM", __LINE__);
  if (raw == nullptr) {
    __atomic_fetch_add(&arena->failed, n, __ATOMIC_RELAXED);
    return nullptr;
  }
  const int64_t before = __atomic_fetch_add(&arena->allocated, n, __ATOMIC_RELAXED);
  // Compared as unsigned numbers, where a wrap is well defined. The current block is still handed
  // out; only later requests are refused.
  if ((uint64_t)before + (uint64_t)n < (uint64_t)before) {
    __atomic_store_n(&arena->overflow, 1, __ATOMIC_RELAXED);
  }
  // Rounds up to a multiple of 8 for the header: 0x1003 becomes 0x1008, and 0x1008 stays.
  const uintptr_t headerAddress = ((uintptr_t)raw + 7) & ~(uintptr_t)7;
  ArenaChunk* chunk = reinterpret_cast<ArenaChunk*>(headerAddress);
  chunk->kind = kind;
  // The address as allocated, which the release must pass back; header and memory may both lie
  // above it.
  chunk->raw = raw;
  chunk->size = n;
  // Callers get memory on a 16-byte boundary: a header ending at 0x1028 puts it at 0x1030.
  uint8_t* memory = reinterpret_cast<uint8_t*>((headerAddress + sizeof(ArenaChunk) + 15) &
                                               ~(uintptr_t)15);
  // Callers depend on the zeros, for instance for the empty slots of the thread table.
  memset(memory, 0, (size_t)length);
  ArenaChunk* head = __atomic_load_n(&arena->newest, __ATOMIC_RELAXED);
  do {
    // Set again on each round, since a failed exchange loads the current newest chunk into head.
    // The release order makes the filled header visible to a thread that reads the list head with
    // acquire.
    chunk->next = head;
  } while (!__atomic_compare_exchange_n(&arena->newest, &head, chunk, true, __ATOMIC_RELEASE,
                                        __ATOMIC_RELAXED));
  return memory;
}

// Frees the chunks newer than the release point, whoever allocated them, and keeps that chunk and
// older ones. The point must still be in the list or be null, which empties the arena; otherwise
// the walk would not stop at it.
void kelvraVM_arenaReleaseTo(ArenaChunk* releasePoint, VmArena* arena) {
  ArenaChunk* chunk = __atomic_exchange_n(&arena->newest, releasePoint, __ATOMIC_ACQ_REL);
  while (chunk != nullptr && chunk != releasePoint) {
    // Read before the free, because the header lies inside the block being freed.
    ArenaChunk* older = chunk->next;
    // Emptying the whole arena leaves the counter alone; kelvraVM_configure resets it afterwards.
    if (releasePoint != nullptr) __atomic_fetch_sub(&arena->allocated, chunk->size, __ATOMIC_RELAXED);
    kelvraResources_freeHeapMemory(chunk->raw);
    chunk = older;
  }
}

char* kelvraVM_arenaGetenv(VmArena* arena, const char* name) {
  // Marks the state before the probe, so that releasing back to it removes the probe block.
  ArenaChunk* before = __atomic_load_n(&arena->newest, __ATOMIC_ACQUIRE);
  char* probe = static_cast<char*>(kelvraVM_arenaAlloc(arena, KELVRA_ENV_PROBE_SIZE, 0));
  if (probe == nullptr) {
    kelvraOS_stderrPrintf("Failed to allocate %d bytes for var name %s", KELVRA_ENV_PROBE_SIZE, name);
    return nullptr;
  }
  int32_t needed = 0;
  kelvraOS_getenv(name, probe, KELVRA_ENV_PROBE_SIZE, &needed);
  // Must come before the value is allocated: the value's chunk would be newer than the mark and be
  // freed with the probe.
  kelvraVM_arenaReleaseTo(before, arena);
  if (needed <= 0) return nullptr;
  char* value = static_cast<char*>(kelvraVM_arenaAlloc(arena, needed, 0));
  if (value == nullptr) {
    kelvraOS_stderrPrintf("Failed to allocate %d bytes for var name %s", needed, name);
    return nullptr;
  }
  int32_t again = 0;
  if (!kelvraOS_getenv(name, value, needed, &again)) return nullptr;   // changed meanwhile
  return value;
}

// ---- stage 1 --------------------------------------------------------------------------------------
void kelvraVM_defaultArguments(ParsedArguments* args, const ApplicationConfig* config,
                               int32_t argc, char** argv) {
  // Clears everything first; the lines below set just the defaults that need another value or come
  // from the caller.
  memset(args, 0, sizeof *args);
  args->argv = argv;
  args->argc = argc;
  args->firstAppArg = 1;
  args->mainClass = config->mainClass;
  args->verifyLoadedClasses = 1;
  args->vmOutputStream = 1;
  args->maxDirectMemory = -1;
  // -1 means not given, because 0 is a usable size here. The heap and stack sizes use 0 for that
  // instead.
  args->immortalMemorySize = -1;
  args->scopedMemorySize = -1;
}

// Merges the arguments into the configuration, then applies the limits, then fills the record. The
// limits come after the merge so that they hold for command-line values as well as built-in ones.
int32_t kelvraVM_applyArguments(VmRecord* vm, ParsedArguments* args, int32_t parserRan) {
  ApplicationConfig& config = vm->config;
  // 2. The parser's results.
  if (parserRan) {
    // 0 means the option was absent, so the configured size stays.
    if (args->heapSize != 0) config.heapSize = args->heapSize;
    if (args->maxHeapSize != 0) config.maxHeapSize = args->maxHeapSize;
    if (args->heapIncrement != 0) config.heapIncrement = args->heapIncrement;
    if (args->javaStackSize != 0) config.javaStackSize = args->javaStackSize;
    if (args->nativeStackSize != 0) config.nativeStackSize = args->nativeStackSize;
    // These three options can switch a setting on, but their absence does not switch off one that
    // was built in.
    if (args->enableAssertions) config.enableAssertions = 1;
    if (args->enableSystemAssertions) config.enableSystemAssertions = 1;
    if (args->checkedJni) config.checkedJni = 1;
    // Copied unconditionally, so after a parser run the argument defaults replace the built-in
    // values even if the option was not given.
    config.verifyAllClasses = args->verifyAll;
    config.verifyLoadedClasses = args->verifyLoadedClasses;
    config.vmOutputStream = args->vmOutputStream;
    config.maxDirectMemory = args->maxDirectMemory;
    if (args->immortalMemorySize >= 0) config.immortalMemorySize = args->immortalMemorySize;
    if (args->scopedMemorySize >= 0) config.scopedMemorySize = args->scopedMemorySize;
    if (args->onOutOfMemoryError != nullptr) config.onOutOfMemoryError = args->onOutOfMemoryError;
  }
  // 3. Limits.
  clampHeap(config);
  clampThreads(config);
  // 4. Store.
  vm->mainClass = args->mainClass;
  vm->jarFile = args->jarFile;
  vm->agents = args->agents;
  vm->verboseFlags = args->verboseFlags;
  vm->action = args->action;
  vm->showSettings = args->showSettings;
  vm->profiling = args->profiling;
  vm->vmOutputStream = args->vmOutputStream;
  vm->maxDirectMemory = args->maxDirectMemory;
  vm->onOutOfMemoryError = args->onOutOfMemoryError;
  vm->vmArgv = args->argv;
  // Splits one argv array without copying it. With argc 5 and firstAppArg 3 the VM has entries 0
  // to 2, program name included, and the application has 2 entries from argv[3]; the array must
  // outlive the record's use of it.
  vm->vmArgc = args->firstAppArg;
  vm->appArgv = args->argv != nullptr ? args->argv + args->firstAppArg : nullptr;
  vm->appArgc = args->argc - args->firstAppArg;
  vm->cpus = nullptr;
  vm->cpuOrder = nullptr;
  // 5. Clocks.
  vm->wallClock = kClockRealtime;
  vm->schedulerClock = kClockMonotonic;
  vm->relativeClock = config.relativeClockMonotonic ? kClockMonotonic : kClockRealtime;
  int64_t wallMs, monoMs;
  int32_t wallNs, monoNs;
  readClock(kClockRealtime, &wallMs, &wallNs);
  readClock(kClockMonotonic, &monoMs, &monoNs);
  // The sub-millisecond parts round the difference to the nearest millisecond. Wall 1000 ms and
  // 900000 ns against monotonic 400 ms and 100000 ns gives 600, then 601 as 800000 exceeds 499999.
  int64_t difference = wallMs - monoMs;
  if (wallNs - monoNs > 499999) difference += 1;
  if (wallNs - monoNs < -499999) difference -= 1;
  vm->wallMinusMonotonicMs = difference;
  vm->startMillis = wallMs;
  return 0;
}

// ---- the stages -----------------------------------------------------------------------------------
int32_t kelvraVM_configureStage(VmRecord* vm, int32_t stage, ParsedArguments* args) {
  switch (stage) {
    case 0:
      kelvraConfig_checkCompatBlock(&vm->config);
      return 0;
    case 1: {
      ParseArgumentsHook parser = vm->config.parseArguments;
      if (parser != nullptr) {
        const int32_t result = parser("kelvravm", &vm->config, args);
        // The parser's own code is passed on unchanged and ends the configuration before anything
        // is applied.
        if (result != 0) return result;
      }
      // Without a parser the flag is 0, which keeps the argument defaults from overwriting the
      // built-in configuration; limits and clocks are still applied.
      return kelvraVM_applyArguments(vm, args, parser != nullptr);
    }
    case 2:
    case 4:
      return 0;
    case 3:
      vm->invokeInterface = kelvraVM_arenaAlloc(&vm->arena, 8 * sizeof(void*), 0);
      // Reports its failure at once instead of leaving it to stage 8.
      return vm->invokeInterface != nullptr ? 0 : KELVRA_STAGE_OUT_OF_MEMORY;
    case 5:
      return stagePaths(vm, args);
    case 6:
      // Has no result of its own: its allocation failures show up in the counters that stage 8
      // reads.
      stageThreads(vm);
      return 0;
    case 7:
      return stageHeapReservation(vm);
    case 8:
      return stageMemoryCheck(vm);
    default:
      kelvra_haltUnhandledCase();
  }
}

int32_t kelvraVM_configure(int32_t mode, int32_t argc, char** argv, VmRecord** vmSlot) {
  // The slot must already hold a record, with its configuration filled in, in either mode.
  VmRecord* vm = *vmSlot;
  if (mode == 2) {
    // Every arena chunk, and with them the record's start-up data, is freed.
    kelvraVM_arenaReleaseTo(nullptr, &vm->arena);
    vm->arena.allocated = 0;
    // Clears the global pointer only if it names this record, so that another VM's registration is
    // left alone.
    if (__atomic_load_n(&kelvraVM_vm, __ATOMIC_ACQUIRE) == vm) {
      __atomic_store_n(&kelvraVM_vm, nullptr, __ATOMIC_RELEASE);
    }
    *vmSlot = nullptr;
    return 0;
  }
  // Lives only for this call; the record takes over single values and pointers from it, never its
  // address.
  ParsedArguments args;
  kelvraVM_defaultArguments(&args, &vm->config, argc, argv);
  // The order matters: stage 1 fixes the limits that stages 6 and 7 size their memory by, and
  // stage 8 comes last to see all counted failures. A failing stage leaves earlier results in the
  // record.
  for (int32_t stage = 0; stage <= 8; stage++) {
    const int32_t result = kelvraVM_configureStage(vm, stage, &args);
    if (result != 0) return result;
  }
  return 0;
}
