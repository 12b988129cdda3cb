// Throwing and unwinding: the search for a handler frame by frame, the popping of a frame, the
// delivery of asynchronous interrupts and the throw family. Every thrower ends in a longjmp to
// the innermost HandlerRecord.
#include <unistd.h>

#include <csetjmp>

#include "kelvra_classes.h"
#include "kelvra_cpool.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_misc.h"
#include "kelvra_monitor.h"
#include "kelvra_print.h"
#include "kelvra_vm.h"

namespace {

inline ObjectRef classOf(ObjectRef object) { return kelvraGC_words(object)[OBJ_CLASS_WORD]; }
inline ObjectRef wellKnown(ThreadContext* ctx, int32_t id) { return kelvraInterpreter_wellKnownClass(ctx, id); }
inline bool isInterpreterFrame(ThreadContext* ctx, int32_t frame) { return kelvraInterpreter_isInterpreterFrame(ctx, frame); }

[[noreturn]] void jumpTo(HandlerRecord* record) {
  if (record == nullptr) kelvra_halt("INTERNAL ERROR: ", "Java exception without a handler record\n");
  longjmp(record->jumpBuffer, 1);
}

// Whether the handler entry (start, end, handler, catch type) of method m takes the pending
// exception. A catch class that cannot be had replaces the exception by its resolution error.
bool entryMatches(ThreadContext* ctx, ObjectRef method, int32_t handler, int32_t start, int32_t end,
                  int32_t catchType) {
  ObjectRef exception = kelvraExceptions_getPending(ctx);
  if ((kelvraInterpreter_methodFlags(method) & METHOD_ASYNC_INTERRUPTIBLE) && handler >= start &&
      handler < end) {
    const ObjectRef aie = wellKnown(ctx, WK_javax_realtime_AsynchronouslyInterruptedException);
    if (aie != 0 && kelvraClasses_compatibleClass(ctx, classOf(exception), aie)) return false;
  }
  if (catchType == 0) return true;
  kelvraExceptions_setPending(ctx, 0);
  kelvraGC_saveLocal(ctx, exception);
  ObjectRef catchClass = 0;
  const ObjectRef pool = kelvraGC_getObjectWord(kelvraInterpreter_declaringClass(method), CLASS_CPOOL_DATA);
  if (kelvraCPool_getLinkedClass(ctx, pool, catchType, &catchClass) != 0) {
    kelvraExceptions_setPending(ctx, exception);
    const ObjectRef replacement = kelvraExceptions_errorToException(ctx);
    kelvraGC_releaseLocal(ctx);
    kelvraExceptions_setPending(ctx, replacement != 0 ? replacement : exception);
    return false;
  }
  kelvraGC_releaseLocal(ctx);
  kelvraExceptions_setPending(ctx, exception);
  return kelvraClasses_compatibleClass(ctx, classOf(exception), catchClass) != 0;
}

void noteOutOfMemory(ThreadContext* ctx) {
  const ObjectRef exception = kelvraExceptions_getPending(ctx);
  if (exception != 0 && classOf(exception) == wellKnown(ctx, WK_java_lang_OutOfMemoryError)) {
    ctx->outOfMemoryCaught = 1;
  }
}

}  // namespace

void kelvraExceptions_throw(ThreadContext* ctx, ObjectRef exception) {
  if (exception == 0) kelvra_halt("INTERNAL ERROR: ", "throw of a null exception\n");
  kelvraExceptions_setPending(ctx, exception);
  kelvra_find_exception_handler(ctx);
}

void kelvraExceptions_clearPendingAndThrow(ThreadContext* ctx, ObjectRef exception) {
  kelvraExceptions_setPending(ctx, 0);
  kelvraExceptions_throw(ctx, exception);
}

void kelvraExceptions_throwIfPending(ThreadContext* ctx) {
  const ObjectRef exception = kelvraExceptions_getPending(ctx);
  if (exception == 0) return;
  kelvraExceptions_setPending(ctx, 0);
  kelvraExceptions_throw(ctx, exception);
}

