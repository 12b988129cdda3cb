/* Natives of the -Xcheck:jni cases (tests/native/checked/Misuse.java, run by check_jni_cases.py):
 * each misuses JNI once in the way its name says; under -Xcheck:jni the VM ends there. */
#include <jni.h>
#include <pthread.h>
#include <stdio.h>

JNIEXPORT void JNICALL Java_Misuse_wrongFieldType(JNIEnv* env, jclass cls, jobject o) {
  (void)cls;
  jfieldID f = (*env)->GetFieldID(env, (*env)->GetObjectClass(env, o), "wide", "J");
  (*env)->GetIntField(env, o, f);
}

JNIEXPORT void JNICALL Java_Misuse_staticThroughInstance(JNIEnv* env, jclass cls, jobject o) {
  (void)cls;
  jfieldID f = (*env)->GetStaticFieldID(env, (*env)->GetObjectClass(env, o), "shared", "I");
  (*env)->GetIntField(env, o, f);
}

JNIEXPORT void JNICALL Java_Misuse_wrongClass(JNIEnv* env, jclass cls, jobject o, jobject other) {
  (void)cls;
  jfieldID f = (*env)->GetFieldID(env, (*env)->GetObjectClass(env, o), "narrow", "I");
  (*env)->SetIntField(env, other, f, 1);
}

JNIEXPORT void JNICALL Java_Misuse_callWithPending(JNIEnv* env, jclass cls, jthrowable t) {
  (void)cls;
  (*env)->Throw(env, t);
  (*env)->FindClass(env, "java/lang/String");
}

JNIEXPORT void JNICALL Java_Misuse_regionOfWrongType(JNIEnv* env, jclass cls, jintArray a) {
  (void)cls;
  jlong buf[4];
  (*env)->GetLongArrayRegion(env, (jlongArray)a, 0, 1, buf);
}

JNIEXPORT void JNICALL Java_Misuse_releaseForeignPointer(JNIEnv* env, jclass cls, jintArray a) {
  (void)cls;
  jint foreign[4];
  (*env)->ReleaseIntArrayElements(env, a, foreign, 0);
}

JNIEXPORT void JNICALL Java_Misuse_wrongReturnType(JNIEnv* env, jclass cls, jobject o) {
  (void)cls;
  jmethodID m = (*env)->GetMethodID(env, (*env)->GetObjectClass(env, o), "longValue", "()J");
  (*env)->CallIntMethod(env, o, m);
}

JNIEXPORT void JNICALL Java_Misuse_lengthOfNull(JNIEnv* env, jclass cls) {
  (void)cls;
  (*env)->GetArrayLength(env, NULL);
}

/* Calls a static method through a subclass: a warning, and the call still runs. */
JNIEXPORT jint JNICALL Java_Misuse_staticThroughSubclass(JNIEnv* env, jclass cls, jclass sub) {
  (void)cls;
  jmethodID m = (*env)->GetStaticMethodID(env, sub, "answer", "()I");
  return (*env)->CallStaticIntMethod(env, sub, m);
}

static JavaVM* attachedVm;
static jobject attachedTarget;

static void* wrongFieldTypeWhenAttached(void* unused) {
  (void)unused;
  JNIEnv* env;
  (*attachedVm)->AttachCurrentThread(attachedVm, (void**)&env, NULL);
  jfieldID f = (*env)->GetFieldID(env, (*env)->GetObjectClass(env, attachedTarget), "wide", "J");
  (*env)->GetIntField(env, attachedTarget, f);
  (*attachedVm)->DetachCurrentThread(attachedVm);
  return NULL;
}

/* The wrong field type on a native thread attached to the VM. */
JNIEXPORT void JNICALL Java_Misuse_wrongFieldTypeWhenAttached(JNIEnv* env, jclass cls, jobject o) {
  (void)cls;
  (*env)->GetJavaVM(env, &attachedVm);
  attachedTarget = (*env)->NewGlobalRef(env, o);
  pthread_t thread;
  pthread_create(&thread, NULL, wrongFieldTypeWhenAttached, NULL);
  pthread_join(thread, NULL);
}

/* NewStringUTF of bytes that are not modified UTF-8 (a lone continuation byte, a two-byte form cut
 * short): the string is made and, under -Xcheck:jni, the input is reported. */
JNIEXPORT jstring JNICALL Java_Misuse_malformedUtf8(JNIEnv* env, jclass cls) {
  (void)cls;
  return (*env)->NewStringUTF(env, "ab\x80z\xc3");
}

static JNIEnv* foreignEnv;

static void* useForeignEnv(void* attach) {
  JNIEnv* own;
  if (attach != NULL) (*attachedVm)->AttachCurrentThread(attachedVm, (void**)&own, NULL);
  (*foreignEnv)->FindClass(foreignEnv, "java/lang/String");
  return NULL;
}

/* The Java thread's JNIEnv passed to a JNI function on another pthread, which is attached to the
 * VM or not. */
JNIEXPORT void JNICALL Java_Misuse_envOnOtherThread(JNIEnv* env, jclass cls, jboolean attach) {
  (void)cls;
  (*env)->GetJavaVM(env, &attachedVm);
  foreignEnv = env;
  pthread_t thread;
  pthread_create(&thread, NULL, useForeignEnv, attach ? (void*)env : NULL);
  pthread_join(thread, NULL);
}

/* For the diagnostics program: an instance field of the wrong type read under -Xcheck:jni, whose
 * fatal report prints the Java stack of the calling thread. */
JNIEXPORT void JNICALL Java_Main_fatalInNative(JNIEnv* env, jclass cls, jobject o) {
  (void)cls;
  jfieldID f = (*env)->GetFieldID(env, (*env)->GetObjectClass(env, o), "height", "J");
  (*env)->GetIntField(env, o, f);
}
