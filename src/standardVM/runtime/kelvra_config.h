// The application configuration record: the builder's description of the application and of the VM
// limits it was built for. It lives inside the VmRecord, which zeroes it and then calls the
// generated writer kelvraConfig_init. Apart from the writer only configuration stage 1 writes it.
#pragma once

#include <pthread.h>
#include <setjmp.h>

#include <cstddef>
#include <cstdint>

#include "kelvra_os.h"
#include "kelvra_parseargs.h"   // PriorityMapEntry
#include "kelvra_types.h"

struct ParsedArguments;

// A row of the scheduler's idle-wait table (kelvra_scheduler.h).
struct IdleWaitRow;

// The option parser hook: program name, configuration, the record to fill -> 0, 2 or 6.
using ParseArgumentsHook = int32_t (*)(const char* programName, struct ApplicationConfig* config,
                                       ParsedArguments* parsed);
// The class-lookup hook: class name as holder and index, out class-data reader -> 0, 2 or 16.
using ClassLookupHook = int32_t (*)(ThreadContext* ctx, ObjectRef nameHolder, int32_t nameIndex,
                                    ObjectRef* reader);

// ---- the compatibility block --------------------------------------------------------------------
// Four structure sizes the builder's generated code relies on, then 36 layout words. Positions 31 and
// 32 of the words are not compared: builder and runtime keep a version stamp there.
constexpr int32_t KELVRA_COMPAT_JMPBUF_SIZE = 200;
constexpr int32_t KELVRA_COMPAT_THREAD_SIZE = 216;
constexpr int32_t KELVRA_COMPAT_MUTEX_SIZE = 40;
constexpr int32_t KELVRA_COMPAT_COND_SIZE = 48;
constexpr int32_t KELVRA_COMPAT_WORD_COUNT = 36;
constexpr int32_t KELVRA_COMPAT_STAMP_FIRST = 31;   // first of the two uncompared words
inline constexpr int32_t kelvraConfig_compatWords[KELVRA_COMPAT_WORD_COUNT] = {
    0, 1, 2, 3, 3, 4, 4, 3, 4, 5, 15, 1, 2, 4, 4, 9, 1, 4, 3, 20, 1, 8, -256, 0, 9, 17, 8, 0, 1, 2,
    4, /* version stamp: */ 1, 0, 5, 4, 5};
static_assert(sizeof(jmp_buf) == KELVRA_COMPAT_JMPBUF_SIZE, "jump buffer size");
static_assert(sizeof(PlatformThread) == KELVRA_COMPAT_THREAD_SIZE, "PlatformThread size");
static_assert(sizeof(pthread_mutex_t) == KELVRA_COMPAT_MUTEX_SIZE, "mutex size");
static_assert(sizeof(pthread_cond_t) == KELVRA_COMPAT_COND_SIZE, "condition variable size");

