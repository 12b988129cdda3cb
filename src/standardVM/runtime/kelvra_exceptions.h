// VM error codes, the error a thread records, pending exceptions, and the throw family.
//
// A runtime function that fails records a VmErrorCode in its thread (with an optional message) and
// returns it; the caller turns the recorded error into a Java exception and throws it. The pending
// exception of a thread is word 3 of its java.lang.Thread object, the recorded Java message word 6.
#pragma once

#include <cstdint>

#include "kelvra_types.h"

// ---- the code table -------------------------------------------------------------------------------
constexpr VmErrorCode VM_ERR_NONE = 0;
constexpr VmErrorCode VM_ERR_UNKNOWN = 1;
constexpr VmErrorCode VM_ERR_INVALID_ARGUMENT = 6;
constexpr VmErrorCode VM_ERR_INIT_CLASSES = 8;
constexpr VmErrorCode VM_ERR_CLASS_NOT_FOUND = 19;
constexpr VmErrorCode VM_ERR_INCOMPATIBLE_CLASS_CHANGE = 20;
constexpr VmErrorCode VM_ERR_ILLEGAL_ACCESS = 21;
constexpr VmErrorCode VM_ERR_CLASS_FORMAT = 22;
constexpr VmErrorCode VM_ERR_UNSUPPORTED_VERSION = 23;
constexpr VmErrorCode VM_ERR_NO_CLASS_DEF_FOUND = 24;
constexpr VmErrorCode VM_ERR_SUPER_CLASS_ERROR = 25;
constexpr VmErrorCode VM_ERR_CLASS_REDEFINED = 26;
constexpr VmErrorCode VM_ERR_WRONG_NAME = 27;
constexpr VmErrorCode VM_ERR_CLASS_CIRCULARITY = 28;
constexpr VmErrorCode VM_ERR_EXCEPTION_IN_INITIALIZER = 34;
constexpr VmErrorCode VM_ERR_NO_SUCH_FIELD = 37;
constexpr VmErrorCode VM_ERR_NO_SUCH_METHOD = 38;
constexpr VmErrorCode VM_ERR_UNSATISFIED_LINK = 39;
constexpr VmErrorCode VM_ERR_ENTER_MONITOR = 62;
constexpr VmErrorCode VM_ERR_EXIT_MONITOR = 63;
constexpr VmErrorCode VM_ERR_LAST = 64;

// Words of the objects the error record uses.
constexpr int32_t THREAD_PENDING_EXCEPTION_WORD = 3;   // java/lang/Thread.pendingException
constexpr int32_t THREAD_ERROR_MESSAGE_WORD = 6;       // java/lang/Thread.detailErrorMsg
constexpr int32_t THROWABLE_BACKTRACE_WORD = 3;        // Object[] of MethodRecords
constexpr int32_t THROWABLE_DETAIL_MESSAGE_WORD = 4;
constexpr int32_t THROWABLE_PC_TRACE_WORD = 5;         // int[] of bytecode positions
constexpr int32_t THROWABLE_CAUSE_WORD = 6;

// The text of a code ("unknown" above 64).
const char* kelvraExceptions_errorName(VmErrorCode code);
// The well-known exception class a code maps to (InternalError for every code without a class of
// its own, also above 64); 0 for codes 0 and 17 and while the class slot is still empty.
ObjectRef kelvraExceptions_errorClass(ThreadContext* ctx, VmErrorCode code);

