// The services the class tables, the bootstrap of the well-known classes, the system packages, the
// builder tables and the boot class path take from other modules (ClassBootServices): one table, so
// their tests can replace single services.
#include "kelvra_classes.h"
#include "kelvra_cpool.h"
#include "kelvra_exceptions.h"
#include "kelvra_interpreter.h"
#include "kelvra_jni.h"
#include "kelvra_misc.h"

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
