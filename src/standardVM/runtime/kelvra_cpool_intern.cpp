// String interning: one canonical java/lang/String per character sequence, found in the builder's
// global constant-string table, the VM's own interned-string set, or (once the class library has
// taken interning over) through String.intern.
#include "kelvra_classes.h"
#include "kelvra_cpool.h"
#include "kelvra_cpool_internal.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_misc.h"
#include "kelvra_sortedset.h"
#include "kelvra_utf8.h"
#include "kelvra_vm.h"

using namespace kelvraCPoolInternal;

namespace {

// The name-pool number held in entry i of the global constant-string table (big-endian).
int32_t globalStringNumber(VmRecord* vm, int32_t i) {
  const uint8_t* at = vm->config.globalStringConstants + 4 * size_t(i);
  return int32_t((uint32_t(at[0]) << 24) | (uint32_t(at[1]) << 16) | (uint32_t(at[2]) << 8) | at[3]);
}

int32_t globalStringCount(VmRecord* vm) {
  return vm->config.globalStringConstants != nullptr ? vm->config.globalStringConstantCount : 0;
}

}  // namespace

VmErrorCode kelvraCPool_internString(ThreadContext* ctx, ObjectRef string, ObjectRef* interned) {
  VmRecord* vm = ctx->vm;
  *interned = 0;
  kelvraGC_saveLocal(ctx, string);
  kelvraClasses_enterClassLock(ctx);
  ObjectRef found = 0;
  VmErrorCode code = kelvraCPool_findGlobalString(ctx, string, &found);
  if (code != VM_OK || found != 0) {
    kelvraClasses_exitClassLock(ctx);
    *interned = found;
  } else if (vm->vmInternsStrings != 0) {
    ObjectRef element = string;
    code = kelvraSortedSet_findOrInsert(ctx, &element, vm->internedStrings);
    *interned = code == VM_OK ? element : 0;
    kelvraClasses_exitClassLock(ctx);
  } else {
    kelvraClasses_exitClassLock(ctx);
    if (vm->wkMethod_String_intern == 0) {
      // Neither the VM's set nor the Java side exists yet: nothing can be canonical but the string.
      *interned = string;
    } else {
      pushRef(ctx, string);
      code = kelvraClasses_callMethod(ctx, vm->wkMethod_String_intern);
      if (code == VM_OK) *interned = popRef(ctx);
    }
  }
  kelvraGC_releaseLocal(ctx);
  return code;
}

VmErrorCode kelvraCPool_internCString(ThreadContext* ctx, const char* text, ObjectRef* interned) {
  *interned = 0;
  // The text is taken literally, so a '%' in it cannot read a missing argument.
  const ObjectRef string = kelvraMisc_createJavaString(ctx, "%s", text);
  if (string == 0) {
    return kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "kelvraCPool_internCString");
  }
  return kelvraCPool_internString(ctx, string, interned);
}

VmErrorCode kelvraCPool_findInternedSystemString(ThreadContext* ctx, ObjectRef string, ObjectRef* interned) {
  VmRecord* vm = ctx->vm;
  *interned = 0;
  kelvraGC_saveLocal(ctx, string);
  kelvraClasses_enterClassLock(ctx);
  vm->vmInternsStrings = 0;
  ObjectRef found = 0;
  VmErrorCode code = kelvraCPool_findGlobalString(ctx, string, &found);
  if (code == VM_OK && found == 0 && vm->internedStrings != 0) {
    found = kelvraUTF8_findInSetLocked(ctx, string, vm->internedStrings);
  }
  *interned = code == VM_OK ? found : 0;
  kelvraClasses_exitClassLock(ctx);
  kelvraGC_releaseLocal(ctx);
  return code;
}

VmErrorCode kelvraCPool_findGlobalString(ThreadContext* ctx, ObjectRef string, ObjectRef* found) {
  VmRecord* vm = ctx->vm;
  *found = 0;
  int32_t lo = 0;
  int32_t hi = globalStringCount(vm) - 1;
  while (lo <= hi) {
    kelvraGC_pollSyncPoint(ctx);
    const int32_t mid = lo + (hi - lo) / 2;
    // The name against the string: negative when the string orders after the name.
    const int32_t order = kelvraClasses_compareNameToChars(ctx, 0, globalStringNumber(vm, mid), string);
    if (order < 0) lo = mid + 1;
    else if (order > 0) hi = mid - 1;
    else return kelvraCPool_getGlobalString(ctx, mid, found);
  }
  return VM_OK;
}

VmErrorCode kelvraCPool_getGlobalString(ThreadContext* ctx, int32_t i, ObjectRef* string) {
  VmRecord* vm = ctx->vm;
  *string = 0;
  const ObjectRef slots = vm->globalStringSlots;
  if (slots == 0 || i < 0 || i >= kelvraGC_arrayLength(slots)) {
    return kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "Global CPool Strings");
  }
  ObjectRef value = kelvraGC_GetRefArray(slots, i);
  VmErrorCode code = VM_OK;
  if (value == 0) {
    kelvraClasses_enterClassLock(ctx);
    value = kelvraGC_GetRefArray(slots, i);
    if (value == 0) {
      value = kelvraUTF8_toJavaString(ctx, 0, globalStringNumber(vm, i));
      if (value == 0) code = kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "Global CPool Strings");
      else kelvraGC_SetRefArray(ctx, slots, i, value);
    }
    kelvraClasses_exitClassLock(ctx);
  }
  *string = value;
  return code;
}

VmErrorCode kelvraCPool_initGlobalStrings(ThreadContext* ctx) {
  VmRecord* vm = ctx->vm;
  const ObjectRef slots = kelvraGC_allocRefArray(ctx, globalStringCount(vm));
  if (slots == 0 || kelvraGC_addToRoots(ctx, slots) == 0) {
    return kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "Global CPool Strings");
  }
  vm->globalStringSlots = slots;
  const uint8_t* pool = vm->config.namePoolBytes;
  if (pool == nullptr) return VM_OK;
  // The name-pool group index: the byte offset of every fourth name, in contiguous blocks.
  const int32_t names = vm->config.namePoolNameCount;
  const ObjectRef groups = kelvraGC_allocArray32(ctx, (names + 3) / 4);
  if (groups == 0 || kelvraGC_arrayDepth(groups) != 0 || kelvraGC_addToRoots(ctx, groups) == 0) {
    return kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "Global CPool Strings");
  }
  int32_t offset = 0;
  for (int32_t name = 0; name < names; name++) {
    if ((name & 3) == 0) kelvraGC_SetArray32(groups, name / 4, offset);
    const int32_t l = pool[offset];
    offset += l == 255 ? 3 + ((pool[offset + 1] << 8) | pool[offset + 2]) : l >= 128 ? 2 + (l - 128) : 1 + l;
  }
  vm->namePoolGroups = groups;
  return VM_OK;
}
