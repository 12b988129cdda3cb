// Method invocation: the five invoke operations of the loop, selection, the common call path,
// return, the driver with its activation records, and the two entries for runtime callers.
#include <csetjmp>

#include "kelvra_classes.h"
#include "kelvra_cpool.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_interpreter_internal.h"
#include "kelvra_methodhandles.h"
#include "kelvra_misc.h"
#include "kelvra_monitor.h"
#include "kelvra_native.h"
#include "kelvra_print.h"
#include "kelvra_vm.h"


namespace {

inline uint32_t word(ObjectRef o, int32_t n) { return kelvraGC_getObjectWord(o, n); }
inline ObjectRef classOf(ObjectRef object) { return kelvraGC_words(object)[OBJ_CLASS_WORD]; }
inline ObjectRef currentMethod(ThreadContext* ctx) {
  return ObjectRef(ctx->valueStack[ctx->frameIndex + FRAME_METHOD]);
}
inline bool isInterpreterFrame(ThreadContext* ctx, int32_t frame) { return kelvraInterpreter_isInterpreterFrame(ctx, frame); }

[[noreturn]] void throwIncompatible(ThreadContext* ctx, const char* format, ObjectRef method) {
  kelvra_throwIncompClassChangeErrMsg(ctx, kelvraMisc_createJavaString(ctx, format, method));
}

void pushTagged(ThreadContext* ctx, ObjectRef object) {
  kelvraGC_shade(ctx->gcRecord, object);
  ctx->valueStack[ctx->stackTop] = int32_t(object);
  ctx->refTags[ctx->stackTop] = object;
  ctx->stackTop++;
}

// Makes native m the pending native call. The caller's position also goes into its frame: an
// exception of the native is searched for from there while pc is -1. The native goes into the
// value word of the frame's code slot, where a stack trace made while pc is -1 finds it.
void makeNativePending(ThreadContext* ctx, ObjectRef m) {
  if (isInterpreterFrame(ctx, ctx->frameIndex)) {
    if (ctx->pc >= 0) ctx->valueStack[ctx->frameIndex + FRAME_PC_OR_LONGJMPBUF] = ctx->pc;
    ctx->valueStack[ctx->frameIndex + FRAME_CODE] = int32_t(m);
  }
  ctx->pendingNativeMethod = int32_t(m);
  ctx->nativeCallerPc = ctx->pc;
  ctx->pc = -1;
}

// Steps 1-8 of a call of method m whose argument slots are on the stack. Returns 1 when the
// callee is a bytecode method whose frame was pushed, 0 when it was a native method (handed to
// the driver from the loop, or called at once from a runtime entry).
int32_t commonCall(ThreadContext* ctx, ObjectRef m, int32_t fromLoop) {
  const uint32_t flags = word(m, METHOD_FLAGS);
  const uint32_t info = kelvraInterpreter_callInfo(m);
  const int32_t slots = int32_t((info >> 16) & 0x1FF);
  if (flags & METHOD_ASYNC_INTERRUPTIBLE) {
    const ObjectRef interrupt = kelvraInterpreter_pendingAsyncInterrupt(ctx);
    kelvraExceptions_setPending(ctx, interrupt);
    if (interrupt != 0) kelvra_find_exception_handler(ctx);
  }
  if (flags & METHOD_ACC_ABSTRACT) {
    const ObjectRef conflict = kelvraClasses_defaultConflictMessage(m);
    if (conflict != 0) kelvra_throwIncompClassChangeErrMsg(ctx, conflict);
    const ObjectRef receiver = ObjectRef(ctx->valueStack[ctx->stackTop - slots]);
    const ObjectRef cls = receiver != 0 ? classOf(receiver) : 0;
    ObjectRef message = kelvraMisc_createJavaString(ctx, "%Q called on instance of %C", m, cls);
    kelvra_throw_wellknown(ctx, WK_java_lang_AbstractMethodError, message);
  }
  if (flags & (METHOD_ACC_NATIVE | METHOD_REGISTER_ENTRY_BOUND)) {
    makeNativePending(ctx, m);
    ctx->dispatchToken = nullptr;
    if (fromLoop) return 0;
    const ObjectRef exception = kelvraInterpreter_callNative(ctx, 0);
    if (exception != 0) kelvraExceptions_throw(ctx, exception);
    return 0;
  }
  ObjectRef sync = 0;
  if (flags & METHOD_ACC_SYNCHRONIZED) {
    sync = (flags & METHOD_ACC_STATIC) ? kelvraInterpreter_declaringClass(m)
                                       : ObjectRef(ctx->valueStack[ctx->stackTop - slots]);
    ctx->enteringMethod = m;
    const ObjectRef refused = kelvraInterpreter_tryEnterMonitor(ctx, sync);
    ctx->enteringMethod = 0;
    if (refused != 0) kelvraExceptions_throw(ctx, refused);
  }
  const int32_t maxLocals = int32_t(info & 0xFFFF);
  // The frame header and the operand stack count too: a frame never runs past the end of the
  // value stack. Image methods keep no max_stack; the image's largest stands for each of them.
  const int32_t maxStack = (flags & MEMBER_IN_IMAGE) ? ctx->vm->config.imageMaxStack
                           : kelvraGC_hasFieldAt(m, METHOD_STACK_AND_SIGNATURE)
                               ? int32_t(word(m, METHOD_STACK_AND_SIGNATURE) >> 16) : 0;
  const int64_t needed = int64_t(ctx->stackTop) + maxLocals + kelvraInterpreter_frameHeaderSize(m) + maxStack;
  if (needed > ctx->valueStackCapacity) {
    if (sync != 0) kelvraMonitor_exit(ctx, sync);
    kelvraExceptions_throw(ctx, kelvraInterpreter_newStackOverflowError(ctx, maxLocals));
  }
  if (maxStack <= CALL_INFO_SMALL_STACK_SLOTS && (info & CALL_INFO_SMALL_STACK) == 0 &&
      ((flags & METHOD_ACC_STATIC) == 0 ||
       kelvraInterpreter_classState(kelvraInterpreter_declaringClass(m)) == KELVRA_CLASS_STATE_INITIALIZED)) {
    *kelvraGC_objectWordAddress(m, METHOD_CALL_INFO) = info | CALL_INFO_SMALL_STACK;
    kelvraInterpreter_fuseMethod(m);
  }
  // Locals beyond the arguments start with whatever the slots held; their tags are 0 (above
  // stackTop), so nothing stale stays reachable.
  ctx->stackTop += maxLocals - slots;
  kelvraInterpreter_pushFrame(ctx, m, sync, fromLoop);
  if (ctx->activationHasHandler == 0 && (info & CALL_INFO_HANDLERS) != 0) {
    ctx->activationHasHandler = 1;
    ctx->pc = -1;
    ctx->dispatchToken = nullptr;
    return 1;
  }
  kelvraInterpreter_setupCurrentMethod(ctx);
  return 1;
}

}  // namespace

