// The constant pool of a class and the resolution of its entries, and string interning.
//
// A ConstantPool is a heap array of L mixed 32-bit slots whose class word is the owning ClassRecord.
// Its n = 6L/7 first slots are the entries; the slots from n on hold the 5-bit tags, six entries
// per slot. An entry is resolved exactly when its slot holds a reference (its bit in the collector's
// reference bitmap); resolution stores the result there once.
#pragma once

#include <cstdint>

#include "kelvra_gc.h"
#include "kelvra_types.h"
#include "kelvra_utf8.h"

// Tags.
constexpr int32_t CPOOL_TAG_NONE = 0;
constexpr int32_t CPOOL_TAG_UTF8 = 1;
constexpr int32_t CPOOL_TAG_INTEGER = 3;
constexpr int32_t CPOOL_TAG_FLOAT = 4;
constexpr int32_t CPOOL_TAG_LONG = 5;
constexpr int32_t CPOOL_TAG_DOUBLE = 6;
constexpr int32_t CPOOL_TAG_CLASS = 7;
constexpr int32_t CPOOL_TAG_STRING = 8;
constexpr int32_t CPOOL_TAG_FIELDREF = 9;
constexpr int32_t CPOOL_TAG_METHODREF = 10;
constexpr int32_t CPOOL_TAG_INTERFACE_METHODREF = 11;
constexpr int32_t CPOOL_TAG_NAME_AND_TYPE = 12;
constexpr int32_t CPOOL_TAG_IMAGE_CLASS = 13;
constexpr int32_t CPOOL_TAG_METHOD_HANDLE = 15;
constexpr int32_t CPOOL_TAG_METHOD_TYPE = 16;
constexpr int32_t CPOOL_TAG_INVOKE_DYNAMIC = 18;

// Member kinds of resolution (the tags of the references).
constexpr int32_t CPOOL_KIND_FIELD = 9;
constexpr int32_t CPOOL_KIND_METHOD = 10;
constexpr int32_t CPOOL_KIND_INTERFACE_METHOD = 11;

// Entry 0 of a pool of a class read from a class file.
constexpr int32_t CPOOL_CLASS_FILE_ENTRY0 = 0xFFFFFF;
// Limits of the pre-resolved form (in slots L) and of the polymorphic form (in entries: a member
// reference's class index then stays at or below 0xFEFF, so a high half above it is the form).
constexpr int32_t CPOOL_PRE_RESOLVED_MAX_SLOTS = 32767;
constexpr int32_t CPOOL_POLYMORPHIC_MAX_ENTRIES = 0xFF00;
constexpr int32_t CPOOL_POLYMORPHIC_METHODS = 7;

// ---- layout and plain constants -----------------------------------------------------------------
ObjectRef kelvraCPool_create(ThreadContext* ctx, ObjectRef owner, int32_t n);
int32_t kelvraCPool_size(ThreadContext* ctx, ObjectRef pool);
// Where the tags lie: the first 6L/7 slots are the entries; entry i's tag is the 5 bits at
// 5 * (i % 6) of slot entries + i / 6.
inline int32_t kelvraCPool_entryCount(ObjectRef pool) { return int32_t(int64_t(6) * kelvraGC_arrayLength(pool) / 7); }
inline int32_t kelvraCPool_tagSlot(int32_t entries, int32_t i) { return entries + i / 6; }
inline uint32_t kelvraCPool_tagBits(int32_t i, int32_t tag) { return uint32_t(tag & 31) << (5 * (i % 6)); }
inline int32_t kelvraCPool_tagIn(uint32_t slot, int32_t i) { return int32_t((slot >> (5 * (i % 6))) & 31); }
// The tag of entry i. Inline: the loop's constant loads read it on every execution.
inline int32_t kelvraCPool_getTag(ThreadContext*, ObjectRef pool, int32_t i) {
  uint32_t slot;
  __builtin_memcpy(&slot, kelvraGC_arrayElementAddress(pool, kelvraCPool_tagSlot(kelvraCPool_entryCount(pool), i), 2), 4);
  return kelvraCPool_tagIn(slot, i);
}
void kelvraCPool_setTag(ThreadContext* ctx, ObjectRef pool, int32_t i, int32_t tag);
// The owning class (the pool's class word).
ObjectRef kelvraCPool_owner(ObjectRef pool);
// 1 when entry i holds a reference (resolved).
int32_t kelvraCPool_isResolved(ThreadContext* ctx, ObjectRef pool, int32_t i);
int32_t kelvraCPool_getInt(ThreadContext* ctx, ObjectRef pool, int32_t i);
float kelvraCPool_getFloat(ThreadContext* ctx, ObjectRef pool, int32_t i);
int64_t kelvraCPool_getLong(ThreadContext* ctx, ObjectRef pool, int32_t i);
double kelvraCPool_getDouble(ThreadContext* ctx, ObjectRef pool, int32_t i);
// -> the descriptor index.
int32_t kelvraCPool_getNameAndType(ThreadContext* ctx, ObjectRef pool, int32_t i, ObjectRef* nameHolder,
                                   int32_t* nameIndex, ObjectRef* descriptorHolder,
                                   int32_t* descriptorIndex);

// ---- names of entries and members ---------------------------------------------------------------
void kelvraCPool_getClassName(ThreadContext* ctx, ObjectRef pool, int32_t i, ObjectRef* holder,
                              int32_t* index);
void kelvraCPool_getRefNameAndType(ThreadContext* ctx, ObjectRef pool, int32_t i, ObjectRef* nameHolder,
                                   int32_t* nameIndex, ObjectRef* descriptorHolder,
                                   int32_t* descriptorIndex);
