/* Natives of the Java programs jni_arrays (class ArrayNatives) and jni_blocktree (class
 * TreeNatives): every primitive array kind through creation, regions, elements and critical
 * access, object arrays, and their errors. */
#include <jni.h>
#include <stdlib.h>

#include "jnitest.h"

/* For each kind: a new array of n elements filled through SetRegion with element i = i * 3 - 7
 * (converted to the element type). */
#define KINDS(X)                                        \
  X('Z', Boolean, jboolean, ((i % 3) == 0))             \
  X('B', Byte, jbyte, (i * 3 - 7))                      \
  X('C', Char, jchar, (i * 3 + 0xff00))                 \
  X('S', Short, jshort, (i * 300 - 7))                  \
  X('I', Int, jint, (i * 100003 - 7))                   \
  X('J', Long, jlong, ((jlong)i << 33) - 7)             \
  X('F', Float, jfloat, (i * 0.5f - 7))                 \
  X('D', Double, jdouble, (i * 0.25 - 7))

JNIEXPORT jarray JNICALL Java_ArrayNatives_make(JNIEnv* env, jclass cls, jchar kind, jint n) {
  (void)cls;
#define MAKE(k, Name, CType, value)                                      \
  if (kind == k) {                                                       \
    CType##Array a = (*env)->New##Name##Array(env, n);                   \
    if (a == NULL || n <= 0) return a;                                   \
    CType* buf = malloc(sizeof(CType) * (size_t)n);                      \
    for (jint i = 0; i < n; i++) buf[i] = (CType)(value);                \
    (*env)->Set##Name##ArrayRegion(env, a, 0, n, buf);                   \
    free(buf);                                                           \
    return a;                                                            \
  }
  KINDS(MAKE)
#undef MAKE
  return NULL;
}

/* Sums of the array read three ways (region, elements, critical); then element i is raised by 1
 * through the elements (mode 0) and by 2 through critical access (mode 0); a boolean is flipped
 * each time instead. */
JNIEXPORT jstring JNICALL Java_ArrayNatives_sumAndRaise(JNIEnv* env, jclass cls, jarray array) {
  (void)cls;
  Report r = {{0}, 0};
  jsize n = (*env)->GetArrayLength(env, array);
  jclass c = (*env)->GetObjectClass(env, array);
  jclass classClass = (*env)->FindClass(env, "java/lang/Class");
  jmethodID getName = (*env)->GetMethodID(env, classClass, "getName", "()Ljava/lang/String;");
  jstring name = (*env)->CallObjectMethod(env, c, getName);
  const char* nm = (*env)->GetStringUTFChars(env, name, NULL);
  char kind = nm[1];
  (*env)->ReleaseStringUTFChars(env, name, nm);
#define SUM(k, Name, CType, value)                                                                 \
  if (kind == k) {                                                                                 \
    double sums[3] = {0, 0, 0};                                                                    \
    CType* buf = malloc(sizeof(CType) * (size_t)(n + 1));                                          \
    (*env)->Get##Name##ArrayRegion(env, (CType##Array)array, 0, n, buf);                           \
    for (jsize i = 0; i < n; i++) sums[0] += (double)buf[i];                                       \
    free(buf);                                                                                     \
    CType* elems = (*env)->Get##Name##ArrayElements(env, (CType##Array)array, NULL);               \
    for (jsize i = 0; i < n; i++) sums[1] += (double)elems[i];                                     \
    for (jsize i = 0; i < n; i++) elems[i] = (CType)(k == 'Z' ? !elems[i] : elems[i] + 1);        \
    (*env)->Release##Name##ArrayElements(env, (CType##Array)array, elems, 0);                      \
    CType* crit = (*env)->GetPrimitiveArrayCritical(env, array, NULL);                             \
    for (jsize i = 0; i < n; i++) sums[2] += (double)crit[i];                                      \
    for (jsize i = 0; i < n; i++) crit[i] = (CType)(k == 'Z' ? !crit[i] : crit[i] + 2);          \
    (*env)->ReleasePrimitiveArrayCritical(env, array, crit, 0);                                    \
    report(&r, "length %d, sums %.2f %.2f %.2f", (int)n, sums[0], sums[1], sums[2]);               \
  }
  KINDS(SUM)
#undef SUM
  return (*env)->NewStringUTF(env, r.text);
}

/* Element i of an int array through JNI_COMMIT, a second commit, then a release with 0. */
JNIEXPORT void JNICALL Java_ArrayNatives_commitTwice(JNIEnv* env, jclass cls, jintArray a) {
  (void)cls;
  jint* e = (*env)->GetIntArrayElements(env, a, NULL);
  e[0] = 100;
  (*env)->ReleaseIntArrayElements(env, a, e, JNI_COMMIT);
  e[1] = 200;
  (*env)->ReleaseIntArrayElements(env, a, e, JNI_COMMIT);
  e[2] = 300;
  (*env)->ReleaseIntArrayElements(env, a, e, 0);
}

/* GetIntArrayRegion (or Set when set) of [start, start + len): what it left pending. */
JNIEXPORT jstring JNICALL Java_ArrayNatives_region(JNIEnv* env, jclass cls, jintArray a, jint start, jint len,
                                                   jboolean set) {
  (void)cls;
  Report r = {{0}, 0};
  jint buf[64];
  for (int i = 0; i < 64; i++) buf[i] = -1;
  if (set) (*env)->SetIntArrayRegion(env, a, start, len, buf);
  else (*env)->GetIntArrayRegion(env, a, start, len, buf);
  report(&r, "first element of the buffer %d", (int)buf[0]);
  reportPending(env, &r);
  return (*env)->NewStringUTF(env, r.text);
}

