// Thread contexts, the thread table, the thread pool and blocking sections.
#pragma once

#include <cstdint>

#include "kelvra_os.h"
#include "kelvra_types.h"

struct CpuRecord;
struct HandlerRecord;

using BlockingWakeupFunction = int32_t (*)(PlatformThread* thread, int32_t* retry);

// The per-thread VM record. Its first word is the JNI function table, so a ThreadContext is also
// the thread's JNIEnv. The record is followed in the same allocation by the thread's Java value
// stack and then by its priority counter tree.
struct ThreadContext {
  const void* jniFunctions;
  GcRecord* gcRecord;
  ObjectRef* refTags;            // per value-stack slot: the reference held there, or 0
  int32_t stackTop;
  ObjectRef refTagsRoot;
  ObjectRef allocationArea;      // current memory area for allocation, 0 = heap
  int32_t heapLimit, areaLimit, thirdLimit;   // in blocks, -1 = none
  int32_t heapUsed, areaUsed;
  int32_t outOfMemoryCaught;
  int32_t pendingRun, runResult, allocationCredit;
  VmRecord* vm;
  int32_t calleeMethod;
  CpuRecord* cpu;
  CpuRecord* lastCpu;
  ObjectRef threadObject;
  int32_t threadIndex;           // 1..511; owner field of a thin monitor word
  int32_t* valueStack;
  void* txrHandlerBase;
  int32_t frameIndex;            // 0x4000000 = none
  void* nativeStackLimit;
  int32_t nativeStackSize;
  int32_t valueStackCapacity;    // slots
  int32_t plainAllocation;
  int32_t state;                 // ThreadState; other threads read it
  int32_t preemptFlag;
  uint64_t cpuTimeStamp;
  int32_t interruptibleMethod;
  int32_t blockedReasons;
  uint64_t agingStamp;
  int32_t preemptedByThread;
  int32_t sleepingOnCondition, waitingForCpu, inIdleWait;
  ThreadContext* nextThread;
  int32_t noPreemptCount;
  int32_t lastOsCpu;
  int32_t inspectionSuspendCount;
  int32_t terminateRequest;
  ThreadContext* nextInPool;
  int32_t idleInPool;
  PlatformThread osThread;
  // interpreter state of the current frame
  int32_t localsBase;
  const uint8_t* codePointer;
  const void* dispatchToken;
  ObjectRef codeArray;
  int32_t pc;                    // -1 when idle
  ObjectRef constantPool;
  int32_t pendingNativeMethod;
  int32_t nativeCallerPc;
  int32_t activationHasHandler;
  int32_t attachContext;
  int32_t attached;
  ObjectRef threadObjectRoot;
  int32_t noHeapThread;
  HandlerRecord* handlerChain;
  int32_t basePriority;
  int32_t effectivePriority, microPriority, leastEligible, strictPriority, ceilingPriority,
      waitCeilingPriority, nativePriorityIndex, nativeBoost, activePriority;
  int32_t savedNativePriority;   // -1 = none
  uint8_t cpuSet[128];
  int32_t lockWordCopy;
  ThreadContext* nextWaiter;
  ObjectRef enteringObject;
  ThreadContext* topWaiter;
  ThreadContext* nextTopWaiter;
  ObjectRef waitObject;
  int32_t enterCount, enterResult;
  ThreadContext* nextWaiting;
  ThreadContext* prevWaiting;
  ObjectRef pendingInterrupt;
  uint16_t* priorityCounterTree;
  uint64_t cpuMask;
  int32_t errorCode;
  const char* errorCMessage;
  uint64_t cpuTimeAway;
  uint64_t cpuTimeOther;
  uint64_t gcTime, interpreterTime, interpreterStart;
  int32_t unparkPermit;
  int32_t privilegedFrame;       // -1 = none
  ObjectRef loadingClasses;
  int32_t loadingDepth;
  BlockingWakeupFunction wakeupFunction;
  void* wakeupArgument;
  ThreadContext* waitingWaker;
  int32_t wakeupRequested;
  int32_t verifierState[3];
  int32_t inUnsafeAccess;
  int32_t reservedMemoryEligible;
};

// ---- declarations the VM lifecycle calls (added by the lifecycle; the thread modules own them) ----
ThreadContext* kelvraThreads_newContextUnlessExiting(VmRecord* vm, int32_t index,
                                                     int32_t javaStackBytes);
void kelvraThreads_addToPool(VmRecord* vm, ThreadContext* t);
int32_t kelvraThreads_startSyncThread(VmRecord* vm);
int32_t kelvraThreads_joinSyncThread(VmRecord* vm);
int32_t kelvraThreads_startNativeThread(VmRecord* vm, ThreadContext* t);
void kelvraThreads_makeBringUpThread(VmRecord* vm);
int32_t kelvraThreads_terminate(ThreadContext* c, ThreadContext* t, int32_t warn);
int32_t kelvraThreads_terminateAtShutdown(VmRecord* vm, ThreadContext* t);
int32_t kelvraThreads_nativeStackUsage(ThreadContext* t);
int32_t kelvraThreads_javaStackUsage(ThreadContext* t);
// The body every pooled OS thread runs.
void* kelvraThreads_threadBody(void* context);
// ---- end of the lifecycle's declarations ----
