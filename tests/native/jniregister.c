/* The JNI library of the Java program jni_register: its JNI_OnLoad binds the natives of class
 * Registered with RegisterNatives (their functions have no JNI names, so nothing else can bind
 * them); further natives of class Reflect unregister and register again, and exercise reflection
 * round trips and direct byte buffers. */
#include <jni.h>
#include <string.h>

#include "jnitest.h"

static jint twice(JNIEnv* env, jclass cls, jint x) {
  (void)env;
  (void)cls;
  return 2 * x;
}

static jstring greet(JNIEnv* env, jobject self, jstring name) {
  (void)self;
  Report r = {{0}, 0};
  report(&r, "registered hello to ");
  reportString(env, &r, name);
  return (*env)->NewStringUTF(env, r.text);
}

static jint thrice(JNIEnv* env, jclass cls, jint x) {
  (void)env;
  (void)cls;
  return 3 * x;
}

static const JNINativeMethod kMethods[] = {
    {"twice", "(I)I", (void*)twice},
    {"greet", "(Ljava/lang/String;)Ljava/lang/String;", (void*)greet},
};

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved) {
  (void)reserved;
  JNIEnv* env;
  if ((*vm)->GetEnv(vm, (void**)&env, JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
  jclass c = (*env)->FindClass(env, "Registered");
  if (c == NULL) return JNI_ERR;
  if ((*env)->RegisterNatives(env, c, kMethods, 2) != 0) return JNI_ERR;
  return JNI_VERSION_1_6;
}

/* UnregisterNatives of Registered. */
JNIEXPORT jint JNICALL Java_Reflect_unregister(JNIEnv* env, jclass cls) {
  (void)cls;
  return (*env)->UnregisterNatives(env, (*env)->FindClass(env, "Registered"));
}

/* Registers `twice` again, bound this time to the function that triples. */
JNIEXPORT jint JNICALL Java_Reflect_registerOther(JNIEnv* env, jclass cls) {
  (void)cls;
  JNINativeMethod m = {"twice", "(I)I", (void*)thrice};
  return (*env)->RegisterNatives(env, (*env)->FindClass(env, "Registered"), &m, 1);
}

/* RegisterNatives of a method the class lacks, and of one that is not native: the results and
 * what they left pending. */
JNIEXPORT jstring JNICALL Java_Reflect_registerWrong(JNIEnv* env, jclass cls) {
  (void)cls;
  Report r = {{0}, 0};
  jclass c = (*env)->FindClass(env, "Registered");
  JNINativeMethod missing = {"missing", "()V", (void*)thrice};
  report(&r, "missing %d", (int)((*env)->RegisterNatives(env, c, &missing, 1) < 0));
  reportPending(env, &r);
  JNINativeMethod plain = {"notNative", "()I", (void*)thrice};
  report(&r, "; not native %d", (int)((*env)->RegisterNatives(env, c, &plain, 1) < 0));
  reportPending(env, &r);
  return (*env)->NewStringUTF(env, r.text);
}

/* ToReflectedMethod / FromReflectedMethod and the field forms, for a member of c. */
JNIEXPORT jstring JNICALL Java_Reflect_roundTrip(JNIEnv* env, jclass cls, jclass c) {
  (void)cls;
  Report r = {{0}, 0};
  jmethodID m = (*env)->GetStaticMethodID(env, c, "twice", "(I)I");
  jobject method = (*env)->ToReflectedMethod(env, c, m, JNI_TRUE);
  report(&r, "method ");
  reportClassName(env, &r, method);
  report(&r, " back %d", (*env)->FromReflectedMethod(env, method) == m);
  jmethodID init = (*env)->GetMethodID(env, c, "<init>", "()V");
  jobject constructor = (*env)->ToReflectedMethod(env, c, init, JNI_FALSE);
  report(&r, ", constructor ");
  reportClassName(env, &r, constructor);
  report(&r, " back %d", (*env)->FromReflectedMethod(env, constructor) == init);
  jfieldID f = (*env)->GetStaticFieldID(env, c, "COUNT", "I");
  jobject field = (*env)->ToReflectedField(env, c, f, JNI_TRUE);
  report(&r, ", field ");
  reportClassName(env, &r, field);
  report(&r, " back %d", (*env)->FromReflectedField(env, field) == f);
  report(&r, ", value through the id %d", (int)(*env)->GetStaticIntField(env, c, (*env)->FromReflectedField(env, field)));
  return (*env)->NewStringUTF(env, r.text);
}

/* Calls a java.lang.reflect.Method (static, one int argument) through its method ID. */
JNIEXPORT jint JNICALL Java_Reflect_callReflected(JNIEnv* env, jclass cls, jclass c, jobject method, jint x) {
  (void)cls;
  return (*env)->CallStaticIntMethod(env, c, (*env)->FromReflectedMethod(env, method), x);
}

static unsigned char memory[64];

/* A direct buffer over native memory of 64 bytes. */
JNIEXPORT jobject JNICALL Java_Reflect_directBuffer(JNIEnv* env, jclass cls) {
  (void)cls;
  memset(memory, 0, sizeof memory);
  memory[0] = 42;
  return (*env)->NewDirectByteBuffer(env, memory, sizeof memory);
}

/* Address and capacity of a buffer as JNI sees them, and the byte at index 1 of the memory. */
JNIEXPORT jstring JNICALL Java_Reflect_bufferFacts(JNIEnv* env, jclass cls, jobject buffer) {
  (void)cls;
  Report r = {{0}, 0};
  void* address = (*env)->GetDirectBufferAddress(env, buffer);
  report(&r, "address %s, capacity %lld", address == NULL ? "null" : address == (void*)memory ? "the memory" : "other",
         (long long)(*env)->GetDirectBufferCapacity(env, buffer));
  if (address == (void*)memory) report(&r, ", memory[0] %d", memory[0]);
  return (*env)->NewStringUTF(env, r.text);
}

/* A direct buffer of a negative capacity: null, and what it left pending. */
JNIEXPORT jstring JNICALL Java_Reflect_negativeBuffer(JNIEnv* env, jclass cls) {
  (void)cls;
  Report r = {{0}, 0};
  jobject b = (*env)->NewDirectByteBuffer(env, memory, -1);
  report(&r, "%s", b == NULL ? "null" : "a buffer");
  reportPending(env, &r);
  return (*env)->NewStringUTF(env, r.text);
}
