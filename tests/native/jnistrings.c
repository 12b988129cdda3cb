/* Natives of the Java program jni_strings (class StringNatives): strings made from modified UTF-8
 * and from UTF-16, and read back through lengths, UTF-8 and UTF-16 copies, regions and critical
 * access. */
#include <jni.h>
#include <stdlib.h>
#include <string.h>

#include "jnitest.h"

/* A String from the bytes (a NUL is added). */
JNIEXPORT jstring JNICALL Java_StringNatives_fromUtf8(JNIEnv* env, jclass cls, jbyteArray bytes) {
  (void)cls;
  jsize n = (*env)->GetArrayLength(env, bytes);
  char* text = calloc((size_t)n + 1, 1);
  (*env)->GetByteArrayRegion(env, bytes, 0, n, (jbyte*)text);
  jstring s = (*env)->NewStringUTF(env, text);
  free(text);
  return s;
}

/* A String from UTF-16 units. */
JNIEXPORT jstring JNICALL Java_StringNatives_fromChars(JNIEnv* env, jclass cls, jcharArray chars) {
  (void)cls;
  jsize n = (*env)->GetArrayLength(env, chars);
  jchar* units = malloc(sizeof(jchar) * ((size_t)n + 1));
  (*env)->GetCharArrayRegion(env, chars, 0, n, units);
  jstring s = (*env)->NewString(env, units, n);
  free(units);
  return s;
}

/* Lengths, the UTF-8 bytes and the UTF-16 units (through GetStringChars and GetStringCritical,
 * each followed by its zero terminator) as hexadecimal text. */
JNIEXPORT jstring JNICALL Java_StringNatives_describe(JNIEnv* env, jclass cls, jstring s) {
  (void)cls;
  Report r = {{0}, 0};
  jsize n = (*env)->GetStringLength(env, s);
  jsize utf = (*env)->GetStringUTFLength(env, s);
  report(&r, "length %d, utf length %d, utf8", (int)n, (int)utf);
  const char* bytes = (*env)->GetStringUTFChars(env, s, NULL);
  for (jsize i = 0; i <= utf; i++) report(&r, " %02x", (unsigned)(unsigned char)bytes[i]);
  report(&r, " (strlen %d)", (int)strlen(bytes));
  (*env)->ReleaseStringUTFChars(env, s, bytes);
  const jchar* chars = (*env)->GetStringChars(env, s, NULL);
  report(&r, ", utf16");
  for (jsize i = 0; i <= n; i++) report(&r, " %04x", (unsigned)chars[i]);
  (*env)->ReleaseStringChars(env, s, chars);
  const jchar* critical = (*env)->GetStringCritical(env, s, NULL);
  jchar last = n > 0 ? critical[n - 1] : 0;
  (*env)->ReleaseStringCritical(env, s, critical);
  report(&r, ", critical last %04x", (unsigned)last);
  return (*env)->NewStringUTF(env, r.text);
}

/* GetStringRegion and GetStringUTFRegion of [start, start + len): the units, the bytes (with the
 * terminator) and what was left pending. */
JNIEXPORT jstring JNICALL Java_StringNatives_region(JNIEnv* env, jclass cls, jstring s, jint start, jint len) {
  (void)cls;
  Report r = {{0}, 0};
  jchar units[32];
  char bytes[100];
  memset(units, 0xff, sizeof units);
  memset(bytes, 0x7f, sizeof bytes);
  (*env)->GetStringRegion(env, s, start, len, units);
  report(&r, "utf16");
  for (int i = 0; i < len && i < 32; i++) report(&r, " %04x", (unsigned)units[i]);
  reportPending(env, &r);
  (*env)->GetStringUTFRegion(env, s, start, len, bytes);
  report(&r, "; utf8");
  for (int i = 0; i < 100 && bytes[i] != 0x7f; i++) {
    report(&r, " %02x", (unsigned)(unsigned char)bytes[i]);
    if (bytes[i] == 0) break;
  }
  reportPending(env, &r);
  return (*env)->NewStringUTF(env, r.text);
}

/* NewStringUTF(NULL): null, nothing pending. */
JNIEXPORT jstring JNICALL Java_StringNatives_fromNull(JNIEnv* env, jclass cls) {
  (void)cls;
  Report r = {{0}, 0};
  report(&r, "%s", (*env)->NewStringUTF(env, NULL) == NULL ? "null" : "a string");
  reportPending(env, &r);
  return (*env)->NewStringUTF(env, r.text);
}
