// The management function table and the VM figures it shares with com/vantri/kelvra/lang/Management.
// The counters are read and changed inside the VM (one virtual CPU), the daemon count's two counters
// under the thread-pool monitor, the flag word under the class-definition monitor. Every entry the
// VM has no figure for throws UnsupportedOperationException through the JNI.
#include "kelvra_jmm.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "kelvra_classes.h"
#include "kelvra_exceptions.h"
#include "kelvra_fusion.h"
#include "kelvra_interpreter.h"
#include "kelvra_jni.h"
#include "kelvra_misc.h"
#include "kelvra_monitor.h"
#include "kelvra_realtime.h"
#include "kelvra_vm.h"

// ---- the VM's figures -------------------------------------------------------------------------------

namespace {

bool isPathOption(const char* arg) {
  return arg != nullptr && (strcmp(arg, "-cp") == 0 || strcmp(arg, "-classpath") == 0 || strcmp(arg, "-jar") == 0);
}

// Whether argument i (1 <= i < vmArgc) is a reported option: a '-' option that neither is a path
// option nor follows one as its value.
bool isReportedOption(const VmRecord* vm, int32_t i) {
  const char* arg = vm->vmArgv[i];
  if (arg == nullptr || arg[0] != '-' || isPathOption(arg)) return false;
  return !(i > 1 && isPathOption(vm->vmArgv[i - 1]));
}

}  // namespace

int32_t kelvraManagement_liveThreadCount(ThreadContext* ctx) { return ctx->vm->activeThreads; }

int32_t kelvraManagement_peakThreadCount(ThreadContext* ctx) { return ctx->vm->peakThreadsSinceReset; }

int32_t kelvraManagement_daemonThreadCount(ThreadContext* ctx) {
  VmRecord* vm = ctx->vm;
  kelvraMonitor_enterHaltOnError(ctx, vm->threadPoolMonitor);
  const int32_t daemons = vm->activeThreads - vm->nonDaemonCount;
  kelvraMonitor_exitHaltOnError(ctx, vm->threadPoolMonitor);
  return daemons < 0 ? 0 : daemons;
}

void kelvraManagement_resetPeakThreadCount(ThreadContext* ctx) { ctx->vm->peakThreadsSinceReset = ctx->vm->activeThreads; }

int64_t kelvraManagement_startedThreadCount(ThreadContext* ctx) { return ctx->vm->startedThreads; }

int64_t kelvraManagement_startTime(ThreadContext* ctx) { return ctx->vm->startMillis; }

int64_t kelvraManagement_uptime(ThreadContext* ctx) { return kelvraMisc_currentTimeMillis(ctx) - ctx->vm->startMillis; }

int32_t kelvraManagement_processId() { return static_cast<int32_t>(getpid()); }

int32_t kelvraManagement_inputArgumentCount(const VmRecord* vm) {
  int32_t n = 0;
  for (int32_t i = 1; vm->vmArgv != nullptr && i < vm->vmArgc; i++) n += isReportedOption(vm, i) ? 1 : 0;
  return n;
}

const char* kelvraManagement_inputArgument(const VmRecord* vm, int32_t index) {
  int32_t n = 0;
  for (int32_t i = 1; vm->vmArgv != nullptr && i < vm->vmArgc; i++) {
    if (isReportedOption(vm, i) && n++ == index) return vm->vmArgv[i];
  }
  return nullptr;
}

bool kelvraManagement_flags(ThreadContext* ctx, int32_t mask) { return (ctx->vm->verboseFlags & mask) != 0; }

bool kelvraManagement_setFlags(ThreadContext* ctx, int32_t mask, bool on) {
  VmRecord* vm = ctx->vm;
  kelvraMonitor_enterHaltOnError(ctx, vm->classDefinitionMonitor);
  vm->verboseFlags = on ? (vm->verboseFlags | mask) : (vm->verboseFlags & ~mask);
  const bool set = (vm->verboseFlags & mask) != 0;
  kelvraMonitor_exitHaltOnError(ctx, vm->classDefinitionMonitor);
  return set;
}

int64_t kelvraManagement_collectionCount(ThreadContext* ctx) { return ctx->gcRecord->completedCycles; }

int64_t kelvraManagement_collectionTime(ThreadContext* ctx) { return kelvraGC_workNanos(ctx->gcRecord) / 1000000; }