void kelvra_find_exception_handler(ThreadContext* ctx) {
  int32_t a = ctx->frameIndex;
  if (a != KELVRA_NO_FRAME && isInterpreterFrame(ctx, a) && ctx->pc == -1) kelvraInterpreter_resumeFrame(ctx);
  for (;;) {
    noteOutOfMemory(ctx);
    HandlerRecord* record = ctx->handlerChain;
    if (record != nullptr && record->frame == a && record->catchAll) jumpTo(record);
    if (a == KELVRA_NO_FRAME) jumpTo(record);
    const uint32_t link = uint32_t(ctx->valueStack[a + FRAME_CALLER_FRAME]);
    if (link & FRAME_LINK_INTERPRETER) {
      const ObjectRef method = ObjectRef(ctx->valueStack[a + FRAME_METHOD]);
      kelvra_clearRefsOnExc(ctx, a + kelvraInterpreter_frameHeaderSize(method));
      const int32_t count = kelvraInterpreter_handlerCount(method);
      const int32_t at = ctx->pc - 1;
      for (int32_t i = 0; i < count; i++) {
        int32_t start, end, handler, catchType;
        kelvraInterpreter_handlerEntry(method, i, &start, &end, &handler, &catchType);
        if (at < start || at >= end) continue;
        if (!entryMatches(ctx, method, handler, start, end, catchType)) continue;
        ctx->pc = handler;
        noteOutOfMemory(ctx);
        jumpTo(ctx->handlerChain);
      }
    } else {
      const int32_t handlerWord = ctx->valueStack[a + 1];
      if (handlerWord != 0 && handlerWord != -1) {
        longjmp(*reinterpret_cast<jmp_buf*>(static_cast<char*>(ctx->txrHandlerBase) + handlerWord), 1);
      }
    }
    kelvraExceptions_popFrame(ctx);
    kelvraGC_pollSyncPoint(ctx);
    a = ctx->frameIndex;
  }
}

void kelvra_propagate_exception(ThreadContext* ctx) {
  kelvraExceptions_popFrame(ctx);
  kelvra_find_exception_handler(ctx);
}

void kelvraExceptions_popFrame(ThreadContext* ctx) {
  const int32_t a = ctx->frameIndex;
  const uint32_t link = uint32_t(ctx->valueStack[a + FRAME_CALLER_FRAME]);
  if (link & FRAME_LINK_INTERPRETER) {
    const ObjectRef method = ObjectRef(ctx->valueStack[a + FRAME_METHOD]);
    const uint32_t flags = kelvraInterpreter_methodFlags(method);
    if (flags & METHOD_ACC_SYNCHRONIZED) {
      const ObjectRef object = ObjectRef(ctx->valueStack[a + FRAME_SYNC_OBJECT]);
      if (object != 0 && kelvraMonitor_exit(ctx, object) == 0) {
        const ObjectRef old = kelvraExceptions_getPending(ctx);
        kelvraGC_saveLocal(ctx, old);
        const ObjectRef message = kelvraMisc_createJavaString(ctx, "While throwing exception.");
        kelvraGC_saveLocal(ctx, message);
        const ObjectRef replacement =
            kelvraClasses_newException(ctx, wellKnown(ctx, WK_java_lang_IllegalMonitorStateException), message);
        if (replacement != 0) kelvraGC_setObjectRefWord(ctx, replacement, THROWABLE_CAUSE_WORD, old);
        kelvraGC_releaseLocal(ctx);
        kelvraGC_releaseLocal(ctx);
        if (replacement != 0) kelvraExceptions_setPending(ctx, replacement);
      }
    }
    kelvra_clearRefsOnExc(ctx, a - kelvraInterpreter_maxLocals(method));
  } else {
    kelvra_clearRefsOnExc(ctx, a);
  }
  const int32_t caller = int32_t(link & FRAME_LINK_MASK);
  ctx->frameIndex = caller;
  ctx->dispatchToken = nullptr;
  if (caller != KELVRA_NO_FRAME) {
    if (isInterpreterFrame(ctx, caller)) {
      kelvraInterpreter_resumeFrame(ctx);
    } else {
      ctx->pc = -1;
    }
  }
  HandlerRecord* record = ctx->handlerChain;
  // A record of a popped frame (any frame, when the last one went) leaves the chain.
  if (record != nullptr && record->frame != KELVRA_NO_FRAME && (caller == KELVRA_NO_FRAME || record->frame > caller)) {
    ctx->handlerChain = record->next;
  }
}

