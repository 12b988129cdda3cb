// The natives of com/vantri/kelvra/lang/ThreadPool: the thread limit and a snapshot of every
// thread context as the scheduler sees it. Direct natives inside the VM.
#include "kelvra_classes.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_os.h"
#include "kelvra_scheduler.h"
#include "kelvra_threads.h"
#include "kelvra_vm.h"

namespace {

// The snapshot's arrays, in the order the Java side reads them.
enum Column : int32_t {
  NATIVE_PRIORITY = 0,
  OS_THREAD_ID = 3,
  THREAD = 4,
  BASE_PRIORITY = 5,
  ACTIVE_PRIORITY = 6,
  STATE = 7,
  COLUMNS = 8
};

// The array classes of the columns: int[] except for a String[] and a Thread[].
const char* const COLUMN_CLASS[COLUMNS] = {nullptr, nullptr, "[Ljava/lang/String;", nullptr,
                                           "[Ljava/lang/Thread;", nullptr, nullptr, nullptr};

pthread_t handleOf(const ThreadContext* t) {
  return t->osThread.attached ? t->osThread.attachedThread : t->osThread.createdThread;
}

int32_t osThreadIdOf(const ThreadContext* t) {
  if (t->osThread.kernelThreadId >= 1) return t->osThread.kernelThreadId;
  return int32_t(uint32_t(uint64_t(handleOf(t))));
}

// -1 when it cannot be read, or when the context has no OS thread to ask.
int32_t nativePriorityOf(ThreadContext* t) {
  int32_t priority = -1;
  if (handleOf(t) == pthread_t{} || t->osThread.terminated) return -1;
  return kelvraOS_threadGetPriority(&t->osThread, &priority) ? priority : -1;
}

}  // namespace

extern "C" {

int32_t Kvl_com_vantri_kelvra_lang_ThreadPool_nativeGetMaxNumThreads(ThreadContext* ctx) {
  return ctx->vm->config.maxThreads;
}

int32_t Kvl_com_vantri_kelvra_lang_ThreadPool_nativeGetThreadPool(ThreadContext* ctx, ObjectRef arrays) {
  if (arrays == 0) kelvra_throwNullPtrExccmsg(ctx, "arrays is null");
  if (kelvraGC_arrayLength(arrays) < COLUMNS) kelvra_throwIllArgExccmsg(ctx, "fewer than 8 arrays");
  VmRecord* vm = ctx->vm;
  const int32_t n = __atomic_load_n(&vm->threadCount, __ATOMIC_ACQUIRE);
  kelvraGC_saveLocal(ctx, arrays);
  for (int32_t c = 0; c < COLUMNS; c++) {
    ObjectRef cls = vm->primitiveArrayClasses[TYPE_ID_INT];
    if (COLUMN_CLASS[c] != nullptr &&
        kelvraClasses_loadClassByCName(ctx, 0, COLUMN_CLASS[c], &cls) != VM_OK) {
      kelvraGC_releaseLocal(ctx);
      return 0;
    }
    const ObjectRef column = kelvraInterpreter_allocSimpleArray(ctx, n, cls);
    kelvraGC_SetRefArray(ctx, arrays, c, column);
  }
  kelvraGC_releaseLocal(ctx);
  ObjectRef columns[COLUMNS];
  for (int32_t c = 0; c < COLUMNS; c++) columns[c] = kelvraGC_GetRefArray(arrays, c);
  // Contexts added since the count was read are not in the snapshot.
  kelvraScheduler_lock(vm, ctx);
  for (int32_t i = 0; i < n; i++) {
    ThreadContext* t = vm->threads[i];
    if (t == nullptr) continue;
    kelvraGC_SetArray32(columns[NATIVE_PRIORITY], i, nativePriorityOf(t));
    kelvraGC_SetArray32(columns[OS_THREAD_ID], i, osThreadIdOf(t));
    kelvraGC_SetRefArray(ctx, columns[THREAD], i, t->threadObject);
    kelvraGC_SetArray32(columns[BASE_PRIORITY], i, t->basePriority);
    const int32_t active = t->activePriority == 1 && t->microPriority < 0 ? 0 : t->activePriority;
    kelvraGC_SetArray32(columns[ACTIVE_PRIORITY], i, active);
    kelvraGC_SetArray32(columns[STATE], i, t->state);
  }
  kelvraScheduler_unlock(vm);
  return n;
}

}  // extern "C"