ObjectRef kelvraManagement_blockingObject(ThreadContext* ctx, ObjectRef thread) {
  ThreadContext* t = thread == ctx->threadObject ? ctx : kelvraThreads_lockThreadContext(ctx, thread);
  if (t == nullptr) return 0;
  const ObjectRef object = t->enteringObject != 0 ? t->enteringObject : t->waitObject;
  if (t != ctx) kelvraThreads_unlockThreadContext(ctx, thread);
  return object;
}

ObjectRef kelvraManagement_monitorOwner(ThreadContext* ctx, ObjectRef object) {
  ThreadContext* owner = kelvraMonitor_getOwner(ctx, object);
  return owner != nullptr ? owner->threadObject : 0;
}

namespace {

constexpr uint32_t OP_ALOAD = 0x19;
constexpr uint32_t OP_ALOAD_0 = 0x2a;
constexpr uint32_t OP_ASTORE = 0x3a;
constexpr uint32_t OP_ASTORE_0 = 0x4b;
constexpr uint32_t OP_MONITOREXIT = 0xc3;
constexpr uint32_t OP_WIDE = 0xc4;

// The local an aload (op) or an astore (op + OP_ASTORE - OP_ALOAD) at pc reads or writes; -1 for
// any other instruction. The bytes are read as the class file had them (fused forms turned back).
int32_t referenceLocal(ThreadContext* ctx, ObjectRef method, int32_t pc, int32_t length, uint32_t op) {
  const uint32_t shortForm = op == OP_ALOAD ? OP_ALOAD_0 : OP_ASTORE_0;
  const uint32_t first = kelvraFusion_originalOpcode(kelvraClasses_codeByte(ctx, method, pc));
  if (first == op && pc + 1 < length) return int32_t(kelvraClasses_codeByte(ctx, method, pc + 1));
  if (first >= shortForm && first <= shortForm + 3) return int32_t(first - shortForm);
  if (first == OP_WIDE && pc + 3 < length && kelvraClasses_codeByte(ctx, method, pc + 1) == op) {
    return int32_t(kelvraClasses_codeU2(ctx, method, pc + 2));
  }
  return -1;
}

// The local holding the lock a handler gives back before it rethrows ([astore t;] aload n;
// monitorexit at `handler`); -1 when the handler is no such.
int32_t handlerLockLocal(ThreadContext* ctx, ObjectRef method, int32_t handler, int32_t length) {
  int32_t pc = handler;
  if (pc < 0 || pc >= length) return -1;
  if (referenceLocal(ctx, method, pc, length, OP_ASTORE) >= 0) pc += kelvraClasses_instructionLength(ctx, method, pc);
  if (pc >= length) return -1;
  const int32_t local = referenceLocal(ctx, method, pc, length, OP_ALOAD);
  if (local < 0) return -1;
  pc += kelvraClasses_instructionLength(ctx, method, pc);
  return pc < length && kelvraClasses_codeByte(ctx, method, pc) == OP_MONITOREXIT ? local : -1;
}

struct LockedList {
  ObjectRef locks;
  ObjectRef frames;
  int32_t room;
  int32_t count;
};

void addLocked(ThreadContext* ctx, LockedList* list, ObjectRef object, int32_t fromBottom) {
  if (list->count < list->room) {
    kelvraGC_SetRefArray(ctx, list->locks, list->count, object);
    kelvraGC_SetArray32(list->frames, list->count, fromBottom);
  }
  list->count++;
}

// The locks of the synchronized blocks frame f of t (an interpreter frame) lies in, innermost
// first, as the compiler lists their handlers.
void blockLocks(ThreadContext* ctx, ThreadContext* t, int32_t f, ObjectRef method, int32_t fromBottom,
                LockedList* list) {
  const int32_t length = kelvraClasses_codeLength(ctx, method);
  const int32_t position = kelvraExceptions_framePosition(ctx, t, f);
  if (length <= 0 || position < 0) return;
  const int32_t maxLocals = kelvraInterpreter_maxLocals(method);
  int32_t at = 0;
  const int32_t entries = kelvraClasses_exceptionTableLength(ctx, method, &at);
  for (int32_t i = 0; i < entries; i++) {
    int32_t start, end, handler, catchType;
    kelvraClasses_exceptionTableEntry(ctx, method, &at, &start, &end, &handler, &catchType);
    if (catchType != 0 || position < start || position >= end) continue;
    const int32_t local = handlerLockLocal(ctx, method, handler, length);
    if (local < 0 || local >= maxLocals) continue;
    const int32_t slot = f - maxLocals + local;
    const ObjectRef object = t->refTags[slot];
    if (object == 0 || ObjectRef(t->valueStack[slot]) != object || kelvraMonitor_getOwner(ctx, object) != t) continue;
    addLocked(ctx, list, object, fromBottom);
  }
}

}  // namespace

