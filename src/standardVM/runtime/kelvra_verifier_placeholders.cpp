// Weak placeholders for the services the verifier's class driver calls in modules that are not
// built yet (class loading and linking, subtype tests). Each stops the VM with
// the not-implemented halt; the module's own definition replaces it at link time.
#include "kelvra_print.h"
#include "kelvra_types.h"

#define KELVRA_VERIFIER_WEAK __attribute__((weak))

KELVRA_VERIFIER_WEAK VmErrorCode kelvraClasses_loadClassHeapContext(ThreadContext*, ObjectRef, ObjectRef,
                                                                    int32_t, int32_t, ObjectRef*) {
  kelvra_haltNotImplemented("kelvraClasses_loadClassHeapContext");
}
KELVRA_VERIFIER_WEAK VmErrorCode kelvraClasses_linkClass(ThreadContext*, ObjectRef) {
  kelvra_haltNotImplemented("kelvraClasses_linkClass");
}
KELVRA_VERIFIER_WEAK int32_t kelvraClasses_compatibleClass(ThreadContext*, ObjectRef, ObjectRef) {
  kelvra_haltNotImplemented("kelvraClasses_compatibleClass");
}
KELVRA_VERIFIER_WEAK VmErrorCode kelvraClasses_findBootClass(ThreadContext*, const char*, ObjectRef*) {
  kelvra_haltNotImplemented("kelvraClasses_findBootClass");
}
