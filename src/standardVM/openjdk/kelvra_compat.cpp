// Blocking calls of the ported class-library natives, and the object, field, array, string and
// exception access they make from outside the VM.
//
// A blocking system call is made in one of three forms: a section with interrupt-aware retry
// (kelvraCompat_blockingCall: -2 when the VM woke the thread), a section whose end makes
// BlockingIoInterruptedError pending (kelvraThreads_registerWakeup ... kelvraThreads_endBlockingOrThrow),
// or a plain retry after EINTR while the thread has not been woken (kelvraCompat_retryAfterEintr).
#include <cerrno>
#include <cstring>

#include "kelvra_classes.h"
#include "kelvra_compat.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_jni.h"
#include "kelvra_jvm.h"
#include "kelvra_misc.h"
#include "kelvra_resources.h"
#include "kelvra_vm.h"

namespace {

inline bool woken(const ThreadContext* t) { return __atomic_load_n(&t->wakeupRequested, __ATOMIC_ACQUIRE) != 0; }
inline VmRecord* currentVm() { return __atomic_load_n(&kelvraVM_vm, __ATOMIC_ACQUIRE); }
inline ThreadContext* contextOf(JNIEnv* env) { return kelvraJNI_context(env); }

// Makes an exception of the class with the text pending (in the VM; the first exception wins).
void throwInVm(ThreadContext* ctx, ObjectRef cls, const char* message) {
  if (kelvraExceptions_hasPending(ctx)) return;
  ObjectRef text = message != nullptr ? kelvraMisc_CStringToJavaString(ctx, message) : 0;
  kelvraJNIutil_ThrowNew(ctx, cls, text);
}

// The boot class of the name, loaded and linked; 0 with the failure pending.
ObjectRef bootClass(ThreadContext* ctx, const char* name) {
  ObjectRef cls = 0;
  if (kelvraClasses_findBootClass(ctx, name, &cls) != VM_OK || cls == 0) {
    ObjectRef e = kelvraExceptions_errorToException(ctx);
    if (e != 0 && !kelvraExceptions_hasPending(ctx)) kelvraExceptions_setPending(ctx, e);
    return 0;
  }
  return cls;
}

}  // namespace

// ---- the forms of a blocking call -------------------------------------------------------------------

int32_t kelvraCompat_signalBlockedThread(PlatformThread* thread, int32_t* retry) {
  *retry = 1;
  return kelvraOS_threadInterrupt(thread);
}

int64_t kelvraCompat_currentThreadToken(JNIEnv* env) { return reinterpret_cast<int64_t>(contextOf(env)); }

void kelvraCompat_signalThread(int64_t token) {
  ThreadContext* t = reinterpret_cast<ThreadContext*>(token);
  if (t != nullptr) kelvraOS_threadInterrupt(&t->osThread);
}

int32_t kelvraCompat_lastErrorCode() { return errno != 0 ? errno : int32_t(kelvraOS_getLastErrorCode()); }

bool kelvraCompat_retryAfterEintr(JNIEnv* env, int32_t errorCode) {
  return errorCode == EINTR && !woken(contextOf(env));
}

bool kelvraCompat_currentThreadNotInterrupted() {
  VmRecord* vm = currentVm();
  if (vm == nullptr) return true;
  ThreadContext* t = kelvraThreads_currentContext(vm);
  return t == nullptr || !woken(t);
}

int64_t kelvraCompat_blockingCall(int64_t (*call)(void* argument), void* argument, int64_t initial) {
  VmRecord* vm = currentVm();
  if (vm == nullptr) return call(argument);
  ThreadContext* t = kelvraThreads_currentContext(vm);
  if (t == nullptr) return call(argument);   // a thread the VM does not know cannot be woken by it
  int64_t result = initial;
  if (kelvraThreads_setWakeup(t, kelvraCompat_signalBlockedThread, &t->osThread)) {
    if (currentVm() == nullptr) {
      result = call(argument);
    } else {
      do {
        errno = 0;
        result = call(argument);
      } while (result == -1 && kelvraCompat_lastErrorCode() == EINTR && !woken(t));
    }
  }
  const int saved = errno;
  if (kelvraThreads_clearWakeup(t) == 0) result = JVM_IO_INTR;
  errno = saved;
  return result;
}