int32_t kelvraManagement_lockedMonitors(ThreadContext* ctx, ObjectRef thread, ObjectRef locks, ObjectRef frames) {
  ThreadContext* t = kelvraThreads_lockThreadContext(ctx, thread);
  if (t == nullptr) return 0;
  if (t != ctx) kelvraThreads_suspendForInspection(ctx, t);
  const VmRecord* vm = ctx->vm;
  const int32_t room = kelvraGC_arrayLength(locks) < kelvraGC_arrayLength(frames) ? kelvraGC_arrayLength(locks)
                                                                                   : kelvraGC_arrayLength(frames);
  LockedList list = {locks, frames, room, 0};
  kelvraGC_saveLocal(ctx, locks);
  kelvraGC_saveLocal(ctx, frames);
  const int32_t first = t->valueStack != nullptr ? t->frameIndex : KELVRA_NO_FRAME;
  int32_t shown = 0;
  for (int32_t f = first; f != KELVRA_NO_FRAME; f = kelvraExceptions_callerFrame(t, f)) {
    if (!kelvraExceptions_isHiddenFrame(vm, ObjectRef(t->valueStack[f + FRAME_METHOD]))) shown++;
  }
  for (int32_t f = first; f != KELVRA_NO_FRAME; f = kelvraExceptions_callerFrame(t, f)) {
    kelvraGC_pollSyncPoint(ctx);
    const ObjectRef method = ObjectRef(t->valueStack[f + FRAME_METHOD]);
    if (kelvraExceptions_isHiddenFrame(vm, method)) continue;
    const int32_t fromBottom = --shown;
    if (kelvraInterpreter_isInterpreterFrame(t, f)) blockLocks(ctx, t, f, method, fromBottom, &list);
    if ((kelvraInterpreter_methodFlags(method) & METHOD_ACC_SYNCHRONIZED) != 0) {
      const ObjectRef object = t->refTags[f + FRAME_SYNC_OBJECT];
      if (object != 0 && kelvraMonitor_getOwner(ctx, object) == t) addLocked(ctx, &list, object, fromBottom);
    }
  }
  // The monitors entered through JNI MonitorEnter belong to no frame; no sync point comes between
  // reading an entry and listing it.
  for (int32_t n = 0;; n++) {
    const ObjectRef object = kelvraJNI_heldMonitor(t, n);
    if (object == 0) break;
    if (kelvraMonitor_getOwner(ctx, object) == t) addLocked(ctx, &list, object, KELVRA_MGMT_NO_FRAME);
  }
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  if (t != ctx) kelvraThreads_resumeFromInspection(ctx, t);
  kelvraThreads_unlockThreadContext(ctx, thread);
  return list.count;
}

