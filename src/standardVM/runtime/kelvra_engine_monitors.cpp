// Engine monitors (refusals of the monitor service turned into Java exceptions, the monitor
// count of interruptible methods) and class initialisation.
#include "kelvra_classes.h"
#include "kelvra_cpool.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_misc.h"
#include "kelvra_monitor.h"
#include "kelvra_print.h"
#include "kelvra_scope.h"
#include "kelvra_verifier.h"
#include "kelvra_vm.h"

constexpr int32_t CLASS_INITIALIZING_THREAD_SHIFT = 4;
constexpr uint32_t CLASS_INITIALIZING_THREAD_MASK = 0x1FFu << CLASS_INITIALIZING_THREAD_SHIFT;

namespace {
inline uint32_t word(ObjectRef o, int32_t n) { return kelvraGC_getObjectWord(o, n); }
inline ObjectRef classOf(ObjectRef object) { return kelvraGC_words(object)[OBJ_CLASS_WORD]; }
inline ObjectRef wellKnown(ThreadContext* ctx, int32_t id) { return kelvraInterpreter_wellKnownClass(ctx, id); }
}  // namespace

// ---- monitors -------------------------------------------------------------------------------------

ObjectRef kelvraInterpreter_monitorErrorMessage(ThreadContext* ctx, ObjectRef object, int32_t code) {
  switch (code) {
    case 0: return 0;
    case 1: return kelvraMisc_createJavaString(ctx, "No-Heap thread must not enter monitor owned by thread that can access heap");
    case 2: return kelvraMisc_createJavaString(ctx, "Max. monitor nest count reached (%d)", int32_t(MONITOR_MAX_COUNT));
    case 3:
      return kelvraMisc_createJavaString(
          ctx, "Ceiling priority %d too low (must be >= thread's dynamic pri %d, base pri %d, ceil pri=%d)",
          kelvraMonitor_getCeiling(ctx, object), ctx->activePriority, ctx->basePriority, ctx->ceilingPriority);
    default: {
      const ObjectRef name = kelvraThreads_nameString(ctx);
      void* address = kelvraGC_block(object);
      if (classOf(object) == wellKnown(ctx, WK_java_lang_String) && classOf(object) != 0) {
        return kelvraMisc_createJavaString(ctx, "Thread 0x%x ('%J') would have deadlocked. (Monitor:'%J', object address: %p)",
                                           uint32_t(reinterpret_cast<uintptr_t>(ctx)), name, object, address);
      }
      return kelvraMisc_createJavaString(
          ctx, "Thread 0x%x ('%J') would have deadlocked. (Class of monitor-object:'%C', object address: %p)",
          uint32_t(reinterpret_cast<uintptr_t>(ctx)), name, classOf(object), address);
    }
  }
}

ObjectRef kelvraInterpreter_tryEnterMonitor(ThreadContext* ctx, ObjectRef object) {
  kelvraGC_saveLocal(ctx, object);
  const int32_t code = kelvraMonitor_enter(ctx, object);
  ObjectRef exception = 0;
  if (code != 0) {
    int32_t id;
    switch (code) {
      case 1: case 2: id = WK_java_lang_InternalError; break;
      case 3: id = WK_java_lang_IllegalMonitorStateException; break;
      case 4: id = WK_com_vantri_kelvra_lang_DeadLockError; break;
      default: kelvra_haltUnhandledCase();
    }
    const ObjectRef message = kelvraInterpreter_monitorErrorMessage(ctx, object, code);
    kelvraGC_saveLocal(ctx, message);
    exception = kelvraClasses_newException(ctx, wellKnown(ctx, id), message);
    kelvraGC_releaseLocal(ctx);
  }
  kelvraGC_releaseLocal(ctx);
  return exception;
}

void kelvraInterpreter_enterMonitor(ThreadContext* ctx, ObjectRef object) {
  const ObjectRef refused = kelvraInterpreter_tryEnterMonitor(ctx, object);
  if (refused != 0) kelvraExceptions_throw(ctx, refused);
}

