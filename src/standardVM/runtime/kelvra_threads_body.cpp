// The body of every pooled Java thread: it takes the VM's CPU, runs one Java thread after another
// and returns its context to the pool in between. The first pooled thread brings the Java side of
// the VM up (collector, class tables, well-known classes, the class library, the system class
// loader, agents) and runs the application's main class.
#include <pthread.h>
#include <string.h>

#include "kelvra_classes.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_list.h"
#include "kelvra_misc.h"
#include "kelvra_monitor.h"
#include "kelvra_print.h"
#include "kelvra_profile.h"
#include "kelvra_scope.h"
#include "kelvra_threads_internal.h"

// The management interface of the class-library bridge; absent from builds without it.
__attribute__((weak)) void kelvraJMM_install(ThreadContext* ctx);

namespace {

using namespace kelvraOperandStack;

constexpr uint32_t kStackPattern = 0xdeadfeedu;
constexpr VmErrorCode VM_ERR_NO_MAIN_CLASS = 18;
constexpr int32_t kLaunchClass = 1;
constexpr int32_t kLaunchJar = 2;
constexpr const char* kInitFailed = "initialization failed: ";


// A failure before the class library runs: report and end the VM with 68.
[[noreturn]] void earlyFailure(ThreadContext* ctx) {
  kelvraExceptions_printError(ctx, kInitFailed);
  kelvraVM_exit(ctx, KELVRA_EXIT_CREATE_FAILED);
}

void pushLong(ThreadContext* ctx, int64_t v) {
  pushInt(ctx, int32_t(uint32_t(uint64_t(v))));
  pushInt(ctx, int32_t(uint32_t(uint64_t(v) >> 32)));
}

// Pushes a Java string of the text; 0 when it could not be made (error 2 recorded).
int32_t pushString(ThreadContext* ctx, const char* text, const char* what) {
  ObjectRef s = kelvraMisc_CStringToJavaString(ctx, text != nullptr ? text : "");
  if (s == 0) {
    kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, what);
    return 0;
  }
  pushRef(ctx, s);
  return 1;
}

// Entry of the body: wait for the creator's scheduler lock, the native stack bounds, the stack
// pattern, and entry into the VM.
void enterBody(ThreadContext* ctx) {
  VmRecord* vm = ctx->vm;
  const int rc = pthread_mutex_lock(&vm->schedulerMutex);
  if (rc != 0) kelvra_halt(KELVRA_INTERNAL, "cannot lock scheduler semaphore (error %d, thread body entry)", rc);
  pthread_mutex_unlock(&vm->schedulerMutex);
  char here;
  char* top;
  int64_t size;
  if (ctx->osThread.ownStackTop != nullptr) {
    top = static_cast<char*>(ctx->osThread.ownStackTop);
    size = ctx->osThread.ownStackSize;
  } else {
    top = &here;
    size = vm->config.nativeStackSize;
  }
  char* low = top - size;
  ctx->txrHandlerBase = low;
  ctx->nativeStackSize = int32_t(size);
  ctx->nativeStackLimit = low + vm->config.minNativeStack;
  if (ctx->osThread.ownStackTop != nullptr && vm->config.analyzeStacks) {
    uint32_t* from = reinterpret_cast<uint32_t*>(low + 4096);
    uint32_t* to = reinterpret_cast<uint32_t*>(static_cast<char*>(__builtin_frame_address(0)) - 4096);
    for (volatile uint32_t* p = from; p < to; p++) *p = kStackPattern;
  }
  if (kelvraThreads_casState(ctx, THREAD_OUTSIDE_VM, THREAD_IN_VM) != THREAD_OUTSIDE_VM)
    kelvraScheduler_attachAfterTheft(ctx);
}

