// The builder's tables, applied once per class loader: native binding rows, preloaded classes,
// constants, string constants and "pcconst" objects.
#include <cstring>

#include "kelvra_classes.h"
#include "kelvra_exceptions.h"
#include "kelvra_config.h"
#include "kelvra_gc.h"
#include "kelvra_image.h"
#include "kelvra_print.h"
#include "kelvra_utf8.h"
#include "kelvra_vm.h"


namespace {

ClassBootServices& svc = kelvraClasses_bootServices;

constexpr VmErrorCode kErrInitCode = 65;
constexpr int32_t PCCONST_WORDS = 4;

uint32_t* word(ObjectRef r, int32_t n) { return kelvraGC_objectWordAddress(r, n); }

// A cursor over a declared list that only moves forward: the record at `index` (position in the
// list), strictly after the last one bound. A record that names an index at or below the last
// one bound, or past the end of the list, is refused: it would bind a member twice and leave
// another one unbound.
struct Cursor {
  ObjectRef member;
  int32_t index;
  int32_t lastBound;
};

VmErrorCode advance(ThreadContext* ctx, ObjectRef cls, Cursor* c, int32_t wanted, int32_t method, ObjectRef* out) {
  if (wanted > c->lastBound) {
    while (c->member != 0 && c->index < wanted) {
      c->member = *word(c->member, method ? int32_t(METHOD_NEXT) : int32_t(FIELD_NEXT));
      c->index++;
    }
    if (c->member != 0 && c->index == wanted) {
      c->lastBound = wanted;
      *out = c->member;
      return VM_OK;
    }
  }
  kelvraGC_saveLocal(ctx, cls);
  ObjectRef message = svc.kelvraMisc_createJavaString(
      ctx, method ? "%C: native binding names method %d, not after method %d or past the declared methods"
                  : "%C: native binding names field %d, not after field %d or past the declared fields",
      cls, wanted, c->lastBound);
  kelvraGC_releaseLocal(ctx);
  return svc.kelvraExceptions_setError(ctx, method ? VM_ERR_NO_SUCH_METHOD : VM_ERR_NO_SUCH_FIELD, message);
}

bool loaderMatches(int32_t loaderKind, ObjectRef loader) { return (loaderKind == 1) == (loader == 0); }

// A boot row that can wait until its class is read: it names an image class by number and fills
// no class or member slot, so nothing outside the class depends on it before the class exists.
bool bindsOnRead(const ApplicationConfig& config, const NativeBindingRow& row) {
  if ((row.flags & NATIVE_BINDING_BOOT_LOADER) == 0 || row.className != nullptr || row.classSlot != nullptr) {
    return false;
  }
  if (config.classNames == nullptr || row.classNumber < 0 || row.classNumber >= config.classCount) return false;
  for (int32_t i = 0; i < row.recordCount; i++) {
    if (row.records[i].memberSlot != nullptr) return false;
  }
  return true;
}

// The boot loader's class of a row that binds on read when it is loaded already, else 0.
VmErrorCode loadedClassOf(ThreadContext* ctx, const NativeBindingRow& row, ObjectRef* out) {
  const ApplicationConfig& config = ctx->vm->config;
  // The name pool holds every image class's name: looked up there, the name needs no array.
  if (config.classNameIndexes != nullptr) {
    *out = kelvraClasses_findInLoader(ctx, 0, 0, config.classNameIndexes[row.classNumber]);
    return VM_OK;
  }
  const ObjectRef holder = kelvraUTF8_encode(ctx, 0, config.classNames[row.classNumber]);
  if (holder == 0) return svc.kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "alloc string");
  *out = kelvraClasses_findInLoader(ctx, 0, holder, -1);
  return VM_OK;
}

// Indexes the rows that bind on read by class number: for class c, the row numbers from
// index[c] to index[c + 1] (offsets into the list after the classCount + 1 starts), first-pass
// rows first, each pass in table order. Null when memory runs out.
const int32_t* indexRowsByClass(VmRecord* vm) {
  const ApplicationConfig& config = vm->config;
  const auto* rows = static_cast<const NativeBindingRow*>(config.nativeBindings);
  const int32_t classes = config.classCount;
  int64_t bound = 0;
  for (int32_t i = 0; i < config.nativeBindingCount; i++) bound += bindsOnRead(config, rows[i]) ? 1 : 0;
  auto* index = static_cast<int32_t*>(
      kelvraVM_arenaAlloc(&vm->arena, (int64_t(classes) + 1 + bound) * int64_t(sizeof(int32_t)), 0));
  if (index == nullptr) return nullptr;
  int32_t* list = index + classes + 1;
  for (int32_t c = 0; c <= classes; c++) index[c] = 0;
  for (int32_t i = 0; i < config.nativeBindingCount; i++) {
    if (bindsOnRead(config, rows[i])) index[rows[i].classNumber + 1]++;
  }
  for (int32_t c = 0; c < classes; c++) index[c + 1] += index[c];
  // index[c] counts up while the rows of c are placed, ending at the start of c + 1: shift back.
  for (int32_t pass = 0; pass < 2; pass++) {
    for (int32_t i = 0; i < config.nativeBindingCount; i++) {
      const NativeBindingRow& row = rows[i];
      if (((row.flags & NATIVE_BINDING_FIRST_PASS) != 0) != (pass == 0) || !bindsOnRead(config, row)) continue;
      list[index[row.classNumber]++] = i;
    }
  }
  for (int32_t c = classes; c > 0; c--) index[c] = index[c - 1];
  index[0] = 0;
  return index;
}

