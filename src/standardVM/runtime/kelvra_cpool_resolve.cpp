// Resolution of constant-pool entries on first use: classes, strings, fields and methods (with the
// member lookup), method types and method handles, bootstrap arguments of invokedynamic, the
// constant-pool patches of anonymous classes, and the ldc push.
#include <cstring>

#include "kelvra_classes.h"
#include "kelvra_cpool.h"
#include "kelvra_cpool_internal.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_misc.h"
#include "kelvra_print.h"
#include "kelvra_threads.h"
#include "kelvra_utf8.h"
#include "kelvra_vm.h"

using namespace kelvraCPoolInternal;

namespace {

inline void poll(ThreadContext* ctx) { kelvraGC_pollSyncPoint(ctx); }
inline uint32_t getWord(ObjectRef object, int32_t n) { return kelvraGC_getObjectWord(object, n); }

// Throws the exception of a failed step: the pending one for code 17, else the recorded error.
[[noreturn]] void throwCode(ThreadContext* ctx, VmErrorCode code) { kelvraExceptions_throwCode(ctx, code); }

ObjectRef loaderOf(ObjectRef pool) {
  const ObjectRef owner = kelvraCPool_owner(pool);
  return owner != 0 ? getWord(owner, CLASS_LOADER) : 0;
}

int32_t classState(ObjectRef cls) {
  return int32_t((getWord(cls, CLASS_STATE_AND_ACCESS) & CLASS_STATE_MASK) >> CLASS_STATE_SHIFT);
}

// The argument words of a method record: from its image data (after the NameAndType u2) for an
// image method, else from its word 11 (a signed 16-bit value); -1 marks a signature-polymorphic one.
int32_t memberArgumentWords(ObjectRef method) {
  if (getWord(method, METHOD_FLAGS) & MEMBER_IN_IMAGE) {
    const uint8_t* at = reinterpret_cast<const uint8_t*>(uint64_t(getWord(method, METHOD_NAME_AND_TYPE)) |
                                                         (uint64_t(getWord(method, METHOD_NAME_AND_TYPE + 1)) << 32));
    int32_t value = 0;
    kelvraImage_unpackInt(at + 2, nullptr, &value);
    return value;
  }
  if (!kelvraGC_hasFieldAt(method, METHOD_ARGS_AND_LOCALS)) return 0;
  return int32_t(int16_t(getWord(method, METHOD_ARGS_AND_LOCALS) >> 16));
}

// The well-known classes a load that ran out of memory may still yield, in comparison order.
constexpr ObjectRef VmRecord::*const OUT_OF_MEMORY_FALLBACKS[] = {
    &VmRecord::wkClass_java_lang_OutOfMemoryError, &VmRecord::wkClass_java_lang_Throwable,
    &VmRecord::wkClass_java_lang_Error, &VmRecord::wkClass_java_lang_RuntimeException,
    &VmRecord::wkClass_java_lang_Object};

bool nameIsCString(ThreadContext* ctx, ObjectRef holder, int32_t index, const char* text) {
  return kelvraUTF8_compareCString(ctx, holder, index, text) == 0;
}

}  // namespace

// ---- classes --------------------------------------------------------------------------------------

VmErrorCode kelvraCPool_loadClassOfEntry(ThreadContext* ctx, ObjectRef pool, int32_t i, int32_t raw,
                                         ObjectRef* cls) {
  *cls = 0;
  const ObjectRef loader = loaderOf(pool);
  kelvraGC_saveLocal(ctx, pool);
  // An image class is found by its number; the loader makes its name only when it must search. A
  // class-file entry names its class by the pool's name entry raw.
  const bool imageClass = kelvraCPool_getTag(ctx, pool, i) == CPOOL_TAG_IMAGE_CLASS;
  VmErrorCode code = imageClass ? kelvraClasses_loadClass(ctx, loader, 0, -1, raw, cls)
                                : kelvraClasses_loadClassHeapContext(ctx, loader, pool, raw, -1, cls);
  if (code == VM_ERR_OUT_OF_MEMORY) {
    // A class the VM already holds is still found without memory.
    for (ObjectRef VmRecord::*slot : OUT_OF_MEMORY_FALLBACKS) {
      poll(ctx);
      const ObjectRef known = ctx->vm->*slot;
      if (known == 0) continue;
      ObjectRef knownHolder;
      int32_t knownIndex;
      kelvraClasses_getClassName(known, &knownHolder, &knownIndex);
      const bool same = imageClass ? nameIsCString(ctx, knownHolder, knownIndex, ctx->vm->config.classNames[raw])
                                   : kelvraUTF8_equals(ctx, pool, raw, knownHolder, knownIndex) != 0;
      if (same) {
        *cls = known;
        code = kelvraExceptions_clearError(ctx);
        break;
      }
    }
  }
  kelvraGC_releaseLocal(ctx);
  if (code != VM_OK) *cls = 0;
  return code;
}

