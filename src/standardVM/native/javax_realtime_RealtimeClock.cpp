// The natives of javax/realtime/RealtimeClock: reading the clock and its resolution into time
// objects. Direct natives inside the VM; the clock is read outside it.
#include "kelvra_classes.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_misc.h"
#include "kelvra_realtime.h"
#include "kelvra_scheduler.h"
#include "kelvra_vm.h"

namespace {

[[noreturn]] void throwUnsupported(ThreadContext* ctx, const char* text) {
  ObjectRef cls = 0;
  const VmErrorCode e = kelvraClasses_findBootClass(ctx, "java/lang/UnsupportedOperationException", &cls);
  if (e != VM_OK) kelvraExceptions_throwCode(ctx, e);
  kelvraGC_saveLocal(ctx, cls);
  const ObjectRef message = kelvraMisc_CStringToJavaString(ctx, text);
  kelvraGC_releaseLocal(ctx);
  kelvra_throw_class(ctx, cls, message);
}

// Reads the clock of `self` (its resolution when `resolution` is 1) into `time`.
void readInto(ThreadContext* ctx, ObjectRef self, ObjectRef time, int32_t resolution, const char* failure) {
  const int32_t id = kelvraRealtime_clockId(ctx, self);
  if (time == 0) kelvra_throwNullPtrExccmsg(ctx, "time is null");
  (void)kelvraRealtime_timeWords(ctx);   // a missing field is reported before the clock is read
  kelvraGC_saveLocal(ctx, self);
  kelvraGC_saveLocal(ctx, time);
  int64_t ms = 0;
  int32_t ns = 0;
  const int32_t ok = kelvraRealtime_readClock(ctx, id, resolution, &ms, &ns);
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  // A clock that cannot be read gives no time at all, never a time of 0.
  if (!ok) throwUnsupported(ctx, failure);
  kelvraRealtime_storeTime(ctx, time, ms, ns);
}

}  // namespace

extern "C" {

void Kvl_javax_realtime_RealtimeClock_getSystemTime0(ThreadContext* ctx, ObjectRef self, ObjectRef time) {
  readInto(ctx, self, time, 0, "Get clock time fail");
}

void Kvl_javax_realtime_RealtimeClock_getResolution0(ThreadContext* ctx, ObjectRef self, ObjectRef time) {
  readInto(ctx, self, time, 1, "Get clock resolution fail");
}

void Kvl_javax_realtime_RealtimeClock_setResolution0(ThreadContext* ctx, ObjectRef, int64_t, int32_t) {
  kelvraScheduler_leaveVm(ctx);
  kelvraScheduler_enterVm(ctx);
  throwUnsupported(ctx, "Set clock resolution failed or not allowed (see appendix in Kelvra documentation)");
}

int32_t Kvl_javax_realtime_RealtimeClock_invalidClockId(ThreadContext*) { return KELVRA_INVALID_CLOCK_ID; }

int32_t Kvl_javax_realtime_RealtimeClock_realtimeClockId(ThreadContext*) { return KELVRA_REALTIME_CLOCK_ID; }

}  // extern "C"