// Pre-allocated contexts for JNI attachment; 0 or error 2.
VmErrorCode makeAttachContexts(ThreadContext* ctx) {
  VmRecord* vm = ctx->vm;
  VmErrorCode result = VM_OK;
  for (int32_t i = 0; i < vm->config.jniAttachThreads; i++) {
    kelvraScheduler_leaveVm(ctx);
    ThreadContext* t = kelvraThreads_createAttachContext(vm, ctx);
    kelvraScheduler_enterVm(ctx);
    if (t == nullptr) {
      result = kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY,
                                             "Initialization of pre-allocated JNI attached threads failed");
      continue;
    }
    kelvraScheduler_lock(vm, ctx);
    if (t->threadObject != 0) *kelvraGC_objectWordAddress(t->threadObject, KELVRA_THREAD_WORD_FLAGS) &= ~KELVRA_THREAD_FLAG_DAEMON;
    t->nextInPool = vm->attachPool;
    vm->attachPool = t;
    kelvraScheduler_unlock(vm);
  }
  return result;
}

// The classes and sentinels the collector, the scope stack and the heap profile compare with, once
// the well-known classes exist. The queue sentinels are static fields of ReferenceQueue, known once
// that class is initialised.
void installClassHooks(ThreadContext* ctx) {
  VmRecord* vm = ctx->vm;
  ObjectRef queueNull = 0;
  ObjectRef queueEnqueued = 0;
  ObjectRef queueClass = vm->wkClass_java_lang_ref_ReferenceQueue;
  if (queueClass != 0 && kelvraInterpreter_classState(queueClass) == KELVRA_CLASS_STATE_INITIALIZED) {
    if (vm->wkField_ReferenceQueue_NULL != 0)
      queueNull = ObjectRef(kelvraGC_getObjectWord(vm->wkField_ReferenceQueue_NULL, FIELD_OFFSET_OR_VALUE));
    if (vm->wkField_ReferenceQueue_ENQUEUED != 0)
      queueEnqueued = ObjectRef(kelvraGC_getObjectWord(vm->wkField_ReferenceQueue_ENQUEUED, FIELD_OFFSET_OR_VALUE));
  }
  kelvraGC_setReferenceClasses(ctx, vm->wkClass_java_lang_ref_SoftReference, vm->wkClass_java_lang_ref_WeakReference,
                               vm->wkClass_java_lang_ref_FinalReference, vm->wkClass_sun_misc_Cleaner, queueNull,
                               queueEnqueued);
  kelvraScope_setStackArrayClass(ctx, vm->wkClass_array_java_lang_Object);
  ObjectRef systemSet = 0;
  if (vm->systemClassLoader != 0 && vm->wkField_ClassLoader_loadedClasses_psArray != 0)
    systemSet = ObjectRef(kelvraGC_getObjectWord(vm->systemClassLoader, 5));
  kelvraProfile_setClasses(vm->wkClass_java_lang_Class, vm->wkClass_java_lang_String, vm->bootClassSet, systemSet);
}

