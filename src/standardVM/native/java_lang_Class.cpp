// Natives of java/lang/Class: a Class object is the VM's ClassRecord, and these natives expose the
// record (name, access, hierarchy, nesting, annotations) and its member records to the Java code of
// the class, which builds reflection on top of them. Member records (FieldRecord, MethodRecord) are
// handed to Java as opaque objects and come back to the feature natives.
//
// All are direct natives: called inside the VM with the ThreadContext and the raw arguments; Java
// exceptions are thrown by non-local jump, so no frame here holds an object with a destructor.
#include <cstdint>

#include "kelvra_classes.h"
#include "kelvra_cpool.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_misc.h"
#include "kelvra_native_class.h"
#include "kelvra_print.h"
#include "kelvra_scheduler.h"
#include "kelvra_utf8.h"
#include "kelvra_verifier.h"
#include "kelvra_vm.h"

namespace {

using kelvraNativeClass::word;

// Class access bits getModifiers reports: public, final, interface, abstract, synthetic,
// annotation, enum.
constexpr uint32_t CLASS_MODIFIER_MASK = 0x7611;
// The bits an InnerClasses entry overrides: public, private, protected, static.
constexpr uint32_t INNER_MODIFIER_MASK = 0xF;
constexpr uint32_t METHOD_MODIFIER_MASK = 0x1DFF;
constexpr uint32_t FIELD_MODIFIER_MASK = 0x50DF;

// innerClasses_: enclosing class, enclosing NameAndType, unused, then 4 ints per entry.
constexpr int32_t INNER_ENCLOSING_CLASS = 0;
constexpr int32_t INNER_ENCLOSING_METHOD = 1;
constexpr int32_t INNER_HEADER = 3;
constexpr int32_t INNER_ENTRY_INTS = 4;
constexpr int32_t INNER_ENTRY_INNER = 0;
constexpr int32_t INNER_ENTRY_OUTER = 1;
constexpr int32_t INNER_ENTRY_FLAGS = 3;

int32_t typeId(ObjectRef cls) { return int32_t(word(cls, CLASS_TYPE_CODE) & 0xF); }
int32_t stateOf(ObjectRef cls) { return kelvraClasses_classState(word(cls, CLASS_STATE_AND_ACCESS)); }
ObjectRef poolOf(ObjectRef cls) { return ObjectRef(word(cls, CLASS_CPOOL_DATA)); }
ObjectRef innerClassesOf(ObjectRef cls) { return ObjectRef(word(cls, CLASS_INNER_CLASSES)); }

int32_t innerEntryCount(ObjectRef inner) {
  if (inner == 0) return 0;
  const int32_t n = kelvraGC_arrayLength(inner) - INNER_HEADER;
  return n <= 0 ? 0 : n / INNER_ENTRY_INTS;
}
int32_t innerEntry(ObjectRef inner, int32_t entry, int32_t part) {
  return kelvraGC_GetArray32(inner, INNER_HEADER + INNER_ENTRY_INTS * entry + part);
}

// True when the Class entry at `index` of the class's pool names the class itself.
bool entryNamesClass(ThreadContext* ctx, ObjectRef cls, int32_t index) {
  ObjectRef holder, ownHolder;
  int32_t nameIndex, ownIndex;
  kelvraCPool_getClassName(ctx, poolOf(cls), index, &holder, &nameIndex);
  kelvraClasses_getClassName(cls, &ownHolder, &ownIndex);
  return kelvraUTF8_equals(ctx, holder, nameIndex, ownHolder, ownIndex) != 0;
}

// The class of a Class entry of the class's pool, resolved and linked; errors thrown.
ObjectRef linkedClassAt(ThreadContext* ctx, ObjectRef cls, int32_t index) {
  ObjectRef out = 0;
  kelvraNativeClass::throwIfError(ctx, kelvraCPool_getLinkedClass(ctx, poolOf(cls), index, &out));
  return out;
}

// A new String of a Utf8 entry of the pool; OutOfMemoryError when it cannot be made.
ObjectRef utf8String(ThreadContext* ctx, ObjectRef pool, int32_t index) {
  return kelvraNativeClass::orOutOfMemory(ctx, kelvraClasses_newStringFromUtf8(ctx, pool, index, nullptr, 0, -1));
}

// Position of a member record in its declaring class's declared list (-1: not in it).
int32_t memberNumber(ThreadContext* ctx, ObjectRef first, ObjectRef member) {
  int32_t n = 0;
  for (ObjectRef m = first; m != 0; m = ObjectRef(word(m, METHOD_NEXT)), n++) {
    kelvraScheduler_poll(ctx);
    if (m == member) return n;
  }
  return -1;
}

// Entry `element` of a per-member annotation table of the class-extra object, or 0.
ObjectRef annotationEntry(ThreadContext* ctx, ObjectRef cls, int32_t table, int32_t first, ObjectRef member,
                          int32_t entries, int32_t kind) {
  const ObjectRef extra = ObjectRef(word(cls, CLASS_EXTRA));
  if (extra == 0) return 0;
  const ObjectRef array = ObjectRef(word(extra, table));
  if (array == 0) return 0;
  const int32_t number = memberNumber(ctx, ObjectRef(word(cls, first)), member);
  if (number < 0) return 0;
  const int32_t element = number * entries + kind;
  if (element >= kelvraGC_arrayLength(array)) return 0;
  return kelvraGC_GetRefArray(array, element);
}

// Gives a raw byte array the byte[] class and the memory-area tag of the VM's own allocations.
ObjectRef asByteArray(ThreadContext* ctx, ObjectRef bytes) {
  if (bytes != 0) {
    kelvraClasses_setObjectClass(ctx, bytes, ctx->vm->primitiveArrayClasses[TYPE_ID_BYTE],
                                 kelvraClasses_currentAllocationArea(ctx));
  }
  return bytes;
}

ObjectRef nullChecked(ThreadContext* ctx, ObjectRef r) {
  if (r == 0) kelvra_throwNullPtrExc(ctx);
  return r;
}

}  // namespace

