// The VM lifecycle: the one VmRecord of the process, its start-up arena, the parsed arguments, the
// staged configuration, start, the exit routine, the stop in reverse order and the exit status.
#pragma once

#include <pthread.h>
#include <semaphore.h>

#include <cstddef>
#include <cstdint>

#include "kelvra_config.h"
#include "kelvra_gc.h"
#include "kelvra_types.h"

struct CpuRecord;

// ---- process exit statuses ----------------------------------------------------------------------
constexpr int32_t KELVRA_EXIT_UNSET = 255;          // exitCode while no status is recorded
constexpr int32_t KELVRA_EXIT_UNCAUGHT = 1;
constexpr int32_t KELVRA_EXIT_OUT_OF_MEMORY = 66;   // creation or start ran out of memory
constexpr int32_t KELVRA_EXIT_CREATE_FAILED = 68;
constexpr int32_t KELVRA_EXIT_START_FAILED = 69;    // a mutex, the exit semaphore or a thread
constexpr int32_t KELVRA_EXIT_STOP_FAILED = 70;
constexpr int32_t KELVRA_EXIT_NO_MAIN_CLASS = 72;

// Stage and start results that are not exit statuses.
constexpr int32_t KELVRA_STAGE_OUT_OF_MEMORY = 2;
constexpr int32_t KELVRA_STAGE_BAD_OPTION = 6;
constexpr int32_t KELVRA_NATIVE_SUBSYSTEM_FAILED = 3;

// Values of the one-VM guard word.
constexpr int32_t KELVRA_GUARD_LOADED = 1;
constexpr int32_t KELVRA_GUARD_CREATED = 2;

// ---- the start-up arena -------------------------------------------------------------------------
// Header at the 8-byte aligned start of every chunk; the caller's memory starts at the first 16-byte
// boundary at least 32 bytes past it.
struct ArenaChunk {
  int32_t kind;          // 0
  ArenaChunk* next;      // next older chunk
  void* raw;             // the tracked allocation
  int64_t size;          // its size: the request plus KELVRA_ARENA_OVERHEAD
};
static_assert(sizeof(ArenaChunk) == 32, "ArenaChunk layout");
constexpr int64_t KELVRA_ARENA_OVERHEAD = 56;

// Start-up memory that lives as long as the VM.
struct VmArena {
  int64_t allocated;     // bytes handed out, headers included
  int64_t failed;        // bytes of requests that could not be satisfied
  int32_t overflow;      // sticky: a size computation overflowed
  ArenaChunk* newest;    // pushed with a compare-and-swap
};

// ---- the option parser's result record ----------------------------------------------------------
struct AgentNode {
  const char* jarPath;
  const char* options;   // null when none
  AgentNode* next;
};

struct ParsedArguments {
  char** argv;
  int32_t argc;
  int32_t firstAppArg;            // default 1
  int32_t action;                 // 0 run, 1 version, 2 help, 3 extended help
  int32_t verboseFlags;           // bit 0 class loading, bit 1 collector, bit 2 JNI
  const char* showSettings;
  const char* classPath;
  const char* bootClassPath;      // explicit
  const char* bootClassPathAppend;
  const char* bootClassPathPrepend;
  const char* mainClass;          // default: the configuration's main class
  const char* jarFile;
  AgentNode* agents;
  int32_t profiling;
  int32_t checkedJni;
  int64_t heapSize;               // 0 = keep, for the three sizes and the three stacks
  int64_t maxHeapSize;
  int64_t heapIncrement;
  int32_t stackSize;              // common stack size
  int32_t nativeStackSize;
  int32_t javaStackSize;
  int32_t enableAssertions;
  int32_t enableSystemAssertions;
  int32_t verifyAll;              // default 0
  int32_t verifyLoadedClasses;    // default 1
  int32_t vmOutputStream;         // default 1
  int64_t maxDirectMemory;        // default -1
  int64_t immortalMemorySize;     // -1 = keep the configured size, for both memory-area sizes
  int64_t scopedMemorySize;
  const char* onOutOfMemoryError;
  ObjectRef unsafeStaticBase;           // sun/misc/Unsafe's base of static fields (a permanent root)
};

// ---- the VM record ------------------------------------------------------------------------------
// The one VM of the process. Its first word makes it usable as a JNI JavaVM. The record is zeroed at
// creation; every field not named in kelvraVM_initRecord starts at 0 or null. Modules add their own
// fields in their block below.
struct VmRecord {
  const void* invokeInterface;          // JNIInvokeInterface_ (eight slots in the arena)

