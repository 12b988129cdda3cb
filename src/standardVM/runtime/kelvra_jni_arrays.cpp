// JNI arrays: creation, length, regions, element and critical access, object-array elements, and
// the checked forms of the length and critical functions.
//
// A contiguous array is handed to native code as a pointer into the heap (objects never move); a
// block-tree array is copied into a tracked buffer of the module tag "JNI" that its release copies
// back and frees. A release checks that its pointer is the one the matching get handed out: the
// array's own data, or a tracked buffer of exactly the array's size.
#include "kelvra_jni_internal.h"
#include "kelvra_print.h"
#include "kelvra_resources.h"
#include "kelvra_scheduler.h"

using namespace kelvraJNIinternal;

namespace {

// Both allocation sites, the in-VM one for element access and the one for critical access, pass
// this same tag.
constexpr const char* kCopyTag = "JNI";

// Depth 0 means the elements lie in one piece behind the array's header words. Any other depth
// means there is no single address to hand out. Each get and release below branches on this test,
// so a get and its release must see the same answer for the same array.
inline bool isContiguous(ObjectRef array) { return kelvraGC_arrayDepth(array) == 0; }
// The address of element 0, meaningful only once isContiguous has said yes. A release recomputes
// it and compares it with the pointer that native code gives back.
inline void* dataOf(ObjectRef array) { return kelvraGC_words(array) + ARRAY_DATA_WORD; }

// The element type code of an array's class (TYPE_ID_REFERENCE for a reference array), 0 for an
// object that is not an array.
int32_t elementType(ObjectRef array) {
  const ObjectRef cls = classOf(array);
  if (cls == 0) return 0;
  const uint32_t access = classAccess(cls);
  if ((access & ACC_KELVRA_ARRAY) == 0) return 0;
  // The reference flag is tested before the element class is read, so reference arrays of whatever
  // element class share one code.
  if ((access & ACC_KELVRA_REF_ARRAY) != 0) return TYPE_ID_REFERENCE;
  // The word is read only after the array flag has been seen, because its meaning as an element
  // class holds for array classes.
  const ObjectRef element = kelvraGC_getObjectWord(cls, CLASS_ELEMENT_OR_HOST);
  // The low four bits of the element class's type code are kept. A missing element class gives 0,
  // the same answer as an object that is no array.
  return element != 0 ? int32_t(kelvraGC_getObjectWord(element, CLASS_TYPE_CODE) & 15) : 0;
}

// Copies between an array and a buffer with the routines of the element size (2^shift bytes).
void copyOut(ThreadContext* env, ObjectRef array, int32_t pos, void* buffer, int32_t count, int32_t shift) {
  // Positions and counts are in elements, not bytes: with shift 2, ten elements fill 40 bytes of
  // the buffer. The default case takes whatever is not 0, 1 or 2, a negative shift included, so a
  // caller must rule out types without an element size beforehand.
  switch (shift) {
    case 0: kelvraGC_copyToCArray8(env, array, pos, static_cast<int8_t*>(buffer), 0, count); break;
    case 1: kelvraGC_copyToCArray16(env, array, pos, static_cast<int16_t*>(buffer), 0, count); break;
    case 2: kelvraGC_copyToCArray32(env, array, pos, static_cast<int32_t*>(buffer), 0, count); break;
    default: kelvraGC_copyToCArray64(env, array, pos, static_cast<int64_t*>(buffer), 0, count); break;
  }
}
// The mirror of copyOut with the source first. The position applies to the array alone; the buffer
// is read from its start.
void copyIn(ThreadContext* env, const void* buffer, ObjectRef array, int32_t pos, int32_t count, int32_t shift) {
  switch (shift) {
    case 0: kelvraGC_copyToJavaArray8(env, static_cast<const int8_t*>(buffer), 0, array, pos, count); break;
    case 1: kelvraGC_copyToJavaArray16(env, static_cast<const int16_t*>(buffer), 0, array, pos, count); break;
    case 2: kelvraGC_copyToJavaArray32(env, static_cast<const int32_t*>(buffer), 0, array, pos, count); break;
    default: kelvraGC_copyToJavaArray64(env, static_cast<const int64_t*>(buffer), 0, array, pos, count); break;
  }
}
// The detached forms, used outside the VM.
void detachedCopyOut(ObjectRef array, void* buffer, int32_t count, int32_t shift) {
  // These take no thread context and no position: the critical functions copy whole arrays, so
  // both sides start at element 0.
  switch (shift) {
    case 0: kelvraGC_detachedCopyToCArray8(array, 0, static_cast<int8_t*>(buffer), 0, count); break;
    case 1: kelvraGC_detachedCopyToCArray16(array, 0, static_cast<int16_t*>(buffer), 0, count); break;
    case 2: kelvraGC_detachedCopyToCArray32(array, 0, static_cast<int32_t*>(buffer), 0, count); break;
    default: kelvraGC_detachedCopyToCArray64(array, 0, static_cast<int64_t*>(buffer), 0, count); break;
  }
}
// The counterpart for a critical release, which writes the whole buffer back over the array from
// element 0.
void detachedCopyIn(const void* buffer, ObjectRef array, int32_t count, int32_t shift) {
  switch (shift) {
    case 0: kelvraGC_detachedCopyToJavaArray8(static_cast<const int8_t*>(buffer), 0, array, 0, count); break;
    case 1: kelvraGC_detachedCopyToJavaArray16(static_cast<const int16_t*>(buffer), 0, array, 0, count); break;
    case 2: kelvraGC_detachedCopyToJavaArray32(static_cast<const int32_t*>(buffer), 0, array, 0, count); break;
    default: kelvraGC_detachedCopyToJavaArray64(static_cast<const int64_t*>(buffer), 0, array, 0, count); break;
  }
}

// The length is widened to size_t before the shift, so 536870912 longs give 4294967296 bytes where
// size_t has 64 bits instead of overflowing a 32-bit int. The allocations and the size test of a
// release both use this function, and they must keep agreeing on the formula.
inline size_t copyBytes(ObjectRef array, int32_t shift) { return size_t(kelvraGC_arrayLength(array)) << shift; }

// Whether a pointer handed to a release is the copy a get made for this array: a tracked block of
// exactly the array's size.
bool isCopyOf(ObjectRef array, const void* buffer, int32_t shift) {
  // The null test comes first, so a null pointer is refused without asking the resource table. For
  // an array of 1000 shorts the table must report a block of 2000 bytes at this address.
  return buffer != nullptr &&
         kelvraResources_getData(int64_t(reinterpret_cast<intptr_t>(buffer)), RESOURCE_MEMORY) ==
             int64_t(copyBytes(array, shift));
}

// The release of a pointer that no get of this array handed out: fatal under -Xcheck:jni,
// otherwise the release does nothing (it neither copies from nor frees foreign memory).
void foreignPointer(ThreadContext* env, const char* function) {
  if (checkJni(env)) {
    kelvraJNI_reportFatal(env, "FATAL ERROR in native method: %s: the pointer was not handed out for this array\n",
                          function);
  }
}

// An ArrayStoreException for an array of another type than the function's.
void wrongArrayType(ThreadContext* env, ObjectRef array, const char* function) {
  // The message names the class the array really has, so callers deal with a null array before
  // they come here.
  throwNew(env, WK_java_lang_ArrayStoreException,
           kelvraMisc_createJavaString(env, "%s: array of class '%C'", function, classOf(array)));
}

}  // namespace

