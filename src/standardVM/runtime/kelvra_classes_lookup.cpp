// Classes by name: the class sets of the class loaders and their two name comparisons, the class
// lookup table of the image classes, the loader-side queries, the search of members by name and
// descriptor, and the small descriptor operations these searches use.
#include "kelvra_classes.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_misc.h"
#include "kelvra_monitor.h"
#include "kelvra_print.h"
#include "kelvra_sortedset.h"
#include "kelvra_utf8.h"
#include "kelvra_vm.h"

namespace {

// VM error codes recorded here (the engine's table gives their texts and exceptions).
constexpr VmErrorCode ERR_NO_CLASS_ARRAY_CLASS = 65;


inline void poll(ThreadContext* ctx) {
  if (KELVRA_UNLIKELY(ctx->state != 0)) kelvraScheduler_syncPointFull(ctx);
}

inline uint32_t word(ObjectRef record, int32_t n) { return kelvraGC_getObjectWord(record, n); }

struct MemberName {
  ObjectRef nameHolder;
  int32_t nameIndex;
  ObjectRef descHolder;
  int32_t descIndex;
};
MemberName memberName(ThreadContext* ctx, ObjectRef member) {
  MemberName m{};
  kelvraClasses_getMemberNameAndType(ctx, member, &m.nameHolder, &m.nameIndex, &m.descHolder, &m.descIndex);
  return m;
}

// The argument-word count of a member is -1 (a signature-polymorphic method).
bool isSignaturePolymorphic(ObjectRef member) {
  if (word(member, METHOD_FLAGS) & MEMBER_IN_IMAGE) {
    const uint8_t* p;
    uint64_t v = uint64_t(word(member, METHOD_NAME_AND_TYPE)) |
                 (uint64_t(word(member, METHOD_NAME_AND_TYPE + 1)) << 32);
    p = reinterpret_cast<const uint8_t*>(v) + 2;   // past the NameAndType u2
    if (p[0] == 0x80 && p[1] == 0x7F) return true;
    return p[0] >= 0xE0 && p[1] == 0xFF && p[2] == 0xFF && p[3] == 0xFF && p[4] == 0xFF;
  }
  // Other members keep their argument words in the high half of word 11, which only records of
  // 18 words and more have (they reach word 13).
  if (kelvraGC_hasFieldAt(member, METHOD_EXCEPTION_TABLE) == 0) return false;
  return int16_t(word(member, METHOD_ARGS_AND_LOCALS) >> 16) == -1;
}

}  // namespace

// ---- name comparisons --------------------------------------------------------------------------

int32_t kelvraClasses_compareClassNames(ThreadContext* ctx, ObjectRef a, ObjectRef b) {
  if (a == b) return 0;
  ObjectRef ha, hb;
  int32_t ia, ib;
  kelvraClasses_getClassName(a, &ha, &ia);
  kelvraClasses_getClassName(b, &hb, &ib);
  return kelvraUTF8_compare(ctx, ha, ia, hb, ib);
}

int32_t kelvraClasses_compareNameToClass(ThreadContext* ctx, int32_t nameHolder, int32_t nameIndex,
                                         ObjectRef classRecord) {
  ObjectRef h;
  int32_t i;
  kelvraClasses_getClassName(classRecord, &h, &i);
  return kelvraUTF8_compare(ctx, ObjectRef(nameHolder), nameIndex, h, i);
}

int32_t kelvraClasses_compareCharArrays(ThreadContext* ctx, ObjectRef a, ObjectRef b) {
  const int32_t la = kelvraGC_arrayLength(a);
  const int32_t lb = kelvraGC_arrayLength(b);
  if (la != lb) return la - lb;
  for (int32_t i = 0; i < la; i++) {
    poll(ctx);
    const int32_t ca = int32_t(kelvraGC_GetArray16(a, i));
    const int32_t cb = int32_t(kelvraGC_GetArray16(b, i));
    if (ca != cb) return ca - cb;
  }
  return 0;
}