int32_t kelvraInterpreter_exitMonitor(ThreadContext* ctx, ObjectRef object) {
  const int32_t result = kelvraMonitor_exit(ctx, object);
  if (result == 0) {
    kelvra_throwIllMonitorStateExcMsg(
        ctx, kelvraMisc_createJavaString(ctx, "tried to exit monitor we do not own (%C)", classOf(object)));
  }
  return result;
}

void kelvraInterpreter_monitorOp(ThreadContext* ctx, int32_t opcode) {
  const int32_t s = --ctx->stackTop;
  const ObjectRef object = ObjectRef(ctx->valueStack[s]);
  ctx->refTags[s] = 0;
  if (object == 0) kelvra_throwNullPtrExccmsg(ctx, "monitor_enter/exit");
  if (opcode == 0xc2) {
    // pc stands after the monitorenter, where a trace another thread takes meanwhile shows it.
    ctx->pcBeforeInstruction = 1;
    const ObjectRef refused = kelvraInterpreter_tryEnterMonitor(ctx, object);
    ctx->pcBeforeInstruction = 0;
    if (refused != 0) kelvraExceptions_throw(ctx, refused);
  } else {
    kelvraInterpreter_exitMonitor(ctx, object);
  }
  const int32_t f = ctx->frameIndex;
  const ObjectRef method = ObjectRef(ctx->valueStack[f + FRAME_METHOD]);
  if (kelvraInterpreter_methodFlags(method) & METHOD_ASYNC_INTERRUPTIBLE) {
    ctx->valueStack[f + FRAME_SYNCCOUNT] += opcode == 0xc2 ? 1 : -1;
  }
}

// ---- class initialisation ----------------------------------------------------------------------------

int32_t kelvraInterpreter_classState(ObjectRef cls) {
  return int32_t((word(cls, CLASS_STATE_AND_ACCESS) & CLASS_STATE_MASK) >> CLASS_STATE_SHIFT);
}

namespace {

int32_t initializingThread(ObjectRef cls) {
  return int32_t((word(cls, CLASS_TYPE_CODE) & CLASS_INITIALIZING_THREAD_MASK) >> CLASS_INITIALIZING_THREAD_SHIFT);
}

// Kept in the class record when its methods are read.
ObjectRef staticInitializer(ObjectRef cls) { return word(cls, CLASS_STATIC_INITIALIZER); }

bool declaresDefaults(ThreadContext* ctx, ObjectRef cls) {
  const uint32_t access = word(cls, CLASS_STATE_AND_ACCESS);
  if (access & ACC_CLASS_IN_ROM) return (access & ACC_INTERFACE_HAS_DEFAULTS) != 0;
  for (ObjectRef m = word(cls, CLASS_METHODS); m != 0; m = word(m, METHOD_NEXT)) {
    if (kelvraClasses_isDefaultMethod(ctx, m)) return true;
    kelvraGC_pollSyncPoint(ctx);
  }
  return false;
}

void makePending(ThreadContext* ctx, ObjectRef exception) {
  if (exception != 0) kelvraExceptions_setPending(ctx, exception);
}

// Replaces a pending exception that is not an Error by an ExceptionInInitializerError made with
// its (Throwable) constructor.
void wrapInInitializerError(ThreadContext* ctx) {
  const ObjectRef thrown = kelvraExceptions_getPending(ctx);
  const ObjectRef errorClass = wellKnown(ctx, WK_java_lang_Error);
  if (thrown == 0 || (errorClass != 0 && kelvraClasses_compatibleClass(ctx, classOf(thrown), errorClass))) return;
  const ObjectRef wrapperClass = wellKnown(ctx, WK_java_lang_ExceptionInInitializerError);
  kelvraExceptions_setPending(ctx, 0);
  kelvraGC_saveLocal(ctx, thrown);
  const ObjectRef wrapper = kelvraInterpreter_allocJavaObject(ctx, wrapperClass);
  if (wrapper == 0) {
    kelvraGC_releaseLocal(ctx);
    kelvraExceptions_setPending(ctx, ctx->vm->preallocatedOutOfMemoryError != 0 ? ctx->vm->preallocatedOutOfMemoryError : thrown);
    return;
  }
  const ObjectRef constructor =
      kelvraClasses_lookupMemberByCName(ctx, 10, "<init>", "(Ljava/lang/Throwable;)V", wrapperClass);
  int32_t* v = ctx->valueStack;
  const int32_t at = ctx->stackTop;
  kelvraGC_shade(ctx->gcRecord, wrapper);
  v[at] = int32_t(wrapper);
  ctx->refTags[at] = wrapper;
  v[at + 1] = int32_t(wrapper);
  ctx->refTags[at + 1] = wrapper;
  v[at + 2] = int32_t(thrown);
  ctx->refTags[at + 2] = thrown;
  ctx->stackTop = at + 3;
  if (constructor != 0) {
    kelvraInterpreter_call(ctx, constructor);   // pops the receiver copy and the cause
  } else {
    kelvraGC_setObjectRefWord(ctx, wrapper, 6, thrown);
    ctx->stackTop = at + 1;
    ctx->refTags[at + 1] = 0;
    ctx->refTags[at + 2] = 0;
  }
  if (!kelvraExceptions_hasPending(ctx)) kelvraExceptions_setPending(ctx, wrapper);
  kelvra_clearRefsOnExc(ctx, at);
  kelvraGC_releaseLocal(ctx);
}

}  // namespace