// ---- creation and length ------------------------------------------------------------------------------

jarray kelvraJNI_newPrimitiveArray(JNIEnv* e, jsize length, int32_t typeCode) {
  ThreadContext* env = enter(e);
  ObjectRef array = 0;
  // With an exception already pending nothing is allocated, and the pending exception is not
  // replaced by another.
  if (pending(env) == 0) {
    // Only a negative length is refused; 0 goes on to the allocator as a request for an empty
    // array.
    if (length < 0) {
      throwNew(env, WK_java_lang_NegativeArraySizeException);
    } else {
      // The allocator reports failure by returning 0 and does not throw, so the OutOfMemoryError
      // has to be raised here.
      array = kelvraJNI_services.allocArrayNoThrow(env, length, kelvraInterpreter_primitiveArrayClass(env, typeCode));
      if (array == 0) throwNew(env, WK_java_lang_OutOfMemoryError);
    }
  }
  // The raw reference becomes a local handle while the thread is still inside the VM. The refused
  // cases come through here as well, with array still 0.
  const jarray result = localHandle<jarray>(env, array);
  kelvraJNI_leaveVM(env);
  return result;
}

jobjectArray JNI_NewObjectArray(JNIEnv* e, jsize length, jclass elementClass, jobject initialElement) {
  ThreadContext* env = enter(e);
  const ObjectRef element = kelvraJNI_handleToRef(env, elementClass);
  // The element class, the initial value and later the new array are each saved, because the steps
  // in between may allocate. The three releases near the end pair with these three saves, which is
  // why no branch returns early.
  kelvraGC_saveLocal(env, element);
  const ObjectRef initial = kelvraJNI_handleToRef(env, initialElement);
  kelvraGC_saveLocal(env, initial);
  ObjectRef array = 0;
  // The order of the tests decides which exception the caller sees: one already pending wins, then
  // a null element class, then a negative length.
  if (pending(env) != 0) {
    // nothing is made
  } else if (element == 0) {
    throwNew(env, WK_java_lang_NullPointerException);
  } else if (length < 0) {
    throwNew(env, WK_java_lang_NegativeArraySizeException);
  } else {
    // A missing array class and a failed allocation both leave array at 0 and end in the same
    // OutOfMemoryError.
    const ObjectRef arrayClass = kelvraClasses_getArrayOf(env, element);
    if (arrayClass != 0) array = kelvraInterpreter_allocSimpleArrayNoThrow(env, length, arrayClass);
    if (array == 0) throwNew(env, WK_java_lang_OutOfMemoryError);
  }
  // Saved even when it is 0, so that the number of releases is the same on each path.
  kelvraGC_saveLocal(env, array);
  // A null initial value needs no stores, and an array of length 0 has no element 0 for the first
  // checked store.
  if (array != 0 && initial != 0 && length > 0) {
    // The first store makes the element-type and memory-area checks of an aastore; the others
    // store the same value.
    const ObjectRef refused = kelvraInterpreter_storeRefArrayElement(env, array, 0, initial);
    // The store returns the exception object when it refuses the value and does not throw it, so
    // it is made pending here. The array is then dropped, and the caller does not receive one that
    // was never filled.
    if (refused != 0) {
      kelvraExceptions_setPending(env, refused);
      array = 0;
    } else {
      // For length 4 the checked store has filled element 0 and this loop fills 1, 2 and 3. The
      // poll in each round lets a long fill stop at a sync point when another thread asks for one.
      for (int32_t i = 1; i < length; i++) {
        kelvraGC_pollSyncPoint(env);
        kelvraGC_SetRefArray(env, array, i, initial);
      }
    }
  }
  kelvraGC_releaseLocal(env);
  kelvraGC_releaseLocal(env);
  kelvraGC_releaseLocal(env);
  const jobjectArray result = localHandle<jobjectArray>(env, array);
  kelvraJNI_leaveVM(env);
  return result;
}

