// The engine's object and array operations: allocation with the allocation hook, field access
// through the constant pool and by word, array element access with its checks, the RTSJ
// assignment rule, type tests, conversions, wide and jsr.
#include <cmath>
#include <cstring>

#include "kelvra_classes.h"
#include "kelvra_cpool.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_misc.h"
#include "kelvra_print.h"
#include "kelvra_vm.h"

namespace {

inline uint32_t word(ObjectRef o, int32_t n) { return kelvraGC_getObjectWord(o, n); }
inline ObjectRef classOf(ObjectRef object) { return kelvraGC_words(object)[OBJ_CLASS_WORD]; }
inline ObjectRef wellKnown(ThreadContext* ctx, int32_t id) { return kelvraInterpreter_wellKnownClass(ctx, id); }

using kelvraOperandStack::popInt;
using kelvraOperandStack::popRef;
using kelvraOperandStack::pushInt;
using kelvraOperandStack::pushRef;

int32_t typeCodeOfClass(ObjectRef cls) { return int32_t(word(cls, CLASS_TYPE_CODE) & 15); }
int32_t fieldType(ObjectRef field) { return int32_t(word(field, FIELD_FLAGS) >> FIELD_TYPE_SHIFT); }

void setClassWord(ThreadContext* ctx, ObjectRef object, ObjectRef cls) {
  if (ctx->allocationArea != 0) {
    kelvraClasses_setObjectClass(ctx, object, cls, ctx->allocationArea);
  } else {
    kelvraGC_shade(ctx->gcRecord, cls);
    kelvraGC_words(object)[OBJ_CLASS_WORD] = cls;
  }
  const int32_t ceiling = ctx->vm != nullptr ? ctx->vm->defaultMonitorCeiling : 0;
  if (ceiling > 0) kelvraGC_words(object)[OBJ_MONITOR_WORD] |= uint32_t(ceiling) << 25;
}

[[noreturn]] void throwWithMessage(ThreadContext* ctx, int32_t id, ObjectRef message) {
  kelvra_throw_class(ctx, wellKnown(ctx, id), message);
}


// The resolved FieldRecord of entry `index` of the current pool; `keep` stays protected.
ObjectRef resolveField(ThreadContext* ctx, int32_t index, ObjectRef keep) {
  kelvraGC_saveLocal(ctx, keep);
  const ObjectRef field = kelvraInterpreter_resolvedMember(ctx, 9, index);
  kelvraGC_releaseLocal(ctx);
  return field;
}

}  // namespace

// ---- allocation ------------------------------------------------------------------------------------

namespace {

// Registers a new object of a class with a finalizer: in a memory area a node (an instance of the
// class of the area's finalizer-list head) goes at the head of the area's list; in the heap the
// VM's registration method runs with the object (its exception is thrown on). 0 when the node
// cannot be allocated.
int32_t registerFinalizable(ThreadContext* ctx, ObjectRef object) {
  const ObjectRef area = ctx->allocationArea;
  if (area != 0) {
    const ObjectRef head = word(area, MEMAREA_FINALIZE);
    if (head == 0) return 1;
    const ObjectRef nodeClass = classOf(head);
    kelvraGC_saveLocal(ctx, object);
    const ObjectRef node = kelvraGC_allocObject(ctx, word(nodeClass, CLASS_REFS),
                                                int32_t(word(nodeClass, CLASS_LAYOUT) & CLASS_LAYOUT_WORDS_MASK));
    kelvraGC_releaseLocal(ctx);
    if (node == 0) return 0;
    setClassWord(ctx, node, nodeClass);
    kelvraGC_setObjectRefWord(ctx, node, 4, object);
    kelvraGC_setObjectRefWord(ctx, node, 3, head);
    kelvraGC_setObjectRefWord(ctx, area, MEMAREA_FINALIZE, node);
    return 1;
  }
  const ObjectRef registration = ctx->vm->wkMethod_Finalizer_register;
  if (registration == 0) return 1;   // before the bootstrap: nothing to register with
  kelvraGC_saveLocal(ctx, object);
  pushRef(ctx, object);
  kelvraInterpreter_callFromCompiled(ctx, registration);
  kelvraGC_releaseLocal(ctx);
  return 1;
}

}  // namespace