// The bring-up up to the Thread object of this thread and the attach contexts; every failure ends
// the VM with 68.
void bringUpCore(ThreadContext* ctx) {
  VmRecord* vm = ctx->vm;
  ApplicationConfig& config = vm->config;
  kelvraClasses_installPrintConversions();
  // 1. strict RTSJ semantics need immortal memory
  if (config.strictRTSJ && config.immortalMemorySize == 0) {
    kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY,
                                  "Immortal memory is 0 bytes.\nSet value via Builder option -immortalMemorySize or "
                                  "VM environment variable KELVRAVM_IMMORTALSIZE.");
    earlyFailure(ctx);
  }
  // 2. the collector
  if (!kelvraGC_init(ctx, &vm->gc, vm->heapReservationStart, vm->heapInitialEnd, vm->heapReservationEnd,
                     config.memoryAnalysisAccuracy, config.constantGcWork, config.fixedPacingValue,
                     config.reservedMemoryPercent, ctx->valueStackCapacity + 32, config.immortalMemorySize,
                     config.scopedMemorySize, kelvraThreads_heapGrowthHook)) {
    kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "Insufficient heap to initialize GC");
    earlyFailure(ctx);
  }
  // 3. The other pooled contexts get their collector state and tag stack when they are first given
  // a Java thread (kelvraThreads_takeFromPool): a large stack size costs nothing at start-up.
  vm->initJavaThread = kelvraThreads_initJavaThread;
  // 4. class tables
  if (kelvraClasses_initClassTables(ctx) != VM_OK) earlyFailure(ctx);
  // 5. the monitor of the global references
  if (vm->globalRefsMonitor == 0) vm->globalRefsMonitor = kelvraMonitor_allocMonitorObject(ctx);
  if (vm->globalRefsMonitor == 0) {
    kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "globalRefs monitor");
    earlyFailure(ctx);
  }
  // 6. the collector runs from here on
  kelvraGC_start(ctx);
  // 7. strict RTSJ: this thread allocates in immortal memory
  if (config.strictRTSJ) {
    ctx->allocationArea = vm->gc.memoryAreaSlots[1];
    ctx->plainAllocation = 0;
  }
  // 8. the well-known classes
  if (kelvraClasses_initWellKnownClasses(ctx) != VM_OK) earlyFailure(ctx);
  installClassHooks(ctx);
  // 9. the entry points of java/lang/Thread
  struct ThreadEntry {
    const char* name;
    const char* descriptor;
    int32_t* slot;
  };
  const ThreadEntry entries[] = {{"go", "()V", &vm->threadGo},
                                 {"exitVM", "()V", &vm->threadExitVM},
                                 {"dispatchUncaughtException", "(Ljava/lang/Throwable;)V", &vm->threadDispatchUncaught}};
  for (const ThreadEntry& entry : entries) {
    ObjectRef m = 0;
    if (kelvraClasses_findMethodByCName(ctx, vm->wkClass_java_lang_Thread, entry.name, entry.descriptor, &m) != VM_OK)
      earlyFailure(ctx);
    *entry.slot = int32_t(m);
  }
  // 10. the argument array of main; it stays on the value stack
  ObjectRef args = kelvraGC_allocRefArray(ctx, vm->appArgc);
  if (args == 0) {
    kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "args array");
    earlyFailure(ctx);
  }
  pushRef(ctx, args);
  for (int32_t i = 0; i < vm->appArgc; i++) {
    const char* text = vm->appArgv[i] != nullptr ? vm->appArgv[i] : "";
    ObjectRef s = kelvraMisc_CStringToJavaString(ctx, text);
    if (s == 0) {
      kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "args array");
      earlyFailure(ctx);
    }
    kelvraGC_SetRefArray(ctx, args, i, s);
  }
  ObjectRef stringArrayClass = 0;
  VmErrorCode e = kelvraClasses_loadClassByCName(ctx, 0, "[Ljava/lang/String;", &stringArrayClass);
  if (e != VM_OK) earlyFailure(ctx);
  if (stringArrayClass != 0)
    kelvraClasses_setObjectClass(ctx, args, stringArrayClass, kelvraClasses_currentAllocationArea(ctx));
  // 11. the builder's tables of the boot loader
  if (kelvraVM_applyBuilderTables(ctx, 0) != VM_OK) earlyFailure(ctx);
  // 12. the Thread object of this thread. The main thread is not a daemon: its end must start the
  // VM's exit when no other non-daemon thread runs.
  if (kelvraThreads_createThreadObject(ctx, ctx, 0) != VM_OK) earlyFailure(ctx);
  // 13. contexts for JNI attachment
  if (makeAttachContexts(ctx) != VM_OK) earlyFailure(ctx);
}

