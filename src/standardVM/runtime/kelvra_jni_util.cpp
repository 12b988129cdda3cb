// JNI utility services beside the function table: the native-stack check before a native puts
// large buffers on its stack, the modified-UTF-8 length of a string, the Java stack dump, and
// rectangle access to primitive arrays for image natives.
#include "kelvra_classes.h"
#include "kelvra_gc.h"
#include "kelvra_jni.h"
#include "kelvra_resources.h"
#include "kelvra_scheduler.h"
#include "kelvra_threads.h"

int32_t kelvraJNIutil_EnsureNativeStack(ThreadContext* env, int32_t bytes) {
  kelvraScheduler_enterVm(env);
  kelvraThreads_probeNativeStack(env, bytes);
  volatile char here = 0;
  const int32_t room = static_cast<int32_t>(reinterpret_cast<intptr_t>(&here) -
                                            reinterpret_cast<intptr_t>(env->nativeStackLimit));
  int32_t result = 0;
  if (bytes >= room) {
    kelvraJNIutil_ThrowNew(env, kelvraJNI_services.wellKnown(env, JNI_WK_STACK_OVERFLOW_ERROR), 0);
    result = 1;
  }
  kelvraScheduler_leaveVm(env);
  return result;
}

ObjectRef kelvraJNIutil_NewStringChars(ThreadContext* env, int32_t n) {
  const ObjectRef s =
      kelvraJNI_services.allocArrayNoThrow(env, n, kelvraJNI_services.wellKnown(env, JNI_WK_CHAR_ARRAY_CLASS));
  // The class word becomes String; word 2 with the memory-area tag stays as allocated.
  if (s != 0) kelvraGC_setObjectRefWord(env, s, 1, kelvraJNI_services.wellKnown(env, JNI_WK_STRING_CLASS));
  return s;
}

int32_t kelvraJNI_utf8Length(ThreadContext* env, ObjectRef string) {
  const int32_t n = kelvraGC_arrayLength(string);
  const bool contiguous = kelvraGC_arrayDepth(string) == 0;
  const uint16_t* chars = contiguous ? reinterpret_cast<const uint16_t*>(kelvraGC_words(string) + 4) : nullptr;
  int32_t length = 0;
  for (int32_t i = 0; i < n; i++) {
    kelvraGC_pollSyncPoint(env);
    const uint32_t c = contiguous ? chars[i] : kelvraGC_GetArray16(string, i);
    length += (c >= 1 && c <= 127) ? 1 : (c <= 2047 ? 2 : 3);
  }
  return length;
}

void kelvraJNIutil_DumpStack(ThreadContext* env) {
  kelvraScheduler_enterVm(env);
  kelvraJNI_services.dumpThread(env, env);
  kelvraScheduler_leaveVm(env);
}