namespace {
// Resolves class entry i for the pool's owner: a class the owner may not name is an illegal access,
// reported with the text given (the entry, then the owner); the entry then stays unresolved.
VmErrorCode resolveAccessibleClass(ThreadContext* ctx, ObjectRef pool, int32_t i, ObjectRef* cls,
                                   const char* deniedFormat) {
  if (slotIsReference(ctx, pool, i)) {
    *cls = ObjectRef(raw(pool, i));
    return VM_OK;
  }
  const VmErrorCode code = kelvraCPool_loadClassOfEntry(ctx, pool, i, raw(pool, i), cls);
  if (code != VM_OK) return code;
  if (*cls == 0) return VM_OK;
  const ObjectRef owner = kelvraCPool_owner(pool);
  if (!kelvraClasses_isClassAccessible(ctx, *cls, owner)) {
    const ObjectRef denied = *cls;
    *cls = 0;
    kelvraGC_saveLocal(ctx, pool);
    kelvraGC_saveLocal(ctx, denied);
    const ObjectRef message = kelvraMisc_createJavaString(ctx, deniedFormat, denied, owner);
    kelvraGC_releaseLocal(ctx);
    kelvraGC_releaseLocal(ctx);
    return kelvraExceptions_setError(ctx, VM_ERR_ILLEGAL_ACCESS, message);
  }
  kelvraGC_setArray32MixRef(ctx, pool, i, *cls);
  return VM_OK;
}
}  // namespace

VmErrorCode kelvraCPool_resolveClass(ThreadContext* ctx, ObjectRef pool, int32_t i, ObjectRef* cls) {
  return resolveAccessibleClass(ctx, pool, i, cls, "%C needed by '%C'");
}

VmErrorCode kelvraCPool_resolveSuperInterface(ThreadContext* ctx, ObjectRef pool, int32_t i, ObjectRef* iface) {
  return resolveAccessibleClass(ctx, pool, i, iface, "superinterface '%C' is not accessible by '%C'");
}

VmErrorCode kelvraCPool_getLinkedClass(ThreadContext* ctx, ObjectRef pool, int32_t i, ObjectRef* cls) {
  VmErrorCode code = kelvraCPool_resolveClass(ctx, pool, i, cls);
  if (code == VM_OK && *cls != 0 && classState(*cls) == KELVRA_CLASS_STATE_LOADED_BUT_NOT_LINKED) {
    code = kelvraClasses_linkClass(ctx, *cls);
    if (code != VM_OK) *cls = 0;
  }
  return code;
}

ObjectRef kelvraCPool_getClassOrThrow(ThreadContext* ctx, ObjectRef pool, int32_t i) {
  ObjectRef cls = 0;
  VmErrorCode code = kelvraCPool_getLinkedClass(ctx, pool, i, &cls);
  if (code != VM_OK) {
    kelvraClasses_translateLoadError(ctx, pool, i, &code);
    if (code != VM_OK) throwCode(ctx, code);
  }
  return cls;
}

ObjectRef kelvraCPool_getClass(ThreadContext* ctx, ObjectRef pool, int32_t i) {
  const ObjectRef saved = kelvraExceptions_getPending(ctx);
  kelvraGC_saveLocal(ctx, saved);
  kelvraExceptions_setPending(ctx, 0);
  ObjectRef cls = 0;
  const VmErrorCode code = kelvraCPool_getLinkedClass(ctx, pool, i, &cls);
  kelvraGC_releaseLocal(ctx);
  // A failure supersedes the exception set aside; success restores it.
  if (code != VM_OK) throwCode(ctx, code);
  kelvraExceptions_setPending(ctx, saved);
  return cls;
}

// ---- strings --------------------------------------------------------------------------------------

