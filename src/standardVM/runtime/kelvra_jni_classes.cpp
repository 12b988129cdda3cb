// JNI classes and objects as a whole: finding and defining classes, class and type queries,
// monitors, reflection objects, direct byte buffers, and the registration of natives.
#include <climits>
#include <csetjmp>
#include <cstdlib>

#include "kelvra_jni_internal.h"
#include "kelvra_monitor.h"
#include "kelvra_native.h"
#include "kelvra_reflect.h"
#include "kelvra_utf8.h"

extern "C" ObjectRef Kvl_java_lang_ClassLoader_defineClass0(ThreadContext* ctx, ObjectRef self, ObjectRef name,
                                                            ObjectRef b, int32_t off, int32_t len, ObjectRef pd);

using namespace kelvraJNIinternal;

// Runs body under a catch-all handler: a Java throw inside it comes back here with the exception
// pending and the stacks cut back, and the answer is false.
__attribute__((noinline)) bool kelvraJNI_runCatching(ThreadContext* env, void (*body)(ThreadContext*, void*),
                                                     void* data) {
  HandlerRecord handler;
  handler.frame = env->frameIndex;
  handler.catchAll = 1;
  handler.next = env->handlerChain;
  const int32_t savedTop = env->stackTop;
  const int32_t savedPc = env->pc;
  const int32_t savedHandlerFlag = env->activationHasHandler;
  env->handlerChain = &handler;
  if (setjmp(handler.jumpBuffer) == 0) {
    body(env, data);
    env->handlerChain = handler.next;
    return true;
  }
  env->handlerChain = handler.next;
  kelvra_clearRefsOnExc(env, savedTop);
  env->stackTop = savedTop;
  env->pc = savedPc;
  env->activationHasHandler = savedHandlerFlag;
  env->dispatchToken = nullptr;
  return false;
}

namespace {

// The loader FindClass uses (see kelvra_jni.h).
ObjectRef findClassLoader(ThreadContext* env) {
  VmRecord* vm = env->vm;
  const ObjectRef load = vm->wkMethod_ClassLoader_load;
  if (env->frameIndex == KELVRA_NO_FRAME) return load != 0 ? vm->systemClassLoader : env->jniClassLoader;
  for (int32_t f = env->frameIndex; f != KELVRA_NO_FRAME;) {
    const ObjectRef method = env->refTags[f + FRAME_METHOD];
    if (method != 0) {
      if (method == load) return env->jniClassLoader;
      return kelvraGC_getObjectWord(kelvraInterpreter_declaringClass(method), CLASS_LOADER);
    }
    f = int32_t(uint32_t(env->valueStack[f + FRAME_CALLER_FRAME]) & FRAME_LINK_MASK);
  }
  return load != 0 ? vm->systemClassLoader : env->jniClassLoader;
}

// The recorded VM error becomes the pending exception.
void errorToPending(ThreadContext* env) {
  const ObjectRef exception = kelvraExceptions_errorToException(env);
  if (exception != 0) kelvraExceptions_setPending(env, exception);
  else if (pending(env) == 0) throwNew(env, WK_java_lang_InternalError);
}

}  // namespace

jclass JNI_FindClass(JNIEnv* e, const char* name) {
  ThreadContext* env = enter(e);
  ObjectRef cls = 0;
  if (name == nullptr) {
    throwNew(env, WK_java_lang_NullPointerException);
  } else {
    const ObjectRef bytes = kelvraUTF8_encode(env, 0, name);
    if (bytes == 0) {
      kelvraExceptions_setErrorCMsg(env, VM_ERR_OUT_OF_MEMORY, "alloc class name");
      errorToPending(env);
    } else {
      kelvraGC_saveLocal(env, bytes);
      const ObjectRef loader = findClassLoader(env);
      kelvraGC_saveLocal(env, loader);
      if (kelvraClasses_loadAndLinkClass(env, loader, bytes, -1, -1, &cls) != VM_OK) {
        cls = 0;
        errorToPending(env);
      }
      kelvraGC_saveLocal(env, cls);
      if (cls != 0 && !ensureInitialized(env, cls)) cls = 0;
      kelvraGC_releaseLocal(env);
      kelvraGC_releaseLocal(env);
      kelvraGC_releaseLocal(env);
    }
  }
  const jclass result = localHandle<jclass>(env, cls);
  kelvraJNI_leaveVM(env);
  return result;
}

