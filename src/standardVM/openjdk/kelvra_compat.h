// What the ported class-library natives call besides jvm.h: object, field, array, string and
// exception access for code that runs outside the VM with a JNIEnv. Each function enters the VM
// for its work and leaves it again, reports failures by making an exception pending (as the JNI
// functions do), and takes and returns JNI handles.
#pragma once

#include <jni.h>

#include <cstdint>

// An instance field of the class or one of its superclasses; NoSuchFieldError pending and NULL
// when there is none.
jfieldID kelvraCompat_getFieldID(JNIEnv* env, jclass cls, const char* name, const char* descriptor);
// Field access at the field's word (int and reference fields).
jobject kelvraCompat_getObjectField(JNIEnv* env, jobject object, jfieldID field);
jint kelvraCompat_getIntField(JNIEnv* env, jobject object, jfieldID field);
void kelvraCompat_setIntField(JNIEnv* env, jobject object, jfieldID field, jint value);
// Arrays of bytes: the length, and copies of a range out of and into the array
// (ArrayIndexOutOfBoundsException pending for a range outside the array).
jsize kelvraCompat_getArrayLength(JNIEnv* env, jarray array);
void kelvraCompat_getByteArrayRegion(JNIEnv* env, jbyteArray array, jsize start, jsize length, jbyte* out);
void kelvraCompat_setByteArrayRegion(JNIEnv* env, jbyteArray array, jsize start, jsize length, const jbyte* in);
// The string's characters as UTF-8 in a tracked buffer (free it with kelvraCompat_releasePlatformString);
// NULL with an exception pending when the string is null (NullPointerException) or memory is short.
char* kelvraCompat_getPlatformString(JNIEnv* env, jstring string);
void kelvraCompat_releasePlatformString(JNIEnv* env, char* text);
// The boot class of the name (a/b/C), loaded and linked; NULL with the failure pending.
jclass kelvraCompat_findClass(JNIEnv* env, const char* name);
// A new String of the UTF-8 text; NULL with OutOfMemoryError pending.
jstring kelvraCompat_newPlatformString(JNIEnv* env, const char* text);
// A new String[] of the count texts that lie one after the other, each ended by a zero; NULL with
// OutOfMemoryError pending.
jobjectArray kelvraCompat_newStringArray(JNIEnv* env, const char* texts, int32_t count);
// Makes a new exception of the boot class (a/b/C) with the message (NULL: none) pending, unless
// one is pending already.
void kelvraCompat_throwByName(JNIEnv* env, const char* className, const char* message);
// An IOException (or the named class) whose message is the last error's text, or defaultText when
// that text is empty; NYIException with that text when the last error is the not-implemented code.
void kelvraCompat_throwWithLastError(JNIEnv* env, const char* className, const char* defaultText);
bool kelvraCompat_exceptionPending(JNIEnv* env);
// The calling thread as a token (0 for a thread the VM does not know) that another thread may pass
// to kelvraCompat_signalThread while this one is inside a native call.
int64_t kelvraCompat_currentThreadToken(JNIEnv* env);
// Sends the VM's wake-up signal to the thread of the token, which the caller keeps alive meanwhile:
// a system call it is blocked in ends with EINTR. No wake-up is recorded, so a blocking section
// repeats the call; the caller first makes that repeat end at once (see FileDispatcherImpl.preClose0).
void kelvraCompat_signalThread(int64_t token);
