/* Natives of bench/java/JniBench.java (run by bench/java/run.py): a Java -> native -> Java round
 * trip, and copies of a 1 MB int array out of and back into the heap through Get/SetIntArrayRegion. */
#include <jni.h>
#include <stdlib.h>

static jmethodID back;

/* Calls JniBench.back(x) and returns its result. */
JNIEXPORT jint JNICALL Java_JniBench_roundTrip(JNIEnv* env, jclass cls, jint x) {
  if (back == NULL) back = (*env)->GetStaticMethodID(env, cls, "back", "(I)I");
  return (*env)->CallStaticIntMethod(env, cls, back, x);
}

/* n times: the whole array out into native memory, element 0 raised, and the whole array back. */
JNIEXPORT jlong JNICALL Java_JniBench_regions(JNIEnv* env, jclass cls, jintArray a, jint n) {
  (void)cls;
  jsize length = (*env)->GetArrayLength(env, a);
  jint* buffer = malloc(sizeof(jint) * (size_t)length);
  jlong sum = 0;
  for (jint i = 0; i < n; i++) {
    (*env)->GetIntArrayRegion(env, a, 0, length, buffer);
    buffer[0]++;
    sum += buffer[length - 1];
    (*env)->SetIntArrayRegion(env, a, 0, length, buffer);
  }
  free(buffer);
  return sum;
}
