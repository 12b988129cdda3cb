// Placeholders for the functions that the class reader calls from modules not in the runtime yet
// (lookup, loading, linking, subtype tests, constant pool, errors). Each is weak, so the module's
// own definition replaces it; until then a call stops the VM with the "not yet implemented" halt
// naming the function.
#include "kelvra_classes.h"
#include "kelvra_print.h"

#define W __attribute__((weak))
#define NYI(name) kelvra_haltNotImplemented(name)

W ObjectRef kelvraCPool_create(ThreadContext*, ObjectRef, int32_t) { NYI("kelvraCPool_create"); }
W void kelvraCPool_setTag(ThreadContext*, ObjectRef, int32_t, int32_t) { NYI("kelvraCPool_setTag"); }
W void kelvraCPool_getClassName(ThreadContext*, ObjectRef, int32_t, ObjectRef*, int32_t*) { NYI("kelvraCPool_getClassName"); }
W void kelvraCPool_applyPatches(ThreadContext*, ObjectRef, ObjectRef) { NYI("kelvraCPool_applyPatches"); }
W ObjectRef kelvraClasses_currentAllocationArea(ThreadContext*) { NYI("kelvraClasses_currentAllocationArea"); }
W void kelvraClasses_setObjectClass(ThreadContext*, ObjectRef, ObjectRef, ObjectRef) { NYI("kelvraClasses_setObjectClass"); }
W VmErrorCode kelvraClasses_getSuperclass(ThreadContext*, ObjectRef, ObjectRef*) { NYI("kelvraClasses_getSuperclass"); }
W void kelvraClasses_enterClassLock(ThreadContext*) { NYI("kelvraClasses_enterClassLock"); }
W void kelvraClasses_exitClassLock(ThreadContext*) { NYI("kelvraClasses_exitClassLock"); }
W void kelvraClasses_finishClassState(ThreadContext*, ObjectRef, VmErrorCode, int32_t) {
  NYI("kelvraClasses_finishClassState");
}
W void kelvraClasses_setClassState(ThreadContext*, ObjectRef, int32_t) { NYI("kelvraClasses_setClassState"); }
W VmErrorCode kelvraClasses_lockForLoading(ThreadContext*, ObjectRef, int32_t, ObjectRef, int32_t, ObjectRef*) {
  NYI("kelvraClasses_lockForLoading");
}
W VmErrorCode kelvraClasses_unlockIfLocked(ThreadContext*, ObjectRef, VmErrorCode) { NYI("kelvraClasses_unlockIfLocked"); }
W VmErrorCode kelvraClasses_registerClass(ThreadContext*, ObjectRef, ObjectRef) { NYI("kelvraClasses_registerClass"); }
W VmErrorCode kelvraClasses_resolveInterfaces(ThreadContext*, ObjectRef) { NYI("kelvraClasses_resolveInterfaces"); }
W VmErrorCode kelvraClasses_getInterface(ThreadContext*, ObjectRef, int32_t, int32_t, ObjectRef*) {
  NYI("kelvraClasses_getInterface");
}
W VmErrorCode kelvraClasses_forEachSuperInterface(ThreadContext*, SuperInterfaceFunction, void*, ObjectRef) {
  NYI("kelvraClasses_forEachSuperInterface");
}
W int32_t kelvraClasses_refArraysEqual(ThreadContext*, ObjectRef, ObjectRef) { NYI("kelvraClasses_refArraysEqual"); }
W int32_t kelvraClasses_findMemberInArray(ThreadContext*, ObjectRef, ObjectRef, int32_t, ObjectRef, int32_t) {
  NYI("kelvraClasses_findMemberInArray");
}
W ObjectRef kelvraClasses_findMemberInList(ThreadContext*, ObjectRef, ObjectRef, int32_t, ObjectRef, int32_t) {
  NYI("kelvraClasses_findMemberInList");
}
W int32_t kelvraClasses_isMemberAccessible(ThreadContext*, ObjectRef, ObjectRef) { NYI("kelvraClasses_isMemberAccessible"); }
W ObjectRef kelvraClasses_lookupByClassNumber(ThreadContext*, ObjectRef, int32_t) { NYI("kelvraClasses_lookupByClassNumber"); }
W VmErrorCode kelvraClasses_loadClassHeapContext(ThreadContext*, ObjectRef, ObjectRef, int32_t, int32_t, ObjectRef*) {
  NYI("kelvraClasses_loadClassHeapContext");
}
W VmErrorCode kelvraExceptions_clearError(ThreadContext*) { NYI("kelvraExceptions_clearError"); }
W VmErrorCode kelvraVM_bindBuilderNatives(ThreadContext*, ObjectRef, const NativeBindingRow*) {
  NYI("kelvraVM_bindBuilderNatives");
}
