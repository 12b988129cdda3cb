// The natives of com/vantri/kelvra/lang/MemoryReservationThread: the collector's reserve of free
// blocks for threads at or above the reservation priority. Direct natives inside the VM.
#include "kelvra_gc.h"
#include "kelvra_monitor.h"
#include "kelvra_threads.h"
#include "kelvra_vm.h"

extern "C" {

int32_t Kvl_com_vantri_kelvra_lang_MemoryReservationThread_reservedMemoryPercentage(ThreadContext* ctx) {
  return ctx->gcRecord->reservePercentage;
}

int32_t Kvl_com_vantri_kelvra_lang_MemoryReservationThread_reservedMemory(ThreadContext* ctx) {
  return ctx->gcRecord->reservedBlocks;
}

int32_t Kvl_com_vantri_kelvra_lang_MemoryReservationThread_minReservedMemory(ThreadContext* ctx, uint8_t reset) {
  GcRecord* gc = ctx->gcRecord;
  const int32_t lowest = gc->minimumReserved;
  if (reset != 0) gc->minimumReserved = gc->reservedBlocks;
  return lowest;
}

void Kvl_com_vantri_kelvra_lang_MemoryReservationThread_performReservation(ThreadContext* ctx, uint8_t wait) {
  kelvraGC_reserveMemory(ctx, wait != 0 ? 1 : 0);
}

// Which threads may take reserved blocks depends on the priority: every context is reconsidered,
// with the thread pool held so that none is added meanwhile.
void Kvl_com_vantri_kelvra_lang_MemoryReservationThread_registerPriority(ThreadContext* ctx, int32_t priority) {
  VmRecord* vm = ctx->vm;
  ctx->gcRecord->reservationPriority = priority;
  const ObjectRef pool = vm->threadPoolMonitor;
  if (pool != 0) kelvraMonitor_enterHaltOnError(ctx, pool);
  const int32_t n = __atomic_load_n(&vm->threadCount, __ATOMIC_ACQUIRE);
  for (int32_t i = 0; i < n; i++) {
    if (vm->threads[i] != nullptr) kelvraGC_updateReservedMemoryAccess(vm->threads[i]);
    kelvraGC_pollSyncPoint(ctx);
  }
  if (pool != 0) kelvraMonitor_exitHaltOnError(ctx, pool);
}

}  // extern "C"
