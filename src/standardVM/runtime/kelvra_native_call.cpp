// The runtime side of calls into native code: the TXRFrame, the driver's call of a native (with
// the monitor of a dynamically bound synchronized native), and small helpers of generated code.
#include <cstring>

#include "kelvra_classes.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_monitor.h"
#include "kelvra_native.h"
#include "kelvra_os.h"
#include "kelvra_print.h"
#include "kelvra_threads.h"

// ---- TXRFrame -------------------------------------------------------------------------------------

void kelvra_createTXRFrame(ThreadContext* ctx, intptr_t handler, ObjectRef method) {
  const int32_t s = ctx->stackTop;
  int32_t* v = ctx->valueStack;
  v[s + TXR_SLOT_LINK] = ctx->frameIndex & FRAME_INDEX_MASK;
  ctx->refTags[s + TXR_SLOT_LINK] = 0;
  int32_t word = int32_t(handler);
  if (handler != 0 && handler != -1)
    word = int32_t(handler - reinterpret_cast<intptr_t>(ctx->txrHandlerBase));
  v[s + TXR_SLOT_HANDLER] = word;
  ctx->refTags[s + TXR_SLOT_HANDLER] = 0;
  kelvraGC_shade(ctx->gcRecord, method);
  v[s + TXR_SLOT_METHOD] = int32_t(method);
  ctx->refTags[s + TXR_SLOT_METHOD] = method;
  ctx->frameIndex = s;
  ctx->stackTop = s + TXR_FRAME_SLOTS;
}

void kelvra_removeTXRFrame(ThreadContext* ctx) {
  const int32_t s = ctx->stackTop - TXR_FRAME_SLOTS;
  if (s != ctx->frameIndex) kelvra_halt("INTERNAL ERROR: ", "TXRFrame is not the top of the stack");
  ctx->refTags[s + TXR_SLOT_METHOD] = 0;
  ctx->stackTop = s;
  ctx->frameIndex = ctx->valueStack[s + TXR_SLOT_LINK];
}

void kelvra_cleanSavedRefs(ThreadContext* ctx) {
  const int32_t frame = ctx->frameIndex;
  ctx->frameIndex = ctx->valueStack[frame + TXR_SLOT_LINK];
  kelvra_clearRefsOnExc(ctx, frame);
}

// ---- the driver's call ------------------------------------------------------------------------------

NativeStackEntry kelvraNativeCall_stackEntry(ObjectRef method) {
  uint64_t bits = uint64_t(kelvraGC_getObjectWord(method, METHOD_CODE_POINTER)) |
                  (uint64_t(kelvraGC_getObjectWord(method, METHOD_CODE_POINTER + 1)) << 32);
  return reinterpret_cast<NativeStackEntry>(bits);
}

namespace {

// Native stack left below the current position, with the margin a call needs.
constexpr int32_t NATIVE_CALL_MARGIN = 31;

bool nativeStackExhausted(ThreadContext* ctx) {
  if (ctx->nativeStackLimit == nullptr) return false;
  char here;
  return reinterpret_cast<intptr_t>(&here) - NATIVE_CALL_MARGIN < reinterpret_cast<intptr_t>(ctx->nativeStackLimit);
}

// The failure of a binding as the exception it becomes: code 39 its own UnsatisfiedLinkError,
// anything else the cause of "Can not perform a call to method %Q within a dynamic library".
ObjectRef bindingFailure(ThreadContext* ctx, ObjectRef method, VmErrorCode code) {
  if (code == NATIVE_ERR_UNSATISFIED_LINK) return kelvraExceptions_errorToException(ctx);
  ObjectRef cause = kelvraExceptions_errorToException(ctx);   // clears the record and the pending one
  kelvraGC_saveLocal(ctx, cause);
  ObjectRef message = kelvraMisc_createJavaString(ctx, "Can not perform a call to method %Q within a dynamic library",
                                                  method);
  kelvraExceptions_setError(ctx, NATIVE_ERR_UNSATISFIED_LINK, message);
  ObjectRef error = kelvraExceptions_errorToException(ctx);
  if (error != 0 && cause != 0) kelvraGC_setObjectRefWord(ctx, error, THROWABLE_CAUSE_WORD, cause);
  kelvraGC_releaseLocal(ctx);
  return error;
}

}  // namespace

ObjectRef kelvraNativeCall_invoke(ThreadContext* ctx, ObjectRef method, int32_t fromLoop) {
  // 1. Native stack.
  if (nativeStackExhausted(ctx)) {
    ObjectRef error = kelvraInterpreter_newStackOverflowError(ctx, 0);
    kelvraExceptions_setPending(ctx, error);
    return error;
  }
  // 2. The call position, for stack walks and unwinding. It is kept here too: a native that calls
  // Java code may reach other natives, which overwrite the context's word.
  const int32_t callerPc = ctx->nativeCallerPc;
  if (fromLoop != 0 && ctx->frameIndex != KELVRA_NO_FRAME) ctx->valueStack[ctx->frameIndex + 1] = ctx->nativeCallerPc;
  // 3. The call, binding the native first when it has no entry yet.
  NativeStackEntry entry = kelvraNativeCall_stackEntry(method);
  if (entry != nullptr) {
    entry(ctx, method);
  } else {
    const VmErrorCode code = kelvraNativeCall_bind(ctx, method);
    if (code != 0) {
      // The binding may have run Java code, which set the caller's code slot back: the native is
      // named there again, as the top frame of the error's stack trace.
      if (kelvraInterpreter_isInterpreterFrame(ctx, ctx->frameIndex)) {
        ctx->valueStack[ctx->frameIndex + FRAME_CODE] = int32_t(method);
      }
      ObjectRef error = bindingFailure(ctx, method, code);
      kelvraExceptions_setPending(ctx, error);
      return error;
    }
  }
  // 4. After the call.
  ctx->nativeCallerPc = callerPc;
  ctx->pc = callerPc;
  ctx->dispatchToken = nullptr;
  return kelvraExceptions_getPending(ctx);
}

