// Natives of java/security/AccessController: they forward to the jvm.h access-control functions.
#include <jni.h>

#include "kelvra_jvm_stack.h"

extern "C" {

JNIEXPORT jobject JNICALL Java_java_security_AccessController_doPrivileged__Ljava_security_PrivilegedAction_2(
    JNIEnv* env, jclass cls, jobject action) {
  return JVM_DoPrivileged(env, cls, action, nullptr, JNI_FALSE);
}

JNIEXPORT jobject JNICALL
Java_java_security_AccessController_doPrivileged__Ljava_security_PrivilegedAction_2Ljava_security_AccessControlContext_2(
    JNIEnv* env, jclass cls, jobject action, jobject context) {
  return JVM_DoPrivileged(env, cls, action, context, JNI_FALSE);
}

JNIEXPORT jobject JNICALL
Java_java_security_AccessController_doPrivileged__Ljava_security_PrivilegedExceptionAction_2(JNIEnv* env, jclass cls,
                                                                                           jobject action) {
  return JVM_DoPrivileged(env, cls, action, nullptr, JNI_TRUE);
}

JNIEXPORT jobject JNICALL
Java_java_security_AccessController_doPrivileged__Ljava_security_PrivilegedExceptionAction_2Ljava_security_AccessControlContext_2(
    JNIEnv* env, jclass cls, jobject action, jobject context) {
  return JVM_DoPrivileged(env, cls, action, context, JNI_TRUE);
}

JNIEXPORT jobject JNICALL Java_java_security_AccessController_getStackAccessControlContext(JNIEnv* env, jclass cls) {
  return JVM_GetStackAccessControlContext(env, cls);
}

JNIEXPORT jobject JNICALL Java_java_security_AccessController_getInheritedAccessControlContext(JNIEnv* env,
                                                                                            jclass cls) {
  return JVM_GetInheritedAccessControlContext(env, cls);
}

}  // extern "C"
