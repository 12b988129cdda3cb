// Reflection support: primitive values in their java/lang wrapper objects. A wrapper keeps its
// value in its one instance field `value`, found by name in the wrapper class so that the class
// library's field layout (bytes and halves packed into shared words) is followed as laid out.
#include "kelvra_reflect.h"

#include <cstring>

#include "kelvra_classes.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_native_class.h"
#include "kelvra_print.h"
#include "kelvra_threads.h"
#include "kelvra_utf8.h"
#include "kelvra_vm.h"

namespace {

// Moves primitive values in and out of their java/lang wrapper objects, creates reflection objects
// for member records, finds the record behind such an object, and runs methods reflectively. A
// value travels as a KelvraPrimValue, with integral types and boolean in i and floating types in
// d. kelvraReflect_invoke joins the parts: it checks each argument against its parameter type,
// unboxes primitives onto the operand stack, calls the target, and boxes a primitive result. An
// exception from the called method comes back inside an InvocationTargetException, while failures
// found before the call are thrown as they are.
struct WrapperInfo {
  int32_t type;
  const char* descriptor;
  int32_t bytes;
};
// By TYPE_ID_* (4-11); entries below 4 unused.
constexpr WrapperInfo kWrappers[12] = {
    {0, nullptr, 0},           {0, nullptr, 0},          {0, nullptr, 0},          {0, nullptr, 0},
    {TYPE_ID_BOOLEAN, "Z", 1}, {TYPE_ID_CHAR, "C", 2},   {TYPE_ID_FLOAT, "F", 4},  {TYPE_ID_DOUBLE, "D", 8},
    {TYPE_ID_BYTE, "B", 1},    {TYPE_ID_SHORT, "S", 2},  {TYPE_ID_INT, "I", 4},    {TYPE_ID_LONG, "J", 8},
};
// valueAddress indexes the table directly by type, so the rows must stay in the order of the type
// ids.
static_assert(TYPE_ID_BOOLEAN == 4 && TYPE_ID_LONG == 11, "wrapper table indexed by TYPE_ID_*");

// Relies on the primitive ids being contiguous from 4 to 11.
constexpr bool isPrimitive(int32_t type) { return type >= TYPE_ID_BOOLEAN && type <= TYPE_ID_LONG; }
// Decides which half of a KelvraPrimValue is meaningful: d for these two types, i for the others.
constexpr bool isFloating(int32_t type) { return type == TYPE_ID_FLOAT || type == TYPE_ID_DOUBLE; }

// Gives 0 for a type that has no wrapper, such as void or a reference; kelvraReflect_box turns
// that into an internal error.
ObjectRef wrapperClass(ThreadContext* ctx, int32_t type) {
  VmRecord* vm = ctx->vm;
  switch (type) {
    case TYPE_ID_BOOLEAN: return vm->wkClass_java_lang_Boolean;
    case TYPE_ID_CHAR: return vm->wkClass_java_lang_Character;
    case TYPE_ID_FLOAT: return vm->wkClass_java_lang_Float;
    case TYPE_ID_DOUBLE: return vm->wkClass_java_lang_Double;
    case TYPE_ID_BYTE: return vm->wkClass_java_lang_Byte;
    case TYPE_ID_SHORT: return vm->wkClass_java_lang_Short;
    case TYPE_ID_INT: return vm->wkClass_java_lang_Integer;
    case TYPE_ID_LONG: return vm->wkClass_java_lang_Long;
    default: return 0;
  }
}

// The address of the `value` field of a wrapper object of the type.
uint8_t* valueAddress(ThreadContext* ctx, ObjectRef object, int32_t type) {
  ObjectRef field = 0;
  kelvraNativeClass::throwIfError(
      ctx, kelvraClasses_findFieldByCName(ctx, wrapperClass(ctx, type), "value", kWrappers[type].descriptor, &field));
  // The offset counts bytes, while fields are addressed by word, so it is split: offset 9 is byte
  // 1 of word 2. Without the remainder, a byte or short packed into a shared word would be read
  // from the wrong place.
  const uint32_t offset = kelvraGC_getObjectWord(field, FIELD_OFFSET_OR_VALUE);
  return reinterpret_cast<uint8_t*>(kelvraInterpreter_fieldAddress(object, int32_t(offset >> 2))) + (offset & 3);
}

// The type must be the wrapper's own, as found by kelvraReflect_wrapperType, because it selects
// both the field and its width. Integral values are extended to 64 bits according to their sign
// rules: a byte 0xFF becomes -1, a char 0xFFFF becomes 65535.
KelvraPrimValue readValue(ThreadContext* ctx, ObjectRef object, int32_t type) {
  const uint8_t* at = valueAddress(ctx, object, type);
  KelvraPrimValue v{0, 0.0};
  switch (type) {
    case TYPE_ID_BOOLEAN: v.i = at[0] != 0 ? 1 : 0; break;
    case TYPE_ID_BYTE: v.i = int8_t(at[0]); break;
    case TYPE_ID_CHAR: { uint16_t x; memcpy(&x, at, 2); v.i = x; break; }
    case TYPE_ID_SHORT: { int16_t x; memcpy(&x, at, 2); v.i = x; break; }
    case TYPE_ID_INT: { int32_t x; memcpy(&x, at, 4); v.i = x; break; }
    case TYPE_ID_LONG: memcpy(&v.i, at, 8); break;
    case TYPE_ID_FLOAT: { float x; memcpy(&x, at, 4); v.d = x; break; }
    case TYPE_ID_DOUBLE: memcpy(&v.d, at, 8); break;
    default: kelvra_haltUnhandledCase();
  }
  return v;
}

void writeValue(ThreadContext* ctx, ObjectRef object, int32_t type, KelvraPrimValue v) {
  uint8_t* at = valueAddress(ctx, object, type);
  switch (type) {
    case TYPE_ID_BOOLEAN: at[0] = v.i != 0 ? 1 : 0; break;
    case TYPE_ID_BYTE: at[0] = uint8_t(v.i); break;
    // Char and short share the store because only the low 16 bits matter: a short of -1 is written
    // as 0xFFFF.
    case TYPE_ID_CHAR: case TYPE_ID_SHORT: { const uint16_t x = uint16_t(v.i); memcpy(at, &x, 2); break; }
    case TYPE_ID_INT: { const int32_t x = int32_t(v.i); memcpy(at, &x, 4); break; }
    case TYPE_ID_LONG: memcpy(at, &v.i, 8); break;
    case TYPE_ID_FLOAT: { const float x = float(v.d); memcpy(at, &x, 4); break; }
    case TYPE_ID_DOUBLE: memcpy(at, &v.d, 8); break;
    default: kelvra_haltUnhandledCase();
  }
}

// Order of the numeric types for widening: byte < short, char < int < long < float < double.
int32_t rank(int32_t type) {
  switch (type) {
    case TYPE_ID_BYTE: return 1;
    case TYPE_ID_SHORT: case TYPE_ID_CHAR: return 2;
    case TYPE_ID_INT: return 3;
    case TYPE_ID_LONG: return 4;
    case TYPE_ID_FLOAT: return 5;
    case TYPE_ID_DOUBLE: return 6;
    default: return 0;
  }
}

// The half of the value to fill is chosen at compile time from the type id, so T and Type must
// describe the same primitive.
template <typename T, int32_t Type>
ObjectRef boxOf(ThreadContext* ctx, T value) {
  KelvraPrimValue v{0, 0.0};
  if constexpr (isFloating(Type)) v.d = double(value); else v.i = int64_t(value);
  return kelvraReflect_box(ctx, Type, v);
}

// Leaves *out untouched when the object does not fit. The cast to T loses nothing, since the value
// has already been widened to exactly this type.
template <typename T, int32_t Type>
int32_t unboxOf(ThreadContext* ctx, ObjectRef object, T* out) {
  KelvraPrimValue v;
  if (!kelvraReflect_unbox(ctx, object, Type, &v)) return 0;
  if constexpr (isFloating(Type)) *out = T(v.d); else *out = T(v.i);
  return 1;
}

}  // namespace