jsize JNI_GetArrayLength(JNIEnv* e, jarray array) {
  ThreadContext* env = kelvraJNI_context(e);
  // The quick path: a strong handle converts straight to the object's index, so the length can be
  // read without entering the VM.
  ObjectRef a = kelvraJNIutil_HandleToIndex(array);
  if (a != 0 && !isWeakHandle(env, a)) return kelvraGC_arrayLength(a);
  // A weak reference is resolved in the VM; a null array is answered with NullPointerException.
  enter(e);
  // Resolved again from the original handle, because at this point the variable holds 0 or the
  // weak handle itself, not an array.
  a = kelvraJNI_handleToRef(env, array);
  jsize length = 0;
  // A weak reference whose referent was cleared resolves to 0 although the handle is not null. It
  // yields length 0 and no exception.
  if (a != 0) length = kelvraGC_arrayLength(a);
  else if (array == nullptr) throwNew(env, WK_java_lang_NullPointerException);
  kelvraJNI_leaveVM(env);
  return length;
}

// ---- regions ------------------------------------------------------------------------------------------

void kelvraJNI_arrayRegion(JNIEnv* e, jarray handle, jsize start, jsize len, void* buffer, int32_t typeCode,
                           bool set, const char* function) {
  ThreadContext* env = enter(e);
  const ObjectRef array = kelvraJNI_handleToRef(env, handle);
  kelvraGC_saveLocal(env, array);
  // The class must match exactly: a float array is refused by the int functions although both have
  // four-byte elements. A null array also counts as the wrong type, so checked mode reports it as
  // a non-array, while the chain below answers it with NullPointerException.
  const bool rightType = array != 0 && classOf(array) == kelvraInterpreter_primitiveArrayClass(env, typeCode);
  if (checkJni(env)) {
    if (!rightType) {
      kelvraJNI_reportFatal(env, set ? "FATAL ERROR: Non-array passed to JNI Set<Type>ArrayRegion"
                                     : "FATAL ERROR: Non-array passed to JNI Get<Type>ArrayRegion");
    }
    // A null buffer is accepted for an empty region, here and in the unchecked chain below.
    if (buffer == nullptr && len > 0) {
      kelvraJNI_reportFatal(env, set ? "FATAL ERROR: Null-pointing buffer passed to JNI Set<Type>ArrayRegion"
                                     : "FATAL ERROR: Null-pointing buffer passed to JNI Get<Type>ArrayRegion");
    }
  }
  if (array == 0) {
    throwNew(env, WK_java_lang_NullPointerException);
  } else if (!rightType) {
    wrongArrayType(env, array, function);
  } else if (start < 0 || len < 0 || int64_t(start) + len > kelvraGC_arrayLength(array)) {
    // The end of the region is summed in 64 bits. Start 5 with length 2147483647 makes 2147483652
    // and is refused, where a 32-bit sum would overflow. An empty region right at the end passes:
    // start 10 and length 0 in an array of 10 elements gives 10, which is not greater than 10.
    throwNew(env, WK_java_lang_ArrayIndexOutOfBoundsException);
  } else if (len > 0 && buffer == nullptr) {
    throwNew(env, WK_java_lang_NullPointerException);
  } else if (len > 0) {
    // The shift can come from the function's type code because the array's class has already been
    // matched against that code.
    const int32_t shift = elementShift(typeCode);
    // There is no test of the array's layout here: a region is copied in either case and no
    // pointer into the heap is handed out.
    if (set) copyIn(env, buffer, array, start, len, shift);
    else copyOut(env, array, start, buffer, len, shift);
  }
  kelvraGC_releaseLocal(env);
  kelvraJNI_leaveVM(env);
}