// The end of a section of a woken thread (called outside the VM): BlockingIoInterruptedError
// pending. Without the class (a VM whose library lacks it) the thread's error says that an
// exception is due.
void kelvraThreads_throwBlockingInterrupted(ThreadContext* t, const char* message) {
  const ObjectRef cls = t->vm != nullptr ? kelvraInterpreter_wellKnownClass(t, WK_com_vantri_kelvra_lang_BlockingIoInterruptedError) : 0;
  if (cls == 0) {
    t->errorCode = VM_ERR_EXCEPTION_PENDING;
    t->errorCMessage = message;
    return;
  }
  const int saved = errno;
  kelvraJNI_enterVM(t);
  throwInVm(t, cls, message);
  kelvraJNI_leaveVM(t);
  errno = saved;
}

int32_t kelvraCompat_throwIfNotImplemented(JNIEnv* env) {
  if (uint32_t(kelvraCompat_lastErrorCode()) != KELVRA_NOT_IMPLEMENTED_CODE) return 0;
  char text[256];
  JVM_GetLastErrorString(text, sizeof text);
  kelvraCompat_throwByName(env, "com/vantri/kelvra/NYIException", text);
  return 1;
}

// ---- exceptions ---------------------------------------------------------------------------------------

bool kelvraCompat_exceptionPending(JNIEnv* env) { return kelvraExceptions_hasPending(contextOf(env)) != 0; }

void kelvraCompat_throwByName(JNIEnv* env, const char* className, const char* message) {
  ThreadContext* ctx = contextOf(env);
  const int saved = errno;
  kelvraJNI_enterVM(ctx);
  if (!kelvraExceptions_hasPending(ctx)) {
    const ObjectRef cls = bootClass(ctx, className);
    if (cls != 0) {
      kelvraGC_saveLocal(ctx, cls);
      throwInVm(ctx, cls, message);
      kelvraGC_releaseLocal(ctx);
    }
  }
  kelvraJNI_leaveVM(ctx);
  errno = saved;
}

void kelvraCompat_throwWithLastError(JNIEnv* env, const char* className, const char* defaultText) {
  if (kelvraCompat_throwIfNotImplemented(env)) return;
  char text[256];
  const jint n = JVM_GetLastErrorString(text, sizeof text);
  kelvraCompat_throwByName(env, className, n > 0 ? text : defaultText);
}

// ---- fields ---------------------------------------------------------------------------------------------

jfieldID kelvraCompat_getFieldID(JNIEnv* env, jclass cls, const char* name, const char* descriptor) {
  ThreadContext* ctx = contextOf(env);
  kelvraJNI_enterVM(ctx);
  ObjectRef c = kelvraJNI_handleToRef(ctx, cls);
  ObjectRef field = 0;
  if (c == 0 || name == nullptr || descriptor == nullptr) {
    throwInVm(ctx, kelvraInterpreter_wellKnownClass(ctx, WK_java_lang_NullPointerException), nullptr);
  } else {
    kelvraGC_saveLocal(ctx, c);
    for (ObjectRef k = c; k != 0 && field == 0; k = kelvraClasses_superclassOf(ctx, k)) {
      ObjectRef f = kelvraClasses_findMemberByCName(ctx, kelvraGC_getObjectWord(k, CLASS_FIELDS), name, descriptor);
      if (f != 0 && (kelvraGC_getObjectWord(f, FIELD_FLAGS) & 0x0008) == 0) field = f;
    }
    if (field == 0 && !kelvraExceptions_hasPending(ctx)) {
      const ObjectRef errorClass = kelvraInterpreter_wellKnownClass(ctx, WK_java_lang_NoSuchFieldError);
      ObjectRef message = kelvraMisc_createJavaString(ctx, "%C.%s%s", c, name, descriptor);
      kelvraJNIutil_ThrowNew(ctx, errorClass, message);
    }
    kelvraGC_releaseLocal(ctx);
  }
  kelvraJNI_leaveVM(ctx);
  return reinterpret_cast<jfieldID>(kelvraJNIutil_IndexToHandle(field));
}