int32_t kelvraReflect_widens(int32_t from, int32_t to) {
  if (!isPrimitive(from) || !isPrimitive(to)) return 0;
  // Covers boolean to boolean and char to char, which the next test would refuse.
  if (from == to) return 1;
  // Byte ranks below char, so the rank comparison alone would let a byte widen to char. Short and
  // char have equal rank and therefore do not widen to each other.
  if (from == TYPE_ID_BOOLEAN || to == TYPE_ID_BOOLEAN || to == TYPE_ID_CHAR) return 0;
  return rank(from) < rank(to) ? 1 : 0;
}

// Expects a pair that kelvraReflect_widens accepts; it does no checking of its own.
KelvraPrimValue kelvraReflect_convert(KelvraPrimValue value, int32_t from, int32_t to) {
  KelvraPrimValue r{0, 0.0};
  if (!isFloating(to)) {
    // A widening to an integral type starts from an integral type, and i already holds the fully
    // extended value, so it is copied as it is: byte -3 to int stays -3.
    r.i = value.i;
  } else if (isFloating(from)) {
    r.d = to == TYPE_ID_FLOAT ? double(float(value.d)) : value.d;
  } else {
    // Directly from the integral value: long to double is not routed through float.
    r.d = to == TYPE_ID_FLOAT ? double(float(value.i)) : double(value.i);
  }
  return r;
}

