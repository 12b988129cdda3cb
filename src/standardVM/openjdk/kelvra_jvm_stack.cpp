// The jvm.h stack walks: JVM_GetCallerClass, JVM_LatestUserDefinedLoader, JVM_CurrentClassLoader,
// JVM_GetClassContext, JVM_GetClassAccessFlags and the class-depth questions of SecurityManager. Every walk follows the frame chain of the calling thread through
// kelvraExceptions_callerFrame, the engine's own rule for a frame's caller.
#include "kelvra_jvm_stack.h"

#include "kelvra_classes.h"
#include "kelvra_compat.h"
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
void throwNew(JNIEnv* env, int32_t wellKnownId, const char* message) {
  ThreadContext* t = kelvraJNI_context(env);
  kelvraJNI_enterVM(t);
  if (kelvraExceptions_hasPending(t) == 0) {
    const ObjectRef text = message != nullptr ? kelvraMisc_createJavaString(t, "%s", message) : 0;
    kelvraGC_saveLocal(t, text);
    kelvraJNIutil_ThrowNew(t, kelvraInterpreter_wellKnownClass(t, wellKnownId), text);
    kelvraGC_releaseLocal(t);
  }
  kelvraJNI_leaveVM(t);
}
void throwInternalError(JNIEnv* env, const char* message) {
  throwNew(env, WK_java_lang_InternalError, message);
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

// Calls visit(method, privileged) for the frames of the calling thread that the security questions
// count, innermost first: frames with a method that is not part of the reflective call machinery,
// after the first one (the native asking). visit returns false to stop (in the VM).
template <typename Visit>
void forEachCountedFrame(ThreadContext* t, Visit visit) {
  bool asking = true;
  for (int32_t f = innermostFrame(t); f != KELVRA_NO_FRAME; f = kelvraExceptions_callerFrame(t, f)) {
    kelvraGC_pollSyncPoint(t);
    const ObjectRef method = frameMethod(t, f);
    if (isSkippedCallerFrame(t, method)) continue;
    if (asking) {
      asking = false;
      continue;
    }
    const bool privileged = (uint32_t(t->valueStack[f + FRAME_CALLER_FRAME]) & KELVRA_FRAME_LINK_PRIVILEGED) != 0;
    if (!visit(method, privileged)) return;
  }
}

// True when the class's name (with '/' between package parts) is the text (in the VM).
bool hasName(ThreadContext* t, ObjectRef cls, const char* text) {
  ObjectRef holder = 0;
  int32_t index = 0;
  kelvraClasses_getClassName(cls, &holder, &index);
  return holder != 0 && kelvraUTF8_compareCString(t, holder, index, text) == 0;
}

// The system class loader and its ancestors, as handles (outside the VM).
struct SystemLoaders {
  static constexpr int32_t kMax = 16;
  jobject loaders[kMax];
  int32_t count;
};

bool systemLoaders(JNIEnv* env, SystemLoaders* out) {
  ThreadContext* t = kelvraJNI_context(env);
  out->count = 0;
  kelvraJNI_enterVM(t);
  const ObjectRef system = t->vm->systemClassLoader;
  const ObjectRef loaderClass = t->vm->wkClass_java_lang_ClassLoader;
  kelvraJNI_leaveVM(t);
  const jfieldID parent = kelvraCompat_getFieldID(env, static_cast<jclass>(objectHandle(loaderClass)), "parent",
                                                  "Ljava/lang/ClassLoader;");
  if (parent == nullptr) return false;
  for (jobject l = objectHandle(system); l != nullptr && out->count < SystemLoaders::kMax;
       l = kelvraCompat_getObjectField(env, l, parent)) {
    out->loaders[out->count++] = l;
  }
  return !kelvraCompat_exceptionPending(env);
}

// True for the loaders of the list and the boot loader (0) (in the VM).
bool isSystemLoaderOrAncestor(ThreadContext* t, const SystemLoaders& system, ObjectRef loader) {
  if (loader == 0) return true;
  for (int32_t i = 0; i < system.count; i++) {
    if (kelvraJNI_handleToRef(t, system.loaders[i]) == loader) return true;
  }
  return false;
}

struct NonSystemFrame {
  ObjectRef cls;   // 0: none
  jint depth;
};

// The innermost counted frame whose class was defined by a loader other than the system loader and
// its ancestors, with its depth among the counted frames (0: the caller of the asking native). The
// search ends at the innermost privileged frame (a running doPrivileged): code that called
// doPrivileged does not count (in the VM).
NonSystemFrame innermostNonSystemFrame(ThreadContext* t, const SystemLoaders& system) {
  NonSystemFrame found{0, -1};
  jint n = 0;
  forEachCountedFrame(t, [&](ObjectRef method, bool privileged) {
    const ObjectRef cls = declaringClass(method);
    if (cls != 0 && !isSystemLoaderOrAncestor(t, system, definingLoader(cls))) {
      found = {cls, n};
      return false;
    }
    n++;
    return !privileged;
  });
  return found;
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
  SystemLoaders system;
  if (!systemLoaders(env, &system)) return nullptr;
  kelvraJNI_enterVM(t);
  const ObjectRef cls = innermostNonSystemFrame(t, system).cls;
  const ObjectRef loader = cls != 0 ? definingLoader(cls) : 0;
  kelvraJNI_leaveVM(t);
  return objectHandle(loader);
}

jobjectArray JVM_GetClassContext(JNIEnv* env) {
  ThreadContext* t = kelvraJNI_context(env);
  kelvraJNI_enterVM(t);
  int32_t count = 0;
  for (int32_t f = innermostFrame(t); f != KELVRA_NO_FRAME; f = kelvraExceptions_callerFrame(t, f)) {
    if (!isSkippedCallerFrame(t, frameMethod(t, f))) count++;
  }
  // The first counted frame is the native asking; it is not part of the context. The frames of the
  // reflective call machinery are left out, so a method called through Method.invoke sees the
  // method that called invoke as its caller.
  const int32_t length = count > 0 ? count - 1 : 0;
  const ObjectRef array = kelvraInterpreter_allocSimpleArrayNoThrow(t, length, t->vm->wkClass_array_java_lang_Class);
  if (array == 0) {
    kelvraJNI_leaveVM(t);
    throwNew(env, WK_java_lang_OutOfMemoryError, nullptr);
    return nullptr;
  }
  int32_t seen = 0;
  for (int32_t f = innermostFrame(t); f != KELVRA_NO_FRAME; f = kelvraExceptions_callerFrame(t, f)) {
    const ObjectRef method = frameMethod(t, f);
    if (isSkippedCallerFrame(t, method)) continue;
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
    throwNew(env, WK_java_lang_NullPointerException, nullptr);
    return 0;
  }
  kelvraJNI_enterVM(t);
  const uint32_t word = kelvraGC_getObjectWord(kelvraJNI_handleToRef(t, cls), CLASS_STATE_AND_ACCESS);
  kelvraJNI_leaveVM(t);
  return jint(word & uint32_t(JVM_CLASS_ACCESS_FLAGS_MASK));
}

jint JVM_ClassLoaderDepth(JNIEnv* env) {
  ThreadContext* t = kelvraJNI_context(env);
  SystemLoaders system;
  if (!systemLoaders(env, &system)) return -1;
  kelvraJNI_enterVM(t);
  const NonSystemFrame found = innermostNonSystemFrame(t, system);
  kelvraJNI_leaveVM(t);
  return found.cls != 0 ? found.depth : -1;
}

jint JVM_ClassDepth(JNIEnv* env, jstring name) {
  if (name == nullptr) {
    throwNew(env, WK_java_lang_NullPointerException, nullptr);
    return -1;
  }
  // Class names as the class file has them, with '/' between the package parts.
  char* text = kelvraCompat_getPlatformString(env, name);
  if (text == nullptr) return -1;
  for (char* c = text; *c != 0; c++) {
    if (*c == '.') *c = '/';
  }
  ThreadContext* t = kelvraJNI_context(env);
  kelvraJNI_enterVM(t);
  jint depth = -1;
  jint n = 0;
  forEachCountedFrame(t, [&](ObjectRef method, bool) {
    const ObjectRef cls = declaringClass(method);
    if (cls != 0 && hasName(t, cls, text)) {
      depth = n;
      return false;
    }
    n++;
    return true;
  });
  kelvraJNI_leaveVM(t);
  kelvraCompat_releasePlatformString(env, text);
  return depth;
}

jobject JVM_CurrentLoadedClass(JNIEnv* env) {
  ThreadContext* t = kelvraJNI_context(env);
  SystemLoaders system;
  if (!systemLoaders(env, &system)) return nullptr;
  kelvraJNI_enterVM(t);
  const ObjectRef cls = innermostNonSystemFrame(t, system).cls;
  kelvraJNI_leaveVM(t);
  return objectHandle(cls);
}

}  // extern "C"
