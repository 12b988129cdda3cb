// Placeholders for the functions of the lookup, loading, linking, subtype and constant-pool modules
// that the class reader calls. Each is weak, so the module's own definition replaces it; until then
// a call stops the VM with the "not yet implemented" halt naming the function.
#include "kelvra_classes.h"
#include "kelvra_print.h"

#define KELVRA_READER_WEAK __attribute__((weak))
#define KELVRA_READER_NYI(name) kelvra_haltNotImplemented(name)

KELVRA_READER_WEAK ObjectRef kelvraCPool_create(ThreadContext*, ObjectRef, int32_t) { KELVRA_READER_NYI("kelvraCPool_create"); }
KELVRA_READER_WEAK void kelvraCPool_setTag(ObjectRef, int32_t, int32_t) { KELVRA_READER_NYI("kelvraCPool_setTag"); }
KELVRA_READER_WEAK NameRef kelvraCPool_getClassName(ThreadContext*, ObjectRef, int32_t) {
  KELVRA_READER_NYI("kelvraCPool_getClassName");
}
KELVRA_READER_WEAK void kelvraCPool_applyPatches(ThreadContext*, ObjectRef, ObjectRef) {
  KELVRA_READER_NYI("kelvraCPool_applyPatches");
}
KELVRA_READER_WEAK ObjectRef kelvraClasses_currentAllocationArea(ThreadContext*) {
  KELVRA_READER_NYI("kelvraClasses_currentAllocationArea");
}
KELVRA_READER_WEAK void kelvraClasses_setObjectClass(ThreadContext*, ObjectRef, ObjectRef, ObjectRef) {
  KELVRA_READER_NYI("kelvraClasses_setObjectClass");
}
KELVRA_READER_WEAK ObjectRef kelvraClasses_javaLangClass(ThreadContext*) { KELVRA_READER_NYI("kelvraClasses_javaLangClass"); }
KELVRA_READER_WEAK ObjectRef kelvraClasses_systemClassLoader(ThreadContext*) {
  KELVRA_READER_NYI("kelvraClasses_systemClassLoader");
}
KELVRA_READER_WEAK VmErrorCode kelvraClasses_getSuperclass(ThreadContext*, ObjectRef, ObjectRef*) {
  KELVRA_READER_NYI("kelvraClasses_getSuperclass");
}
KELVRA_READER_WEAK void kelvraClasses_enterClassLock(ThreadContext*) { KELVRA_READER_NYI("kelvraClasses_enterClassLock"); }
KELVRA_READER_WEAK void kelvraClasses_exitClassLock(ThreadContext*) { KELVRA_READER_NYI("kelvraClasses_exitClassLock"); }
KELVRA_READER_WEAK void kelvraClasses_finishClassState(ThreadContext*, ObjectRef, VmErrorCode, int32_t) {
  KELVRA_READER_NYI("kelvraClasses_finishClassState");
}
KELVRA_READER_WEAK void kelvraClasses_setClassState(ObjectRef, int32_t) { KELVRA_READER_NYI("kelvraClasses_setClassState"); }
KELVRA_READER_WEAK VmErrorCode kelvraClasses_lockForLoading(ThreadContext*, ObjectRef, int32_t, NameRef, ObjectRef*) {
  KELVRA_READER_NYI("kelvraClasses_lockForLoading");
}
KELVRA_READER_WEAK VmErrorCode kelvraClasses_unlockIfLocked(ThreadContext*, ObjectRef, VmErrorCode) {
  KELVRA_READER_NYI("kelvraClasses_unlockIfLocked");
}
KELVRA_READER_WEAK VmErrorCode kelvraClasses_registerClass(ThreadContext*, ObjectRef, ObjectRef) {
  KELVRA_READER_NYI("kelvraClasses_registerClass");
}
KELVRA_READER_WEAK VmErrorCode kelvraClasses_resolveInterfaces(ThreadContext*, ObjectRef) {
  KELVRA_READER_NYI("kelvraClasses_resolveInterfaces");
}
KELVRA_READER_WEAK VmErrorCode kelvraClasses_getInterface(ThreadContext*, ObjectRef, int32_t, ObjectRef*) {
  KELVRA_READER_NYI("kelvraClasses_getInterface");
}
KELVRA_READER_WEAK VmErrorCode kelvraClasses_forEachSuperInterface(ThreadContext*, SuperInterfaceFunction, void*, ObjectRef) {
  KELVRA_READER_NYI("kelvraClasses_forEachSuperInterface");
}
KELVRA_READER_WEAK int32_t kelvraClasses_refArraysEqual(ObjectRef, ObjectRef) { KELVRA_READER_NYI("kelvraClasses_refArraysEqual"); }
KELVRA_READER_WEAK int32_t kelvraClasses_findMemberInArray(ThreadContext*, ObjectRef, NameRef, NameRef) {
  KELVRA_READER_NYI("kelvraClasses_findMemberInArray");
}
KELVRA_READER_WEAK ObjectRef kelvraClasses_findMemberInList(ThreadContext*, ObjectRef, NameRef, NameRef) {
  KELVRA_READER_NYI("kelvraClasses_findMemberInList");
}
KELVRA_READER_WEAK int32_t kelvraClasses_isMemberAccessible(ThreadContext*, ObjectRef, ObjectRef) {
  KELVRA_READER_NYI("kelvraClasses_isMemberAccessible");
}
KELVRA_READER_WEAK ObjectRef kelvraClasses_lookupByClassNumber(ThreadContext*, ObjectRef, int32_t) {
  KELVRA_READER_NYI("kelvraClasses_lookupByClassNumber");
}
KELVRA_READER_WEAK VmErrorCode kelvraClasses_loadClassHeapContext(ThreadContext*, ObjectRef, NameRef, int32_t, ObjectRef*) {
  KELVRA_READER_NYI("kelvraClasses_loadClassHeapContext");
}
KELVRA_READER_WEAK void kelvraExceptions_clearError(ThreadContext*) { KELVRA_READER_NYI("kelvraExceptions_clearError"); }
