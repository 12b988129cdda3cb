// Weak placeholders for the functions of modules not built yet that the engine calls: the
// verifier, the method-handle support and the native-call protocol. Each is replaced at link time
// by its module's own definition.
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