// Allocates on each call and writes the field directly, so two boxes of the same value are
// distinct objects.
ObjectRef kelvraReflect_box(ThreadContext* ctx, int32_t type, KelvraPrimValue value) {
  const ObjectRef cls = wrapperClass(ctx, type);
  if (cls == 0) kelvra_throwInternalErr(ctx);
  const ObjectRef box = kelvra_allocJavaObjectOrThrow(ctx, cls);
  writeValue(ctx, box, type, value);
  return box;
}

// Compares the exact class, which is enough because the wrapper classes are final. Null and
// objects that are not wrappers give 0.
int32_t kelvraReflect_wrapperType(ThreadContext* ctx, ObjectRef object) {
  if (object == 0) return 0;
  const ObjectRef cls = ObjectRef(kelvraGC_getObjectWord(object, OBJ_CLASS_WORD));
  for (int32_t type = TYPE_ID_BOOLEAN; type <= TYPE_ID_LONG; type++) {
    if (wrapperClass(ctx, type) == cls) return type;
  }
  return 0;
}

// Accepts a wrapper of the requested type or of one that widens to it: a Byte of -3 asked for as
// int gives -3, while an Integer asked for as short gives 0. The output is written only on
// success.
int32_t kelvraReflect_unbox(ThreadContext* ctx, ObjectRef object, int32_t type, KelvraPrimValue* out) {
  const int32_t from = kelvraReflect_wrapperType(ctx, object);
  if (from == 0 || !kelvraReflect_widens(from, type)) return 0;
  *out = kelvraReflect_convert(readValue(ctx, object, from), from, type);
  return 1;
}

// Any nonzero byte is normalised to 1 before it is boxed.
ObjectRef kelvraReflect_boxBoolean(ThreadContext* ctx, uint8_t value) { return boxOf<uint8_t, TYPE_ID_BOOLEAN>(ctx, value != 0); }
ObjectRef kelvraReflect_boxByte(ThreadContext* ctx, int8_t value) { return boxOf<int8_t, TYPE_ID_BYTE>(ctx, value); }
ObjectRef kelvraReflect_boxChar(ThreadContext* ctx, uint16_t value) { return boxOf<uint16_t, TYPE_ID_CHAR>(ctx, value); }
ObjectRef kelvraReflect_boxShort(ThreadContext* ctx, int16_t value) { return boxOf<int16_t, TYPE_ID_SHORT>(ctx, value); }
ObjectRef kelvraReflect_boxInt(ThreadContext* ctx, int32_t value) { return boxOf<int32_t, TYPE_ID_INT>(ctx, value); }
ObjectRef kelvraReflect_boxLong(ThreadContext* ctx, int64_t value) { return boxOf<int64_t, TYPE_ID_LONG>(ctx, value); }
ObjectRef kelvraReflect_boxFloat(ThreadContext* ctx, float value) { return boxOf<float, TYPE_ID_FLOAT>(ctx, value); }
ObjectRef kelvraReflect_boxDouble(ThreadContext* ctx, double value) { return boxOf<double, TYPE_ID_DOUBLE>(ctx, value); }

