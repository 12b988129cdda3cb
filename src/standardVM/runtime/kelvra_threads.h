// Thread contexts, the thread table, the thread pool and blocking sections.
#pragma once

#include <cstdint>

#include "kelvra_os.h"
#include "kelvra_types.h"

struct CpuRecord;
struct HandlerRecord;

// How many monitors one thread can hold nested deeper than the lock word's count at the same time.
constexpr int32_t THREAD_DEEP_LOCKS = 8;

using BlockingWakeupFunction = int32_t (*)(PlatformThread* thread, int32_t* retry);

// The code state a frame's caller runs with, kept by the bytecode loop when it pushes the frame
// itself, so that the frame's return need not look it up again (see kelvra_interpreter_loop). A
// slot is keyed by its frame's index + 1 (0: none); every push of a frame writes or clears the slot
// of its index, so a slot whose key matches describes the caller of the frame now at that index.
struct FrameReturnSlot {
  int32_t key;
  int32_t locals;                // the caller's locals base
  ObjectRef codeArray;
  ObjectRef constantPool;
  const uint8_t* code;
};
constexpr int32_t THREAD_FRAME_RETURN_SLOTS = 64;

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
  // The synchronized bytecode method whose monitor the thread is entering, before that method's
  // frame exists (0 otherwise): a stack trace taken meanwhile shows it on top.
  ObjectRef enteringMethod;
  // 1 while pc itself is the position a trace another thread takes shows for the current frame:
  // at the interpreter loop's head, where pc is on the next instruction, not yet begun, and while
  // a monitorenter waits (elsewhere pc lies past the current instruction's opcode).
  int32_t pcBeforeInstruction;
  ThreadContext* topWaiter;
  ThreadContext* nextTopWaiter;
  ObjectRef waitObject;
  int32_t enterCount, enterResult;
  ThreadContext* nextWaiting;
  ThreadContext* prevWaiting;
  ObjectRef pendingInterrupt;
  // 1 once Thread.stop left a Throwable in this thread's Thread object: the interpreter loop throws it
  // at its next safe point (see kelvraExceptions_throwStopRequest).
  int32_t stopRequested;
  uint16_t* priorityCounterTree;
  uint64_t cpuMask;
  int32_t errorCode;
  const char* errorCMessage;
  uint64_t cpuTimeAway;
  uint64_t cpuTimeOther;
  uint64_t gcTime, interpreterTime, interpreterStart;
  int32_t unparkPermit;          // 1: an unpark came while not parked; scheduler mutex held
  int32_t privilegedFrame;       // -1 = none
  ObjectRef loadingClasses;
  int32_t loadingDepth;
  BlockingWakeupFunction wakeupFunction;
  void* wakeupArgument;
  ThreadContext* waitingWaker;
  int32_t wakeupRequested;
  int32_t verifierState[3];
  int32_t inUnsafeAccess;        // 1 during an Unsafe native's raw access (read by its SIGBUS handler)
  int32_t reservedMemoryEligible;
  ObjectRef jniClassLoader;      // the loader JNI FindClass uses while a library's JNI_OnLoad runs
  // Monitors this thread holds more often than the lock word's count can say: the object and the
  // entries beyond the word's maximum (kelvra_monitor; object 0 = free entry).
  ObjectRef deepLockObjects[THREAD_DEEP_LOCKS];
  int32_t deepLockExtra[THREAD_DEEP_LOCKS];
  // 1 while a ready thread sleeps until this thread, the CPU holder, leaves the VM (set under the
  // scheduler mutex; the leave paths read it after going outside and wake that thread).
  int32_t wakeHeadOnLeave;
  // The OS policy and priority last applied to this thread through the priority map (-1: unknown),
  // so that a recomputation that changes nothing at the OS level makes no system call.
  int32_t appliedOsPolicy, appliedOsPriority;
  FrameReturnSlot frameReturns[THREAD_FRAME_RETURN_SLOTS];
};

// ---------------------------------------------------------------------------------------------
// Thread contexts and the thread table
// ---------------------------------------------------------------------------------------------

constexpr int32_t KELVRA_NO_FRAME = 0x4000000;