// A field followed by `...Variable` is overridable by the environment variable of that name (null:
// not overridable); the names appear in messages and in the option parser's help text.
struct ApplicationConfig {
  int32_t error;                        // 1: the priority map failed; creation gives 68
  int32_t classCount;
  const int32_t* classNameIndexes;      // name-pool mode only
  const char* const* classNames;        // ClassNameTable, sorted by byte value
  const uint8_t* const* classImages;    // ClassImageTable, parallel to classNames
  int32_t imageMaxStack;                // the largest max_stack of the image's methods, which
                                        // keep none of their own
  int32_t resourceCount;
  const int32_t* resourceNameIndexes;   // name-pool mode only
  const char* const* resourceNames;     // sorted by byte value
  const uint8_t* const* resourceData;
  const uint32_t* resourceSizes;
  // The class files of the image's classes as the builder read them, each one deflated (raw
  // deflate, no header): per class number four words, the offset in classFileData, the deflated
  // size, the size and the CRC-32 of the class file. Null when the application carries none.
  const uint8_t* classFileData;
  const uint32_t* classFileTable;
  const void* nativeBindings;           // NativeBindingTable
  int32_t nativeBindingCount;
  const void* preloadClasses;
  int32_t preloadCount;
  const void* constants64;
  int32_t constants64Count;
  const void* constants32;
  int32_t constants32Count;
  const void* internedStrings;
  int32_t internedStringCount;
  const void* pcConstants;
  int32_t pcConstantCount;
  int32_t topPriority;
  int32_t priorityTreeWidth;
  PriorityMapEntry* priorityMap;        // topPriority + 1 entries
  PriorityMapEntry syncPriority;
  const char* priorityMapVariable;
  const IdleWaitRow* idleWaitTable;
  int32_t priorityCeilings;
  int32_t rawMemoryRanges;              // count of admitted physical-memory ranges
  const int64_t* rawMemoryRangeStarts;
  const int64_t* rawMemoryRangeLengths;
  const uint8_t* namePoolBytes;         // non-null selects the name-pool mode
  const uint8_t* globalStringConstants; // 4-byte big-endian pool indexes, sorted by text
  int32_t globalStringConstantCount;
  int32_t namePoolNameCount;
  const void* namePoolData;
  const void* nameAndTypeTable;
  int64_t heapSize;
  const char* heapSizeVariable;
  int64_t maxHeapSize;
  const char* maxHeapSizeVariable;
  int64_t heapIncrement;
  const char* heapIncrementVariable;
  int32_t javaStackSize;
  const char* javaStackSizeVariable;
  int32_t nativeStackSize;
  const char* nativeStackSizeVariable;
  int32_t minNativeStack;
  int32_t initialThreads;
  const char* initialThreadsVariable;
  int32_t maxThreads;
  const char* maxThreadsVariable;
  int32_t jniAttachThreads;
  const char* jniAttachThreadsVariable;
  int32_t unreadValue;                  // written by the builder, read by nobody
  const char* unreadValueVariable;
  int32_t memoryAnalysisAccuracy;
  const char* memoryAnalysisAccuracyVariable;
  int32_t constantGcWork;
  const char* constantGcWorkVariable;
  int32_t fixedPacingValue;
  const char* defaultPolicy;
  const char* policyVariable;
  int32_t reservedMemoryPercent;
  const char* reservedMemoryPercentVariable;
  const char* mainClass;                // "/" separators; null: the VM's own tools
  int32_t finalizerPriority;
  const char* finalizerPriorityVariable;
  int32_t timeSlice;                    // nanoseconds; <= 0: no time slicing
  const char* timeSliceVariable;
  int32_t relativeClockMonotonic;
  const char* relativeClockMonotonicVariable;
  int64_t scopedMemorySize;
  const char* scopedMemorySizeVariable;
  int64_t immortalMemorySize;
  const char* immortalMemorySizeVariable;
  int32_t strictRTSJ;
  const char* strictRTSJVariable;
  int32_t analyzeStacks;
  const char* analyzeStacksVariable;
  int32_t verifyAllClasses;
  const char* verifyAllClassesVariable;
  int32_t verifyLoadedClasses;
  const char* verifyLoadedClassesVariable;
  int32_t asyncInterruptApplication;
  int32_t lazyResolution;
  const void* unreadPointer;
  int32_t lazyStringConstants;
  const char* lazyStringConstantsVariable;
  const void* jniFunctions;
  const void* checkedJniFunctions;
  ParseArgumentsHook parseArguments;    // null: the VM parses no options
  ClassLookupHook classLookupHook;
  const char* const* propertyKeys;
  const char* const* propertyValues;
  int32_t propertyCount;
  const char* const* environmentProperties;   // "property=VARIABLE"
  int32_t environmentPropertyCount;
  const int32_t* signatureCodes;        // ends with -1
  const void* const* signatureStubs;
  int32_t signatureCount;
  int32_t enableAssertions;
  int32_t enableSystemAssertions;
  int32_t checkedJni;
  // the compatibility block
  int32_t jmpBufSize;
  int32_t platformThreadSize;
  int32_t mutexSize;
  int32_t condSize;
  int32_t compatWords[KELVRA_COMPAT_WORD_COUNT];
  // written by configuration stage 1
  int32_t vmOutputStream;
  int64_t maxDirectMemory;
  const char* onOutOfMemoryError;
};

// The generated configuration writer (one per application build).
void kelvraConfig_init(ApplicationConfig* config);

// ---- other outputs of the builder that the lifecycle calls ---------------------------------------
// The graphics module's start and stop hooks of the native support modules.
struct KelvraInitFunctions {
  int32_t (*init)(void* data);   // must return 1
  void (*done)();
};
void kelvra_getInitFunctions(KelvraInitFunctions* pair);
// The compiled-code module's per-loader start hook (1 on success) and its stop hook.
int32_t kelvra_initCode(ThreadContext* ctx, ObjectRef loader);
void kelvra_doneCode();

// Stores the runtime's own values of the compatibility block (for writers built with this
// runtime).
void kelvraConfig_writeCompatBlock(ApplicationConfig* config);

// The compatibility check of configuration stage 0: returns when the block matches, halts otherwise.
void kelvraConfig_checkCompatBlock(const ApplicationConfig* config);