void kelvraCPool_getRefClassName(ThreadContext* ctx, ObjectRef pool, int32_t i, ObjectRef* holder,
                                 int32_t* index);
void kelvraCPool_getRefMemberNameAndType(ThreadContext* ctx, ObjectRef pool, int32_t i,
                                         ObjectRef* nameHolder, int32_t* nameIndex,
                                         ObjectRef* descriptorHolder, int32_t* descriptorIndex);
int32_t kelvraCPool_stringEquals(ThreadContext* ctx, ObjectRef poolA, int32_t i, ObjectRef poolB, int32_t j);
ObjectRef kelvraCPool_forMemberWrapper(ObjectRef member);

// ---- classes ------------------------------------------------------------------------------------
VmErrorCode kelvraCPool_loadClassOfEntry(ThreadContext* ctx, ObjectRef pool, int32_t i, int32_t raw,
                                         ObjectRef* cls);
// Resolves class entry i (cached in the pool once resolved). A class the pool's owner may not name
// (kelvraClasses_isClassAccessible) is an illegal access, "C needed by 'Owner'", and stays unresolved.
VmErrorCode kelvraCPool_resolveClass(ThreadContext* ctx, ObjectRef pool, int32_t i, ObjectRef* cls);
// The same for a direct superinterface of the owner: "superinterface 'I' is not accessible by 'Owner'".
VmErrorCode kelvraCPool_resolveSuperInterface(ThreadContext* ctx, ObjectRef pool, int32_t i, ObjectRef* iface);
VmErrorCode kelvraCPool_getLinkedClass(ThreadContext* ctx, ObjectRef pool, int32_t i, ObjectRef* cls);
ObjectRef kelvraCPool_getClassOrThrow(ThreadContext* ctx, ObjectRef pool, int32_t i);
ObjectRef kelvraCPool_getClass(ThreadContext* ctx, ObjectRef pool, int32_t i);

// ---- strings ------------------------------------------------------------------------------------
VmErrorCode kelvraCPool_resolveString(ThreadContext* ctx, ObjectRef pool, int32_t i, ObjectRef* string);
ObjectRef kelvraCPool_getString(ThreadContext* ctx, ObjectRef pool, int32_t i);

// ---- members ------------------------------------------------------------------------------------
VmErrorCode kelvraCPool_resolveMemberRef(ThreadContext* ctx, int32_t kind, ObjectRef pool, int32_t i,
                                         int32_t raw, ObjectRef* member);
VmErrorCode kelvraCPool_resolveMember(ThreadContext* ctx, int32_t kind, ObjectRef pool, int32_t i,
                                      int32_t raw, ObjectRef* member);
ObjectRef kelvraCPool_getField(ThreadContext* ctx, ObjectRef pool, int32_t i);
ObjectRef kelvraCPool_getMethod(ThreadContext* ctx, ObjectRef pool, int32_t i, int32_t isInterface);
int32_t kelvraCPool_argumentWords(ThreadContext* ctx, ObjectRef pool, int32_t i);
ObjectRef kelvraCPool_callSiteMethodType(ThreadContext* ctx, ObjectRef cls, ObjectRef pool, int32_t i);
// Member lookup through a class and its superclasses (and superinterfaces for fields and interface
// methods): by the pool's NameAndType nat, or by the NUL-terminated name and descriptor.
ObjectRef kelvraClasses_lookupMember(ThreadContext* ctx, int32_t kind, ObjectRef pool, int32_t nat,
                                     const char* name, const char* descriptor, ObjectRef start,
                                     int32_t* denied);
ObjectRef kelvraClasses_lookupMemberByCName(ThreadContext* ctx, int32_t kind, const char* name,
                                            const char* descriptor, ObjectRef cls);
ObjectRef kelvraClasses_findMemberByNameAndType(ThreadContext* ctx, ObjectRef first, ObjectRef pool,
                                                int32_t nat);
ObjectRef kelvraClasses_findDeclaredMethod(ThreadContext* ctx, ObjectRef cls, ObjectRef secondClass,
                                           int32_t nat);

// ---- method types, method handles, invokedynamic, patches, ldc -------------------------------------
ObjectRef kelvraCPool_resolveMethodType(ThreadContext* ctx, ObjectRef pool, int32_t i);
ObjectRef kelvraCPool_resolveMethodHandle(ThreadContext* ctx, ObjectRef pool, int32_t i);
// The four results are left registered as local roots (handle, name, type, arguments; the caller
// releases four).
void kelvraCPool_bootstrapArguments(ThreadContext* ctx, ObjectRef pool, int32_t i, ObjectRef* handle,
                                    ObjectRef* name, ObjectRef* type, ObjectRef* arguments);
void kelvraCPool_applyPatches(ThreadContext* ctx, ObjectRef pool, ObjectRef patches);
// ldc: pushes entry i on the thread's operand stack. -> its tag.
int32_t kelvraCPool_push(ThreadContext* ctx, ObjectRef pool, int32_t i);

// ---- string interning (kelvra_cpool_intern.cpp) ----------------------------------------------------
VmErrorCode kelvraCPool_internString(ThreadContext* ctx, ObjectRef string, ObjectRef* interned);
VmErrorCode kelvraCPool_internCString(ThreadContext* ctx, const char* text, ObjectRef* interned);
VmErrorCode kelvraCPool_findInternedSystemString(ThreadContext* ctx, ObjectRef string, ObjectRef* interned);
VmErrorCode kelvraCPool_findGlobalString(ThreadContext* ctx, ObjectRef string, ObjectRef* found);
VmErrorCode kelvraCPool_getGlobalString(ThreadContext* ctx, int32_t i, ObjectRef* string);
VmErrorCode kelvraCPool_initGlobalStrings(ThreadContext* ctx);
