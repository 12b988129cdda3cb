// Weak placeholders for the monitor functions that the block heap calls. The monitor module's
// own definitions replace them; until then a call stops the VM with the "not yet implemented"
// halt naming the function.
#include "kelvra_gc_foreign.h"
#include "kelvra_print.h"

__attribute__((weak)) ObjectRef kelvraMonitor_allocMonitorObject(ThreadContext*) {
  kelvra_haltNotImplemented("kelvraMonitor_allocMonitorObject");
}
__attribute__((weak)) void kelvraMonitor_enterHaltOnError(ThreadContext*, ObjectRef) {
  kelvra_haltNotImplemented("kelvraMonitor_enterHaltOnError");
}
__attribute__((weak)) void kelvraMonitor_exitHaltOnError(ThreadContext*, ObjectRef) {
  kelvra_haltNotImplemented("kelvraMonitor_exitHaltOnError");
}
