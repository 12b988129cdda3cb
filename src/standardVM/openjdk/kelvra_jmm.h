// The management function table (jmm.h for Java 8) and the VM figures behind it. The figures are
// computed once here: the natives of com/vantri/kelvra/lang/Management and the table's entries call
// the same kelvraManagement_* functions. Those functions run inside the VM; the table's entries are
// called from outside it with a JNIEnv and enter the VM around them.
#pragma once

#include <jni.h>

#include <cstdint>

#include "kelvra_threads.h"
#include "kelvra_types.h"

// ---- the VM's figures (inside the VM) -------------------------------------------------------------
// The management flag word (VmRecord::verboseFlags): the bits the table's bool attributes name.
constexpr int32_t KELVRA_MGMT_VERBOSE_CLASS = 1;
constexpr int32_t KELVRA_MGMT_VERBOSE_GC = 2;
constexpr int32_t KELVRA_MGMT_THREAD_CONTENTION = 8;
constexpr int32_t KELVRA_MGMT_THREAD_CPU_TIME = 16;
constexpr int32_t KELVRA_MGMT_THREAD_ALLOCATED_MEMORY = 32;

int32_t kelvraManagement_liveThreadCount(ThreadContext* ctx);
int32_t kelvraManagement_peakThreadCount(ThreadContext* ctx);
// Live threads that are daemons; both counters read under the thread-pool monitor.
int32_t kelvraManagement_daemonThreadCount(ThreadContext* ctx);
// Makes the peak count the live count.
void kelvraManagement_resetPeakThreadCount(ThreadContext* ctx);
int64_t kelvraManagement_startedThreadCount(ThreadContext* ctx);
int64_t kelvraManagement_startTime(ThreadContext* ctx);
int64_t kelvraManagement_uptime(ThreadContext* ctx);
int32_t kelvraManagement_processId();
// The VM options before the main class that are reported (the class path and its value left out).
int32_t kelvraManagement_inputArgumentCount(const VmRecord* vm);
// Option number index of those, or null when there is none.
const char* kelvraManagement_inputArgument(const VmRecord* vm, int32_t index);
// Whether any bit of the mask is set in the flag word.
bool kelvraManagement_flags(ThreadContext* ctx, int32_t mask);
// Sets or clears the mask's bits under the class-definition monitor; whether any is set afterwards.
bool kelvraManagement_setFlags(ThreadContext* ctx, int32_t mask, bool on);
// Finished collection cycles, and the time the collector worked in milliseconds.
int64_t kelvraManagement_collectionCount(ThreadContext* ctx);
int64_t kelvraManagement_collectionTime(ThreadContext* ctx);
// The object whose monitor the thread waits to enter or waits on; 0 when none or not alive.
ObjectRef kelvraManagement_blockingObject(ThreadContext* ctx, ObjectRef thread);
// The Thread object owning the object's monitor; 0 when none.
ObjectRef kelvraManagement_monitorOwner(ThreadContext* ctx, ObjectRef object);
// The monitors the thread holds through its frames, the thread stopped for the walk: each object
// with the number of its frame counted from the bottom of the stack trace (0 the outermost), the
// frames from the top down and in a frame the monitors from the latest entered. A frame holds the
// object of its synchronized method and the lock of each synchronized block its position lies in
// (a block is known by its handler that gives the lock back: [astore t;] aload n; monitorexit).
// After them come the monitors the thread entered through JNI MonitorEnter, with the frame number
// KELVRA_MGMT_NO_FRAME. Fills `locks` and `frames` up to their lengths and answers the count (0
// when the thread is not alive); a count beyond the lengths asks for longer arrays.
constexpr int32_t KELVRA_MGMT_NO_FRAME = -1;
int32_t kelvraManagement_lockedMonitors(ThreadContext* ctx, ObjectRef thread, ObjectRef locks, ObjectRef frames);
// The ownable synchronizers the thread holds: the objects of the collector's heap that are
// instances of `type` (a class declaring the reference field exclusiveOwnerThread, which names the
// owner) or of its subclasses and whose owner is the thread, in address order. Taking such a lock
// records nothing else, so they are found by a walk over the heap when asked, with sync points
// polled between its steps. Fills `out` up to its length and answers the count (0 when the class
// has no such field); a count beyond the length asks for a longer array.
int32_t kelvraManagement_ownedSynchronizers(ThreadContext* ctx, ObjectRef thread, ObjectRef type, ObjectRef out);