namespace {
struct DefineRequest {
  ObjectRef loader, name, bytes, result;
  int32_t length;
};
void defineBody(ThreadContext* env, void* data) {
  auto* r = static_cast<DefineRequest*>(data);
  r->result = Kvl_java_lang_ClassLoader_defineClass0(env, r->loader, r->name, r->bytes, 0, r->length, 0);
}
}  // namespace

jclass JNI_DefineClass(JNIEnv* e, const char* name, jobject loaderHandle, const jbyte* buf, jsize len) {
  ThreadContext* env = enter(e);
  DefineRequest request{kelvraJNI_handleToRef(env, loaderHandle), 0, 0, 0, len};
  const int32_t base = env->stackTop;
  kelvraGC_saveLocal(env, request.loader);
  if (len < 0) {
    throwNew(env, WK_java_lang_NegativeArraySizeException);
  } else if (buf == nullptr && len > 0) {
    throwNew(env, WK_java_lang_NullPointerException);
  } else {
    request.bytes = kelvraInterpreter_allocSimpleArrayNoThrow(env, len, kelvraInterpreter_primitiveArrayClass(env, TYPE_ID_BYTE));
    if (request.bytes == 0) throwNew(env, WK_java_lang_OutOfMemoryError);
  }
  kelvraGC_saveLocal(env, request.bytes);
  if (request.bytes != 0) {
    if (len > 0) kelvraGC_copyToJavaArray8(env, buf, 0, request.bytes, 0, len);
    if (name != nullptr) {
      request.name = kelvraMisc_CStringToJavaString(env, name);
      if (request.name == 0) throwNew(env, WK_java_lang_OutOfMemoryError);
    }
    kelvraGC_saveLocal(env, request.name);
    if (pending(env) == 0 && !kelvraJNI_runCatching(env, defineBody, &request)) request.result = 0;
  }
  if (pending(env) != 0) request.result = 0;
  cutTo(env, base);
  const jclass result = localHandle<jclass>(env, request.result);
  kelvraJNI_leaveVM(env);
  return result;
}

jclass JNI_GetSuperclass(JNIEnv* e, jclass clazz) {
  ThreadContext* env = enter(e);
  const ObjectRef cls = kelvraJNI_handleToRef(env, clazz);
  ObjectRef super = 0;
  if (cls == 0) {
    throwNew(env, WK_java_lang_NullPointerException);
  } else if ((classAccess(cls) & ACC_CLASS_INTERFACE) == 0) {
    // An interface has no superclass, whatever its class file names.
    super = kelvraClasses_superclassOf(env, cls);
  }
  const jclass result = localHandle<jclass>(env, super);
  kelvraJNI_leaveVM(env);
  return result;
}

jclass JNI_GetObjectClass(JNIEnv* e, jobject obj) {
  ThreadContext* env = enter(e);
  const ObjectRef object = kelvraJNI_handleToRef(env, obj);
  if (object == 0) throwNew(env, WK_java_lang_NullPointerException);
  const jclass result = localHandle<jclass>(env, object != 0 ? classOf(object) : 0);
  kelvraJNI_leaveVM(env);
  return result;
}

jboolean JNI_IsInstanceOf(JNIEnv* e, jobject obj, jclass clazz) {
  ThreadContext* env = enter(e);
  jboolean answer = JNI_TRUE;
  if (obj != nullptr) {
    const ObjectRef object = kelvraJNI_handleToRef(env, obj);
    kelvraGC_saveLocal(env, object);
    const ObjectRef cls = kelvraJNI_handleToRef(env, clazz);
    answer = object != 0 && cls != 0 && kelvraClasses_compatibleClass(env, classOf(object), cls) ? JNI_TRUE : JNI_FALSE;
    kelvraGC_releaseLocal(env);
  }
  kelvraJNI_leaveVM(env);
  return answer;
}