void kelvraInterpreter_athrow(ThreadContext* ctx) {
  ctx->stackTop--;
  const ObjectRef exception = ObjectRef(ctx->valueStack[ctx->stackTop]);
  ctx->refTags[ctx->stackTop] = 0;
  if (exception == 0) kelvra_throwNullPtrExccmsg(ctx, "Tried to throw <null>.");
  kelvraExceptions_throw(ctx, exception);
}

// ---- asynchronous interruption -------------------------------------------------------------------

ObjectRef kelvraInterpreter_pendingAsyncInterrupt(ThreadContext* ctx) {
  const ObjectRef pending = ctx->pendingInterrupt;
  if (pending == 0 || pending == ctx->vm->plainInterrupt) return 0;
  return pending;
}

void kelvra_throwPendingAsyncInterrupt(ThreadContext* ctx) {
  const ObjectRef pending = kelvraInterpreter_pendingAsyncInterrupt(ctx);
  if (pending != 0) kelvraExceptions_throw(ctx, pending);
}

void kelvraInterpreter_checkAsyncInterrupt(ThreadContext* ctx) {
  const ObjectRef pending = kelvraInterpreter_pendingAsyncInterrupt(ctx);
  if (pending == 0 || ctx->interruptibleMethod == 0 || ctx->frameIndex == KELVRA_NO_FRAME) return;
  const int32_t f = ctx->frameIndex;
  if (ctx->valueStack[f + FRAME_SYNCCOUNT] != 0) {
    const ObjectRef method = ObjectRef(ctx->valueStack[f + FRAME_METHOD]);
    if (!kelvraClasses_isApplicationLoaded(ctx, kelvraInterpreter_declaringClass(method))) return;
  }
  // Every check runs where pc is the instruction about to run (a branch target, a handler, the
  // instruction after a return); the handler search looks at pc - 1, the end of a throwing
  // instruction. At a handler that starts right after its own range (a try block ending in a
  // back-branch) the previous instruction would be in that range again, for ever.
  ctx->pc++;
  kelvraExceptions_throw(ctx, pending);
}

// ---- Thread.stop ---------------------------------------------------------------------------------

namespace {
enum ThreadWord : int32_t {
#define KELVRA_WK_FIELD(classId, id, name, desc, word) WORD_##id = word,
#include "kelvra_wellknown.def"
};
}  // namespace

void kelvraExceptions_throwStopRequest(ThreadContext* ctx, bool atInstruction) {
  ctx->stopRequested = 0;
  const ObjectRef thread = ctx->threadObject;
  if (thread == 0) return;
  const ObjectRef stop = ObjectRef(kelvraGC_getObjectWord(thread, WORD_Thread_throwOnStop));
  if (stop == 0) return;
  kelvraGC_setObjectRefWord(ctx, thread, WORD_Thread_throwOnStop, 0);
  if (atInstruction) ctx->pc++;
  kelvraExceptions_throw(ctx, stop);
}

// The flag is stored before the token is taken: the loop head restores the token before it reads
// the flag, so the target either sees the flag there or finds the token gone at its next check.
void kelvraExceptions_requestStop(ThreadContext* c, ObjectRef thread) {
  if (kelvraGC_getObjectWord(thread, WORD_Thread_throwOnStop) == 0) return;
  ThreadContext* t = kelvraThreads_lockThreadContext(c, thread);
  if (t == nullptr) return;
  __atomic_store_n(&t->stopRequested, 1, __ATOMIC_SEQ_CST);
  __atomic_store_n(&t->dispatchToken, static_cast<const void*>(nullptr), __ATOMIC_SEQ_CST);
  kelvraThreads_unlockThreadContext(c, thread);
}

// ---- recorded VM errors ---------------------------------------------------------------------------