// ---- shared helpers of the Class and ClassLoader natives ------------------------------------------

namespace kelvraNativeClass {

void throwIfError(ThreadContext* ctx, VmErrorCode code) {
  if (code == VM_OK) return;
  // A service that returns a code without recording it still gets its exception.
  if (ctx->errorCode == VM_OK) kelvraExceptions_setError(ctx, code, 0);
  kelvraExceptions_throwError(ctx);
}

ObjectRef orOutOfMemory(ThreadContext* ctx, ObjectRef r) {
  if (r == 0) kelvra_throwOutOfMemErr(ctx);
  return r;
}

}  // namespace kelvraNativeClass

// ---- member services -------------------------------------------------------------------------------

int32_t kelvraReflect_fieldSlot(ObjectRef field) { return int32_t(field); }
int32_t kelvraReflect_methodSlot(ObjectRef method) { return int32_t(method); }

ObjectRef kelvraReflect_methodAnnotationBytes(ThreadContext* ctx, ObjectRef method, int32_t kind) {
  const ObjectRef cls = ObjectRef(word(method, METHOD_DECLARING_CLASS));
  if (cls == 0 || kind < 0 || kind >= EXTRA_METHOD_ENTRIES) return 0;
  return asByteArray(ctx, annotationEntry(ctx, cls, EXTRA_METHOD_TABLE, CLASS_METHODS, method,
                                          EXTRA_METHOD_ENTRIES, kind));
}

ObjectRef kelvraReflect_fieldAnnotationBytes(ThreadContext* ctx, ObjectRef field, int32_t kind) {
  const ObjectRef cls = ObjectRef(word(field, FIELD_DECLARING_CLASS));
  if (cls == 0 || kind < 0 || kind >= EXTRA_FIELD_ENTRIES) return 0;
  return asByteArray(ctx, annotationEntry(ctx, cls, EXTRA_FIELD_TABLE, CLASS_FIELDS, field,
                                          EXTRA_FIELD_ENTRIES, kind));
}