ObjectRef kelvraInterpreter_callAllocationHook(ThreadContext* ctx, ObjectRef object) {
  const ObjectRef thread = ctx->threadObject;
  if (object == 0 || thread == 0) return object;
  const ObjectRef hook = word(thread, THREAD_ALLOC_HANDLER);
  if (hook == 0) return object;
  const ObjectRef saved = kelvraExceptions_getPending(ctx);
  kelvraGC_saveLocal(ctx, saved);
  kelvraGC_saveLocal(ctx, hook);
  kelvraExceptions_setPending(ctx, 0);
  pushRef(ctx, object);
  *kelvraGC_objectWordAddress(thread, THREAD_ALLOC_HANDLER) = 0;
  kelvraInterpreter_call(ctx, hook);
  kelvraGC_setObjectRefWord(ctx, thread, THREAD_ALLOC_HANDLER, hook);
  ObjectRef result = 0;
  if (kelvraExceptions_hasPending(ctx)) {
    kelvraExceptions_setPending(ctx, 0);
  } else {
    result = popRef(ctx);
  }
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  kelvraExceptions_setPending(ctx, saved);
  ctx->dispatchToken = nullptr;
  return result;
}

KELVRA_ENGINE_TEST_REPLACEABLE ObjectRef kelvraInterpreter_allocJavaObject(ThreadContext* ctx, ObjectRef cls) {
  if (kelvraExceptions_hasPending(ctx)) {
    kelvraPrint_printErr(ctx, "*** internal error: kelvraInterpreter_allocJavaObject called with pending exception.\n");
  }
  const int32_t words = int32_t(word(cls, CLASS_LAYOUT) & CLASS_LAYOUT_WORDS_MASK);
  const ObjectRef object = words > 32 ? kelvraGC_allocObjectByBitmapArray(ctx, word(cls, CLASS_REFS))
                                      : kelvraGC_allocObject(ctx, word(cls, CLASS_REFS), words);
  if (object == 0) return 0;
  setClassWord(ctx, object, cls);
  if (word(cls, CLASS_STATE_AND_ACCESS) & ACC_HAS_FINALIZER) {
    if (!registerFinalizable(ctx, object)) return 0;
  }
  return kelvraInterpreter_callAllocationHook(ctx, object);
}

ObjectRef kelvra_allocJavaObjectOrThrow(ThreadContext* ctx, ObjectRef cls) {
  const ObjectRef object = kelvraInterpreter_allocJavaObject(ctx, cls);
  if (object == 0) kelvra_throwOutOfMemErr(ctx);
  return object;
}

void kelvraInterpreter_new(ThreadContext* ctx, int32_t index) {
  const ObjectRef cls = kelvraCPool_getClassOrThrow(ctx, ctx->constantPool, index);
  if (word(cls, CLASS_STATE_AND_ACCESS) & (ACC_CLASS_ABSTRACT | ACC_CLASS_INTERFACE)) {
    kelvra_throw_wellknown(ctx, WK_java_lang_InstantiationError,
                       kelvraMisc_createJavaString(ctx, "%C", cls));
  }
  if (kelvraInterpreter_classState(cls) != KELVRA_CLASS_STATE_INITIALIZED) {
    kelvraInterpreter_initialize_class_helper(ctx, cls, ctx->pc);
  }
  pushRef(ctx, kelvra_allocJavaObjectOrThrow(ctx, cls));
}

