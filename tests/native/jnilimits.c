/* Natives of the Java program user_vm11_jni_limits (class LimitNatives): many local references in
 * one call and many global ones across collections, local frames nested deeply, an array held in a
 * critical region while another thread allocates, and exceptions left pending through nested native
 * and Java calls, with the calls that are allowed while one is pending. */
#include <jni.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "jnitest.h"

static void collect(JNIEnv* env) {
  jclass system = (*env)->FindClass(env, "java/lang/System");
  jmethodID gc = (*env)->GetStaticMethodID(env, system, "gc", "()V");
  (*env)->CallStaticVoidMethod(env, system, gc);
  (*env)->DeleteLocalRef(env, system);
}

/* Whether the string's modified UTF-8 is "s" followed by the number i. */
static int holds(JNIEnv* env, jstring s, int i) {
  char expected[24];
  snprintf(expected, sizeof expected, "s%d", i);
  const char* chars = (*env)->GetStringUTFChars(env, s, NULL);
  int same = chars != NULL && strcmp(chars, expected) == 0;
  (*env)->ReleaseStringUTFChars(env, s, chars);
  return same;
}

/* Room for n local references asked for, then n strings made in one call and kept as local
 * references, none deleted, through a collection. */
JNIEXPORT jstring JNICALL Java_LimitNatives_manyLocals(JNIEnv* env, jclass cls, jint n) {
  (void)cls;
  Report r = {{0}, 0};
  if ((*env)->EnsureLocalCapacity(env, n) != 0) {
    reportPending(env, &r);
    return (*env)->NewStringUTF(env, r.text);
  }
  jstring* refs = malloc(sizeof(jstring) * (size_t)n);
  char text[24];
  for (int i = 0; i < n; i++) {
    snprintf(text, sizeof text, "s%d", i);
    refs[i] = (*env)->NewStringUTF(env, text);
  }
  collect(env);
  int intact = 0;
  for (int i = 0; i < n; i++) intact += holds(env, refs[i], i);
  free(refs);
  report(&r, "%d of %d locals intact", intact, n);
  return (*env)->NewStringUTF(env, r.text);
}

/* n global references to new strings (their locals deleted at once), kept across a collection and
 * a second call, then deleted. */
static jobject* globals;
static int globalCount;

JNIEXPORT void JNICALL Java_LimitNatives_makeGlobals(JNIEnv* env, jclass cls, jint n) {
  (void)cls;
  globals = malloc(sizeof(jobject) * (size_t)n);
  globalCount = n;
  char text[24];
  for (int i = 0; i < n; i++) {
    snprintf(text, sizeof text, "s%d", i);
    jstring local = (*env)->NewStringUTF(env, text);
    globals[i] = (*env)->NewGlobalRef(env, local);
    (*env)->DeleteLocalRef(env, local);
  }
}

JNIEXPORT jstring JNICALL Java_LimitNatives_checkAndDropGlobals(JNIEnv* env, jclass cls) {
  (void)cls;
  Report r = {{0}, 0};
  int intact = 0, global = 0;
  for (int i = 0; i < globalCount; i++) {
    intact += holds(env, globals[i], i);
    global += (*env)->GetObjectRefType(env, globals[i]) == JNIGlobalRefType;
  }
  for (int i = 0; i < globalCount; i++) (*env)->DeleteGlobalRef(env, globals[i]);
  free(globals);
  globals = NULL;
  report(&r, "%d of %d globals intact, %d of global type", intact, globalCount, global);
  globalCount = 0;
  return (*env)->NewStringUTF(env, r.text);
}

/* One local frame per level, each with a string of its own and the result of the level below,
 * which it passes up through PopLocalFrame. */
static jstring nest(JNIEnv* env, int level, int depth) {
  if ((*env)->PushLocalFrame(env, 4) != 0) return NULL;
  char text[24];
  snprintf(text, sizeof text, "s%d", level);
  jstring mine = (*env)->NewStringUTF(env, text);
  jstring below = level + 1 < depth ? nest(env, level + 1, depth) : NULL;
  jstring result = mine;
  if (below != NULL && !holds(env, below, level + 1)) result = NULL;
  if (level % 97 == 0) collect(env);
  return (jstring)(*env)->PopLocalFrame(env, result);
}

