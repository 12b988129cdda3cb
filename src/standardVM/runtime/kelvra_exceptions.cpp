// The VM error code table, the error a thread records, and its pending exception.
#include "kelvra_exceptions.h"

#include "kelvra_classes.h"
#include "kelvra_gc.h"
#include "kelvra_misc.h"
#include "kelvra_vm.h"

namespace {

// The exception class slot of a code: a pointer to the VmRecord's well-known class slot; null for
// codes that make no exception (0 none, 17 the pending exception itself).
using ClassSlot = ObjectRef VmRecord::*;

struct ErrorEntry {
  const char* text;
  ClassSlot cls;
};

constexpr ClassSlot INTERNAL = &VmRecord::wkClass_java_lang_InternalError;
constexpr ClassSlot NO_CLASS_DEF = &VmRecord::wkClass_java_lang_NoClassDefFoundError;
constexpr ClassSlot LINKAGE = &VmRecord::wkClass_java_lang_LinkageError;

constexpr ErrorEntry ERROR_TABLE[VM_ERR_LAST + 1] = {
    /* 0 */ {"none", nullptr},
    /* 1 */ {"unknown", INTERNAL},
    /* 2 */ {"Not enough memory", &VmRecord::wkClass_java_lang_OutOfMemoryError},
    /* 3 */ {"Initializing native code failed", INTERNAL},
    /* 4 */ {"ROM init error", INTERNAL},
    /* 5 */ {"Initializing arguments failed", INTERNAL},
    /* 6 */ {"Invalid argument", INTERNAL},
    /* 7 */ {"Initializing profiling failed", INTERNAL},
    /* 8 */ {"Initializing classes failed", INTERNAL},
    /* 9 */ {"Initializing VM scheduler failed", INTERNAL},
    /* 10 */ {"Initializing VM exit signal failed", INTERNAL},
    /* 11 */ {"C stack overflow", INTERNAL},
    /* 12 */ {"Failed to start sync thread", INTERNAL},
    /* 13 */ {"Failed to start VM thread", INTERNAL},
    /* 14 */ {"Failed to terminate sync thread", INTERNAL},
    /* 15 */ {"Failed to terminate VM thread", INTERNAL},
    /* 16 */ {"Java stack overflow", &VmRecord::wkClass_java_lang_StackOverflowError},
    /* 17 */ {"Java exception", nullptr},
    /* 18 */ {"No main class", INTERNAL},
    /* 19 */ {"Class not found", &VmRecord::wkClass_java_lang_ClassNotFoundException},
    /* 20 */ {"Incompatible class change error", &VmRecord::wkClass_java_lang_IncompatibleClassChangeError},
    /* 21 */ {"Illegal access error", &VmRecord::wkClass_java_lang_IllegalAccessError},
    /* 22 */ {"Class format error", &VmRecord::wkClass_java_lang_ClassFormatError},
    /* 23 */ {"Unsupported class version", &VmRecord::wkClass_java_lang_UnsupportedClassVersionError},
    /* 24 */ {"No class def found", NO_CLASS_DEF},
    /* 25 */ {"State of super class is ERROR", LINKAGE},
    /* 26 */ {"Class redefined", LINKAGE},
    /* 27 */ {"Class has wrong name", NO_CLASS_DEF},
    /* 28 */ {"Class circularity", &VmRecord::wkClass_java_lang_ClassCircularityError},
    /* 29 */ {"Too many dynamic types, try option -large or a higher value for -numDynamicTypes", INTERNAL},
    /* 30 */ {"LINK ERROR: Could not find class referenced in constant pool", NO_CLASS_DEF},
    /* 31 */ {"LINK ERROR: Recursive link failure", LINKAGE},
    /* 32 */ {"Input/Output error", INTERNAL},
    /* 33 */ {"File not found", INTERNAL},
    /* 34 */ {"Exception in initializer", NO_CLASS_DEF},
    /* 35 */ {"Exception occurred in handler of an uncaught Java exception", INTERNAL},
    /* 36 */ {"Unknown input/output stream", INTERNAL},
    /* 37 */ {"Could not find field", &VmRecord::wkClass_java_lang_NoSuchFieldError},
    /* 38 */ {"Could not find method", &VmRecord::wkClass_java_lang_NoSuchMethodError},
    /* 39 */ {"Unsatisfied linkage", &VmRecord::wkClass_java_lang_UnsatisfiedLinkError},
    /* 40 */ {"Global Java strings are not sorted", INTERNAL},
    /* 41 */ {"Illegal byte code", INTERNAL},
    /* 42 */ {"Unknown Java type", INTERNAL},
    /* 43 */ {"Error while creating Java thread object of type java.lang.Thread", INTERNAL},
    /* 44 */ {"Initializing compiled code failed", INTERNAL},
    /* 45 */ {"Fatal error occurred in JNI code", INTERNAL},
    /* 46 */ {"Attaching Java thread to native thread failed", INTERNAL},
    /* 47 */ {"Tried to use a thread that is not in state UNUSED or UNUSED_AND_SLEEPING", INTERNAL},
    /* 48 */ {"Native method did not clean up Java stack properly", INTERNAL},
    /* 49 */ {"Tried to get data from empty scope stack", INTERNAL},
    /* 50 */ {"Unaligned block in compiled code", INTERNAL},
    /* 51 */ {"Accessed block in compiled code is outside of heap memory", INTERNAL},
    /* 52 */ {"Accessed block in compiled code is NULL", INTERNAL},
    /* 53 */ {"Block index in compiled code is out of range", INTERNAL},
    /* 54 */ {"Accessed block in compiled code must be a reference", INTERNAL},
    /* 55 */ {"Accessed block in compiled code must not be a reference", INTERNAL},
    /* 56 */ {"system failure", INTERNAL},
    /* 57 */ {"No running thread", INTERNAL},
    /* 58 */ {"Unexcepted terminatation of VM", INTERNAL},
    /* 59 */ {"Terminating thread", INTERNAL},
    /* 60 */ {"Error in JVMTI", INTERNAL},
    /* 61 */ {"UTF-8 data is either broken or contains chars that do not fit in 16bit", INTERNAL},
    /* 62 */ {"Enter monitor failed", INTERNAL},
    /* 63 */ {"Exit monitor failed", INTERNAL},
    /* 64 */ {"", INTERNAL},
};
static_assert(sizeof(ERROR_TABLE) / sizeof(ERROR_TABLE[0]) == 65, "65 error texts, codes 0 to 64");

bool validCode(VmErrorCode code) { return code >= 0 && code <= VM_ERR_LAST; }

// The thread's Java Thread object, once the thread has its collector record and that object.
ObjectRef threadObjectOf(ThreadContext* ctx) {
  return ctx->gcRecord != nullptr ? ctx->threadObject : 0;
}

// Records code and message; code 0 clears the message, the text and the pending exception.
VmErrorCode record(ThreadContext* ctx, VmErrorCode code, ObjectRef message) {
  ctx->errorCode = code;
  const ObjectRef thread = threadObjectOf(ctx);
  if (code == VM_OK) {
    ctx->errorCMessage = nullptr;
    if (thread != 0) {
      kelvraGC_setObjectRefWord(ctx, thread, THREAD_ERROR_MESSAGE_WORD, 0);
      kelvraGC_setObjectRefWord(ctx, thread, THREAD_PENDING_EXCEPTION_WORD, 0);
    }
    return code;
  }
  if (thread != 0) kelvraGC_setObjectRefWord(ctx, thread, THREAD_ERROR_MESSAGE_WORD, message);
  return code;
}

}  // namespace