jboolean JNI_IsAssignableFrom(JNIEnv* e, jclass clazz1, jclass clazz2) {
  ThreadContext* env = enter(e);
  const ObjectRef a = kelvraJNI_handleToRef(env, clazz1);
  kelvraGC_saveLocal(env, a);
  const ObjectRef b = kelvraJNI_handleToRef(env, clazz2);
  const jboolean answer = a != 0 && b != 0 && kelvraClasses_isAssignableFrom(env, a, b) ? JNI_TRUE : JNI_FALSE;
  kelvraGC_releaseLocal(env);
  kelvraJNI_leaveVM(env);
  return answer;
}

// ---- monitors -------------------------------------------------------------------------------------------

namespace {

// The monitors each thread entered through JNI MonitorEnter and has not exited through MonitorExit,
// with their counts, so that DetachCurrentThread can release what an attached thread still holds.
// Each entry keeps its object alive through a global reference. Only the thread holding the CPU
// reads or changes the list.
struct JniHeldMonitor {
  ThreadContext* thread;
  ObjectRef object;   // a global reference: the object's own ObjectRef, held in the global table
  int32_t count;
};
JniHeldMonitor* heldMonitors = nullptr;
int32_t heldCount = 0;
int32_t heldCapacity = 0;

int32_t findHeld(ThreadContext* env, ObjectRef object) {
  for (int32_t i = 0; i < heldCount; i++)
    if (heldMonitors[i].thread == env && heldMonitors[i].object == object) return i;
  return -1;
}

// The list is shared by every thread, and a global reference's creation or deletion can let other
// threads run: entries are only read or moved between such calls, never across one.
void dropHeld(ThreadContext* env, int32_t i) {
  const ObjectRef object = heldMonitors[i].object;
  heldMonitors[i] = heldMonitors[--heldCount];
  if (heldCount == 0) {
    std::free(heldMonitors);
    heldMonitors = nullptr;
    heldCapacity = 0;
  }
  kelvraJNIutil_DeleteGlobalRef(env, object);
}

// Counts one JNI entry of the monitor; 0 when the list cannot grow (the entry is still made, but a
// detach will not release it).
int32_t noteEntered(ThreadContext* env, ObjectRef object) {
  const int32_t i = findHeld(env, object);
  if (i >= 0) {
    heldMonitors[i].count++;
    return 1;
  }
  // Only this thread adds entries of its own, so after the reference is made the monitor is still
  // not listed for it; the list itself may have moved or shrunk meanwhile.
  const ObjectRef global = kelvraJNIutil_NewGlobalRef(env, object);
  if (global == 0) return 0;
  if (heldCount == heldCapacity) {
    const int32_t capacity = heldCapacity == 0 ? 8 : heldCapacity * 2;
    void* grown = std::realloc(heldMonitors, sizeof(JniHeldMonitor) * size_t(capacity));
    if (grown == nullptr) {
      kelvraJNIutil_DeleteGlobalRef(env, global);
      return 0;
    }
    heldMonitors = static_cast<JniHeldMonitor*>(grown);
    heldCapacity = capacity;
  }
  heldMonitors[heldCount++] = JniHeldMonitor{env, global, 1};
  return 1;
}

void noteExited(ThreadContext* env, ObjectRef object) {
  const int32_t i = findHeld(env, object);
  if (i >= 0 && --heldMonitors[i].count == 0) dropHeld(env, i);
}

}  // namespace

