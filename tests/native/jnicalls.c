/* Natives of the Java program jni_calls (class CallNatives): method calls in the plain, V and A
 * forms for every result type, virtual, nonvirtual and static; object creation; exceptions raised,
 * inspected and propagated both ways. Each native reports what it saw as text, so the program's
 * output is the same on the VM and on the JDK. */
#include <jni.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "jnitest.h"

/* ---- calls of every result type, in the three forms ------------------------------------------- */

#define VFORM(Name, CType)                                                                    \
  static CType call##Name##V(JNIEnv* env, jobject o, jmethodID m, ...) {                       \
    va_list ap;                                                                                \
    va_start(ap, m);                                                                           \
    CType r = (*env)->Call##Name##MethodV(env, o, m, ap);                                      \
    va_end(ap);                                                                                \
    return r;                                                                                  \
  }                                                                                            \
  static CType callStatic##Name##V(JNIEnv* env, jclass c, jmethodID m, ...) {                  \
    va_list ap;                                                                                \
    va_start(ap, m);                                                                           \
    CType r = (*env)->CallStatic##Name##MethodV(env, c, m, ap);                                \
    va_end(ap);                                                                                \
    return r;                                                                                  \
  }                                                                                            \
  static CType callNonvirtual##Name##V(JNIEnv* env, jobject o, jclass c, jmethodID m, ...) {   \
    va_list ap;                                                                                \
    va_start(ap, m);                                                                           \
    CType r = (*env)->CallNonvirtual##Name##MethodV(env, o, c, m, ap);                         \
    va_end(ap);                                                                                \
    return r;                                                                                  \
  }
VFORM(Object, jobject)
VFORM(Boolean, jboolean)
VFORM(Byte, jbyte)
VFORM(Char, jchar)
VFORM(Short, jshort)
VFORM(Int, jint)
VFORM(Long, jlong)
VFORM(Float, jfloat)
VFORM(Double, jdouble)

static void callVoidV(JNIEnv* env, jobject o, jmethodID m, ...) {
  va_list ap;
  va_start(ap, m);
  (*env)->CallVoidMethodV(env, o, m, ap);
  va_end(ap);
}
static void callStaticVoidV(JNIEnv* env, jclass c, jmethodID m, ...) {
  va_list ap;
  va_start(ap, m);
  (*env)->CallStaticVoidMethodV(env, c, m, ap);
  va_end(ap);
}
static void callNonvirtualVoidV(JNIEnv* env, jobject o, jclass c, jmethodID m, ...) {
  va_list ap;
  va_start(ap, m);
  (*env)->CallNonvirtualVoidMethodV(env, o, c, m, ap);
  va_end(ap);
}