namespace {

// Decodes the name's bytes into UTF-16 characters as they come (no validation).
struct CharDecoder {
  int32_t pending = 0;     // bytes still to come of the current sequence
  uint32_t value = 0;
  int32_t count = 0;       // characters completed
  // Calls back with each completed character.
  template <typename F>
  void feed(int32_t byte, F&& onChar) {
    if (pending > 0) {
      value = (value << 6) | uint32_t(byte & 0x3F);
      if (--pending == 0) {
        onChar(uint16_t(value));
        count++;
      }
      return;
    }
    if (byte < 0x80) {
      onChar(uint16_t(byte));
      count++;
    } else if ((byte & 0xE0) == 0xC0) {
      value = uint32_t(byte & 0x1F);
      pending = 1;
    } else {
      value = uint32_t(byte & 0x0F);
      pending = 2;
    }
  }
};

struct NameCharsState {
  CharDecoder decoder;
  ObjectRef chars;
  int32_t length;
  int32_t result;          // first difference, 0 while equal
};

int32_t compareNameCharsByte(ThreadContext*, void* state, int32_t byte) {
  auto* s = static_cast<NameCharsState*>(state);
  s->decoder.feed(byte, [s](uint16_t c) {
    const int32_t i = s->decoder.count;
    if (s->result == 0 && i < s->length) {
      const int32_t d = int32_t(c) - int32_t(kelvraGC_GetArray16(s->chars, i));
      if (d != 0) s->result = d;
    }
  });
  return 1;
}

}  // namespace

int32_t kelvraClasses_compareNameToChars(ThreadContext* ctx, int32_t nameHolder, int32_t nameIndex,
                                         ObjectRef chars) {
  NameCharsState s{};
  s.chars = chars;
  s.length = kelvraGC_arrayLength(chars);
  kelvraUTF8_forEachByte(ctx, ObjectRef(nameHolder), nameIndex, 0, compareNameCharsByte, &s);
  const int32_t n = s.decoder.count + (s.decoder.pending > 0 ? 1 : 0);
  if (n != s.length) return n - s.length;
  return s.result;
}

// ---- class sets --------------------------------------------------------------------------------

ObjectRef kelvraClasses_loaderClassSet(ThreadContext* ctx, ObjectRef loader) {
  ObjectRef field = ctx->vm->wkField_ClassLoader_loadedClasses_psArray;
  if (field == 0) return 0;
  const int32_t offset = int32_t(word(field, FIELD_OFFSET_OR_VALUE));
  return ObjectRef(word(loader, offset / 4));
}

ObjectRef kelvraClasses_classTableOf(ThreadContext* ctx, ObjectRef loader) {
  return loader == 0 ? ctx->vm->bootClassSet : kelvraClasses_loaderClassSet(ctx, loader);
}

namespace {
// The probe of a class-set search: the sought name, located once, against a class's name.
int32_t compareKeyToClass(ThreadContext* ctx, const void* key, ObjectRef classRecord) {
  ObjectRef h;
  int32_t i;
  kelvraClasses_getClassName(classRecord, &h, &i);
  return kelvraUTF8_compareKey(ctx, static_cast<const Utf8Key*>(key), h, i);
}
}  // namespace

namespace {
// The boot class lookup's cache slot and filter bit of a name's hash: the slot from its high bits,
// the bit from its low bits.
constexpr int32_t kCacheBits = 9;
constexpr uint32_t kFilterBits = sizeof(VmRecord::bootClassFilter) * 8;
static_assert(sizeof(VmRecord::bootClassCache) / sizeof(ObjectRef) == 1u << kCacheBits);
static_assert((kFilterBits & (kFilterBits - 1)) == 0);
inline ObjectRef* cacheSlot(VmRecord* vm, uint32_t hash) { return &vm->bootClassCache[hash >> (32 - kCacheBits)]; }
inline uint64_t* filterWord(VmRecord* vm, uint32_t hash) { return &vm->bootClassFilter[(hash & (kFilterBits - 1)) >> 6]; }
inline uint64_t filterBit(uint32_t hash) { return uint64_t(1) << (hash & 63); }
}  // namespace