int32_t kelvraReflect_unboxBoolean(ThreadContext* ctx, ObjectRef o, uint8_t* out) { return unboxOf<uint8_t, TYPE_ID_BOOLEAN>(ctx, o, out); }
int32_t kelvraReflect_unboxByte(ThreadContext* ctx, ObjectRef o, int8_t* out) { return unboxOf<int8_t, TYPE_ID_BYTE>(ctx, o, out); }
int32_t kelvraReflect_unboxChar(ThreadContext* ctx, ObjectRef o, uint16_t* out) { return unboxOf<uint16_t, TYPE_ID_CHAR>(ctx, o, out); }
int32_t kelvraReflect_unboxShort(ThreadContext* ctx, ObjectRef o, int16_t* out) { return unboxOf<int16_t, TYPE_ID_SHORT>(ctx, o, out); }
int32_t kelvraReflect_unboxInt(ThreadContext* ctx, ObjectRef o, int32_t* out) { return unboxOf<int32_t, TYPE_ID_INT>(ctx, o, out); }
int32_t kelvraReflect_unboxLong(ThreadContext* ctx, ObjectRef o, int64_t* out) { return unboxOf<int64_t, TYPE_ID_LONG>(ctx, o, out); }
int32_t kelvraReflect_unboxFloat(ThreadContext* ctx, ObjectRef o, float* out) { return unboxOf<float, TYPE_ID_FLOAT>(ctx, o, out); }
int32_t kelvraReflect_unboxDouble(ThreadContext* ctx, ObjectRef o, double* out) { return unboxOf<double, TYPE_ID_DOUBLE>(ctx, o, out); }

// ---- reflective calls -------------------------------------------------------------------------------

namespace {

using kelvraOperandStack::popInt;
using kelvraOperandStack::popRef;
using kelvraOperandStack::pushInt;
using kelvraOperandStack::pushRef;

inline ObjectRef classOf(ObjectRef object) { return ObjectRef(kelvraGC_getObjectWord(object, OBJ_CLASS_WORD)); }
// The type code sits in the low four bits of its word; the rest is masked off.
inline int32_t typeCodeOf(ObjectRef cls) { return int32_t(kelvraGC_getObjectWord(cls, CLASS_TYPE_CODE) & 15); }

// The word of a declared instance field of the class of a reflection object.
int32_t fieldWord(ThreadContext* ctx, ObjectRef object, const char* name, const char* descriptor) {
  ObjectRef field = 0;
  kelvraNativeClass::throwIfError(ctx, kelvraClasses_findFieldByCName(ctx, classOf(object), name, descriptor, &field));
  // The remainder of the byte offset is dropped, so this suits only fields that fill whole words,
  // such as references and ints.
  return int32_t(kelvraGC_getObjectWord(field, FIELD_OFFSET_OR_VALUE) >> 2);
}

// Pushes a primitive value of a type as the interpreter keeps it: one slot, or two (low word first).
void pushPrimitive(ThreadContext* ctx, int32_t type, KelvraPrimValue v) {
  switch (type) {
    case TYPE_ID_LONG:
      // The low word goes first and ends up below the high one: 0x100000002 is pushed as 2, then
      // 1. popPrimitive depends on this order.
      pushInt(ctx, int32_t(uint32_t(uint64_t(v.i))));
      pushInt(ctx, int32_t(uint32_t(uint64_t(v.i) >> 32)));
      return;
    case TYPE_ID_DOUBLE: {
      uint64_t bits;
      memcpy(&bits, &v.d, 8);
      pushInt(ctx, int32_t(uint32_t(bits)));
      pushInt(ctx, int32_t(uint32_t(bits >> 32)));
      return;
    }
    case TYPE_ID_FLOAT: {
      // The value is carried as a double, so it is narrowed first; the slot must hold the bit
      // pattern of a float.
      const float f = float(v.d);
      int32_t bits;
      memcpy(&bits, &f, 4);
      pushInt(ctx, bits);
      return;
    }
    // Boolean, byte, char, short and int each take one slot, already extended to 32 bits.
    default: pushInt(ctx, int32_t(v.i)); return;
  }
}

// Pops a result of a primitive type pushed by a returning method.
KelvraPrimValue popPrimitive(ThreadContext* ctx, int32_t type) {
  KelvraPrimValue v{0, 0.0};
  if (type == TYPE_ID_LONG || type == TYPE_ID_DOUBLE) {
    // The high word was pushed last, so it comes off first. The two pops are separate statements
    // because their order matters.
    const uint32_t high = uint32_t(popInt(ctx));
    const uint32_t low = uint32_t(popInt(ctx));
    const uint64_t bits = (uint64_t(high) << 32) | low;
    if (type == TYPE_ID_LONG) v.i = int64_t(bits); else memcpy(&v.d, &bits, 8);
    return v;
  }
  const int32_t raw = popInt(ctx);
  switch (type) {
    case TYPE_ID_FLOAT: { float f; memcpy(&f, &raw, 4); v.d = f; break; }
    // Only the lowest bit counts for a boolean. The cases after it cut the slot to the width of
    // the type: a raw 0x1FF returned as a byte is -1.
    case TYPE_ID_BOOLEAN: v.i = (raw & 1) != 0 ? 1 : 0; break;
    case TYPE_ID_BYTE: v.i = int8_t(raw); break;
    case TYPE_ID_CHAR: v.i = uint16_t(raw); break;
    case TYPE_ID_SHORT: v.i = int16_t(raw); break;
    default: v.i = raw; break;
  }
  return v;
}

// Throws the pending exception of the callee wrapped in a new InvocationTargetException.
[[noreturn]] void throwWrapped(ThreadContext* ctx) {
  const ObjectRef cause = kelvraExceptions_getPending(ctx);
  // The callee's exception must be cleared before the constructor runs; otherwise the check after
  // the call would take it for a failure of the constructor.
  kelvraExceptions_setPending(ctx, 0);
  // The cause is no longer held as the pending exception, so it is put on the tag stack before the
  // allocation; the wrapper is kept the same way during the constructor call.
  kelvraGC_saveLocal(ctx, cause);
  const ObjectRef wrapper = kelvra_allocJavaObjectOrThrow(ctx, kelvraInterpreter_wellKnownClass(ctx, WK_java_lang_reflect_InvocationTargetException));
  kelvraGC_saveLocal(ctx, wrapper);
  pushRef(ctx, wrapper);
  pushRef(ctx, cause);
  kelvraInterpreter_call(ctx, ctx->vm->wkMethod_InvocationTargetException_init);
  // If the constructor itself fails, its exception is thrown in place of the wrapper.
  if (kelvraExceptions_hasPending(ctx)) {
    const ObjectRef failure = kelvraExceptions_getPending(ctx);
    kelvraExceptions_setPending(ctx, 0);
    kelvraExceptions_throw(ctx, failure);
  }
  kelvraExceptions_throw(ctx, wrapper);
}

}  // namespace