namespace {
// Initialises the superclasses of a class without a static initialiser one after the other, from
// the topmost that is still to be done down, so that each finds its own superclass done and a deep
// hierarchy does not nest one initialisation per level. The walk up stops at the first superclass
// that has an initialiser of its own: from there on the usual order (a class is marked as being
// initialised before its superclass is) is kept. 0 when one of them fails (its exception is
// pending).
int32_t initializeSuperclassesFromTheTop(ThreadContext* ctx, ObjectRef cls) {
  if ((word(cls, CLASS_STATE_AND_ACCESS) & ACC_CLASS_INTERFACE) || staticInitializer(cls) != 0) return 1;
  while (true) {
    ObjectRef top = 0;
    for (ObjectRef s = kelvraClasses_superclassOf(ctx, cls);
         s != 0 && kelvraInterpreter_classState(s) == KELVRA_CLASS_STATE_LOADED; s = kelvraClasses_superclassOf(ctx, s)) {
      top = s;
      if (staticInitializer(s) != 0) break;
      kelvraGC_pollSyncPoint(ctx);
    }
    if (top == 0) return 1;
    kelvraGC_saveLocal(ctx, top);
    const int32_t done = kelvraInterpreter_initialize_class_helper(ctx, top, -2);
    kelvraGC_releaseLocal(ctx);
    if (!done) return 0;
  }
}
}  // namespace

// A class whose initialiser failed keeps the text "Could not initialize class ..." for every later
// use; any other erroneous class is named alone.
void kelvraInterpreter_setNoClassDefFound(ThreadContext* ctx, ObjectRef cls) {
  const VmErrorCode code = VmErrorCode(word(cls, CLASS_STATE_AND_ACCESS) >> CLASS_ERROR_SHIFT);
  const ObjectRef kept = ObjectRef(word(cls, CLASS_DETAIL_ERROR));
  const ObjectRef message = code == VM_ERR_EXCEPTION_IN_INITIALIZER && kept != 0 ? kept
                                                                                  : kelvraMisc_createJavaString(ctx, "%C", cls);
  kelvraGC_saveLocal(ctx, message);
  makePending(ctx, kelvraClasses_newException(ctx, wellKnown(ctx, WK_java_lang_NoClassDefFoundError), message));
  kelvraGC_releaseLocal(ctx);
}

