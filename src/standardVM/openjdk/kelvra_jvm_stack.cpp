// The jvm.h stack walks: JVM_GetCallerClass, JVM_LatestUserDefinedLoader, JVM_CurrentClassLoader,
// JVM_GetClassContext, JVM_GetClassAccessFlags and the three class-depth questions this VM does not
// answer. Every walk follows the frame chain of the calling thread through
// kelvraExceptions_callerFrame, the engine's own rule for a frame's caller.
#include "kelvra_jvm_stack.h"

#include "kelvra_classes.h"
#include "kelvra_cpool.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_jni.h"
#include "kelvra_misc.h"
#include "kelvra_native_class.h"
#include "kelvra_utf8.h"
#include "kelvra_vm.h"

namespace {

// ---- frames ---------------------------------------------------------------------------------------

int32_t innermostFrame(ThreadContext* t) { return t->valueStack != nullptr ? t->frameIndex : KELVRA_NO_FRAME; }
ObjectRef frameMethod(ThreadContext* t, int32_t frame) { return ObjectRef(t->valueStack[frame + FRAME_METHOD]); }
ObjectRef declaringClass(ObjectRef method) { return ObjectRef(kelvraGC_getObjectWord(method, METHOD_DECLARING_CLASS)); }
ObjectRef definingLoader(ObjectRef cls) { return ObjectRef(kelvraGC_getObjectWord(cls, CLASS_LOADER)); }
bool isSubclassOf(ThreadContext* ctx, ObjectRef cls, ObjectRef ancestor) {
  return cls != 0 && ancestor != 0 && kelvraClasses_compatibleClass(ctx, cls, ancestor) != 0;
}
bool isMethod(ObjectRef method, ObjectRef wellKnown) { return wellKnown != 0 && method == wellKnown; }

// ---- annotations ----------------------------------------------------------------------------------

// A reader of one RuntimeVisibleAnnotations attribute (a byte[]); every read past the end fails.
struct AnnotationReader {
  ObjectRef bytes;
  int32_t length;
  int32_t position;
  bool failed;

  int32_t u1() {
    if (position >= length) {
      failed = true;
      return 0;
    }
    return int32_t(kelvraGC_GetArray8(bytes, position++) & 0xff);
  }
  int32_t u2() {
    const int32_t high = u1();
    return (high << 8) | u1();
  }
  // element_value of the class-file format.
  void skipElementValue(int32_t nesting) {
    if (nesting > 64) {
      failed = true;
      return;
    }
    switch (u1()) {
      case 'B': case 'C': case 'D': case 'F': case 'I': case 'J': case 'S': case 'Z': case 's': case 'c':
        u2();
        return;
      case 'e':
        u2();
        u2();
        return;
      case '@':   // a nested annotation: its type, then its pairs
        u2();
        skipAnnotationBody(nesting + 1);
        return;
      case '[': {
        const int32_t n = u2();
        for (int32_t i = 0; i < n && !failed; i++) skipElementValue(nesting + 1);
        return;
      }
      default:
        failed = true;
        return;
    }
  }
  // An annotation after its type index: the element-value pairs.
  void skipAnnotationBody(int32_t nesting) {
    const int32_t pairs = u2();
    for (int32_t i = 0; i < pairs && !failed; i++) {
      u2();
      skipElementValue(nesting);
    }
  }
};

// True when the method's visible annotations name the type descriptor (in the VM).
bool hasAnnotation(ThreadContext* ctx, ObjectRef method, const char* descriptor) {
  const ObjectRef cls = declaringClass(method);
  if (cls == 0) return false;
  const ObjectRef bytes = kelvraReflect_methodAnnotationBytes(ctx, method, EXTRA_METHOD_ANNOTATIONS);
  if (bytes == 0) return false;
  const ObjectRef pool = ObjectRef(kelvraGC_getObjectWord(cls, CLASS_CPOOL_DATA));
  if (pool == 0) return false;
  AnnotationReader in{bytes, kelvraGC_arrayLength(bytes), 0, false};
  const int32_t count = in.u2();
  for (int32_t i = 0; i < count && !in.failed; i++) {
    const int32_t typeIndex = in.u2();
    if (in.failed) break;
    if (typeIndex > 0 && typeIndex < kelvraCPool_size(ctx, pool) &&
        kelvraCPool_getTag(ctx, pool, typeIndex) == CPOOL_TAG_UTF8 &&
        kelvraUTF8_compareCString(ctx, pool, typeIndex, descriptor) == 0) {
      return true;
    }
    in.skipAnnotationBody(0);
  }
  return false;
}

}  // namespace

