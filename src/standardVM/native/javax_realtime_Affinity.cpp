// The natives of javax/realtime/Affinity: the VM's CPUs, its predefined CPU sets (each CPU alone,
// then all of them) and a thread's CPU mask. Direct natives inside the VM.
#include <sched.h>

#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_realtime.h"
#include "kelvra_scheduler.h"
#include "kelvra_threads.h"
#include "kelvra_vm.h"

namespace {

// The mask of predefined set i: CPU i alone below the CPU count, all CPUs at it, none above.
uint64_t predefinedMask(const VmRecord* vm, int32_t i) {
  const int32_t n = vm->cpuCount;
  if (i < 0 || i > n) return 0;
  return i < n ? uint64_t(1) << i : vm->allCpuMask;
}

}  // namespace

extern "C" {

int32_t Kvl_javax_realtime_Affinity_getSystemCpuId(ThreadContext* ctx, int32_t index) {
  VmRecord* vm = ctx->vm;
  int32_t i = 0;
  for (CpuRecord* cpu = vm->cpus; cpu != nullptr; cpu = cpu->nextCpu, i++) {
    if (i == index) return cpu->osCpu;
  }
  kelvra_throwIllArgExccmsg(ctx, "no such CPU");
}

uint8_t Kvl_javax_realtime_Affinity_getPredefinedCpuSet(ThreadContext* ctx, int32_t i, ObjectRef set) {
  VmRecord* vm = ctx->vm;
  const int32_t n = vm->cpuCount;
  const uint64_t mask = predefinedMask(vm, i);
  if (set != 0) {
    const int32_t length = kelvraGC_arrayLength(set);
    for (int32_t c = 0; c < n && c < length; c++) {
      kelvraGC_pollSyncPoint(ctx);
      *kelvraGC_arrayElementAddress(set, c, 0) = uint8_t((mask >> c) & 1);
    }
  }
  if (i < 0 || i > n) return 0;
  return mask != 0 ? 1 : 0;
}

void Kvl_javax_realtime_Affinity_setAffinityNative(ThreadContext* ctx, int32_t i, ObjectRef thread) {
  if (thread == 0) kelvra_throwNullPtrExccmsg(ctx, "thread is null");
  ThreadContext* t = kelvraRealtime_lockThread(ctx, thread);
  if (t == nullptr) return;
  kelvraScheduler_setAffinity(ctx, t, predefinedMask(ctx->vm, i));
  kelvraThreads_unlockThreadContext(ctx, thread);
}

int32_t Kvl_javax_realtime_Affinity_getCurrentProcessorNative(ThreadContext*) { return sched_getcpu(); }

}  // extern "C"