ObjectRef kelvraInterpreter_allocSimpleArrayNoThrow(ThreadContext* ctx, int32_t length, ObjectRef arrayClass) {
  if (kelvraExceptions_hasPending(ctx)) {
    kelvraPrint_printErr(ctx, "*** internal error: kelvraInterpreter_allocSimpleArray called with pending exception.\n");
  }
  ObjectRef array;
  switch (typeCodeOfClass(word(arrayClass, CLASS_ELEMENT_OR_HOST))) {
    case TYPE_ID_REFERENCE: array = kelvraGC_allocRefArray(ctx, length); break;
    case TYPE_ID_BOOLEAN: case TYPE_ID_BYTE: array = kelvraGC_allocArray8(ctx, length); break;
    case TYPE_ID_CHAR: case TYPE_ID_SHORT: array = kelvraGC_allocArray16(ctx, length); break;
    case TYPE_ID_FLOAT: case TYPE_ID_INT: array = kelvraGC_allocArray32(ctx, length); break;
    case TYPE_ID_DOUBLE: case TYPE_ID_LONG: array = kelvraGC_allocArray64(ctx, length); break;
    default: kelvra_haltUnhandledCase();
  }
  if (array == 0) return 0;
  setClassWord(ctx, array, arrayClass);
  return kelvraInterpreter_callAllocationHook(ctx, array);
}

ObjectRef kelvraInterpreter_allocSimpleArray(ThreadContext* ctx, int32_t length, ObjectRef arrayClass) {
  const ObjectRef array = kelvraInterpreter_allocSimpleArrayNoThrow(ctx, length, arrayClass);
  if (array == 0) kelvra_throwOutOfMemErr(ctx);
  return array;
}

void kelvraInterpreter_newarray(ThreadContext* ctx, int32_t typeCode) {
  const int32_t length = popInt(ctx);
  if (length < 0) kelvraInterpreter_throwNegativeSize(ctx, length);
  const ObjectRef arrayClass = kelvraInterpreter_primitiveArrayClass(ctx, typeCode);
  if (arrayClass == 0) kelvraInterpreter_illegalBytecode(ctx, 0xbc);
  pushRef(ctx, kelvraInterpreter_allocSimpleArray(ctx, length, arrayClass));
}

void kelvraInterpreter_anewarray(ThreadContext* ctx, int32_t index) {
  const ObjectRef element = kelvraCPool_getClassOrThrow(ctx, ctx->constantPool, index);
  const ObjectRef arrayClass = kelvraClasses_getArrayOf(ctx, element);
  if (arrayClass == 0) kelvra_throwOutOfMemErr(ctx);
  const int32_t length = popInt(ctx);
  if (length < 0) kelvraInterpreter_throwNegativeSize(ctx, length);
  kelvraGC_saveLocal(ctx, arrayClass);
  const ObjectRef array = kelvraInterpreter_allocSimpleArray(ctx, length, arrayClass);
  kelvraGC_releaseLocal(ctx);
  pushRef(ctx, array);
}

ObjectRef kelvraInterpreter_allocMultiArray(ThreadContext* ctx, const int32_t* counts, int32_t first,
                                            int32_t dimensions, ObjectRef arrayClass) {
  const int32_t n = counts[first];
  const ObjectRef array = kelvraInterpreter_allocSimpleArray(ctx, n, arrayClass);
  pushRef(ctx, array);
  if (dimensions > 1) {
    const ObjectRef element = word(arrayClass, CLASS_ELEMENT_OR_HOST);
    for (int32_t j = 0; j < n; j++) {
      const ObjectRef sub = kelvraInterpreter_allocMultiArray(ctx, counts, first + 1, dimensions - 1, element);
      kelvraGC_SetRefArray(ctx, array, j, sub);
      kelvraGC_pollSyncPoint(ctx);
    }
  }
  return popRef(ctx);
}

void kelvraInterpreter_multianewarray(ThreadContext* ctx, int32_t index, int32_t dimensions) {
  const ObjectRef arrayClass = kelvraCPool_getClassOrThrow(ctx, ctx->constantPool, index);
  if (kelvraInterpreter_classState(arrayClass) != KELVRA_CLASS_STATE_INITIALIZED) {
    kelvraInterpreter_initialize_class_helper(ctx, arrayClass, ctx->pc);
  }
  const int32_t base = ctx->stackTop - dimensions;
  for (int32_t s = ctx->stackTop - 1; s >= base; s--) {
    if (ctx->valueStack[s] < 0) kelvraInterpreter_throwNegativeSize(ctx, ctx->valueStack[s]);
    kelvraGC_pollSyncPoint(ctx);
  }
  pushRef(ctx, arrayClass);
  const ObjectRef array = kelvraInterpreter_allocMultiArray(ctx, ctx->valueStack + base, 0, dimensions, arrayClass);
  popRef(ctx);
  ctx->stackTop = base;
  pushRef(ctx, array);
}

