// The natives of java/lang/reflect/Array: length, element access with boxing and the widening
// primitive conversions, and array creation. Direct natives: called by the shared stack adapter
// inside the VM; Java exceptions leave them by non-local jump, so no object with a non-trivial
// destructor lives in these frames.
#include <cstdint>

#include "kelvra_classes.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_misc.h"
#include "kelvra_reflect.h"
#include "kelvra_vm.h"

namespace {

using kelvraOperandStack::popRef;
using kelvraOperandStack::pushInt;
using kelvraOperandStack::pushRef;

constexpr int32_t MAX_DIMENSIONS = 255;

inline uint32_t word(ObjectRef object, int32_t n) { return kelvraGC_getObjectWord(object, n); }
inline ObjectRef classOf(ObjectRef object) { return ObjectRef(word(object, OBJ_CLASS_WORD)); }
inline bool isArrayClass(ObjectRef cls) { return (word(cls, CLASS_STATE_AND_ACCESS) & ACC_KELVRA_ARRAY) != 0; }
constexpr bool isFloating(int32_t type) { return type == TYPE_ID_FLOAT || type == TYPE_ID_DOUBLE; }

// The class of an array argument, after the checks for null and for an object that is no array.
ObjectRef arrayClassOf(ThreadContext* ctx, ObjectRef array) {
  if (array == 0) kelvra_throwNullPtrExccmsg(ctx, "array is null");
  const ObjectRef cls = classOf(array);
  if (!isArrayClass(cls)) kelvra_throwIllArgExccmsg(ctx, "argument must be array");
  return cls;
}

void checkIndex(ThreadContext* ctx, ObjectRef array, int32_t index) {
  const int32_t length = kelvraGC_arrayLength(array);
  if (uint32_t(index) >= uint32_t(length)) {
    kelvra_throwArrIdxOutOfBndsExcMsg(ctx, kelvraMisc_createJavaString(ctx, "%d not in 0..%d", index, length - 1));
  }
}

// The element type of an array class: TYPE_ID_REFERENCE for reference arrays, the primitive type
// for the eight primitive array classes of the VM, 0 for any other class.
int32_t elementTypeOf(ThreadContext* ctx, ObjectRef cls) {
  if ((word(cls, CLASS_STATE_AND_ACCESS) & ACC_KELVRA_REF_ARRAY) != 0) return TYPE_ID_REFERENCE;
  const ObjectRef element = ObjectRef(word(cls, CLASS_ELEMENT_OR_HOST));
  if (element == 0) return 0;
  const int32_t type = int32_t(word(element, CLASS_TYPE_CODE) & 15);
  if (type < TYPE_ID_BOOLEAN || type > TYPE_ID_LONG) return 0;
  return ctx->vm->primitiveArrayClasses[type] == cls ? type : 0;
}

[[noreturn]] void throwStrangeArrayClass(ThreadContext* ctx, ObjectRef cls) {
  kelvra_throwInternalErrMsg(ctx, kelvraMisc_createJavaString(ctx, "strange array class '%C'", cls));
}

// The element type of a primitive array argument, after the array and index checks.
int32_t checkedPrimitiveArray(ThreadContext* ctx, ObjectRef array, int32_t index) {
  const ObjectRef cls = arrayClassOf(ctx, array);
  checkIndex(ctx, array, index);
  const int32_t type = elementTypeOf(ctx, cls);
  if (type == TYPE_ID_REFERENCE) kelvra_throwIllArgExccmsg(ctx, "argument must be primitive array");
  if (type == 0) throwStrangeArrayClass(ctx, cls);
  return type;
}

KelvraPrimValue readElement(ObjectRef array, int32_t index, int32_t type) {
  KelvraPrimValue v{0, 0.0};
  switch (type) {
    case TYPE_ID_BOOLEAN: v.i = (kelvraGC_GetArray8(array, index) & 0xFF) != 0 ? 1 : 0; break;
    case TYPE_ID_BYTE: v.i = int8_t(kelvraGC_GetArray8(array, index)); break;
    case TYPE_ID_CHAR: v.i = uint16_t(kelvraGC_GetArray16(array, index)); break;
    case TYPE_ID_SHORT: v.i = int16_t(kelvraGC_GetArray16(array, index)); break;
    case TYPE_ID_INT: v.i = kelvraGC_GetArray32(array, index); break;
    case TYPE_ID_LONG: v.i = kelvraGC_GetArray64(array, index); break;
    case TYPE_ID_FLOAT: v.d = kelvraGC_GetArrayFloat(array, index); break;
    case TYPE_ID_DOUBLE: v.d = kelvraGC_GetArrayDouble(array, index); break;
    default: break;
  }
  return v;
}

void writeElement(ObjectRef array, int32_t index, int32_t type, KelvraPrimValue v) {
  switch (type) {
    case TYPE_ID_BOOLEAN: kelvraGC_SetArray8(array, index, v.i != 0 ? 1u : 0u); break;
    case TYPE_ID_BYTE: kelvraGC_SetArray8(array, index, uint32_t(v.i) & 0xFFu); break;
    case TYPE_ID_CHAR: case TYPE_ID_SHORT: kelvraGC_SetArray16(array, index, uint32_t(v.i) & 0xFFFFu); break;
    case TYPE_ID_INT: kelvraGC_SetArray32(array, index, int32_t(v.i)); break;
    case TYPE_ID_LONG: kelvraGC_SetArray64(array, index, v.i); break;
    case TYPE_ID_FLOAT: kelvraGC_SetArrayFloat(array, index, float(v.d)); break;
    case TYPE_ID_DOUBLE: kelvraGC_SetArrayDouble(array, index, v.d); break;
    default: break;
  }
}

// Typed getter: the element of a primitive array whose type widens to Type.
template <typename T, int32_t Type>
T getAs(ThreadContext* ctx, ObjectRef array, int32_t index) {
  const int32_t type = checkedPrimitiveArray(ctx, array, index);
  if (!kelvraReflect_widens(type, Type)) kelvra_throwIllArgExccmsg(ctx, "incompatible array type");
  const KelvraPrimValue v = kelvraReflect_convert(readElement(array, index, type), type, Type);
  if constexpr (isFloating(Type)) return T(v.d); else return T(v.i);
}

// Typed setter: stores into a primitive array whose element type Type widens to.
template <typename T, int32_t Type>
void setAs(ThreadContext* ctx, ObjectRef array, int32_t index, T value) {
  const int32_t type = checkedPrimitiveArray(ctx, array, index);
  if (!kelvraReflect_widens(Type, type)) kelvra_throwIllArgExccmsg(ctx, "incompatible array type");
  KelvraPrimValue v{0, 0.0};
  if constexpr (isFloating(Type)) v.d = double(value); else v.i = int64_t(value);
  writeElement(array, index, type, kelvraReflect_convert(v, Type, type));
}

// The number of array levels above the innermost component of a class.
int32_t dimensionsOf(ObjectRef cls) {
  int32_t n = 0;
  for (; cls != 0 && isArrayClass(cls); cls = ObjectRef(word(cls, CLASS_ELEMENT_OR_HOST))) n++;
  return n;
}

void checkComponentType(ThreadContext* ctx, ObjectRef componentType) {
  if (componentType == 0) kelvra_throwNullPtrExccmsg(ctx, "componentType is null");
  if (componentType == ctx->vm->primitiveClasses[TYPE_ID_VOID]) kelvra_throwIllArgExccmsg(ctx, "component type is Void");
}

[[noreturn]] void throwNegativeSize(ThreadContext* ctx, int32_t count) {
  kelvra_throwNegArrSzExcMsg(ctx, kelvraMisc_createJavaString(ctx, "%d", count));
}

ObjectRef arrayClassOrThrow(ThreadContext* ctx, ObjectRef element) {
  const ObjectRef cls = kelvraClasses_getArrayOf(ctx, element);
  if (cls == 0) kelvra_throwOutOfMemErr(ctx);
  return cls;
}

}  // namespace