// Failure handling once the class library runs; does not return.
[[noreturn]] void lateFailure(ThreadContext* ctx) {
  VmRecord* vm = ctx->vm;
  switch (ctx->errorCode) {
    case VM_ERR_NO_MAIN_CLASS:
      kelvraOS_stderrPrintf("** ERROR kelvravm: no main class given!\n");
      kelvraExceptions_clearError(ctx);
      break;
    case VM_ERR_LAST:
      kelvraExceptions_clearError(ctx);
      break;
    default:
      kelvraExceptions_printError(ctx, kInitFailed);
      if (vm->exitCode == 0 || vm->exitCode == KELVRA_EXIT_UNSET) __atomic_store_n(&vm->exitCode, 1, __ATOMIC_RELEASE);
      break;
  }
  kelvraExceptions_setPending(ctx, 0);
  pushRef(ctx, ctx->threadObject);
  kelvraThreads_runMethod(ctx, ObjectRef(vm->threadExitVM));
  if (kelvraExceptions_hasPending(ctx)) {
    kelvraExceptions_setError(ctx, VM_ERR_EXCEPTION_PENDING, 0);
    kelvraExceptions_printError(ctx, "shutdown failed: ");
  }
  kelvraVM_exit(ctx, KELVRA_EXIT_STOP_FAILED);
}

// Records a failure of a Java call (the lookup's error, or 17 for a pending exception) and goes to
// the failure handling.
void checkLate(ThreadContext* ctx, VmErrorCode e) {
  if (e == VM_OK) return;
  if (ctx->errorCode == VM_OK) kelvraExceptions_setError(ctx, e, 0);
  lateFailure(ctx);
}

VmErrorCode callStatic(ThreadContext* ctx, ObjectRef cls, const char* name, const char* descriptor) {
  return kelvraThreads_callStaticByName(ctx, cls, name, descriptor);
}