void kelvra_copyArray(ThreadContext* ctx, ObjectRef src, int32_t srcPos, ObjectRef dst, int32_t dstPos,
                      int32_t length, ObjectRef cls) {
  switch (typeCodeOfClass(word(cls, CLASS_ELEMENT_OR_HOST))) {
    case TYPE_ID_REFERENCE: kelvraGC_copyRefArray(ctx, src, srcPos, dst, dstPos, length); return;
    case TYPE_ID_BOOLEAN: case TYPE_ID_BYTE: kelvraGC_copyArray8(ctx, src, srcPos, dst, dstPos, length); return;
    case TYPE_ID_CHAR: case TYPE_ID_SHORT: kelvraGC_copyArray16(ctx, src, srcPos, dst, dstPos, length); return;
    case TYPE_ID_FLOAT: case TYPE_ID_INT: kelvraGC_copyArray32(ctx, src, srcPos, dst, dstPos, length); return;
    case TYPE_ID_DOUBLE: case TYPE_ID_LONG: kelvraGC_copyArray64(ctx, src, srcPos, dst, dstPos, length); return;
    default: kelvra_haltUnhandledCase();
  }
}

ObjectRef kelvraInterpreter_addToRootsIfHeap(ThreadContext* ctx, ObjectRef object) {
  if (object == 0) return 0;
  if ((kelvraGC_words(object)[OBJ_MONITOR_WORD] & 0xFF) != 0) return object;
  return kelvraGC_addToRoots(ctx, object);
}

void kelvraInterpreter_releaseRootIfHeap(ThreadContext* ctx, ObjectRef holder, ObjectRef object) {
  if (holder != 0 && holder != object) kelvraGC_removeFromRoots(ctx, holder);
}

// ---- fields -----------------------------------------------------------------------------------------

uint32_t* kelvraInterpreter_fieldAddress(ObjectRef object, int32_t w) { return kelvraGC_objectWordAddress(object, w); }

uint32_t* kelvraInterpreter_longFieldAddress(ObjectRef object, int32_t w) {
  return kelvraGC_objectWordAddress(object, w);
}

void kelvraInterpreter_putRefField(ThreadContext* ctx, ObjectRef object, int32_t w, ObjectRef value) {
  kelvraGC_shade(ctx->gcRecord, value);
  *kelvraGC_objectWordAddress(object, w) = value;
}

void kelvraInterpreter_checkHeapAccess(ThreadContext* ctx, ObjectRef reference) {
  if (ctx->noHeapThread == 0 || reference == 0) return;
  if ((kelvraGC_words(reference)[OBJ_MONITOR_WORD] & 0xFF) == 0) kelvra_throwMemAccessErr(ctx);
}

void kelvraInterpreter_getfield(ThreadContext* ctx, int32_t index, ObjectRef receiver) {
  const ObjectRef field = resolveField(ctx, index, receiver);
  if (receiver == 0) kelvra_throwNullPtrExcMsg(ctx, kelvraMisc_createJavaString(ctx, "<null>.%N", field));
  if (word(field, FIELD_FLAGS) & METHOD_ACC_STATIC) {
    kelvra_throwIncompClassChangeErrMsg(ctx, kelvraMisc_createJavaString(ctx, "Expected non-static field %Q", field));
  }
  const uint32_t offset = word(field, FIELD_OFFSET_OR_VALUE);
  const int32_t w = int32_t(offset >> 2);
  const int32_t type = fieldType(field);
  if ((type & 3) == 3) {
    const uint32_t* pair = kelvraInterpreter_longFieldAddress(receiver, w);
    pushInt(ctx, int32_t(pair[0]));
    pushInt(ctx, int32_t(pair[1]));
    return;
  }
  const uint32_t value = *kelvraInterpreter_fieldAddress(receiver, w);
  switch (type) {
    case TYPE_ID_REFERENCE:
      if (ctx->noHeapThread) kelvraInterpreter_checkHeapAccess(ctx, value);
      pushRef(ctx, value);
      return;
    case TYPE_ID_BOOLEAN: case TYPE_ID_BYTE: pushInt(ctx, int8_t(value >> (8 * (offset & 3)))); return;
    case TYPE_ID_CHAR: pushInt(ctx, uint16_t(value >> (16 * ((offset >> 1) & 1)))); return;
    case TYPE_ID_SHORT: pushInt(ctx, int16_t(value >> (16 * ((offset >> 1) & 1)))); return;
    case TYPE_ID_FLOAT: case TYPE_ID_INT: pushInt(ctx, int32_t(value)); return;
    default: kelvra_haltUnhandledCase();
  }
}