VmErrorCode bindRows(ThreadContext* ctx, ObjectRef loader) {
  const ApplicationConfig& config = ctx->vm->config;
  const auto* rows = static_cast<const NativeBindingRow*>(config.nativeBindings);
  // From here on a class read by the boot loader gets its rows as it is read (rows of classes read
  // before are applied below), so start-up does not load every class that has natives.
  if (loader == 0 && ctx->vm->bootRowsByClass == nullptr) {
    ctx->vm->bootRowsByClass = indexRowsByClass(ctx->vm);
    if (ctx->vm->bootRowsByClass == nullptr) {
      return svc.kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "native binding index");
    }
  }
  if (loader == 0) ctx->vm->bootNativesBindOnLoad = 1;
  for (int32_t pass = 0; pass < 2; pass++) {
    for (int32_t i = 0; i < config.nativeBindingCount; i++) {
      const NativeBindingRow& row = rows[i];
      const bool firstPass = (row.flags & NATIVE_BINDING_FIRST_PASS) != 0;
      if (firstPass != (pass == 0)) continue;
      if (((row.flags & NATIVE_BINDING_BOOT_LOADER) != 0) != (loader == 0)) continue;
      if (loader == 0 && bindsOnRead(config, row)) {
        ObjectRef loaded = 0;
        VmErrorCode e = loadedClassOf(ctx, row, &loaded);
        if (e == VM_OK && loaded != 0) e = kelvraVM_bindBuilderNatives(ctx, loaded, &row);
        if (e != VM_OK) return e;
        continue;
      }
      ObjectRef holder = 0;
      if (row.className != nullptr) {
        holder = kelvraUTF8_encode(ctx, 0, row.className);
        if (holder == 0) return svc.kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "alloc string");
      }
      ObjectRef cls = 0;
      kelvraGC_saveLocal(ctx, holder);
      VmErrorCode e = svc.kelvraClasses_loadAndLinkClass(ctx, loader, holder, -1,
                                                     row.className != nullptr ? -1 : row.classNumber, &cls);
      kelvraGC_releaseLocal(ctx);
      if (e == VM_OK) e = kelvraVM_bindBuilderNatives(ctx, cls, &row);
      if (e != VM_OK) return e;
    }
  }
  return VM_OK;
}

}  // namespace

VmErrorCode kelvraVM_bindNativesOnRead(ThreadContext* ctx, ObjectRef cls, int32_t classNumber) {
  const VmRecord* vm = ctx->vm;
  const ApplicationConfig& config = vm->config;
  if (vm->bootNativesBindOnLoad == 0 || classNumber < 0 || classNumber >= config.classCount) return VM_OK;
  const auto* rows = static_cast<const NativeBindingRow*>(config.nativeBindings);
  const int32_t* index = vm->bootRowsByClass;
  const int32_t* list = index + config.classCount + 1;
  for (int32_t k = index[classNumber]; k < index[classNumber + 1]; k++) {
    const VmErrorCode e = kelvraVM_bindBuilderNatives(ctx, cls, &rows[list[k]]);
    if (e != VM_OK) return e;
  }
  return VM_OK;
}

VmErrorCode kelvraVM_checkRomClass(ThreadContext* ctx, ObjectRef cls) {
  if (*word(cls, CLASS_STATE_AND_ACCESS) & ACC_CLASS_IN_ROM) return VM_OK;
  const char* kind = *word(cls, CLASS_LOADER) == 0 ? "boot" : "system";
  static constexpr const char* TEXT =
      "Class %C loaded by %s class loader was expected in ROM, but was loaded from another source.";
  kelvraPrint_printErr(ctx, "Class %C loaded by %s class loader was expected in ROM, but was loaded from another source.\n",
                       cls, kind);
  kelvraGC_saveLocal(ctx, cls);
  ObjectRef message = svc.kelvraMisc_createJavaString(ctx, TEXT, cls, kind);
  kelvraGC_releaseLocal(ctx);
  return svc.kelvraExceptions_setError(ctx, VM_ERR_CLASS_REDEFINED, message);
}

