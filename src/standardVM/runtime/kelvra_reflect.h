// Reflection support: boxing and unboxing of primitive values in their java/lang wrapper objects,
// and the direct natives of java/lang/reflect/Array and the reflective call natives
// (src/standardVM/native/java_lang_reflect_Array.cpp, sun_reflect_Native*AccessorImpl.cpp), declared
// here for the tests and for runtime code that calls them.
#pragma once

#include <cstdint>

#include "kelvra_types.h"

// ---- primitive values of any type ------------------------------------------------------------------
// A primitive value: integral types (boolean as 0/1, char unsigned) in i, float and double in d.
struct KelvraPrimValue {
  int64_t i;
  double d;
};
// 1 when a value of type `from` (TYPE_ID_*) converts to type `to` by identity or a widening
// primitive conversion, else 0.
int32_t kelvraReflect_widens(int32_t from, int32_t to);
// The value of type `from` converted to type `to` (a widening the caller has checked).
KelvraPrimValue kelvraReflect_convert(KelvraPrimValue value, int32_t from, int32_t to);
// A new wrapper object of a primitive type holding the value (OutOfMemoryError thrown).
ObjectRef kelvraReflect_box(ThreadContext* ctx, int32_t type, KelvraPrimValue value);
// 1 and the value converted to `type` when object is a wrapper whose type widens to it, else 0.
int32_t kelvraReflect_unbox(ThreadContext* ctx, ObjectRef object, int32_t type, KelvraPrimValue* out);

// ---- boxing ---------------------------------------------------------------------------------------
// A new wrapper object holding the value (OutOfMemoryError thrown when none can be allocated).
ObjectRef kelvraReflect_boxBoolean(ThreadContext* ctx, uint8_t value);
ObjectRef kelvraReflect_boxByte(ThreadContext* ctx, int8_t value);
ObjectRef kelvraReflect_boxChar(ThreadContext* ctx, uint16_t value);
ObjectRef kelvraReflect_boxShort(ThreadContext* ctx, int16_t value);
ObjectRef kelvraReflect_boxInt(ThreadContext* ctx, int32_t value);
ObjectRef kelvraReflect_boxLong(ThreadContext* ctx, int64_t value);
ObjectRef kelvraReflect_boxFloat(ThreadContext* ctx, float value);
ObjectRef kelvraReflect_boxDouble(ThreadContext* ctx, double value);
// 1 and the value in *out when object is the type's wrapper or a wrapper whose type widens to the
// type (an Integer to long, float or double, ...); else 0 and *out untouched.
int32_t kelvraReflect_unboxBoolean(ThreadContext* ctx, ObjectRef object, uint8_t* out);
int32_t kelvraReflect_unboxByte(ThreadContext* ctx, ObjectRef object, int8_t* out);
int32_t kelvraReflect_unboxChar(ThreadContext* ctx, ObjectRef object, uint16_t* out);
int32_t kelvraReflect_unboxShort(ThreadContext* ctx, ObjectRef object, int16_t* out);
int32_t kelvraReflect_unboxInt(ThreadContext* ctx, ObjectRef object, int32_t* out);
int32_t kelvraReflect_unboxLong(ThreadContext* ctx, ObjectRef object, int64_t* out);
int32_t kelvraReflect_unboxFloat(ThreadContext* ctx, ObjectRef object, float* out);
int32_t kelvraReflect_unboxDouble(ThreadContext* ctx, ObjectRef object, double* out);
// The TYPE_ID_* of a wrapper object's class (TYPE_ID_INT for an Integer ...), 0 for anything else.
int32_t kelvraReflect_wrapperType(ThreadContext* ctx, ObjectRef object);