void kelvraInterpreter_putfield(ThreadContext* ctx, int32_t index) {
  const ObjectRef field = resolveField(ctx, index, 0);
  const int32_t type = fieldType(field);
  const int32_t slots = (type & 3) == 3 ? 2 : 1;
  const int32_t base = ctx->stackTop - slots - 1;
  const ObjectRef receiver = ObjectRef(ctx->valueStack[base]);
  if (receiver == 0) {
    kelvra_clearRefsOnExc(ctx, base);
    kelvra_throwNullPtrExcMsg(ctx, kelvraMisc_createJavaString(ctx, "<null>.%N", field));
  }
  if (word(field, FIELD_FLAGS) & METHOD_ACC_STATIC) {
    kelvra_clearRefsOnExc(ctx, base);
    kelvra_throwIncompClassChangeErrMsg(ctx, kelvraMisc_createJavaString(ctx, "Expected non-static field %Q", field));
  }
  const uint32_t offset = word(field, FIELD_OFFSET_OR_VALUE);
  const int32_t w = int32_t(offset >> 2);
  const uint32_t value = uint32_t(ctx->valueStack[base + 1]);
  if (type == TYPE_ID_REFERENCE) {
    kelvraInterpreter_checkAssignmentOrThrow(ctx, receiver, value);
    kelvraInterpreter_putRefField(ctx, receiver, w, value);
  } else if (slots == 2) {
    uint32_t* pair = kelvraInterpreter_longFieldAddress(receiver, w);
    pair[0] = value;
    pair[1] = uint32_t(ctx->valueStack[base + 2]);
  } else {
    uint8_t* bytes = reinterpret_cast<uint8_t*>(kelvraInterpreter_fieldAddress(receiver, w));
    switch (type) {
      case TYPE_ID_BOOLEAN: case TYPE_ID_BYTE: bytes[offset & 3] = uint8_t(value); break;
      case TYPE_ID_CHAR: case TYPE_ID_SHORT: {
        const uint16_t half = uint16_t(value);
        memcpy(bytes + 2 * ((offset >> 1) & 1), &half, 2);
        break;
      }
      case TYPE_ID_FLOAT: case TYPE_ID_INT: memcpy(bytes, &value, 4); break;
      default: kelvra_haltUnhandledCase();
    }
  }
  kelvra_clearRefsOnExc(ctx, base);
}

namespace {
ObjectRef resolveStatic(ThreadContext* ctx, int32_t index) {
  const ObjectRef field = resolveField(ctx, index, 0);
  if ((word(field, FIELD_FLAGS) & METHOD_ACC_STATIC) == 0) {
    kelvra_throwIncompClassChangeErrMsg(ctx, kelvraMisc_createJavaString(ctx, "Expected static field %Q", field));
  }
  const ObjectRef cls = word(field, FIELD_DECLARING_CLASS);
  if (kelvraInterpreter_classState(cls) != KELVRA_CLASS_STATE_INITIALIZED) {
    kelvraGC_saveLocal(ctx, field);
    kelvraInterpreter_initialize_class_helper(ctx, cls, ctx->pc);
    kelvraGC_releaseLocal(ctx);
  }
  return field;
}
}  // namespace

