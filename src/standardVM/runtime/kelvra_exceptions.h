// VM error codes, pending exceptions and the throw family. (Declarations the VM lifecycle calls;
// the execution engine completes this header.)
#pragma once

#include <cstdint>

#include "kelvra_types.h"

// The text of a VM error code ("unknown" above 64).
const char* kelvraExceptions_errorName(VmErrorCode code);

// ---- pending exception, throwing and unwinding (engine) ----
// The pending exception is word 3 of the thread's java/lang/Thread object.
void kelvraExceptions_setPending(ThreadContext* ctx, ObjectRef exception);
ObjectRef kelvraExceptions_getPending(ThreadContext* ctx);
int32_t kelvraExceptions_hasPending(ThreadContext* ctx);
ObjectRef kelvraExceptions_errorToException(ThreadContext* ctx);
VmErrorCode kelvraExceptions_setError(ThreadContext* ctx, VmErrorCode code, ObjectRef message);

[[noreturn]] void kelvraExceptions_throw(ThreadContext* ctx, ObjectRef exception);
void kelvraExceptions_throwIfPending(ThreadContext* ctx);
[[noreturn]] void kelvra_find_exception_handler(ThreadContext* ctx);
[[noreturn]] void kelvra_propagate_exception(ThreadContext* ctx);
void kelvraExceptions_popFrame(ThreadContext* ctx);
[[noreturn]] void kelvraInterpreter_athrow(ThreadContext* ctx);
ObjectRef kelvraInterpreter_pendingAsyncInterrupt(ThreadContext* ctx);
void kelvra_throwPendingAsyncInterrupt(ThreadContext* ctx);
void kelvraInterpreter_checkAsyncInterrupt(ThreadContext* ctx);
[[noreturn]] void kelvraExceptions_throwError(ThreadContext* ctx);
void kelvraExceptions_throwErrorIf(ThreadContext* ctx, int32_t flag);

[[noreturn]] void kelvra_throw_class(ThreadContext* ctx, ObjectRef exceptionClass, ObjectRef message);
[[noreturn]] void kelvra_throw_class_cause(ThreadContext* ctx, ObjectRef exceptionClass,
                                           ObjectRef message, ObjectRef cause);
// One thrower per row: (class id, name with a message argument, without, with a C text).
[[noreturn]] void kelvra_throwNullPtrExcMsg(ThreadContext* ctx, ObjectRef message);
[[noreturn]] void kelvra_throwNullPtrExc(ThreadContext* ctx);
[[noreturn]] void kelvra_throwNullPtrExccmsg(ThreadContext* ctx, const char* text);
[[noreturn]] void kelvra_throwIncompClassChangeErrMsg(ThreadContext* ctx, ObjectRef message);
[[noreturn]] void kelvra_throwIncompClassChangeErr(ThreadContext* ctx);
[[noreturn]] void kelvra_throwAbstrMethodErr(ThreadContext* ctx);
[[noreturn]] void kelvra_throwClassCastExcMsg(ThreadContext* ctx, ObjectRef message);
[[noreturn]] void kelvra_throwClassCastExc(ThreadContext* ctx);
[[noreturn]] void kelvra_throwClassNotFndExcMsg(ThreadContext* ctx, ObjectRef message);
[[noreturn]] void kelvra_throwClassNotFndExc(ThreadContext* ctx);
[[noreturn]] void kelvra_throwArrIdxOutOfBndsExcMsg(ThreadContext* ctx, ObjectRef message);
[[noreturn]] void kelvra_throwArrIdxOutOfBndsExc(ThreadContext* ctx);
[[noreturn]] void kelvra_throwIdxOutOfBndsExcMsg(ThreadContext* ctx, ObjectRef message);
[[noreturn]] void kelvra_throwIdxOutOfBndsExc(ThreadContext* ctx);
[[noreturn]] void kelvra_throwOutOfMemErr(ThreadContext* ctx);
[[noreturn]] void kelvra_throwNegArrSzExcMsg(ThreadContext* ctx, ObjectRef message);
[[noreturn]] void kelvra_throwNegArrSzExc(ThreadContext* ctx);
[[noreturn]] void kelvra_throwArithmExc(ThreadContext* ctx);
[[noreturn]] void kelvra_throwIllMonitorStateExcMsg(ThreadContext* ctx, ObjectRef message);
[[noreturn]] void kelvra_throwIllMonitorStateExc(ThreadContext* ctx);
[[noreturn]] void kelvra_throwArrStoreExc(ThreadContext* ctx);
[[noreturn]] void kelvra_throwNoClassDefFndErrMsg(ThreadContext* ctx, ObjectRef message);
[[noreturn]] void kelvra_throwNoClassDefFndErr(ThreadContext* ctx);
[[noreturn]] void kelvra_throwInterruptedExc(ThreadContext* ctx);
[[noreturn]] void kelvra_throwInternalErrMsg(ThreadContext* ctx, ObjectRef message);
[[noreturn]] void kelvra_throwInternalErr(ThreadContext* ctx);
[[noreturn]] void kelvra_throwInternalErrcmsg(ThreadContext* ctx, const char* text);
[[noreturn]] void kelvra_throwErrMsg(ThreadContext* ctx, ObjectRef message);
[[noreturn]] void kelvra_throwErr(ThreadContext* ctx);
[[noreturn]] void kelvra_throwIllArgExcMsg(ThreadContext* ctx, ObjectRef message);
[[noreturn]] void kelvra_throwIllArgExc(ThreadContext* ctx);
[[noreturn]] void kelvra_throwIllArgExccmsg(ThreadContext* ctx, const char* text);
[[noreturn]] void kelvra_throwStringIdxOutOfBndsExc(ThreadContext* ctx, int32_t index, int32_t low,
                                                    int32_t high);
[[noreturn]] void kelvra_throwIllAssgmtErr(ThreadContext* ctx);
[[noreturn]] void kelvra_throwMemAccessErr(ThreadContext* ctx);
[[noreturn]] void kelvra_throwAssertionErrMsg(ThreadContext* ctx, ObjectRef message);
// ---- end pending exception, throwing and unwinding ----
