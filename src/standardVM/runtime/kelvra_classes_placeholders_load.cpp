// Weak placeholders for the functions that class loading, linking and the type tests call in
// modules not built yet (the execution engine's error record and calls, the class reader, the
// constant pool and the class data accessors, system packages). Each module's own definition
// replaces its placeholder at link time; until then a call stops the VM with the "not yet
// implemented" halt naming the function.
#include "kelvra_classes.h"
#include "kelvra_print.h"
#include "kelvra_utf8.h"

#define KELVRA_LOAD_WEAK __attribute__((weak))
#define KELVRA_LOAD_NYI(name) kelvra_haltNotImplemented(name)

// ---- execution engine: error record, pending exceptions, calls ---------------------------------
VmErrorCode kelvraExceptions_clearError(ThreadContext* ctx);
void kelvraExceptions_setPending(ThreadContext* ctx, ObjectRef exception);
ObjectRef kelvraExceptions_getPending(ThreadContext* ctx);
int32_t kelvraExceptions_hasPending(ThreadContext* ctx);
ObjectRef kelvraExceptions_errorToException(ThreadContext* ctx);
[[noreturn]] void kelvraExceptions_throw(ThreadContext* ctx, ObjectRef exception);
void kelvraExceptions_printError(ThreadContext* ctx, const char* prefix);
void kelvraInterpreter_call(ThreadContext* ctx, ObjectRef method);
ObjectRef kelvraInterpreter_allocSimpleArrayNoThrow(ThreadContext* ctx, int32_t length, ObjectRef arrayClass);
ObjectRef kelvraInterpreter_monitorErrorMessage(ThreadContext* ctx, ObjectRef object, int32_t code);
int32_t kelvraMisc_charArrayToCString(ThreadContext* ctx, ObjectRef string, char* buffer, int32_t size);


// ---- class reader --------------------------------------------------------------------------------
VmErrorCode kelvraClasses_createClass(ThreadContext* ctx, ObjectRef reader, ObjectRef loader, ObjectRef* out);
VmErrorCode kelvraClasses_defineClass(ThreadContext* ctx, ObjectRef reader, ObjectRef loader,
                                      int32_t tolerateRedefinition, ObjectRef patches, ObjectRef* out,
                                      ObjectRef protectionDomain);
KELVRA_LOAD_WEAK VmErrorCode kelvraClasses_createClass(ThreadContext*, ObjectRef, ObjectRef, ObjectRef*) {
  KELVRA_LOAD_NYI("kelvraClasses_createClass");
}
KELVRA_LOAD_WEAK VmErrorCode kelvraClasses_defineClass(ThreadContext*, ObjectRef, ObjectRef, int32_t, ObjectRef,
                                                       ObjectRef*, ObjectRef) {
  KELVRA_LOAD_NYI("kelvraClasses_defineClass");
}

// ---- constant pool -------------------------------------------------------------------------------
VmErrorCode kelvraCPool_resolveClass(ThreadContext* ctx, ObjectRef pool, int32_t i, ObjectRef* out);
VmErrorCode kelvraCPool_getLinkedClass(ThreadContext* ctx, ObjectRef pool, int32_t i, ObjectRef* out);
VmErrorCode kelvraCPool_loadClassOfEntry(ThreadContext* ctx, ObjectRef pool, int32_t i, int32_t raw,
                                         ObjectRef* out);
NameRef kelvraCPool_getClassName(ThreadContext* ctx, ObjectRef pool, int32_t i);
VmErrorCode kelvraCPool_resolveString(ThreadContext* ctx, ObjectRef pool, int32_t i, ObjectRef* out);
VmErrorCode kelvraCPool_resolveMemberRef(ThreadContext* ctx, int32_t kind, ObjectRef pool, int32_t i, int32_t raw,
                                         ObjectRef* out);
int32_t kelvraCPool_getTag(ThreadContext* ctx, ObjectRef pool, int32_t i);
int32_t kelvraCPool_getInt(ThreadContext* ctx, ObjectRef pool, int32_t i);
float kelvraCPool_getFloat(ThreadContext* ctx, ObjectRef pool, int32_t i);
int64_t kelvraCPool_getLong(ThreadContext* ctx, ObjectRef pool, int32_t i);
double kelvraCPool_getDouble(ThreadContext* ctx, ObjectRef pool, int32_t i);


// ---- class data accessors, names and strings, exception objects ---------------------------------
ObjectRef kelvraClasses_newNameFromCString(ThreadContext* ctx, const char* text);
ObjectRef kelvraClasses_newStringFromName(ThreadContext* ctx, int32_t dots, ObjectRef holder, int32_t index,
                                          const char* text, int32_t start, int32_t count);
ObjectRef kelvraClasses_newException(ThreadContext* ctx, ObjectRef classRecord, ObjectRef message);
void kelvraClasses_setObjectClass(ThreadContext* ctx, ObjectRef object, ObjectRef classRecord, ObjectRef area);
ObjectRef kelvraClasses_currentAllocationArea(ThreadContext* ctx);
int32_t kelvraClasses_isApplicationLoaded(ThreadContext* ctx, ObjectRef classRecord);
int32_t kelvraClasses_numInterfaces(ThreadContext* ctx, ObjectRef classRecord);
int32_t kelvraClasses_getInterfaceIndex(ThreadContext* ctx, ObjectRef classRecord, int32_t i);
int32_t kelvraClasses_numDeclaredExceptions(ThreadContext* ctx, ObjectRef method);
int32_t kelvraClasses_getDeclaredException(ThreadContext* ctx, ObjectRef method, int32_t i);

