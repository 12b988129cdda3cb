// Weak placeholders for functions of the class machinery, the constant pool, the native-call
// protocol and the method-handle support that the engine calls. Each is replaced at link time by
// its module's own definition. Where the engine's tests need one to work on hand-built records,
// the placeholder does the simplest faithful thing (pending exception in the Thread object,
// exception objects without a stack trace, subclass tests through resolved superclass entries);
// the others stop the VM with the "not yet implemented" halt.
#include <cstring>

#include "kelvra_classes.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_print.h"

ObjectRef kelvraClasses_newException(ThreadContext* ctx, ObjectRef cls, ObjectRef message);

#define KELVRA_ENGINE_WEAK __attribute__((weak))
#define KELVRA_NYI(name) kelvra_haltNotImplemented(name)

constexpr int32_t THREAD_PENDING_EXCEPTION = 3;
constexpr int32_t THREAD_DETAIL_ERROR_MESSAGE = 6;
constexpr int32_t THROWABLE_DETAIL_MESSAGE = 4;

namespace {
inline uint32_t word(ObjectRef o, int32_t n) { return kelvraGC_getObjectWord(o, n); }
// The class of a resolved Class entry of a pool, or 0.
ObjectRef resolvedClassEntry(ThreadContext* ctx, ObjectRef pool, int32_t index) {
  if (pool == 0 || index <= 0 || index >= kelvraGC_arrayLength(pool)) return 0;
  if (!kelvraInterpreter_isResolvedEntry(ctx, pool, index)) return 0;
  return ObjectRef(kelvraGC_GetArray32Mix(pool, index));
}
}  // namespace

// ---- pending exception and recorded errors ----------------------------------------------------------

KELVRA_ENGINE_WEAK void kelvraExceptions_setPending(ThreadContext* ctx, ObjectRef exception) {
  kelvraGC_setObjectRefWord(ctx, ctx->threadObject, THREAD_PENDING_EXCEPTION, exception);
}
KELVRA_ENGINE_WEAK ObjectRef kelvraExceptions_getPending(ThreadContext* ctx) {
  return ctx->threadObject == 0 ? 0 : word(ctx->threadObject, THREAD_PENDING_EXCEPTION);
}
KELVRA_ENGINE_WEAK int32_t kelvraExceptions_hasPending(ThreadContext* ctx) {
  return kelvraExceptions_getPending(ctx) != 0 ? 1 : 0;
}
KELVRA_ENGINE_WEAK VmErrorCode kelvraExceptions_setError(ThreadContext* ctx, VmErrorCode code, ObjectRef message) {
  ctx->errorCode = code;
  if (ctx->threadObject != 0) {
    kelvraGC_setObjectRefWord(ctx, ctx->threadObject, THREAD_DETAIL_ERROR_MESSAGE, code == 0 ? 0 : message);
    if (code == 0) kelvraExceptions_setPending(ctx, 0);
  }
  return code;
}
KELVRA_ENGINE_WEAK ObjectRef kelvraExceptions_errorToException(ThreadContext* ctx) {
  ObjectRef result;
  if (ctx->errorCode == VM_ERR_EXCEPTION_PENDING) {
    result = kelvraExceptions_getPending(ctx);
  } else {
    const ObjectRef message = ctx->threadObject != 0 ? word(ctx->threadObject, THREAD_DETAIL_ERROR_MESSAGE) : 0;
    result = kelvraClasses_newException(ctx, kelvraInterpreter_wellKnownClass(ctx, WK_java_lang_InternalError), message);
  }
  ctx->errorCode = 0;
  kelvraExceptions_setPending(ctx, 0);
  return result;
}

// ---- objects the engine creates --------------------------------------------------------------------

KELVRA_ENGINE_WEAK ObjectRef kelvraClasses_newException(ThreadContext* ctx, ObjectRef cls, ObjectRef message) {
  if (cls == 0) kelvra_halt("INTERNAL ERROR: ", "newException called with null class argument\n");
  kelvraGC_saveLocal(ctx, message);
  const ObjectRef exception = kelvraInterpreter_allocJavaObject(ctx, cls);
  kelvraGC_releaseLocal(ctx);
  if (exception == 0) return 0;
  kelvraGC_setObjectRefWord(ctx, exception, THROWABLE_DETAIL_MESSAGE, message);
  return exception;
}

