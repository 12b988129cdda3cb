// The natives of java/lang/Throwable: recording the current thread's frames (the engine's walk,
// kelvraExceptions_fillInStackTrace) and turning a recorded frame into a StackTraceElement.
#include "kelvra_classes.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_misc.h"
#include "kelvra_utf8.h"
#include "kelvra_vm.h"

namespace {

constexpr uint32_t kNoSourceFile = 0xFFFFFFFFu;

// The recorded frames: the backtrace's leading methods. A backtrace kept from an earlier recording
// when new arrays could not be made ends with cleared elements, which are not frames.
int32_t recordedDepth(ObjectRef throwable) {
  const ObjectRef methods = kelvraGC_getObjectWord(throwable, THROWABLE_BACKTRACE_WORD);
  if (methods == 0) return 0;
  const int32_t n = kelvraGC_arrayLength(methods);
  int32_t depth = 0;
  while (depth < n && kelvraGC_GetRefArray(methods, depth) != 0) depth++;
  return depth;
}

// The line of frame i: -2 in a native method, -1 without a recorded position, else the method's
// line of that position (-1 when it has no line table).
int32_t lineOfFrame(ObjectRef throwable, ObjectRef method, int32_t i) {
  if ((kelvraGC_getObjectWord(method, METHOD_FLAGS) & METHOD_ACC_NATIVE) != 0) return -2;
  const ObjectRef positions = kelvraGC_getObjectWord(throwable, THROWABLE_PC_TRACE_WORD);
  if (positions == 0 || i >= kelvraGC_arrayLength(positions)) return -1;
  return kelvraMisc_lineNumberOf(method, kelvraGC_GetArray32(positions, i));
}

// Pushes a new string as a call argument; no string (memory exhausted) throws OutOfMemoryError.
void pushString(ThreadContext* ctx, ObjectRef string, bool required) {
  if (string == 0 && required) kelvra_throwOutOfMemErr(ctx);
  kelvraOperandStack::pushRef(ctx, string);
}

}  // namespace

extern "C" {

ObjectRef Kvl_java_lang_Throwable_fillInStackTrace(ThreadContext* ctx, ObjectRef self, int32_t unused) {
  (void)unused;
  kelvraExceptions_fillInStackTrace(ctx, ctx, self);
  return self;
}

int32_t Kvl_java_lang_Throwable_getStackTraceDepth(ThreadContext* ctx, ObjectRef self) {
  (void)ctx;
  return recordedDepth(self);
}

ObjectRef Kvl_java_lang_Throwable_getStackTraceElement(ThreadContext* ctx, ObjectRef self, int32_t i) {
  const int32_t depth = recordedDepth(self);
  if (i < 0 || i >= depth) {
    kelvra_throwIdxOutOfBndsExcMsg(
        ctx, kelvraMisc_createJavaString(ctx, "stack trace index %d for stack trace depth %d", i, depth));
  }
  VmRecord* vm = ctx->vm;
  const ObjectRef elementClass = vm->wkClass_java_lang_StackTraceElement;
  const ObjectRef constructor = vm->wkMethod_StackTraceElement_init;
  if (elementClass == 0 || constructor == 0) kelvra_throwInternalErrcmsg(ctx, "StackTraceElement is not known");
  kelvraGC_saveLocal(ctx, self);
  kelvraInterpreter_ensureClassInitialized(ctx, elementClass, ctx->pc);
  const ObjectRef element = kelvra_allocJavaObjectOrThrow(ctx, elementClass);
  kelvraGC_saveLocal(ctx, element);   // stays below the call's arguments until the result is taken
  const ObjectRef method = kelvraGC_GetRefArray(kelvraGC_getObjectWord(self, THROWABLE_BACKTRACE_WORD), i);
  const ObjectRef declaring = kelvraGC_getObjectWord(method, METHOD_DECLARING_CLASS);
  kelvraOperandStack::pushRef(ctx, element);
  pushString(ctx, kelvraClasses_getClassNameString(ctx, declaring), true);
  pushString(ctx, kelvraUTF8_memberNameString(ctx, method), true);
  const uint32_t sourceFile = kelvraGC_getObjectWord(declaring, CLASS_SOURCE_FILE_INDEX);
  pushString(ctx,
             sourceFile == kNoSourceFile
                 ? 0
                 : kelvraClasses_newStringFromUtf8(ctx, ObjectRef(kelvraGC_getObjectWord(declaring, CLASS_CPOOL_DATA)),
                                                   int32_t(sourceFile), nullptr, 0, -1),
             sourceFile != kNoSourceFile);
  kelvraOperandStack::pushInt(ctx, lineOfFrame(self, method, i));
  kelvraInterpreter_callFromCompiled(ctx, constructor);
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  return element;
}

}  // extern "C"