void kelvraJNI_releaseHeldMonitors(ThreadContext* env) {
  // A monitor exit can hand the monitor over and let other threads run, so the thread's next entry
  // is looked up afresh each time.
  for (;;) {
    int32_t i = heldCount - 1;
    while (i >= 0 && heldMonitors[i].thread != env) i--;
    if (i < 0) return;
    const ObjectRef object = heldMonitors[i].object;
    const int32_t count = heldMonitors[i].count;
    for (int32_t n = count; n > 0; n--)
      if (kelvraMonitor_exit(env, object) == 0) break;   // no longer held: nothing more to release
    const int32_t j = findHeld(env, object);
    if (j >= 0) dropHeld(env, j);
  }
}

ObjectRef kelvraJNI_heldMonitor(ThreadContext* thread, int32_t n) {
  for (int32_t i = 0; i < heldCount; i++)
    if (heldMonitors[i].thread == thread && n-- == 0) return heldMonitors[i].object;
  return 0;
}

jint JNI_MonitorEnter(JNIEnv* e, jobject obj) {
  ThreadContext* env = enter(e);
  const ObjectRef object = kelvraJNI_handleToRef(env, obj);
  jint result = -1;
  if (object == 0) {
    throwNew(env, WK_java_lang_NullPointerException);
  } else {
    kelvraGC_saveLocal(env, object);
    const ObjectRef refused = kelvraInterpreter_tryEnterMonitor(env, object);
    if (refused != 0) {
      kelvraExceptions_setPending(env, refused);
    } else {
      noteEntered(env, object);
      result = 0;
    }
    kelvraGC_releaseLocal(env);
  }
  kelvraJNI_leaveVM(env);
  return result;
}

jint JNI_MonitorExit(JNIEnv* e, jobject obj) {
  ThreadContext* env = enterUnchecked(e);
  const ObjectRef object = kelvraJNI_handleToRef(env, obj);
  jint result = -1;
  if (object == 0) {
    throwNew(env, WK_java_lang_NullPointerException);
  } else if (kelvraMonitor_exit(env, object) == 0) {
    throwNew(env, WK_java_lang_IllegalMonitorStateException);
  } else {
    noteExited(env, object);
    result = 0;
  }
  kelvraJNI_leaveVM(env);
  return result;
}

// ---- reflection ---------------------------------------------------------------------------------------

namespace {

// A reflection object of a method or field record made by the declaring class's factory; 0 with
// the factory's exception pending.
ObjectRef newFieldObject(ThreadContext* env, ObjectRef field) {
  kelvraGC_saveLocal(env, field);
  const int32_t base = env->stackTop;
  pushRef(env, kelvraGC_getObjectWord(field, FIELD_DECLARING_CLASS));
  pushRef(env, field);
  ObjectRef result = 0;
  if (kelvraThreads_callStaticChecked(env, env->vm->wkMethod_Class_createField) == VM_OK) {
    result = kelvraOperandStack::popRef(env);
  }
  cutTo(env, base);
  kelvraGC_releaseLocal(env);
  return result;
}

jobject toReflected(JNIEnv* e, jclass clazz, void* id, bool isField) {
  ThreadContext* env = enter(e);
  const ObjectRef cls = kelvraJNI_handleToRef(env, clazz);
  const ObjectRef member = kelvraJNIutil_HandleToIndex(id);
  ObjectRef object = 0;
  if (cls == 0 || member == 0) throwNew(env, WK_java_lang_NullPointerException);
  else object = isField ? newFieldObject(env, member) : kelvraReflect_newMethodObject(env, member);
  const jobject result = localHandle(env, object);
  kelvraJNI_leaveVM(env);
  return result;
}

struct MemberRequest {
  ObjectRef object, member;
};
void memberBody(ThreadContext* env, void* data) {
  auto* r = static_cast<MemberRequest*>(data);
  r->member = kelvraReflect_memberOf(env, r->object);
}

ObjectRef fromReflected(ThreadContext* env, jobject reflected, int32_t wantedWk1, int32_t wantedWk2) {
  MemberRequest request{kelvraJNI_handleToRef(env, reflected), 0};
  if (request.object == 0) {
    throwNew(env, WK_java_lang_NullPointerException);
    return 0;
  }
  const ObjectRef cls = classOf(request.object);
  if (cls != wellKnown(env, wantedWk1) && cls != wellKnown(env, wantedWk2)) {
    // Not a reflection object of the kind: no record to read.
    throwNew(env, WK_java_lang_IllegalArgumentException, kelvraMisc_createJavaString(env, "%C", cls));
    return 0;
  }
  kelvraGC_saveLocal(env, request.object);
  if (!kelvraJNI_runCatching(env, memberBody, &request)) request.member = 0;
  kelvraGC_releaseLocal(env);
  return request.member;
}

}  // namespace

