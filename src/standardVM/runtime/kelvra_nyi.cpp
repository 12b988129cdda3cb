// Placeholders for functions of modules that are not built yet. Each is weak, so the module's own
// definition replaces it as soon as that module exists (delete the placeholder then); until then a
// call stops the VM with the "not yet implemented" halt naming the function.
#include "kelvra_cpool_internal.h"
#include "kelvra_exceptions.h"
#include "kelvra_interpreter.h"
#include "kelvra_native.h"
#include "kelvra_print.h"
#include "kelvra_threads.h"

#define KELVRA_NYI_WEAK __attribute__((weak))
#define KELVRA_NYI(name) kelvra_haltNotImplemented(name)

ObjectRef kelvraMethodHandles_callPolymorphic(ThreadContext* ctx, ObjectRef caller, ObjectRef target,
                                              int32_t index, ObjectRef* appendix);
ObjectRef kelvraMethodHandles_resolveInvokeDynamic(ThreadContext* ctx, ObjectRef caller, int32_t index,
                                                   int32_t site, ObjectRef* appendix);
void kelvraMisc_dumpThread(ThreadContext* ctx, ThreadContext* thread);

// ---- method handles and invokedynamic -------------------------------------------------------------
KELVRA_NYI_WEAK VmErrorCode kelvraMethodHandles_methodTypeOf(ThreadContext*, ObjectRef, ObjectRef, int32_t,
                                                             ObjectRef*) {
  KELVRA_NYI("kelvraMethodHandles_methodTypeOf");
}
KELVRA_NYI_WEAK ObjectRef kelvraMethodHandles_callPolymorphic(ThreadContext*, ObjectRef, ObjectRef, int32_t,
                                                              ObjectRef*) {
  KELVRA_NYI("kelvraMethodHandles_callPolymorphic");
}
KELVRA_NYI_WEAK ObjectRef kelvraMethodHandles_resolveInvokeDynamic(ThreadContext*, ObjectRef, int32_t, int32_t,
                                                                   ObjectRef*) {
  KELVRA_NYI("kelvraMethodHandles_resolveInvokeDynamic");
}

// ---- reflection -----------------------------------------------------------------------------------
KELVRA_NYI_WEAK ObjectRef kelvraReflect_newMethodObject(ThreadContext*, ObjectRef) {
  KELVRA_NYI("kelvraReflect_newMethodObject");
}

// ---- thread and class dumps -----------------------------------------------------------------------
KELVRA_NYI_WEAK void kelvraMisc_dumpThread(ThreadContext*, ThreadContext*) { KELVRA_NYI("kelvraMisc_dumpThread"); }