ObjectRef kelvraClasses_findInLoader(ThreadContext* ctx, ObjectRef loader, ObjectRef nameHolder,
                                     int32_t nameIndex) {
  ObjectRef set = kelvraClasses_classTableOf(ctx, loader);
  if (set == 0) return 0;
  VmRecord* vm = ctx->vm;
  Utf8Key key;
  kelvraUTF8_key(vm, nameHolder, nameIndex, &key);
  // The boot loader has no class of a name whose filter bit is clear, and a boot class found
  // before is taken from the cache once its name is seen to match.
  ObjectRef* slot = nullptr;
  if (loader == 0) {
    const uint32_t hash = kelvraUTF8_hash(&key);
    if ((*filterWord(vm, hash) & filterBit(hash)) == 0) return 0;
    slot = cacheSlot(vm, hash);
    const ObjectRef cached = __atomic_load_n(slot, __ATOMIC_RELAXED);
    if (cached != 0 && compareKeyToClass(ctx, &key, cached) == 0) return cached;
  }
  kelvraGC_saveLocal(ctx, set);
  kelvraMonitor_enterHaltOnError(ctx, set);
  // The set is searched by the order of its own comparator, which is the names' byte order here.
  // The name is located again: entering the monitor may have waited.
  kelvraUTF8_key(vm, nameHolder, nameIndex, &key);
  ObjectRef found = kelvraSortedSet_findWithProbe(ctx, compareKeyToClass, &key, set);
  kelvraMonitor_exitHaltOnError(ctx, set);
  kelvraGC_releaseLocal(ctx);
  if (found != 0 && slot != nullptr) __atomic_store_n(slot, found, __ATOMIC_RELAXED);
  return found;
}

ObjectRef kelvraClasses_lookupByClassNumber(ThreadContext* ctx, ObjectRef loader, int32_t classNumber) {
  ObjectRef table = ctx->vm->classLookupTable;
  if (classNumber < 0 || table == 0 || classNumber >= kelvraGC_arrayLength(table)) return 0;
  ObjectRef cls = kelvraGC_GetRefArray(table, classNumber);
  if (cls == 0 || ObjectRef(word(cls, CLASS_LOADER)) != loader) return 0;
  return cls;
}

VmErrorCode kelvraClasses_registerClass(ThreadContext* ctx, ObjectRef classRecord, ObjectRef loader) {
  ObjectRef set = kelvraClasses_classTableOf(ctx, loader);
  ObjectRef canonical = classRecord;
  kelvraGC_saveLocal(ctx, classRecord);
  VmErrorCode rc;
  if (loader == 0) {
    // A name whose filter bit is clear is new to the boot loader: the class goes in without a
    // search. The bit is read and set under the set's lock.
    ObjectRef holder;
    int32_t index;
    kelvraClasses_getClassName(classRecord, &holder, &index);
    Utf8Key key;
    kelvraUTF8_key(ctx->vm, holder, index, &key);
    const uint32_t hash = kelvraUTF8_hash(&key);
    uint64_t* const filter = filterWord(ctx->vm, hash);
    kelvraGC_saveLocal(ctx, set);
    rc = kelvraClasses_lockObject(ctx, set);
    if (rc == VM_OK) {
      rc = (*filter & filterBit(hash)) == 0 ? kelvraSortedSet_insert(ctx, classRecord, set)
                                            : kelvraSortedSet_findOrInsert(ctx, &canonical, set);
      if (rc == VM_OK) *filter |= filterBit(hash);
      const VmErrorCode unlock = kelvraClasses_unlockObject(ctx, set);
      if (unlock != VM_OK) rc = unlock;
    }
    kelvraGC_releaseLocal(ctx);
  } else {
    rc = kelvraSortedSet_intern(ctx, &canonical, set);
  }
  if (rc == VM_OK && canonical != classRecord) {
    rc = kelvraExceptions_setError(ctx, VM_ERR_CLASS_REDEFINED,
                                   kelvraMisc_createJavaString(ctx, "class '%C' redefined.", classRecord));
  } else if (rc == VM_OK && loader == 0 &&
             (word(classRecord, CLASS_STATE_AND_ACCESS) & ACC_CLASS_OF_BOOTLOADER) != 0) {
    rc = kelvraClasses_recordBootPackage(ctx, classRecord);
  }
  kelvraGC_releaseLocal(ctx);
  return rc;
}