ThreadContext* kelvraThreads_allocContext(VmRecord* vm, int32_t index, int32_t javaStackBytes);
ThreadContext* kelvraThreads_newContextUnlessExiting(VmRecord* vm, int32_t index, int32_t javaStackBytes);
// Bytes of one context allocation with the given Java stack (record, value stack, counter tree).
int64_t kelvraThreads_contextSize(VmRecord* vm, int32_t javaStackBytes);
ThreadContext* kelvraThreads_currentContext(VmRecord* vm);
void kelvraThreads_setNativeName(ThreadContext* c, ThreadContext* t);
// The OS thread name of a context: its Java name cut to 15 characters, or "Kvl_%d".
void kelvraThreads_nativeNameOf(ThreadContext* t, char out[16]);
uint64_t kelvraThreads_restartThreadTimer(ThreadContext* t, int32_t sum);
void kelvraThreads_setBasePriority(ThreadContext* c, ThreadContext* t, int32_t priority);
int32_t kelvraThreads_nativePriorityOf(VmRecord* vm, int32_t priorityIndex);
void kelvraThreads_applyNativePriority(VmRecord* vm, ThreadContext* t, int32_t priorityIndex, int32_t bump);
void kelvraThreads_setAllocationLimits(ThreadContext* c, ThreadContext* t, int32_t heapLimit,
                                       int32_t areaLimit, int32_t thirdLimit, int32_t reset);
int32_t kelvraThreads_checkNativeStack(ThreadContext* t);
void kelvraThreads_probeNativeStack(ThreadContext* t, int32_t bytes);
int32_t kelvraThreads_nativeStackUsage(ThreadContext* t);
int32_t kelvraThreads_javaStackUsage(ThreadContext* t);
void kelvraThreads_applyAffinity(ThreadContext* t);
int32_t kelvraThreads_supportsSchedulingPolicies();

// ---------------------------------------------------------------------------------------------
// Blocking sections
// ---------------------------------------------------------------------------------------------

int32_t kelvraThreads_setWakeup(ThreadContext* t, BlockingWakeupFunction f, void* argument);
int32_t kelvraThreads_registerWakeup(ThreadContext* t, BlockingWakeupFunction f, void* argument);
int32_t kelvraThreads_clearWakeup(ThreadContext* t);
int32_t kelvraThreads_endBlockingOrThrow(ThreadContext* t);
void kelvraThreads_wakeupBlocked(ThreadContext* w, ThreadContext* t);
// Takes back a wake-up the thread has answered (its own context, no section open), so its next
// section waits again: for a loop such as the AWT event wait, whose wait the VM breaks to make
// the loop run once, not to keep the thread out of every later wait. 1 when one was pending.
int32_t kelvraThreads_acknowledgeWakeup(ThreadContext* t);
// The default wake-up function: asks for a retry and sends the VM's wake-up signal.
int32_t kelvraCompat_signalBlockedThread(PlatformThread* thread, int32_t* retry);

// ---------------------------------------------------------------------------------------------
// Attached native threads
// ---------------------------------------------------------------------------------------------

ThreadContext* kelvraThreads_attachNativeThread(VmRecord* vm);
ThreadContext* kelvraThreads_createAttachContext(VmRecord* vm, ThreadContext* c);
void kelvraThreads_adoptNativePriority(ThreadContext* t);
void kelvraThreads_restoreNativePriority(ThreadContext* t, VmRecord* vm);
void kelvraThreads_detachNativeThread(VmRecord* vm, ThreadContext* t);
void kelvraThreads_addNonDaemonCount(ThreadContext* t, int32_t delta);

// ---------------------------------------------------------------------------------------------
// Thread pool, start and termination
// ---------------------------------------------------------------------------------------------

using KelvraThreadBody = void* (*)(void*);
int32_t kelvraThreads_createOsThread(VmRecord* vm, ThreadContext* t, const char* name,
                                     int32_t priorityEntry, KelvraThreadBody body);
int32_t kelvraThreads_startNativeThread(VmRecord* vm, ThreadContext* t);
// Starts a pooled context's OS thread with the given body instead of kelvraThreads_threadBody.
int32_t kelvraThreads_startNativeThreadWithBody(VmRecord* vm, ThreadContext* t, KelvraThreadBody body);
void kelvraThreads_addToPool(VmRecord* vm, ThreadContext* t);
void kelvraThreads_pushFreePool(ThreadContext* c, ThreadContext* t);
ThreadContext* kelvraThreads_takeFromPool(ThreadContext* c);
void kelvraThreads_returnToPool(ThreadContext* c, ThreadContext* t);
void kelvraThreads_startThread(ThreadContext* c, ThreadContext* t, int32_t priority);
void kelvraThreads_makeBringUpThread(VmRecord* vm);
int32_t kelvraThreads_terminate(ThreadContext* c, ThreadContext* t, int32_t warn);
int32_t kelvraThreads_terminateAtShutdown(VmRecord* vm, ThreadContext* t);
void kelvraThreads_suspendForInspection(ThreadContext* c, ThreadContext* t);
void kelvraThreads_resumeFromInspection(ThreadContext* c, ThreadContext* t);
// The collector's heap-growth callback.
void kelvraThreads_heapGrowthHook(ThreadContext* c);
int32_t kelvraThreads_startSyncThread(VmRecord* vm);
int32_t kelvraThreads_joinSyncThread(VmRecord* vm);
// The body every pooled OS thread runs; the first one brings the Java side of the VM up and runs
// the application's main class.
void* kelvraThreads_threadBody(void* context);
// Initialises the method's class when needed, then calls the method with its arguments already on
// the value stack; an exception is left pending.
void kelvraThreads_runMethod(ThreadContext* ctx, ObjectRef method);
// Calls a method with its arguments on the operand stack: 0, or 17 when it threw. Goes through
// kelvraThreads_javaCalls, which tests that answer Java calls without bytecode fill with their own.
VmErrorCode kelvraThreads_callStaticChecked(ThreadContext* ctx, ObjectRef method);
struct KelvraThreadJavaCalls {
  VmErrorCode (*callStaticChecked)(ThreadContext* ctx, ObjectRef method);
};
extern KelvraThreadJavaCalls kelvraThreads_javaCalls;
// The same for a method of the class found by name and descriptor: 0, 17 or the lookup's error.
VmErrorCode kelvraThreads_callStaticByName(ThreadContext* ctx, ObjectRef cls, const char* name,
                                           const char* descriptor);