jobject JNI_ToReflectedMethod(JNIEnv* e, jclass clazz, jmethodID method, jboolean) {
  return toReflected(e, clazz, method, false);
}
jobject JNI_ToReflectedField(JNIEnv* e, jclass clazz, jfieldID field, jboolean) {
  return toReflected(e, clazz, field, true);
}

jmethodID JNI_FromReflectedMethod(JNIEnv* e, jobject method) {
  ThreadContext* env = enter(e);
  const ObjectRef m = fromReflected(env, method, WK_java_lang_reflect_Method, WK_java_lang_reflect_Constructor);
  kelvraJNI_leaveVM(env);
  return handleOf<jmethodID>(m);
}

jfieldID JNI_FromReflectedField(JNIEnv* e, jobject field) {
  ThreadContext* env = enterUnchecked(e);
  const ObjectRef f = fromReflected(env, field, WK_java_lang_reflect_Field, WK_java_lang_reflect_Field);
  kelvraJNI_leaveVM(env);
  return handleOf<jfieldID>(f);
}

// ---- direct byte buffers ----------------------------------------------------------------------------------

jobject JNI_NewDirectByteBuffer(JNIEnv* e, void* address, jlong capacity) {
  ThreadContext* env = kelvraJNI_context(e);
  if (capacity < 0 || capacity > INT_MAX) {
    // A buffer's capacity is an int: a larger one would be cut to its low 32 bits.
    enter(e);
    throwNew(env, WK_java_lang_IllegalArgumentException,
             kelvraMisc_createJavaString(env, "capacity %lld", static_cast<long long>(capacity)));
    kelvraJNI_leaveVM(env);
    return nullptr;
  }
  // The buffer classes are built at their first use (kelvra_wellknown.def); without them the VM
  // answers as one without direct buffers.
  VmRecord* vm = env->vm;
  enter(e);
  kelvraInterpreter_wellKnownClass(env, WK_java_nio_DirectByteBuffer);
  kelvraJNI_leaveVM(env);
  if (vm->wkMethod_DirectByteBuffer_init == 0) return nullptr;
  const auto cls = handleOf<jclass>(vm->wkClass_java_nio_DirectByteBuffer);
  const auto constructor = handleOf<jmethodID>(vm->wkMethod_DirectByteBuffer_init);
  return e->NewObject(cls, constructor, static_cast<jlong>(reinterpret_cast<intptr_t>(address)), jint(capacity));
}

namespace {
// The field of java/nio/Buffer of a direct buffer (the buffers whose address field names native
// memory), or 0 when obj is none.
ObjectRef directBufferField(JNIEnv* e, jobject obj, ObjectRef VmRecord::*field) {
  ThreadContext* env = enter(e);
  VmRecord* vm = env->vm;
  const ObjectRef object = kelvraJNI_handleToRef(env, obj);
  // A direct buffer's class is loaded: its superclasses, the two classes asked for, are built at once.
  const bool direct = object != 0 &&
                      kelvraInterpreter_wellKnownClass(env, WK_java_nio_DirectByteBuffer) ==
                          vm->wkClass_java_nio_DirectByteBuffer &&
                      kelvraInterpreter_wellKnownClass(env, WK_java_nio_Buffer) == vm->wkClass_java_nio_Buffer &&
                      kelvraClasses_compatibleClass(env, classOf(object), vm->wkClass_java_nio_DirectByteBuffer);
  kelvraJNI_leaveVM(env);
  return direct ? vm->*field : 0;
}
}  // namespace