// The native is called where the loop stands instead of from the driver: the same protocol
// (kelvraInterpreter_callNative), without leaving the loop. Java code the native ran may have
// left the context's code registers on another method (a call made while a native-call frame was
// current does not set them back): they are then set up again for the caller, as the driver does,
// and the loop starts over; otherwise it goes on with the token re-armed as its head arms it.
// The loop's own native frames stay below the native while it runs: a native that runs Java code
// that calls it again (reflection, privileged actions, class loaders) would reach the native
// stack's limit at a smaller depth. Such calls take the driver's way once less than this share of
// the native stack is left, so that the depth they reach stays close to the driver's.
constexpr int32_t kInLoopNativeStackEighths = 3;

bool kelvraInterpreter_callNativeInLoop(ThreadContext* ctx, ObjectRef m) {
  if (kelvraNativeCall_stackEntry(m) == nullptr) return false;   // bound at its first call, by the driver
  // An asynchronously interruptible caller looks for a pending interruption when the driver
  // enters the loop again after the native.
  if (ctx->interruptibleMethod) return false;
  if (ctx->nativeStackLimit != nullptr) {
    const intptr_t left = reinterpret_cast<intptr_t>(__builtin_frame_address(0)) -
                          reinterpret_cast<intptr_t>(ctx->nativeStackLimit);
    if (left < intptr_t(ctx->nativeStackSize / 8 * kInLoopNativeStackEighths)) return false;
  }
  const int32_t frame = ctx->frameIndex;
  const uint8_t* const code = ctx->codePointer;
  const int32_t locals = ctx->localsBase;
  const ObjectRef pool = ctx->constantPool;
  makeNativePending(ctx, m);
  ctx->dispatchToken = nullptr;
  const ObjectRef exception = kelvraInterpreter_callNative(ctx, 1);
  if (exception != 0) kelvraExceptions_throw(ctx, exception);
  if (ctx->frameIndex != frame || ctx->codePointer != code || ctx->localsBase != locals || ctx->constantPool != pool ||
      code == nullptr) {
    kelvraInterpreter_setupCurrentMethod(ctx);
    ctx->dispatchToken = nullptr;
    return true;
  }
  // The token goes back before the thread state and a Thread.stop are read (a stop stores its flag
  // before it takes the token): either is then served at the loop head.
  (void)__atomic_exchange_n(&ctx->dispatchToken, static_cast<const void*>(kelvraInterpreter_validToken),
                            __ATOMIC_SEQ_CST);
  if (__atomic_load_n(&ctx->state, __ATOMIC_RELAXED) != 0 || __atomic_load_n(&ctx->stopRequested, __ATOMIC_RELAXED) != 0) {
    ctx->dispatchToken = nullptr;
  }
  return true;
}