void kelvraInterpreter_getstatic(ThreadContext* ctx, int32_t index) {
  const ObjectRef field = resolveStatic(ctx, index);
  const int32_t type = fieldType(field);
  if (type == TYPE_ID_REFERENCE) {
    const ObjectRef value = word(field, FIELD_REFERENCE_VALUE);
    if (ctx->noHeapThread) kelvraInterpreter_checkHeapAccess(ctx, value);
    pushRef(ctx, value);
  } else {
    pushInt(ctx, int32_t(word(field, FIELD_OFFSET_OR_VALUE)));
    if ((type & 3) == 3) pushInt(ctx, int32_t(word(field, FIELD_OFFSET_OR_VALUE + 1)));
  }
}

void kelvraInterpreter_putstatic(ThreadContext* ctx, int32_t index) {
  const ObjectRef field = resolveStatic(ctx, index);
  const int32_t type = fieldType(field);
  if (type == TYPE_ID_REFERENCE) {
    const ObjectRef value = ObjectRef(ctx->valueStack[ctx->stackTop - 1]);
    kelvraInterpreter_checkAssignmentOrThrow(ctx, 0, value);
    kelvraGC_setObjectRefWord(ctx, field, FIELD_REFERENCE_VALUE, value);
    popRef(ctx);
    return;
  }
  if ((type & 3) == 3) {
    *kelvraGC_objectWordAddress(field, FIELD_OFFSET_OR_VALUE + 1) = uint32_t(popInt(ctx));
    *kelvraGC_objectWordAddress(field, FIELD_OFFSET_OR_VALUE) = uint32_t(popInt(ctx));
    return;
  }
  int32_t value = popInt(ctx);
  switch (type) {
    case TYPE_ID_BOOLEAN: case TYPE_ID_BYTE: value = int8_t(value); break;
    case TYPE_ID_CHAR: value = uint16_t(value); break;
    case TYPE_ID_SHORT: value = int16_t(value); break;
    default: break;
  }
  *kelvraGC_objectWordAddress(field, FIELD_OFFSET_OR_VALUE) = uint32_t(value);
}

// ---- arrays -----------------------------------------------------------------------------------------------

void kelvraInterpreter_throwArrayIsNull(ThreadContext* ctx) { kelvra_throwNullPtrExccmsg(ctx, "array is null"); }

void kelvraInterpreter_arraylength(ThreadContext* ctx) {
  const ObjectRef array = popRef(ctx);
  if (array == 0) kelvraInterpreter_throwArrayIsNull(ctx);
  pushInt(ctx, kelvraGC_arrayLength(array));
}

void kelvraInterpreter_aaload(ThreadContext* ctx) {
  const ObjectRef value = *reinterpret_cast<ObjectRef*>(kelvraInterpreter_arrayElement(ctx, 2));
  if (ctx->noHeapThread) kelvraInterpreter_checkHeapAccess(ctx, value);
  pushRef(ctx, value);
}

void kelvraInterpreter_bastore(ThreadContext* ctx) {
  const int32_t value = popInt(ctx);
  *kelvraInterpreter_arrayElement(ctx, 0) = uint8_t(value);
}

void kelvraInterpreter_castore(ThreadContext* ctx) {
  const uint16_t value = uint16_t(popInt(ctx));
  memcpy(kelvraInterpreter_arrayElement(ctx, 1), &value, 2);
}

void kelvraInterpreter_iastore(ThreadContext* ctx) {
  const int32_t value = popInt(ctx);
  memcpy(kelvraInterpreter_arrayElement(ctx, 2), &value, 4);
}

int32_t kelvraInterpreter_arrayStoreCompatible(ThreadContext* ctx, ObjectRef array, ObjectRef value) {
  if (value == 0) return 1;
  return kelvraClasses_compatibleClass(ctx, classOf(value), word(classOf(array), CLASS_ELEMENT_OR_HOST)) ? 1 : 0;
}