int32_t kelvraManagement_ownedSynchronizers(ThreadContext* ctx, ObjectRef thread, ObjectRef type, ObjectRef out) {
  ObjectRef field = 0;
  if (kelvraClasses_findFieldByCName(ctx, type, "exclusiveOwnerThread", "Ljava/lang/Thread;", &field) != VM_OK ||
      field == 0) {
    return 0;
  }
  const int32_t ownerWord = int32_t(kelvraGC_getObjectWord(field, FIELD_OFFSET_OR_VALUE) >> 2);
  const int32_t room = kelvraGC_arrayLength(out);
  kelvraGC_saveLocal(ctx, thread);
  kelvraGC_saveLocal(ctx, type);
  kelvraGC_saveLocal(ctx, out);
  // Steps of a few thousand blocks keep each stretch without a sync point short.
  constexpr int32_t STEP_BLOCKS = 4096;
  int32_t count = 0;
  GcHeapWalk walk;
  kelvraGC_beginHeapWalk(ctx->gcRecord, &walk);
  while (!walk.ended) {
    const ObjectRef object = kelvraGC_heapWalkStep(ctx->gcRecord, &walk, STEP_BLOCKS);
    // Some heads are the VM's own blocks (root holders, code) whose word 1 is no class word.
    const ObjectRef cls = object != 0 && kelvraRealtime_isObjectReference(ctx, object)
                              ? ObjectRef(kelvraGC_getObjectWord(object, OBJ_CLASS_WORD))
                              : 0;
    // The class first: only an instance of the type has the owner's word.
    if (cls != 0 && kelvraClasses_compatibleClass(ctx, cls, type) &&
        ObjectRef(kelvraGC_getObjectWord(object, ownerWord)) == thread) {
      if (count < room) kelvraGC_SetRefArray(ctx, out, count, object);
      count++;
    }
    kelvraGC_pollSyncPoint(ctx);
  }
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  return count;
}

// ---- the table ------------------------------------------------------------------------------------

namespace {

ThreadContext* contextOf(JNIEnv* env) { return reinterpret_cast<ThreadContext*>(env); }

void throwUnsupported(JNIEnv* env, const char* message) {
  jclass type = env->FindClass("java/lang/UnsupportedOperationException");
  if (type != nullptr) env->ThrowNew(type, message);
}

void refuse(JNIEnv* env, const char* function) {
  char message[128];
  snprintf(message, sizeof message, "*** missing JmmInterface function %s", function);
  throwUnsupported(env, message);
}

// The long attributes the VM has no figure for, by number, with the names their refusals give.
struct NamedAttribute {
  jint number;
  const char* name;
};
constexpr NamedAttribute UNSUPPORTED_LONG_ATTRIBUTES[] = {
    {1, "JMM_CLASS_LOADED_COUNT"},          {2, "JMM_CLASS_UNLOADED_COUNT"},
    {3, "JMM_THREAD_TOTAL_COUNT"},          {8, "JMM_COMPILE_TOTAL_TIME_MS"},
    {9, "JMM_GC_TIME_MS"},
    {100, "JMM_INTERNAL_ATTRIBUTE_INDEX"},  {101, "JMM_CLASS_LOADED_BYTES"},
    {102, "JMM_CLASS_UNLOADED_BYTES"},      {103, "JMM_TOTAL_CLASSLOAD_TIME_MS"},
    {104, "JMM_VM_GLOBAL_COUNT"},           {105, "JMM_SAFEPOINT_COUNT"},
    {106, "JMM_TOTAL_SAFEPOINTSYNC_TIME_MS"}, {107, "JMM_TOTAL_STOPPED_TIME_MS"},
    {108, "JMM_TOTAL_APP_TIME_MS"},         {109, "JMM_VM_THREAD_COUNT"},
    {110, "JMM_CLASS_INIT_TOTAL_COUNT"},    {111, "JMM_CLASS_INIT_TOTAL_TIME_MS"},
    {112, "JMM_METHOD_DATA_SIZE_BYTES"},    {113, "JMM_CLASS_VERIFY_TOTAL_TIME_MS"},
    {114, "JMM_SHARED_CLASS_LOADED_COUNT"}, {115, "JMM_SHARED_CLASS_UNLOADED_COUNT"},
    {116, "JMM_SHARED_CLASS_LOADED_BYTES"}, {117, "JMM_SHARED_CLASS_UNLOADED_BYTES"},
    {200, "JMM_OS_ATTRIBUTE_INDEX"},        {202, "JMM_OS_MEM_TOTAL_PHYSICAL_BYTES"},
    {401, "JMM_GC_EXT_ATTRIBUTE_INFO_SIZE"},
};

// The flag bit of a bool attribute, 0 for an unknown one.
int32_t boolAttributeMask(jint attribute) {
  switch (attribute) {
    case JMM_VERBOSE_GC: return KELVRA_MGMT_VERBOSE_GC;
    case JMM_VERBOSE_CLASS: return KELVRA_MGMT_VERBOSE_CLASS;
    case JMM_THREAD_CONTENTION_MONITORING: return KELVRA_MGMT_THREAD_CONTENTION;
    case JMM_THREAD_CPU_TIME: return KELVRA_MGMT_THREAD_CPU_TIME;
    case JMM_THREAD_ALLOCATED_MEMORY: return KELVRA_MGMT_THREAD_ALLOCATED_MEMORY;
    default: return 0;
  }
}

}  // namespace

