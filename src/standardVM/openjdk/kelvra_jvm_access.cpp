// The jvm.h access-control functions: privileged actions (the privileged bit of the native-call
// frame of AccessController.doPrivileged and the saved privileged context above it), the
// access-control context of the stack (the domains of the frames inside the innermost privileged
// action and of the frame that called it) and the inherited context of the thread.
//
// The Java calls they make (Class.getProtectionDomain0, the action's run, the constructors) run in
// the VM through the interpreter with the exception left pending, as the JNI call functions do.
// Objects handed back to the class library's natives are fresh or otherwise unreachable, so they
// are returned as local references of the native's frame, which keep them alive until the native
// call has taken its result.
#include "kelvra_classes.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_jni.h"
#include "kelvra_jvm_stack.h"
#include "kelvra_vm.h"

using kelvraOperandStack::pushInt;
using kelvraOperandStack::pushRef;

namespace {

// Instance words of the well-known fields.
#define KELVRA_WK_FIELD(classId, id, name, desc, word) [[maybe_unused]] constexpr int32_t kWord_##id = word;
#include "kelvra_wellknown.def"

int32_t innermostFrame(ThreadContext* t) { return t->valueStack != nullptr ? t->frameIndex : KELVRA_NO_FRAME; }
ObjectRef frameMethod(ThreadContext* t, int32_t frame) { return ObjectRef(t->valueStack[frame + FRAME_METHOD]); }
bool isPrivilegedFrame(ThreadContext* t, int32_t frame) {
  return (uint32_t(t->valueStack[frame + FRAME_CALLER_FRAME]) & KELVRA_FRAME_LINK_PRIVILEGED) != 0;
}
void setPrivileged(ThreadContext* t, int32_t frame, bool on) {
  uint32_t link = uint32_t(t->valueStack[frame + FRAME_CALLER_FRAME]);
  link = on ? (link | KELVRA_FRAME_LINK_PRIVILEGED) : (link & ~KELVRA_FRAME_LINK_PRIVILEGED);
  t->valueStack[frame + FRAME_CALLER_FRAME] = int32_t(link);
}
// The context saved by the privileged frame's JVM_DoPrivileged: the slot privilegedFrame names when
// it lies above the frame.
ObjectRef privilegedContextOf(ThreadContext* t, int32_t frame) {
  const int32_t slot = t->privilegedFrame;
  return slot > frame && slot < t->stackTop ? t->refTags[slot] : 0;
}

jobject handleOf(ObjectRef r) { return static_cast<jobject>(kelvraJNIutil_IndexToHandle(r)); }
ObjectRef refOf(ThreadContext* t, jobject handle) { return kelvraJNI_handleToRef(t, handle); }
// A local reference of the current native frame (in the VM).
jobject localOf(ThreadContext* t, ObjectRef r) { return handleOf(r == 0 ? 0 : kelvraJNIutil_CreateLocalRef(t, r)); }

// Runs the method with the receiver and the reference arguments (in the VM); the reference result,
// or 0 with the exception pending. A missing method (0) makes an AbstractMethodError pending.
ObjectRef callMethod(ThreadContext* t, ObjectRef method, ObjectRef receiver, ObjectRef a = 0, bool hasA = false,
                     int32_t b = 0, bool hasB = false) {
  if (method == 0) {
    kelvraExceptions_setPending(t, kelvraClasses_newException(t, kelvraInterpreter_wellKnownClass(t, WK_java_lang_AbstractMethodError), 0));
    return 0;
  }
  const int32_t base = t->stackTop;
  pushRef(t, receiver);
  if (hasA) pushRef(t, a);
  if (hasB) pushInt(t, b);
  kelvraInterpreter_call(t, method);
  ObjectRef result = 0;
  if (kelvraExceptions_hasPending(t) == 0 && t->stackTop == base + 1) result = ObjectRef(t->valueStack[base]);
  for (int32_t s = base; s < t->stackTop; s++) t->refTags[s] = 0;
  t->stackTop = base;
  return result;
}

// A new object of the class made by the constructor with the arguments (in the VM); 0 with the
// exception pending when it could not be made.
ObjectRef newObject(ThreadContext* t, ObjectRef cls, ObjectRef constructor, ObjectRef a, bool hasB, int32_t b) {
  const ObjectRef object = kelvraInterpreter_allocJavaObject(t, cls);
  if (object == 0) {
    kelvraExceptions_setPending(t, kelvraClasses_newException(t, t->vm->wkClass_java_lang_OutOfMemoryError, 0));
    return 0;
  }
  kelvraGC_saveLocal(t, object);
  callMethod(t, constructor, object, a, true, b, hasB);
  kelvraGC_releaseLocal(t);
  return kelvraExceptions_hasPending(t) != 0 ? 0 : object;
}

}  // namespace

