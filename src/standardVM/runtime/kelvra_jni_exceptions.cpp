// JNI exceptions: the pending exception of the thread (word 3 of its java/lang/Thread), made
// pending by the JNI layer's failures and by Throw, read, printed and cleared by native code.
// Nothing here unwinds into native code: an exception stays pending until the native returns.
#include "kelvra_gc.h"
#include "kelvra_jni_internal.h"

using namespace kelvraJNIinternal;

void kelvraJNIutil_ThrowNew(ThreadContext* env, ObjectRef cls, ObjectRef message) {
  if (kelvraJNI_services.getPending(env) != 0) return;   // the first exception wins
  kelvraGC_saveLocal(env, message);
  const ObjectRef e = kelvraJNI_services.newException(env, cls, message);
  kelvraGC_releaseLocal(env);
  if (e != 0) kelvraJNI_services.setPending(env, e);
}

jint JNI_Throw(JNIEnv* e, jthrowable obj) {
  ThreadContext* env = kelvraJNI_context(e);
  kelvraJNI_enterVM(env);
  kelvraJNI_checkPending(env);
  jint result = -1;
  const ObjectRef r = kelvraJNI_handleToRef(env, obj);
  // Only a Throwable can be thrown; anything else leaves the pending state as it was.
  const ObjectRef throwable = kelvraJNI_services.wellKnown(env, JNI_WK_THROWABLE_CLASS);
  if (r != 0 && (throwable == 0 || kelvraClasses_compatibleClass(env, classOf(r), throwable))) {
    kelvraJNI_services.setPending(env, r);   // replaces an exception pending before
    result = 0;
  }
  kelvraJNI_leaveVM(env);
  return result;
}

jint JNI_ThrowNew(JNIEnv* e, jclass clazz, const char* message) {
  ThreadContext* env = enter(e);
  const ObjectRef cls = kelvraJNI_handleToRef(env, clazz);
  jint result = -1;
  if (cls == 0) {
    throwNew(env, WK_java_lang_NullPointerException);
  } else {
    const int32_t base = env->stackTop;
    kelvraGC_saveLocal(env, cls);
    const ObjectRef text = message != nullptr ? kelvraMisc_CStringToJavaString(env, message) : 0;
    kelvraGC_saveLocal(env, text);
    const ObjectRef object = kelvraJNI_allocObject(env, cls);
    kelvraGC_saveLocal(env, object);
    if (object != 0) {
      const ObjectRef constructor = kelvraJNI_lookupMethod(env, cls, "<init>", "(Ljava/lang/String;)V");
      if (constructor != 0) {
        pushRef(env, object);
        pushRef(env, text);
        kelvraJNI_services.call(env, constructor);
        if (pending(env) == 0) {
          kelvraJNI_services.setPending(env, object);
          result = 0;
        }
      }
    }
    cutTo(env, base);
  }
  kelvraJNI_leaveVM(env);
  return result;
}

jthrowable JNI_ExceptionOccurred(JNIEnv* e) {
  ThreadContext* env = kelvraJNI_context(e);
  if (kelvraJNI_services.getPending(env) == 0) return nullptr;
  kelvraJNI_enterVM(env);
  const ObjectRef r = kelvraJNIutil_CreateLocalRef(env, kelvraJNI_services.getPending(env));
  kelvraJNI_leaveVM(env);
  return static_cast<jthrowable>(kelvraJNIutil_IndexToHandle(r));
}

void JNI_ExceptionDescribe(JNIEnv* e) {
  ThreadContext* env = kelvraJNI_context(e);
  if (kelvraJNI_services.getPending(env) == 0) return;
  kelvraJNI_enterVM(env);
  const ObjectRef r = kelvraJNI_services.getPending(env);
  kelvraGC_saveLocal(env, r);
  kelvraJNI_services.printStackTrace(env, r);
  kelvraGC_releaseLocal(env);
  kelvraJNI_leaveVM(env);
}

void JNI_ExceptionClear(JNIEnv* e) {
  ThreadContext* env = kelvraJNI_context(e);
  kelvraJNI_enterVM(env);
  kelvraJNI_services.setPending(env, 0);
  kelvraJNI_leaveVM(env);
}

jboolean JNI_ExceptionCheck(JNIEnv* e) {
  return kelvraJNI_services.getPending(kelvraJNI_context(e)) != 0 ? JNI_TRUE : JNI_FALSE;
}