VmErrorCode kelvraCPool_resolveString(ThreadContext* ctx, ObjectRef pool, int32_t i, ObjectRef* string) {
  if (slotIsReference(ctx, pool, i)) {
    *string = ObjectRef(raw(pool, i));
    return VM_OK;
  }
  *string = 0;
  kelvraGC_saveLocal(ctx, pool);
  const ObjectRef area = ctx->allocationArea;
  ctx->allocationArea = 0;
  VmErrorCode code;
  ObjectRef s = 0;
  if (namePoolMode(pool)) {
    code = kelvraCPool_getGlobalString(ctx, raw(pool, i), &s);
  } else {
    s = kelvraUTF8_toJavaString(ctx, pool, raw(pool, i));
    if (s == 0) {
      code = kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "alloc string");
    } else {
      const ObjectRef immortal = ctx->gcRecord->memoryAreaSlots[1];
      const uint32_t tag = immortal != 0 ? getWord(immortal, MEMAREA_INDEX) & 0xFF : 0;
      uint32_t* monitorWord = &kelvraGC_words(s)[OBJ_MONITOR_WORD];
      *monitorWord = (*monitorWord & ~0xFFu) | tag;
      code = kelvraCPool_internString(ctx, s, &s);
    }
  }
  ctx->allocationArea = area;
  if (code == VM_OK && s != 0) {
    kelvraGC_setArray32MixRef(ctx, pool, i, s);
    *string = s;
  }
  kelvraGC_releaseLocal(ctx);
  return code;
}

ObjectRef kelvraCPool_getString(ThreadContext* ctx, ObjectRef pool, int32_t i) {
  ObjectRef string = 0;
  const VmErrorCode code = kelvraCPool_resolveString(ctx, pool, i, &string);
  if (code != VM_OK) throwCode(ctx, code);
  return string;
}

// ---- members --------------------------------------------------------------------------------------

ObjectRef kelvraClasses_findMemberByNameAndType(ThreadContext* ctx, ObjectRef first, ObjectRef pool,
                                                int32_t nat) {
  if (first == 0) return 0;
  ObjectRef nameHolder, descriptorHolder;
  int32_t nameIndex, descriptorIndex;
  kelvraCPool_getNameAndType(ctx, pool, nat, &nameHolder, &nameIndex, &descriptorHolder, &descriptorIndex);
  const bool poolNumbers = namePoolMode(pool);
  const ObjectRef methodHandleClass = ctx->vm->wkClass_java_lang_invoke_MethodHandle;
  MemberKey key;
  kelvraClasses_memberKey(ctx, nameHolder, nameIndex, descriptorHolder, descriptorIndex, &key);
  for (ObjectRef m = first; m != 0; m = getWord(m, METHOD_NEXT)) {
    poll(ctx);
    if (poolNumbers && (getWord(m, METHOD_FLAGS) & MEMBER_IN_IMAGE) != 0 &&
        getWord(m, METHOD_DECLARING_CLASS) != methodHandleClass) {
      // Image members of the name-pool mode carry the global NameAndType number itself.
      const uint8_t* at = reinterpret_cast<const uint8_t*>(uint64_t(getWord(m, METHOD_NAME_AND_TYPE)) |
                                                           (uint64_t(getWord(m, METHOD_NAME_AND_TYPE + 1)) << 32));
      if (((at[0] << 8) | at[1]) == nat) return m;
      continue;
    }
    if (kelvraClasses_memberMatchesKey(ctx, m, &key)) return m;
  }
  return 0;
}

ObjectRef kelvraClasses_findDeclaredMethod(ThreadContext* ctx, ObjectRef cls, ObjectRef secondClass,
                                           int32_t nat) {
  return kelvraClasses_findMemberByNameAndType(ctx, getWord(cls, CLASS_METHODS),
                                               getWord(secondClass, CLASS_CPOOL_DATA), nat);
}

