// Weak placeholders for the functions of modules not built yet that the engine calls: class
// loading (simple forms over records that are already loaded: subtype tests through resolved
// superclass entries and interface tables, states, the error state), the verifier, the method-handle
// support and the native-call protocol. Each is replaced at link time by its module's own definition.
#include "kelvra_classes.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_print.h"

ObjectRef kelvraVerifier_verifyClass(ThreadContext* ctx, ObjectRef cls);
ObjectRef kelvraMethodHandles_callPolymorphic(ThreadContext* ctx, ObjectRef caller, ObjectRef target,
                                              int32_t index, ObjectRef* appendix);
ObjectRef kelvraMethodHandles_resolveInvokeDynamic(ThreadContext* ctx, ObjectRef caller, int32_t index,
                                                   int32_t site, ObjectRef* appendix);

#define KELVRA_ENGINE_WEAK __attribute__((weak))

namespace {
inline uint32_t word(ObjectRef o, int32_t n) { return kelvraGC_getObjectWord(o, n); }
// The class of a resolved Class entry of a pool, or 0.
ObjectRef resolvedClassEntry(ThreadContext* ctx, ObjectRef pool, int32_t index) {
  if (pool == 0 || index <= 0 || index >= kelvraGC_arrayLength(pool)) return 0;
  if (!kelvraInterpreter_isResolvedEntry(ctx, pool, index)) return 0;
  return ObjectRef(kelvraGC_GetArray32Mix(pool, index));
}
}  // namespace

KELVRA_ENGINE_WEAK VmErrorCode kelvraClasses_getSuperclass(ThreadContext* ctx, ObjectRef cls, ObjectRef* superclass) {
  const int32_t index = int32_t(word(cls, CLASS_SUPER));
  *superclass = 0;
  if (index == 0) return 0;
  *superclass = resolvedClassEntry(ctx, word(cls, CLASS_CPOOL_DATA), index);
  if (*superclass == 0) kelvra_haltNotImplemented("kelvraClasses_getSuperclass");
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

KELVRA_ENGINE_WEAK void kelvraClasses_setClassState(ThreadContext*, ObjectRef cls, int32_t state) {
  uint32_t* w = kelvraGC_objectWordAddress(cls, CLASS_STATE_AND_ACCESS);
  if (((*w & CLASS_STATE_MASK) >> CLASS_STATE_SHIFT) == uint32_t(KELVRA_CLASS_STATE_ERROR)) return;
  *w = (*w & ~CLASS_STATE_MASK) | (uint32_t(state) << CLASS_STATE_SHIFT);
}

KELVRA_ENGINE_WEAK void kelvraClasses_setClassError(ThreadContext* ctx, ObjectRef cls, VmErrorCode code,
                                                    ObjectRef message, ObjectRef) {
  uint32_t* w = kelvraGC_objectWordAddress(cls, CLASS_STATE_AND_ACCESS);
  *w = (*w & CLASS_ACCESS_MASK) | (uint32_t(KELVRA_CLASS_STATE_ERROR) << CLASS_STATE_SHIFT) |
       (uint32_t(code) << CLASS_ERROR_SHIFT);
  kelvraGC_setObjectRefWord(ctx, cls, CLASS_DETAIL_ERROR, message);
}

KELVRA_ENGINE_WEAK VmErrorCode kelvraClasses_ensureLinked(ThreadContext*, ObjectRef cls) {
  if (kelvraInterpreter_classState(cls) < KELVRA_CLASS_STATE_LOADED) kelvra_haltNotImplemented("kelvraClasses_ensureLinked");
  return 0;
}

KELVRA_ENGINE_WEAK ObjectRef kelvraClasses_getArrayOf(ThreadContext*, ObjectRef cls) {
  const ObjectRef arrayClass = word(cls, CLASS_ARRAY_OF_CLASS);
  if (arrayClass == 0) kelvra_haltNotImplemented("kelvraClasses_getArrayOf");
  return arrayClass;
}

KELVRA_ENGINE_WEAK ObjectRef kelvraVerifier_verifyClass(ThreadContext*, ObjectRef cls) {
  // Image classes need no verification; classes from class files wait for the verifier.
  if ((kelvraGC_getObjectWord(cls, CLASS_STATE_AND_ACCESS) & ACC_CLASS_IN_ROM) == 0) {
    kelvra_haltNotImplemented("kelvraVerifier_verifyClass");
  }
  return 0;
}
KELVRA_ENGINE_WEAK ObjectRef kelvraMethodHandles_callPolymorphic(ThreadContext*, ObjectRef, ObjectRef, int32_t,
                                                                 ObjectRef*) {
  kelvra_haltNotImplemented("kelvraMethodHandles_callPolymorphic");
}
KELVRA_ENGINE_WEAK ObjectRef kelvraMethodHandles_resolveInvokeDynamic(ThreadContext*, ObjectRef, int32_t, int32_t,
                                                                      ObjectRef*) {
  kelvra_haltNotImplemented("kelvraMethodHandles_resolveInvokeDynamic");
}
KELVRA_ENGINE_WEAK ObjectRef kelvraInterpreter_callNative(ThreadContext*, int32_t) {
  kelvra_haltNotImplemented("kelvraInterpreter_callNative");
}