ObjectRef kelvraClasses_findLoadedClass(ThreadContext* ctx, ObjectRef loader, ObjectRef name) {
  kelvraMisc_enterVM(ctx);
  ObjectRef found = 0;
  ObjectRef bytes = kelvraUTF8_encodeChars(ctx, 1, name, nullptr);
  if (bytes != 0) found = kelvraClasses_findInLoader(ctx, loader, bytes, -1);
  kelvraMisc_leaveVM(ctx);
  return found;
}

namespace {
struct CopyState {
  ObjectRef array;
  int32_t next;
};
void copyClass(ThreadContext* ctx, void* argument, ObjectRef element) {
  auto* s = static_cast<CopyState*>(argument);
  if (s->next < kelvraGC_arrayLength(s->array)) kelvraGC_SetRefArray(ctx, s->array, s->next++, element);
}
}  // namespace

VmErrorCode kelvraClasses_getLoadedClasses(ThreadContext* ctx, ObjectRef loader, ObjectRef* out) {
  *out = 0;
  ObjectRef elementClass = ctx->vm->wkClass_java_lang_Class;
  ObjectRef arrayClass = elementClass == 0 ? 0 : kelvraClasses_getArrayClass(ctx, elementClass, 1);
  if (arrayClass == 0) return ERR_NO_CLASS_ARRAY_CLASS;
  ObjectRef set = kelvraClasses_classTableOf(ctx, loader);
  kelvraGC_saveLocal(ctx, set);
  kelvraGC_saveLocal(ctx, arrayClass);
  VmErrorCode rc = kelvraClasses_lockObject(ctx, set);
  if (rc == VM_OK) {
    ObjectRef array = kelvraInterpreter_allocSimpleArrayNoThrow(ctx, kelvraSortedSet_size(ctx, set), arrayClass);
    if (array == 0) {
      rc = VM_ERR_OUT_OF_MEMORY;
    } else {
      ctx->noPreemptCount++;
      CopyState s{array, 0};
      kelvraSortedSet_forEach(ctx, set, copyClass, &s);
      ctx->noPreemptCount--;
      *out = array;
    }
    rc = kelvraClasses_unlockObject(ctx, set, rc);
  }
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  return rc;
}

ObjectRef kelvraClasses_createRootSet(ThreadContext* ctx, SortedSetComparator comparator,
                                      SortedSetKeyComparator keyComparator) {
  ObjectRef set = kelvraSortedSet_create(ctx, comparator, keyComparator);
  if (set == 0) return 0;
  kelvraGC_saveLocal(ctx, set);
  kelvraMonitor_initObjectMonitor(ctx, set);
  ObjectRef root = kelvraGC_addToRoots(ctx, set);
  kelvraGC_releaseLocal(ctx);
  return root == 0 ? 0 : set;
}

// ---- members ------------------------------------------------------------------------------------

void kelvraClasses_memberKey(ThreadContext* ctx, ObjectRef nameHolder, int32_t nameIndex, ObjectRef descHolder,
                             int32_t descIndex, MemberKey* key) {
  kelvraUTF8_key(ctx->vm, nameHolder, nameIndex, &key->name);
  kelvraUTF8_key(ctx->vm, descHolder, descIndex, &key->descriptor);
  key->methodDescriptor = kelvraUTF8_length(ctx->vm, descHolder, descIndex) >= 1 &&
                          kelvraUTF8_byteAt(ctx->vm, descHolder, descIndex, 0) == '(';
}

int32_t kelvraClasses_memberMatchesKey(ThreadContext* ctx, ObjectRef member, const MemberKey* key) {
  MemberName m = memberName(ctx, member);
  if (!kelvraUTF8_equalsKey(ctx, &key->name, m.nameHolder, m.nameIndex)) return 0;
  if (kelvraUTF8_equalsKey(ctx, &key->descriptor, m.descHolder, m.descIndex)) return 1;
  if (!key->methodDescriptor) return 0;
  return isSignaturePolymorphic(member) ? 1 : 0;
}