namespace {
// Threads waiting for the class's initialisation wake up to see its new state, also when this
// thread cannot enter the class's monitor.
void finishInitialization(ThreadContext* ctx, ObjectRef cls, int32_t entered) {
  if (entered) {
    kelvraMonitor_notify(ctx, cls, 1);
    kelvraMonitor_exit(ctx, cls);
  } else {
    kelvraMonitor_notifyAllUnowned(ctx, cls);
  }
}
}  // namespace

void kelvraInterpreter_setClassErroneous(ThreadContext* ctx, ObjectRef cls) {
  const int32_t entered = kelvraMonitor_enter(ctx, cls) == 0;
  const ObjectRef message = kelvraMisc_createJavaString(ctx, "Could not initialize class %C", cls);
  kelvraClasses_setClassError(ctx, cls, VM_ERR_EXCEPTION_IN_INITIALIZER, message, 0);
  finishInitialization(ctx, cls, entered);
}

int32_t kelvraInterpreter_ensureClassInitialized(ThreadContext* ctx, ObjectRef cls, int32_t pc) {
  if (kelvraInterpreter_classState(cls) == KELVRA_CLASS_STATE_INITIALIZED) return 1;
  return kelvraInterpreter_initialize_class_helper(ctx, cls, pc);
}

int32_t kelvraInterpreter_initializeSuperInterfaces(ThreadContext* ctx, ObjectRef cls, int32_t mode) {
  if (!kelvraInterpreter_nativeStackOk(ctx, 0)) {
    makePending(ctx, kelvraInterpreter_stackOverflowError(ctx));
    return 0;
  }
  const int32_t n = kelvraClasses_numInterfaces(ctx, cls);
  for (int32_t i = 0; i < n; i++) {
    ObjectRef face = 0;
    const ObjectRef pool = word(cls, CLASS_CPOOL_DATA);
    if (kelvraCPool_getLinkedClass(ctx, pool, kelvraClasses_getInterfaceIndex(ctx, cls, i), &face) != 0) {
      makePending(ctx, kelvraExceptions_errorToException(ctx));
      return 0;
    }
    kelvraGC_saveLocal(ctx, face);
    kelvraInterpreter_initializeSuperInterfaces(ctx, face, mode);
    if (declaresDefaults(ctx, face) && kelvraInterpreter_classState(face) != KELVRA_CLASS_STATE_INITIALIZED &&
        !kelvraInterpreter_initialize_class_helper(ctx, face, -2)) {
      kelvraGC_releaseLocal(ctx);
      kelvraInterpreter_setClassErroneous(ctx, cls);
      return 0;
    }
    kelvraGC_releaseLocal(ctx);
    kelvraGC_pollSyncPoint(ctx);
  }
  return 1;
}