// ---- elements -----------------------------------------------------------------------------------------

void* kelvraJNI_getArrayElements(JNIEnv* e, jarray handle, jboolean* isCopy, int32_t typeCode, const char* function) {
  ThreadContext* env = enter(e);
  const ObjectRef array = kelvraJNI_handleToRef(env, handle);
  void* result = nullptr;
  if (array == 0) {
    // NULL, isCopy untouched
  } else if (classOf(array) != kelvraInterpreter_primitiveArrayClass(env, typeCode)) {
    // The caller gets NULL with the exception pending, and isCopy is left as it was.
    wrongArrayType(env, array, function);
  } else if (isContiguous(array)) {
    if (isCopy != nullptr) *isCopy = JNI_FALSE;
    // Native code works on the live elements through this pointer, so its writes take effect at
    // once and the release has nothing to copy back.
    result = dataOf(array);
  } else {
    // The array is still needed after the buffer has been allocated, so it is saved across that
    // step.
    kelvraGC_saveLocal(env, array);
    const int32_t shift = elementShift(typeCode);
    // The size comes from copyBytes, the value the release will compare against: 100000 ints ask
    // for 400000 bytes.
    result = kelvraResources_mallocInVM(env, copyBytes(array, shift), kCopyTag, __LINE__);
    if (result != nullptr) copyOut(env, array, 0, result, kelvraGC_arrayLength(array), shift);
    else throwNew(env, WK_java_lang_OutOfMemoryError);
    if (isCopy != nullptr) *isCopy = JNI_TRUE;
    kelvraGC_releaseLocal(env);
  }
  kelvraJNI_leaveVM(env);
  return result;
}

