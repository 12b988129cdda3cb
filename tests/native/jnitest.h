/* What the natives of the Java test programs share: a text report that a native builds and
 * returns as a String, so that the program prints the same lines on the VM and on the JDK. */
#ifndef KELVRA_JNITEST_H
#define KELVRA_JNITEST_H

#include <jni.h>
#include <stdarg.h>
#include <stdio.h>

typedef struct {
  char text[4096];
  int used;
} Report;

static inline void report(Report* r, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  int n = vsnprintf(r->text + r->used, sizeof r->text - (size_t)r->used, format, ap);
  va_end(ap);
  if (n > 0) r->used += n;
  if (r->used > (int)sizeof r->text - 1) r->used = (int)sizeof r->text - 1;
}

/* The string's modified UTF-8, or null. */
static inline void reportString(JNIEnv* env, Report* r, jstring s) {
  if (s == NULL) {
    report(r, "null");
    return;
  }
  const char* chars = (*env)->GetStringUTFChars(env, s, NULL);
  report(r, "%s", chars);
  (*env)->ReleaseStringUTFChars(env, s, chars);
}

/* The name of an object's class. */
static inline void reportClassName(JNIEnv* env, Report* r, jobject o) {
  jclass c = (*env)->GetObjectClass(env, o);
  jclass classClass = (*env)->FindClass(env, "java/lang/Class");
  jmethodID getName = (*env)->GetMethodID(env, classClass, "getName", "()Ljava/lang/String;");
  reportString(env, r, (jstring)(*env)->CallObjectMethod(env, c, getName));
}

/* ", pending <class>" (and clears it), or nothing when no exception is pending. */
static inline void reportPendingImpl(JNIEnv* env, Report* r, int withMessage) {
  jthrowable t = (*env)->ExceptionOccurred(env);
  if (t == NULL) return;
  (*env)->ExceptionClear(env);
  report(r, ", pending ");
  reportClassName(env, r, t);
  if (withMessage) {
    jclass throwable = (*env)->FindClass(env, "java/lang/Throwable");
    jmethodID getMessage = (*env)->GetMethodID(env, throwable, "getMessage", "()Ljava/lang/String;");
    report(r, ": ");
    reportString(env, r, (jstring)(*env)->CallObjectMethod(env, t, getMessage));
  }
}
static inline void reportPending(JNIEnv* env, Report* r) { reportPendingImpl(env, r, 0); }
static inline void reportPendingWithMessage(JNIEnv* env, Report* r) { reportPendingImpl(env, r, 1); }

#endif