void kelvraExceptions_throwError(ThreadContext* ctx) {
  const ObjectRef exception = kelvraExceptions_errorToException(ctx);
  if (exception == 0) kelvra_halt("INTERNAL ERROR: ", "recorded VM error %d has no exception\n", ctx->errorCode);
  kelvraExceptions_throw(ctx, exception);
}

void kelvraExceptions_throwErrorIf(ThreadContext* ctx, int32_t flag) {
  if (flag != 0) kelvraExceptions_throwError(ctx);
}

// ---- the throw family -------------------------------------------------------------------------------

void kelvra_throw_class(ThreadContext* ctx, ObjectRef exceptionClass, ObjectRef message) {
  kelvraGC_saveLocal(ctx, message);
  const ObjectRef exception = kelvraClasses_newException(ctx, exceptionClass, message);
  kelvraGC_releaseLocal(ctx);
  kelvraExceptions_throw(ctx, exception);
}

void kelvra_throw_class_cause(ThreadContext* ctx, ObjectRef exceptionClass, ObjectRef message,
                              ObjectRef cause) {
  kelvraGC_saveLocal(ctx, cause);
  kelvraGC_saveLocal(ctx, message);
  const ObjectRef exception = kelvraClasses_newException(ctx, exceptionClass, message);
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  if (cause != 0) kelvraGC_setObjectRefWord(ctx, exception, THROWABLE_CAUSE_WORD, cause);
  kelvraExceptions_throw(ctx, exception);
}

void kelvra_throw_wellknown(ThreadContext* ctx, int32_t id, ObjectRef message) {
  kelvraGC_saveLocal(ctx, message);
  const ObjectRef cls = kelvraInterpreter_wellKnownClass(ctx, id);
  kelvraGC_releaseLocal(ctx);
  kelvra_throw_class(ctx, cls, message);
}

namespace {
[[noreturn]] void throwWellKnown(ThreadContext* ctx, int32_t id, ObjectRef message) {
  kelvra_throw_wellknown(ctx, id, message);
}
[[noreturn]] void throwWellKnownText(ThreadContext* ctx, int32_t id, const char* text) {
  throwWellKnown(ctx, id, kelvraMisc_createJavaString(ctx, "%s", text));
}
}  // namespace

// (class, with-message thrower, plain thrower)
#define KELVRA_THROWERS(X)                                                                        \
  X(java_lang_NullPointerException, kelvra_throwNullPtrExcMsg, kelvra_throwNullPtrExc)            \
  X(java_lang_IncompatibleClassChangeError, kelvra_throwIncompClassChangeErrMsg,                  \
    kelvra_throwIncompClassChangeErr)                                                             \
  X(java_lang_ClassCastException, kelvra_throwClassCastExcMsg, kelvra_throwClassCastExc)          \
  X(java_lang_ClassNotFoundException, kelvra_throwClassNotFndExcMsg, kelvra_throwClassNotFndExc)  \
  X(java_lang_ArrayIndexOutOfBoundsException, kelvra_throwArrIdxOutOfBndsExcMsg,                  \
    kelvra_throwArrIdxOutOfBndsExc)                                                               \
  X(java_lang_IndexOutOfBoundsException, kelvra_throwIdxOutOfBndsExcMsg, kelvra_throwIdxOutOfBndsExc) \
  X(java_lang_NegativeArraySizeException, kelvra_throwNegArrSzExcMsg, kelvra_throwNegArrSzExc)    \
  X(java_lang_IllegalMonitorStateException, kelvra_throwIllMonitorStateExcMsg,                    \
    kelvra_throwIllMonitorStateExc)                                                               \
  X(java_lang_NoClassDefFoundError, kelvra_throwNoClassDefFndErrMsg, kelvra_throwNoClassDefFndErr) \
  X(java_lang_Error, kelvra_throwErrMsg, kelvra_throwErr)                                         \
  X(java_lang_IllegalArgumentException, kelvra_throwIllArgExcMsg, kelvra_throwIllArgExc)