ObjectRef kelvraInterpreter_storeRefArrayElement(ThreadContext* ctx, ObjectRef array, int32_t index, ObjectRef value) {
  ObjectRef message = 0;
  int32_t id = -1;
  if (array == 0) {
    id = WK_java_lang_NullPointerException;
    message = kelvraMisc_createJavaString(ctx, "array is null");
  } else if (index < 0 || index >= kelvraGC_arrayLength(array)) {
    id = WK_java_lang_ArrayIndexOutOfBoundsException;
    message = kelvraMisc_createJavaString(ctx, "index: %d len: %d", index, kelvraGC_arrayLength(array));
  } else if (value != 0 && !kelvraInterpreter_assignmentAllowed(ctx, array, value)) {
    id = WK_javax_realtime_IllegalAssignmentError;
    message = kelvraMisc_createJavaString(ctx, "array store");
  } else if (!kelvraInterpreter_arrayStoreCompatible(ctx, array, value)) {
    id = WK_java_lang_ArrayStoreException;
    message = kelvraMisc_createJavaString(ctx, "%C", classOf(value));   // the refused value's class
  }
  if (id < 0) {
    kelvraGC_SetRefArray(ctx, array, index, value);
    return 0;
  }
  kelvraGC_saveLocal(ctx, message);
  const ObjectRef exception = kelvraClasses_newException(ctx, wellKnown(ctx, id), message);
  kelvraGC_releaseLocal(ctx);
  return exception;
}

// ---- the assignment rule -------------------------------------------------------------------------------------

int32_t kelvraInterpreter_assignmentAllowed(ThreadContext* ctx, ObjectRef holder, ObjectRef value) {
  if (kelvraInterpreter_inNoArea(ctx, value)) return 1;
  const ObjectRef* slots = ctx->gcRecord->memoryAreaSlots;
  const ObjectRef valueArea = slots[kelvraGC_words(value)[OBJ_MONITOR_WORD] & 0xFF];
  const int32_t level = int32_t(word(valueArea, MEMAREA_SCOPE_STACK_INDEX));
  if (holder != 0) {
    const ObjectRef holderArea = slots[kelvraGC_words(holder)[OBJ_MONITOR_WORD] & 0xFF];
    if (holderArea != 0) return int32_t(word(holderArea, MEMAREA_MAX_ASSIGNABLE)) >= level ? 1 : 0;
  }
  return level <= 1 ? 1 : 0;
}

int32_t kelvraInterpreter_checkAssignment(ThreadContext* ctx, ObjectRef holder, ObjectRef value) {
  return value == 0 ? 1 : kelvraInterpreter_assignmentAllowed(ctx, holder, value);
}

void kelvraInterpreter_checkAssignmentOrThrow(ThreadContext* ctx, ObjectRef holder, ObjectRef value) {
  if (!kelvraInterpreter_checkAssignment(ctx, holder, value)) kelvra_throwIllAssgmtErr(ctx);
}

// ---- type tests --------------------------------------------------------------------------------------------------

void kelvraInterpreter_checkcast(ThreadContext* ctx, int32_t index) {
  const ObjectRef object = ObjectRef(ctx->valueStack[ctx->stackTop - 1]);
  if (object == 0) return;
  const ObjectRef cls = kelvraCPool_getClassOrThrow(ctx, ctx->constantPool, index);
  if (!kelvraClasses_compatibleClass(ctx, classOf(object), cls)) {
    kelvra_throwClassCastExcMsg(ctx, kelvraMisc_createJavaString(ctx, "%C", classOf(object)));
  }
}

void kelvraInterpreter_instanceof(ThreadContext* ctx, int32_t index) {
  const ObjectRef object = ObjectRef(ctx->valueStack[ctx->stackTop - 1]);
  int32_t result = 0;
  if (object != 0) {
    const ObjectRef cls = kelvraCPool_getClassOrThrow(ctx, ctx->constantPool, index);
    result = kelvraClasses_compatibleClass(ctx, classOf(object), cls) ? 1 : 0;
  }
  popRef(ctx);
  pushInt(ctx, result);
}