ObjectRef kelvraClasses_lookupMember(ThreadContext* ctx, int32_t kind, ObjectRef pool, int32_t nat,
                                     const char* name, const char* descriptor, ObjectRef start,
                                     int32_t* denied) {
  char here;
  if (ctx->nativeStackLimit != nullptr &&
      static_cast<char*>(kelvraMisc_identity(&here)) <= static_cast<char*>(ctx->nativeStackLimit)) {
    return 0;
  }
  const ObjectRef owner = pool != 0 ? kelvraCPool_owner(pool) : 0;
  const int32_t listWord = kind == CPOOL_KIND_FIELD ? CLASS_FIELDS : CLASS_METHODS;
  ObjectRef answer = 0;
  // The first member found is the one resolved: when the accessing class may not use it, the
  // lookup ends there (an illegal access), it does not go on to a superclass's member.
  bool refused = false;
  kelvraGC_saveLocal(ctx, pool);
  kelvraGC_saveLocal(ctx, start);
  for (ObjectRef c = start; c != 0 && answer == 0 && !refused;) {
    poll(ctx);
    kelvraGC_saveLocal(ctx, c);
    const ObjectRef first = getWord(c, listWord);
    const ObjectRef candidate = name != nullptr ? kelvraClasses_findMemberByCName(ctx, first, name, descriptor)
                                                : kelvraClasses_findMemberByNameAndType(ctx, first, pool, nat);
    if (candidate != 0) {
      if (pool == 0 || kelvraClasses_isMemberAccessible(ctx, candidate, owner)) {
        answer = candidate;
      } else {
        refused = true;
      }
    }
    if (answer == 0 && !refused && (kind == CPOOL_KIND_FIELD || kind == CPOOL_KIND_INTERFACE_METHOD)) {
      const ObjectRef classPool = getWord(c, CLASS_CPOOL_DATA);
      const int32_t count = kelvraClasses_numInterfaces(ctx, c);
      for (int32_t j = 0; j < count && answer == 0; j++) {
        ObjectRef iface = 0;
        if (kelvraCPool_resolveClass(ctx, classPool, kelvraClasses_getInterfaceIndex(ctx, c, j), &iface) != VM_OK ||
            iface == 0) {
          kelvraExceptions_clearError(ctx);
          continue;
        }
        answer = kelvraClasses_lookupMember(ctx, kind, pool, nat, name, descriptor, iface, nullptr);
      }
    }
    const ObjectRef next = answer == 0 && !refused ? kelvraClasses_superclassOf(ctx, c) : 0;
    kelvraGC_releaseLocal(ctx);
    c = next;
  }
  if (answer == 0 && !refused && pool != 0 && kind != CPOOL_KIND_FIELD && start != 0) {
    // Last resort: the first method of the start class's method table with that name and type
    // (a method the class has from an interface), under the same access rule.
    const ObjectRef table = getWord(start, CLASS_MT);
    if (table != 0) {
      ObjectRef nameHolder, descriptorHolder;
      int32_t nameIndex, descriptorIndex;
      kelvraCPool_getNameAndType(ctx, pool, nat, &nameHolder, &nameIndex, &descriptorHolder, &descriptorIndex);
      const int32_t k = kelvraClasses_findMemberInArray(ctx, table, nameHolder, nameIndex, descriptorHolder,
                                                        descriptorIndex);
      if (k >= 0) {
        const ObjectRef candidate = kelvraGC_GetRefArray(table, k);
        if (kelvraClasses_isMemberAccessible(ctx, candidate, owner)) answer = candidate;
        else refused = true;
      }
    }
  }
  if (refused && denied != nullptr) *denied = 1;
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  return answer;
}

ObjectRef kelvraClasses_lookupMemberByCName(ThreadContext* ctx, int32_t kind, const char* name,
                                            const char* descriptor, ObjectRef cls) {
  return kelvraClasses_lookupMember(ctx, kind, 0, 0, name, descriptor, cls, nullptr);
}

int32_t kelvraCPool_argumentWords(ThreadContext* ctx, ObjectRef pool, int32_t i) {
  const int32_t value = raw(pool, i);
  if (isPolymorphicForm(pool, value)) {
    const int32_t w = (value >> 20) & 0xF;
    if (w < 15) return w;
  }
  ObjectRef nameHolder, descriptorHolder;
  int32_t nameIndex, descriptorIndex;
  kelvraCPool_getRefNameAndType(ctx, pool, i, &nameHolder, &nameIndex, &descriptorHolder, &descriptorIndex);
  return kelvraClasses_argumentWords(ctx, descriptorHolder, descriptorIndex);
}