#define KELVRA_DEFINE_THROWERS(id, withMessage, plain)                                                  \
  void withMessage(ThreadContext* ctx, ObjectRef message) { throwWellKnown(ctx, WK_##id, message); } \
  void plain(ThreadContext* ctx) { throwWellKnown(ctx, WK_##id, 0); }
KELVRA_THROWERS(KELVRA_DEFINE_THROWERS)
#undef KELVRA_DEFINE_THROWERS
#undef KELVRA_THROWERS

void kelvra_throwInternalErrMsg(ThreadContext* ctx, ObjectRef message) {
  throwWellKnown(ctx, WK_java_lang_InternalError, message);
}
void kelvra_throwInternalErr(ThreadContext* ctx) { throwWellKnown(ctx, WK_java_lang_InternalError, 0); }
void kelvra_throwNullPtrExccmsg(ThreadContext* ctx, const char* text) {
  throwWellKnownText(ctx, WK_java_lang_NullPointerException, text);
}
void kelvra_throwInternalErrcmsg(ThreadContext* ctx, const char* text) {
  throwWellKnownText(ctx, WK_java_lang_InternalError, text);
}
void kelvra_throwIllArgExccmsg(ThreadContext* ctx, const char* text) {
  throwWellKnownText(ctx, WK_java_lang_IllegalArgumentException, text);
}
void kelvra_throwAbstrMethodErr(ThreadContext* ctx) { throwWellKnown(ctx, WK_java_lang_AbstractMethodError, 0); }
// Integer division and remainder by zero.
void kelvra_throwArithmExc(ThreadContext* ctx) { throwWellKnownText(ctx, WK_java_lang_ArithmeticException, "/ by zero"); }
void kelvra_throwArrStoreExc(ThreadContext* ctx) { throwWellKnown(ctx, WK_java_lang_ArrayStoreException, 0); }
void kelvra_throwInterruptedExc(ThreadContext* ctx) { throwWellKnown(ctx, WK_java_lang_InterruptedException, 0); }
void kelvra_throwIllAssgmtErr(ThreadContext* ctx) {
  throwWellKnown(ctx, WK_javax_realtime_IllegalAssignmentError, 0);
}
void kelvra_throwMemAccessErr(ThreadContext* ctx) { throwWellKnown(ctx, WK_javax_realtime_MemoryAccessError, 0); }
void kelvra_throwAssertionErrMsg(ThreadContext* ctx, ObjectRef message) {
  throwWellKnown(ctx, WK_java_lang_AssertionError, message);
}
void kelvra_throwStringIdxOutOfBndsExc(ThreadContext* ctx, int32_t index, int32_t low, int32_t high) {
  throwWellKnown(ctx, WK_java_lang_StringIndexOutOfBoundsException,
                 kelvraMisc_createJavaString(ctx, "%d, expected [%d..%d]", index, low, high));
}

void kelvra_throwOutOfMemErr(ThreadContext* ctx) {
  VmRecord* vm = ctx->vm;
  const char* command = vm != nullptr ? vm->onOutOfMemoryError : nullptr;
  if (command != nullptr) {
    vm->onOutOfMemoryError = nullptr;   // runs once per process
    kelvraPrint_printErr(ctx, "# java.lang.OutOfMemoryError:\n");
    kelvraPrint_printErr(ctx, "# -XX:OnOutOfMemoryError=\"%s\"\n", command);
    const pid_t child = fork();
    if (child == 0) {
      execl("/bin/sh", "sh", "-c", command, static_cast<char*>(nullptr));
      _exit(127);
    }
    if (child < 0) kelvraPrint_printOut(ctx, "** WARNING kelvravm: failed to execute '%s'\n", command);
  }
  ObjectRef error = kelvraClasses_newException(ctx, wellKnown(ctx, WK_java_lang_OutOfMemoryError), 0);
  if (error == 0 && vm != nullptr) error = vm->preallocatedOutOfMemoryError;
  kelvraExceptions_throw(ctx, error);
}

void kelvraExceptions_throwCode(ThreadContext* ctx, VmErrorCode code) {
  if (code == VM_ERR_EXCEPTION_PENDING) {
    const ObjectRef pending = kelvraExceptions_getPending(ctx);
    if (pending != 0) kelvraExceptions_throw(ctx, pending);
  }
  if (ctx->errorCode != code) kelvraExceptions_setError(ctx, code, 0);
  kelvraExceptions_throwError(ctx);
}