  // ---- well-known classes, members and preallocated objects (class bootstrap) ----
  // One slot per class, field and method of kelvra_wellknown.def (wkClass_<id>, wkField_<id>,
  // wkMethod_<id>), laid out by the table itself so that no slot is written by hand.
#define KELVRA_WK_CLASS(id, name) ObjectRef wkClass_##id;
#define KELVRA_WK_FIELD(classId, id, name, desc, word) ObjectRef wkField_##id;
#define KELVRA_WK_METHOD(classId, id, name, desc) ObjectRef wkMethod_##id;
#define KELVRA_WK_ARRAY_CLASS(id, elementClassId) ObjectRef wkClass_##id;
#include "kelvra_wellknown.def"
  ObjectRef primitiveClasses[12];           // by TYPE_ID_* (void included)
  ObjectRef primitiveArrayClasses[12];      // by the element's TYPE_ID_* (none for void)
  ObjectRef polymorphicMethods[7];        // invoke, invokeBasic, invokeExact, linkTo*
  ObjectRef internedInvoke;                 // "invoke"
  ObjectRef internedInvokeExact;            // "invokeExact"
  ObjectRef preallocatedInterruptedException;
  int32_t nativeLibraryCallDataListWord;    // word of LoadLibrary$NativeLibrary.callDataList, 0: none
  int32_t clockIdWord;                      // word of javax/realtime/Clock.clockId_
  // class tables made at start-up
  ObjectRef bootPackagesReported;           // BlockList heads of the boot packages
  ObjectRef bootPackagesNew;
  int32_t bootPackageNewCount;
  int32_t methodRecordsFullLayout;          // 1: every MethodRecord gets the 22-word layout
  ObjectRef classDefinitionMonitor;
  ObjectRef packageMonitor;
  ObjectRef scratchMethodRecord;
  ObjectRef scratchFieldRecord;
  ObjectRef classRecordLayout;              // bit set of the ClassRecord's reference words
  ObjectRef preallocatedClassRecord;        // records of java/lang/Class and java/lang/String
  ObjectRef preallocatedStringRecord;
  ObjectRef internedStrings;              // set of interned strings
  int32_t vmInternsStrings;
  ObjectRef bootClassSet;              // the boot loader's class set
  ObjectRef emptyPlaceholder;               // byte[0]
  ObjectRef classLookupTable;               // one slot per class of the image (reference array)
  ObjectRef bootClassPathList;              // BlockList of the boot class path's entries
  // ---- end well-known words ----

  VmArena arena;
  uint8_t* heapReservationStart;
  uint8_t* heapInitialEnd;
  uint8_t* heapReservationEnd;
  int64_t initialHeapBytes;
  GcRecord gc;
  pthread_mutex_t schedulerMutex;
  pthread_mutex_t blockingIoMutex;
  ThreadContext* schedulerLockHolder;
  int32_t maxNonStrictPriority;
  int32_t maxIgnorePriority;

  // ---- scheduler counters and event-log state (scheduler) ----
  int32_t cpuCount;
  uint64_t allCpuMask;
  int32_t tickRotation;
  uint32_t cpuAssignCounter;
  uint32_t cpuReleaseCounter;
  uint64_t agingCounter;
  int32_t roundRobinCount;
  ThreadContext* allThreads;            // linked through ThreadContext.nextThread
  uint8_t* logBytes;                    // bytes of the recording array; null: not recording
  int32_t logCapacity;
  ObjectRef logArray;
  int32_t eventMask;
  int32_t logLength;
  int64_t recordStartMs;
  uint64_t lastEventTsc;
  // ---- end scheduler counters ----

  sem_t exitSemaphore;
  int32_t firstUnusableRtPriority;      // -1: real-time priorities not probed yet
  const char* unusableRtCause;
  int32_t applicationStarted;
  int32_t defaultMonitorCeiling;
  const char* mainClass;
  const char* jarFile;
  AgentNode* agents;
  char** appArgv;
  int32_t appArgc;
  char** vmArgv;
  int32_t vmArgc;                       // the first-application-argument index
  int32_t action;
  int32_t verboseFlags;
  const char* showSettings;
  ApplicationConfig config;
  ThreadContext* exitingThread;
  int32_t exiting;
  int32_t exitCode;                     // KELVRA_EXIT_UNSET while unset
  int32_t bootNativesBindOnLoad;        // 1: boot rows of the native binding table not applied
                                        // yet are applied as their classes are read
  const int32_t* bootRowsByClass;       // those rows by image class number: classCount + 1 starts
                                        // into the row numbers that follow them (built once)

