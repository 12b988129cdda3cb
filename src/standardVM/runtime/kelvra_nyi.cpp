// Placeholders for functions of modules that are not built yet. Each is weak, so the module's own
// definition replaces it as soon as that module exists (delete the placeholder then); until then a
// call stops the VM with the "not yet implemented" halt naming the function.
//
// This file is the list of them: every placeholder names, with KELVRA_NYI, the runtime module that
// will define it. The test placeholders_linked (tests/placeholders.py) reads these names, runs nm on
// the launcher and fails on a placeholder the launcher links that is not named here, and on one
// named here that the launcher no longer links (its module landed: delete the placeholder).
#include "kelvra_cpool_internal.h"
#include "kelvra_exceptions.h"
#include "kelvra_interpreter.h"
#include "kelvra_native.h"
#include "kelvra_print.h"
#include "kelvra_threads.h"

#define KELVRA_NYI_WEAK __attribute__((weak))
#define KELVRA_NYI(name, owner) kelvra_haltNotImplemented(name)