extern "C" {

#define KELVRA_JMM_DEFINE_REFUSED(name, R, value, ...)     \
  R kelvraJMM_##name(JNIEnv* env __VA_OPT__(, ) __VA_ARGS__) { \
    refuse(env, "kelvraJMM_" #name);                        \
    return value;                                           \
  }
KELVRA_JMM_REFUSED_ENTRIES(KELVRA_JMM_DEFINE_REFUSED)
#undef KELVRA_JMM_DEFINE_REFUSED

jint kelvraJMM_GetVersion(JNIEnv*) { return KELVRA_JMM_VERSION; }

// The boot class path, and the locked monitors and synchronizers of the thread dumps (DumpThreads);
// 0 once the record is filled, -1 without a record.
jint kelvraJMM_GetOptionalSupport(JNIEnv*, jmmOptionalSupport* support) {
  if (support == nullptr) return -1;
  memset(support, 0, sizeof *support);
  support->isBootClassPathSupported = 1;
  support->isObjectMonitorUsageSupported = 1;
  support->isSynchronizerUsageSupported = 1;
  return 0;
}

jobjectArray kelvraJMM_GetInputArgumentArray(JNIEnv* env) {
  const VmRecord* vm = contextOf(env)->vm;
  const int32_t count = kelvraManagement_inputArgumentCount(vm);
  if (count == 0) return nullptr;
  jclass stringClass = env->FindClass("java/lang/String");
  if (stringClass == nullptr) return nullptr;
  jobjectArray array = env->NewObjectArray(count, stringClass, nullptr);
  if (array == nullptr) return nullptr;
  for (int32_t i = 0; i < count; i++) {
    jstring s = env->NewStringUTF(kelvraManagement_inputArgument(vm, i));
    if (s == nullptr || env->ExceptionCheck()) return nullptr;
    env->SetObjectArrayElement(array, i, s);
    env->DeleteLocalRef(s);
    if (env->ExceptionCheck()) return nullptr;
  }
  return array;
}

jlong kelvraJMM_GetLongAttribute(JNIEnv* env, jobject, jint attribute) {
  ThreadContext* ctx = contextOf(env);
  switch (attribute) {
    case JMM_THREAD_LIVE_COUNT:
    case JMM_THREAD_PEAK_COUNT:
    case JMM_THREAD_DAEMON_COUNT:
    case JMM_JVM_INIT_DONE_TIME_MS:
    case JMM_GC_COUNT:
    case JMM_JVM_UPTIME_MS: {
      kelvraJNI_enterVM(ctx);
      const jlong value = attribute == JMM_THREAD_LIVE_COUNT   ? kelvraManagement_liveThreadCount(ctx)
                          : attribute == JMM_THREAD_PEAK_COUNT ? kelvraManagement_peakThreadCount(ctx)
                          : attribute == JMM_THREAD_DAEMON_COUNT ? kelvraManagement_daemonThreadCount(ctx)
                          : attribute == JMM_JVM_INIT_DONE_TIME_MS ? kelvraManagement_startTime(ctx)
                          : attribute == JMM_GC_COUNT ? static_cast<int32_t>(kelvraManagement_collectionCount(ctx))
                                                                    : kelvraManagement_uptime(ctx);
      kelvraJNI_leaveVM(ctx);
      return value;
    }
    case JMM_OS_PROCESS_ID: return kelvraManagement_processId();
    default: break;
  }
  for (const NamedAttribute& a : UNSUPPORTED_LONG_ATTRIBUTES) {
    if (a.number == attribute) {
      char message[96];
      snprintf(message, sizeof message, "%s attribute not supported", a.name);
      throwUnsupported(env, message);
      return -1;
    }
  }
  throwUnsupported(env, "Attribute unknown");
  return -1;
}

jboolean kelvraJMM_GetBoolAttribute(JNIEnv* env, jint attribute) {
  const int32_t mask = boolAttributeMask(attribute);
  if (mask == 0) {
    throwUnsupported(env, "unsupported JMM bool attribute");
    return JNI_FALSE;
  }
  ThreadContext* ctx = contextOf(env);
  kelvraJNI_enterVM(ctx);
  const bool set = kelvraManagement_flags(ctx, mask);
  kelvraJNI_leaveVM(ctx);
  return set ? JNI_TRUE : JNI_FALSE;
}

// An unknown attribute throws and leaves the flag word as it was.
jboolean kelvraJMM_SetBoolAttribute(JNIEnv* env, jint attribute, jboolean flag) {
  const int32_t mask = boolAttributeMask(attribute);
  if (mask == 0) {
    throwUnsupported(env, "unsupported JMM bool attribute");
    return JNI_FALSE;
  }
  ThreadContext* ctx = contextOf(env);
  kelvraJNI_enterVM(ctx);
  const bool set = kelvraManagement_setFlags(ctx, mask, flag != JNI_FALSE);
  kelvraJNI_leaveVM(ctx);
  return set ? JNI_TRUE : JNI_FALSE;
}

jint kelvraJMM_GetLongAttributes(JNIEnv* env, jobject obj, jint* attributes, jint count, jlong* results) {
  jint answered = 0;
  for (jint i = 0; i < count; i++) {
    results[i] = kelvraJMM_GetLongAttribute(env, obj, attributes[i]);
    if (env->ExceptionCheck()) return 0;
    answered += results[i] != -1 ? 1 : 0;
  }
  return answered;
}

jboolean kelvraJMM_ResetStatistic(JNIEnv* env, jvalue, jint type) {
  if (type != JMM_STAT_PEAK_THREAD_COUNT) {
    throwUnsupported(env,
                     "*** The following options in kelvraJMM_ResetStatistic are not supported: "
                     "JMM_STAT_THREAD_CONTENTION_COUNT,JMM_STAT_THREAD_CONTENTION_TIME, JMM_STAT_PEAK_POOL_USAGE, "
                     "JMM_STAT_GC_STAT");
    return JNI_FALSE;
  }
  ThreadContext* ctx = contextOf(env);
  kelvraJNI_enterVM(ctx);
  kelvraManagement_resetPeakThreadCount(ctx);
  kelvraJNI_leaveVM(ctx);
  return JNI_TRUE;
}

}  // extern "C"

