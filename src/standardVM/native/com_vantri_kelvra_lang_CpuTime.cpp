// The natives of com/vantri/kelvra/lang/CpuTime: the CPU time a thread has consumed, from the
// operating system's per-thread CPU-time clock. Direct natives inside the VM.
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_os.h"
#include "kelvra_realtime.h"
#include "kelvra_threads.h"
#include "kelvra_vm.h"

extern "C" {

// The VM keeps no cycle counter of its own.
int64_t Kvl_com_vantri_kelvra_lang_CpuTime_nativeGetCpuRate(ThreadContext*) { return -1; }

uint8_t Kvl_com_vantri_kelvra_lang_CpuTime_nativeGetAccurateCpuTime(ThreadContext* ctx, ObjectRef thread,
                                                                    ObjectRef time) {
  if (thread == 0) kelvra_throwNullPtrExccmsg(ctx, "thread is null");
  if (time == 0) kelvra_throwNullPtrExccmsg(ctx, "time is null");
  (void)kelvraRealtime_timeWords(ctx);   // a missing field is reported before the thread is locked
  kelvraGC_saveLocal(ctx, time);
  ThreadContext* t = kelvraRealtime_lockThread(ctx, thread);
  kelvraGC_releaseLocal(ctx);
  if (t == nullptr) return 0;
  int64_t ms = 0;
  int32_t ns = 0;
  const int32_t ok = kelvraOS_threadCpuTime(&t->osThread, &ms, &ns);
  kelvraThreads_unlockThreadContext(ctx, thread);
  if (!ok) return 0;
  kelvraRealtime_storeTime(ctx, time, ms, ns);
  return 1;
}

}  // extern "C"