void kelvraVM_setNativeEntries(ThreadContext*, ObjectRef method, NativeStackEntry stackEntry,
                               const void* registerEntry) {
  if (stackEntry == nullptr) return;
  const uint64_t s = reinterpret_cast<uint64_t>(stackEntry);
  *word(method, METHOD_CODE_POINTER) = uint32_t(s);
  *word(method, METHOD_CODE_POINTER + 1) = uint32_t(s >> 32);
  if (registerEntry != nullptr) {
    const uint64_t r = reinterpret_cast<uint64_t>(registerEntry);
    *word(method, METHOD_COMPILED_ENTRY) = uint32_t(r);
    *word(method, METHOD_COMPILED_ENTRY + 1) = uint32_t(r >> 32);
    *word(method, METHOD_FLAGS) |= METHOD_REGISTER_ENTRY_BOUND;
  }
}

VmErrorCode kelvraVM_bindBuilderNatives(ThreadContext* ctx, ObjectRef cls, const NativeBindingRow* row) {
  if (row->classSlot != nullptr) *row->classSlot = cls;
  Cursor methods{*word(cls, CLASS_METHODS), 0, -1};
  Cursor fields{*word(cls, CLASS_FIELDS), 0, -1};
  kelvraGC_saveLocal(ctx, cls);
  VmErrorCode e = VM_OK;
  for (int32_t i = 0; i < row->recordCount && e == VM_OK; i++) {
    const NativeBindingRecord& r = row->records[i];
    const int32_t isMethod = r.kind == NATIVE_BINDING_KIND_METHOD;
    ObjectRef memberRef = 0;
    if (isMethod && r.memberName != nullptr) {
      e = svc.kelvraClasses_findMethodByCName(ctx, cls, r.memberName, r.memberDescriptor, &memberRef);
    } else if (!isMethod && r.memberName != nullptr) {
      e = svc.kelvraClasses_findFieldByCName(ctx, cls, r.memberName, r.memberDescriptor, &memberRef);
    } else if ((e = kelvraVM_checkRomClass(ctx, cls)) == VM_OK) {
      e = advance(ctx, cls, isMethod ? &methods : &fields, r.memberIndex, isMethod, &memberRef);
    }
    if (e != VM_OK) break;
    if (r.memberSlot != nullptr) *r.memberSlot = memberRef;
    if (isMethod) kelvraVM_setNativeEntries(ctx, memberRef, r.stackEntry, r.registerEntry);
  }
  kelvraGC_releaseLocal(ctx);
  return e;
}

VmErrorCode kelvraVM_applyBuilderTables(ThreadContext* ctx, ObjectRef loader) {
  const ApplicationConfig& config = ctx->vm->config;
  if (config.classCount < 1) return VM_OK;
  VmErrorCode e = bindRows(ctx, loader);
  if (e != VM_OK) return e;
  const auto* preload = static_cast<const PreloadEntry*>(config.preloadClasses);
  for (int32_t i = 0; i < config.preloadCount; i++) {
    if (!loaderMatches(preload[i].loaderKind, loader)) continue;
    e = svc.kelvraClasses_loadClassByCName(ctx, loader, preload[i].className, preload[i].classSlot);
    if (e != VM_OK) return e;
  }
  const auto* c64 = static_cast<const Constant64Entry*>(config.constants64);
  for (int32_t i = 0; i < config.constants64Count; i++) {
    const int64_t v = int64_t((uint64_t(uint32_t(c64[i].high)) << 32) | c64[i].low);
    std::memcpy(c64[i].target, &v, sizeof v);
  }
  const auto* c32 = static_cast<const Constant32Entry*>(config.constants32);
  for (int32_t i = 0; i < config.constants32Count; i++) std::memcpy(c32[i].target, &c32[i].value, sizeof(int32_t));
  const auto* strings = static_cast<const StringConstantEntry*>(config.internedStrings);
  for (int32_t i = 0; i < config.internedStringCount; i++) {
    if (!loaderMatches(strings[i].loaderKind, loader)) continue;
    const ObjectRef cls = *strings[i].classSlot;
    if ((e = kelvraVM_checkRomClass(ctx, cls)) != VM_OK) return e;
    e = svc.kelvraCPool_resolveString(ctx, *word(cls, CLASS_CPOOL_DATA), strings[i].constantPoolIndex,
                                  strings[i].stringSlot);
    if (e != VM_OK) return e;
  }
  if (loader == 0) {
    const auto* pc = static_cast<const PcConstantEntry*>(config.pcConstants);
    for (int32_t i = 0; i < config.pcConstantCount; i++) {
      const ObjectRef object = kelvraGC_allocRootObject(ctx, 0, PCCONST_WORDS);
      if (object == 0) return svc.kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "pcconst");
      *pc[i].objectSlot = object;
      *word(object, OBJ_CLASS_WORD) = uint32_t(pc[i].classWord);
    }
  }
  if (kelvra_initCode(ctx, loader) == 0) {
    return svc.kelvraExceptions_setErrorCMsg(ctx, kErrInitCode, "kelvra_initCode failed");
  }
  return VM_OK;
}