// ---- natives of the receiver class -----------------------------------------------------------------

extern "C" {

ObjectRef Kvl_java_lang_Class_getName0(ThreadContext* ctx, ObjectRef self) {
  ObjectRef holder;
  int32_t index;
  kelvraClasses_getClassName(self, &holder, &index);
  const ObjectRef area = ctx->allocationArea;
  ctx->allocationArea = 0;
  const ObjectRef name = kelvraClasses_newStringFromName(ctx, 1, holder, index, nullptr, 0, -1);
  ctx->allocationArea = area;
  return kelvraNativeClass::orOutOfMemory(ctx, name);
}

ObjectRef Kvl_java_lang_Class_getName1(ThreadContext* ctx, ObjectRef self) {
  return Kvl_java_lang_Class_getName0(ctx, self);
}

int32_t Kvl_java_lang_Class_getModifiers0(ThreadContext* ctx, ObjectRef self) {
  uint32_t modifiers = word(self, CLASS_STATE_AND_ACCESS) & CLASS_MODIFIER_MASK;
  const ObjectRef inner = innerClassesOf(self);
  const int32_t n = innerEntryCount(inner);
  for (int32_t i = 0; i < n; i++) {
    kelvraScheduler_poll(ctx);
    const int32_t index = innerEntry(inner, i, INNER_ENTRY_INNER);
    if (index == 0 || !entryNamesClass(ctx, self, index)) continue;
    const uint32_t flags = uint32_t(innerEntry(inner, i, INNER_ENTRY_FLAGS));
    modifiers = (modifiers & ~INNER_MODIFIER_MASK) | (flags & INNER_MODIFIER_MASK);
    break;
  }
  return int32_t(modifiers);
}

int32_t Kvl_java_lang_Class_getTypeId(ThreadContext*, ObjectRef self) { return typeId(self); }

uint8_t Kvl_java_lang_Class_inError(ThreadContext*, ObjectRef self) {
  return stateOf(self) == KELVRA_CLASS_STATE_ERROR ? 1 : 0;
}

ObjectRef Kvl_java_lang_Class_getSuperclass(ThreadContext* ctx, ObjectRef self) {
  if ((word(self, CLASS_STATE_AND_ACCESS) & ACC_CLASS_INTERFACE) != 0 || typeId(self) != TYPE_ID_REFERENCE) return 0;
  ObjectRef superclass = 0;
  kelvraNativeClass::throwIfError(ctx, kelvraClasses_getSuperclass(ctx, self, &superclass));
  return superclass;
}

int32_t Kvl_java_lang_Class_numInterfaces(ThreadContext* ctx, ObjectRef self) {
  return kelvraClasses_numInterfaces(ctx, self);
}

ObjectRef Kvl_java_lang_Class_getInterface(ThreadContext* ctx, ObjectRef self, int32_t i) {
  if (stateOf(self) == KELVRA_CLASS_STATE_ERROR) return 0;
  if (i < 0 || i >= kelvraClasses_numInterfaces(ctx, self)) kelvra_throwArrIdxOutOfBndsExc(ctx);
  return linkedClassAt(ctx, self, kelvraClasses_getInterfaceIndex(ctx, self, i));
}

uint8_t Kvl_java_lang_Class_compatibleClass(ThreadContext* ctx, ObjectRef self, ObjectRef c) {
  nullChecked(ctx, c);
  return kelvraClasses_compatibleClassLinked(ctx, c, self) != 0 ? 1 : 0;
}

uint8_t Kvl_java_lang_Class_isAssignableFrom(ThreadContext* ctx, ObjectRef self, ObjectRef c) {
  nullChecked(ctx, c);
  return kelvraClasses_isAssignableFrom(ctx, c, self) != 0 ? 1 : 0;
}

ObjectRef Kvl_java_lang_Class_getGenericSignature0(ThreadContext* ctx, ObjectRef self) {
  const int32_t index = int32_t(word(self, CLASS_GENERIC_SIGNATURE_INDEX));
  if (index == 0) return 0;
  return utf8String(ctx, poolOf(self), index);
}

ObjectRef Kvl_java_lang_Class_getCpoolData(ThreadContext* ctx, ObjectRef self) {
  const ObjectRef holder = kelvraNativeClass::orOutOfMemory(ctx, kelvraGC_allocRefArray(ctx, 1));
  kelvraGC_SetRefArray(ctx, holder, 0, poolOf(self));
  kelvraClasses_setObjectClass(ctx, holder, ctx->vm->wkClass_java_lang_Object,
                               kelvraClasses_currentAllocationArea(ctx));
  return holder;
}

ObjectRef Kvl_java_lang_Class_getRawAnnotations(ThreadContext* ctx, ObjectRef self) {
  const ObjectRef extra = ObjectRef(word(self, CLASS_EXTRA));
  return extra == 0 ? 0 : asByteArray(ctx, ObjectRef(word(extra, EXTRA_CLASS_ANNOTATIONS)));
}

ObjectRef Kvl_java_lang_Class_getRawTypeAnnotations(ThreadContext* ctx, ObjectRef self) {
  const ObjectRef extra = ObjectRef(word(self, CLASS_EXTRA));
  return extra == 0 ? 0 : asByteArray(ctx, ObjectRef(word(extra, EXTRA_CLASS_TYPE_ANNOTATIONS)));
}

int32_t Kvl_java_lang_Class_getInnerClassInfoEntryCount(ThreadContext*, ObjectRef self) {
  return innerEntryCount(innerClassesOf(self));
}

}  // extern "C"

