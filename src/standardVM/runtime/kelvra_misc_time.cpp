// The VM's millisecond clocks and the VM-state protocol around a system call.
#include <atomic>

#include "kelvra_misc.h"
#include "kelvra_os.h"
#include "kelvra_print.h"
#include "kelvra_scheduler.h"
#include "kelvra_threads.h"
#include "kelvra_vm.h"

namespace {

// Reads the VM's clocks and moves a thread out of the VM and back by compare-and-swap on its state
// word. The OutsideVM readers bracket the clock call with leaveVM and enterVM, which must be
// paired.
std::atomic_ref<int32_t> stateOf(ThreadContext* ctx) { return std::atomic_ref<int32_t>(ctx->state); }

}  // namespace

void kelvraMisc_leaveVM(ThreadContext* ctx) {
  for (;;) {
    // A pending preemption becomes a yield request, so the sync point below is taken before
    // leaving. The loop repeats if the state changes again before the exchange.
    if (std::atomic_ref<int32_t>(ctx->preemptFlag).load(std::memory_order_acquire) != 0) {
      stateOf(ctx).store(THREAD_YIELD_REQUESTED);
    }
    if (stateOf(ctx).load() != THREAD_IN_VM) kelvraScheduler_syncPointFull(ctx);
    int32_t expected = THREAD_IN_VM;
    if (stateOf(ctx).compare_exchange_strong(expected, THREAD_OUTSIDE_VM)) {
      kelvraScheduler_afterLeave(ctx);
      return;
    }
  }
}

void kelvraMisc_enterVM(ThreadContext* ctx) {
  int32_t expected = THREAD_OUTSIDE_VM;
  // The exchange fails if the state was changed while the thread was outside; the scheduler must
  // then attach it again.
  if (!stateOf(ctx).compare_exchange_strong(expected, THREAD_IN_VM)) {
    kelvraScheduler_attachAfterTheft(ctx);
  }
}

int64_t kelvraMisc_clockMillis(int32_t clockId) {
  int64_t ms = 0;
  int32_t ns = 0;
  // The nanosecond part is dropped, so results are whole milliseconds.
  kelvraOS_clockGetTime(clockId, &ms, &ns);
  return ms;
}

int64_t kelvraMisc_currentTimeMillisBasic(VmRecord* vm) { return kelvraMisc_clockMillis(vm->wallClock); }

int64_t kelvraMisc_currentTimeMillis(ThreadContext* ctx) {
  return kelvraMisc_clockMillis(ctx->vm->wallClock);
}

int64_t kelvraMisc_currentTimeMillisOutsideVM(ThreadContext* ctx) {
  kelvraMisc_leaveVM(ctx);
  int64_t ms = kelvraMisc_clockMillis(ctx->vm->wallClock);
  kelvraMisc_enterVM(ctx);
  return ms;
}

int64_t kelvraMisc_relativeTimeMillis(VmRecord* vm) {
  return kelvraMisc_clockMillis(vm->relativeClock);
}

int64_t kelvraMisc_relativeTimeMillisOutsideVM(ThreadContext* ctx) {
  kelvraMisc_leaveVM(ctx);
  int64_t ms = kelvraMisc_clockMillis(ctx->vm->relativeClock);
  kelvraMisc_enterVM(ctx);
  return ms;
}