// ---- the recorded error ---------------------------------------------------------------------------
// Records the code and, once the thread has its collector record and Thread object, the Java
// message; code 0 also clears the message, the text and the pending exception. -> the code.
VmErrorCode kelvraExceptions_setError(ThreadContext* ctx, VmErrorCode code, ObjectRef message);
// Keeps the text as the error text and, once the thread has its Thread object, records a Java copy
// of it as the message. -> the code.
VmErrorCode kelvraExceptions_setErrorCMsg(ThreadContext* ctx, VmErrorCode code, const char* text);
// setError with code 0. -> 0.
VmErrorCode kelvraExceptions_clearError(ThreadContext* ctx);
// After a Java call: records code 17 (the pending exception stays pending) when the call left an
// exception pending. -> 17, or 0 with nothing recorded.
VmErrorCode kelvraExceptions_recordPending(ThreadContext* ctx);
// The recorded Java message (0 when none or while the thread has no Thread object).
ObjectRef kelvraExceptions_errorMessage(ThreadContext* ctx);
// A new exception of the code's class with the recorded Java message; 0 for codes 0 and 17 and
// while the class is not known.
ObjectRef kelvraExceptions_newErrorException(ThreadContext* ctx, VmErrorCode code);
// The exception to throw for the recorded error: the pending exception for code 17, otherwise a new
// exception of the code's class whose cause is the exception pending now. The error and the pending
// exception are cleared. 0 when no exception could be made.
ObjectRef kelvraExceptions_errorToException(ThreadContext* ctx);

// ---- the pending exception ------------------------------------------------------------------------
void kelvraExceptions_setPending(ThreadContext* ctx, ObjectRef exception);
ObjectRef kelvraExceptions_getPending(ThreadContext* ctx);
int32_t kelvraExceptions_hasPending(ThreadContext* ctx);

// ---- stack traces ------------------------------------------------------------------------------
// Records the frames of `frames` in the throwable (word 3 methods, word 5 positions), skipping the
// frames of its own constructors and fillInStackTrace; allocation uses ctx. A throwable keeps the
// arrays it has when new ones cannot be made.
void kelvraExceptions_fillInStackTrace(ThreadContext* ctx, ThreadContext* frames, ObjectRef throwable);
// The caller of a frame on the thread's value stack (an interpreter or a native-call frame), or
// KELVRA_NO_FRAME; a link that does not lead down the stack ends the chain.
int32_t kelvraExceptions_callerFrame(ThreadContext* t, int32_t frame);
// Whether a stack trace leaves out a frame of the method: a lambda's or another hidden class's, or
// the VM's entry into a started thread.
bool kelvraExceptions_isHiddenFrame(const VmRecord* vm, ObjectRef method);
// The code position a stack trace shows for frame f of thread `frames` walked by ctx: inside the
// instruction under way (the current frame) or the call (a caller); -1 for a native-call frame.
int32_t kelvraExceptions_framePosition(ThreadContext* ctx, ThreadContext* frames, int32_t f);

// ---- reports (the execution engine) -----------------------------------------------------------------
void kelvraExceptions_printStackTrace(ThreadContext* ctx, ObjectRef throwable);
void kelvraExceptions_printError(ThreadContext* ctx, const char* prefix);

// ---- throwing (the execution engine; none of these returns) ---------------------------------------
[[noreturn]] void kelvraExceptions_throw(ThreadContext* ctx, ObjectRef exception);
[[noreturn]] void kelvraExceptions_throwError(ThreadContext* ctx);
// Throws what a runtime function's error code stands for: the pending exception for code 17, else
// the recorded error (recorded first when another code is recorded).
[[noreturn]] void kelvraExceptions_throwCode(ThreadContext* ctx, VmErrorCode code);
[[noreturn]] void kelvraExceptions_clearPendingAndThrow(ThreadContext* ctx, ObjectRef exception);
[[noreturn]] void kelvra_throw_class(ThreadContext* ctx, ObjectRef cls, ObjectRef message);
// Throws a new instance of the well-known class (WK_ id) with the message; the message stays a local
// root while a class first asked for is built.
[[noreturn]] void kelvra_throw_wellknown(ThreadContext* ctx, int32_t id, ObjectRef message);
[[noreturn]] void kelvra_throw_class_cause(ThreadContext* ctx, ObjectRef cls, ObjectRef message,
                                           ObjectRef cause);
[[noreturn]] void kelvra_throwInternalErrMsg(ThreadContext* ctx, ObjectRef message);
[[noreturn]] void kelvra_throwNullPtrExcMsg(ThreadContext* ctx, ObjectRef message);
[[noreturn]] void kelvra_throwInternalErrcmsg(ThreadContext* ctx, const char* text);
[[noreturn]] void kelvra_throwIllArgExccmsg(ThreadContext* ctx, const char* text);
[[noreturn]] void kelvra_throwNullPtrExccmsg(ThreadContext* ctx, const char* text);
[[noreturn]] void kelvra_throwOutOfMemErr(ThreadContext* ctx);