namespace {

ObjectRef innerClassInfo(ThreadContext* ctx, ObjectRef self, int32_t i, int32_t part) {
  const ObjectRef inner = innerClassesOf(self);
  if (i < 0 || i >= innerEntryCount(inner)) kelvra_throwArrIdxOutOfBndsExc(ctx);
  const int32_t index = innerEntry(inner, i, part);
  if (index == 0) return 0;
  const ObjectRef cls = linkedClassAt(ctx, self, index);
  if (cls == 0) kelvra_throwNoClassDefFndErr(ctx);
  return cls;
}

}  // namespace

extern "C" {

ObjectRef Kvl_java_lang_Class_getInnerClassInfoInnerClass(ThreadContext* ctx, ObjectRef self, int32_t i) {
  return innerClassInfo(ctx, self, i, INNER_ENTRY_INNER);
}

ObjectRef Kvl_java_lang_Class_getInnerClassInfoOuterClass(ThreadContext* ctx, ObjectRef self, int32_t i) {
  return innerClassInfo(ctx, self, i, INNER_ENTRY_OUTER);
}

ObjectRef Kvl_java_lang_Class_getDeclaringClass0(ThreadContext* ctx, ObjectRef self) {
  if (typeId(self) != TYPE_ID_REFERENCE) return 0;
  const ObjectRef inner = innerClassesOf(self);
  if (inner == 0 || kelvraGC_arrayLength(inner) < 4) return 0;
  if (kelvraGC_GetArray32(inner, INNER_ENCLOSING_CLASS) != 0) return 0;   // local or anonymous
  const int32_t n = innerEntryCount(inner);
  for (int32_t i = 0; i < n; i++) {
    kelvraScheduler_poll(ctx);
    const int32_t innerIndex = innerEntry(inner, i, INNER_ENTRY_INNER);
    const int32_t outerIndex = innerEntry(inner, i, INNER_ENTRY_OUTER);
    if (innerIndex == 0 || outerIndex == 0) continue;
    // Only the entry naming this class is resolved: the others may name classes never loaded.
    if (!entryNamesClass(ctx, self, innerIndex)) continue;
    if (linkedClassAt(ctx, self, innerIndex) != self) continue;
    return linkedClassAt(ctx, self, outerIndex);
  }
  return 0;
}

ObjectRef Kvl_java_lang_Class_getEnclosingMethod0(ThreadContext* ctx, ObjectRef self) {
  if (typeId(self) != TYPE_ID_REFERENCE) return 0;
  const ObjectRef inner = innerClassesOf(self);
  if (inner == 0 || kelvraGC_arrayLength(inner) < INNER_HEADER) return 0;
  const int32_t classIndex = kelvraGC_GetArray32(inner, INNER_ENCLOSING_CLASS);
  if (classIndex == 0) return 0;
  const int32_t natIndex = kelvraGC_GetArray32(inner, INNER_ENCLOSING_METHOD);
  const ObjectRef result = kelvraInterpreter_allocSimpleArray(ctx, 3, ctx->vm->wkClass_array_java_lang_Object);
  kelvraGC_saveLocal(ctx, result);
  kelvraGC_SetRefArray(ctx, result, 0, linkedClassAt(ctx, self, classIndex));
  if (natIndex != 0) {
    ObjectRef nameHolder, descriptorHolder;
    int32_t nameIndex, descriptorIndex;
    kelvraCPool_getNameAndType(ctx, poolOf(self), natIndex, &nameHolder, &nameIndex, &descriptorHolder,
                               &descriptorIndex);
    kelvraGC_SetRefArray(ctx, result, 1,
                         kelvraNativeClass::orOutOfMemory(ctx, kelvraMisc_createJavaString(ctx, "%U", nameHolder, nameIndex)));
    kelvraGC_SetRefArray(ctx, result, 2,
                         kelvraNativeClass::orOutOfMemory(
                             ctx, kelvraMisc_createJavaString(ctx, "%U", descriptorHolder, descriptorIndex)));
  }
  kelvraGC_releaseLocal(ctx);
  return result;
}

void Kvl_java_lang_Class_verify(ThreadContext* ctx, ObjectRef self) {
  if (stateOf(self) == KELVRA_CLASS_STATE_LOADED_BUT_NOT_LINKED) {
    kelvraNativeClass::throwIfError(ctx, kelvraClasses_ensureLinked(ctx, self));
  }
  int32_t state = stateOf(self);
  if (state == KELVRA_CLASS_STATE_LOADED && (word(self, CLASS_LAYOUT) & CLASS_LAYOUT_VERIFIED) == 0) {
    kelvraInterpreter_enterMonitor(ctx, self);
    state = stateOf(self);
    ObjectRef failure = 0;
    if (state == KELVRA_CLASS_STATE_LOADED) failure = kelvraVerifier_verifyClass(ctx, self);
    if (state == KELVRA_CLASS_STATE_LOADED && failure == 0) {
      *kelvraGC_objectWordAddress(self, CLASS_LAYOUT) |= CLASS_LAYOUT_VERIFIED;
    }
    kelvraGC_saveLocal(ctx, failure);
    kelvraInterpreter_exitMonitor(ctx, self);
    kelvraGC_releaseLocal(ctx);
    if (failure != 0) kelvraExceptions_throw(ctx, failure);
  }
  switch (state) {
    case KELVRA_CLASS_STATE_LOADING:
    case KELVRA_CLASS_STATE_LOADED_BUT_NOT_LINKED:
    case KELVRA_CLASS_STATE_LINKING:
      kelvra_throw_class(ctx, ctx->vm->wkClass_java_lang_VerifyError,
                         kelvraMisc_createJavaString(ctx, "cannot verify class %C, it is not fully loaded and linked",
                                                     self));
    case KELVRA_CLASS_STATE_LOADED:
    case KELVRA_CLASS_STATE_INITIALIZING:
    case KELVRA_CLASS_STATE_INITIALIZED:
      return;
    case KELVRA_CLASS_STATE_ERROR:
      kelvra_throwNoClassDefFndErrMsg(ctx, kelvraMisc_createJavaString(ctx, "%C", self));
    default:
      kelvra_haltUnhandledCase();
  }
}

ObjectRef Kvl_java_lang_Class_getNextField(ThreadContext*, ObjectRef self, ObjectRef f) {
  return ObjectRef(f == 0 ? word(self, CLASS_FIELDS) : word(f, FIELD_NEXT));
}

ObjectRef Kvl_java_lang_Class_getNextRoutine(ThreadContext*, ObjectRef self, ObjectRef m) {
  return ObjectRef(m == 0 ? word(self, CLASS_METHODS) : word(m, METHOD_NEXT));
}

// ---- static natives ----------------------------------------------------------------------------------

ObjectRef Kvl_java_lang_Class_getPrimitiveClass(ThreadContext* ctx, uint16_t letter) {
  int32_t type;
  switch (letter) {
    case 'Z': type = TYPE_ID_BOOLEAN; break;
    case 'C': type = TYPE_ID_CHAR; break;
    case 'D': type = TYPE_ID_DOUBLE; break;
    case 'F': type = TYPE_ID_FLOAT; break;
    case 'I': type = TYPE_ID_INT; break;
    case 'J': type = TYPE_ID_LONG; break;
    case 'S': type = TYPE_ID_SHORT; break;
    case 'V': type = TYPE_ID_VOID; break;
    case 'B': type = TYPE_ID_BYTE; break;
    default: return 0;
  }
  return ctx->vm->primitiveClasses[type];
}

uint8_t Kvl_java_lang_Class_desiredAssertionStatus0(ThreadContext* ctx, ObjectRef c) {
  nullChecked(ctx, c);
  if (typeId(c) != TYPE_ID_REFERENCE) return 0;
  const ApplicationConfig& config = ctx->vm->config;
  return (word(c, CLASS_LOADER) == 0 ? config.enableSystemAssertions : config.enableAssertions) != 0 ? 1 : 0;
}

ObjectRef Kvl_java_lang_Class_forName0(ThreadContext* ctx, ObjectRef name, uint8_t initialize, ObjectRef loader,
                                       uint8_t dotted) {
  // 1. The name and the loader are held while the class is loaded.
  if (name == 0) kelvra_throwNullPtrExc(ctx);
  kelvraGC_saveLocal(ctx, name);
  kelvraGC_saveLocal(ctx, loader);
  // 2-4. Class data goes to the heap whatever area the thread allocates in.
  const ObjectRef area = ctx->allocationArea;
  ctx->allocationArea = 0;
  const ObjectRef bytes = kelvraUTF8_encodeChars(ctx, dotted != 0 ? 1 : 0, name, nullptr);
  if (bytes == 0) {
    ctx->allocationArea = area;
    kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "Class.forName0 alloc utf8 name");
    kelvraExceptions_throwError(ctx);
  }
  kelvraGC_saveLocal(ctx, bytes);
  ObjectRef cls = 0;
  const VmErrorCode rc = kelvraClasses_loadAndLinkClass(ctx, loader, bytes, -1, -1, &cls);
  ctx->allocationArea = area;
  kelvraNativeClass::throwIfError(ctx, rc);
  // 5. A primitive class is no class of that name.
  if (cls == 0 || typeId(cls) != TYPE_ID_REFERENCE) {
    kelvra_throwClassNotFndExcMsg(ctx, kelvraMisc_createJavaString(ctx, "%U", bytes, -1));
  }
  // 6. Initialised on request.
  if (initialize != 0 && stateOf(cls) != KELVRA_CLASS_STATE_INITIALIZED) {
    kelvraGC_saveLocal(ctx, cls);
    kelvraInterpreter_initialize_class_helper(ctx, cls, -2);
    kelvraExceptions_throwIfPending(ctx);
    kelvraGC_releaseLocal(ctx);
  }
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  return cls;
}