// The rest of the bring-up: the class library, the system class loader, agents, settings and
// the main class. -> main's method record (its argument array is on the value stack).
ObjectRef bringUpJava(ThreadContext* ctx) {
  VmRecord* vm = ctx->vm;
  const ObjectRef systemClass = vm->wkClass_java_lang_System;
  // 14. the class library initialises itself
  checkLate(ctx, callStatic(ctx, systemClass, "init", "()V"));
  checkLate(ctx, callStatic(ctx, systemClass, "initOptional", "()V"));
  if (vm->wkClass_java_lang_ref_ReferenceQueue != 0) {
    kelvraInterpreter_initialize_class_helper(ctx, vm->wkClass_java_lang_ref_ReferenceQueue, -2);
    checkLate(ctx, kelvraThreads_checkException(ctx));
  }
  // 15. the management interface
  if (kelvraJMM_install != nullptr) kelvraJMM_install(ctx);
  // 16. the system class loader
  checkLate(ctx, callStatic(ctx, vm->wkClass_java_lang_ClassLoader, "getSystemClassLoader", "()Ljava/lang/ClassLoader;"));
  ObjectRef loader = popRef(ctx);
  if (loader == 0) {
    kelvraExceptions_setErrorCMsg(ctx, KELVRA_NATIVE_SUBSYSTEM_FAILED, "systemClassLoader is null");
    lateFailure(ctx);
  }
  if (kelvraGC_addToRoots(ctx, loader) == 0) {
    kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "systemClassLoader root");
    lateFailure(ctx);
  }
  vm->systemClassLoader = loader;
  checkLate(ctx, kelvraVM_applyBuilderTables(ctx, loader));
  installClassHooks(ctx);
  // 17. module loading
  kelvraScheduler_poll(ctx);
  checkLate(ctx, callStatic(ctx, systemClass, "enableModuleLoading", "()V"));
  // 18. Java agents: the node pushed last starts first
  int32_t agents = 0;
  for (AgentNode* a = vm->agents; a != nullptr; a = a->next) {
    if (!pushString(ctx, a->jarPath, "agent")) lateFailure(ctx);
    if (a->options != nullptr) {
      if (!pushString(ctx, a->options, "agent")) lateFailure(ctx);
    } else {
      pushRef(ctx, 0);
    }
    agents++;
    kelvraScheduler_poll(ctx);
  }
  for (int32_t i = 0; i < agents; i++)
    checkLate(ctx, callStatic(ctx, systemClass, "startJavaAgent", "(Ljava/lang/String;Ljava/lang/String;)V"));
  // 19. settings
  ObjectRef launcher = 0;
  if (vm->showSettings != nullptr || vm->action == 0) {
    checkLate(ctx, kelvraClasses_loadClassByCName(ctx, 0, "sun/launcher/LauncherHelper", &launcher));
    kelvraGC_saveLocal(ctx, launcher);   // stays below the arguments of the calls
  }
  if (vm->showSettings != nullptr) {
    pushInt(ctx, 1);
    if (!pushString(ctx, vm->showSettings, "settings")) lateFailure(ctx);
    pushLong(ctx, vm->config.heapSize);
    pushLong(ctx, vm->config.maxHeapSize);
    pushLong(ctx, vm->config.javaStackSize);
    checkLate(ctx, callStatic(ctx, launcher, "showSettings", "(ZLjava/lang/String;JJJ)V"));
  }
  // 20. actions (version, help) end quietly
  if (vm->action != 0) {
    if (vm->action < 1 || vm->action > 3) kelvra_haltUnhandledCase();
    kelvraExceptions_setErrorCMsg(ctx, VM_ERR_LAST, "");
    __atomic_store_n(&vm->exitCode, 0, __ATOMIC_RELEASE);
    __atomic_store_n(&vm->exiting, 1, __ATOMIC_RELEASE);
    lateFailure(ctx);
  }
  // 21. the main class, through the launcher class
  if (vm->mainClass == nullptr && vm->jarFile == nullptr) {
    kelvraExceptions_setErrorCMsg(ctx, VM_ERR_NO_MAIN_CLASS, "");
    __atomic_store_n(&vm->exitCode, KELVRA_EXIT_NO_MAIN_CLASS, __ATOMIC_RELEASE);
    __atomic_store_n(&vm->exiting, 1, __ATOMIC_RELEASE);
    lateFailure(ctx);
  }
  vm->applicationStarted = 1;
  vm->rtWarningPending = 1;
  pushInt(ctx, 1);   // the launcher's errors go to standard error, apart from the program's output
  if (vm->jarFile != nullptr) {
    pushInt(ctx, kLaunchJar);
    if (!pushString(ctx, vm->jarFile, "jar file")) lateFailure(ctx);
  } else {
    pushInt(ctx, kLaunchClass);
    if (!pushString(ctx, vm->mainClass, "main class")) lateFailure(ctx);
  }
  VmErrorCode e = callStatic(ctx, launcher, "checkAndLoadMain", "(ZILjava/lang/String;)Ljava/lang/Class;");
  if (e != VM_OK && e != VM_ERR_EXCEPTION_PENDING) checkLate(ctx, e);
  // 22. the class, initialised
  ObjectRef mainClass = e == VM_OK ? popRef(ctx) : 0;
  kelvraGC_releaseLocal(ctx);   // the launcher class
  kelvraThreads_dispatchUncaughtException(ctx, 1);
  kelvraExceptions_clearError(ctx);
  if (mainClass == 0) {
    kelvraExceptions_setErrorCMsg(ctx, VM_ERR_NO_MAIN_CLASS, "no main class found");
    lateFailure(ctx);
  }
  kelvraGC_saveLocal(ctx, mainClass);
  if (kelvraInterpreter_classState(mainClass) != KELVRA_CLASS_STATE_INITIALIZED) {
    kelvraInterpreter_initialize_class_helper(ctx, mainClass, -2);
    const bool reported = kelvraExceptions_hasPending(ctx) && ctx->threadObject != 0;
    kelvraThreads_dispatchUncaughtException(ctx, 1);
    if (kelvraInterpreter_classState(mainClass) != KELVRA_CLASS_STATE_INITIALIZED) {
      // The exception of the failed initialisation has been reported as uncaught (status 1): the
      // VM ends without a second report.
      if (reported)
        kelvraExceptions_setErrorCMsg(ctx, VM_ERR_LAST, "");
      else
        kelvraExceptions_setError(ctx, VM_ERR_CLASS_NOT_FOUND, kelvraMisc_createJavaString(ctx, "%C", mainClass));
      kelvraGC_releaseLocal(ctx);
      lateFailure(ctx);
    }
  }
  // 23. a static main(String[]), declared by the class or inherited
  ObjectRef cls = mainClass;
  ObjectRef method = 0;
  while (cls != 0) {
    ObjectRef first = ObjectRef(kelvraGC_getObjectWord(cls, CLASS_METHODS));
    ObjectRef m = first != 0 ? kelvraClasses_findMemberByCName(ctx, first, "main", "([Ljava/lang/String;)V") : 0;
    if (m != 0 && (kelvraInterpreter_methodFlags(m) & METHOD_ACC_STATIC) != 0) {
      method = m;
      break;
    }
    ObjectRef super = 0;
    if (kelvraClasses_getSuperclass(ctx, cls, &super) != VM_OK) {
      kelvraGC_releaseLocal(ctx);
      lateFailure(ctx);
    }
    cls = super;
  }
  kelvraGC_releaseLocal(ctx);
  if (method == 0) {
    kelvraExceptions_setErrorCMsg(ctx, VM_ERR_NO_SUCH_METHOD, "main");
    lateFailure(ctx);
  }
  return method;
}