void kelvraCompat_walkFrames(JNIEnv* env, KelvraFrameCallback callback, void* data) {
  ThreadContext* t = kelvraJNI_context(env);
  kelvraJNI_enterVM(t);
  // The caller of a privileged frame (the code that called doPrivileged) is the last frame walked:
  // its own domain still limits what the privileged action may do.
  bool lastFrame = false;
  for (int32_t f = innermostFrame(t); f != KELVRA_NO_FRAME; f = kelvraExceptions_callerFrame(t, f)) {
    const ObjectRef method = frameMethod(t, f);
    if (method == 0) continue;
    const bool privileged = !lastFrame && isPrivilegedFrame(t, f);
    const ObjectRef context = privileged ? privilegedContextOf(t, f) : 0;
    const ObjectRef cls = ObjectRef(kelvraGC_getObjectWord(method, METHOD_DECLARING_CLASS));
    const ObjectRef domain = callMethod(t, t->vm->wkMethod_Class_getProtectionDomain0, cls);
    if (kelvraExceptions_hasPending(t) != 0) break;
    if (domain != 0 || privileged) {
      jobject domainHandle = localOf(t, domain);
      jobject contextHandle = localOf(t, context);
      kelvraJNI_leaveVM(t);
      callback(env, data, privileged, domainHandle, contextHandle);
      kelvraJNI_enterVM(t);
      if (domainHandle != nullptr) kelvraJNIutil_DeleteLocalRef(t, domain);
      if (contextHandle != nullptr) kelvraJNIutil_DeleteLocalRef(t, context);
    }
    kelvraGC_pollSyncPoint(t);
    if (lastFrame) break;
    lastFrame = privileged;
  }
  kelvraJNI_leaveVM(t);
}

void kelvraCompat_countFrameCallback(JNIEnv*, void* data, bool, jobject, jobject) { ++*static_cast<int32_t*>(data); }

void kelvraCompat_collectDomainCallback(JNIEnv* env, void* data, bool privileged, jobject protectionDomain,
                                        jobject privilegedContext) {
  ThreadContext* t = kelvraJNI_context(env);
  auto* state = static_cast<KelvraDomainCollection*>(data);
  kelvraJNI_enterVM(t);
  const ObjectRef array = refOf(t, state->domains);
  if (state->next < kelvraGC_arrayLength(array)) {
    kelvraGC_SetRefArray(t, array, state->next, refOf(t, protectionDomain));
    state->next++;
  }
  if (privileged) {
    state->privileged = true;
    state->privilegedContext = localOf(t, refOf(t, privilegedContext));
  }
  kelvraJNI_leaveVM(t);
}