void Kvl_java_lang_Class_nativeThrowException(ThreadContext* ctx, ObjectRef e) {
  kelvraExceptions_throw(ctx, nullChecked(ctx, e));
}

ObjectRef Kvl_java_lang_Class_getFeatureName(ThreadContext* ctx, ObjectRef member) {
  return kelvraNativeClass::orOutOfMemory(ctx, kelvraUTF8_memberNameString(ctx, nullChecked(ctx, member)));
}

ObjectRef Kvl_java_lang_Class_getFeatureDescriptor(ThreadContext* ctx, ObjectRef member) {
  return kelvraNativeClass::orOutOfMemory(ctx, kelvraUTF8_memberDescriptorString(ctx, nullChecked(ctx, member)));
}

ObjectRef Kvl_java_lang_Class_getGenericFeatureDescriptor(ThreadContext* ctx, ObjectRef member, uint8_t isMethod) {
  nullChecked(ctx, member);
  int32_t index = 0;
  ObjectRef cls;
  if (isMethod != 0) {
    if (kelvraGC_hasFieldAt(member, METHOD_STACK_AND_SIGNATURE)) {
      index = int32_t(word(member, METHOD_STACK_AND_SIGNATURE) & 0xFFFF);
    }
    cls = ObjectRef(word(member, METHOD_DECLARING_CLASS));
  } else {
    if (kelvraGC_hasFieldAt(member, FIELD_SIGNATURE_INDEX)) index = int32_t(word(member, FIELD_SIGNATURE_INDEX));
    cls = ObjectRef(word(member, FIELD_DECLARING_CLASS));
  }
  if (index == 0 || cls == 0) return 0;
  return utf8String(ctx, poolOf(cls), index);
}