  // ---- class-table and string-table words (classes) ----
  ObjectRef systemClassLoader;
  ObjectRef nameSet;                    // the set of interned byte[] names (a permanent root)
  ObjectRef namePoolGroups;             // int[] of name-pool group offsets (a permanent root)
  ObjectRef globalStringSlots;          // String[] of the global constant-string table (a root)
  // ---- end class-table words ----

  // ---- global references (JNI) ----
  ObjectRef globalRefArray;             // reference array of the global references, 0 until the first
  int32_t globalRefCount;               // entries in use; every entry from the count up is 0
  ObjectRef globalRefRootHolder;        // the collector root holder keeping globalRefArray
  ObjectRef globalRefsMonitor;
  // ---- end global references ----

  int32_t threadGo;
  int32_t threadExitVM;
  int32_t threadDispatchUncaught;

  // ---- class-reader words (class reader) ----
  // ---- end class-reader words ----

  ThreadContext* freePool;
  ThreadContext* attachPool;
  int32_t activeThreads;
  int32_t peakThreads;
  int32_t peakThreadsSinceReset;
  int64_t startedThreads;               // every thread started since the VM began

  // ---- wait list and further scheduler words (scheduler, monitors) ----
  ThreadContext* waitListHead;          // threads in Object.wait, in the order they started
  ThreadContext* waitListTail;
  ObjectRef plainInterrupt;             // pending-interrupt value of Thread.interrupt
  int32_t rtWarningPending;
  int64_t failedContextBytes;           // bytes of context allocations that failed
  char unusableRtCauseText[128];        // storage of unusableRtCause
  // applies an OS priority: kelvraOS_threadSetPriority unless replaced (tests refuse FIFO here)
  int32_t (*setNativePriority)(PlatformThread* thread, int32_t priority, int32_t policy, int32_t bump);
  // gives a new context its collector state and, for an attach context (daemon 0 or 1), its Java
  // Thread object; installed by the Java side of the thread module; 0 or a VM error
  int32_t (*initJavaThread)(ThreadContext* c, ThreadContext* t, int32_t daemon);
  ThreadContext** recomputeQueue;       // work list of kelvraScheduler_recomputePriority
  int32_t recomputeCapacity;
  const char* blockedReasonNames[32];
  // ---- end further scheduler words ----

  CpuRecord* cpus;
  CpuRecord** cpuOrder;
  ThreadContext** readyList;
  int32_t readyCount;
  ThreadContext** threads;              // one slot per possible thread
  int32_t threadCount;
  ThreadContext* syncThread;
  int32_t syncThreadStarted;
  int32_t nonDaemonCount;
  ObjectRef preallocatedOutOfMemoryError;
  ObjectRef heapGrowthMonitor;
  ObjectRef threadPoolMonitor;

  // ---- class-loading words (class loading) ----
  // (the boot class set, the class lookup table, the class-definition monitor, the empty
  // placeholder and the primitive classes are kept with the class tables above)
  // ---- end class-loading words ----

  int32_t profiling;
  int32_t deadlockCheck;
  const char* home;
  const char* executableHome;
  const char* bootClassPath;
  void* bootClassPathEntries;
  int32_t bootClassPathEntryCount;
  const char* classPath;
  void* nativeModuleData;

  // ---- class-loading and JNI-library words (class loading, JNI) ----
  // ---- end JNI-library words ----

  int32_t wallClock;
  int32_t relativeClock;
  int32_t schedulerClock;
  int64_t wallMinusMonotonicMs;
  int64_t startNanos;
  int64_t startMillis;
  uint32_t startStamp;                  // 0xcafebabe once the start-up thread is made ready

  // Boot classes found by name lately, by a hash of the name (class lookup's cache: a slot is
  // checked against the sought name before use; boot classes are never unloaded).
  ObjectRef bootClassCache[1 << 9];
  // One bit per hash of a name that a boot class was registered with: a clear bit means no boot
  // class has that name (class lookup's filter; bits are only ever set).
  uint64_t bootClassFilter[1 << 9];

  // ---- three class-loading words (class loading) ----
  // ---- end three class-loading words ----

  int32_t vmOutputStream;
  int64_t maxDirectMemory;
  const char* onOutOfMemoryError;
  ObjectRef unsafeStaticBase;           // sun/misc/Unsafe's base of static fields (a permanent root)
};
static_assert(offsetof(VmRecord, invokeInterface) == 0, "the VmRecord is the JavaVM");

constexpr uint32_t KELVRA_START_STAMP = 0xcafebabe;

// ---- process-wide state -------------------------------------------------------------------------
extern VmRecord* kelvraVM_vm;              // null until the record's fields are initialised
extern int32_t kelvraVM_guard;             // KELVRA_GUARD_LOADED at load, ..._CREATED after creation
extern void* kelvraVM_nativeModuleData;