// ---- the management library (sun/management/VMManagementImpl's natives) ----
// At VM bring-up (inside the VM): stores the table and its version in the library's globals.
void kelvraJMM_install(ThreadContext* ctx);

// ---- the table ------------------------------------------------------------------------------------
constexpr jint JMM_VERSION_1_0 = 0x20010000;
constexpr jint KELVRA_JMM_VERSION = 0x20010203;   // 1.2.3, what GetVersion reports

// The optional-support record: a 4-byte bit set.
struct jmmOptionalSupport {
  unsigned isLowMemoryDetectionSupported : 1;
  unsigned isCompilationTimeMonitoringSupported : 1;
  unsigned isThreadContentionMonitoringSupported : 1;
  unsigned isCurrentThreadCpuTimeSupported : 1;
  unsigned isOtherThreadCpuTimeSupported : 1;
  unsigned isBootClassPathSupported : 1;
  unsigned isObjectMonitorUsageSupported : 1;
  unsigned isSynchronizerUsageSupported : 1;
  unsigned isThreadAllocatedMemorySupported : 1;
  unsigned isRemoteDiagnosticCommandsSupported : 1;
  unsigned : 22;
};
static_assert(sizeof(jmmOptionalSupport) == 4, "jmmOptionalSupport is one 32-bit word");

// Attribute numbers the table answers.
enum : jint {
  JMM_CLASS_LOADED_COUNT = 1,
  JMM_THREAD_LIVE_COUNT = 4,
  JMM_THREAD_PEAK_COUNT = 5,
  JMM_THREAD_DAEMON_COUNT = 6,
  JMM_JVM_INIT_DONE_TIME_MS = 7,
  JMM_GC_COUNT = 10,
  JMM_JVM_UPTIME_MS = 11,
  JMM_OS_PROCESS_ID = 201,
  JMM_VERBOSE_GC = 21,
  JMM_VERBOSE_CLASS = 22,
  JMM_THREAD_CONTENTION_MONITORING = 23,
  JMM_THREAD_CPU_TIME = 24,
  JMM_THREAD_ALLOCATED_MEMORY = 25,
  JMM_STAT_PEAK_THREAD_COUNT = 801,
};

// The table: 41 pointer-sized slots in jmm.h's order. Slots the VM does not answer with a figure
// hold an entry that throws UnsupportedOperationException; 0, 1 and 33 are reserved nulls. The
// entries' parameter lists differ, so each slot is an untyped function pointer here.
constexpr int32_t KELVRA_JMM_SLOT_COUNT = 41;
struct JmmInterface {
  void* slot[KELVRA_JMM_SLOT_COUNT];
};
static_assert(sizeof(JmmInterface) == KELVRA_JMM_SLOT_COUNT * sizeof(void*), "JmmInterface layout");

