// The natives of com/vantri/kelvra/lang/Scheduler: recording of scheduler events, the priority
// bands of the scheduler and per-thread adjustments of its order. Direct natives inside the VM.
#include <cstdio>

#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_realtime.h"
#include "kelvra_scheduler.h"
#include "kelvra_threads.h"
#include "kelvra_vm.h"

namespace {

// Characters of a user event's text handed to the event log at a time.
constexpr int32_t TEXT_CHUNK = 256;

// The result for a thread that is not alive.
constexpr int32_t NOT_ALIVE = int32_t(0x80000000u);

void checkThread(ThreadContext* ctx, ObjectRef thread) {
  if (thread == 0) kelvra_throwInternalErrcmsg(ctx, "thread is null");
}

// Answers the band's old top; -1 leaves it as it is.
int32_t setBandTop(ThreadContext* ctx, int32_t* top, int32_t priority) {
  VmRecord* vm = ctx->vm;
  const int32_t highest = vm->config.topPriority;
  if (priority < -1 || priority > highest) {
    char message[96];
    std::snprintf(message, sizeof message, "priority parameter %d out of legal range [-1..%d]", priority, highest);
    kelvra_throwInternalErrcmsg(ctx, message);
  }
  const int32_t old = *top;
  if (priority != -1) *top = kelvraScheduler_findNormalPriorityBound(vm, priority);
  return old;
}

}  // namespace

extern "C" {

int32_t Kvl_com_vantri_kelvra_lang_Scheduler_recordTo0(ThreadContext* ctx, ObjectRef buffer, int32_t mask) {
  return kelvraScheduler_setRecording(ctx, buffer, mask);
}

// The event log takes the text as one continuation; a Java string is not one contiguous run of
// characters, so it is copied, and a text longer than a chunk is recorded as one event per chunk.
void Kvl_com_vantri_kelvra_lang_Scheduler_recordUserEvent0(ThreadContext* ctx, int32_t kind, ObjectRef text) {
  if (text == 0) {
    kelvraScheduler_recordUserEventText(ctx, kind, nullptr, 0);
    return;
  }
  const int32_t length = kelvraGC_arrayLength(text);
  uint16_t chars[TEXT_CHUNK];
  int32_t from = 0;
  do {
    const int32_t n = length - from < TEXT_CHUNK ? length - from : TEXT_CHUNK;
    for (int32_t i = 0; i < n; i++) chars[i] = uint16_t(kelvraGC_GetArray16(text, from + i));
    kelvraScheduler_recordUserEventText(ctx, kind, chars, n);
    from += n;
  } while (from < length);
}

void Kvl_com_vantri_kelvra_lang_Scheduler_useStrictPriority0(ThreadContext* ctx, uint8_t strict) {
  ctx->strictPriority = strict != 0 ? 1 : 0;
}

int32_t Kvl_com_vantri_kelvra_lang_Scheduler_setMaxNonStrictPriority0(ThreadContext* ctx, int32_t priority) {
  return setBandTop(ctx, &ctx->vm->maxNonStrictPriority, priority);
}

int32_t Kvl_com_vantri_kelvra_lang_Scheduler_setMaxIgnorePriority0(ThreadContext* ctx, int32_t priority) {
  return setBandTop(ctx, &ctx->vm->maxIgnorePriority, priority);
}

int32_t Kvl_com_vantri_kelvra_lang_Scheduler_microAdjustPriority0(ThreadContext* ctx, ObjectRef thread,
                                                                  int32_t adjust) {
  if (adjust < -1 || adjust > 1) {
    char message[80];
    std::snprintf(message, sizeof message, "microAdjust parameter %d out of legal range [-1..1]", adjust);
    kelvra_throwInternalErrcmsg(ctx, message);
  }
  checkThread(ctx, thread);
  ThreadContext* t = kelvraRealtime_lockThread(ctx, thread);
  if (t == nullptr) return NOT_ALIVE;
  const int32_t previous = t->microPriority;
  t->microPriority = adjust;
  kelvraScheduler_updatePriority(ctx, t);
  kelvraThreads_unlockThreadContext(ctx, thread);
  return previous;
}

void Kvl_com_vantri_kelvra_lang_Scheduler_setLeastEligible0(ThreadContext* ctx, ObjectRef thread, uint8_t least) {
  checkThread(ctx, thread);
  ThreadContext* t = kelvraRealtime_lockThread(ctx, thread);
  if (t == nullptr) return;
  t->leastEligible = least != 0 ? 1 : 0;
  kelvraGC_updateReservedMemoryAccess(t);
  kelvraScheduler_updatePriority(ctx, t);
  kelvraThreads_unlockThreadContext(ctx, thread);
}

// Waits outside the VM while the other thread leaves its system call.
void Kvl_com_vantri_kelvra_lang_Scheduler_interruptBlockingIO0(ThreadContext* ctx, ObjectRef thread) {
  checkThread(ctx, thread);
  ThreadContext* t = kelvraRealtime_lockThread(ctx, thread);
  if (t == nullptr) return;
  kelvraScheduler_leaveVm(ctx);
  kelvraThreads_wakeupBlocked(ctx, t);
  kelvraScheduler_enterVm(ctx);
  kelvraThreads_unlockThreadContext(ctx, thread);
}

}  // extern "C"
