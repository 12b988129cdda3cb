// The reports of uncaught exceptions and fatal errors on standard error, with the stack traces
// that throwables recorded.
#include <cstring>

#include "kelvra_classes.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_misc.h"
#include "kelvra_print.h"
#include "kelvra_utf8.h"
#include "kelvra_vm.h"

namespace {

inline uint32_t word(ObjectRef o, int32_t n) { return kelvraGC_getObjectWord(o, n); }
inline ObjectRef classOf(ObjectRef object) { return kelvraGC_words(object)[OBJ_CLASS_WORD]; }

// The cause of a throwable through its getCause method; 0 when it has none or the call threw.
ObjectRef causeOf(ThreadContext* ctx, ObjectRef throwable) {
  const ObjectRef getCause = ctx->vm->wkMethod_Throwable_getCause;
  if (getCause == 0) return word(throwable, THROWABLE_CAUSE_WORD);
  const ObjectRef saved = kelvraExceptions_getPending(ctx);
  kelvraGC_saveLocal(ctx, saved);
  kelvraExceptions_setPending(ctx, 0);
  kelvraGC_shade(ctx->gcRecord, throwable);
  ctx->valueStack[ctx->stackTop] = int32_t(throwable);
  ctx->refTags[ctx->stackTop] = throwable;
  ctx->stackTop++;
  kelvraInterpreter_call(ctx, kelvraInterpreter_getVirtualMethod(ctx, throwable, getCause));
  ObjectRef cause = 0;
  if (kelvraExceptions_hasPending(ctx)) {
    kelvraExceptions_clearError(ctx);
    kelvraExceptions_setPending(ctx, 0);
  } else {
    ctx->stackTop--;
    cause = ObjectRef(ctx->valueStack[ctx->stackTop]);
    ctx->refTags[ctx->stackTop] = 0;
  }
  kelvraGC_releaseLocal(ctx);
  kelvraExceptions_setPending(ctx, saved);
  return cause;
}

}  // namespace

int32_t kelvraMisc_lineNumberOf(ObjectRef method, int32_t position) {
  if (position < 0) return -1;
  const ObjectRef lines = kelvraGC_hasFieldAt(method, METHOD_LINE_NUMBERS) ? word(method, METHOD_LINE_NUMBERS) : 0;
  if (lines == 0) return kelvraClasses_imageLineNumberOf(method, position);
  int32_t best = -1, bestPc = -1;
  for (int32_t i = 0; i < kelvraGC_arrayLength(lines); i++) {
    const uint32_t entry = uint32_t(kelvraGC_GetArray32(lines, i));
    const int32_t pc = int32_t(entry & 0xFFFF);
    if (pc <= position && pc > bestPc) bestPc = pc, best = int32_t(entry >> 16);
  }
  return best;
}

void kelvraExceptions_printThrowable(ThreadContext* ctx, ObjectRef throwable) {
  kelvraPrint_printErr(ctx, "%C", classOf(throwable));
  const ObjectRef message = word(throwable, THROWABLE_DETAIL_MESSAGE_WORD);
  if (message != 0) kelvraPrint_printErr(ctx, ": %J", message);
}

void kelvraExceptions_printStackTrace(ThreadContext* ctx, ObjectRef throwable) {
  // The throwables printed so far stay on the tag stack: the cycle test compares with them.
  const int32_t base = ctx->stackTop;
  ObjectRef x = throwable;
  for (;;) {
    kelvraGC_pollSyncPoint(ctx);
    if (x != throwable) kelvraPrint_printErr(ctx, "Caused by: ");
    kelvraExceptions_printThrowable(ctx, x);
    kelvraPrint_printErr(ctx, "\n");
    kelvraGC_saveLocal(ctx, x);
    const ObjectRef methods = word(x, THROWABLE_BACKTRACE_WORD);
    const ObjectRef positions = word(x, THROWABLE_PC_TRACE_WORD);
    const int32_t n = methods != 0 ? kelvraGC_arrayLength(methods) : 0;
    for (int32_t j = 0; j < n; j++) {
      const ObjectRef m = kelvraGC_GetRefArray(methods, j);
      if (m == 0) continue;
      const int32_t position = positions != 0 && j < kelvraGC_arrayLength(positions) ? kelvraGC_GetArray32(positions, j) : -1;
      kelvraPrint_printErr(ctx, "\tat %Q [sourceline:%ld]\n", m, long(kelvraMisc_lineNumberOf(m, position)));
    }
    const ObjectRef cause = causeOf(ctx, x);
    if (cause == 0) break;
    bool circular = false;
    for (int32_t s = base; s < ctx->stackTop; s++) {
      kelvraGC_pollSyncPoint(ctx);
      if (ctx->refTags[s] == cause) circular = true;
    }
    if (circular) {
      kelvraPrint_printErr(ctx, "\t[CIRCULAR REFERENCE:");
      kelvraExceptions_printThrowable(ctx, cause);
      kelvraPrint_printErr(ctx, "]\n");
      break;
    }
    x = cause;
  }
  kelvra_clearRefsOnExc(ctx, base);
}

void kelvraExceptions_printError(ThreadContext* ctx, const char* text) {
  const VmErrorCode code = ctx->errorCode;
  if (text != nullptr) kelvraPrint_printErr(ctx, "** ERROR: %s", text);
  kelvraPrint_printErr(ctx, "%s", kelvraExceptions_errorName(code));
  const ObjectRef pending = kelvraExceptions_getPending(ctx);
  if (code == VM_ERR_EXCEPTION_PENDING && pending != 0) {
    kelvraPrint_printErr(ctx, ": %C: %J\n", classOf(pending), word(pending, THROWABLE_DETAIL_MESSAGE_WORD));
    kelvraExceptions_printStackTrace(ctx, pending);
  } else {
    const ObjectRef message = kelvraExceptions_errorMessage(ctx);
    if (message != 0) {
      kelvraPrint_printErr(ctx, ": %J", message);
    } else if (ctx->errorCMessage != nullptr) {
      kelvraPrint_printErr(ctx, ": %s", ctx->errorCMessage);
    }
    kelvraPrint_printErr(ctx, "\n");
    if (pending != 0) {
      kelvraPrint_printErr(ctx, "Caused by: ");
      kelvraExceptions_printStackTrace(ctx, pending);
    }
  }
  kelvraExceptions_clearError(ctx);
  kelvraExceptions_setPending(ctx, 0);
}
