// Placeholders for the runtime services the generated native entries call, for as long as the
// modules that define them are not built. Each is weak, so the module's definition replaces it at
// link time; until then a call stops the VM with the not-yet-implemented halt. Delete a
// placeholder when its module lands.
#include "kelvra_nativeentry.h"
#include "kelvra_print.h"

#define KELVRA_ENTRY_WEAK __attribute__((weak))

KELVRA_ENTRY_WEAK ObjectRef kelvraJNIutil_CreateLocalRefNonCounting(ThreadContext*, ObjectRef) {
  kelvra_haltNotImplemented("kelvraJNIutil_CreateLocalRefNonCounting");
}
KELVRA_ENTRY_WEAK int32_t kelvraExceptions_hasPending(ThreadContext*) {
  kelvra_haltNotImplemented("kelvraExceptions_hasPending");
}
KELVRA_ENTRY_WEAK void kelvra_find_exception_handler(ThreadContext*) {
  kelvra_haltNotImplemented("kelvra_find_exception_handler");
}
KELVRA_ENTRY_WEAK ObjectRef kelvraMisc_createJavaString(ThreadContext*, const char*, ...) {
  kelvra_haltNotImplemented("kelvraMisc_createJavaString");
}
KELVRA_ENTRY_WEAK void kelvra_throw_class(ThreadContext*, ObjectRef, ObjectRef) {
  kelvra_haltNotImplemented("kelvra_throw_class");
}
KELVRA_ENTRY_WEAK void kelvra_throwInternalErrcmsg(ThreadContext*, const char*) {
  kelvra_haltNotImplemented("kelvra_throwInternalErrcmsg");
}