extern "C" {

int32_t Kvl_java_lang_reflect_Array_getLength(ThreadContext* ctx, ObjectRef array) {
  arrayClassOf(ctx, array);
  return kelvraGC_arrayLength(array);
}

ObjectRef Kvl_java_lang_reflect_Array_get(ThreadContext* ctx, ObjectRef array, int32_t index) {
  const ObjectRef cls = arrayClassOf(ctx, array);
  checkIndex(ctx, array, index);
  const int32_t type = elementTypeOf(ctx, cls);
  if (type == TYPE_ID_REFERENCE) {
    const ObjectRef element = kelvraGC_GetRefArray(array, index);
    if (ctx->noHeapThread) kelvraInterpreter_checkHeapAccess(ctx, element);
    return element;
  }
  if (type == 0) kelvra_throwInternalErr(ctx);
  return kelvraReflect_box(ctx, type, readElement(array, index, type));
}

uint8_t Kvl_java_lang_reflect_Array_getBoolean(ThreadContext* ctx, ObjectRef array, int32_t index) {
  return getAs<uint8_t, TYPE_ID_BOOLEAN>(ctx, array, index);
}
int8_t Kvl_java_lang_reflect_Array_getByte(ThreadContext* ctx, ObjectRef array, int32_t index) {
  return getAs<int8_t, TYPE_ID_BYTE>(ctx, array, index);
}
uint16_t Kvl_java_lang_reflect_Array_getChar(ThreadContext* ctx, ObjectRef array, int32_t index) {
  return getAs<uint16_t, TYPE_ID_CHAR>(ctx, array, index);
}
int16_t Kvl_java_lang_reflect_Array_getShort(ThreadContext* ctx, ObjectRef array, int32_t index) {
  return getAs<int16_t, TYPE_ID_SHORT>(ctx, array, index);
}
int32_t Kvl_java_lang_reflect_Array_getInt(ThreadContext* ctx, ObjectRef array, int32_t index) {
  return getAs<int32_t, TYPE_ID_INT>(ctx, array, index);
}
int64_t Kvl_java_lang_reflect_Array_getLong(ThreadContext* ctx, ObjectRef array, int32_t index) {
  return getAs<int64_t, TYPE_ID_LONG>(ctx, array, index);
}
float Kvl_java_lang_reflect_Array_getFloat(ThreadContext* ctx, ObjectRef array, int32_t index) {
  return getAs<float, TYPE_ID_FLOAT>(ctx, array, index);
}
double Kvl_java_lang_reflect_Array_getDouble(ThreadContext* ctx, ObjectRef array, int32_t index) {
  return getAs<double, TYPE_ID_DOUBLE>(ctx, array, index);
}

void Kvl_java_lang_reflect_Array_set(ThreadContext* ctx, ObjectRef array, int32_t index, ObjectRef value) {
  const ObjectRef cls = arrayClassOf(ctx, array);
  const int32_t type = elementTypeOf(ctx, cls);
  if (type == TYPE_ID_REFERENCE) {
    checkIndex(ctx, array, index);
    const ObjectRef exception = kelvraInterpreter_storeRefArrayElement(ctx, array, index, value);
    if (exception == 0) return;
    if (classOf(exception) == kelvraInterpreter_wellKnownClass(ctx, WK_java_lang_ArrayStoreException)) {
      kelvra_throwIllArgExccmsg(ctx, "value cannot be assigned to array");
    }
    kelvraExceptions_throw(ctx, exception);
  }
  if (value == 0) kelvra_throwIllArgExccmsg(ctx, "null cannot be unwrapped");
  checkIndex(ctx, array, index);
  if (type == 0) throwStrangeArrayClass(ctx, cls);
  KelvraPrimValue v;
  if (!kelvraReflect_unbox(ctx, value, type, &v)) kelvra_throwIllArgExccmsg(ctx, "value cannot be assigned to array");
  writeElement(array, index, type, v);
}

void Kvl_java_lang_reflect_Array_setBoolean(ThreadContext* ctx, ObjectRef array, int32_t index, uint8_t value) {
  setAs<uint8_t, TYPE_ID_BOOLEAN>(ctx, array, index, value);
}
void Kvl_java_lang_reflect_Array_setByte(ThreadContext* ctx, ObjectRef array, int32_t index, int8_t value) {
  setAs<int8_t, TYPE_ID_BYTE>(ctx, array, index, value);
}
void Kvl_java_lang_reflect_Array_setChar(ThreadContext* ctx, ObjectRef array, int32_t index, uint16_t value) {
  setAs<uint16_t, TYPE_ID_CHAR>(ctx, array, index, value);
}
void Kvl_java_lang_reflect_Array_setShort(ThreadContext* ctx, ObjectRef array, int32_t index, int16_t value) {
  setAs<int16_t, TYPE_ID_SHORT>(ctx, array, index, value);
}
void Kvl_java_lang_reflect_Array_setInt(ThreadContext* ctx, ObjectRef array, int32_t index, int32_t value) {
  setAs<int32_t, TYPE_ID_INT>(ctx, array, index, value);
}
void Kvl_java_lang_reflect_Array_setLong(ThreadContext* ctx, ObjectRef array, int32_t index, int64_t value) {
  setAs<int64_t, TYPE_ID_LONG>(ctx, array, index, value);
}
void Kvl_java_lang_reflect_Array_setFloat(ThreadContext* ctx, ObjectRef array, int32_t index, float value) {
  setAs<float, TYPE_ID_FLOAT>(ctx, array, index, value);
}
void Kvl_java_lang_reflect_Array_setDouble(ThreadContext* ctx, ObjectRef array, int32_t index, double value) {
  setAs<double, TYPE_ID_DOUBLE>(ctx, array, index, value);
}

ObjectRef Kvl_java_lang_reflect_Array_newArray(ThreadContext* ctx, ObjectRef componentType, int32_t length) {
  checkComponentType(ctx, componentType);
  if (length < 0) throwNegativeSize(ctx, length);
  if (dimensionsOf(componentType) >= MAX_DIMENSIONS) kelvra_throwIllArgExccmsg(ctx, "new array exceeds 255 dimensions");
  const ObjectRef cls = arrayClassOrThrow(ctx, componentType);
  kelvraGC_saveLocal(ctx, cls);
  const ObjectRef array = kelvraInterpreter_allocSimpleArray(ctx, length, cls);
  kelvraGC_releaseLocal(ctx);
  return array;
}

ObjectRef Kvl_java_lang_reflect_Array_multiNewArray(ThreadContext* ctx, ObjectRef componentType, ObjectRef dimensions) {
  checkComponentType(ctx, componentType);
  if (dimensions == 0) kelvra_throwNullPtrExccmsg(ctx, "dimensions is null");
  const int32_t n = kelvraGC_arrayLength(dimensions);
  if (n == 0 || n + dimensionsOf(componentType) > MAX_DIMENSIONS) {
    kelvra_throwIllArgExccmsg(ctx, "dimensions must be 1..255");
  }
  for (int32_t k = 0; k < n; k++) {
    const int32_t count = kelvraGC_GetArray32(dimensions, k);
    if (count < 0) throwNegativeSize(ctx, count);
    kelvraGC_pollSyncPoint(ctx);
  }
  // The counts, the array class and one partial array per level go on the value stack.
  if (ctx->stackTop + 2 * n + 2 > ctx->valueStackCapacity) kelvra_throwStackOvrflwErr(ctx);
  const int32_t base = ctx->stackTop;
  for (int32_t k = 0; k < n; k++) pushInt(ctx, kelvraGC_GetArray32(dimensions, k));
  ObjectRef cls = componentType;
  for (int32_t k = 0; k < n; k++) cls = arrayClassOrThrow(ctx, cls);
  pushRef(ctx, cls);
  const ObjectRef array = kelvraInterpreter_allocMultiArray(ctx, ctx->valueStack + base, 0, n, cls);
  popRef(ctx);
  ctx->stackTop = base;
  return array;
}

}  // extern "C"