void kelvraJNI_releaseArrayElements(JNIEnv* e, jarray handle, void* elems, jint mode, int32_t typeCode,
                                    const char* function) {
  // JNI allows a release while an exception is pending, so that clean-up code can run; the entry
  // form without that check is used.
  ThreadContext* env = enterUnchecked(e);
  const ObjectRef array = kelvraJNI_handleToRef(env, handle);
  kelvraGC_saveLocal(env, array);
  // A null array or one of another class makes the release do nothing, without the
  // ArrayStoreException that the get raises.
  if (array != 0 && classOf(array) == kelvraInterpreter_primitiveArrayClass(env, typeCode)) {
    const int32_t shift = elementShift(typeCode);
    // For a contiguous array the mode plays no part, since the writes already went to the heap;
    // only the pointer is compared.
    if (isContiguous(array)) {
      if (elems != dataOf(array)) foreignPointer(env, function);
    } else if (!isCopyOf(array, elems, shift)) {
      foreignPointer(env, function);
    } else {
      // Mode 0 copies back and frees, JNI_COMMIT only copies back and keeps the buffer for further
      // use, and JNI_ABORT only frees. The copy must come before the free, as it reads the buffer.
      // Another mode value does neither.
      if (mode == 0 || mode == JNI_COMMIT) copyIn(env, elems, array, 0, kelvraGC_arrayLength(array), shift);
      if (mode == 0 || mode == JNI_ABORT) kelvraResources_freeInVM(env, elems);
    }
  }
  kelvraGC_releaseLocal(env);
  kelvraJNI_leaveVM(env);
}

