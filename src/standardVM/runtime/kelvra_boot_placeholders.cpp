// Placeholders for the functions of the class modules that the class tables, the bootstrap of the
// well-known classes, the system packages, the builder tables and the boot class path call. Each
// is weak, so the module's own definition replaces it; until then a call stops the VM with the
// "not yet implemented" halt naming the function.
#include <cstdint>

#include "kelvra_classes.h"
#include "kelvra_cpool.h"
#include "kelvra_exceptions.h"
#include "kelvra_interpreter.h"
#include "kelvra_jni.h"
#include "kelvra_misc.h"
#include "kelvra_print.h"
#include "kelvra_sortedset.h"
#include "kelvra_types.h"

#define KELVRA_BOOT_WEAK __attribute__((weak))
#define KELVRA_BOOT_NYI(name) kelvra_haltNotImplemented(name)

// clang-format off
// ---- JNI ----------------------------------------------------------------------------------------

// ---- lookup, loading, linking, array classes --------------------------------------------------------

// (the constant pool and strings: kelvra_cpool*.cpp)
// clang-format on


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