namespace {

ObjectRef invokeWithAppendix(ThreadContext* ctx, ObjectRef target, ObjectRef appendix) {
  if (appendix != 0) pushTagged(ctx, appendix);
  return target;
}

}  // namespace

// ---- resolution --------------------------------------------------------------------------------------

int32_t kelvraInterpreter_isResolvedEntry(ThreadContext* ctx, ObjectRef pool, int32_t index) {
  return kelvraGC_arrayElementHoldsRef(ctx->gcRecord, pool, index) ? 1 : 0;
}

ObjectRef kelvraInterpreter_resolvedMember(ThreadContext* ctx, int32_t kind, int32_t index) {
  const ObjectRef pool = ctx->constantPool;
  if (kelvraInterpreter_isResolvedEntry(ctx, pool, index)) return ObjectRef(kelvraGC_GetArray32Mix(pool, index));
  if (kind == 0) kind = kelvraCPool_getTag(ctx, pool, index);
  ObjectRef record = 0;
  if (kelvraCPool_resolveMember(ctx, kind, pool, index, kelvraGC_GetArray32Mix(pool, index), &record) != 0) {
    kelvraExceptions_throwError(ctx);   // the error resolution recorded (17: its pending exception)
  }
  return record;
}

// ---- selection ----------------------------------------------------------------------------------------

ObjectRef kelvraInterpreter_getVirtualMethod(ThreadContext*, ObjectRef receiver, ObjectRef method) {
  return kelvraInterpreter_selectVirtual(receiver, method);
}

ObjectRef kelvraInterpreter_getInterfaceMethod(ThreadContext*, ObjectRef receiver, ObjectRef method) {
  return kelvraInterpreter_selectInterface(receiver, method);
}

// ---- the invoke operations ------------------------------------------------------------------------------

void kelvraInterpreter_invokevirtual(ThreadContext* ctx, int32_t index) {
  ObjectRef m = kelvraInterpreter_resolvedMember(ctx, 10, index);
  if (word(m, METHOD_FLAGS) & METHOD_ACC_STATIC) throwIncompatible(ctx, "Expected non-static method %Q", m);
  if (kelvraInterpreter_argumentWords(m) < 0) {
    ObjectRef appendix = 0;
    m = kelvraMethodHandles_callPolymorphic(ctx, currentMethod(ctx), m, index, &appendix);
    commonCall(ctx, invokeWithAppendix(ctx, m, appendix), 1);
    return;
  }
  const ObjectRef receiver = ObjectRef(ctx->valueStack[ctx->stackTop - kelvraInterpreter_argumentSlots(m)]);
  if (receiver == 0) kelvra_throwNullPtrExc(ctx);
  commonCall(ctx, kelvraInterpreter_getVirtualMethod(ctx, receiver, m), 1);
}

void kelvraInterpreter_invokespecial(ThreadContext* ctx, int32_t index) {
  const ObjectRef m = kelvraInterpreter_resolvedMember(ctx, 0, index);
  if (word(m, METHOD_FLAGS) & METHOD_ACC_STATIC) throwIncompatible(ctx, "Expected non-static method %Q", m);
  const ObjectRef receiver = ObjectRef(ctx->valueStack[ctx->stackTop - kelvraInterpreter_argumentSlots(m)]);
  if (receiver == 0) kelvra_throwNullPtrExcMsg(ctx, kelvraMisc_createJavaString(ctx, "<null>.%M", m));
  commonCall(ctx, m, 1);
}

void kelvraInterpreter_invokestatic(ThreadContext* ctx, int32_t index) {
  ObjectRef m = kelvraInterpreter_resolvedMember(ctx, 0, index);
  if ((word(m, METHOD_FLAGS) & METHOD_ACC_STATIC) == 0) throwIncompatible(ctx, "Expected static method %Q", m);
  if (kelvraInterpreter_argumentWords(m) == -1) {
    ObjectRef appendix = 0;
    m = kelvraMethodHandles_callPolymorphic(ctx, currentMethod(ctx), m, index, &appendix);
    commonCall(ctx, invokeWithAppendix(ctx, m, appendix), 1);
    return;
  }
  const ObjectRef cls = kelvraInterpreter_declaringClass(m);
  if (kelvraInterpreter_classState(cls) != KELVRA_CLASS_STATE_INITIALIZED) {
    kelvraGC_saveLocal(ctx, m);
    kelvraInterpreter_initialize_class_helper(ctx, cls, ctx->pc);
    kelvraGC_releaseLocal(ctx);
  }
  commonCall(ctx, m, 1);
}

