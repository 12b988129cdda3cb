// The VM error code table, the error a thread records, and its pending exception.
#include "kelvra_exceptions.h"

#include "kelvra_classes.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_misc.h"
#include "kelvra_utf8.h"
#include "kelvra_vm.h"

namespace {

// The exception class of a code: a well-known class id (kelvra_interpreter.h); NO_CLASS for codes
// that make no exception (0 none, 17 the pending exception itself).
using ClassSlot = int32_t;
constexpr ClassSlot NO_CLASS = -1;

struct ErrorEntry {
  const char* text;
  ClassSlot cls;
};

constexpr ClassSlot INTERNAL = WK_java_lang_InternalError;
constexpr ClassSlot NO_CLASS_DEF = WK_java_lang_NoClassDefFoundError;
constexpr ClassSlot LINKAGE = WK_java_lang_LinkageError;

constexpr ErrorEntry ERROR_TABLE[VM_ERR_LAST + 1] = {
    /* 0 */ {"none", NO_CLASS},
    /* 1 */ {"unknown", INTERNAL},
    /* 2 */ {"Not enough memory", WK_java_lang_OutOfMemoryError},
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
    /* 16 */ {"Java stack overflow", WK_java_lang_StackOverflowError},
    /* 17 */ {"Java exception", NO_CLASS},
    /* 18 */ {"No main class", INTERNAL},
    /* 19 */ {"Class not found", WK_java_lang_ClassNotFoundException},
    /* 20 */ {"Incompatible class change error", WK_java_lang_IncompatibleClassChangeError},
    /* 21 */ {"Illegal access error", WK_java_lang_IllegalAccessError},
    /* 22 */ {"Class format error", WK_java_lang_ClassFormatError},
    /* 23 */ {"Unsupported class version", WK_java_lang_UnsupportedClassVersionError},
    /* 24 */ {"No class def found", NO_CLASS_DEF},
    /* 25 */ {"State of super class is ERROR", LINKAGE},
    /* 26 */ {"Class redefined", LINKAGE},
    /* 27 */ {"Class has wrong name", NO_CLASS_DEF},
    /* 28 */ {"Class circularity", WK_java_lang_ClassCircularityError},
    /* 29 */ {"Too many dynamic types, try option -large or a higher value for -numDynamicTypes", INTERNAL},
    /* 30 */ {"LINK ERROR: Could not find class referenced in constant pool", NO_CLASS_DEF},
    /* 31 */ {"LINK ERROR: Recursive link failure", LINKAGE},
    /* 32 */ {"Input/Output error", INTERNAL},
    /* 33 */ {"File not found", INTERNAL},
    /* 34 */ {"Exception in initializer", NO_CLASS_DEF},
    /* 35 */ {"Exception occurred in handler of an uncaught Java exception", INTERNAL},
    /* 36 */ {"Unknown input/output stream", INTERNAL},
    /* 37 */ {"Could not find field", WK_java_lang_NoSuchFieldError},
    /* 38 */ {"Could not find method", WK_java_lang_NoSuchMethodError},
    /* 39 */ {"Unsatisfied linkage", WK_java_lang_UnsatisfiedLinkError},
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
  if (slot == NO_CLASS) return 0;
  return kelvraInterpreter_wellKnownClass(ctx, slot);
}

VmErrorCode kelvraExceptions_setError(ThreadContext* ctx, VmErrorCode code,
                                                            ObjectRef message) {
  // A text of an earlier record must not stand beside this record's message.
  ctx->errorCMessage = nullptr;
  return record(ctx, code, message);
}

VmErrorCode kelvraExceptions_setErrorCMsg(ThreadContext* ctx, VmErrorCode code,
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

VmErrorCode kelvraExceptions_recordPending(ThreadContext* ctx) {
  return kelvraExceptions_hasPending(ctx) ? kelvraExceptions_setError(ctx, VM_ERR_EXCEPTION_PENDING, 0) : VM_OK;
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

// ---- the stack trace of a throwable ---------------------------------------------------------------

namespace {

// Frames on the value stack, in the engine's layout (kelvra_interpreter.h); a native-call frame has
// its method in the same slot.
int32_t frameLink(ThreadContext* t, int32_t frame) {
  return int32_t(uint32_t(t->valueStack[frame + FRAME_CALLER_FRAME]) & FRAME_LINK_MASK);
}
bool isInterpreterFrame(ThreadContext* t, int32_t frame) { return kelvraInterpreter_isInterpreterFrame(t, frame); }
ObjectRef frameMethod(ThreadContext* t, int32_t frame) { return ObjectRef(t->valueStack[frame + FRAME_METHOD]); }
// The caller of a frame, or no frame. A caller lies below its callee on the value stack; a link that
// does not (frame words that were never set) ends the walk instead of looping on it.
int32_t callerFrame(ThreadContext* t, int32_t frame) {
  const int32_t link = frameLink(t, frame);
  return link < frame ? link : KELVRA_NO_FRAME;
}

}  // namespace

int32_t kelvraExceptions_callerFrame(ThreadContext* t, int32_t frame) { return callerFrame(t, frame); }

namespace {

// A frame of the throwable's own construction: a constructor or fillInStackTrace of a class the
// throwable is an instance of.
bool isConstructionFrame(ThreadContext* ctx, ObjectRef throwableClass, ObjectRef method) {
  const ObjectRef declaring = kelvraGC_getObjectWord(method, METHOD_DECLARING_CLASS);
  if (declaring == 0 || !kelvraClasses_compatibleClass(ctx, throwableClass, declaring)) return false;
  ObjectRef nameHolder, descriptorHolder;
  int32_t nameIndex, descriptorIndex;
  kelvraClasses_getMemberNameAndType(ctx, method, &nameHolder, &nameIndex, &descriptorHolder, &descriptorIndex);
  return kelvraUTF8_compareCString(ctx, nameHolder, nameIndex, "<init>") == 0 ||
         kelvraUTF8_compareCString(ctx, nameHolder, nameIndex, "fillInStackTrace") == 0;
}

}  // namespace

// A frame a stack trace leaves out: a method of a class generated as an anonymous class of a host
// (a lambda's class, the method-handle machinery's forms and accessors), as a program never
// wrote it and its frames would only stand between the program's own; and the VM's entry into a
// started thread (Thread.go), so that a thread's trace ends in its run method.
bool kelvraExceptions_isHiddenFrame(const VmRecord* vm, ObjectRef method) {
  if (method == 0 || method == ObjectRef(vm->threadGo)) return true;
  const ObjectRef declaring = kelvraGC_getObjectWord(method, METHOD_DECLARING_CLASS);
  return declaring != 0 && (kelvraGC_getObjectWord(declaring, CLASS_STATE_AND_ACCESS) & ACC_KELVRA_ARRAY) == 0 &&
         kelvraGC_getObjectWord(declaring, CLASS_ELEMENT_OR_HOST) != 0;
}

int32_t kelvraExceptions_framePosition(ThreadContext* ctx, ThreadContext* frames, int32_t f) {
  if (!isInterpreterFrame(frames, f)) return -1;
  if (f == frames->frameIndex && frames->pc >= 0) {
    return frames != ctx && frames->pcBeforeInstruction != 0 ? frames->pc : frames->pc - 1;
  }
  return frames->valueStack[f + FRAME_PC_OR_LONGJMPBUF] - 3;
}

namespace {

// The native running on top of the walked thread's frames: a native called without a frame of its
// own runs while the thread's pc is -1 and its caller, an interpreter frame, is the current one;
// the caller's code slot names it (kelvra_interpreter.h). 0 when no such native runs.
ObjectRef runningNative(ThreadContext* t) {
  const int32_t frame = t->frameIndex;
  if (t->valueStack == nullptr || frame == KELVRA_NO_FRAME || t->pc >= 0 || !isInterpreterFrame(t, frame)) return 0;
  const ObjectRef method = ObjectRef(t->valueStack[frame + FRAME_CODE]);
  return method != 0 && (kelvraGC_getObjectWord(method, METHOD_FLAGS) & METHOD_ACC_NATIVE) != 0 ? method : 0;
}

// An array for the trace: through the engine with the array class once it is known.
ObjectRef traceArray(ThreadContext* ctx, ObjectRef arrayClass, int32_t length, bool references) {
  if (arrayClass != 0) return kelvraInterpreter_allocSimpleArrayNoThrow(ctx, length, arrayClass);
  return references ? kelvraGC_allocRefArray(ctx, length) : kelvraGC_allocArray32(ctx, length);
}

}  // namespace

void kelvraExceptions_fillInStackTrace(ThreadContext* ctx, ThreadContext* frames, ObjectRef throwable) {
  VmRecord* vm = ctx->vm;
  kelvraGC_saveLocal(ctx, throwable);
  const ObjectRef throwableClass = kelvraGC_getObjectWord(throwable, OBJ_CLASS_WORD);
  // 1. Skip the frames of the throwable's own construction, a running native's first; another
  // thread's frames all count. A context without a value stack (early start-up) has no frames.
  // Another thread may be entering the monitor of a synchronized method it calls (from bytecode
  // or from a native): that method stands on top, at its start.
  ObjectRef native = runningNative(frames);
  ObjectRef entering = frames != ctx ? frames->enteringMethod : 0;
  int32_t first = frames->valueStack != nullptr ? frames->frameIndex : KELVRA_NO_FRAME;
  if (frames == ctx) {
    if (native != 0 && isConstructionFrame(ctx, throwableClass, native)) native = 0;
    if (native == 0) {
      while (first != KELVRA_NO_FRAME && frameMethod(frames, first) != 0 &&
             isConstructionFrame(ctx, throwableClass, frameMethod(frames, first))) {
        first = callerFrame(frames, first);
      }
    }
  }
  if (kelvraExceptions_isHiddenFrame(vm, native)) native = 0;
  if (kelvraExceptions_isHiddenFrame(vm, entering)) entering = 0;
  // 2. Count the frames a trace shows from there on.
  int32_t count = (entering != 0 ? 1 : 0) + (native != 0 ? 1 : 0);
  for (int32_t f = first; f != KELVRA_NO_FRAME; f = callerFrame(frames, f)) {
    if (!kelvraExceptions_isHiddenFrame(vm, frameMethod(frames, f))) count++;
  }
  // 3. The arrays; a throwable keeps the arrays it has when new ones cannot be made.
  const ObjectRef methods = traceArray(ctx, vm->wkClass_array_java_lang_Object, count, true);
  if (methods != 0) kelvraGC_setObjectRefWord(ctx, throwable, THROWABLE_BACKTRACE_WORD, methods);
  const ObjectRef positions = traceArray(ctx, vm->primitiveArrayClasses[TYPE_ID_INT], count, false);
  if (positions != 0) kelvraGC_setObjectRefWord(ctx, throwable, THROWABLE_PC_TRACE_WORD, positions);
  const ObjectRef methodArray = kelvraGC_getObjectWord(throwable, THROWABLE_BACKTRACE_WORD);
  const ObjectRef positionArray = kelvraGC_getObjectWord(throwable, THROWABLE_PC_TRACE_WORD);
  const int32_t methodLength = methodArray != 0 ? kelvraGC_arrayLength(methodArray) : 0;
  const int32_t positionLength = positionArray != 0 ? kelvraGC_arrayLength(positionArray) : 0;
  // 4. The kept frames, innermost first (a native's without a position). The current frame's
  // position lies inside the instruction it runs, pc being past that instruction's opcode; another
  // thread's may be pc itself (ThreadContext::pcBeforeInstruction).
  int32_t i = 0;
  const ObjectRef tops[2] = {entering, native};
  for (int32_t k = 0; k < 2; k++) {
    if (tops[k] == 0) continue;
    if (i < methodLength) kelvraGC_SetRefArray(ctx, methodArray, i, tops[k]);
    if (i < positionLength) kelvraGC_SetArray32(positionArray, i, k == 0 ? 0 : -1);
    i++;
  }
  for (int32_t f = first; f != KELVRA_NO_FRAME; f = callerFrame(frames, f)) {
    kelvraGC_pollSyncPoint(ctx);
    const ObjectRef method = frameMethod(frames, f);
    if (kelvraExceptions_isHiddenFrame(vm, method)) continue;
    const int32_t position = kelvraExceptions_framePosition(ctx, frames, f);
    if (i < methodLength) kelvraGC_SetRefArray(ctx, methodArray, i, method);
    if (i < positionLength) kelvraGC_SetArray32(positionArray, i, position);
    i++;
  }
  // 5. Elements of a longer array that was kept are cleared.
  for (int32_t k = i; k < methodLength; k++) {
    kelvraGC_pollSyncPoint(ctx);
    kelvraGC_SetRefArray(ctx, methodArray, k, 0);
  }
  kelvraGC_releaseLocal(ctx);
}