VmErrorCode kelvraCPool_resolveMemberRef(ThreadContext* ctx, int32_t kind, ObjectRef pool, int32_t i,
                                         int32_t raw, ObjectRef* member) {
  VmRecord* vm = ctx->vm;
  *member = 0;
  const int32_t hi = int32_t(uint32_t(raw) >> 16);
  const int32_t lo = raw & 0xFFFF;
  if (hi > 0xFEFF && polymorphicAllowed(pool)) {
    *member = vm->polymorphicMethods[hi & 0xF];
    return VM_OK;
  }
  VmErrorCode code = kelvraThreads_checkNativeStack(ctx);
  if (code != VM_OK) return code;

  kelvraGC_saveLocal(ctx, pool);
  const bool preResolved = isPreResolved(pool, hi);
  ObjectRef cls = 0;
  if (preResolved) {
    code = kelvraClasses_loadClass(ctx, loaderOf(pool), 0, -1, hi & 0x7FFF, &cls);
    if (code != VM_OK) kelvraClasses_translateLoadError(ctx, pool, i, &code);
  } else {
    code = kelvraCPool_resolveClass(ctx, pool, hi, &cls);
    if (code != VM_OK) kelvraClasses_translateLoadError(ctx, pool, hi, &code);
  }
  if (code == VM_OK && cls == 0) code = kelvraExceptions_setErrorCMsg(ctx, VM_ERR_CLASS_NOT_FOUND, "unknown class");
  if (code == VM_OK) code = kelvraClasses_checkResolvable(ctx, cls);
  if (code != VM_OK) {
    kelvraGC_releaseLocal(ctx);
    return code;
  }

  kelvraGC_saveLocal(ctx, cls);
  const bool isInterface = (getWord(cls, CLASS_STATE_AND_ACCESS) & ACC_CLASS_INTERFACE) != 0;
  if ((kind == CPOOL_KIND_METHOD && isInterface) || (kind == CPOOL_KIND_INTERFACE_METHOD && !isInterface)) {
    const char* expected = isInterface ? "class" : "interface";
    const char* found = isInterface ? "interface" : "class";
    code = kelvraExceptions_setError(ctx, VM_ERR_INCOMPATIBLE_CLASS_CHANGE,
                                     kelvraMisc_createJavaString(ctx, "Expected %s but found %s %C", expected,
                                                                 found, cls));
  }

  ObjectRef found = 0;
  int32_t denied = 0;
  if (code == VM_OK) {
    if (preResolved) {
      if (kind != CPOOL_KIND_FIELD && kind != CPOOL_KIND_METHOD && kind != CPOOL_KIND_INTERFACE_METHOD) {
        kelvra_haltUnhandledCase();
      }
      found = getWord(cls, kind == CPOOL_KIND_FIELD ? CLASS_FIELDS : CLASS_METHODS);
      for (int32_t k = 0; k < lo && found != 0; k++) {
        poll(ctx);
        found = getWord(found, METHOD_NEXT);
      }
    } else {
      found = kelvraClasses_lookupMember(ctx, kind, pool, lo, nullptr, nullptr, cls, &denied);
    }
    if (found == 0) {
      const ObjectRef owner = kelvraCPool_owner(pool);
      ObjectRef message;
      if (preResolved) {
        message = kelvraMisc_createJavaString(ctx, "%C.#%d needed by '%C'", cls, lo, owner);
      } else {
        ObjectRef nameHolder, descriptorHolder;
        int32_t nameIndex, descriptorIndex;
        kelvraCPool_getNameAndType(ctx, pool, lo, &nameHolder, &nameIndex, &descriptorHolder, &descriptorIndex);
        message = kelvraMisc_createJavaString(ctx, "%C.%U %U needed by '%C'", cls, nameHolder, nameIndex,
                                              descriptorHolder, descriptorIndex, owner);
      }
      code = kelvraExceptions_setError(ctx,
                                       denied ? VM_ERR_ILLEGAL_ACCESS
                                       : kind == CPOOL_KIND_FIELD ? VM_ERR_NO_SUCH_FIELD
                                                                  : VM_ERR_NO_SUCH_METHOD,
                                       message);
    }
  }

  if (code == VM_OK) {
    if (kind == CPOOL_KIND_FIELD || memberArgumentWords(found) != IMAGE_POLYMORPHIC_ARGUMENT_WORDS) {
      kelvraGC_setArray32MixRef(ctx, pool, i, found);
    } else if (polymorphicAllowed(pool)) {
      int32_t k = 0;
      while (k < CPOOL_POLYMORPHIC_METHODS && vm->polymorphicMethods[k] != found) {
        poll(ctx);
        k++;
      }
      if (k < CPOOL_POLYMORPHIC_METHODS) {
        int32_t w = kelvraCPool_argumentWords(ctx, pool, i);
        if (w > 15) w = 15;
        kelvraGC_SetArray32Mix(pool, i, int32_t(0xFF000000u | uint32_t(w) << 20 | uint32_t(k) << 16 | uint32_t(lo)));
      }
    }
    *member = found;
  }
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  return code;
}