// 17 when an exception is pending, else 0.
VmErrorCode kelvraThreads_checkException(ThreadContext* ctx);
// A new java/lang/Thread for t, bound to it and constructed with <init>(Z)V. -> 0 or a VM error.
VmErrorCode kelvraThreads_createThreadObject(ThreadContext* c, ThreadContext* t, int32_t daemon);
// Hands a pending exception of t's Java thread to Thread.dispatchUncaughtException.
void kelvraThreads_dispatchUncaughtException(ThreadContext* t, int32_t isFirstThread);
// The end of a Java thread for the non-daemon count; the last non-daemon thread ends the VM.
void kelvraThreads_threadEnded(ThreadContext* t);

// ---------------------------------------------------------------------------------------------
// Contexts and their java/lang/Thread objects
// ---------------------------------------------------------------------------------------------

// Binds a Thread object to a context (none: unbinds it). -> 1, or 0 when it could not be made a root.
int32_t kelvraThreads_bindThreadObject(ThreadContext* c, ObjectRef threadObject, ThreadContext* t);
// The VmRecord's initJavaThread: collector state and, for daemon 0 or 1, a Thread object.
int32_t kelvraThreads_initJavaThread(ThreadContext* c, ThreadContext* t, int32_t daemon);


// ---------------------------------------------------------------------------------------------
// The Java side: java/lang/Thread objects (kelvra_threads_java.cpp)
// ---------------------------------------------------------------------------------------------

// Instance words of java/lang/Thread that the runtime reads and writes.
constexpr int32_t KELVRA_THREAD_WORD_CONTEXT = 4;   // words 4-5: the bound ThreadContext*, 0 = none
constexpr int32_t KELVRA_THREAD_WORD_NAME = 7;
constexpr int32_t KELVRA_THREAD_WORD_PRIORITY = 10;
constexpr int32_t KELVRA_THREAD_WORD_FLAGS = 11;
constexpr int32_t KELVRA_THREAD_WORD_JOINED = 12;  // the object whose monitor guards liveness
// Bits of the flags word.
constexpr uint32_t KELVRA_THREAD_FLAG_DAEMON = 0x1;
constexpr uint32_t KELVRA_THREAD_FLAG_STARTED = 0x4;
constexpr uint32_t KELVRA_THREAD_FLAG_DIED = 0x8;
constexpr uint32_t KELVRA_THREAD_FLAG_SUSPENDED = 0x20;

// The context bound to a Thread object (words 4-5), none for 0 or an unbound object.
ThreadContext* kelvraThreads_contextOfThread(ObjectRef thread);
// The context's Java name (a String, which is its own char array); 0 without a Thread object.
ObjectRef kelvraThreads_nameString(ThreadContext* t);
// The characters of the context's Java name (a contiguous run: at most the first 16 of a
// block-tree name); 0 without a Thread object or a name.
int32_t kelvraThreads_javaName(ThreadContext* t, const uint16_t** chars, int32_t* length);
// 1 when the context's Thread object is a daemon.
int32_t kelvraThreads_isDaemon(ThreadContext* t);
// Enters the Thread object's liveness lock and returns its context; none, with the lock left again,
// when the thread is not alive (not started, ended or unbound). Throws InternalError
// "Thread.joined_threads is null" for a Thread object without its lock object.
ThreadContext* kelvraThreads_lockThreadContext(ThreadContext* c, ObjectRef thread);
void kelvraThreads_unlockThreadContext(ThreadContext* c, ObjectRef thread);
// Makes com/vantri/kelvra/lang/BlockingIoInterruptedError with the message pending (the thread is
// outside the VM); defined with the blocking-call forms of the class-library natives.
void kelvraThreads_throwBlockingInterrupted(ThreadContext* t, const char* message);