JNIEXPORT jstring JNICALL Java_LimitNatives_nestedFrames(JNIEnv* env, jclass cls, jint depth) {
  (void)cls;
  Report r = {{0}, 0};
  jstring top = nest(env, 0, depth);
  report(&r, "%d frames: ", depth);
  if (top == NULL) {
    report(&r, "a level lost the result of the one below");
  } else {
    reportString(env, &r, top);
  }
  return (*env)->NewStringUTF(env, r.text);
}

/* Holds the array in a critical region for a while, writing each element (i * 3) with pauses. */
JNIEXPORT void JNICALL Java_LimitNatives_holdCritical(JNIEnv* env, jclass cls, jintArray a, jint pauses) {
  (void)cls;
  jsize n = (*env)->GetArrayLength(env, a);
  jint* elements = (*env)->GetPrimitiveArrayCritical(env, a, NULL);
  if (elements == NULL) return;
  struct timespec pause = {0, 1000000};
  for (jsize i = 0; i < n; i++) {
    elements[i] = i * 3;
    if (pauses > 0 && i % (n / pauses + 1) == 0) nanosleep(&pause, NULL);
  }
  (*env)->ReleasePrimitiveArrayCritical(env, a, elements, 0);
}

/* Calls the static Java method Main.middle(int), which calls back into throwFrom at the given
 * depth; leaves its exception pending, or, when wrap is set, clears it and leaves a
 * RuntimeException("wrapped") with it as the cause. */
JNIEXPORT jobject JNICALL Java_LimitNatives_callMiddle(JNIEnv* env, jclass cls, jint depth, jboolean wrap) {
  (void)cls;
  jclass main = (*env)->FindClass(env, "Main");
  jmethodID middle = (*env)->GetStaticMethodID(env, main, "middle", "(I)V");
  (*env)->CallStaticVoidMethod(env, main, middle, depth);
  if (wrap && (*env)->ExceptionCheck(env)) {
    jthrowable cause = (*env)->ExceptionOccurred(env);
    (*env)->ExceptionClear(env);
    jclass runtime = (*env)->FindClass(env, "java/lang/RuntimeException");
    jmethodID init = (*env)->GetMethodID(env, runtime, "<init>", "(Ljava/lang/String;Ljava/lang/Throwable;)V");
    jstring message = (*env)->NewStringUTF(env, "wrapped");
    (*env)->Throw(env, (jthrowable)(*env)->NewObject(env, runtime, init, message, cause));
  }
  /* The result of a native that returns with an exception pending is not seen. */
  return (*env)->NewStringUTF(env, "result with an exception pending");
}

/* Throws IllegalStateException("thrown at <depth>") with ThrowNew and returns. */
JNIEXPORT void JNICALL Java_LimitNatives_throwFrom(JNIEnv* env, jclass cls, jint depth) {
  (void)cls;
  char text[40];
  snprintf(text, sizeof text, "thrown at %d", (int)depth);
  (*env)->ThrowNew(env, (*env)->FindClass(env, "java/lang/IllegalStateException"), text);
}

/* With the monitor of lock entered and the array's elements taken, an exception is made pending;
 * then only the calls allowed while one is pending: a local frame pushed and popped, the elements
 * released with their change, the monitor left, local references deleted. */
JNIEXPORT void JNICALL Java_LimitNatives_cleanUpWhilePending(JNIEnv* env, jclass cls, jobject lock, jintArray a) {
  (void)cls;
  (*env)->MonitorEnter(env, lock);
  jint* elements = (*env)->GetIntArrayElements(env, a, NULL);
  elements[0] = 41;
  jstring local = (*env)->NewStringUTF(env, "local");
  (*env)->ThrowNew(env, (*env)->FindClass(env, "java/lang/UnsupportedOperationException"), "pending");
  if ((*env)->PushLocalFrame(env, 2) == 0) (*env)->PopLocalFrame(env, NULL);
  (*env)->ReleaseIntArrayElements(env, a, elements, 0);
  (*env)->MonitorExit(env, lock);
  (*env)->DeleteLocalRef(env, local);
}