VmErrorCode kelvraCPool_resolveMember(ThreadContext* ctx, int32_t kind, ObjectRef pool, int32_t i,
                                      int32_t raw, ObjectRef* member) {
  VmErrorCode code = kelvraCPool_resolveMemberRef(ctx, kind, pool, i, raw, member);
  if (code != VM_OK) return code;
  const ObjectRef declaring = getWord(*member, METHOD_DECLARING_CLASS);
  if (declaring == 0) code = kelvraExceptions_setErrorCMsg(ctx, VM_ERR_CLASS_NOT_FOUND, "unknown class");
  else code = kelvraClasses_checkResolvable(ctx, declaring);
  if (code != VM_OK) *member = 0;
  return code;
}

ObjectRef kelvraCPool_getField(ThreadContext* ctx, ObjectRef pool, int32_t i) {
  if (slotIsReference(ctx, pool, i)) return ObjectRef(raw(pool, i));
  ObjectRef member = 0;
  const VmErrorCode code = kelvraCPool_resolveMember(ctx, CPOOL_KIND_FIELD, pool, i, raw(pool, i), &member);
  if (code != VM_OK) throwCode(ctx, code);
  return member;
}

ObjectRef kelvraCPool_getMethod(ThreadContext* ctx, ObjectRef pool, int32_t i, int32_t isInterface) {
  if (slotIsReference(ctx, pool, i)) return ObjectRef(raw(pool, i));
  ObjectRef member = 0;
  const int32_t kind = isInterface ? CPOOL_KIND_INTERFACE_METHOD : CPOOL_KIND_METHOD;
  const VmErrorCode code = kelvraCPool_resolveMember(ctx, kind, pool, i, raw(pool, i), &member);
  if (code != VM_OK) throwCode(ctx, code);
  return member;
}

ObjectRef kelvraCPool_callSiteMethodType(ThreadContext* ctx, ObjectRef cls, ObjectRef pool, int32_t i) {
  ObjectRef nameHolder, descriptorHolder;
  int32_t nameIndex, descriptorIndex;
  kelvraCPool_getRefNameAndType(ctx, pool, i, &nameHolder, &nameIndex, &descriptorHolder, &descriptorIndex);
  ObjectRef type = 0;
  const VmErrorCode code = kelvraMethodHandles_methodTypeOf(ctx, cls, descriptorHolder, descriptorIndex, &type);
  if (code != VM_OK) throwCode(ctx, code);
  return type;
}

// ---- method types and method handles --------------------------------------------------------------

ObjectRef kelvraCPool_resolveMethodType(ThreadContext* ctx, ObjectRef pool, int32_t i) {
  if (slotIsReference(ctx, pool, i)) return ObjectRef(raw(pool, i));
  kelvraGC_saveLocal(ctx, pool);
  ObjectRef type = 0;
  const VmErrorCode code =
      kelvraMethodHandles_methodTypeOf(ctx, kelvraCPool_owner(pool), pool, raw(pool, i), &type);
  if (code != VM_OK) throwCode(ctx, code);
  if (type != 0) kelvraGC_setArray32MixRef(ctx, pool, i, type);
  kelvraGC_releaseLocal(ctx);
  return type;
}

