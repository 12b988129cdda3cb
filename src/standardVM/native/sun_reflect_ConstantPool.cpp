// The natives of sun/reflect/ConstantPool: entries of a class's constant pool read by reflection (the
// annotation parser reads its constants through them). The pool comes wrapped in the holder that
// Class.getCpoolData hands out: a one-element reference array whose element is the pool. Direct
// natives: called by the shared stack adapter inside the VM; Java exceptions leave them by non-local
// jump.
#include <cstdint>

#include "kelvra_classes.h"
#include "kelvra_cpool.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_misc.h"
#include "kelvra_native_class.h"
#include "kelvra_reflect.h"
#include "kelvra_vm.h"

namespace {

// The pool of a holder; IllegalArgumentException "cpool is null" for null. A holder whose element is
// not the constant pool of its own class is refused the same way: the natives read the pool's words
// unchecked.
ObjectRef poolOf(ThreadContext* ctx, ObjectRef holder) {
  if (holder == 0 || ObjectRef(kelvraGC_getObjectWord(holder, OBJ_CLASS_WORD)) != ctx->vm->wkClass_java_lang_Object ||
      !kelvraGC_wordHoldsRef(ctx->gcRecord, kelvraGC_objectWordAddress(holder, ARRAY_DATA_WORD))) {
    kelvra_throwIllArgExccmsg(ctx, "cpool is null");
  }
  const ObjectRef pool = kelvraGC_GetRefArray(holder, 0);
  const ObjectRef owner = pool == 0 ? 0 : kelvraCPool_owner(pool);
  if (owner == 0 || ObjectRef(kelvraGC_getObjectWord(owner, CLASS_CPOOL_DATA)) != pool) {
    kelvra_throwIllArgExccmsg(ctx, "cpool is null");
  }
  return pool;
}

// The pool after the index check: 1 to size - 1.
ObjectRef checkedPool(ThreadContext* ctx, ObjectRef holder, int32_t index) {
  const ObjectRef pool = poolOf(ctx, holder);
  const int32_t size = kelvraCPool_size(ctx, pool);
  if (index < 1 || index >= size) {
    kelvra_throwIllArgExcMsg(ctx, kelvraMisc_createJavaString(ctx, "CPool index %d not in range 1..%d\n", index, size - 1));
  }
  return pool;
}

// The pool after the index and tag checks; an image class entry passes for a Class entry and an
// interface method reference for a method reference.
ObjectRef entry(ThreadContext* ctx, ObjectRef holder, int32_t index, int32_t expected) {
  const ObjectRef pool = checkedPool(ctx, holder, index);
  int32_t tag = kelvraCPool_getTag(ctx, pool, index);
  if (tag == CPOOL_TAG_IMAGE_CLASS && expected == CPOOL_TAG_CLASS) tag = CPOOL_TAG_CLASS;
  if (tag == CPOOL_TAG_INTERFACE_METHODREF && expected == CPOOL_TAG_METHODREF) tag = CPOOL_TAG_METHODREF;
  if (tag != expected) {
    kelvra_throwIllArgExcMsg(ctx, kelvraMisc_createJavaString(ctx, "CPool tag at %d is %d, must be %d\n", index,
                                                               kelvraCPool_getTag(ctx, pool, index), expected));
  }
  return pool;
}

bool isInterfaceRef(ThreadContext* ctx, ObjectRef pool, int32_t index) {
  return kelvraCPool_getTag(ctx, pool, index) == CPOOL_TAG_INTERFACE_METHODREF;
}

// A reflection object of a member record; the factory's exception is thrown.
ObjectRef reflectionObject(ThreadContext* ctx, ObjectRef member, bool isField) {
  const ObjectRef object = isField ? kelvraReflect_newFieldObject(ctx, member) : kelvraReflect_newMethodObject(ctx, member);
  kelvraExceptions_throwIfPending(ctx);
  return object;
}

}  // namespace