/* Appends "plain/V/A" results of one type to the report. kind: 0 virtual, 1 nonvirtual, 2 static. */
#define REPORT_TYPE(Name, fmt, conv)                                                               \
  static void report##Name(JNIEnv* env, Report* r, int kind, jobject o, jclass c, const char* name, \
                           const char* sig) {                                                      \
    jmethodID m = kind == 2 ? (*env)->GetStaticMethodID(env, c, name, sig)                         \
                            : (*env)->GetMethodID(env, c, name, sig);                              \
    if (m == NULL) {                                                                               \
      report(r, "%s: no id; ", name);                                                              \
      (*env)->ExceptionClear(env);                                                                 \
      return;                                                                                      \
    }                                                                                              \
    if (kind == 0)                                                                                 \
      report(r, "%s=" fmt "/" fmt "/" fmt "; ", name, conv((*env)->Call##Name##Method(env, o, m)), \
             conv(call##Name##V(env, o, m)), conv((*env)->Call##Name##MethodA(env, o, m, NULL)));  \
    else if (kind == 1)                                                                            \
      report(r, "%s=" fmt "/" fmt "/" fmt "; ", name,                                             \
             conv((*env)->CallNonvirtual##Name##Method(env, o, c, m)),                             \
             conv(callNonvirtual##Name##V(env, o, c, m)),                                          \
             conv((*env)->CallNonvirtual##Name##MethodA(env, o, c, m, NULL)));                     \
    else                                                                                           \
      report(r, "%s=" fmt "/" fmt "/" fmt "; ", name, conv((*env)->CallStatic##Name##Method(env, c, m)), \
             conv(callStatic##Name##V(env, c, m)), conv((*env)->CallStatic##Name##MethodA(env, c, m, NULL))); \
  }
#define AS_INT(x) ((int)(x))
#define AS_LONG(x) ((long long)(x))
#define AS_DOUBLE(x) ((double)(x))
REPORT_TYPE(Boolean, "%d", AS_INT)
REPORT_TYPE(Byte, "%d", AS_INT)
REPORT_TYPE(Char, "%d", AS_INT)
REPORT_TYPE(Short, "%d", AS_INT)
REPORT_TYPE(Int, "%d", AS_INT)
REPORT_TYPE(Long, "%lld", AS_LONG)
REPORT_TYPE(Float, "%.4f", AS_DOUBLE)
REPORT_TYPE(Double, "%.4f", AS_DOUBLE)

/* An object result: the String it is, three times. */
static void reportObject(JNIEnv* env, Report* r, int kind, jobject o, jclass c, const char* name, const char* sig) {
  jmethodID m = kind == 2 ? (*env)->GetStaticMethodID(env, c, name, sig) : (*env)->GetMethodID(env, c, name, sig);
  jobject results[3];
  if (kind == 0) {
    results[0] = (*env)->CallObjectMethod(env, o, m);
    results[1] = callObjectV(env, o, m);
    results[2] = (*env)->CallObjectMethodA(env, o, m, NULL);
  } else if (kind == 1) {
    results[0] = (*env)->CallNonvirtualObjectMethod(env, o, c, m);
    results[1] = callNonvirtualObjectV(env, o, c, m);
    results[2] = (*env)->CallNonvirtualObjectMethodA(env, o, c, m, NULL);
  } else {
    results[0] = (*env)->CallStaticObjectMethod(env, c, m);
    results[1] = callStaticObjectV(env, c, m);
    results[2] = (*env)->CallStaticObjectMethodA(env, c, m, NULL);
  }
  report(r, "%s=", name);
  for (int i = 0; i < 3; i++) {
    reportString(env, r, (jstring)results[i]);
    report(r, i < 2 ? "/" : "; ");
  }
}

/* Void results: a counter field of the class counts the three calls. */
static void reportVoid(JNIEnv* env, Report* r, int kind, jobject o, jclass c, const char* name) {
  jmethodID m = kind == 2 ? (*env)->GetStaticMethodID(env, c, name, "()V") : (*env)->GetMethodID(env, c, name, "()V");
  if (kind == 0) {
    (*env)->CallVoidMethod(env, o, m);
    callVoidV(env, o, m);
    (*env)->CallVoidMethodA(env, o, m, NULL);
  } else if (kind == 1) {
    (*env)->CallNonvirtualVoidMethod(env, o, c, m);
    callNonvirtualVoidV(env, o, c, m);
    (*env)->CallNonvirtualVoidMethodA(env, o, c, m, NULL);
  } else {
    (*env)->CallStaticVoidMethod(env, c, m);
    callStaticVoidV(env, c, m);
    (*env)->CallStaticVoidMethodA(env, c, m, NULL);
  }
  jfieldID counter = (*env)->GetStaticFieldID(env, c, "voidCalls", "I");
  report(r, "%s ran %d times", name, (int)(*env)->GetStaticIntField(env, c, counter));
}

/* kind 0: virtual calls on o; 1: nonvirtual calls on o with the methods of c; 2: static methods of c. */
JNIEXPORT jstring JNICALL Java_CallNatives_everyResultType(JNIEnv* env, jclass cls, jint kind, jobject o, jclass c) {
  (void)cls;
  Report r = {{0}, 0};
  const char* prefix = kind == 2 ? "s" : "";
  char name[16];
#define NAMED(n) (snprintf(name, sizeof name, "%s%s", prefix, n), name)
  reportObject(env, &r, kind, o, c, NAMED("o"), "()Ljava/lang/String;");
  reportBoolean(env, &r, kind, o, c, NAMED("z"), "()Z");
  reportByte(env, &r, kind, o, c, NAMED("b"), "()B");
  reportChar(env, &r, kind, o, c, NAMED("c"), "()C");
  reportShort(env, &r, kind, o, c, NAMED("s"), "()S");
  reportInt(env, &r, kind, o, c, NAMED("i"), "()I");
  reportLong(env, &r, kind, o, c, NAMED("j"), "()J");
  reportFloat(env, &r, kind, o, c, NAMED("f"), "()F");
  reportDouble(env, &r, kind, o, c, NAMED("d"), "()D");
  reportVoid(env, &r, kind, o, c, NAMED("v"));
  return (*env)->NewStringUTF(env, r.text);
}

/* ---- arguments of every type, in the three forms ----------------------------------------------- */

#define ARGS_SIG "(ZBCSIJFDLjava/lang/Object;)Ljava/lang/String;"

JNIEXPORT jstring JNICALL Java_CallNatives_everyArgumentType(JNIEnv* env, jclass cls, jobject o, jobject extra) {
  Report r = {{0}, 0};
  jclass c = (*env)->GetObjectClass(env, o);
  jmethodID m = (*env)->GetMethodID(env, c, "args", ARGS_SIG);
  jmethodID sm = (*env)->GetStaticMethodID(env, cls, "sargs", ARGS_SIG);
  jvalue a[9];
  a[0].z = JNI_TRUE;
  a[1].b = -7;
  a[2].c = 0x4e2d;
  a[3].s = -1234;
  a[4].i = -100000;
  a[5].j = -(1LL << 40) - 3;
  a[6].f = 2.5f;
  a[7].d = -1.0e-3;
  a[8].l = extra;
  jobject results[6];
  results[0] = (*env)->CallObjectMethod(env, o, m, JNI_TRUE, (jbyte)-7, (jchar)0x4e2d, (jshort)-1234, (jint)-100000,
                                        (jlong)(-(1LL << 40) - 3), (jfloat)2.5f, (jdouble)-1.0e-3, extra);
  results[1] = callObjectV(env, o, m, JNI_TRUE, (jbyte)-7, (jchar)0x4e2d, (jshort)-1234, (jint)-100000,
                           (jlong)(-(1LL << 40) - 3), (jfloat)2.5f, (jdouble)-1.0e-3, extra);
  results[2] = (*env)->CallObjectMethodA(env, o, m, a);
  results[3] = (*env)->CallStaticObjectMethod(env, cls, sm, JNI_TRUE, (jbyte)-7, (jchar)0x4e2d, (jshort)-1234,
                                              (jint)-100000, (jlong)(-(1LL << 40) - 3), (jfloat)2.5f, (jdouble)-1.0e-3,
                                              extra);
  results[4] = callStaticObjectV(env, cls, sm, JNI_TRUE, (jbyte)-7, (jchar)0x4e2d, (jshort)-1234, (jint)-100000,
                                 (jlong)(-(1LL << 40) - 3), (jfloat)2.5f, (jdouble)-1.0e-3, extra);
  results[5] = (*env)->CallStaticObjectMethodA(env, cls, sm, a);
  for (int i = 0; i < 6; i++) {
    reportString(env, &r, (jstring)results[i]);
    if (i < 5) report(&r, " | ");
  }
  return (*env)->NewStringUTF(env, r.text);
}

/* ---- dispatch --------------------------------------------------------------------------------------- */

/* The method of `declaring` named `name` called virtually and, when asked, nonvirtually on o. */
JNIEXPORT jstring JNICALL Java_CallNatives_dispatch(JNIEnv* env, jclass cls, jobject o, jclass declaring,
                                                    jstring name, jboolean nonvirtual) {
  (void)cls;
  Report r = {{0}, 0};
  const char* n = (*env)->GetStringUTFChars(env, name, NULL);
  jmethodID m = (*env)->GetMethodID(env, declaring, n, "()Ljava/lang/String;");
  (*env)->ReleaseStringUTFChars(env, name, n);
  report(&r, "virtual ");
  reportString(env, &r, (jstring)(*env)->CallObjectMethod(env, o, m));
  if (nonvirtual) {
    report(&r, ", nonvirtual ");
    reportString(env, &r, (jstring)(*env)->CallNonvirtualObjectMethod(env, o, declaring, m));
  }
  return (*env)->NewStringUTF(env, r.text);
}

/* ---- method IDs ------------------------------------------------------------------------------------- */

/* isStatic 0: GetMethodID, 1: GetStaticMethodID; the outcome as text. */
JNIEXPORT jstring JNICALL Java_CallNatives_methodId(JNIEnv* env, jclass cls, jclass c, jstring name, jstring sig,
                                                    jboolean isStatic) {
  (void)cls;
  Report r = {{0}, 0};
  const char* n = (*env)->GetStringUTFChars(env, name, NULL);
  const char* s = (*env)->GetStringUTFChars(env, sig, NULL);
  jmethodID m = isStatic ? (*env)->GetStaticMethodID(env, c, n, s) : (*env)->GetMethodID(env, c, n, s);
  (*env)->ReleaseStringUTFChars(env, name, n);
  (*env)->ReleaseStringUTFChars(env, sig, s);
  report(&r, m != NULL ? "found" : "null");
  reportPending(env, &r);
  return (*env)->NewStringUTF(env, r.text);
}

/* ---- object creation -------------------------------------------------------------------------------- */

static jobject newObjectV(JNIEnv* env, jclass c, jmethodID m, ...) {
  va_list ap;
  va_start(ap, m);
  jobject o = (*env)->NewObjectV(env, c, m, ap);
  va_end(ap);
  return o;
}

/* Objects of c made with its (I) constructor in the three forms and with AllocObject; the field
 * value of each. */
JNIEXPORT jstring JNICALL Java_CallNatives_create(JNIEnv* env, jclass cls, jclass c) {
  (void)cls;
  Report r = {{0}, 0};
  jmethodID init = (*env)->GetMethodID(env, c, "<init>", "(I)V");
  jfieldID value = (*env)->GetFieldID(env, c, "value", "I");
  jvalue arg;
  arg.i = 3;
  jobject made[4];
  made[0] = (*env)->NewObject(env, c, init, (jint)1);
  made[1] = newObjectV(env, c, init, (jint)2);
  made[2] = (*env)->NewObjectA(env, c, init, &arg);
  made[3] = (*env)->AllocObject(env, c);
  for (int i = 0; i < 4; i++) {
    report(&r, "%d%s", (int)(*env)->GetIntField(env, made[i], value), i < 3 ? " " : "");
  }
  report(&r, ", instance of the class: %d", (int)(*env)->IsInstanceOf(env, made[3], c));
  return (*env)->NewStringUTF(env, r.text);
}

/* NewObject (or AllocObject) of c with the no-argument constructor; what it gave and left pending. */
JNIEXPORT jstring JNICALL Java_CallNatives_createFailing(JNIEnv* env, jclass cls, jclass c, jboolean alloc) {
  (void)cls;
  Report r = {{0}, 0};
  jobject o;
  if (alloc) {
    o = (*env)->AllocObject(env, c);
  } else {
    jmethodID init = (*env)->GetMethodID(env, c, "<init>", "()V");
    o = (*env)->NewObject(env, c, init);
  }
  report(&r, o == NULL ? "null" : "an object");
  reportPendingWithMessage(env, &r);
  return (*env)->NewStringUTF(env, r.text);
}

/* ---- exceptions --------------------------------------------------------------------------------------- */

/* Calls o's method `name` ()Ljava/lang/String;, which throws: the result, the pending exception,
 * and a local reference made before the call, still usable afterwards. */
JNIEXPORT jstring JNICALL Java_CallNatives_callThrowing(JNIEnv* env, jclass cls, jobject o, jstring name) {
  (void)cls;
  Report r = {{0}, 0};
  jstring before = (*env)->NewStringUTF(env, "made before");
  const char* n = (*env)->GetStringUTFChars(env, name, NULL);
  jmethodID m = (*env)->GetMethodID(env, (*env)->GetObjectClass(env, o), n, "()Ljava/lang/String;");
  (*env)->ReleaseStringUTFChars(env, name, n);
  jobject result = (*env)->CallObjectMethod(env, o, m);
  report(&r, "result %s, check %d", result == NULL ? "null" : "non-null", (int)(*env)->ExceptionCheck(env));
  reportPendingWithMessage(env, &r);
  report(&r, ", local: ");
  reportString(env, &r, before);
  return (*env)->NewStringUTF(env, r.text);
}

/* ThrowNew of the class with the message (NULL when null) and return: the caller sees it. */
JNIEXPORT jint JNICALL Java_CallNatives_throwNew(JNIEnv* env, jclass cls, jclass c, jstring message) {
  (void)cls;
  const char* m = message != NULL ? (*env)->GetStringUTFChars(env, message, NULL) : NULL;
  jint result = (*env)->ThrowNew(env, c, m);
  if (m != NULL) (*env)->ReleaseStringUTFChars(env, message, m);
  return result;
}

/* The outcome of ThrowNew for a class that cannot be thrown that way, cleared again. */
JNIEXPORT jstring JNICALL Java_CallNatives_throwNewFailing(JNIEnv* env, jclass cls, jclass c) {
  (void)cls;
  Report r = {{0}, 0};
  /* The JDK answers 0 here even though its exception is not the one asked for: only the exception
   * made is compared. */
  (*env)->ThrowNew(env, c, "text");
  report(&r, "ThrowNew");
  reportPending(env, &r);
  return (*env)->NewStringUTF(env, r.text);
}

/* Throw t, then Throw u (it replaces t), ExceptionOccurred, ExceptionDescribe (to standard
 * error), clear, and the state after each step. */
JNIEXPORT jstring JNICALL Java_CallNatives_throwSequence(JNIEnv* env, jclass cls, jthrowable t, jthrowable u) {
  (void)cls;
  Report r = {{0}, 0};
  report(&r, "check %d, occurred %s", (int)(*env)->ExceptionCheck(env),
         (*env)->ExceptionOccurred(env) == NULL ? "null" : "non-null");
  report(&r, "; Throw %d", (int)(*env)->Throw(env, t));
  report(&r, ", Throw %d", (int)(*env)->Throw(env, u));
  jthrowable occurred = (*env)->ExceptionOccurred(env);
  report(&r, ", occurred is the second: %d", (int)(*env)->IsSameObject(env, occurred, u));
  (*env)->ExceptionDescribe(env);
  (*env)->ExceptionClear(env);
  report(&r, "; after clear: check %d, occurred %s", (int)(*env)->ExceptionCheck(env),
         (*env)->ExceptionOccurred(env) == NULL ? "null" : "non-null");
  return (*env)->NewStringUTF(env, r.text);
}

/* Java -> native -> Java -> native: calls back into the Java method `back`, which calls
 * CallNatives.rethrow, which throws; the pending exception is left for the caller. */
JNIEXPORT void JNICALL Java_CallNatives_callBack(JNIEnv* env, jclass cls, jint depth) {
  (void)cls;
  jclass main = (*env)->FindClass(env, "Main");
  jmethodID back = (*env)->GetStaticMethodID(env, main, "back", "(I)V");
  (*env)->CallStaticVoidMethod(env, main, back, depth);
}

/* The abstract method `name` ()Ljava/lang/String; of `declaring` called virtually on o (the
 * override runs) and nonvirtually (no code to run: AbstractMethodError pending). */
JNIEXPORT jstring JNICALL Java_CallNatives_callAbstract(JNIEnv* env, jclass cls, jobject o, jclass declaring) {
  (void)cls;
  Report r = {{0}, 0};
  jmethodID m = (*env)->GetMethodID(env, declaring, "name", "()Ljava/lang/String;");
  report(&r, "virtual ");
  reportString(env, &r, (jstring)(*env)->CallObjectMethod(env, o, m));
  jobject result = (*env)->CallNonvirtualObjectMethod(env, o, declaring, m);
  report(&r, ", nonvirtual result %s", result == NULL ? "null" : "non-null");
  reportPending(env, &r);
  return (*env)->NewStringUTF(env, r.text);
}
