// Weak placeholders for the functions of other modules that the name module calls (class records
// and strings, constant-pool member names, the VM error record). Each module's own
// definition replaces its placeholder; until then a call stops the VM with the "not yet
// implemented" halt naming the function.
#include "kelvra_print.h"
#include "kelvra_types.h"

#define KELVRA_UTF8_WEAK __attribute__((weak))

KELVRA_UTF8_WEAK ObjectRef kelvraClasses_newStringFromUtf8(ThreadContext*, ObjectRef, int32_t,
                                                           const char*, int32_t, int32_t) {
  kelvra_haltNotImplemented("kelvraClasses_newStringFromUtf8");
}
KELVRA_UTF8_WEAK void kelvraClasses_getMemberNameAndType(ThreadContext*, ObjectRef, ObjectRef*,
                                                         int32_t*, ObjectRef*, int32_t*) {
  kelvra_haltNotImplemented("kelvraClasses_getMemberNameAndType");
}
KELVRA_UTF8_WEAK VmErrorCode kelvraExceptions_setErrorCMsg(ThreadContext*, VmErrorCode,
                                                           const char*) {
  kelvra_haltNotImplemented("kelvraExceptions_setErrorCMsg");
}