void* JNI_GetDirectBufferAddress(JNIEnv* e, jobject buf) {
  const ObjectRef field = directBufferField(e, buf, &VmRecord::wkField_Buffer_address);
  if (field == 0) return nullptr;
  return reinterpret_cast<void*>(static_cast<intptr_t>(e->GetLongField(buf, handleOf<jfieldID>(field))));
}

jlong JNI_GetDirectBufferCapacity(JNIEnv* e, jobject buf) {
  const ObjectRef field = directBufferField(e, buf, &VmRecord::wkField_Buffer_capacity);
  if (field == 0) return -1;
  return e->GetIntField(buf, handleOf<jfieldID>(field));
}

// ---- registration of natives ------------------------------------------------------------------------

jint JNI_RegisterNatives(JNIEnv* e, jclass clazz, const JNINativeMethod* methods, jint count) {
  ThreadContext* env = enter(e);
  const ObjectRef cls = kelvraJNI_handleToRef(env, clazz);
  kelvraGC_saveLocal(env, cls);
  jint result = JNI_OK;
  if (cls == 0 || (methods == nullptr && count > 0)) {
    throwNew(env, WK_java_lang_NullPointerException);
    result = JNI_ERR;
  }
  // Every entry is checked before any is bound: a failed registration binds nothing.
  for (jint i = 0; i < count && result == JNI_OK; i++) {
    const JNINativeMethod& m = methods[i];
    ObjectRef method = 0;
    if (m.name == nullptr || m.signature == nullptr || m.fnPtr == nullptr) {
      throwNew(env, WK_java_lang_NullPointerException);
      result = JNI_ERR;
    } else if (kelvraClasses_findMethodByCName(env, cls, m.name, m.signature, &method) != VM_OK ||
               (kelvraInterpreter_methodFlags(method) & METHOD_ACC_NATIVE) == 0 ||
               (kelvraInterpreter_methodFlags(method) & METHOD_REGISTER_ENTRY_BOUND) != 0) {
      // Absent, not native, or one of the VM's direct natives (another calling protocol).
      kelvraExceptions_clearError(env);
      throwNew(env, WK_java_lang_NoSuchMethodError, kelvraClasses_memberErrorMessage(env, cls, m.name, m.signature));
      result = JNI_ERR;
    }
  }
  for (jint i = 0; i < count && result == JNI_OK; i++) {
    ObjectRef method = 0;
    kelvraClasses_findMethodByCName(env, cls, methods[i].name, methods[i].signature, &method);
    if (kelvraNativeCall_install(env, method, methods[i].fnPtr, 0, 1) != VM_OK) {
      errorToPending(env);
      result = JNI_ERR;
    }
  }
  kelvraGC_releaseLocal(env);
  kelvraJNI_leaveVM(env);
  return result;
}

jint JNI_UnregisterNatives(JNIEnv* e, jclass clazz) {
  ThreadContext* env = enter(e);
  const ObjectRef cls = kelvraJNI_handleToRef(env, clazz);
  jint result = JNI_ERR;
  if (cls == 0) {
    throwNew(env, WK_java_lang_NullPointerException);
  } else {
    kelvraGC_saveLocal(env, cls);
    for (ObjectRef m = kelvraGC_getObjectWord(cls, CLASS_METHODS); m != 0; m = kelvraGC_getObjectWord(m, METHOD_NEXT)) {
      kelvraGC_pollSyncPoint(env);
      if ((kelvraInterpreter_methodFlags(m) & METHOD_ACC_NATIVE) != 0) kelvraNativeCall_unbind(env, m);
    }
    kelvraGC_releaseLocal(env);
    result = JNI_OK;
  }
  kelvraJNI_leaveVM(env);
  return result;
}

jobject JNI_GetModule(JNIEnv* e, jclass) {
  // Java SE 8 has no modules: every class is in none.
  ThreadContext* env = enter(e);
  kelvraJNI_leaveVM(env);
  return nullptr;
}
