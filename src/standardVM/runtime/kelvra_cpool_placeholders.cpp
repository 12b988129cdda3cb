// Weak placeholders for the functions of neighbouring modules that the constant pool, interning,
// the class data accessors and the error record call (method handles; the thread module's Java
// calls). Each module's own
// definition replaces its placeholder; until then a call stops the VM with the "not yet
// implemented" halt naming the function.
#include "kelvra_cpool_internal.h"
#include "kelvra_exceptions.h"
#include "kelvra_print.h"

#define KELVRA_CPOOL_WEAK __attribute__((weak))
#define KELVRA_CPOOL_NYI(name) kelvra_haltNotImplemented(name)

// ---- method handles and the thread module's Java calls ---------------------------------------------
KELVRA_CPOOL_WEAK VmErrorCode kelvraMethodHandles_methodTypeOf(ThreadContext*, ObjectRef, ObjectRef, int32_t,
                                                               ObjectRef*) {
  KELVRA_CPOOL_NYI("kelvraMethodHandles_methodTypeOf");
}
KELVRA_CPOOL_WEAK VmErrorCode kelvraThreads_callStaticChecked(ThreadContext*, ObjectRef) {
  KELVRA_CPOOL_NYI("kelvraThreads_callStaticChecked");
}