const char* kelvraExceptions_errorName(VmErrorCode code) {
  return validCode(code) ? ERROR_TABLE[code].text : "unknown";
}

ObjectRef kelvraExceptions_errorClass(ThreadContext* ctx, VmErrorCode code) {
  const ClassSlot slot = validCode(code) ? ERROR_TABLE[code].cls : INTERNAL;
  if (slot == nullptr) return 0;
  return ctx->vm->*slot;
}

// setError and setErrorCMsg are weak only because unit tests of other modules bring recording
// stand-ins of them; no other definition exists in the runtime.
__attribute__((weak)) VmErrorCode kelvraExceptions_setError(ThreadContext* ctx, VmErrorCode code,
                                                            ObjectRef message) {
  // A text of an earlier record must not stand beside this record's message.
  ctx->errorCMessage = nullptr;
  return record(ctx, code, message);
}

__attribute__((weak)) VmErrorCode kelvraExceptions_setErrorCMsg(ThreadContext* ctx, VmErrorCode code,
                                                                const char* text) {
  ObjectRef message = 0;
  if (code != VM_OK && text != nullptr && threadObjectOf(ctx) != 0) {
    // The text is copied literally: a '%' in it is not a conversion.
    message = kelvraMisc_createJavaString(ctx, "%s", text);
  }
  VmErrorCode result = record(ctx, code, message);
  ctx->errorCMessage = code != VM_OK ? text : nullptr;
  return result;
}

VmErrorCode kelvraExceptions_clearError(ThreadContext* ctx) {
  return kelvraExceptions_setError(ctx, VM_OK, 0);
}

ObjectRef kelvraExceptions_errorMessage(ThreadContext* ctx) {
  const ObjectRef thread = threadObjectOf(ctx);
  return thread != 0 ? kelvraGC_getObjectWord(thread, THREAD_ERROR_MESSAGE_WORD) : 0;
}

ObjectRef kelvraExceptions_newErrorException(ThreadContext* ctx, VmErrorCode code) {
  if (code == VM_OK || code == VM_ERR_EXCEPTION_PENDING) return 0;
  const ObjectRef cls = kelvraExceptions_errorClass(ctx, code);
  if (cls == 0) return 0;
  return kelvraClasses_newException(ctx, cls, kelvraExceptions_errorMessage(ctx));
}

ObjectRef kelvraExceptions_errorToException(ThreadContext* ctx) {
  const VmErrorCode code = ctx->errorCode;
  const ObjectRef pending = kelvraExceptions_getPending(ctx);
  ObjectRef result;
  if (code == VM_ERR_EXCEPTION_PENDING) {
    result = pending;
  } else {
    result = kelvraExceptions_newErrorException(ctx, code);
    if (result != 0 && pending != 0) {
      kelvraGC_setObjectRefWord(ctx, result, THROWABLE_CAUSE_WORD, pending);
    }
  }
  kelvraExceptions_clearError(ctx);
  return result;
}

void kelvraExceptions_setPending(ThreadContext* ctx, ObjectRef exception) {
  const ObjectRef thread = threadObjectOf(ctx);
  if (thread != 0) kelvraGC_setObjectRefWord(ctx, thread, THREAD_PENDING_EXCEPTION_WORD, exception);
}

ObjectRef kelvraExceptions_getPending(ThreadContext* ctx) {
  const ObjectRef thread = threadObjectOf(ctx);
  return thread != 0 ? kelvraGC_getObjectWord(thread, THREAD_PENDING_EXCEPTION_WORD) : 0;
}

int32_t kelvraExceptions_hasPending(ThreadContext* ctx) {
  return kelvraExceptions_getPending(ctx) != 0 ? 1 : 0;
}