// The entries without a figure: each throws UnsupportedOperationException "*** missing JmmInterface
// function kelvraJMM_<name>" and returns the value given. The list holds each one's jmm.h signature
// (pointer arguments to jmm.h's records as void*).
#define KELVRA_JMM_REFUSED_ENTRIES(X)                                                            \
  X(GetInputArguments, jobject, nullptr)                                                        \
  X(GetPeakMemoryPoolUsage, jobject, nullptr, jobject)                                          \
  X(GetThreadAllocatedMemory, void, void(), jlongArray, jlongArray)                             \
  X(FindCircularBlockedThreads, jobjectArray, nullptr)                                          \
  X(GetThreadCpuTime, jlong, -1, jlong)                                                         \
  X(GetVMGlobalNames, jobjectArray, nullptr)                                                    \
  X(GetVMGlobals, jint, -1, jobjectArray, void*, jint)                                          \
  X(GetInternalThreadTimes, jint, -1, jobjectArray, jlongArray)                                 \
  X(SetPoolSensor, void, void(), jobject, jint, jobject)                                        \
  X(SetPoolThreshold, jlong, -1, jobject, jint, jlong)                                          \
  X(GetPoolCollectionUsage, jobject, nullptr, jobject)                                          \
  X(GetGCExtAttributeInfo, jint, -1, jobject, void*, jint)                                      \
  X(GetLastGCStat, void, void(), jobject, void*)                                                \
  X(GetThreadCpuTimeWithKind, jlong, -1, jlong, jboolean)                                       \
  X(GetThreadCpuTimesWithKind, void, void(), jlongArray, jlongArray, jboolean)                  \
  X(DumpHeap0, jint, -1, jstring, jboolean)                                                     \
  X(SetVMGlobal, void, void(), jstring, jvalue)                                                 \
  X(SetGCNotificationEnabled, void, void(), jobject, jboolean)                                  \
  X(GetDiagnosticCommands, jobjectArray, nullptr)                                               \
  X(GetDiagnosticCommandInfo, void, void(), jobjectArray, void*)                                \
  X(GetDiagnosticCommandArgumentsInfo, void, void(), jstring, void*)                            \
  X(ExecuteDiagnosticCommand, jstring, nullptr, jstring)                                        \
  X(SetDiagnosticFrameworkNotificationEnabled, void, void(), jboolean)


extern "C" {
#define KELVRA_JMM_DECLARE_REFUSED(name, R, value, ...) R kelvraJMM_##name(JNIEnv* env __VA_OPT__(, ) __VA_ARGS__);
KELVRA_JMM_REFUSED_ENTRIES(KELVRA_JMM_DECLARE_REFUSED)
#undef KELVRA_JMM_DECLARE_REFUSED

// The table for version 0x20010000, null for any other.
void* JVM_GetManagement(jint version);

jint kelvraJMM_GetVersion(JNIEnv* env);
jint kelvraJMM_GetOptionalSupport(JNIEnv* env, jmmOptionalSupport* support);
jobjectArray kelvraJMM_GetInputArgumentArray(JNIEnv* env);
jlong kelvraJMM_GetLongAttribute(JNIEnv* env, jobject obj, jint attribute);
jboolean kelvraJMM_GetBoolAttribute(JNIEnv* env, jint attribute);
jboolean kelvraJMM_SetBoolAttribute(JNIEnv* env, jint attribute, jboolean flag);
jint kelvraJMM_GetLongAttributes(JNIEnv* env, jobject obj, jint* attributes, jint count, jlong* results);
// The entries answered by the library's platform beans (java.lang.management.ManagementFactory), so
// that they report what the beans report; called from outside the VM, through the JNI.
// Fills infoArray[i] with the information of thread ids[i], leaving null for a thread that is not
// alive; maxDepth frames of each stack (-1: all). 0, or -1 with the bean's exception pending.
jint kelvraJMM_GetThreadInfo(JNIEnv* env, jlongArray ids, jint maxDepth, jobjectArray infoArray);
jobjectArray kelvraJMM_DumpThreads(JNIEnv* env, jlongArray ids, jboolean lockedMonitors, jboolean lockedSynchronizers);
// The threads on deadlock cycles through monitors only, or through monitors and ownable
// synchronizers, as the thread bean finds them (ManagementFactory.deadlockedThreads); null when
// there are none, or with the bean's exception pending.
jobjectArray kelvraJMM_FindDeadlocks(JNIEnv* env, jboolean objectMonitorsOnly);
jobjectArray kelvraJMM_GetMemoryPools(JNIEnv* env, jobject manager);
jobjectArray kelvraJMM_GetMemoryManagers(JNIEnv* env, jobject pool);
jobject kelvraJMM_GetMemoryPoolUsage(JNIEnv* env, jobject pool);
jobject kelvraJMM_GetMemoryUsage(JNIEnv* env, jboolean heap);
jboolean kelvraJMM_ResetStatistic(JNIEnv* env, jvalue value, jint type);
}