int32_t kelvraInterpreter_initialize_class_helper(ThreadContext* ctx, ObjectRef cls, int32_t pc) {
  const int32_t throwPc = pc == -2 ? -1 : pc;
  int32_t result = 0;
  kelvraGC_saveLocal(ctx, cls);
  do {
    if (kelvraInterpreter_classState(cls) == KELVRA_CLASS_STATE_ERROR) {
      kelvraInterpreter_setNoClassDefFound(ctx, cls);
      break;
    }
    if (kelvraClasses_ensureLinked(ctx, cls) != 0) {
      makePending(ctx, kelvraExceptions_errorToException(ctx));
      break;
    }
    if (!initializeSuperclassesFromTheTop(ctx, cls)) {
      kelvraInterpreter_setClassErroneous(ctx, cls);
      break;
    }
    const ObjectRef refused = kelvraInterpreter_tryEnterMonitor(ctx, cls);
    if (refused != 0) {
      makePending(ctx, refused);
      kelvraInterpreter_setClassErroneous(ctx, cls);
      break;
    }
    if (initializingThread(cls) != ctx->threadIndex) {
      // The wait for another thread's initialisation cannot be interrupted: an interrupt that ends
      // one of its waits (or is pending at the first) is the thread's again once the class is ready.
      bool interrupted = false;
      while (kelvraInterpreter_classState(cls) == KELVRA_CLASS_STATE_INITIALIZING) {
        if (kelvraMonitor_wait(ctx, cls, 0, 0, 0, 0) == MONITOR_WAIT_INTERRUPTED) interrupted = true;
      }
      if (interrupted) kelvraMonitor_interruptContext(ctx, ctx, ctx->vm->plainInterrupt);
    }
    const int32_t state = kelvraInterpreter_classState(cls);
    if (state == KELVRA_CLASS_STATE_INITIALIZING || state == KELVRA_CLASS_STATE_INITIALIZED) {
      kelvraMonitor_exit(ctx, cls);
      result = 1;
      break;
    }
    if (state != KELVRA_CLASS_STATE_LOADED) {
      kelvraMonitor_exit(ctx, cls);
      kelvraInterpreter_setNoClassDefFound(ctx, cls);
      break;
    }
    const ObjectRef verifyError = kelvraVerifier_verifyClass(ctx, cls);
    if (verifyError != 0) {
      kelvraMonitor_exit(ctx, cls);
      makePending(ctx, verifyError);
      break;
    }
    const int32_t savedPc = ctx->pc;
    ctx->pc = throwPc;
    ctx->dispatchToken = nullptr;
    const ObjectRef initializer = staticInitializer(cls);
    if (initializer != 0) {
      kelvraClasses_setClassState(ctx, cls, KELVRA_CLASS_STATE_INITIALIZING);
      uint32_t* slot = kelvraGC_objectWordAddress(cls, CLASS_TYPE_CODE);
      *slot = (*slot & ~CLASS_INITIALIZING_THREAD_MASK) | (uint32_t(ctx->threadIndex) << CLASS_INITIALIZING_THREAD_SHIFT);
    }
    kelvraMonitor_exit(ctx, cls);
    bool failed = false;
    if ((word(cls, CLASS_STATE_AND_ACCESS) & ACC_CLASS_INTERFACE) == 0) {
      ObjectRef superclass = 0;
      if (kelvraClasses_getSuperclass(ctx, cls, &superclass) != 0) {
        makePending(ctx, kelvraExceptions_errorToException(ctx));
        kelvraInterpreter_setClassErroneous(ctx, cls);
        ctx->pc = savedPc;
        break;
      }
      if (superclass != 0 && kelvraInterpreter_classState(superclass) != KELVRA_CLASS_STATE_INITIALIZED &&
          !kelvraInterpreter_initialize_class_helper(ctx, superclass, -2)) {
        kelvraInterpreter_setClassErroneous(ctx, cls);
        ctx->pc = savedPc;
        break;
      }
    }
    if (!kelvraInterpreter_initializeSuperInterfaces(ctx, cls, -2)) failed = true;
    if (!failed && !kelvraExceptions_hasPending(ctx) && initializer != 0) {
      // Depth 0 makes the heap the allocation area of the initialiser (pushing the heap on an
      // empty scope stack would change nothing more).
      const int32_t depth = kelvraScope_setDepth(ctx, 0);
      kelvraInterpreter_call(ctx, initializer);
      kelvraScope_setDepth(ctx, depth);
    }
    ctx->pc = savedPc;
    ctx->dispatchToken = nullptr;
    if (failed) {
      kelvraInterpreter_setClassErroneous(ctx, cls);
      break;
    }
    if (kelvraExceptions_hasPending(ctx)) {
      wrapInInitializerError(ctx);
      kelvraInterpreter_setClassErroneous(ctx, cls);
      break;
    }
    // The initialiser ran: the class is initialised even when its monitor cannot be entered now.
    const int32_t entered = kelvraMonitor_enter(ctx, cls) == 0;
    kelvraClasses_setClassState(ctx, cls, KELVRA_CLASS_STATE_INITIALIZED);
    finishInitialization(ctx, cls, entered);
    result = 1;
  } while (false);
  kelvraGC_releaseLocal(ctx);
  if (result == 0 && pc != -2 && kelvraExceptions_hasPending(ctx)) {
    ctx->pc = throwPc;
    ctx->dispatchToken = nullptr;
    kelvra_find_exception_handler(ctx);
  }
  return result;
}