// ---- the entries answered by the platform beans ---------------------------------------------------

namespace {

constexpr char FACTORY[] = "java/lang/management/ManagementFactory";

// The result of an instance method of the interface; null with any failure or exception.
jobject callObject(JNIEnv* env, jobject target, const char* type, const char* name, const char* signature, ...) {
  if (target == nullptr) return nullptr;
  jclass cls = env->FindClass(type);
  if (cls == nullptr) return nullptr;
  jmethodID method = env->GetMethodID(cls, name, signature);
  if (method == nullptr) return nullptr;
  va_list args;
  va_start(args, signature);
  jobject result = env->CallObjectMethodV(target, method, args);
  va_end(args);
  return env->ExceptionCheck() ? nullptr : result;
}

// The result of a static method of ManagementFactory without arguments.
jobject factory(JNIEnv* env, const char* name, const char* signature) {
  jclass cls = env->FindClass(FACTORY);
  if (cls == nullptr) return nullptr;
  jmethodID method = env->GetStaticMethodID(cls, name, signature);
  if (method == nullptr) return nullptr;
  jobject result = env->CallStaticObjectMethod(cls, method);
  return env->ExceptionCheck() ? nullptr : result;
}

jobject threadBean(JNIEnv* env) {
  return factory(env, "getThreadMXBean", "()Ljava/lang/management/ThreadMXBean;");
}

// A new array of the element type holding the list's elements in order.
jobjectArray listToArray(JNIEnv* env, jobject list, const char* elementType) {
  if (list == nullptr) return nullptr;
  jclass listClass = env->FindClass("java/util/List");
  jclass element = env->FindClass(elementType);
  if (listClass == nullptr || element == nullptr) return nullptr;
  jmethodID size = env->GetMethodID(listClass, "size", "()I");
  jmethodID get = env->GetMethodID(listClass, "get", "(I)Ljava/lang/Object;");
  if (size == nullptr || get == nullptr) return nullptr;
  const jint n = env->CallIntMethod(list, size);
  if (env->ExceptionCheck()) return nullptr;
  jobjectArray array = env->NewObjectArray(n, element, nullptr);
  if (array == nullptr) return nullptr;
  for (jint i = 0; i < n; i++) {
    jobject e = env->CallObjectMethod(list, get, i);
    if (env->ExceptionCheck()) return nullptr;
    env->SetObjectArrayElement(array, i, e);
    if (env->ExceptionCheck()) return nullptr;
  }
  return array;
}

}  // namespace