ObjectRef kelvraInterpreter_cpoolMethodClassCheck(ThreadContext* ctx, int32_t index, ObjectRef method) {
  const ObjectRef pool = word(kelvraInterpreter_declaringClass(method), CLASS_CPOOL_DATA);
  ObjectRef cls = 0;
  int32_t code = kelvraCPool_getLinkedClass(ctx, pool, index, &cls);
  if (code != 0) {
    kelvraClasses_translateLoadError(ctx, pool, index, &code);
    kelvraExceptions_throwError(ctx);
  }
  return cls;
}

// ---- conversions and operand operations ----------------------------------------------------------------------

int64_t kelvraInterpreter_castDoubleToLong(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 9223372036854775808.0) return INT64_MAX;
  if (value <= -9223372036854775808.0) return INT64_MIN;
  return int64_t(value);
}

int32_t kelvraInterpreter_castDoubleToInteger(double value) {
  const int64_t l = kelvraInterpreter_castDoubleToLong(value);
  if (l > INT32_MAX) return INT32_MAX;
  if (l < INT32_MIN) return INT32_MIN;
  return int32_t(l);
}

void kelvraInterpreter_fcmp(ThreadContext* ctx, int32_t opcode) {
  const int32_t bitsB = popInt(ctx);
  const int32_t bitsA = popInt(ctx);
  float a, b;
  memcpy(&a, &bitsA, 4);
  memcpy(&b, &bitsB, 4);
  int32_t result;
  if (std::isnan(a) || std::isnan(b)) {
    result = opcode == 0x95 ? -1 : 1;
  } else {
    result = a > b ? 1 : (a == b ? 0 : -1);
  }
  pushInt(ctx, result);
}

void kelvraInterpreter_wide(ThreadContext* ctx, int32_t opcode, int32_t index, int32_t increment) {
  int32_t* v = ctx->valueStack;
  const int32_t local = ctx->localsBase + index;
  switch (opcode) {
    case 0x15: case 0x17: pushInt(ctx, v[local]); return;
    case 0x16: case 0x18: pushInt(ctx, v[local]); pushInt(ctx, v[local + 1]); return;
    case 0x19: pushRef(ctx, ObjectRef(v[local])); return;
    case 0x36: case 0x38: v[local] = popInt(ctx); return;
    case 0x37: case 0x39:
      v[local + 1] = popInt(ctx);
      v[local] = popInt(ctx);
      return;
    case 0x3a: {
      const ObjectRef r = popRef(ctx);
      kelvraGC_shade(ctx->gcRecord, r);
      v[local] = int32_t(r);
      ctx->refTags[local] = r;
      return;
    }
    case 0x84: v[local] = int32_t(uint32_t(v[local]) + uint32_t(increment)); return;
    case 0xa9: ctx->pc = int32_t(word(ObjectRef(v[local]), JSR_RETURN_PC)); return;
    default: kelvra_haltUnhandledCase();
  }
}

void kelvraInterpreter_jsr(ThreadContext* ctx, int32_t opcode, int32_t operand) {
  const ObjectRef method = ObjectRef(ctx->valueStack[ctx->frameIndex + FRAME_METHOD]);
  const ObjectRef record = kelvraClasses_getJsrEntry(ctx, method, operand);
  if (record == 0) kelvraInterpreter_illegalBytecode(ctx, opcode);
  pushRef(ctx, record);
  const int32_t at = ctx->pc - (opcode == 0xa8 ? 3 : 5);
  ctx->pc = at + int32_t(word(record, JSR_BRANCH_OFFSET));
  if (ctx->interruptibleMethod) kelvraInterpreter_checkAsyncInterrupt(ctx);
}

void kelvraInterpreter_illegalBytecode(ThreadContext* ctx, int32_t opcode) {
  kelvra_throwInternalErrMsg(ctx, kelvraMisc_createJavaString(ctx, "illegal bytecode %d\n", opcode));
}

void kelvraInterpreter_throwNegativeSize(ThreadContext* ctx, int32_t length) {
  throwWithMessage(ctx, WK_java_lang_NegativeArraySizeException, kelvraMisc_createJavaString(ctx, "%d", length));
}