KELVRA_ENGINE_WEAK void kelvraClasses_setObjectClass(ThreadContext* ctx, ObjectRef object, ObjectRef cls, ObjectRef area) {
  if (cls != 0) {
    kelvraGC_shade(ctx->gcRecord, cls);
    kelvraGC_words(object)[OBJ_CLASS_WORD] = cls;
  }
  int32_t slot = 0;
  if (area != 0) slot = int32_t(word(area, MEMAREA_INDEX));
  uint32_t& monitor = kelvraGC_words(object)[OBJ_MONITOR_WORD];
  monitor = (monitor & ~0xFFu) | (uint32_t(slot) & 0xFF);
}

// ---- classes ----------------------------------------------------------------------------------------

KELVRA_ENGINE_WEAK int32_t kelvraClasses_getSuperclass(ThreadContext* ctx, ObjectRef cls, ObjectRef* superclass) {
  const int32_t index = int32_t(word(cls, CLASS_SUPER));
  *superclass = 0;
  if (index == 0) return 0;
  *superclass = resolvedClassEntry(ctx, word(cls, CLASS_CPOOL_DATA), index);
  if (*superclass == 0) KELVRA_NYI("kelvraClasses_getSuperclass");
  return 0;
}

KELVRA_ENGINE_WEAK int32_t kelvraClasses_compatibleClass(ThreadContext* ctx, ObjectRef cls, ObjectRef target) {
  for (ObjectRef c = cls; c != 0;) {
    if (c == target) return 1;
    const ObjectRef table = word(c, CLASS_IMPLS_OR_LINK_NEXT);
    if (table != 0) {
      for (int32_t k = 0; k + 1 < kelvraGC_arrayLength(table); k += 2) {
        if (kelvraGC_GetRefArray(table, k) == target) return 1;
      }
    }
    const int32_t index = int32_t(word(c, CLASS_SUPER));
    c = index == 0 ? 0 : resolvedClassEntry(ctx, word(c, CLASS_CPOOL_DATA), index);
  }
  return 0;
}

KELVRA_ENGINE_WEAK int32_t kelvraClasses_isApplicationLoaded(ThreadContext*, ObjectRef cls) {
  return word(cls, CLASS_LOADER) != 0 && (word(cls, CLASS_STATE_AND_ACCESS) & ACC_CLASS_OF_BOOTLOADER) == 0;
}

KELVRA_ENGINE_WEAK void kelvraClasses_setClassState(ThreadContext*, ObjectRef cls, int32_t state) {
  uint32_t* w = kelvraGC_objectWordAddress(cls, CLASS_STATE_AND_ACCESS);
  if (((*w & CLASS_STATE_MASK) >> CLASS_STATE_SHIFT) == uint32_t(KELVRA_CLASS_STATE_ERROR)) return;
  *w = (*w & ~CLASS_STATE_MASK) | (uint32_t(state) << CLASS_STATE_SHIFT);
}

KELVRA_ENGINE_WEAK void kelvraClasses_setClassError(ThreadContext* ctx, ObjectRef cls, int32_t code, ObjectRef message,
                                                    int32_t) {
  uint32_t* w = kelvraGC_objectWordAddress(cls, CLASS_STATE_AND_ACCESS);
  *w = (*w & 0xFFFFF) | (uint32_t(KELVRA_CLASS_STATE_ERROR) << CLASS_STATE_SHIFT) | (uint32_t(code) << CLASS_ERROR_SHIFT);
  kelvraGC_setObjectRefWord(ctx, cls, CLASS_DETAIL_ERROR, message);
}

KELVRA_ENGINE_WEAK int32_t kelvraClasses_ensureLinked(ThreadContext*, ObjectRef cls) {
  if (kelvraInterpreter_classState(cls) < KELVRA_CLASS_STATE_LOADED) KELVRA_NYI("kelvraClasses_ensureLinked");
  return 0;
}