int32_t kelvraClasses_memberMatches(ThreadContext* ctx, ObjectRef member, ObjectRef nameHolder,
                                    int32_t nameIndex, ObjectRef descHolder, int32_t descIndex) {
  MemberKey key;
  kelvraClasses_memberKey(ctx, nameHolder, nameIndex, descHolder, descIndex, &key);
  return kelvraClasses_memberMatchesKey(ctx, member, &key);
}

ObjectRef kelvraClasses_findMemberInList(ThreadContext* ctx, ObjectRef first, ObjectRef nameHolder,
                                         int32_t nameIndex, ObjectRef descHolder, int32_t descIndex) {
  MemberKey key;
  kelvraClasses_memberKey(ctx, nameHolder, nameIndex, descHolder, descIndex, &key);
  for (ObjectRef m = first; m != 0; m = ObjectRef(word(m, METHOD_NEXT))) {
    poll(ctx);
    if (kelvraClasses_memberMatchesKey(ctx, m, &key)) return m;
  }
  return 0;
}

int32_t kelvraClasses_findMemberInArray(ThreadContext* ctx, ObjectRef array, ObjectRef nameHolder,
                                        int32_t nameIndex, ObjectRef descHolder, int32_t descIndex) {
  if (array == 0) return -1;
  MemberKey key;
  kelvraClasses_memberKey(ctx, nameHolder, nameIndex, descHolder, descIndex, &key);
  const int32_t n = kelvraGC_arrayLength(array);
  for (int32_t i = 0; i < n; i++) {
    poll(ctx);
    ObjectRef m = kelvraGC_GetRefArray(array, i);
    if (m != 0 && kelvraClasses_memberMatchesKey(ctx, m, &key)) return i;
  }
  return -1;
}

int32_t kelvraClasses_compareMembers(ThreadContext* ctx, ObjectRef a, ObjectRef b) {
  MemberName ma = memberName(ctx, a);
  MemberName mb = memberName(ctx, b);
  const int32_t c = kelvraUTF8_compare(ctx, ma.nameHolder, ma.nameIndex, mb.nameHolder, mb.nameIndex);
  if (c != 0) return c;
  return kelvraUTF8_compare(ctx, ma.descHolder, ma.descIndex, mb.descHolder, mb.descIndex);
}

int32_t kelvraClasses_memberEqualsCName(ThreadContext* ctx, ObjectRef member, const char* name,
                                        const char* descriptor) {
  MemberName m = memberName(ctx, member);
  return kelvraUTF8_compareCString(ctx, m.nameHolder, m.nameIndex, name) == 0 &&
                 kelvraUTF8_compareCString(ctx, m.descHolder, m.descIndex, descriptor) == 0
             ? 1
             : 0;
}

ObjectRef kelvraClasses_findMemberByCName(ThreadContext* ctx, ObjectRef first, const char* name,
                                          const char* descriptor) {
  for (ObjectRef m = first; m != 0; m = ObjectRef(word(m, METHOD_NEXT))) {
    poll(ctx);
    if (kelvraClasses_memberEqualsCName(ctx, m, name, descriptor)) return m;
  }
  return 0;
}

VmErrorCode kelvraClasses_findMethodByCName(ThreadContext* ctx, ObjectRef classRecord, const char* name,
                                            const char* descriptor, ObjectRef* out) {
  *out = kelvraClasses_findMemberByCName(ctx, ObjectRef(word(classRecord, CLASS_METHODS)), name, descriptor);
  if (*out != 0) return VM_OK;
  return kelvraExceptions_setError(
      ctx, VM_ERR_NO_SUCH_METHOD, kelvraMisc_createJavaString(ctx, "%C.%s%s", classRecord, name, descriptor));
}

