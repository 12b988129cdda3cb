// Placeholders for the functions of the class modules that the class tables, the bootstrap of the
// well-known classes, the system packages, the builder tables and the boot class path call. Each
// is weak, so the module's own definition replaces it; until then a call stops the VM with the
// "not yet implemented" halt naming the function.
#include <cstdint>

#include "kelvra_classes.h"
#include "kelvra_cpool.h"
#include "kelvra_exceptions.h"
#include "kelvra_misc.h"
#include "kelvra_print.h"
#include "kelvra_sortedset.h"
#include "kelvra_types.h"

#define KELVRA_BOOT_WEAK __attribute__((weak))
#define KELVRA_BOOT_NYI(name) kelvra_haltNotImplemented(name)

// clang-format off
// ---- execution engine: errors, objects, roots ---------------------------------------------------
KELVRA_BOOT_WEAK ObjectRef kelvraInterpreter_stackUsageString(ThreadContext*) { KELVRA_BOOT_NYI("kelvraInterpreter_stackUsageString"); }
KELVRA_BOOT_WEAK ObjectRef kelvraInterpreter_allocJavaObject(ThreadContext*, ObjectRef) { KELVRA_BOOT_NYI("kelvraInterpreter_allocJavaObject"); }
KELVRA_BOOT_WEAK ObjectRef kelvraInterpreter_addToRootsIfHeap(ThreadContext*, ObjectRef) { KELVRA_BOOT_NYI("kelvraInterpreter_addToRootsIfHeap"); }
KELVRA_BOOT_WEAK ObjectRef kelvraInterpreter_allocSimpleArrayNoThrow(ThreadContext*, int32_t, ObjectRef) { KELVRA_BOOT_NYI("kelvraInterpreter_allocSimpleArrayNoThrow"); }
KELVRA_BOOT_WEAK ObjectRef kelvraJNIutil_CreateLocalRef(ThreadContext*, ObjectRef) { KELVRA_BOOT_NYI("kelvraJNIutil_CreateLocalRef"); }

