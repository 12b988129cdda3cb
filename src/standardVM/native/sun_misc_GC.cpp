// The native of sun/misc/GC: how long ago, in milliseconds, the collector last looked at every
// object. The incremental collector runs all the time, so the answer is the time since it started.
#include "kelvra_gc.h"
#include "kelvra_misc.h"
#include "kelvra_threads.h"

extern "C" int64_t Kvl_sun_misc_GC_maxObjectInspectionAge(ThreadContext* ctx) {
  return kelvraMisc_relativeTimeMillisOutsideVM(ctx) - ctx->gcRecord->startMillis;
}