ObjectRef Kvl_java_lang_Class_getFeatureExceptionTypes(ThreadContext* ctx, ObjectRef method) {
  nullChecked(ctx, method);
  const int32_t n = kelvraClasses_numDeclaredExceptions(ctx, method);
  if (n == 0) return 0;
  const ObjectRef cls = ObjectRef(word(method, METHOD_DECLARING_CLASS));
  const ObjectRef result = kelvraInterpreter_allocSimpleArray(ctx, n, ctx->vm->wkClass_array_java_lang_Class);
  kelvraGC_saveLocal(ctx, result);
  for (int32_t i = 0; i < n; i++) {
    const ObjectRef exception = linkedClassAt(ctx, cls, kelvraClasses_getDeclaredException(ctx, method, i));
    kelvraNativeClass::throwIfError(ctx, kelvraClasses_checkClassError(ctx, exception));
    kelvraGC_SetRefArray(ctx, result, i, exception);
  }
  kelvraGC_releaseLocal(ctx);
  return result;
}

int32_t Kvl_java_lang_Class_getFeatureAccessFlags(ThreadContext* ctx, ObjectRef member, uint8_t isMethod) {
  const uint32_t flags = word(nullChecked(ctx, member), isMethod != 0 ? int32_t(METHOD_FLAGS) : int32_t(FIELD_FLAGS));
  return int32_t(flags & (isMethod != 0 ? METHOD_MODIFIER_MASK : FIELD_MODIFIER_MASK));
}