// The end of a Java thread, until the pool hands this context a new one.
void endJavaThread(ThreadContext* ctx) {
  VmRecord* vm = ctx->vm;
  // 1. the value stack
  while (ctx->stackTop > 0) {
    ctx->stackTop--;
    ctx->refTags[ctx->stackTop] = 0;
    kelvraScheduler_poll(ctx);
  }
  if (ctx->noPreemptCount > 0) ctx->noPreemptCount = 0;
  // 2. the non-daemon count (the last non-daemon thread ends the VM)
  ObjectRef thread = ctx->threadObject;
  kelvraGC_saveLocal(ctx, thread);
  kelvraThreads_threadEnded(ctx);
  // 3. joiners learn that the thread died
  kelvraMonitor_enterHaltOnError(ctx, vm->threadPoolMonitor);
  thread = ctx->threadObject;
  if (thread != 0) {
    ObjectRef joined = ObjectRef(kelvraGC_getObjectWord(thread, KELVRA_THREAD_WORD_JOINED));
    if (joined != 0 && kelvraMonitor_enter(ctx, joined) == 0) {
      *kelvraGC_objectWordAddress(thread, KELVRA_THREAD_WORD_FLAGS) |= KELVRA_THREAD_FLAG_DIED;
      kelvraMonitor_notify(ctx, joined, 1);
      kelvraMonitor_exit(ctx, joined);
    }
    kelvraThreads_bindThreadObject(ctx, thread, nullptr);
  }
  ctx->threadObject = 0;
  // 4. back to the pool
  ctx->idleInPool = 1;
  kelvraThreads_pushFreePool(ctx, ctx);
  vm->activeThreads--;
  // 5. per-Java-thread state
  ctx->pc = -1;
  ctx->frameIndex = KELVRA_NO_FRAME;
  ctx->activationHasHandler = 0;
  ctx->allocationArea = 0;
  ctx->plainAllocation = 1;
  ctx->enteringObject = 0;
  ctx->enteringMethod = 0;
  ctx->pcBeforeInstruction = 0;
  ctx->pendingInterrupt = 0;
  ctx->stopRequested = 0;
  ctx->waitObject = 0;
  ctx->errorCode = 0;
  ctx->errorCMessage = nullptr;
  ctx->sleepingOnCondition = ctx->waitingForCpu = ctx->inIdleWait = 0;
  ctx->inspectionSuspendCount = 0;
  ctx->microPriority = ctx->leastEligible = ctx->strictPriority = 0;
  ctx->handlerChain = nullptr;
  ctx->unparkPermit = 0;
  ctx->loadingDepth = 0;
  ctx->wakeupFunction = nullptr;
  ctx->wakeupArgument = nullptr;
  ctx->waitingWaker = nullptr;
  ctx->wakeupRequested = 0;
  if (ctx->loadingClasses != 0) kelvraList_init(ctx->loadingClasses);
  if (ctx->verifierState[2] != 0) kelvraGC_removeFromRoots(ctx, ObjectRef(ctx->verifierState[2]));
  ctx->verifierState[0] = ctx->verifierState[1] = ctx->verifierState[2] = 0;
  ctx->inUnsafeAccess = 0;
  // 6. CPU mask and priority
  kelvraScheduler_setAffinity(ctx, ctx, vm->allCpuMask);
  if (!ctx->terminateRequest) kelvraThreads_setBasePriority(ctx, ctx, 1);
  // 7.
  kelvraMonitor_exitHaltOnError(ctx, vm->threadPoolMonitor);
  kelvraGC_releaseLocal(ctx);
  // 8. idle until the pool hands over the next Java thread
  kelvraScheduler_lock(vm, ctx);
  while (!ctx->terminateRequest && ctx->idleInPool == 1) kelvraScheduler_blockLocked(ctx, ctx, BLOCK_UNUSED);
  kelvraScheduler_unlock(vm);
}

}  // namespace

