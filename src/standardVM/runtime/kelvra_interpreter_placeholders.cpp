// Weak placeholders for the functions of the method-handle support, not built yet, that the engine
// calls. Each is replaced at link time by its module's own definition.
#include "kelvra_interpreter.h"
#include "kelvra_print.h"

ObjectRef kelvraMethodHandles_callPolymorphic(ThreadContext* ctx, ObjectRef caller, ObjectRef target,
                                              int32_t index, ObjectRef* appendix);
ObjectRef kelvraMethodHandles_resolveInvokeDynamic(ThreadContext* ctx, ObjectRef caller, int32_t index,
                                                   int32_t site, ObjectRef* appendix);

#define KELVRA_ENGINE_WEAK __attribute__((weak))

KELVRA_ENGINE_WEAK ObjectRef kelvraMethodHandles_callPolymorphic(ThreadContext*, ObjectRef, ObjectRef, int32_t,
                                                                 ObjectRef*) {
  kelvra_haltNotImplemented("kelvraMethodHandles_callPolymorphic");
}
KELVRA_ENGINE_WEAK ObjectRef kelvraMethodHandles_resolveInvokeDynamic(ThreadContext*, ObjectRef, int32_t, int32_t,
                                                                      ObjectRef*) {
  kelvra_haltNotImplemented("kelvraMethodHandles_resolveInvokeDynamic");
}