/* New<Type>Array of a length: null and what it left pending, or the length. */
JNIEXPORT jstring JNICALL Java_ArrayNatives_newArray(JNIEnv* env, jclass cls, jint n) {
  (void)cls;
  Report r = {{0}, 0};
  jarray a = (*env)->NewDoubleArray(env, n);
  if (a != NULL) report(&r, "length %d", (int)(*env)->GetArrayLength(env, a));
  else report(&r, "null");
  reportPending(env, &r);
  return (*env)->NewStringUTF(env, r.text);
}

/* NewObjectArray of n elements of class c, filled with init. */
JNIEXPORT jobjectArray JNICALL Java_ArrayNatives_newObjects(JNIEnv* env, jclass cls, jint n, jclass c, jobject init) {
  (void)cls;
  return (*env)->NewObjectArray(env, n, c, init);
}

/* SetObjectArrayElement then GetObjectArrayElement at index: what each left pending. */
JNIEXPORT jstring JNICALL Java_ArrayNatives_element(JNIEnv* env, jclass cls, jobjectArray a, jint index, jobject value) {
  (void)cls;
  Report r = {{0}, 0};
  (*env)->SetObjectArrayElement(env, a, index, value);
  report(&r, "set");
  reportPending(env, &r);
  jobject back = (*env)->GetObjectArrayElement(env, a, index);
  report(&r, "; get ");
  if (back == NULL) report(&r, "null");
  else reportClassName(env, &r, back);
  reportPending(env, &r);
  return (*env)->NewStringUTF(env, r.text);
}

/* ---- release modes, wrong types and misuse the JDK does not check (VM-specific programs) ------------ */

/* Through GetIntArrayElements: element 0 set and released with JNI_ABORT, element 1 set and
 * committed, element 2 set and released with 0; whether the pointer was a copy. */
JNIEXPORT jstring JNICALL Java_TreeNatives_modes(JNIEnv* env, jclass cls, jintArray a) {
  (void)cls;
  Report r = {{0}, 0};
  jboolean isCopy = 2;
  jint* e = (*env)->GetIntArrayElements(env, a, &isCopy);
  report(&r, "copy %d", (int)isCopy);
  e[0] = -1;
  (*env)->ReleaseIntArrayElements(env, a, e, JNI_ABORT);
  e = (*env)->GetIntArrayElements(env, a, NULL);
  e[1] = -2;
  (*env)->ReleaseIntArrayElements(env, a, e, JNI_COMMIT);
  e[2] = -3;
  (*env)->ReleaseIntArrayElements(env, a, e, 0);
  jboolean criticalCopy = 2;
  jint* c = (*env)->GetPrimitiveArrayCritical(env, a, &criticalCopy);
  c[3] = -4;
  (*env)->ReleasePrimitiveArrayCritical(env, a, c, JNI_ABORT);
  c = (*env)->GetPrimitiveArrayCritical(env, a, NULL);
  c[4] = -5;
  (*env)->ReleasePrimitiveArrayCritical(env, a, c, 0);
  report(&r, ", critical copy %d", (int)criticalCopy);
  return (*env)->NewStringUTF(env, r.text);
}

/* A string's UTF-16 through GetStringChars: copy or not, and the units joined as text. */
JNIEXPORT jstring JNICALL Java_TreeNatives_stringChars(JNIEnv* env, jclass cls, jstring s) {
  (void)cls;
  Report r = {{0}, 0};
  jboolean isCopy = 2;
  const jchar* chars = (*env)->GetStringChars(env, s, &isCopy);
  jsize n = (*env)->GetStringLength(env, s);
  int sum = 0;
  for (jsize i = 0; i < n; i++) sum += chars[i];
  report(&r, "copy %d, units sum %d, terminator %d", (int)isCopy, sum, (int)chars[n]);
  (*env)->ReleaseStringChars(env, s, chars);
  return (*env)->NewStringUTF(env, r.text);
}

/* GetLongArrayRegion on any array, and the other misuses: what each left pending. */
JNIEXPORT jstring JNICALL Java_TreeNatives_misuse(JNIEnv* env, jclass cls, jarray ints, jclass integerClass) {
  (void)cls;
  Report r = {{0}, 0};
  jlong buf[8];
  (*env)->GetLongArrayRegion(env, (jlongArray)ints, 0, 1, buf);
  report(&r, "long region of an int[]");
  reportPendingWithMessage(env, &r);
  jint* e = (*env)->GetIntArrayElements(env, (jintArray)ints, NULL);
  jint foreign[4];
  (*env)->ReleaseIntArrayElements(env, (jintArray)ints, foreign, 0);
  (*env)->ReleaseIntArrayElements(env, (jintArray)ints, e, 0);
  report(&r, "; foreign release ignored");
  reportPending(env, &r);
  jobject wrong = (*env)->NewObjectArray(env, 2, integerClass, (*env)->NewStringUTF(env, "not an Integer"));
  report(&r, "; Integer[] filled with a String: %s", wrong == NULL ? "null" : "an array");
  reportPendingWithMessage(env, &r);
  report(&r, "; Throw of a String %d", (int)(*env)->Throw(env, (jthrowable)(*env)->NewStringUTF(env, "x")));
  reportPending(env, &r);
  jstring negative = (*env)->NewString(env, (const jchar*)buf, -1);
  report(&r, "; NewString of -1 chars: %s", negative == NULL ? "null" : "a string");
  reportPending(env, &r);
  jobject huge = (*env)->NewDirectByteBuffer(env, buf, (1LL << 32) + 16);
  report(&r, "; direct buffer of 2^32+16 bytes: %s", huge == NULL ? "null" : "a buffer");
  reportPendingWithMessage(env, &r);
  return (*env)->NewStringUTF(env, r.text);
}