ObjectRef kelvraCPool_resolveMethodHandle(ThreadContext* ctx, ObjectRef pool, int32_t i) {
  if (slotIsReference(ctx, pool, i)) return ObjectRef(raw(pool, i));
  VmRecord* vm = ctx->vm;
  const int32_t value = raw(pool, i);
  const int32_t kind = value >> 16;
  const int32_t r = value & 0xFFFF;
  if (kind < 1 || kind > 9) kelvra_haltUnhandledCase();
  kelvraGC_saveLocal(ctx, pool);
  ObjectRef member = 0;
  VmErrorCode code;
  const bool isField = kind <= 4;
  if (slotIsReference(ctx, pool, r)) {
    member = ObjectRef(raw(pool, r));
  } else {
    const int32_t memberKind = isField ? int32_t(CPOOL_KIND_FIELD) : kelvraCPool_getTag(ctx, pool, r);
    code = kelvraCPool_resolveMember(ctx, memberKind, pool, r, raw(pool, r), &member);
    if (code != VM_OK) throwCode(ctx, code);
  }
  kelvraGC_saveLocal(ctx, member);
  ObjectRef nameHolder, descriptorHolder;
  int32_t nameIndex, descriptorIndex;
  kelvraClasses_getMemberNameAndType(ctx, member, &nameHolder, &nameIndex, &descriptorHolder, &descriptorIndex);
  if (!isField) {
    const bool isInit = nameIsCString(ctx, nameHolder, nameIndex, "<init>");
    if (kind == 8 && !isInit) {
      throwCode(ctx, kelvraExceptions_setErrorCMsg(ctx, VM_ERR_CLASS_FORMAT, "executable must be <init>"));
    }
    if (kind != 8 && (isInit || nameIsCString(ctx, nameHolder, nameIndex, "<clinit>"))) {
      throwCode(ctx, kelvraExceptions_setErrorCMsg(ctx, VM_ERR_CLASS_FORMAT,
                                                    "executable must not be <init> nor <clinit>"));
    }
  }
  const ObjectRef declaring = getWord(member, METHOD_DECLARING_CLASS);
  const int32_t base = ctx->stackTop;
  pushRef(ctx, kelvraCPool_owner(pool));
  pushValue(ctx, kind);
  pushRef(ctx, declaring);
  const ObjectRef name = kelvraMisc_createJavaString(ctx, "%U", nameHolder, nameIndex);
  if (name == 0) {
    ctx->stackTop = base;
    for (int32_t k = base; k < base + 3; k++) ctx->refTags[k] = 0;
    throwCode(ctx, kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY,
                                                  "failed to alloc Java String for MethodHandle name"));
  }
  pushRef(ctx, name);
  if (!isField && memberArgumentWords(member) == IMAGE_POLYMORPHIC_ARGUMENT_WORDS) {
    ObjectRef ignored;
    int32_t ignoredIndex;
    kelvraCPool_getRefNameAndType(ctx, pool, r, &ignored, &ignoredIndex, &descriptorHolder, &descriptorIndex);
  }
  // A field's type is its class, a method's its MethodType.
  ObjectRef type = 0;
  code = isField ? kelvraMethodHandles_classOfDescriptor(ctx, declaring, descriptorHolder, descriptorIndex, 0, &type)
                 : kelvraMethodHandles_methodTypeOf(ctx, declaring, descriptorHolder, descriptorIndex, &type);
  if (code != VM_OK) {
    for (int32_t k = base; k < ctx->stackTop; k++) ctx->refTags[k] = 0;
    ctx->stackTop = base;
    throwCode(ctx, code);
  }
  pushRef(ctx, type);
  code = kelvraThreads_callStaticChecked(ctx, vm->wkMethod_MethodHandleNatives_linkMethodHandleConstant);
  if (code != VM_OK) throwCode(ctx, code);
  const ObjectRef handle = popRef(ctx);
  if (handle != 0) kelvraGC_setArray32MixRef(ctx, pool, i, handle);
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  return handle;
}

// ---- invokedynamic, patches, ldc ---------------------------------------------------------------------