void kelvraReflect_initializeClass(ThreadContext* ctx, ObjectRef cls) {
  // Saves the call into the helper for a class that is already initialised.
  if (kelvraInterpreter_classState(cls) == KELVRA_CLASS_STATE_INITIALIZED) return;
  // Mode -2: the failure is left pending, not searched for a handler from here.
  if (kelvraInterpreter_initialize_class_helper(ctx, cls, -2)) return;
  const ObjectRef failure = kelvraExceptions_getPending(ctx);
  // A failed initialisation is expected to leave an exception pending; if there is none, an
  // internal error is thrown rather than a null reference.
  if (failure == 0) kelvra_throwInternalErr(ctx);
  // Takes the exception out of the pending slot and throws it afresh, so the handler search starts
  // from the present call.
  kelvraExceptions_setPending(ctx, 0);
  kelvraExceptions_throw(ctx, failure);
}

namespace {

// Runs a member factory of java/lang/Class (a private instance method of the declaring class) on the
// record; the new reflection object, or 0 with the factory's exception pending.
ObjectRef callFactory(ThreadContext* ctx, ObjectRef factory, ObjectRef declaring, ObjectRef member) {
  kelvraGC_saveLocal(ctx, member);
  // Noted before the pushes, so that a failed call can be cut back to the same stack height.
  const int32_t base = ctx->stackTop;
  // The declaring class is the receiver of the factory method and so goes below its argument.
  pushRef(ctx, declaring);
  pushRef(ctx, member);
  ObjectRef result = 0;
  if (kelvraThreads_callStaticChecked(ctx, factory) == VM_OK) {
    result = popRef(ctx);
  } else {
    kelvra_clearRefsOnExc(ctx, base);   // the exception stays pending
  }
  kelvraGC_releaseLocal(ctx);
  return result;
}

// Whether `member` is one of the records of a declared list starting at `first`.
bool inDeclaredList(ThreadContext* ctx, ObjectRef first, ObjectRef member, int32_t nextWord) {
  // The member is only compared with the records and never read through, so a number that names no
  // object does no harm here. Long lists are walked with a sync point poll per record.
  for (ObjectRef m = first; m != 0; m = ObjectRef(kelvraGC_getObjectWord(m, nextWord))) {
    kelvraGC_pollSyncPoint(ctx);
    if (m == member) return true;
  }
  return false;
}

}  // namespace