// ---- throwing and unwinding (engine) ----
void kelvraExceptions_throwIfPending(ThreadContext* ctx);
[[noreturn]] void kelvra_find_exception_handler(ThreadContext* ctx);
[[noreturn]] void kelvra_propagate_exception(ThreadContext* ctx);
void kelvraExceptions_popFrame(ThreadContext* ctx);
[[noreturn]] void kelvraInterpreter_athrow(ThreadContext* ctx);
ObjectRef kelvraInterpreter_pendingAsyncInterrupt(ThreadContext* ctx);
void kelvra_throwPendingAsyncInterrupt(ThreadContext* ctx);
// Throws the pending asynchronous interruption where one may be delivered, as an exception of the
// instruction about to run (pc).
void kelvraInterpreter_checkAsyncInterrupt(ThreadContext* ctx);
// Throws (and clears) the Throwable that Thread.stop left for the current thread, if any. The loop
// head passes atInstruction: the pc is the start of the instruction about to run, and the handler
// search must see that instruction's ranges (it looks at pc - 1, the end of a throwing instruction).
void kelvraExceptions_throwStopRequest(ThreadContext* ctx, bool atInstruction = false);
// Makes a thread whose Thread object holds a Throwable of Thread.stop leave its interpreter loop
// at the next safe point (a taken branch, call or return) and throw it there.
void kelvraExceptions_requestStop(ThreadContext* c, ObjectRef thread);
void kelvraExceptions_throwErrorIf(ThreadContext* ctx, int32_t flag);
// The throw family (with a message String, without one); the rest are declared above.
[[noreturn]] void kelvra_throwNullPtrExc(ThreadContext* ctx);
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
[[noreturn]] void kelvra_throwNegArrSzExcMsg(ThreadContext* ctx, ObjectRef message);
[[noreturn]] void kelvra_throwNegArrSzExc(ThreadContext* ctx);
[[noreturn]] void kelvra_throwArithmExc(ThreadContext* ctx);
[[noreturn]] void kelvra_throwIllMonitorStateExcMsg(ThreadContext* ctx, ObjectRef message);
[[noreturn]] void kelvra_throwIllMonitorStateExc(ThreadContext* ctx);
[[noreturn]] void kelvra_throwArrStoreExc(ThreadContext* ctx);
[[noreturn]] void kelvra_throwNoClassDefFndErrMsg(ThreadContext* ctx, ObjectRef message);
[[noreturn]] void kelvra_throwNoClassDefFndErr(ThreadContext* ctx);
[[noreturn]] void kelvra_throwInterruptedExc(ThreadContext* ctx);
[[noreturn]] void kelvra_throwInternalErr(ThreadContext* ctx);
[[noreturn]] void kelvra_throwErrMsg(ThreadContext* ctx, ObjectRef message);
[[noreturn]] void kelvra_throwErr(ThreadContext* ctx);
[[noreturn]] void kelvra_throwIllArgExcMsg(ThreadContext* ctx, ObjectRef message);
[[noreturn]] void kelvra_throwIllArgExc(ThreadContext* ctx);
[[noreturn]] void kelvra_throwStringIdxOutOfBndsExc(ThreadContext* ctx, int32_t index, int32_t low,
                                                    int32_t high);
[[noreturn]] void kelvra_throwIllAssgmtErr(ThreadContext* ctx);
[[noreturn]] void kelvra_throwMemAccessErr(ThreadContext* ctx);
[[noreturn]] void kelvra_throwAssertionErrMsg(ThreadContext* ctx, ObjectRef message);
// Prints "%C" and, with a message, ": %J" on standard error.
void kelvraExceptions_printThrowable(ThreadContext* ctx, ObjectRef throwable);
// ---- end throwing and unwinding ----
