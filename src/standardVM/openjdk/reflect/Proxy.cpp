// The native of java/lang/reflect/Proxy: defines a generated proxy class for a loader. JNI-style:
// called outside the VM with JNI handles; it enters the VM for the definition and reports a failure
// as the pending exception of the calling thread.
#include <jni.h>

#include "kelvra_classes.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_jni.h"
#include "kelvra_utf8.h"
#include "kelvra_vm.h"

namespace {

// Makes the recorded error (or the given exception class) the pending exception.
void raise(ThreadContext* ctx, VmErrorCode code, const char* text) {
  if (code != VM_OK && ctx->errorCode == VM_OK) kelvraExceptions_setErrorCMsg(ctx, code, text);
  const ObjectRef exception = kelvraExceptions_errorToException(ctx);
  if (exception != 0) kelvraExceptions_setPending(ctx, exception);
}

// The class defined from len bytes of b at off for the loader (0: the boot loader), or 0 with an
// exception pending. In the VM.
ObjectRef defineProxyClass(ThreadContext* ctx, ObjectRef loader, ObjectRef name, ObjectRef b, int32_t off,
                           int32_t len) {
  if (b == 0) {
    kelvraJNIutil_ThrowNew(ctx, kelvraInterpreter_wellKnownClass(ctx, WK_java_lang_NullPointerException), 0);
    return 0;
  }
  if (off < 0 || len < 0 || int64_t(off) + len > kelvraGC_arrayLength(b)) {
    kelvraJNIutil_ThrowNew(ctx, kelvraInterpreter_wellKnownClass(ctx, WK_java_lang_ArrayIndexOutOfBoundsException), 0);
    return 0;
  }
  kelvraGC_saveLocal(ctx, loader);
  kelvraGC_saveLocal(ctx, name);
  ObjectRef cls = 0;
  const ObjectRef reader = kelvraRider_createForByteArray(ctx, b, off, len);
  kelvraGC_saveLocal(ctx, reader);
  ObjectRef expected = 0;
  if (reader == 0) {
    raise(ctx, VM_ERR_OUT_OF_MEMORY, "rider");
  } else if (name != 0 && (expected = kelvraUTF8_encodeChars(ctx, 1, name, nullptr)) == 0) {
    raise(ctx, VM_ERR_OUT_OF_MEMORY, "allocate class name");
  }
  kelvraGC_saveLocal(ctx, expected);
  if (reader != 0 && (name == 0 || expected != 0)) {
    const VmErrorCode rc = kelvraClasses_defineClassFromReader(ctx, loader, expected, -1, reader, &cls, 0);
    if (rc != VM_OK) {
      cls = 0;
      raise(ctx, rc, nullptr);
    }
  }
  for (int32_t i = 0; i < 4; i++) kelvraGC_releaseLocal(ctx);
  return cls;
}

}  // namespace

extern "C" {

JNIEXPORT jclass JNICALL Java_java_lang_reflect_Proxy_defineClass0(JNIEnv* env, jclass, jobject loader, jstring name,
                                                                   jbyteArray b, jint off, jint len) {
  ThreadContext* ctx = kelvraJNI_context(env);
  kelvraJNI_enterVM(ctx);
  const ObjectRef cls = defineProxyClass(ctx, kelvraJNI_handleToRef(ctx, loader), kelvraJNI_handleToRef(ctx, name),
                                         kelvraJNI_handleToRef(ctx, b), off, len);
  const ObjectRef local = cls == 0 ? 0 : kelvraJNIutil_CreateLocalRef(ctx, cls);
  kelvraJNI_leaveVM(ctx);
  return static_cast<jclass>(kelvraJNIutil_IndexToHandle(local));
}

}  // extern "C"