VmErrorCode kelvraClasses_findFieldByCName(ThreadContext* ctx, ObjectRef classRecord, const char* name,
                                           const char* descriptor, ObjectRef* out) {
  *out = kelvraClasses_findMemberByCName(ctx, ObjectRef(word(classRecord, CLASS_FIELDS)), name, descriptor);
  if (*out != 0) return VM_OK;
  return kelvraExceptions_setError(
      ctx, VM_ERR_NO_SUCH_FIELD, kelvraMisc_createJavaString(ctx, "%C.%s %s", classRecord, name, descriptor));
}

int32_t kelvraClasses_isOverloadedNative(ThreadContext* ctx, ObjectRef method) {
  MemberName m = memberName(ctx, method);
  ObjectRef cls = ObjectRef(word(method, METHOD_DECLARING_CLASS));
  for (ObjectRef o = ObjectRef(word(cls, CLASS_METHODS)); o != 0; o = ObjectRef(word(o, METHOD_NEXT))) {
    poll(ctx);
    if (o == method || (word(o, METHOD_FLAGS) & METHOD_ACC_NATIVE) == 0) continue;
    MemberName n = memberName(ctx, o);
    if (kelvraUTF8_equals(ctx, m.nameHolder, m.nameIndex, n.nameHolder, n.nameIndex)) return 1;
  }
  return 0;
}

// ---- descriptors ----------------------------------------------------------------------------------

int32_t kelvraClasses_skipDescriptorType(ThreadContext* ctx, ObjectRef holder, int32_t index,
                                         int32_t position) {
  VmRecord* vm = ctx->vm;
  const int32_t length = kelvraUTF8_length(vm, holder, index);
  int32_t p = position;
  while (p < length && kelvraUTF8_byteAt(vm, holder, index, p) == '[') p++;
  if (p >= length) return p;
  if (kelvraUTF8_byteAt(vm, holder, index, p) == 'L') {
    const int32_t semicolon = kelvraUTF8_indexOf(ctx, holder, index, ';', p);
    return semicolon < 0 ? length : semicolon + 1;
  }
  return p + 1;
}

int32_t kelvraClasses_typeCodeOf(ThreadContext*, int32_t descriptorByte) {
  return kelvraClasses_typeCode(descriptorByte);
}

int32_t kelvraClasses_returnTypeCode(ThreadContext* ctx, ObjectRef method) {
  MemberName m = memberName(ctx, method);
  VmRecord* vm = ctx->vm;
  const int32_t length = kelvraUTF8_length(vm, m.descHolder, m.descIndex);
  int32_t p = 1;
  while (p < length && kelvraUTF8_byteAt(vm, m.descHolder, m.descIndex, p) != ')') {
    poll(ctx);
    p = kelvraClasses_skipDescriptorType(ctx, m.descHolder, m.descIndex, p);
  }
  return kelvraClasses_typeCodeOf(ctx, p + 1 < length ? kelvraUTF8_byteAt(vm, m.descHolder, m.descIndex, p + 1) : 0);
}

const char* kelvraClasses_typeName(int32_t typeCode) {
  static const char* const kNames[] = {nullptr, "void", "<reference>", nullptr, "boolean", "char",
                                       "float", "double", "byte", "short", "int", "long"};
  if (typeCode < 1 || typeCode > TYPE_ID_LONG || kNames[typeCode] == nullptr) kelvra_haltUnhandledCase();
  return kNames[typeCode];
}

// ---- the argument forms other modules call ----------------------------------------------------------

int32_t kelvraClasses_findMemberInArray(ThreadContext* ctx, ObjectRef array, NameRef name, NameRef descriptor) {
  return kelvraClasses_findMemberInArray(ctx, array, name.holder, name.index, descriptor.holder, descriptor.index);
}

ObjectRef kelvraClasses_findMemberInList(ThreadContext* ctx, ObjectRef first, NameRef name, NameRef descriptor) {
  return kelvraClasses_findMemberInList(ctx, first, name.holder, name.index, descriptor.holder, descriptor.index);
}

int32_t kelvraClasses_compareNameToChars(ThreadContext* ctx, ObjectRef nameHolder, int32_t nameIndex,
                                         ObjectRef chars) {
  return kelvraClasses_compareNameToChars(ctx, int32_t(nameHolder), nameIndex, chars);
}