// Each expansion makes the five typed entry points of one primitive type over the untyped workers
// above. The stringized Name gives messages the name of the function called, such as
// JNI_GetIntArrayRegion. The const_cast in the Set form is sound because with set true the worker
// only reads the buffer; a change that wrote to it would break callers passing constant data.
#define KELVRA_JNI_PRIMITIVE_ARRAYS(Name, CType, code, shift)                                               \
  CType##Array JNI_New##Name##Array(JNIEnv* e, jsize length) {                                              \
    return static_cast<CType##Array>(kelvraJNI_newPrimitiveArray(e, length, code));                         \
  }                                                                                                         \
  void JNI_Get##Name##ArrayRegion(JNIEnv* e, CType##Array a, jsize start, jsize len, CType* buf) {          \
    kelvraJNI_arrayRegion(e, a, start, len, buf, code, false, "JNI_Get" #Name "ArrayRegion");               \
  }                                                                                                         \
  void JNI_Set##Name##ArrayRegion(JNIEnv* e, CType##Array a, jsize start, jsize len, const CType* buf) {    \
    kelvraJNI_arrayRegion(e, a, start, len, const_cast<CType*>(buf), code, true, "JNI_Set" #Name "ArrayRegion"); \
  }                                                                                                         \
  CType* JNI_Get##Name##ArrayElements(JNIEnv* e, CType##Array a, jboolean* isCopy) {                        \
    return static_cast<CType*>(kelvraJNI_getArrayElements(e, a, isCopy, code, "JNI_Get" #Name "ArrayElements")); \
  }                                                                                                         \
  void JNI_Release##Name##ArrayElements(JNIEnv* e, CType##Array a, CType* elems, jint mode) {               \
    kelvraJNI_releaseArrayElements(e, a, elems, mode, code, "JNI_Release" #Name "ArrayElements");           \
  }
KELVRA_JNI_PRIMITIVES(KELVRA_JNI_PRIMITIVE_ARRAYS)
#undef KELVRA_JNI_PRIMITIVE_ARRAYS

// ---- critical access ----------------------------------------------------------------------------------

namespace {

// Resolves a weak global handle inside the VM and keeps the referent as a counting local
// reference until the release; 0 for a cleared referent.
ObjectRef holdWeakReferent(JNIEnv* e, ObjectRef weak, bool checkPending) {
  ThreadContext* env = checkPending ? enter(e) : enterUnchecked(e);
  // The local reference is made before the VM is left, so the referent cannot be collected while
  // native code holds a pointer into it. JNI_ReleasePrimitiveArrayCritical drops this reference
  // again.
  const ObjectRef r = kelvraJNIutil_CreateLocalRef(env, kelvraJNIutil_GetWeakReferent(env, weak));
  kelvraJNI_leaveVM(env);
  return r;
}

// Raises OutOfMemoryError from outside the VM.
void outOfMemory(ThreadContext* env) {
  // Raising the error creates a Java object, which has to happen inside the VM, while the critical
  // get runs outside it.
  kelvraJNI_enterVM(env);
  throwNew(env, WK_java_lang_OutOfMemoryError);
  kelvraJNI_leaveVM(env);
}

}  // namespace

void* JNI_GetPrimitiveArrayCritical(JNIEnv* e, jarray handle, jboolean* isCopy) {
  // This fetches the context without entering the VM. For a strong handle to a contiguous array
  // the whole get is then a few tests and an address calculation.
  ThreadContext* env = kelvraJNI_context(e);
  ObjectRef array = kelvraJNIutil_HandleToIndex(handle);
  if (array == 0) return nullptr;
  if (isWeakHandle(env, array)) {
    array = holdWeakReferent(e, array, true);
    if (array == 0) return nullptr;
  }
  if (isContiguous(array)) {
    if (isCopy != nullptr) *isCopy = JNI_FALSE;
    return dataOf(array);
  }
  // The sign of the shift is tested before copyBytes is called, because shifting by a negative
  // count is undefined. The copy routines also need a real element size.
  const int32_t shift = elementShift(elementType(array));
  void* copy = shift < 0 ? nullptr : kelvraResources_malloc(env, copyBytes(array, shift), kCopyTag, __LINE__);
  if (copy == nullptr) {
    outOfMemory(env);
    return nullptr;
  }
  // The thread is still outside the VM, hence the detached copy. It fills the buffer before isCopy
  // and the pointer are given to the caller.
  detachedCopyOut(array, copy, kelvraGC_arrayLength(array), shift);
  if (isCopy != nullptr) *isCopy = JNI_TRUE;
  return copy;
}

void JNI_ReleasePrimitiveArrayCritical(JNIEnv* e, jarray handle, void* carray, jint mode) {
  ThreadContext* env = kelvraJNI_context(e);
  ObjectRef array = kelvraJNIutil_HandleToIndex(handle);
  if (array == 0) return;
  // Remembered now because array is about to be replaced by the referent, and the last step must
  // know whether the get took an extra reference.
  const bool weak = isWeakHandle(env, array);
  if (weak) {
    kelvraJNI_enterVM(env);
    // The referent is only looked up here and gets no further reference; the one taken by the get
    // still keeps it alive.
    array = kelvraJNIutil_GetWeakReferent(env, array);
    kelvraJNI_leaveVM(env);
  }
  if (array != 0) {
    const int32_t shift = elementShift(elementType(array));
    if (isContiguous(array)) {
      if (carray != dataOf(array)) foreignPointer(env, "JNI_ReleasePrimitiveArrayCritical");
    } else if (shift < 0 || !isCopyOf(array, carray, shift)) {
      foreignPointer(env, "JNI_ReleasePrimitiveArrayCritical");
    } else {
      // The modes mean the same as in the element release, with the copy again before the free.
      // The detached forms are used because the VM was left above.
      if (mode == 0 || mode == JNI_COMMIT) detachedCopyIn(carray, array, kelvraGC_arrayLength(array), shift);
      if (mode == 0 || mode == JNI_ABORT) kelvraResources_free(env, carray);
    }
  }
  // Drops the reference that the get took for a weak handle. JNI_COMMIT keeps it, since native
  // code goes on using the pointer and a final release is still to come: a get, a commit and a
  // release with mode 0 create one reference and delete one.
  if (weak && array != 0 && mode != JNI_COMMIT) {
    kelvraJNI_enterVM(env);
    kelvraJNIutil_DeleteLocalRef(env, array);
    kelvraJNI_leaveVM(env);
  }
}

// ---- object-array elements ----------------------------------------------------------------------------

jobject JNI_GetObjectArrayElement(JNIEnv* e, jobjectArray handle, jsize index) {
  ThreadContext* env = enter(e);
  const ObjectRef array = kelvraJNI_handleToRef(env, handle);
  ObjectRef element = 0;
  // Null is tested before the bounds, since the length is read from the array. An index equal to
  // the length is already out of bounds.
  if (array == 0) throwNew(env, WK_java_lang_NullPointerException);
  else if (index < 0 || index >= kelvraGC_arrayLength(array)) throwNew(env, WK_java_lang_ArrayIndexOutOfBoundsException);
  else element = kelvraGC_GetRefArray(array, index);
  // The element is turned into a local handle before the VM is left, as its raw reference is not
  // protected outside.
  const jobject result = localHandle(env, element);
  kelvraJNI_leaveVM(env);
  return result;
}

void JNI_SetObjectArrayElement(JNIEnv* e, jobjectArray handle, jsize index, jobject valueHandle) {
  ThreadContext* env = enter(e);
  const ObjectRef array = kelvraJNI_handleToRef(env, handle);
  // Array and value stay saved until after the store, which may create an exception object. Both
  // saves happen on each path, so the two releases at the end need no condition.
  kelvraGC_saveLocal(env, array);
  const ObjectRef value = kelvraJNI_handleToRef(env, valueHandle);
  kelvraGC_saveLocal(env, value);
  if (array == 0) {
    throwNew(env, WK_java_lang_NullPointerException);
  } else if (index < 0 || index >= kelvraGC_arrayLength(array)) {
    throwNew(env, WK_java_lang_ArrayIndexOutOfBoundsException);
  } else {
    // As in JNI_NewObjectArray, a refused store comes back as an exception object and has to be
    // made pending here.
    const ObjectRef refused = kelvraInterpreter_storeRefArrayElement(env, array, index, value);
    if (refused != 0) kelvraExceptions_setPending(env, refused);
  }
  kelvraGC_releaseLocal(env);
  kelvraGC_releaseLocal(env);
  kelvraJNI_leaveVM(env);
}

// ---- the checked length and critical functions ----------------------------------------------------------

jsize checkedJNI_GetArrayLength(JNIEnv* e, jarray array) {
  if (array == nullptr) JNI_FatalError(e, "array must not be NULL");
  ThreadContext* env = enter(e);
  const ObjectRef a = kelvraJNI_handleToRef(env, array);
  // Reference arrays pass, because their element type is a nonzero code. A weak reference whose
  // referent is gone is reported here as a non-array too.
  if (a == 0 || elementType(a) == 0) kelvraJNIutil_FatalError(env, "unexpected non-array");
  // The VM is left before the plain function runs, because that function enters it by itself when
  // it needs to.
  kelvraJNI_leaveVM(env);
  return JNI_GetArrayLength(e, array);
}

void* checkedJNI_GetPrimitiveArrayCritical(JNIEnv* e, jarray array, jboolean* isCopy) {
  if (array == nullptr) JNI_FatalError(e, "array must not be NULL");
  ThreadContext* env = enter(e);
  // This reference of its own keeps the array alive from the checks to the end of the plain get,
  // so a weak referent cannot vanish between the two.
  const ObjectRef a = kelvraJNIutil_CreateLocalRef(env, kelvraJNI_handleToRef(env, array));
  if (a == 0) kelvraJNIutil_FatalError(env, "weakly referenced object was freed");
  const int32_t type = elementType(a);
  if (type == 0) kelvraJNIutil_FatalError(env, "unexpected non-array");
  if (type == TYPE_ID_REFERENCE) kelvraJNIutil_FatalError(env, "array must be of primitive type");
  kelvraJNI_leaveVM(env);
  void* result = JNI_GetPrimitiveArrayCritical(e, array, isCopy);
  kelvraJNI_enterVM(env);
  // Only the reference made for the checks is dropped. For a weak handle the plain get has taken
  // another one, which lasts until the release.
  kelvraJNIutil_DeleteLocalRef(env, a);
  kelvraJNI_leaveVM(env);
  return result;
}

void checkedJNI_ReleasePrimitiveArrayCritical(JNIEnv* e, jarray array, void* carray, jint mode) {
  if (array == nullptr) JNI_FatalError(e, "array must not be NULL");
  // As with the plain releases, a pending exception must not stop this call, so the entry does not
  // check for one.
  ThreadContext* env = enterUnchecked(e);
  const ObjectRef a = kelvraJNIutil_CreateLocalRef(env, kelvraJNI_handleToRef(env, array));
  if (a == 0) kelvraJNIutil_FatalError(env, "weakly referenced object was freed");
  if (elementType(a) == TYPE_ID_REFERENCE) kelvraJNIutil_FatalError(env, "array must be of primitive type");
  kelvraJNI_leaveVM(env);
  // The original handle is passed on and not the local reference: the plain release must see that
  // a handle is weak in order to drop the reference its get took.
  JNI_ReleasePrimitiveArrayCritical(e, array, carray, mode);
  kelvraJNI_enterVM(env);
  kelvraJNIutil_DeleteLocalRef(env, a);
  kelvraJNI_leaveVM(env);
}