extern "C" {

int32_t Kvl_sun_reflect_ConstantPool_getSize0(ThreadContext* ctx, ObjectRef, ObjectRef holder) {
  return kelvraCPool_size(ctx, poolOf(ctx, holder));
}

ObjectRef Kvl_sun_reflect_ConstantPool_getClassAt0(ThreadContext* ctx, ObjectRef, ObjectRef holder, int32_t index) {
  const ObjectRef pool = entry(ctx, holder, index, CPOOL_TAG_CLASS);
  ObjectRef cls = 0;
  kelvraNativeClass::throwIfError(ctx, kelvraCPool_getLinkedClass(ctx, pool, index, &cls));
  return cls;
}

ObjectRef Kvl_sun_reflect_ConstantPool_getClassAtIfLoaded0(ThreadContext* ctx, ObjectRef, ObjectRef holder,
                                                           int32_t index) {
  const ObjectRef pool = entry(ctx, holder, index, CPOOL_TAG_CLASS);
  return kelvraCPool_isResolved(ctx, pool, index) ? ObjectRef(kelvraCPool_getInt(ctx, pool, index)) : 0;
}

ObjectRef Kvl_sun_reflect_ConstantPool_getMethodAt0(ThreadContext* ctx, ObjectRef, ObjectRef holder, int32_t index) {
  const ObjectRef pool = entry(ctx, holder, index, CPOOL_TAG_METHODREF);
  return reflectionObject(ctx, kelvraCPool_getMethod(ctx, pool, index, isInterfaceRef(ctx, pool, index)), false);
}

ObjectRef Kvl_sun_reflect_ConstantPool_getMethodAtIfLoaded0(ThreadContext* ctx, ObjectRef, ObjectRef holder,
                                                            int32_t index) {
  const ObjectRef pool = entry(ctx, holder, index, CPOOL_TAG_METHODREF);
  if (!kelvraCPool_isResolved(ctx, pool, index)) return 0;
  return reflectionObject(ctx, ObjectRef(kelvraCPool_getInt(ctx, pool, index)), false);
}

ObjectRef Kvl_sun_reflect_ConstantPool_getFieldAt0(ThreadContext* ctx, ObjectRef, ObjectRef holder, int32_t index) {
  const ObjectRef pool = entry(ctx, holder, index, CPOOL_TAG_FIELDREF);
  return reflectionObject(ctx, kelvraCPool_getField(ctx, pool, index), true);
}

ObjectRef Kvl_sun_reflect_ConstantPool_getFieldAtIfLoaded0(ThreadContext* ctx, ObjectRef, ObjectRef holder,
                                                           int32_t index) {
  const ObjectRef pool = entry(ctx, holder, index, CPOOL_TAG_FIELDREF);
  if (!kelvraCPool_isResolved(ctx, pool, index)) return 0;
  return reflectionObject(ctx, ObjectRef(kelvraCPool_getInt(ctx, pool, index)), true);
}

// The declaring class (internal form), name and descriptor of the member the reference resolves to.
ObjectRef Kvl_sun_reflect_ConstantPool_getMemberRefInfoAt0(ThreadContext* ctx, ObjectRef, ObjectRef holder,
                                                           int32_t index) {
  const ObjectRef pool = checkedPool(ctx, holder, index);
  const int32_t tag = kelvraCPool_getTag(ctx, pool, index);
  if (tag != CPOOL_TAG_FIELDREF && tag != CPOOL_TAG_METHODREF && tag != CPOOL_TAG_INTERFACE_METHODREF) {
    kelvra_throwIllArgExcMsg(ctx, kelvraMisc_createJavaString(ctx, "CPool tag at %d is %d, must be %d\n", index, tag,
                                                               CPOOL_TAG_METHODREF));
  }
  const ObjectRef member = tag == CPOOL_TAG_FIELDREF ? kelvraCPool_getField(ctx, pool, index)
                                                     : kelvraCPool_getMethod(ctx, pool, index, isInterfaceRef(ctx, pool, index));
  kelvraGC_saveLocal(ctx, member);
  const ObjectRef result = kelvraInterpreter_allocSimpleArray(ctx, 3, ctx->vm->wkClass_array_java_lang_String);
  kelvraGC_saveLocal(ctx, result);
  ObjectRef holders[3];
  int32_t indexes[3];
  kelvraClasses_getClassName(ObjectRef(kelvraGC_getObjectWord(member, tag == CPOOL_TAG_FIELDREF ? int32_t(FIELD_DECLARING_CLASS)
                                                                                               : int32_t(METHOD_DECLARING_CLASS))),
                             &holders[0], &indexes[0]);
  kelvraClasses_getMemberNameAndType(ctx, member, &holders[1], &indexes[1], &holders[2], &indexes[2]);
  for (int32_t i = 0; i < 3; i++) {
    const ObjectRef text = kelvraNativeClass::orOutOfMemory(
        ctx, kelvraClasses_newStringFromUtf8(ctx, holders[i], indexes[i], nullptr, 0, -1));
    kelvraGC_SetRefArray(ctx, result, i, text);
  }
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  return result;
}

int32_t Kvl_sun_reflect_ConstantPool_getIntAt0(ThreadContext* ctx, ObjectRef, ObjectRef holder, int32_t index) {
  return kelvraCPool_getInt(ctx, entry(ctx, holder, index, CPOOL_TAG_INTEGER), index);
}

int64_t Kvl_sun_reflect_ConstantPool_getLongAt0(ThreadContext* ctx, ObjectRef, ObjectRef holder, int32_t index) {
  return kelvraCPool_getLong(ctx, entry(ctx, holder, index, CPOOL_TAG_LONG), index);
}

float Kvl_sun_reflect_ConstantPool_getFloatAt0(ThreadContext* ctx, ObjectRef, ObjectRef holder, int32_t index) {
  return kelvraCPool_getFloat(ctx, entry(ctx, holder, index, CPOOL_TAG_FLOAT), index);
}

double Kvl_sun_reflect_ConstantPool_getDoubleAt0(ThreadContext* ctx, ObjectRef, ObjectRef holder, int32_t index) {
  return kelvraCPool_getDouble(ctx, entry(ctx, holder, index, CPOOL_TAG_DOUBLE), index);
}

ObjectRef Kvl_sun_reflect_ConstantPool_getStringAt0(ThreadContext* ctx, ObjectRef, ObjectRef holder, int32_t index) {
  const ObjectRef pool = entry(ctx, holder, index, CPOOL_TAG_STRING);
  ObjectRef string = 0;
  kelvraNativeClass::throwIfError(ctx, kelvraCPool_resolveString(ctx, pool, index, &string));
  return string;
}

ObjectRef Kvl_sun_reflect_ConstantPool_getUTF8At0(ThreadContext* ctx, ObjectRef, ObjectRef holder, int32_t index) {
  const ObjectRef pool = entry(ctx, holder, index, CPOOL_TAG_UTF8);
  return kelvraNativeClass::orOutOfMemory(ctx, kelvraClasses_newStringFromUtf8(ctx, pool, index, nullptr, 0, -1));
}

}  // extern "C"