bool kelvraReflect_isCallerSensitive(ThreadContext* ctx, ObjectRef method) {
  const ObjectRef cls = declaringClass(method);
  return cls != 0 && definingLoader(cls) == 0 && hasAnnotation(ctx, method, "Lsun/reflect/CallerSensitive;");
}

bool kelvraReflect_isLambdaFormHidden(ThreadContext* ctx, ObjectRef method) {
  return hasAnnotation(ctx, method, "Ljava/lang/invoke/LambdaForm$Hidden;");
}

namespace {

// A frame that the caller search of JVM_GetCallerClass(-1) passes over (in the VM): no method, the
// reflective call machinery (Method.invoke, the method accessors, MethodHandle.invokeWithArguments)
// and the hidden frames of lambda forms.
bool isSkippedCallerFrame(ThreadContext* ctx, ObjectRef method) {
  if (method == 0) return true;
  VmRecord* vm = ctx->vm;
  return isMethod(method, vm->wkMethod_Method_invoke) ||
         isSubclassOf(ctx, declaringClass(method), vm->wkClass_sun_reflect_MethodAccessorImpl) ||
         isMethod(method, vm->wkMethod_MethodHandle_invokeWithArguments) ||
         isMethod(method, vm->wkMethod_MethodHandle_invokeWithArguments_List) ||
         kelvraReflect_isLambdaFormHidden(ctx, method);
}

// A frame that JVM_GetCallerClass with an explicit depth does not count.
bool isUncountedFrame(VmRecord* vm, ObjectRef method) {
  return method == 0 || isMethod(method, vm->wkMethod_Method_invoke) ||
         isMethod(method, vm->wkMethod_NativeMethodAccessorImpl_invoke0) ||
         isMethod(method, vm->wkMethod_NativeMethodAccessorImpl_invoke) ||
         isMethod(method, vm->wkMethod_DelegatingMethodAccessorImpl_invoke);
}

jclass classHandle(ObjectRef cls) { return static_cast<jclass>(kelvraJNIutil_IndexToHandle(cls)); }
jobject objectHandle(ObjectRef r) { return static_cast<jobject>(kelvraJNIutil_IndexToHandle(r)); }

// Makes an exception of the well-known class with the message (null: none) pending, unless an
// exception is pending already.
void throwNew(JNIEnv* env, ObjectRef VmRecord::*cls, const char* message) {
  ThreadContext* t = kelvraJNI_context(env);
  kelvraJNI_enterVM(t);
  if (kelvraExceptions_hasPending(t) == 0) {
    const ObjectRef text = message != nullptr ? kelvraMisc_createJavaString(t, "%s", message) : 0;
    kelvraGC_saveLocal(t, text);
    kelvraJNIutil_ThrowNew(t, t->vm->*cls, text);
    kelvraGC_releaseLocal(t);
  }
  kelvraJNI_leaveVM(t);
}
void throwInternalError(JNIEnv* env, const char* message) {
  throwNew(env, &VmRecord::wkClass_java_lang_InternalError, message);
}

jclass callerOfCallerSensitive(JNIEnv* env, ThreadContext* t) {
  VmRecord* vm = t->vm;
  int32_t n = 0;
  for (int32_t f = innermostFrame(t); f != KELVRA_NO_FRAME; f = kelvraExceptions_callerFrame(t, f), n++) {
    kelvraJNI_enterVM(t);
    const ObjectRef method = frameMethod(t, f);
    const bool callerSensitive = method != 0 && kelvraReflect_isCallerSensitive(t, method);
    const bool skipped = isSkippedCallerFrame(t, method);
    kelvraJNI_leaveVM(t);
    if (n == 0 && !isMethod(method, vm->wkMethod_Reflection_getCallerClass) &&
        !isMethod(method, vm->wkMethod_Reflection_getCallerClass_I)) {
      throwInternalError(env, "JVM_GetCallerClass not called from Reflection.getCallerClass");
      return nullptr;
    }
    if (n <= 1) {
      if (!callerSensitive) {
        throwInternalError(env, "Caller of Reflection.getCallerClass not @CallerSensitive");
        return nullptr;
      }
      continue;
    }
    if (!skipped) return classHandle(declaringClass(method));
  }
  return nullptr;
}

jclass classAtDepth(ThreadContext* t, int32_t depth) {
  VmRecord* vm = t->vm;
  for (int32_t f = innermostFrame(t); f != KELVRA_NO_FRAME; f = kelvraExceptions_callerFrame(t, f)) {
    const ObjectRef method = frameMethod(t, f);
    if (isUncountedFrame(vm, method)) continue;
    if (depth == 0) return classHandle(declaringClass(method));
    depth--;
  }
  return nullptr;
}

}  // namespace