namespace {
// The word of an instance field (int, float or reference) of the object.
uint32_t* fieldWord(ObjectRef object, jfieldID field) {
  const ObjectRef f = kelvraJNIutil_HandleToIndex(field);
  return kelvraInterpreter_fieldAddress(object, int32_t(kelvraGC_getObjectWord(f, FIELD_OFFSET_OR_VALUE)) / 4);
}
}  // namespace

jobject kelvraCompat_getObjectField(JNIEnv* env, jobject object, jfieldID field) {
  ThreadContext* ctx = contextOf(env);
  kelvraJNI_enterVM(ctx);
  const ObjectRef o = kelvraJNI_handleToRef(ctx, object);
  ObjectRef value = o != 0 ? ObjectRef(*fieldWord(o, field)) : 0;
  if (value != 0) value = kelvraJNIutil_CreateLocalRef(ctx, value);
  kelvraJNI_leaveVM(ctx);
  return static_cast<jobject>(kelvraJNIutil_IndexToHandle(value));
}

jint kelvraCompat_getIntField(JNIEnv* env, jobject object, jfieldID field) {
  ThreadContext* ctx = contextOf(env);
  kelvraJNI_enterVM(ctx);
  const ObjectRef o = kelvraJNI_handleToRef(ctx, object);
  const jint value = o != 0 ? jint(*fieldWord(o, field)) : 0;
  kelvraJNI_leaveVM(ctx);
  return value;
}

void kelvraCompat_setIntField(JNIEnv* env, jobject object, jfieldID field, jint value) {
  ThreadContext* ctx = contextOf(env);
  kelvraJNI_enterVM(ctx);
  const ObjectRef o = kelvraJNI_handleToRef(ctx, object);
  if (o != 0) *fieldWord(o, field) = uint32_t(value);
  kelvraJNI_leaveVM(ctx);
}

// ---- byte arrays --------------------------------------------------------------------------------------

jsize kelvraCompat_getArrayLength(JNIEnv* env, jarray array) {
  ThreadContext* ctx = contextOf(env);
  kelvraJNI_enterVM(ctx);
  const ObjectRef a = kelvraJNI_handleToRef(ctx, array);
  const jsize n = a != 0 ? kelvraGC_arrayLength(a) : 0;
  kelvraJNI_leaveVM(ctx);
  return n;
}

namespace {
// Copies bytes between a byte array and native memory (in the VM); false for a range outside it.
bool copyBytes(ThreadContext* ctx, ObjectRef a, jsize start, jsize length, jbyte* native, bool toArray) {
  const int32_t n = kelvraGC_arrayLength(a);
  if (start < 0 || length < 0 || start > n - length) return false;
  if (kelvraGC_arrayDepth(a) == 0) {
    uint8_t* data = reinterpret_cast<uint8_t*>(kelvraGC_words(a) + 4) + start;
    if (toArray) std::memcpy(data, native, size_t(length));
    else std::memcpy(native, data, size_t(length));
    return true;
  }
  for (jsize i = 0; i < length; i++) {
    if ((i & 4095) == 4095) kelvraGC_pollSyncPoint(ctx);
    if (toArray) kelvraGC_SetArray8(a, start + i, uint8_t(native[i]));
    else native[i] = jbyte(kelvraGC_GetArray8(a, start + i));
  }
  return true;
}

void byteRegion(JNIEnv* env, jbyteArray array, jsize start, jsize length, jbyte* native, bool toArray) {
  ThreadContext* ctx = contextOf(env);
  kelvraJNI_enterVM(ctx);
  const ObjectRef a = kelvraJNI_handleToRef(ctx, array);
  if (a == 0) {
    throwInVm(ctx, kelvraInterpreter_wellKnownClass(ctx, WK_java_lang_NullPointerException), nullptr);
  } else {
    kelvraGC_saveLocal(ctx, a);
    if (!copyBytes(ctx, a, start, length, native, toArray))
      throwInVm(ctx, kelvraInterpreter_wellKnownClass(ctx, WK_java_lang_ArrayIndexOutOfBoundsException), nullptr);
    kelvraGC_releaseLocal(ctx);
  }
  kelvraJNI_leaveVM(ctx);
}
}  // namespace

void kelvraCompat_getByteArrayRegion(JNIEnv* env, jbyteArray array, jsize start, jsize length, jbyte* out) {
  byteRegion(env, array, start, length, out, false);
}