extern "C" {

jint kelvraJMM_GetThreadInfo(JNIEnv* env, jlongArray ids, jint maxDepth, jobjectArray infoArray) {
  if (ids == nullptr || infoArray == nullptr) {
    jclass npe = env->FindClass("java/lang/NullPointerException");
    if (npe != nullptr) env->ThrowNew(npe, nullptr);
    return -1;
  }
  // The bean counts frames from 0 up; the table's -1 asks for the whole stack.
  const jint depth = maxDepth < 0 ? 0x7fffffff : maxDepth;
  jobject infos = callObject(env, threadBean(env), "java/lang/management/ThreadMXBean", "getThreadInfo",
                             "([JI)[Ljava/lang/management/ThreadInfo;", ids, depth);
  if (infos == nullptr) return -1;
  const jint n = env->GetArrayLength(static_cast<jobjectArray>(infos));
  const jint room = env->GetArrayLength(infoArray);
  for (jint i = 0; i < n && i < room; i++) {
    jobject info = env->GetObjectArrayElement(static_cast<jobjectArray>(infos), i);
    if (env->ExceptionCheck()) return -1;
    if (info != nullptr) env->SetObjectArrayElement(infoArray, i, info);
    if (env->ExceptionCheck()) return -1;
  }
  return 0;
}

jobjectArray kelvraJMM_DumpThreads(JNIEnv* env, jlongArray ids, jboolean lockedMonitors, jboolean lockedSynchronizers) {
  const jboolean monitors = lockedMonitors ? JNI_TRUE : JNI_FALSE;
  const jboolean synchronizers = lockedSynchronizers ? JNI_TRUE : JNI_FALSE;
  jobject bean = threadBean(env);
  jobject infos = ids == nullptr
                      ? callObject(env, bean, "java/lang/management/ThreadMXBean", "dumpAllThreads",
                                   "(ZZ)[Ljava/lang/management/ThreadInfo;", monitors, synchronizers)
                      : callObject(env, bean, "java/lang/management/ThreadMXBean", "getThreadInfo",
                                   "([JZZ)[Ljava/lang/management/ThreadInfo;", ids, monitors, synchronizers);
  return static_cast<jobjectArray>(infos);
}

jobjectArray kelvraJMM_FindDeadlocks(JNIEnv* env, jboolean objectMonitorsOnly) {
  jclass cls = env->FindClass(FACTORY);
  if (cls == nullptr) return nullptr;
  jmethodID method = env->GetStaticMethodID(cls, "deadlockedThreads", "(Z)[Ljava/lang/Thread;");
  if (method == nullptr) return nullptr;
  jobject threads = env->CallStaticObjectMethod(cls, method, objectMonitorsOnly ? JNI_TRUE : JNI_FALSE);
  return env->ExceptionCheck() ? nullptr : static_cast<jobjectArray>(threads);
}

// The manager argument plays no part: the collector manages every pool.
jobjectArray kelvraJMM_GetMemoryPools(JNIEnv* env, jobject) {
  return listToArray(env, factory(env, "getMemoryPoolMXBeans", "()Ljava/util/List;"),
                     "java/lang/management/MemoryPoolMXBean");
}

// The pool argument plays no part: every pool has the one collector as its manager.
jobjectArray kelvraJMM_GetMemoryManagers(JNIEnv* env, jobject) {
  return listToArray(env, factory(env, "getMemoryManagerMXBeans", "()Ljava/util/List;"),
                     "java/lang/management/MemoryManagerMXBean");
}

jobject kelvraJMM_GetMemoryPoolUsage(JNIEnv* env, jobject pool) {
  return callObject(env, pool, "java/lang/management/MemoryPoolMXBean", "getUsage",
                    "()Ljava/lang/management/MemoryUsage;");
}

jobject kelvraJMM_GetMemoryUsage(JNIEnv* env, jboolean heap) {
  return callObject(env, factory(env, "getMemoryMXBean", "()Ljava/lang/management/MemoryMXBean;"),
                    "java/lang/management/MemoryMXBean", heap ? "getHeapMemoryUsage" : "getNonHeapMemoryUsage",
                    "()Ljava/lang/management/MemoryUsage;");
}

}  // extern "C"