// ---- lookup, loading, linking, array classes --------------------------------------------------------
KELVRA_BOOT_WEAK VmErrorCode kelvraClasses_findBootClass(ThreadContext*, const char*, ObjectRef*) { KELVRA_BOOT_NYI("kelvraClasses_findBootClass"); }
KELVRA_BOOT_WEAK VmErrorCode kelvraClasses_loadClassFromCName(ThreadContext*, ObjectRef, const char*, ObjectRef*) { KELVRA_BOOT_NYI("kelvraClasses_loadClassFromCName"); }
KELVRA_BOOT_WEAK VmErrorCode kelvraClasses_loadClassByCName(ThreadContext*, ObjectRef, const char*, ObjectRef*) { KELVRA_BOOT_NYI("kelvraClasses_loadClassByCName"); }
KELVRA_BOOT_WEAK VmErrorCode kelvraClasses_loadAndLinkClass(ThreadContext*, ObjectRef, ObjectRef, int32_t, int32_t, ObjectRef*) { KELVRA_BOOT_NYI("kelvraClasses_loadAndLinkClass"); }
KELVRA_BOOT_WEAK VmErrorCode kelvraClasses_findClassData(ThreadContext*, ObjectRef, int32_t, int32_t, ObjectRef*) { KELVRA_BOOT_NYI("kelvraClasses_findClassData"); }
KELVRA_BOOT_WEAK VmErrorCode kelvraClasses_lockForLoading(ThreadContext*, ObjectRef, int32_t, ObjectRef, int32_t, ObjectRef*) { KELVRA_BOOT_NYI("kelvraClasses_lockForLoading"); }
KELVRA_BOOT_WEAK VmErrorCode kelvraClasses_unlockIfLocked(ThreadContext*, ObjectRef, VmErrorCode) { KELVRA_BOOT_NYI("kelvraClasses_unlockIfLocked"); }
KELVRA_BOOT_WEAK VmErrorCode kelvraClasses_lockObject(ThreadContext*, ObjectRef) { KELVRA_BOOT_NYI("kelvraClasses_lockObject"); }
KELVRA_BOOT_WEAK VmErrorCode kelvraClasses_unlockObject(ThreadContext*, ObjectRef, VmErrorCode) { KELVRA_BOOT_NYI("kelvraClasses_unlockObject"); }
KELVRA_BOOT_WEAK VmErrorCode kelvraClasses_readClass(ThreadContext*, ObjectRef, ObjectRef, ObjectRef*) { KELVRA_BOOT_NYI("kelvraClasses_readClass"); }
KELVRA_BOOT_WEAK VmErrorCode kelvraClasses_registerClass(ThreadContext*, ObjectRef, ObjectRef) { KELVRA_BOOT_NYI("kelvraClasses_registerClass"); }
KELVRA_BOOT_WEAK VmErrorCode kelvraClasses_createClassFromBytes(ThreadContext*, const uint8_t*, int32_t, ObjectRef, ObjectRef*) { KELVRA_BOOT_NYI("kelvraClasses_createClassFromBytes"); }
KELVRA_BOOT_WEAK const char* kelvraClasses_typeName(int32_t) { KELVRA_BOOT_NYI("kelvraClasses_typeName"); }
KELVRA_BOOT_WEAK VmErrorCode kelvraClasses_linkClass(ThreadContext*, ObjectRef) { KELVRA_BOOT_NYI("kelvraClasses_linkClass"); }
KELVRA_BOOT_WEAK VmErrorCode kelvraClasses_createArrayClassByCName(ThreadContext*, const char*, ObjectRef, ObjectRef*) { KELVRA_BOOT_NYI("kelvraClasses_createArrayClassByCName"); }
KELVRA_BOOT_WEAK ObjectRef kelvraClasses_getArrayClass(ThreadContext*, ObjectRef, int32_t) { KELVRA_BOOT_NYI("kelvraClasses_getArrayClass"); }
KELVRA_BOOT_WEAK VmErrorCode kelvraClasses_findMethodByCName(ThreadContext*, ObjectRef, const char*, const char*, ObjectRef*) { KELVRA_BOOT_NYI("kelvraClasses_findMethodByCName"); }
KELVRA_BOOT_WEAK VmErrorCode kelvraClasses_findFieldByCName(ThreadContext*, ObjectRef, const char*, const char*, ObjectRef*) { KELVRA_BOOT_NYI("kelvraClasses_findFieldByCName"); }
KELVRA_BOOT_WEAK ObjectRef kelvraClasses_createRootSet(ThreadContext*, SortedSetComparator, SortedSetKeyComparator) { KELVRA_BOOT_NYI("kelvraClasses_createRootSet"); }
KELVRA_BOOT_WEAK int32_t kelvraClasses_compareClassNames(ThreadContext*, ObjectRef, ObjectRef) { KELVRA_BOOT_NYI("kelvraClasses_compareClassNames"); }
KELVRA_BOOT_WEAK int32_t kelvraClasses_compareNameToClass(ThreadContext*, int32_t, int32_t, ObjectRef) { KELVRA_BOOT_NYI("kelvraClasses_compareNameToClass"); }
KELVRA_BOOT_WEAK int32_t kelvraClasses_compareCharArrays(ThreadContext*, ObjectRef, ObjectRef) { KELVRA_BOOT_NYI("kelvraClasses_compareCharArrays"); }
KELVRA_BOOT_WEAK int32_t kelvraClasses_compareNameToChars(ThreadContext*, int32_t, int32_t, ObjectRef) { KELVRA_BOOT_NYI("kelvraClasses_compareNameToChars"); }

// (the constant pool and strings: kelvra_cpool*.cpp)
// clang-format on

VmErrorCode kelvraExceptions_setErrorCMsg(ThreadContext* ctx, VmErrorCode code, const char* text);
ObjectRef kelvraClasses_newStringFromUtf8(ThreadContext* ctx, ObjectRef holder, int32_t index, const char* text,
                                          int32_t start, int32_t count);

ClassBootServices kelvraClasses_bootServices = {
    kelvraExceptions_setError,
    kelvraExceptions_setErrorCMsg,
    kelvraExceptions_clearError,
    kelvraMisc_createJavaString,
    kelvraInterpreter_stackUsageString,
    kelvraInterpreter_allocJavaObject,
    kelvraInterpreter_addToRootsIfHeap,
    kelvraInterpreter_allocSimpleArrayNoThrow,
    kelvraJNIutil_CreateLocalRef,
    kelvraClasses_findBootClass,
    kelvraClasses_loadClassFromCName,
    kelvraClasses_loadClassByCName,
    kelvraClasses_loadAndLinkClass,
    kelvraClasses_findClassData,
    kelvraClasses_lockForLoading,
    kelvraClasses_unlockIfLocked,
    kelvraClasses_lockObject,
    kelvraClasses_unlockObject,
    kelvraClasses_readClass,
    kelvraClasses_registerClass,
    kelvraClasses_createClassFromBytes,
    kelvraClasses_typeName,
    kelvraClasses_linkClass,
    kelvraClasses_createArrayClassByCName,
    kelvraClasses_getArrayClass,
    kelvraClasses_findMethodByCName,
    kelvraClasses_findFieldByCName,
    kelvraClasses_createRootSet,
    kelvraClasses_newStringFromUtf8,
    kelvraCPool_internCString,
    kelvraCPool_initGlobalStrings,
    kelvraCPool_resolveString,
};
