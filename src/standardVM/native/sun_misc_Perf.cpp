// The natives of sun/misc/Perf: performance counters without shared performance-data memory. Each
// counter is a direct byte buffer over native memory of its own, of the size asked for, holding the
// initial value; the memory lives as long as the VM, as the counters do. Direct natives: called by the
// shared stack adapter inside the VM; Java exceptions leave them by non-local jump.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_vm.h"

namespace {

using kelvraOperandStack::pushInt;

// Every counter's memory, chained from the newest: the counters live as long as the VM, and the
// chain keeps them reachable for leak checkers. Changed only by the thread holding the virtual CPU.
struct CounterMemory {
  CounterMemory* next;
  alignas(8) uint8_t bytes[8];
};
CounterMemory* counters = nullptr;
using kelvraOperandStack::pushRef;

// A new DirectByteBuffer over `bytes` bytes of zeroed native memory that start with the bytes of
// `initial` (a byte[]) or, without one, with the 8 bytes of `value` (OutOfMemoryError when the memory
// cannot be had). The object comes first, so that no failure leaves the memory behind.
ObjectRef newCounter(ThreadContext* ctx, int32_t bytes, ObjectRef initial, int64_t value) {
  // The buffer class and its constructor are built at their first use.
  const ObjectRef bufferClass = kelvraInterpreter_wellKnownClass(ctx, WK_java_nio_DirectByteBuffer);
  if (ctx->vm->wkMethod_DirectByteBuffer_init == 0) kelvra_throwOutOfMemErr(ctx);
  const ObjectRef buffer = kelvra_allocJavaObjectOrThrow(ctx, bufferClass);
  CounterMemory* block =
      static_cast<CounterMemory*>(calloc(offsetof(CounterMemory, bytes) + size_t(bytes > 8 ? bytes : 8), 1));
  if (block == nullptr) kelvra_throwOutOfMemErr(ctx);
  uint8_t* memory = block->bytes;
  if (initial != 0) {
    const int32_t n = kelvraGC_arrayLength(initial);
    for (int32_t i = 0; i < n && i < bytes; i++) memory[i] = uint8_t(kelvraGC_GetArray8(initial, i));
  } else {
    memcpy(memory, &value, 8);
  }
  kelvraGC_saveLocal(ctx, buffer);
  const uint64_t address = reinterpret_cast<uintptr_t>(memory);
  pushRef(ctx, buffer);
  pushInt(ctx, int32_t(uint32_t(address)));
  pushInt(ctx, int32_t(uint32_t(address >> 32)));
  pushInt(ctx, bytes);
  kelvraInterpreter_call(ctx, ctx->vm->wkMethod_DirectByteBuffer_init);
  kelvraGC_releaseLocal(ctx);
  if (kelvraExceptions_hasPending(ctx)) {
    free(block);
    kelvraExceptions_throwIfPending(ctx);
  }
  block->next = counters;
  counters = block;
  return buffer;
}

}  // namespace

extern "C" {

void Kvl_sun_misc_Perf_registerNatives(ThreadContext*) {}

ObjectRef Kvl_sun_misc_Perf_attach(ThreadContext*, ObjectRef, ObjectRef, int32_t, int32_t) { return 0; }

void Kvl_sun_misc_Perf_detach(ThreadContext*, ObjectRef, ObjectRef) {}

ObjectRef Kvl_sun_misc_Perf_createLong(ThreadContext* ctx, ObjectRef, ObjectRef, int32_t, int32_t, int64_t value) {
  return newCounter(ctx, 8, 0, value);
}

ObjectRef Kvl_sun_misc_Perf_createByteArray(ThreadContext* ctx, ObjectRef, ObjectRef, int32_t, int32_t, ObjectRef value,
                                            int32_t maxLength) {
  if (value == 0) kelvra_throwNullPtrExc(ctx);
  const int32_t n = kelvraGC_arrayLength(value);
  kelvraGC_saveLocal(ctx, value);
  const ObjectRef buffer = newCounter(ctx, maxLength > n ? maxLength : n, value, 0);
  kelvraGC_releaseLocal(ctx);
  return buffer;
}

// The clock of System.nanoTime.
int64_t Kvl_java_lang_System_nanoTime(ThreadContext* ctx);

int64_t Kvl_sun_misc_Perf_highResCounter(ThreadContext* ctx, ObjectRef) { return Kvl_java_lang_System_nanoTime(ctx); }

int64_t Kvl_sun_misc_Perf_highResFrequency(ThreadContext*, ObjectRef) { return 1000000000LL; }

}  // extern "C"
