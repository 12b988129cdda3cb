// Weak placeholders for the functions of neighbouring modules that the constant pool, interning,
// the class data accessors and the error record call (class loading, lookup, linking and access;
// method handles; the thread module's Java calls; the execution engine). Each module's own
// definition replaces its placeholder; until then a call stops the VM with the "not yet
// implemented" halt naming the function.
#include "kelvra_cpool_internal.h"
#include "kelvra_exceptions.h"
#include "kelvra_print.h"

#define KELVRA_CPOOL_WEAK __attribute__((weak))
#define KELVRA_CPOOL_NYI(name) kelvra_haltNotImplemented(name)

// ---- the execution engine ---------------------------------------------------------------------------
ObjectRef kelvraInterpreter_allocJavaObject(ThreadContext* ctx, ObjectRef cls);
void kelvraInterpreter_call(ThreadContext* ctx, ObjectRef method);

KELVRA_CPOOL_WEAK ObjectRef kelvraInterpreter_allocJavaObject(ThreadContext*, ObjectRef) {
  KELVRA_CPOOL_NYI("kelvraInterpreter_allocJavaObject");
}
KELVRA_CPOOL_WEAK void kelvraInterpreter_call(ThreadContext*, ObjectRef) {
  KELVRA_CPOOL_NYI("kelvraInterpreter_call");
}
KELVRA_CPOOL_WEAK ObjectRef kelvraInterpreter_allocSimpleArray(ThreadContext*, int32_t, ObjectRef) {
  KELVRA_CPOOL_NYI("kelvraInterpreter_allocSimpleArray");
}
KELVRA_CPOOL_WEAK void kelvraExceptions_fillInStackTrace(ThreadContext*, ThreadContext*, ObjectRef) {
  KELVRA_CPOOL_NYI("kelvraExceptions_fillInStackTrace");
}
KELVRA_CPOOL_WEAK void kelvraExceptions_throw(ThreadContext*, ObjectRef) {
  KELVRA_CPOOL_NYI("kelvraExceptions_throw");
}
KELVRA_CPOOL_WEAK void kelvraExceptions_throwError(ThreadContext*) {
  KELVRA_CPOOL_NYI("kelvraExceptions_throwError");
}
KELVRA_CPOOL_WEAK void kelvra_throwInternalErrMsg(ThreadContext*, ObjectRef) {
  KELVRA_CPOOL_NYI("kelvra_throwInternalErrMsg");
}

// ---- class lookup, loading, linking and access ----------------------------------------------------
KELVRA_CPOOL_WEAK int32_t kelvraClasses_compareCharArrays(ThreadContext*, ObjectRef, ObjectRef) {
  KELVRA_CPOOL_NYI("kelvraClasses_compareCharArrays");
}
KELVRA_CPOOL_WEAK int32_t kelvraClasses_compareNameToChars(ThreadContext*, ObjectRef, int32_t, ObjectRef) {
  KELVRA_CPOOL_NYI("kelvraClasses_compareNameToChars");
}
KELVRA_CPOOL_WEAK ObjectRef kelvraClasses_findMemberByCName(ThreadContext*, ObjectRef, const char*, const char*) {
  KELVRA_CPOOL_NYI("kelvraClasses_findMemberByCName");
}
KELVRA_CPOOL_WEAK int32_t kelvraClasses_findMemberInArray(ThreadContext*, ObjectRef, ObjectRef, int32_t,
                                                          ObjectRef, int32_t) {
  KELVRA_CPOOL_NYI("kelvraClasses_findMemberInArray");
}
KELVRA_CPOOL_WEAK int32_t kelvraClasses_memberMatches(ThreadContext*, ObjectRef, ObjectRef, int32_t, ObjectRef,
                                                      int32_t) {
  KELVRA_CPOOL_NYI("kelvraClasses_memberMatches");
}
KELVRA_CPOOL_WEAK VmErrorCode kelvraClasses_loadClass(ThreadContext*, ObjectRef, ObjectRef, int32_t, int32_t,
                                                      ObjectRef*) {
  KELVRA_CPOOL_NYI("kelvraClasses_loadClass");
}
KELVRA_CPOOL_WEAK VmErrorCode kelvraClasses_loadClassHeapContext(ThreadContext*, ObjectRef, ObjectRef, int32_t,
                                                                 int32_t, ObjectRef*) {
  KELVRA_CPOOL_NYI("kelvraClasses_loadClassHeapContext");
}
KELVRA_CPOOL_WEAK void kelvraClasses_translateLoadError(ThreadContext*, ObjectRef, int32_t, VmErrorCode*) {
  KELVRA_CPOOL_NYI("kelvraClasses_translateLoadError");
}
KELVRA_CPOOL_WEAK VmErrorCode kelvraClasses_checkClassError(ThreadContext*, ObjectRef) {
  KELVRA_CPOOL_NYI("kelvraClasses_checkClassError");
}
KELVRA_CPOOL_WEAK ObjectRef kelvraClasses_superclassOf(ThreadContext*, ObjectRef) {
  KELVRA_CPOOL_NYI("kelvraClasses_superclassOf");
}
KELVRA_CPOOL_WEAK VmErrorCode kelvraClasses_linkClass(ThreadContext*, ObjectRef) {
  KELVRA_CPOOL_NYI("kelvraClasses_linkClass");
}
KELVRA_CPOOL_WEAK int32_t kelvraClasses_isMemberAccessible(ThreadContext*, ObjectRef, ObjectRef) {
  KELVRA_CPOOL_NYI("kelvraClasses_isMemberAccessible");
}
KELVRA_CPOOL_WEAK void kelvraClasses_enterClassLock(ThreadContext*) {
  KELVRA_CPOOL_NYI("kelvraClasses_enterClassLock");
}
KELVRA_CPOOL_WEAK void kelvraClasses_exitClassLock(ThreadContext*) {
  KELVRA_CPOOL_NYI("kelvraClasses_exitClassLock");
}

// ---- method handles and the thread module's Java calls ---------------------------------------------
KELVRA_CPOOL_WEAK VmErrorCode kelvraMethodHandles_methodTypeOf(ThreadContext*, ObjectRef, ObjectRef, int32_t,
                                                               ObjectRef*) {
  KELVRA_CPOOL_NYI("kelvraMethodHandles_methodTypeOf");
}
KELVRA_CPOOL_WEAK VmErrorCode kelvraThreads_callStaticChecked(ThreadContext*, ObjectRef) {
  KELVRA_CPOOL_NYI("kelvraThreads_callStaticChecked");
}