extern "C" {

jclass JVM_GetCallerClass(JNIEnv* env, jint depth) {
  ThreadContext* t = kelvraJNI_context(env);
  if (innermostFrame(t) == KELVRA_NO_FRAME) return nullptr;
  return depth == JVM_CALLER_DEPTH ? callerOfCallerSensitive(env, t) : classAtDepth(t, depth);
}

jobject JVM_LatestUserDefinedLoader(JNIEnv* env) {
  ThreadContext* t = kelvraJNI_context(env);
  kelvraJNI_enterVM(t);
  const ObjectRef magic = t->vm->wkClass_sun_reflect_MagicAccessorImpl;
  ObjectRef loader = 0;
  for (int32_t f = innermostFrame(t); f != KELVRA_NO_FRAME; f = kelvraExceptions_callerFrame(t, f)) {
    kelvraGC_pollSyncPoint(t);
    const ObjectRef method = frameMethod(t, f);
    if (method == 0) continue;
    const ObjectRef cls = declaringClass(method);
    if (cls == 0 || definingLoader(cls) == 0 || isSubclassOf(t, cls, magic)) continue;
    loader = definingLoader(cls);
    break;
  }
  kelvraJNI_leaveVM(t);
  return objectHandle(loader);
}

jobject JVM_CurrentClassLoader(JNIEnv* env) {
  ThreadContext* t = kelvraJNI_context(env);
  for (int32_t f = innermostFrame(t); f != KELVRA_NO_FRAME; f = kelvraExceptions_callerFrame(t, f)) {
    const ObjectRef method = frameMethod(t, f);
    if (method == 0) continue;
    const ObjectRef cls = declaringClass(method);
    if (cls != 0 && definingLoader(cls) != 0) return objectHandle(definingLoader(cls));
  }
  return nullptr;
}

jobjectArray JVM_GetClassContext(JNIEnv* env) {
  ThreadContext* t = kelvraJNI_context(env);
  kelvraJNI_enterVM(t);
  int32_t count = 0;
  for (int32_t f = innermostFrame(t); f != KELVRA_NO_FRAME; f = kelvraExceptions_callerFrame(t, f)) {
    if (frameMethod(t, f) != 0) count++;
  }
  // The first frame with a method is the native asking; it is not part of the context.
  const int32_t length = count > 0 ? count - 1 : 0;
  const ObjectRef array = kelvraInterpreter_allocSimpleArrayNoThrow(t, length, t->vm->wkClass_array_java_lang_Class);
  if (array == 0) {
    kelvraJNI_leaveVM(t);
    throwNew(env, &VmRecord::wkClass_java_lang_OutOfMemoryError, nullptr);
    return nullptr;
  }
  int32_t seen = 0;
  for (int32_t f = innermostFrame(t); f != KELVRA_NO_FRAME; f = kelvraExceptions_callerFrame(t, f)) {
    const ObjectRef method = frameMethod(t, f);
    if (method == 0) continue;
    if (seen > 0 && seen - 1 < length) kelvraGC_SetRefArray(t, array, seen - 1, declaringClass(method));
    seen++;
  }
  // The new array is reachable from nothing else: a local reference of the native's frame keeps it
  // until the native call has taken its result.
  const ObjectRef local = kelvraJNIutil_CreateLocalRef(t, array);
  kelvraJNI_leaveVM(t);
  return static_cast<jobjectArray>(kelvraJNIutil_IndexToHandle(local));
}

jint JVM_GetClassAccessFlags(JNIEnv* env, jclass cls) {
  ThreadContext* t = kelvraJNI_context(env);
  if (cls == nullptr) {
    throwNew(env, &VmRecord::wkClass_java_lang_NullPointerException, nullptr);
    return 0;
  }
  kelvraJNI_enterVM(t);
  const uint32_t word = kelvraGC_getObjectWord(kelvraJNI_handleToRef(t, cls), CLASS_STATE_AND_ACCESS);
  kelvraJNI_leaveVM(t);
  return jint(word & uint32_t(JVM_CLASS_ACCESS_FLAGS_MASK));
}

jint JVM_ClassLoaderDepth(JNIEnv* env) {
  throwInternalError(env, "NYI: JVM_ClassLoaderDepth not implemented");
  return 0;
}

jint JVM_ClassDepth(JNIEnv* env, jstring) {
  throwInternalError(env, "NYI: JVM_ClassDepth not implemented");
  return 0;
}

jobject JVM_CurrentLoadedClass(JNIEnv* env) {
  throwInternalError(env, "NYI: JVM_CurrentLoadedClass not implemented");
  return nullptr;
}

}  // extern "C"