extern "C" {

jobject JVM_GetStackAccessControlContext(JNIEnv* env, jclass) {
  ThreadContext* t = kelvraJNI_context(env);
  int32_t count = 0;
  kelvraCompat_walkFrames(env, kelvraCompat_countFrameCallback, &count);
  if (count < 1 || kelvraExceptions_hasPending(t) != 0) return nullptr;
  VmRecord* vm = t->vm;
  kelvraJNI_enterVM(t);
  const ObjectRef arrayClass = kelvraClasses_getArrayOf(t, vm->wkClass_java_security_ProtectionDomain);
  const ObjectRef array = arrayClass != 0 ? kelvraInterpreter_allocSimpleArrayNoThrow(t, count, arrayClass) : 0;
  if (array == 0) {
    if (kelvraExceptions_hasPending(t) == 0) {
      kelvraExceptions_setPending(t, kelvraClasses_newException(t, vm->wkClass_java_lang_OutOfMemoryError, 0));
    }
    kelvraJNI_leaveVM(t);
    return nullptr;
  }
  KelvraDomainCollection state{static_cast<jobjectArray>(localOf(t, array)), 0, nullptr, false};
  kelvraJNI_leaveVM(t);
  kelvraCompat_walkFrames(env, kelvraCompat_collectDomainCallback, &state);
  if (kelvraExceptions_hasPending(t) != 0) return nullptr;
  kelvraJNI_enterVM(t);
  const ObjectRef context = newObject(t, vm->wkClass_java_security_AccessControlContext,
                                      vm->wkMethod_AccessControlContext_init, array, true, state.privileged ? 1 : 0);
  jobject result = nullptr;
  if (context != 0) {
    kelvraGC_setObjectRefWord(t, context, kWord_AccessControlContext_privilegedContext,
                              refOf(t, state.privilegedContext));
    result = localOf(t, context);
  }
  kelvraJNI_leaveVM(t);
  return result;
}

jobject JVM_GetInheritedAccessControlContext(JNIEnv* env, jclass) {
  ThreadContext* t = kelvraJNI_context(env);
  kelvraJNI_enterVM(t);
  const ObjectRef thread = t->threadObject;
  const ObjectRef context =
      thread != 0 ? ObjectRef(kelvraGC_getObjectWord(thread, kWord_Thread_inheritedAccessControlContext)) : 0;
  jobject result = localOf(t, context);
  kelvraJNI_leaveVM(t);
  return result;
}

jobject JVM_DoPrivileged(JNIEnv* env, jclass, jobject action, jobject context, jboolean wrapException) {
  ThreadContext* t = kelvraJNI_context(env);
  VmRecord* vm = t->vm;
  kelvraJNI_enterVM(t);
  const ObjectRef actionRef = refOf(t, action);
  if (actionRef == 0) {
    kelvraExceptions_setPending(t, kelvraClasses_newException(t, kelvraInterpreter_wellKnownClass(t, WK_java_lang_NullPointerException), 0));
    kelvraJNI_leaveVM(t);
    return nullptr;
  }
  // 1-2. Flag the native-call frame; push the context and the previous saved slot above it.
  const int32_t frame = t->frameIndex;
  setPrivileged(t, frame, true);
  const ObjectRef contextRef = refOf(t, context);
  if (contextRef != 0) {
    const int32_t slot = t->stackTop;
    pushRef(t, contextRef);
    pushInt(t, t->privilegedFrame);
    t->privilegedFrame = slot;
  }
  // 3. The action.
  const ObjectRef run = wrapException ? vm->wkMethod_PrivilegedExceptionAction_run : vm->wkMethod_PrivilegedAction_run;
  const ObjectRef result = callMethod(t, kelvraInterpreter_getInterfaceMethod(t, actionRef, run), actionRef);
  // 4. A checked exception of an exception action arrives wrapped.
  const ObjectRef thrown = kelvraExceptions_getPending(t);
  if (wrapException && thrown != 0) {
    const ObjectRef thrownClass = ObjectRef(kelvraGC_getObjectWord(thrown, OBJ_CLASS_WORD));
    if (kelvraClasses_compatibleClass(t, thrownClass, vm->wkClass_java_lang_Exception) != 0 &&
        kelvraClasses_compatibleClass(t, thrownClass, vm->wkClass_java_lang_RuntimeException) == 0) {
      kelvraGC_saveLocal(t, thrown);
      kelvraExceptions_setPending(t, 0);
      const ObjectRef wrapped = newObject(t, vm->wkClass_java_security_PrivilegedActionException,
                                          vm->wkMethod_PrivilegedActionException_init, thrown, false, 0);
      if (wrapped != 0) kelvraExceptions_setPending(t, wrapped);
      kelvraGC_releaseLocal(t);
    }
  }
  // 5. Unflag the frame and take back the saved slot this call pushed.
  setPrivileged(t, frame, false);
  if (t->privilegedFrame > frame && t->privilegedFrame + 1 < t->stackTop) {
    const int32_t slot = t->privilegedFrame;
    t->privilegedFrame = t->valueStack[slot + 1];
    t->valueStack[slot + 1] = 0;
  }
  jobject handle = kelvraExceptions_hasPending(t) != 0 ? nullptr : localOf(t, result);
  kelvraJNI_leaveVM(t);
  return handle;
}

}  // extern "C"