void kelvraInterpreter_invokeinterface(ThreadContext* ctx, int32_t index) {
  const ObjectRef m = kelvraInterpreter_resolvedMember(ctx, 11, index);
  if (word(m, METHOD_FLAGS) & METHOD_ACC_STATIC) throwIncompatible(ctx, "Expected non-static method %Q", m);
  const ObjectRef receiver = ObjectRef(ctx->valueStack[ctx->stackTop - kelvraInterpreter_argumentSlots(m)]);
  if (receiver == 0) kelvra_throwNullPtrExcMsg(ctx, kelvraMisc_createJavaString(ctx, "<null>.%M", m));
  const ObjectRef selected = kelvraInterpreter_getInterfaceMethod(ctx, receiver, m);
  if (selected == 0) {
    kelvra_throwIncompClassChangeErrMsg(
        ctx, kelvraMisc_createJavaString(ctx, "Class %C does not implement the interface method %Q",
                                         classOf(receiver), m));
  }
  if (word(selected, METHOD_FLAGS) & METHOD_FORWARDS_STATIC) {
    // A lambda's method that only passes its arguments on: its static target is called in its
    // place, the arguments moved down over the receiver.
    const ObjectRef target = kelvraMethodHandles_forwardTarget(ctx, selected);
    if (target != 0) {
      const int32_t base = ctx->stackTop - kelvraInterpreter_argumentSlots(m);
      for (int32_t s = base; s + 1 < ctx->stackTop; s++) {
        ctx->valueStack[s] = ctx->valueStack[s + 1];
        ctx->refTags[s] = ctx->refTags[s + 1];
      }
      ctx->stackTop--;
      ctx->refTags[ctx->stackTop] = 0;
      commonCall(ctx, target, 1);
      return;
    }
  }
  commonCall(ctx, selected, 1);
}

void kelvraInterpreter_invokedynamic(ThreadContext* ctx, int32_t index, int32_t site) {
  ObjectRef appendix = 0;
  const ObjectRef m = kelvraMethodHandles_resolveInvokeDynamic(ctx, currentMethod(ctx), index, site, &appendix);
  if (m == 0) {
    pushTagged(ctx, appendix);   // a constant site: its value, without a call
    return;
  }
  commonCall(ctx, invokeWithAppendix(ctx, m, appendix), 1);
}

// ---- return ----------------------------------------------------------------------------------------------

void kelvraInterpreter_return(ThreadContext* ctx, int32_t typeCode) {
  int32_t words;
  switch (typeCode) {
    case TYPE_ID_VOID: words = 0; break;
    case TYPE_ID_REFERENCE: case TYPE_ID_FLOAT: case TYPE_ID_INT: words = 1; break;
    case TYPE_ID_DOUBLE: case TYPE_ID_LONG: words = 2; break;
    default: kelvra_haltUnhandledCase();
  }
  int32_t* v = ctx->valueStack;
  ObjectRef* t = ctx->refTags;
  const int32_t f = ctx->frameIndex;
  const ObjectRef method = ObjectRef(v[f + FRAME_METHOD]);
  const uint32_t flags = word(method, METHOD_FLAGS);
  if (flags & METHOD_ACC_SYNCHRONIZED) kelvraInterpreter_exitMonitor(ctx, ObjectRef(v[f + FRAME_SYNC_OBJECT]));
  const int32_t oldTop = ctx->stackTop;
  const int32_t base = ctx->localsBase;
  t[f + FRAME_METHOD] = 0;
  t[f + FRAME_CODE] = 0;
  if (flags & (METHOD_ACC_SYNCHRONIZED | METHOD_ASYNC_INTERRUPTIBLE)) t[f + FRAME_SYNC_OBJECT] = 0;
  const uint32_t link = uint32_t(v[f + FRAME_CALLER_FRAME]);
  const int32_t caller = int32_t(link & FRAME_LINK_MASK);
  ctx->frameIndex = caller;
  ctx->pc = (link & FRAME_LINK_FROM_NATIVE) ? -1 : v[caller + FRAME_PC_OR_LONGJMPBUF];
  for (int32_t i = 0; i < words; i++) {
    const int32_t value = v[oldTop - words + i];
    v[base + i] = value;
    if (typeCode == TYPE_ID_REFERENCE) {
      kelvraGC_shade(ctx->gcRecord, ObjectRef(value));
      t[base + i] = ObjectRef(value);
    } else {
      t[base + i] = 0;
    }
  }
  ctx->stackTop = oldTop;
  kelvra_clearRefsOnExc(ctx, base + words);
  // The loop goes on in the caller unless it returns to native code or the thread has a state to
  // serve (others clear the token themselves when they set one; a caller in a block tree clears it
  // in setupCurrentMethod).
  if (ctx->pc < 0 || __atomic_load_n(&ctx->state, __ATOMIC_RELAXED) != 0) ctx->dispatchToken = nullptr;
  if (ctx->pc >= 0) {
    kelvraInterpreter_setupCurrentMethod(ctx);
    if (ctx->interruptibleMethod) kelvraInterpreter_checkAsyncInterrupt(ctx);
  }
}

