/* The JNI library of the Java test programs (tests/java/programs/jni_natives, class Natives) and
 * of the launcher's checks (tests/bringup, class bringup.JniFatal), loaded with System.loadLibrary
 * on the VM and on the JDK alike. Its JNI_OnLoad asks for JNI 1.8, the version of Java SE 8. */
#include <jni.h>

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved) {
  (void)vm;
  (void)reserved;
  return JNI_VERSION_1_8;
}

/* Swapped or dropped arguments change the result. */
JNIEXPORT jint JNICALL Java_Natives_add(JNIEnv* env, jclass cls, jint a, jint b) {
  (void)env;
  (void)cls;
  return a - 3 * b;
}

/* Every primitive kind, each in its own decimal place. */
JNIEXPORT jlong JNICALL Java_Natives_mix(JNIEnv* env, jclass cls, jlong j, jdouble d, jfloat f, jboolean z,
                                         jbyte b, jchar c, jshort s) {
  (void)env;
  (void)cls;
  return j + (jlong)(d * 10) + (jlong)(f * 100) + (z ? 1000 : 0) + (jlong)b * 10000 + (jlong)c * 100000 +
         (jlong)s * 10000000;
}

JNIEXPORT jdouble JNICALL Java_Natives_half(JNIEnv* env, jclass cls, jdouble d) {
  (void)env;
  (void)cls;
  return d / 2;
}

JNIEXPORT jfloat JNICALL Java_Natives_negate(JNIEnv* env, jclass cls, jfloat f) {
  (void)env;
  (void)cls;
  return -f;
}

JNIEXPORT jobject JNICALL Java_Natives_self(JNIEnv* env, jobject self) {
  (void)env;
  return self;
}

JNIEXPORT jobject JNICALL Java_Natives_pick(JNIEnv* env, jclass cls, jobject a, jobject b, jboolean second) {
  (void)env;
  (void)cls;
  return second ? b : a;
}

JNIEXPORT jboolean JNICALL Java_Natives_same(JNIEnv* env, jclass cls, jobject a, jobject b) {
  (void)cls;
  return (*env)->IsSameObject(env, a, b);
}

JNIEXPORT void JNICALL Java_Natives_rethrow(JNIEnv* env, jclass cls, jthrowable t) {
  (void)cls;
  (*env)->Throw(env, t);
}

/* A global reference made, read back as a new local one and deleted again. */
JNIEXPORT jobject JNICALL Java_Natives_throughGlobal(JNIEnv* env, jclass cls, jobject o) {
  (void)cls;
  jobject global = (*env)->NewGlobalRef(env, o);
  jobject local = (*env)->NewLocalRef(env, global);
  (*env)->DeleteGlobalRef(env, global);
  return local;
}

/* Overloaded natives, found by their long names. */
JNIEXPORT jint JNICALL Java_Natives_twice__I(JNIEnv* env, jclass cls, jint i) {
  (void)env;
  (void)cls;
  return 2 * i;
}
JNIEXPORT jlong JNICALL Java_Natives_twice__J(JNIEnv* env, jclass cls, jlong j) {
  (void)env;
  (void)cls;
  return 2 * j + 1;
}

/* An underscore in the method's name is mangled as _1. */
JNIEXPORT jint JNICALL Java_Natives_under_1score(JNIEnv* env, jclass cls) {
  (void)env;
  (void)cls;
  return 42;
}

/* The launcher's checks: a fatal error, and (with -Xcheck:jni) a JNI call with an exception pending. */
JNIEXPORT void JNICALL Java_bringup_JniFatal_fatal(JNIEnv* env, jclass cls) {
  (void)cls;
  (*env)->FatalError(env, "given up by bringup.JniFatal");
}
JNIEXPORT jobject JNICALL Java_bringup_JniFatal_callWithPending(JNIEnv* env, jclass cls, jthrowable t) {
  (void)cls;
  (*env)->Throw(env, t);
  return (*env)->NewLocalRef(env, t);
}