// The result is 0 when the factory threw, and its exception is then still pending for the caller
// to deal with. kelvraReflect_newFieldObject behaves the same way.
ObjectRef kelvraReflect_newMethodObject(ThreadContext* ctx, ObjectRef method) {
  VmRecord* vm = ctx->vm;
  ObjectRef nameHolder, descriptorHolder;
  int32_t nameIndex, descriptorIndex;
  kelvraClasses_getMemberNameAndType(ctx, method, &nameHolder, &nameIndex, &descriptorHolder, &descriptorIndex);
  // "<init>" is the only member name of six bytes that begins with '<'.
  const bool constructor = kelvraUTF8_length(vm, nameHolder, nameIndex) == 6 &&
                           kelvraUTF8_byteAt(vm, nameHolder, nameIndex, 0) == '<';
  // The class initialiser's name, "<clinit>", has eight bytes and therefore goes to the method
  // factory.
  const ObjectRef factory = constructor ? vm->wkMethod_Class_createConstructor : vm->wkMethod_Class_createMethod;
  return callFactory(ctx, factory, kelvraInterpreter_declaringClass(method), method);
}

ObjectRef kelvraReflect_newFieldObject(ThreadContext* ctx, ObjectRef field) {
  const ObjectRef declaring = ObjectRef(kelvraGC_getObjectWord(field, FIELD_DECLARING_CLASS));
  return callFactory(ctx, ctx->vm->wkMethod_Class_createField, declaring, field);
}

ObjectRef kelvraReflect_memberOf(ThreadContext* ctx, ObjectRef reflectionObject) {
  // The slot is an int any Java code holding the object could have set: it is taken only when it
  // names a member record declared by the object's own class.
  const ObjectRef member = ObjectRef(kelvraGC_getObjectWord(reflectionObject, fieldWord(ctx, reflectionObject, "slot", "I")));
  const ObjectRef declaring = kelvraReflect_referenceField(ctx, reflectionObject, "clazz", "Ljava/lang/Class;");
  // Fields and methods hang on separate lists of the class record. Whatever is not exactly a Field
  // is looked up among the methods, where constructors are found too.
  const bool isField = classOf(reflectionObject) == ctx->vm->wkClass_java_lang_reflect_Field;
  if (member == 0 || declaring == 0 ||
      !inDeclaredList(ctx, ObjectRef(kelvraGC_getObjectWord(declaring, isField ? int32_t(CLASS_FIELDS) : int32_t(CLASS_METHODS))),
                      member, isField ? int32_t(FIELD_NEXT) : int32_t(METHOD_NEXT))) {
    return 0;
  }
  return member;
}

// For callers that need a member: a null object and a slot that names no member end in exceptions
// here instead of a 0.
ObjectRef kelvraReflect_memberOfChecked(ThreadContext* ctx, ObjectRef reflectionObject) {
  if (reflectionObject == 0) kelvra_throwNullPtrExccmsg(ctx, "accessible object is null");
  const ObjectRef member = kelvraReflect_memberOf(ctx, reflectionObject);
  if (member == 0) kelvra_throwIllArgExccmsg(ctx, "reflection object names no member of its class");
  return member;
}

ObjectRef kelvraReflect_referenceField(ThreadContext* ctx, ObjectRef object, const char* name, const char* descriptor) {
  return ObjectRef(kelvraGC_getObjectWord(object, fieldWord(ctx, object, name, descriptor)));
}

