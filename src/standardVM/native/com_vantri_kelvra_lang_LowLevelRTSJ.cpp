// The natives of com/vantri/kelvra/lang/LowLevelRTSJ: heap access of no-heap threads, the current
// allocation area, allocation hooks, object sizes, partial collector cycles, waits on a clock and
// pending asynchronous interrupts. Direct natives inside the VM.
#include "kelvra_classes.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_native.h"
#include "kelvra_nativeentry.h"
#include "kelvra_realtime.h"
#include "kelvra_reflect.h"
#include "kelvra_scope.h"
#include "kelvra_threads.h"
#include "kelvra_vm.h"

namespace {


// Element bytes of a primitive array class; 0 for an unknown class.
int32_t primitiveElementBytes(const VmRecord* vm, ObjectRef cls) {
  struct Kind {
    int32_t typeId;
    int32_t bytes;
  };
  static constexpr Kind KINDS[] = {{TYPE_ID_BOOLEAN, 1}, {TYPE_ID_BYTE, 1}, {TYPE_ID_CHAR, 2}, {TYPE_ID_SHORT, 2},
                                   {TYPE_ID_INT, 4},     {TYPE_ID_FLOAT, 4}, {TYPE_ID_LONG, 8}, {TYPE_ID_DOUBLE, 8}};
  for (const Kind& k : KINDS) {
    if (vm->primitiveArrayClasses[k.typeId] == cls) return k.bytes;
  }
  return 0;
}

}  // namespace

extern "C" {

uint8_t Kvl_com_vantri_kelvra_lang_LowLevelRTSJ_setIsNoHeapThread(ThreadContext* ctx, uint8_t noHeap) {
  const uint8_t previous = ctx->noHeapThread != 0 ? 1 : 0;
  ctx->noHeapThread = noHeap != 0 ? 1 : 0;
  return previous;
}

ObjectRef Kvl_com_vantri_kelvra_lang_LowLevelRTSJ_getMemoryArea(ThreadContext* ctx) {
  return ctx->allocationArea != 0 ? ctx->allocationArea : ctx->gcRecord->memoryAreaSlots[0];
}

// The hook goes to the thread that receives it: its context loses the fast allocation path, so
// that its allocations reach the hook.
void Kvl_com_vantri_kelvra_lang_LowLevelRTSJ_setAllocationHandler0(ThreadContext* ctx, ObjectRef thread,
                                                                   ObjectRef method) {
  if (thread == 0) kelvra_throwNullPtrExccmsg(ctx, "thread is null");
  const ObjectRef record = method != 0 ? kelvraReflect_memberOfChecked(ctx, method) : 0;
  kelvraGC_shade(ctx->gcRecord, record);
  *kelvraGC_objectWordAddress(thread, THREAD_ALLOC_HANDLER) = record;
  ThreadContext* t = kelvraRealtime_lockThread(ctx, thread);
  if (t != nullptr) {
    t->plainAllocation = 0;
    kelvraThreads_unlockThreadContext(ctx, thread);
  }
  ctx->plainAllocation = 0;
}

int64_t Kvl_com_vantri_kelvra_lang_LowLevelRTSJ_getObjectSize(ThreadContext* ctx, ObjectRef o) {
  if (o == 0) kelvra_throwNullPtrExccmsg(ctx, "o argument is null");
  const ObjectRef cls = kelvraGC_getObjectWord(o, 1);
  const uint32_t access = kelvraGC_getObjectWord(cls, CLASS_STATE_AND_ACCESS);
  if ((access & ACC_KELVRA_ARRAY) == 0) {
    const int32_t words = int32_t(kelvraGC_getObjectWord(cls, CLASS_LAYOUT) & CLASS_LAYOUT_WORDS_MASK);
    return int64_t(KELVRA_BLOCK_BYTES) * kelvraGC_objectBlockCount(ctx, words);
  }
  const int32_t e = (access & ACC_KELVRA_REF_ARRAY) != 0 ? 4 : primitiveElementBytes(ctx->vm, cls);
  if (e == 0) kelvra_throwInternalErrcmsg(ctx, "unknown primitive array type");
  int64_t w = (int64_t(e) * kelvraGC_arrayLength(o) + 3) / 4;
  if (kelvraGC_arrayDepth(o) == 0) return int64_t(KELVRA_BLOCK_BYTES) * ((w + 11) / 8);
  int64_t blocks = 1;
  while (w > 4) {
    kelvraGC_pollSyncPoint(ctx);
    w = (w + 7) / 8;
    blocks += w;
  }
  return int64_t(KELVRA_BLOCK_BYTES) * blocks;
}

uint8_t Kvl_com_vantri_kelvra_lang_LowLevelRTSJ_partialGC(ThreadContext* ctx, double fraction) {
  return kelvraGC_runPartialCycle(ctx, fraction) != 0 ? 1 : 0;
}

// Shows as Object.wait in stack walks while the thread waits.
uint8_t Kvl_com_vantri_kelvra_lang_LowLevelRTSJ_wait0(ThreadContext* ctx, ObjectRef o, ObjectRef clock, int64_t ms,
                                                      int32_t ns, uint8_t absolute) {
  kelvra_createTXRFrame(ctx, -1, ctx->vm->wkMethod_Object_wait);
  if (clock == 0) kelvra_throwNullPtrExccmsg(ctx, "clock is null");
  const int32_t result = kelvraRealtime_waitOnClock(ctx, o, clock, ms, ns, absolute);
  kelvra_removeTXRFrame(ctx);
  return result != 0 ? 1 : 0;
}

void Kvl_com_vantri_kelvra_lang_LowLevelRTSJ_throwPendingAsynchronouslyInterruptedException(ThreadContext* ctx) {
  kelvra_throwPendingAsyncInterrupt(ctx);
}

}  // extern "C"
