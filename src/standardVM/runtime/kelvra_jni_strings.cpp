// JNI strings. A java/lang/String is its own char array: the elements are the characters, the
// array length the string length, the storage contiguous or a block tree like any 16-bit array.
// UTF-16 characters are handed out in place when a zero unit follows them in the heap; UTF-8 forms
// are always converted (modified UTF-8: U+0000 as two bytes, each surrogate as three).
#include "kelvra_exceptions.h"
#include "kelvra_jni_internal.h"
#include "kelvra_print.h"
#include "kelvra_resources.h"
#include "kelvra_utf8.h"

using namespace kelvraJNIinternal;

namespace {

constexpr const char* kCopyTag = "JNI";

inline const uint16_t* charsOf(ObjectRef s) {
  return reinterpret_cast<const uint16_t*>(kelvraGC_words(s) + ARRAY_DATA_WORD);
}
inline uint32_t charAt(ObjectRef s, bool contiguous, int32_t i) {
  return contiguous ? charsOf(s)[i] : kelvraGC_GetArray16(s, i);
}

// Whether a zero unit follows the characters of a contiguous string in its own storage: the
// storage ends on a block boundary, and its last word holds the cached hash code whenever two
// spare units remain for it.
bool zeroFollows(int32_t n) {
  const int64_t units = 16 * ((4 + (int64_t(n) + 1) / 2 + 7) / 8);
  return units != n + 8 && units != n + 10;
}

// Encodes characters [start, start + len) into out, polling the sync point before each; the bytes
// written.
int32_t encodeUtf8(ThreadContext* env, ObjectRef s, int32_t start, int32_t len, char* out) {
  const bool contiguous = kelvraGC_arrayDepth(s) == 0;
  int32_t p = 0;
  for (int32_t i = start; i < start + len; i++) {
    kelvraGC_pollSyncPoint(env);
    p += kelvraUTF8_encodeOne(charAt(s, contiguous, i), reinterpret_cast<uint8_t*>(out) + p);
  }
  return p;
}

// A string argument resolved; NullPointerException for none (outside the contract of most string
// functions, answered safely).
ObjectRef stringArgument(ThreadContext* env, jstring handle) {
  const ObjectRef s = kelvraJNI_handleToRef(env, handle);
  if (s == 0) throwNew(env, WK_java_lang_NullPointerException);
  return s;
}

// The range check of the region functions.
bool inRange(ThreadContext* env, ObjectRef s, jsize start, jsize len) {
  if (start < 0 || len < 0 || int64_t(start) + len > kelvraGC_arrayLength(s)) {
    throwNew(env, WK_java_lang_StringIndexOutOfBoundsException);
    return false;
  }
  return true;
}

void foreignPointer(ThreadContext* env, const char* function) {
  if (checkJni(env)) {
    kelvraJNI_reportFatal(env, "FATAL ERROR in native method: %s: the pointer was not handed out for this string\n",
                          function);
  }
}

}  // namespace

jstring JNI_NewStringUTF(JNIEnv* e, const char* bytes) {
  ThreadContext* env = enter(e);
  ObjectRef s = 0;
  if (bytes != nullptr && pending(env) == 0) {
    s = kelvraJNIutil_NewStringChars(env, kelvraUTF8_countChars(env, bytes));
    if (s == 0) throwNew(env, WK_java_lang_OutOfMemoryError);
  }
  const jstring result = localHandle<jstring>(env, s);
  if (s != 0 && kelvraUTF8_decodeToChars(env, bytes, s, 0, -1) != 0) {
    // Malformed input still makes the string; under -Xcheck:jni it is reported.
    if (checkJni(env)) {
      kelvraExceptions_printError(env, "NewStringUTF8: ");
      kelvraPrint_printErr(env, "UTF-8 String: '%s'\n", bytes);
    }
    kelvraExceptions_clearError(env);
  }
  kelvraJNI_leaveVM(env);
  return result;
}

jstring JNI_NewString(JNIEnv* e, const jchar* unicode, jsize len) {
  ThreadContext* env = enter(e);
  ObjectRef s = 0;
  if (len < 0) {
    throwNew(env, WK_java_lang_StringIndexOutOfBoundsException);
  } else if (unicode == nullptr && len > 0) {
    throwNew(env, WK_java_lang_NullPointerException);
  } else {
    s = kelvraJNIutil_NewStringChars(env, len);
    if (s == 0) throwNew(env, WK_java_lang_OutOfMemoryError);
  }
  const jstring result = localHandle<jstring>(env, s);
  if (s != 0 && len > 0) kelvraGC_copyToJavaArray16(env, reinterpret_cast<const int16_t*>(unicode), 0, s, 0, len);
  kelvraJNI_leaveVM(env);
  return result;
}

jsize JNI_GetStringLength(JNIEnv* e, jstring string) {
  ThreadContext* env = enter(e);
  const ObjectRef s = stringArgument(env, string);
  const jsize n = s != 0 ? kelvraGC_arrayLength(s) : 0;
  kelvraJNI_leaveVM(env);
  return n;
}

jsize JNI_GetStringUTFLength(JNIEnv* e, jstring string) {
  ThreadContext* env = enter(e);
  const ObjectRef s = stringArgument(env, string);
  const jsize n = s != 0 ? kelvraJNI_utf8Length(env, s) : 0;
  kelvraJNI_leaveVM(env);
  return n;
}