void kelvraCPool_bootstrapArguments(ThreadContext* ctx, ObjectRef pool, int32_t i, ObjectRef* handle,
                                    ObjectRef* name, ObjectRef* type, ObjectRef* arguments) {
  VmRecord* vm = ctx->vm;
  const uint32_t value = uint32_t(raw(pool, i));
  const int32_t bsm = int32_t(value >> 16);
  const int32_t nat = int32_t(value & 0xFFFF);
  const ObjectRef owner = kelvraCPool_owner(pool);
  const ObjectRef record = kelvraGC_GetRefArray(getWord(owner, CLASS_BOOTSTRAP_METHODS), bsm);
  const int32_t base = ctx->stackTop;
  kelvraGC_saveLocal(ctx, pool);
  kelvraGC_saveLocal(ctx, record);

  *handle = kelvraCPool_resolveMethodHandle(ctx, pool, int32_t(kelvraGC_GetArray16(record, 0)));
  kelvraGC_saveLocal(ctx, *handle);
  ObjectRef nameHolder, descriptorHolder;
  int32_t nameIndex, descriptorIndex;
  kelvraCPool_getNameAndType(ctx, pool, nat, &nameHolder, &nameIndex, &descriptorHolder, &descriptorIndex);
  *name = kelvraMisc_createJavaString(ctx, "%U", nameHolder, nameIndex);
  if (*name == 0) {
    throwCode(ctx, kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY,
                                                  "failed to alloc Java String for MethodHandle name"));
  }
  kelvraGC_saveLocal(ctx, *name);
  *type = 0;
  const VmErrorCode code = kelvraMethodHandles_methodTypeOf(ctx, owner, descriptorHolder, descriptorIndex, type);
  if (code != VM_OK) throwCode(ctx, code);
  kelvraGC_saveLocal(ctx, *type);
  const int32_t count = kelvraGC_arrayLength(record) - 1;
  *arguments = kelvraInterpreter_allocSimpleArray(ctx, count, vm->wkClass_array_java_lang_Object);
  kelvraGC_saveLocal(ctx, *arguments);
  for (int32_t j = 0; j < count; j++) {
    poll(ctx);
    const int32_t tag = kelvraCPool_push(ctx, pool, int32_t(kelvraGC_GetArray16(record, j + 1)));
    ObjectRef box = 0;
    switch (tag) {
      case CPOOL_TAG_INTEGER: box = vm->wkMethod_Integer_valueOf; break;
      case CPOOL_TAG_FLOAT: box = vm->wkMethod_Float_valueOf; break;
      case CPOOL_TAG_LONG: box = vm->wkMethod_Long_valueOf; break;
      case CPOOL_TAG_DOUBLE: box = vm->wkMethod_Double_valueOf; break;
      case CPOOL_TAG_CLASS: case CPOOL_TAG_STRING: case CPOOL_TAG_IMAGE_CLASS:
      case CPOOL_TAG_METHOD_HANDLE: case CPOOL_TAG_METHOD_TYPE: break;
      default: kelvra_haltUnhandledCase();
    }
    if (box != 0) {
      const VmErrorCode boxed = kelvraThreads_callStaticChecked(ctx, box);
      if (boxed != VM_OK) throwCode(ctx, boxed);
    }
    kelvraGC_SetRefArray(ctx, *arguments, j, popRef(ctx));
  }
  // The four results stay registered, the pool and the record do not.
  for (int32_t k = 0; k < 4; k++) ctx->refTags[base + k] = ctx->refTags[base + 2 + k];
  ctx->refTags[base + 4] = 0;
  ctx->refTags[base + 5] = 0;
  ctx->stackTop = base + 4;
}

void kelvraCPool_applyPatches(ThreadContext* ctx, ObjectRef pool, ObjectRef patches) {
  const int32_t n = kelvraGC_arrayLength(patches);
  const int32_t entries = entryCount(pool);
  for (int32_t i = 0; i < n && i < entries; i++) {
    poll(ctx);
    const ObjectRef element = kelvraGC_GetRefArray(patches, i);
    if (element == 0) continue;
    const int32_t tag = kelvraCPool_getTag(ctx, pool, i);
    if (tag != CPOOL_TAG_STRING) {
      kelvra_throwInternalErrMsg(ctx, kelvraMisc_createJavaString(ctx, "CPool patch for tag %d not supported", tag));
    }
    kelvraGC_setArray32MixRef(ctx, pool, i, element);
  }
}

int32_t kelvraCPool_push(ThreadContext* ctx, ObjectRef pool, int32_t i) {
  const int32_t tag = kelvraCPool_getTag(ctx, pool, i);
  switch (tag) {
    case CPOOL_TAG_INTEGER:
    case CPOOL_TAG_FLOAT:
      pushValue(ctx, raw(pool, i));
      break;
    case CPOOL_TAG_LONG:
    case CPOOL_TAG_DOUBLE:
      pushValue(ctx, raw(pool, i + 1));
      pushValue(ctx, raw(pool, i));
      break;
    case CPOOL_TAG_CLASS:
    case CPOOL_TAG_IMAGE_CLASS:
      pushRef(ctx, kelvraCPool_getClassOrThrow(ctx, pool, i));
      break;
    case CPOOL_TAG_STRING:
      pushRef(ctx, kelvraCPool_getString(ctx, pool, i));
      break;
    case CPOOL_TAG_METHOD_HANDLE:
      pushRef(ctx, kelvraCPool_resolveMethodHandle(ctx, pool, i));
      break;
    case CPOOL_TAG_METHOD_TYPE:
      pushRef(ctx, kelvraCPool_resolveMethodType(ctx, pool, i));
      break;
    default:
      kelvra_throwInternalErrMsg(ctx, kelvraMisc_createJavaString(ctx, "%s: illegal constant tag %d\n",
                                                                  "kelvraCPool_push", tag));
  }
  return tag;
}