// ---- the driver --------------------------------------------------------------------------------------------

void kelvraInterpreter_execute(ThreadContext* ctx) {
  if (!kelvraInterpreter_nativeStackOk(ctx, 15)) kelvra_throwStackOvrflwErr(ctx);
  while (ctx->pc >= 0) {
    kelvraInterpreter_setupCurrentMethod(ctx);
    kelvraInterpreter_loop(ctx);
    if (ctx->pendingNativeMethod != 0) {
      const ObjectRef exception = kelvraInterpreter_callNative(ctx, 1);
      if (exception != 0) kelvraExceptions_throw(ctx, exception);
    }
  }
}

void kelvraInterpreter_enter(ThreadContext* ctx) {
  const int32_t frame = ctx->frameIndex;
  kelvraInterpreter_execute(ctx);
  if (ctx->activationHasHandler == 1) kelvraInterpreter_executeWithHandler(ctx, frame);
}

void kelvraInterpreter_executeWithHandler(ThreadContext* ctx, int32_t frame) {
  HandlerRecord record;
  record.frame = frame;
  record.catchAll = 0;
  record.next = ctx->handlerChain;
  ctx->handlerChain = &record;
  if (setjmp(record.jumpBuffer) == 0) {
    ctx->pc = 0;
  } else {
    // A handler of this activation takes the exception: pc and stackTop were set by the search.
    const ObjectRef exception = kelvraExceptions_getPending(ctx);
    pushTagged(ctx, exception);
    kelvraExceptions_setPending(ctx, 0);
    ctx->activationHasHandler = 1;
    ctx->dispatchToken = nullptr;
  }
  kelvraInterpreter_execute(ctx);
  ctx->handlerChain = record.next;
}

KELVRA_ENGINE_TEST_REPLACEABLE void kelvraInterpreter_call(ThreadContext* ctx, ObjectRef method) {
  const int32_t argumentBase = ctx->stackTop - kelvraInterpreter_argumentSlots(method);
  const int32_t savedPc = ctx->pc;
  const int32_t savedHandler = ctx->activationHasHandler;
  HandlerRecord record;
  record.frame = ctx->frameIndex;
  record.catchAll = 1;
  record.next = ctx->handlerChain;
  ctx->handlerChain = &record;
  if (setjmp(record.jumpBuffer) == 0) {
    ctx->activationHasHandler = 0;
    if (commonCall(ctx, method, 0)) kelvraInterpreter_enter(ctx);
    kelvraExceptions_throwIfPending(ctx);
  } else {
    kelvra_clearRefsOnExc(ctx, argumentBase);
  }
  ctx->pc = savedPc;
  ctx->dispatchToken = nullptr;
  if (isInterpreterFrame(ctx, ctx->frameIndex)) kelvraInterpreter_setupCurrentMethod(ctx);
  ctx->activationHasHandler = savedHandler;
  ctx->handlerChain = record.next;
}

void kelvraInterpreter_callFromCompiled(ThreadContext* ctx, ObjectRef method) {
  const int32_t savedPc = ctx->pc;
  const int32_t savedHandler = ctx->activationHasHandler;
  ctx->activationHasHandler = 0;
  if (commonCall(ctx, method, 0)) kelvraInterpreter_enter(ctx);
  ctx->pc = savedPc;
  ctx->dispatchToken = nullptr;
  ctx->activationHasHandler = savedHandler;
  if (isInterpreterFrame(ctx, ctx->frameIndex)) kelvraInterpreter_setupCurrentMethod(ctx);
  kelvraExceptions_throwIfPending(ctx);
}
