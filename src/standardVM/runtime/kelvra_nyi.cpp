// Placeholders for functions of modules that are not built yet. Each is weak, so the module's own
// definition replaces it as soon as that module exists; until then a call stops the VM with the
// "not yet implemented" halt naming the function.
#include "kelvra_print.h"
#include "kelvra_threads.h"

#define KELVRA_NYI_WEAK __attribute__((weak))
#define KELVRA_NYI(name) kelvra_haltNotImplemented(name)

// The bring-up on the first Java thread.
KELVRA_NYI_WEAK void* kelvraThreads_threadBody(void*) { KELVRA_NYI("kelvraThreads_threadBody"); }