extern "C" {
// ---- java/lang/reflect/Array ---------------------------------------------------------------------
int32_t Kvl_java_lang_reflect_Array_getLength(ThreadContext* ctx, ObjectRef array);
ObjectRef Kvl_java_lang_reflect_Array_get(ThreadContext* ctx, ObjectRef array, int32_t index);
uint8_t Kvl_java_lang_reflect_Array_getBoolean(ThreadContext* ctx, ObjectRef array, int32_t index);
int8_t Kvl_java_lang_reflect_Array_getByte(ThreadContext* ctx, ObjectRef array, int32_t index);
uint16_t Kvl_java_lang_reflect_Array_getChar(ThreadContext* ctx, ObjectRef array, int32_t index);
int16_t Kvl_java_lang_reflect_Array_getShort(ThreadContext* ctx, ObjectRef array, int32_t index);
int32_t Kvl_java_lang_reflect_Array_getInt(ThreadContext* ctx, ObjectRef array, int32_t index);
int64_t Kvl_java_lang_reflect_Array_getLong(ThreadContext* ctx, ObjectRef array, int32_t index);
float Kvl_java_lang_reflect_Array_getFloat(ThreadContext* ctx, ObjectRef array, int32_t index);
double Kvl_java_lang_reflect_Array_getDouble(ThreadContext* ctx, ObjectRef array, int32_t index);
void Kvl_java_lang_reflect_Array_set(ThreadContext* ctx, ObjectRef array, int32_t index, ObjectRef value);
void Kvl_java_lang_reflect_Array_setBoolean(ThreadContext* ctx, ObjectRef array, int32_t index, uint8_t value);
void Kvl_java_lang_reflect_Array_setByte(ThreadContext* ctx, ObjectRef array, int32_t index, int8_t value);
void Kvl_java_lang_reflect_Array_setChar(ThreadContext* ctx, ObjectRef array, int32_t index, uint16_t value);
void Kvl_java_lang_reflect_Array_setShort(ThreadContext* ctx, ObjectRef array, int32_t index, int16_t value);
void Kvl_java_lang_reflect_Array_setInt(ThreadContext* ctx, ObjectRef array, int32_t index, int32_t value);
void Kvl_java_lang_reflect_Array_setLong(ThreadContext* ctx, ObjectRef array, int32_t index, int64_t value);
void Kvl_java_lang_reflect_Array_setFloat(ThreadContext* ctx, ObjectRef array, int32_t index, float value);
void Kvl_java_lang_reflect_Array_setDouble(ThreadContext* ctx, ObjectRef array, int32_t index, double value);
ObjectRef Kvl_java_lang_reflect_Array_newArray(ThreadContext* ctx, ObjectRef componentType, int32_t length);
ObjectRef Kvl_java_lang_reflect_Array_multiNewArray(ThreadContext* ctx, ObjectRef componentType,
                                                     ObjectRef dimensions);
}

// ---- members and reflective calls ---------------------------------------------------------------
// Initialises a class unless it is initialised already; throws the error of a failed initialisation.
void kelvraReflect_initializeClass(ThreadContext* ctx, ObjectRef cls);
// A new java/lang/reflect Constructor (for "<init>") or Method of a method record, made by the
// factory of java/lang/Class; 0 with the factory's exception pending when it threw.
ObjectRef kelvraReflect_newMethodObject(ThreadContext* ctx, ObjectRef method);
// A new java/lang/reflect/Field of a field record, made by the factory of java/lang/Class; 0 with the
// factory's exception pending when it threw.
ObjectRef kelvraReflect_newFieldObject(ThreadContext* ctx, ObjectRef field);
// The method or field record a java/lang/reflect Method, Constructor or Field holds (its slot);
// 0 when the slot is not a record declared by the object's class (a forged slot).
ObjectRef kelvraReflect_memberOf(ThreadContext* ctx, ObjectRef reflectionObject);
// The same; NullPointerException "accessible object is null" for null, IllegalArgumentException for a
// forged slot.
ObjectRef kelvraReflect_memberOfChecked(ThreadContext* ctx, ObjectRef reflectionObject);
// A declared reference field of a reflection object, by name and descriptor.
ObjectRef kelvraReflect_referenceField(ThreadContext* ctx, ObjectRef object, const char* name, const char* descriptor);
// Calls a method record reflectively: initialises the declaring class, checks the receiver (for
// an instance method) and the arguments against the parameter types, unboxes and pushes them,
// dispatches virtually unless the method is static or private or returnType is 0 (a constructor,
// run on the new object in receiver), runs the method through the interpreter and gives the boxed
// result (null for void and for constructors). An exception of the callee is thrown wrapped in a
// new InvocationTargetException.
ObjectRef kelvraReflect_invoke(ThreadContext* ctx, ObjectRef method, ObjectRef receiver, ObjectRef args,
                               ObjectRef parameterTypes, ObjectRef returnType);

extern "C" {
ObjectRef Kvl_sun_reflect_NativeMethodAccessorImpl_invoke0(ThreadContext* ctx, ObjectRef m, ObjectRef obj,
                                                           ObjectRef args);
ObjectRef Kvl_sun_reflect_NativeConstructorAccessorImpl_newInstance0(ThreadContext* ctx, ObjectRef c, ObjectRef args);
uint8_t Kvl_java_util_concurrent_atomic_AtomicLong_VMSupportsCS8(ThreadContext* ctx);
}

extern "C" {
ObjectRef Kvl_java_lang_reflect_Executable_getParameters0(ThreadContext* ctx, ObjectRef self);
ObjectRef Kvl_java_lang_reflect_Executable_getTypeAnnotationBytes0(ThreadContext* ctx, ObjectRef self);
ObjectRef Kvl_java_lang_reflect_Field_getTypeAnnotationBytes0(ThreadContext* ctx, ObjectRef self);
}
