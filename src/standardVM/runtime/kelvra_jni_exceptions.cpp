// JNI exceptions: the pending exception of the thread (word 3 of its java/lang/Thread), made
// pending by the JNI layer's failures and by Throw, read, printed and cleared by native code.
// Nothing here unwinds into native code: an exception stays pending until the native returns.
#include "kelvra_gc.h"
#include "kelvra_jni.h"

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
  if (r != 0) {
    kelvraJNI_services.setPending(env, r);   // replaces an exception pending before
    result = 0;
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