KELVRA_ENGINE_WEAK ObjectRef kelvraVerifier_verifyClass(ThreadContext*, ObjectRef cls) {
  // Image classes need no verification; class files wait for the verifier.
  if ((word(cls, CLASS_STATE_AND_ACCESS) & ACC_CLASS_IN_ROM) == 0) KELVRA_NYI("kelvraVerifier_verifyClass");
  return 0;
}

KELVRA_ENGINE_WEAK int32_t kelvraClasses_numInterfaces(ThreadContext*, ObjectRef cls) {
  if (word(cls, CLASS_INTERFACES) != 0) KELVRA_NYI("kelvraClasses_numInterfaces");
  return 0;
}
KELVRA_ENGINE_WEAK int32_t kelvraClasses_getInterfaceIndex(ThreadContext*, ObjectRef, int32_t) {
  KELVRA_NYI("kelvraClasses_getInterfaceIndex");
}
KELVRA_ENGINE_WEAK ObjectRef kelvraClasses_lookupMemberByCName(ThreadContext*, int32_t, const char*, const char*,
                                                               ObjectRef) {
  return 0;
}
KELVRA_ENGINE_WEAK ObjectRef kelvraClasses_getArrayOf(ThreadContext*, ObjectRef cls) {
  const ObjectRef arrayClass = word(cls, CLASS_ARRAY_OF_CLASS);
  if (arrayClass == 0) KELVRA_NYI("kelvraClasses_getArrayOf");
  return arrayClass;
}
KELVRA_ENGINE_WEAK void kelvraClasses_translateLoadError(ThreadContext*, ObjectRef, int32_t, int32_t*) {
  KELVRA_NYI("kelvraClasses_translateLoadError");
}

// ---- constant pool ------------------------------------------------------------------------------------

KELVRA_ENGINE_WEAK int32_t kelvraCPool_getLinkedClass(ThreadContext* ctx, ObjectRef pool, int32_t index, ObjectRef* cls) {
  *cls = resolvedClassEntry(ctx, pool, index);
  if (*cls == 0) KELVRA_NYI("kelvraCPool_getLinkedClass");
  return 0;
}
KELVRA_ENGINE_WEAK ObjectRef kelvraCPool_getClassOrThrow(ThreadContext* ctx, ObjectRef pool, int32_t index) {
  const ObjectRef cls = resolvedClassEntry(ctx, pool, index);
  if (cls == 0) KELVRA_NYI("kelvraCPool_getClassOrThrow");
  return cls;
}
KELVRA_ENGINE_WEAK int32_t kelvraCPool_resolveMember(ThreadContext*, int32_t, ObjectRef, int32_t, int32_t, ObjectRef*) {
  KELVRA_NYI("kelvraCPool_resolveMember");
}
KELVRA_ENGINE_WEAK int32_t kelvraCPool_getTag(ThreadContext*, ObjectRef, int32_t) { KELVRA_NYI("kelvraCPool_getTag"); }
KELVRA_ENGINE_WEAK void kelvraCPool_push(ThreadContext*, ObjectRef, int32_t) { KELVRA_NYI("kelvraCPool_push"); }

// ---- method handles and the native-call protocol ----------------------------------------------------------

KELVRA_ENGINE_WEAK ObjectRef kelvraMethodHandles_callPolymorphic(ThreadContext*, ObjectRef, ObjectRef, int32_t,
                                                                 ObjectRef*) {
  KELVRA_NYI("kelvraMethodHandles_callPolymorphic");
}
KELVRA_ENGINE_WEAK ObjectRef kelvraMethodHandles_resolveInvokeDynamic(ThreadContext*, ObjectRef, int32_t, int32_t,
                                                                      ObjectRef*) {
  KELVRA_NYI("kelvraMethodHandles_resolveInvokeDynamic");
}
KELVRA_ENGINE_WEAK ObjectRef kelvraInterpreter_callNative(ThreadContext*, int32_t) {
  KELVRA_NYI("kelvraInterpreter_callNative");
}