// ---- rectangles of primitive arrays ------------------------------------------------------------------
namespace {

// The element size of an object's class when it is a primitive array class (1, 2, 4 or 8), else 0.
int32_t primitiveElementSize(ObjectRef object) {
  const ObjectRef cls = kelvraGC_getObjectWord(object, 1);
  if (cls == 0) return 0;
  const uint32_t access = kelvraGC_getObjectWord(cls, CLASS_STATE_AND_ACCESS);
  if ((access & ACC_KELVRA_ARRAY) == 0 || (access & ACC_KELVRA_REF_ARRAY) != 0) return 0;
  const ObjectRef element = kelvraGC_getObjectWord(cls, CLASS_ELEMENT_OR_HOST);
  if (element == 0) return 0;
  switch (kelvraGC_getObjectWord(element, CLASS_TYPE_CODE) & 15) {
    case TYPE_ID_BOOLEAN: case TYPE_ID_BYTE: return 1;
    case TYPE_ID_CHAR: case TYPE_ID_SHORT: return 2;
    case TYPE_ID_INT: case TYPE_ID_FLOAT: return 4;
    case TYPE_ID_LONG: case TYPE_ID_DOUBLE: return 8;
  }
  return 0;
}

// Resolves a weak global handle inside the VM and keeps the referent as a local reference for the
// duration of the access; 0 for a cleared referent.
ObjectRef resolveWeak(ThreadContext* env, ObjectRef weak) {
  kelvraScheduler_enterVm(env);
  const ObjectRef r = kelvraJNIutil_CreateLocalRef(env, kelvraJNIutil_GetWeakReferent(env, weak));
  kelvraScheduler_leaveVm(env);
  return r;
}

bool isWeakHandle(ThreadContext* env, ObjectRef r) {
  return kelvraGC_getObjectWord(r, 1) == kelvraJNI_services.wellKnown(env, JNI_WK_WEAK_GLOBAL_REF_CLASS);
}

// Copies the elements each row of the rectangle spans between a block-tree array and a buffer of the
// array's full size, at the same element indexes. Rows, or the parts of rows, that lie outside the
// array are left out.
void copyRows(ObjectRef array, void* buffer, int32_t size, bool toBuffer, int32_t x, int32_t y, int32_t width,
              int32_t height, int32_t pixelStride, int32_t scanStride) {
  const int64_t length = kelvraGC_arrayLength(array);
  const int64_t rowElements = (int64_t(width) * pixelStride + size - 1) / size;
  for (int32_t row = 0; row < height; row++) {
    int64_t first = (int64_t(x) * pixelStride + (int64_t(y) + row) * scanStride) / size;
    int64_t last = first + rowElements;   // exclusive
    if (first < 0) first = 0;
    if (last > length) last = length;
    if (first >= last) continue;
    const int32_t pos = static_cast<int32_t>(first);
    const int32_t count = static_cast<int32_t>(last - first);
    switch (size) {
      case 1:
        if (toBuffer) kelvraGC_detachedCopyToCArray8(array, pos, static_cast<int8_t*>(buffer), pos, count);
        else kelvraGC_detachedCopyToJavaArray8(static_cast<int8_t*>(buffer), pos, array, pos, count);
        break;
      case 2:
        if (toBuffer) kelvraGC_detachedCopyToCArray16(array, pos, static_cast<int16_t*>(buffer), pos, count);
        else kelvraGC_detachedCopyToJavaArray16(static_cast<int16_t*>(buffer), pos, array, pos, count);
        break;
      case 4:
        if (toBuffer) kelvraGC_detachedCopyToCArray32(array, pos, static_cast<int32_t*>(buffer), pos, count);
        else kelvraGC_detachedCopyToJavaArray32(static_cast<int32_t*>(buffer), pos, array, pos, count);
        break;
      default:
        if (toBuffer) kelvraGC_detachedCopyToCArray64(array, pos, static_cast<int64_t*>(buffer), pos, count);
        else kelvraGC_detachedCopyToJavaArray64(static_cast<int64_t*>(buffer), pos, array, pos, count);
        break;
    }
  }
}

}  // namespace

void* kelvraJNIutil_GetPrimitiveArrayCriticalRect(ThreadContext* env, jarray handle, jboolean* isCopy, int32_t x,
                                                  int32_t y, int32_t width, int32_t height, int32_t pixelStride,
                                                  int32_t scanStride) {
  ObjectRef array = kelvraJNIutil_HandleToIndex(handle);
  if (array == 0) return nullptr;
  if (isWeakHandle(env, array)) {
    array = resolveWeak(env, array);
    if (array == 0) return nullptr;
  }
  const int32_t size = primitiveElementSize(array);
  if (size == 0) kelvraJNI_env(env)->FatalError("Unknown primitive array type in GetPrimitiveArrayCriticalRect");
  if (kelvraGC_arrayDepth(array) == 0) {
    if (isCopy != nullptr) *isCopy = JNI_FALSE;
    return kelvraGC_words(array) + 4;
  }
  void* buffer = kelvraResources_malloc(env, size_t(kelvraGC_arrayLength(array)) * size, "JNI_UTIL", __LINE__);
  if (buffer == nullptr) return nullptr;
  copyRows(array, buffer, size, true, x, y, width, height, pixelStride, scanStride);
  if (isCopy != nullptr) *isCopy = JNI_TRUE;
  return buffer;
}

void kelvraJNIutil_ReleasePrimitiveArrayCriticalRect(ThreadContext* env, jarray handle, void* buffer, int32_t mode,
                                                     int32_t x, int32_t y, int32_t width, int32_t height,
                                                     int32_t pixelStride, int32_t scanStride) {
  ObjectRef array = kelvraJNIutil_HandleToIndex(handle);
  if (array == 0) return;
  ObjectRef resolved = 0;
  if (isWeakHandle(env, array)) {
    resolved = resolveWeak(env, array);
    array = resolved;
  }
  if (array != 0) {
    const int32_t size = primitiveElementSize(array);
    if (size == 0) kelvraJNI_env(env)->FatalError("Unknown primitive array type in GetReleaseArrayCriticalRect");
    if (kelvraGC_arrayDepth(array) != 0) {
      if (mode == 0 || mode == JNI_COMMIT)
        copyRows(array, buffer, size, false, x, y, width, height, pixelStride, scanStride);
      if (mode == 0 || mode == JNI_ABORT) kelvraResources_free(env, buffer);
    }
  }
  if (resolved != 0) {
    // The local reference of this release and the one of the matching get.
    kelvraScheduler_enterVm(env);
    kelvraJNIutil_DeleteLocalRef(env, resolved);
    kelvraJNIutil_DeleteLocalRef(env, resolved);
    kelvraScheduler_leaveVm(env);
  }
}
