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

void kelvraMisc_dumpThread(ThreadContext* ctx, ThreadContext* thread);

// ---- reflection -----------------------------------------------------------------------------------
KELVRA_NYI_WEAK ObjectRef kelvraReflect_newMethodObject(ThreadContext*, ObjectRef) {
  KELVRA_NYI("kelvraReflect_newMethodObject");
}

// ---- thread and class dumps -----------------------------------------------------------------------
KELVRA_NYI_WEAK void kelvraMisc_dumpThread(ThreadContext*, ThreadContext*) { KELVRA_NYI("kelvraMisc_dumpThread"); }
