// Placeholders for the services of other modules that the native-call code uses, for as long as
// those modules are not built. Each is weak, so the module's own definition replaces it at link
// time; until then a call stops the VM with the not-yet-implemented halt. Delete a placeholder
// when its module lands.
#include "kelvra_native.h"
#include "kelvra_print.h"

#define KELVRA_NATIVE_WEAK __attribute__((weak))

KELVRA_NATIVE_WEAK ObjectRef kelvraReflect_newMethodObject(ThreadContext*, ObjectRef) {
  kelvra_haltNotImplemented("kelvraReflect_newMethodObject");
}
