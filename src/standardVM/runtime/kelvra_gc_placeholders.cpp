// Weak placeholders for the functions of other modules that the block heap calls. Each module's
// own definition replaces its placeholder; until then a call stops the VM with the
// "not yet implemented" halt naming the function.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "kelvra_gc.h"
#include "kelvra_gc_foreign.h"
#include "kelvra_misc.h"
#include "kelvra_print.h"

#define KELVRA_WEAK __attribute__((weak))

KELVRA_WEAK void kelvra_halt(const char* prefix, const char* format, ...) {
  va_list args;
  va_start(args, format);
  fputs(prefix, stderr);
  vfprintf(stderr, format, args);
  va_end(args);
  fputs("!\n", stderr);
  abort();
}

KELVRA_WEAK void kelvra_haltNotImplemented(const char* functionName) {
  kelvra_halt("INTERNAL NYI ERROR: ", "function '%s' not yet implemented", functionName);
}

#define KELVRA_NYI(name) kelvra_haltNotImplemented(#name)

KELVRA_WEAK void kelvraScheduler_syncPointFull(ThreadContext*) { KELVRA_NYI(kelvraScheduler_syncPointFull); }
KELVRA_WEAK void kelvraScheduler_attachAfterTheft(ThreadContext*) { KELVRA_NYI(kelvraScheduler_attachAfterTheft); }
KELVRA_WEAK ObjectRef kelvraMonitor_allocMonitorObject(ThreadContext*) { KELVRA_NYI(kelvraMonitor_allocMonitorObject); }
KELVRA_WEAK void kelvraMonitor_enterHaltOnError(ThreadContext*, ObjectRef) { KELVRA_NYI(kelvraMonitor_enterHaltOnError); }
KELVRA_WEAK void kelvraMonitor_exitHaltOnError(ThreadContext*, ObjectRef) { KELVRA_NYI(kelvraMonitor_exitHaltOnError); }
KELVRA_WEAK void kelvraGC_paceDynamic(ThreadContext*, int32_t) { KELVRA_NYI(kelvraGC_paceDynamic); }
KELVRA_WEAK void kelvraGC_paceAnalysis(ThreadContext*, int32_t) { KELVRA_NYI(kelvraGC_paceAnalysis); }
KELVRA_WEAK void kelvraGC_paceFixed(ThreadContext*, int32_t) { KELVRA_NYI(kelvraGC_paceFixed); }
KELVRA_WEAK void kelvraGC_paceOnExhaustion(ThreadContext*, int32_t) { KELVRA_NYI(kelvraGC_paceOnExhaustion); }
KELVRA_WEAK int32_t kelvraGC_idlePhase(ThreadContext*, int32_t) { KELVRA_NYI(kelvraGC_idlePhase); }
KELVRA_WEAK int32_t kelvraGC_markPhase(ThreadContext*, int32_t) { KELVRA_NYI(kelvraGC_markPhase); }
KELVRA_WEAK void kelvraGC_flip(ThreadContext*) { KELVRA_NYI(kelvraGC_flip); }
KELVRA_WEAK ObjectRef kelvraGC_allocAreaBlock(ThreadContext*, uint8_t) { KELVRA_NYI(kelvraGC_allocAreaBlock); }
KELVRA_WEAK ObjectRef kelvraGC_allocStackedAreaBlock(ThreadContext*, uint8_t) { KELVRA_NYI(kelvraGC_allocStackedAreaBlock); }
KELVRA_WEAK int32_t kelvraGC_createMemoryArea(ThreadContext*, int32_t, ObjectRef) { KELVRA_NYI(kelvraGC_createMemoryArea); }
KELVRA_WEAK void kelvraGC_linkMemoryArea(ThreadContext*, ObjectRef) { KELVRA_NYI(kelvraGC_linkMemoryArea); }
KELVRA_WEAK int64_t kelvraMisc_relativeTimeMillis(VmRecord*) { KELVRA_NYI(kelvraMisc_relativeTimeMillis); }