int32_t Kvl_java_lang_Class_getFieldSlot(ThreadContext* ctx, ObjectRef field) {
  return kelvraReflect_fieldSlot(nullChecked(ctx, field));
}

int32_t Kvl_java_lang_Class_getMethodSlot(ThreadContext* ctx, ObjectRef method) {
  return kelvraReflect_methodSlot(nullChecked(ctx, method));
}

ObjectRef Kvl_java_lang_Class_getMethodAnnotations(ThreadContext* ctx, ObjectRef method) {
  return kelvraReflect_methodAnnotationBytes(ctx, nullChecked(ctx, method), EXTRA_METHOD_ANNOTATIONS);
}

ObjectRef Kvl_java_lang_Class_getMethodParameterAnnotations(ThreadContext* ctx, ObjectRef method) {
  return kelvraReflect_methodAnnotationBytes(ctx, nullChecked(ctx, method), EXTRA_METHOD_PARAMETER_ANNOTATIONS);
}

ObjectRef Kvl_java_lang_Class_getMethodAnnotationDefault(ThreadContext* ctx, ObjectRef method) {
  return kelvraReflect_methodAnnotationBytes(ctx, nullChecked(ctx, method), EXTRA_METHOD_ANNOTATION_DEFAULT);
}

ObjectRef Kvl_java_lang_Class_getFieldAnnotations(ThreadContext* ctx, ObjectRef field) {
  return kelvraReflect_fieldAnnotationBytes(ctx, nullChecked(ctx, field), 0);
}

}  // extern "C"