namespace {

// Moves slots [from, from + n) by delta slots, values and tags together.
void moveSlots(ThreadContext* ctx, int32_t from, int32_t n, int32_t delta) {
  if (delta > 0) {
    for (int32_t i = n - 1; i >= 0; i--) {
      ctx->valueStack[from + i + delta] = ctx->valueStack[from + i];
      ctx->refTags[from + i + delta] = ctx->refTags[from + i];
    }
  } else {
    for (int32_t i = 0; i < n; i++) {
      ctx->valueStack[from + i + delta] = ctx->valueStack[from + i];
      ctx->refTags[from + i + delta] = ctx->refTags[from + i];
    }
  }
}

}  // namespace

ObjectRef kelvraInterpreter_callNative(ThreadContext* ctx, int32_t fromLoop) {
  const ObjectRef method = ObjectRef(ctx->pendingNativeMethod);
  ctx->pendingNativeMethod = 0;
  const uint32_t flags = kelvraGC_getObjectWord(method, METHOD_FLAGS);
  const bool locked = (flags & METHOD_ACC_SYNCHRONIZED) != 0 && (flags & METHOD_REGISTER_ENTRY_BOUND) == 0;
  ObjectRef syncObject = 0;
  int32_t base = 0;
  if (locked) {
    const int32_t slots = kelvraNative_argumentSlots(ctx, method);
    base = ctx->stackTop - slots;
    syncObject = (flags & METHOD_ACC_STATIC) != 0 ? ObjectRef(kelvraGC_getObjectWord(method, METHOD_DECLARING_CLASS))
                                                   : ctx->refTags[base];
    ObjectRef refused = kelvraInterpreter_tryEnterMonitor(ctx, syncObject);
    if (refused != 0) {
      kelvraExceptions_setPending(ctx, refused);
      return refused;
    }
    // The sync object stays reachable in a slot below the arguments for as long as the monitor
    // is held: the arguments move up by one.
    moveSlots(ctx, base, slots, 1);
    kelvraGC_shade(ctx->gcRecord, syncObject);
    ctx->valueStack[base] = 0;
    ctx->refTags[base] = syncObject;
    ctx->stackTop++;
  }
  const int32_t savedHandler = ctx->activationHasHandler;
  ObjectRef exception = kelvraNativeCall_invoke(ctx, method, fromLoop);
  ctx->activationHasHandler = savedHandler;
  if (locked) {
    // The result (or nothing, after an exception) moves down over the sync object's slot.
    const int32_t resultSlots = ctx->stackTop - (base + 1);
    moveSlots(ctx, base + 1, resultSlots, -1);
    ctx->stackTop--;
    ctx->refTags[ctx->stackTop] = 0;
    kelvraGC_saveLocal(ctx, exception);
    kelvraGC_saveLocal(ctx, syncObject);
    const int32_t owned = kelvraMonitor_isOwner(ctx, syncObject);
    if (owned) kelvraMonitor_exit(ctx, syncObject);
    if (!owned && exception == 0) {
      exception = kelvraClasses_newException(
          ctx, kelvraInterpreter_wellKnownClass(ctx, WK_java_lang_IllegalMonitorStateException), 0);
      kelvraExceptions_setPending(ctx, exception);
    }
    kelvraGC_releaseLocal(ctx);
    kelvraGC_releaseLocal(ctx);
  }
  return exception;
}

// ---- generated-code helpers ----------------------------------------------------------------------

// The block linked from the object's word 7, then n times the block linked from word 2 of the
// current one.
HeapBlock* kelvra_fld(ObjectRef object, int32_t n) {
  ObjectRef block = kelvraGC_words(object)[7];
  for (int32_t i = 0; i < n; i++) block = kelvraGC_words(block)[2];
  return kelvraGC_block(block);
}

int32_t kelvra_casAddFetch(int32_t* address, int32_t delta, int32_t* attempts) {
  int32_t n = 0;
  int32_t old = __atomic_load_n(address, __ATOMIC_RELAXED);
  while (true) {
    n++;
    const int32_t next = int32_t(uint32_t(old) + uint32_t(delta));
    if (__atomic_compare_exchange_n(address, &old, next, false, __ATOMIC_SEQ_CST, __ATOMIC_RELAXED)) {
      if (attempts != nullptr) *attempts = n;
      return next;
    }
  }
}

int32_t kelvra_casFetchAdd(int32_t* address, int32_t delta, int32_t* attempts) {
  return int32_t(uint32_t(kelvra_casAddFetch(address, delta, attempts)) - uint32_t(delta));
}

int32_t kelvra_casFetchIncrement(int32_t* address, int32_t* attempts) { return kelvra_casFetchAdd(address, 1, attempts); }

int32_t kelvra_casFetchIncrementNoCount(int32_t* address) { return kelvra_casFetchAdd(address, 1, nullptr); }

void kelvra_printCasRetryStatistics() {
  kelvraOS_stdoutPrintf("No CAS-retry statistics available, must #define KELVRA_COLLECT_CAS_RETRY_STATISTICS\n");
}