// A returnType of 0 marks a constructor call: the receiver is the new object, the method is called
// exactly as given, and there is no result. Otherwise the result is a reference or a boxed
// primitive, and 0 for void, which the caller cannot tell from a returned null.
ObjectRef kelvraReflect_invoke(ThreadContext* ctx, ObjectRef method, ObjectRef receiver, ObjectRef args,
                               ObjectRef parameterTypes, ObjectRef returnType) {
  const ObjectRef declaring = kelvraInterpreter_declaringClass(method);
  // Comes before the receiver and argument checks, so a failing initialiser is reported ahead of a
  // wrong argument.
  kelvraReflect_initializeClass(ctx, declaring);
  const uint32_t flags = kelvraInterpreter_methodFlags(method);
  const bool isStatic = (flags & METHOD_ACC_STATIC) != 0;
  if (!isStatic) {
    if (receiver == 0) kelvra_throwNullPtrExc(ctx);
    if (!kelvraClasses_compatibleClass(ctx, classOf(receiver), declaring)) {
      kelvra_throwIllArgExccmsg(ctx, "object is not an instance of declaring class");
    }
  }
  // A missing array counts as empty, so a method without parameters accepts null for args. Past
  // the length test, a positive n implies that args is not null.
  const int32_t n = parameterTypes == 0 ? 0 : kelvraGC_arrayLength(parameterTypes);
  if ((args == 0 ? 0 : kelvraGC_arrayLength(args)) != n) kelvra_throwIllArgExccmsg(ctx, "wrong number of arguments");
  // The arguments are checked before anything is pushed.
  for (int32_t k = 0; k < n; k++) {
    const ObjectRef type = kelvraGC_GetRefArray(parameterTypes, k);
    const ObjectRef arg = kelvraGC_GetRefArray(args, k);
    const int32_t code = typeCodeOf(type);
    // Must precede the unboxing, which also fails for null and would lead to the type mismatch
    // message instead.
    if (code != TYPE_ID_REFERENCE && arg == 0) kelvra_throwIllArgExc(ctx);   // null for a primitive: no message
    KelvraPrimValue v;
    // Null fits any reference type. A primitive parameter takes whatever kelvraReflect_unbox can
    // widen, so an Integer fits a long parameter but a Long does not fit an int.
    const bool fits = code == TYPE_ID_REFERENCE ? (arg == 0 || kelvraClasses_compatibleClass(ctx, classOf(arg), type) != 0)
                                                : kelvraReflect_unbox(ctx, arg, code, &v) != 0;
    if (!fits) kelvra_throwIllArgExccmsg(ctx, "argument type mismatch");
  }
  // Reckons two slots per argument, the size of a long or double, plus four more that include the
  // receiver: three arguments ask for 10 slots. The test comes before the first push, so the error
  // leaves the stack unchanged.
  if (ctx->stackTop + 2 * n + 4 > ctx->valueStackCapacity) kelvra_throwStackOvrflwErr(ctx);
  ObjectRef target = method;
  // Static methods, constructors and private methods run as given. Others are looked up from the
  // receiver, so an overriding method is the one that runs; an interface method needs its own kind
  // of lookup.
  if (!isStatic && returnType != 0 && (flags & METHOD_ACC_PRIVATE) == 0) {
    target = (kelvraGC_getObjectWord(declaring, CLASS_STATE_AND_ACCESS) & ACC_CLASS_INTERFACE) != 0
                 ? kelvraInterpreter_getInterfaceMethod(ctx, receiver, method)
                 : kelvraInterpreter_getVirtualMethod(ctx, receiver, method);
  }
  // The height before the pushes, to which the stack returns when the callee throws.
  const int32_t base = ctx->stackTop;
  // The receiver lies lowest, followed by the arguments from left to right.
  if (!isStatic) pushRef(ctx, receiver);
  for (int32_t k = 0; k < n; k++) {
    const ObjectRef arg = kelvraGC_GetRefArray(args, k);
    const int32_t code = typeCodeOf(kelvraGC_GetRefArray(parameterTypes, k));
    if (code == TYPE_ID_REFERENCE) {
      pushRef(ctx, arg);
    } else {
      KelvraPrimValue v{0, 0.0};
      kelvraReflect_unbox(ctx, arg, code, &v);
      // Pushed by the parameter's type, not the wrapper's: an Integer passed for a long parameter
      // takes two slots.
      pushPrimitive(ctx, code, v);
    }
  }
  kelvraInterpreter_call(ctx, target);
  if (kelvraExceptions_hasPending(ctx)) {
    // Drops what the failed call left behind before throwWrapped pushes the operands of the
    // exception's constructor.
    ctx->stackTop = base;
    throwWrapped(ctx);
  }
  if (returnType == 0) return 0;
  const int32_t code = typeCodeOf(returnType);
  // Void has to be sorted out first, because nothing was pushed for it and kelvraReflect_box has
  // no wrapper for it.
  if (code == TYPE_ID_VOID) return 0;
  if (code == TYPE_ID_REFERENCE) return popRef(ctx);
  // The pop is an argument of the call, so the result is off the stack before boxing allocates.
  return kelvraReflect_box(ctx, code, popPrimitive(ctx, code));
}