// ---- the lifecycle ------------------------------------------------------------------------------
int32_t kelvraVM_main(int32_t argc, char** argv, void* data);
// 0, 66 or 68.
int32_t kelvraVM_create(int32_t argc, char** argv, void* data, VmRecord** vm);
// mode 0 start / 1 stop -> 0 or 3.
int32_t kelvraVM_nativeSubsystems(int32_t mode, void* data);
// mode 1 configure / 2 release -> 0 or the first non-zero stage result.
int32_t kelvraVM_configure(int32_t mode, int32_t argc, char** argv, VmRecord** vm);
// mode 1 start -> 0, 66, 68 or 69; mode 2 stop -> 0 (a failing stop ends the process with 70);
// mode 3 the stop without destroying the scheduler mutexes and the exit semaphore, which a native
// thread still attached may yet use.
int32_t kelvraVM_startStop(VmRecord* vm, int32_t mode);
void kelvraVM_readyStartupThread(VmRecord* vm);
[[noreturn]] void kelvraVM_exit(ThreadContext* ctx, int32_t value);
void kelvraVM_destroy(VmRecord* vm, void* data);

// ---- the arena ----------------------------------------------------------------------------------
void* kelvraVM_arenaAlloc(VmArena* arena, int64_t length, int32_t kind);
void kelvraVM_arenaReleaseTo(ArenaChunk* releasePoint, VmArena* arena);
char* kelvraVM_arenaGetenv(VmArena* arena, const char* name);

// ---- sizes and reports --------------------------------------------------------------------------
// initialOrMaximum 0: the initial heap, 1: the maximum heap -> bytes, or -1 on overflow.
int64_t kelvraVM_heapReservationSize(const ApplicationConfig* config, int32_t initialOrMaximum);
void kelvraVM_gcOverheadRow(ThreadContext* ctx, int64_t usedBlocks, int32_t row, int64_t* heapBytes,
                            int64_t* dynamicGcWork, int64_t* constantGcWork);

// ---- boot class path composition (stage 5) ------------------------------------------------------
char* kelvraVM_bootClassPath(VmRecord* vm, const ParsedArguments* args, const char* home,
                             int32_t* error);
int32_t kelvraVM_buildBootClassPath(VmRecord* vm, const ParsedArguments* args, const char* home,
                                    char* buffer, int32_t size);
int32_t kelvraVM_pathListAdd(VmRecord* vm, char* buffer, const char* directory,
                             const char* subdirectory, const char* file, int32_t size,
                             int32_t* length, int32_t checkExistence);
void kelvraVM_pathCopy(char* destination, const char* source, int32_t size);
void kelvraVM_pathAppend(char* destination, const char* text, int32_t size);
char* kelvraVM_targetDirectory(VmRecord* vm, const char* directory);
void kelvraVM_parentDirectory(VmArena* arena, const char* filePath, const char* separator,
                              char* buffer, int32_t size);

// ---- steps of the lifecycle, exported for the tests ---------------------------------------------
// Creation step 3: zero the record and give every field its start value.
void kelvraVM_initRecord(VmRecord* vm);
// One configuration stage (0..8) -> its result. Stage 1 fills `args` (prepared with
// kelvraVM_defaultArguments); stage 5 reads it.
int32_t kelvraVM_configureStage(VmRecord* vm, int32_t stage, ParsedArguments* args);
// Fills a ParsedArguments with its defaults.
void kelvraVM_defaultArguments(ParsedArguments* args, const ApplicationConfig* config,
                               int32_t argc, char** argv);
// Stage 1 after the parser: copy back (when a parser ran), clamp, store, clocks.
int32_t kelvraVM_applyArguments(VmRecord* vm, ParsedArguments* args, int32_t parserRan);
// One start stage (0..3) -> its result; one stop stage (3..0).
int32_t kelvraVM_startStage(VmRecord* vm, int32_t stage);
void kelvraVM_stopStage(VmRecord* vm, int32_t stage);
// The exit status of a start result.
int32_t kelvraVM_startStatus(int32_t startResult);
// The exit status of a configuration result.
int32_t kelvraVM_configureStatus(int32_t configureResult);
// The exit routine's merge of a value into exitCode.
void kelvraVM_mergeExitCode(VmRecord* vm, int32_t value);
// The memory report (standard error) and the stack report of the exit routine.
void kelvraVM_memoryReport(ThreadContext* ctx, VmRecord* vm, int64_t usedBlocks);
void kelvraVM_stackReport(VmRecord* vm);
// A byte size as printed in the memory report: value and unit ("K", "M" or " ").
int64_t kelvraVM_reportUnit(int64_t bytes, const char** unit);