void kelvraCompat_setByteArrayRegion(JNIEnv* env, jbyteArray array, jsize start, jsize length, const jbyte* in) {
  byteRegion(env, array, start, length, const_cast<jbyte*>(in), true);
}

// ---- strings ------------------------------------------------------------------------------------------

char* kelvraCompat_getPlatformString(JNIEnv* env, jstring string) {
  ThreadContext* ctx = contextOf(env);
  kelvraJNI_enterVM(ctx);
  const ObjectRef s = kelvraJNI_handleToRef(ctx, string);
  char* text = nullptr;
  if (s == 0) {
    throwInVm(ctx, kelvraInterpreter_wellKnownClass(ctx, WK_java_lang_NullPointerException), nullptr);
  } else {
    kelvraGC_saveLocal(ctx, s);
    const int32_t size = kelvraJNI_utf8Length(ctx, s) + 1;
    text = static_cast<char*>(kelvraResources_mallocInVM(ctx, size_t(size), "io_util", __LINE__));
    if (text == nullptr) {
      throwInVm(ctx, ctx->vm->wkClass_java_lang_OutOfMemoryError, nullptr);
    } else if (kelvraMisc_charArrayToUTF8(ctx, s, text, size) == nullptr) {
      kelvraResources_freeInVM(ctx, text);
      text = nullptr;
      throwInVm(ctx, ctx->vm->wkClass_java_lang_OutOfMemoryError, nullptr);
    }
    kelvraGC_releaseLocal(ctx);
  }
  kelvraJNI_leaveVM(ctx);
  return text;
}

void kelvraCompat_releasePlatformString(JNIEnv* env, char* text) {
  if (text != nullptr) kelvraResources_free(contextOf(env), text);
}

jstring kelvraCompat_newPlatformString(JNIEnv* env, const char* text) {
  ThreadContext* ctx = contextOf(env);
  kelvraJNI_enterVM(ctx);
  ObjectRef s = kelvraMisc_CStringToJavaString(ctx, text);
  if (s == 0) throwInVm(ctx, ctx->vm->wkClass_java_lang_OutOfMemoryError, nullptr);
  else s = kelvraJNIutil_CreateLocalRef(ctx, s);
  kelvraJNI_leaveVM(ctx);
  return static_cast<jstring>(kelvraJNIutil_IndexToHandle(s));
}

jobjectArray kelvraCompat_newStringArray(JNIEnv* env, const char* texts, int32_t count) {
  ThreadContext* ctx = contextOf(env);
  kelvraJNI_enterVM(ctx);
  ObjectRef array = 0;
  const ObjectRef cls = kelvraClasses_getArrayOf(ctx, ctx->vm->wkClass_java_lang_String);
  if (cls != 0) {
    kelvraGC_saveLocal(ctx, cls);
    array = kelvraInterpreter_allocSimpleArrayNoThrow(ctx, count, cls);
    kelvraGC_releaseLocal(ctx);
  }
  if (array != 0) {
    kelvraGC_saveLocal(ctx, array);
    const char* at = texts;
    for (int32_t i = 0; i < count && array != 0; i++) {
      const ObjectRef s = kelvraMisc_CStringToJavaString(ctx, at);
      if (s == 0) array = 0;
      else kelvraGC_SetRefArray(ctx, array, i, s);
      at += std::strlen(at) + 1;
    }
    kelvraGC_releaseLocal(ctx);
  }
  if (array == 0) throwInVm(ctx, ctx->vm->wkClass_java_lang_OutOfMemoryError, nullptr);
  else array = kelvraJNIutil_CreateLocalRef(ctx, array);
  kelvraJNI_leaveVM(ctx);
  return static_cast<jobjectArray>(kelvraJNIutil_IndexToHandle(array));
}

jclass kelvraCompat_findClass(JNIEnv* env, const char* name) {
  ThreadContext* ctx = contextOf(env);
  kelvraJNI_enterVM(ctx);
  ObjectRef cls = bootClass(ctx, name);
  if (cls != 0) cls = kelvraJNIutil_CreateLocalRef(ctx, cls);
  kelvraJNI_leaveVM(ctx);
  return static_cast<jclass>(kelvraJNIutil_IndexToHandle(cls));
}