void* kelvraThreads_threadBody(void* argument) {
  ThreadContext* ctx = static_cast<ThreadContext*>(argument);
  enterBody(ctx);
  while (__atomic_load_n(&ctx->terminateRequest, __ATOMIC_ACQUIRE) == 0) {
    ctx->cpuTimeOther = ctx->gcTime = ctx->interpreterTime = ctx->interpreterStart = 0;
    ctx->cpuTimeStamp = ctx->cpuTimeAway = kelvraThreads_tsc();
    const int32_t isMain = ctx->threadObject == 0;
    ObjectRef method;
    if (!isMain) {
      pushRef(ctx, ctx->threadObject);
      method = ObjectRef(ctx->vm->threadGo);
    } else {
      bringUpCore(ctx);
      method = bringUpJava(ctx);
    }
    if (method != 0 && !kelvraExceptions_hasPending(ctx) && ctx->terminateRequest == 0) {
      kelvraThreads_setNativeName(ctx, ctx);
      kelvraThreads_runMethod(ctx, method);
      kelvraThreads_dispatchUncaughtException(ctx, isMain);
    }
    endJavaThread(ctx);
  }
  kelvraScheduler_lockOrTerminate(ctx);
  kelvra_halt(KELVRA_INTERNAL, "terminated thread returned");
}

// ---------------------------------------------------------------------------------------------
// Java calls of the thread module
// ---------------------------------------------------------------------------------------------

VmErrorCode kelvraThreads_checkException(ThreadContext* ctx) {
  return kelvraExceptions_hasPending(ctx) ? VM_ERR_EXCEPTION_PENDING : VM_OK;
}

void kelvraThreads_runMethod(ThreadContext* ctx, ObjectRef method) {
  if (kelvraExceptions_hasPending(ctx)) return;
  ObjectRef cls = kelvraInterpreter_declaringClass(method);
  if (kelvraInterpreter_classState(cls) != KELVRA_CLASS_STATE_INITIALIZED) {
    kelvraInterpreter_initialize_class_helper(ctx, cls, -2);
    if (kelvraExceptions_hasPending(ctx)) {
      // The arguments are not consumed by a call that did not happen.
      ctx->stackTop -= kelvraInterpreter_argumentSlots(method);
      for (int32_t s = ctx->stackTop; s < ctx->stackTop + kelvraInterpreter_argumentSlots(method); s++)
        ctx->refTags[s] = 0;
      return;
    }
  }
  kelvraInterpreter_call(ctx, method);
}

namespace {
VmErrorCode callChecked(ThreadContext* ctx, ObjectRef method) {
  kelvraThreads_runMethod(ctx, method);
  return kelvraThreads_checkException(ctx);
}
}  // namespace

KelvraThreadJavaCalls kelvraThreads_javaCalls = {callChecked};

VmErrorCode kelvraThreads_callStaticChecked(ThreadContext* ctx, ObjectRef method) {
  return kelvraThreads_javaCalls.callStaticChecked(ctx, method);
}

VmErrorCode kelvraThreads_callStaticByName(ThreadContext* ctx, ObjectRef cls, const char* name,
                                           const char* descriptor) {
  ObjectRef method = 0;
  VmErrorCode e = kelvraClasses_findMethodByCName(ctx, cls, name, descriptor, &method);
  if (e != VM_OK) return e;
  return kelvraThreads_callStaticChecked(ctx, method);
}