namespace {

// The table, slot by slot in jmm.h's order.
#define KELVRA_JMM_ENTRY(name) reinterpret_cast<void*>(&kelvraJMM_##name)
const JmmInterface JMM_TABLE = {{
    nullptr,                                                   // 0 reserved1
    nullptr,                                                   // 1 reserved2
    KELVRA_JMM_ENTRY(GetVersion),                              // 2
    KELVRA_JMM_ENTRY(GetOptionalSupport),                      // 3
    KELVRA_JMM_ENTRY(GetInputArguments),                       // 4
    KELVRA_JMM_ENTRY(GetThreadInfo),                           // 5
    KELVRA_JMM_ENTRY(GetInputArgumentArray),                   // 6
    KELVRA_JMM_ENTRY(GetMemoryPools),                          // 7
    KELVRA_JMM_ENTRY(GetMemoryManagers),                       // 8
    KELVRA_JMM_ENTRY(GetMemoryPoolUsage),                      // 9
    KELVRA_JMM_ENTRY(GetPeakMemoryPoolUsage),                  // 10
    KELVRA_JMM_ENTRY(GetThreadAllocatedMemory),                // 11
    KELVRA_JMM_ENTRY(GetMemoryUsage),                          // 12
    KELVRA_JMM_ENTRY(GetLongAttribute),                        // 13
    KELVRA_JMM_ENTRY(GetBoolAttribute),                        // 14
    KELVRA_JMM_ENTRY(SetBoolAttribute),                        // 15
    KELVRA_JMM_ENTRY(GetLongAttributes),                       // 16
    KELVRA_JMM_ENTRY(FindCircularBlockedThreads),              // 17
    KELVRA_JMM_ENTRY(GetThreadCpuTime),                        // 18
    KELVRA_JMM_ENTRY(GetVMGlobalNames),                        // 19
    KELVRA_JMM_ENTRY(GetVMGlobals),                            // 20
    KELVRA_JMM_ENTRY(GetInternalThreadTimes),                  // 21
    KELVRA_JMM_ENTRY(ResetStatistic),                          // 22
    KELVRA_JMM_ENTRY(SetPoolSensor),                           // 23
    KELVRA_JMM_ENTRY(SetPoolThreshold),                        // 24
    KELVRA_JMM_ENTRY(GetPoolCollectionUsage),                  // 25
    KELVRA_JMM_ENTRY(GetGCExtAttributeInfo),                   // 26
    KELVRA_JMM_ENTRY(GetLastGCStat),                           // 27
    KELVRA_JMM_ENTRY(GetThreadCpuTimeWithKind),                // 28
    KELVRA_JMM_ENTRY(GetThreadCpuTimesWithKind),               // 29
    KELVRA_JMM_ENTRY(DumpHeap0),                               // 30
    KELVRA_JMM_ENTRY(FindDeadlocks),                           // 31
    KELVRA_JMM_ENTRY(SetVMGlobal),                             // 32
    nullptr,                                                   // 33 reserved6
    KELVRA_JMM_ENTRY(DumpThreads),                             // 34
    KELVRA_JMM_ENTRY(SetGCNotificationEnabled),                // 35
    KELVRA_JMM_ENTRY(GetDiagnosticCommands),                   // 36
    KELVRA_JMM_ENTRY(GetDiagnosticCommandInfo),                // 37
    KELVRA_JMM_ENTRY(GetDiagnosticCommandArgumentsInfo),       // 38
    KELVRA_JMM_ENTRY(ExecuteDiagnosticCommand),                // 39
    KELVRA_JMM_ENTRY(SetDiagnosticFrameworkNotificationEnabled),  // 40
}};
#undef KELVRA_JMM_ENTRY

}  // namespace

void* JVM_GetManagement(jint version) {
  return version == JMM_VERSION_1_0 ? const_cast<JmmInterface*>(&JMM_TABLE) : nullptr;
}