const jchar* JNI_GetStringChars(JNIEnv* e, jstring string, jboolean* isCopy) {
  ThreadContext* env = kelvraJNI_context(e);
  ObjectRef s = kelvraJNIutil_HandleToIndex(string);
  if (s == 0) return nullptr;
  if (isWeakHandle(env, s)) {
    enter(e);
    s = kelvraJNIutil_CreateLocalRef(env, kelvraJNIutil_GetWeakReferent(env, s));
    kelvraJNI_leaveVM(env);
    if (s == 0) return nullptr;
  }
  const int32_t n = kelvraGC_arrayLength(s);
  if (kelvraGC_arrayDepth(s) == 0 && zeroFollows(n)) {
    if (isCopy != nullptr) *isCopy = JNI_FALSE;
    return charsOf(s);
  }
  auto* copy = static_cast<jchar*>(kelvraResources_malloc(env, 2 * size_t(n) + 2, kCopyTag, __LINE__));
  if (copy == nullptr) {
    kelvraJNI_enterVM(env);
    throwNew(env, WK_java_lang_OutOfMemoryError);
    kelvraJNI_leaveVM(env);
    return nullptr;
  }
  kelvraGC_detachedCopyToCArray16(s, 0, reinterpret_cast<int16_t*>(copy), 0, n);
  copy[n] = 0;
  if (isCopy != nullptr) *isCopy = JNI_TRUE;
  return copy;
}

void JNI_ReleaseStringChars(JNIEnv* e, jstring string, const jchar* chars) {
  ThreadContext* env = kelvraJNI_context(e);
  ObjectRef s = kelvraJNIutil_HandleToIndex(string);
  if (s == 0) return;
  const bool weak = isWeakHandle(env, s);
  if (weak) {
    kelvraJNI_enterVM(env);
    s = kelvraJNIutil_GetWeakReferent(env, s);
    kelvraJNI_leaveVM(env);
  }
  if (s != 0 && chars != charsOf(s)) {
    const int64_t size = kelvraResources_getData(int64_t(reinterpret_cast<intptr_t>(chars)), RESOURCE_MEMORY);
    if (chars != nullptr && size == 2 * int64_t(kelvraGC_arrayLength(s)) + 2) {
      kelvraResources_free(env, const_cast<jchar*>(chars));
    } else {
      foreignPointer(env, "JNI_ReleaseStringChars");
    }
  }
  if (weak && s != 0) {
    kelvraJNI_enterVM(env);
    kelvraJNIutil_DeleteLocalRef(env, s);
    kelvraJNI_leaveVM(env);
  }
}

const char* JNI_GetStringUTFChars(JNIEnv* e, jstring string, jboolean* isCopy) {
  ThreadContext* env = enter(e);
  const ObjectRef s = stringArgument(env, string);
  char* copy = nullptr;
  if (s != 0) {
    kelvraGC_saveLocal(env, s);
    copy = static_cast<char*>(kelvraResources_mallocInVM(env, size_t(kelvraJNI_utf8Length(env, s)) + 1, kCopyTag,
                                                          __LINE__));
    if (copy == nullptr) {
      throwNew(env, WK_java_lang_OutOfMemoryError);
      if (isCopy != nullptr) *isCopy = JNI_FALSE;
    } else {
      copy[encodeUtf8(env, s, 0, kelvraGC_arrayLength(s), copy)] = 0;
      if (isCopy != nullptr) *isCopy = JNI_TRUE;
    }
    kelvraGC_releaseLocal(env);
  }
  kelvraJNI_leaveVM(env);
  return copy;
}

void JNI_ReleaseStringUTFChars(JNIEnv* e, jstring string, const char* utf) {
  ThreadContext* env = enterUnchecked(e);
  const ObjectRef s = kelvraJNI_handleToRef(env, string);
  kelvraGC_saveLocal(env, s);
  if (utf != nullptr) {
    if (kelvraResources_getData(int64_t(reinterpret_cast<intptr_t>(utf)), RESOURCE_MEMORY) > 0) {
      kelvraResources_freeInVM(env, const_cast<char*>(utf));
    } else {
      foreignPointer(env, "JNI_ReleaseStringUTFChars");
    }
  }
  kelvraGC_releaseLocal(env);
  kelvraJNI_leaveVM(env);
}

void JNI_GetStringRegion(JNIEnv* e, jstring string, jsize start, jsize len, jchar* buf) {
  ThreadContext* env = enter(e);
  const ObjectRef s = stringArgument(env, string);
  if (s != 0 && inRange(env, s, start, len) && len > 0) {
    kelvraGC_copyToCArray16(env, s, start, reinterpret_cast<int16_t*>(buf), 0, len);
  }
  kelvraJNI_leaveVM(env);
}

void JNI_GetStringUTFRegion(JNIEnv* e, jstring string, jsize start, jsize len, char* buf) {
  ThreadContext* env = enter(e);
  const ObjectRef s = stringArgument(env, string);
  if (s != 0 && inRange(env, s, start, len)) {
    kelvraGC_saveLocal(env, s);
    buf[encodeUtf8(env, s, start, len, buf)] = 0;
    kelvraGC_releaseLocal(env);
  }
  kelvraJNI_leaveVM(env);
}

const jchar* JNI_GetStringCritical(JNIEnv* e, jstring string, jboolean* isCopy) {
  return JNI_GetStringChars(e, string, isCopy);
}

void JNI_ReleaseStringCritical(JNIEnv* e, jstring string, const jchar* chars) {
  JNI_ReleaseStringChars(e, string, chars);
}