VmErrorCode kelvraThreads_createThreadObject(ThreadContext* c, ThreadContext* t, int32_t daemon) {
  VmRecord* vm = c->vm;
  ObjectRef thread = kelvraInterpreter_allocJavaObject(c, vm->wkClass_java_lang_Thread);
  if (thread == 0) return kelvraExceptions_setErrorCMsg(c, VM_ERR_OUT_OF_MEMORY, "alloc thread instance");
  kelvraGC_saveLocal(c, thread);
  const int32_t bound = kelvraThreads_bindThreadObject(c, thread, t);
  kelvraGC_releaseLocal(c);
  if (!bound) return kelvraExceptions_setErrorCMsg(c, VM_ERR_OUT_OF_MEMORY, "alloc thread instance");
  pushRef(c, thread);
  pushInt(c, daemon != 0 ? 1 : 0);
  return kelvraThreads_callStaticByName(c, vm->wkClass_java_lang_Thread, "<init>", "(Z)V");
}

void kelvraThreads_dispatchUncaughtException(ThreadContext* t, int32_t isFirstThread) {
  VmRecord* vm = t->vm;
  ObjectRef thread = t->threadObject;
  if (thread == 0) return;
  ObjectRef exception = kelvraExceptions_getPending(t);
  if (exception == 0 || t->terminateRequest) return;
  pushRef(t, thread);
  pushRef(t, exception);
  kelvraExceptions_setPending(t, 0);
  kelvraInterpreter_call(t, ObjectRef(vm->threadDispatchUncaught));
  if (isFirstThread) __atomic_store_n(&vm->exitCode, KELVRA_EXIT_UNCAUGHT, __ATOMIC_RELEASE);
  ObjectRef failed = kelvraExceptions_getPending(t);
  if (failed != 0) {
    // A handler that throws is reported as Java reports it: the class it threw and the thread.
    kelvraExceptions_setPending(t, 0);
    const ObjectRef className = kelvraMisc_createJavaString(t, "%C", kelvraGC_getObjectWord(failed, OBJ_CLASS_WORD));
    kelvraPrint_printErr(t, "\nException: %J thrown from the UncaughtExceptionHandler in thread \"%J\"\n", className,
                         kelvraGC_getObjectWord(thread, KELVRA_THREAD_WORD_NAME));
    if (isFirstThread) kelvraVM_exit(t, KELVRA_EXIT_UNCAUGHT);
  }
}

void kelvraThreads_threadEnded(ThreadContext* t) {
  VmRecord* vm = t->vm;
  if (kelvraThreads_isDaemon(t)) return;
  if (__atomic_sub_fetch(&vm->nonDaemonCount, 1, __ATOMIC_SEQ_CST) != 0) return;
  if (__atomic_load_n(&vm->exiting, __ATOMIC_ACQUIRE)) return;
  if (vm->wkClass_java_lang_Thread == 0) kelvraVM_exit(t, KELVRA_EXIT_CREATE_FAILED);
  __atomic_add_fetch(&vm->nonDaemonCount, 1, __ATOMIC_SEQ_CST);
  kelvraExceptions_setPending(t, 0);
  VmErrorCode e = kelvraThreads_createThreadObject(t, t, 0);
  if (e == VM_OK) {
    kelvraInterpreter_call(t, ObjectRef(vm->threadExitVM));
    e = kelvraThreads_checkException(t);
  }
  if (e != VM_OK) {
    if (t->errorCode == VM_OK) kelvraExceptions_setError(t, e, 0);
    kelvraExceptions_printError(t, "shutdown failed: ");
    __atomic_sub_fetch(&vm->nonDaemonCount, 1, __ATOMIC_SEQ_CST);
    kelvraVM_exit(t, KELVRA_EXIT_STOP_FAILED);
  }
  __atomic_sub_fetch(&vm->nonDaemonCount, 1, __ATOMIC_SEQ_CST);
}
