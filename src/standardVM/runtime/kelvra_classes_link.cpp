// Linking: a loaded class and the not yet linked superclasses and superinterfaces of its loader
// are collected on a link list and worked off in order (finaliser flag, eager resolution, constant
// values of static fields, asynchronously interruptible methods, interface table). Array classes
// are made here from a built-in class file.
#include "kelvra_classes.h"
#include "kelvra_exceptions.h"
#include "kelvra_config.h"
#include "kelvra_cpool.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_threads.h"
#include "kelvra_utf8.h"
#include "kelvra_verifier.h"
#include "kelvra_vm.h"

// The class file every array class is defined from (version 45.0): "$template$" extends
// java/lang/Object implements java/lang/Cloneable, java/io/Serializable; public; no members.
const uint8_t kelvraClasses_arrayTemplate[117] = {
    0xCA, 0xFE, 0xBA, 0xBE, 0x00, 0x00, 0x00, 0x2D, 0x00, 0x09,
    0x01, 0x00, 0x0A, '$', 't', 'e', 'm', 'p', 'l', 'a', 't', 'e', '$',
    0x07, 0x00, 0x01,
    0x01, 0x00, 0x10, 'j', 'a', 'v', 'a', '/', 'l', 'a', 'n', 'g', '/', 'O', 'b', 'j', 'e', 'c', 't',
    0x07, 0x00, 0x03,
    0x01, 0x00, 0x13, 'j', 'a', 'v', 'a', '/', 'l', 'a', 'n', 'g', '/', 'C', 'l', 'o', 'n', 'e', 'a', 'b', 'l', 'e',
    0x07, 0x00, 0x05,
    0x01, 0x00, 0x14, 'j', 'a', 'v', 'a', '/', 'i', 'o', '/', 'S', 'e', 'r', 'i', 'a', 'l', 'i', 'z', 'a', 'b', 'l', 'e',
    0x07, 0x00, 0x07,
    0x00, 0x01, 0x00, 0x02, 0x00, 0x04,
    0x00, 0x02, 0x00, 0x06, 0x00, 0x08,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

namespace {

constexpr int32_t TAG_CLASS = 7;
constexpr int32_t TAG_STRING = 8;
constexpr int32_t TAG_FIELDREF = 9;
constexpr int32_t TAG_INTERFACE_METHODREF = 11;
constexpr int32_t TAG_LONG = 5;
constexpr int32_t TAG_DOUBLE = 6;
constexpr int32_t TAG_IMAGE_CLASS = 13;
constexpr uint32_t FIELD_ACC_STATIC = 0x0008;
constexpr int32_t FIRST_TABLE_SLOTS = 4;
constexpr int32_t TABLE_GROWTH_SLOTS = 8;

inline void poll(ThreadContext* ctx) {
  if (KELVRA_UNLIKELY(ctx->state != 0)) kelvraScheduler_syncPointFull(ctx);
}
inline uint32_t word(ObjectRef record, int32_t n) { return kelvraGC_getObjectWord(record, n); }
inline void setWord(ObjectRef record, int32_t n, uint32_t v) { *kelvraGC_objectWordAddress(record, n) = v; }
inline ObjectRef ref(ObjectRef record, int32_t n) { return ObjectRef(word(record, n)); }
inline uint32_t flags(ObjectRef cls) { return word(cls, CLASS_STATE_AND_ACCESS); }
inline int32_t state(ObjectRef cls) { return kelvraClasses_classState(flags(cls)); }
inline bool isInterface(ObjectRef cls) { return (flags(cls) & ACC_CLASS_INTERFACE) != 0; }

// The descriptor letter of a primitive type code; 0 for references, -1 for void (no arrays).
int32_t primitiveLetter(int32_t typeCode) {
  switch (typeCode) {
    case TYPE_ID_BOOLEAN: return 'Z';
    case TYPE_ID_CHAR: return 'C';
    case TYPE_ID_FLOAT: return 'F';
    case TYPE_ID_DOUBLE: return 'D';
    case TYPE_ID_BYTE: return 'B';
    case TYPE_ID_SHORT: return 'S';
    case TYPE_ID_INT: return 'I';
    case TYPE_ID_LONG: return 'J';
    case TYPE_ID_VOID: return -1;
    default: return 0;
  }
}

// Takes the link list's first class off the list.
ObjectRef popLinkList(LinkContext* link) {
  ObjectRef d = link->head;
  link->head = ref(d, CLASS_IMPLS_OR_LINK_NEXT);
  if (link->head == 0) link->tail = 0;
  setWord(d, CLASS_IMPLS_OR_LINK_NEXT, 0);
  return d;
}

// Fills slots [first, first + n) of `table` (one per declared method of an interface, in the
// order of `methods`, the first of them) with the implementations for class k: for each method the
// last entry of a method table with its name and descriptor, from k up its superclass chain. The
// interface methods' names are located once; each method-table entry's name is located once and
// matched against every method still without an implementation, length first. The names stay
// where they are: their classes, and so their pools, stay reachable while k is linked.
constexpr int32_t kMatchBatch = 32;
VmErrorCode matchImplementations(ThreadContext* ctx, ObjectRef k, ObjectRef methods, int32_t first, int32_t n,
                                 ObjectRef table) {
  MemberKey keys[kMatchBatch];
  int32_t pending[kMatchBatch];
  int32_t open = 0;
  for (ObjectRef m = methods; open < n; m = ref(m, METHOD_NEXT)) {
    ObjectRef nameHolder, descHolder;
    int32_t nameIndex, descIndex;
    kelvraClasses_getMemberNameAndType(ctx, m, &nameHolder, &nameIndex, &descHolder, &descIndex);
    kelvraUTF8_key(ctx->vm, nameHolder, nameIndex, &keys[open].name);
    kelvraUTF8_key(ctx->vm, descHolder, descIndex, &keys[open].descriptor);
    pending[open] = open;
    open++;
  }
  for (ObjectRef cls = k; cls != 0 && open > 0;) {
    const ObjectRef mt = ref(cls, CLASS_MT);
    for (int32_t i = mt != 0 ? kelvraGC_arrayLength(mt) - 1 : -1; i >= 0 && open > 0; i--) {
      const ObjectRef m = kelvraGC_GetRefArray(mt, i);
      if (m == 0) continue;
      ObjectRef nameHolder, descHolder;
      int32_t nameIndex, descIndex;
      kelvraClasses_getMemberNameAndType(ctx, m, &nameHolder, &nameIndex, &descHolder, &descIndex);
      Utf8Key name, descriptor;
      kelvraUTF8_key(ctx->vm, nameHolder, nameIndex, &name);
      bool described = false;
      for (int32_t p = 0; p < open;) {
        const MemberKey& want = keys[pending[p]];
        if (want.name.length == name.length && kelvraUTF8_keysEqual(ctx, &want.name, &name)) {
          if (!described) {
            kelvraUTF8_key(ctx->vm, descHolder, descIndex, &descriptor);
            described = true;
          }
          if (kelvraUTF8_keysEqual(ctx, &want.descriptor, &descriptor)) {
            kelvraGC_SetRefArray(ctx, table, first + pending[p], m);
            pending[p] = pending[--open];
            continue;
          }
        }
        p++;
      }
    }
    if (open == 0) break;
    ObjectRef super;
    VmErrorCode rc = kelvraClasses_getSuperclass(ctx, cls, &super);
    if (rc != VM_OK) return rc;
    cls = super;
  }
  return VM_OK;
}

// The table of interface i for class k: one slot per declared method of i.
VmErrorCode buildMethodTable(ThreadContext* ctx, ObjectRef k, ObjectRef iface, ObjectRef* out) {
  int32_t n = 0;
  for (ObjectRef m = ref(iface, CLASS_METHODS); m != 0; m = ref(m, METHOD_NEXT)) n++;
  ObjectRef table = kelvraGC_allocRefArray(ctx, n);
  if (table == 0) return kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "alloc implements array");
  kelvraGC_saveLocal(ctx, table);
  VmErrorCode rc = VM_OK;
  ObjectRef m = ref(iface, CLASS_METHODS);
  for (int32_t first = 0; first < n && rc == VM_OK; first += kMatchBatch) {
    const int32_t batch = n - first < kMatchBatch ? n - first : kMatchBatch;
    rc = matchImplementations(ctx, k, m, first, batch, table);
    for (int32_t i = 0; i < batch; i++) m = ref(m, METHOD_NEXT);
  }
  kelvraGC_releaseLocal(ctx);
  *out = rc == VM_OK ? table : 0;
  return rc;
}

// Step 2 of adding an interface: finds or makes the pair of iface in k's table and fills it.
VmErrorCode addPair(ThreadContext* ctx, ObjectRef k, ObjectRef iface) {
  ObjectRef table = ref(k, CLASS_IMPLS_OR_LINK_NEXT);
  int32_t pair = -1;
  if (table == 0 || kelvraGC_arrayLength(table) == 0) {
    table = kelvraGC_allocRefArray(ctx, FIRST_TABLE_SLOTS);
    if (table == 0) return kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "realloc implements array");
    kelvraGC_setObjectRefWord(ctx, k, CLASS_IMPLS_OR_LINK_NEXT, table);
    pair = 0;
  } else {
    const int32_t pairs = kelvraGC_arrayLength(table) / 2;
    for (int32_t p = 0; p < pairs; p++) {
      ObjectRef present = kelvraGC_GetRefArray(table, 2 * p);
      if (present == iface) {
        if (kelvraGC_GetRefArray(table, 2 * p + 1) != 0) return VM_OK;
        pair = p;
        break;
      }
      if (present == 0) {
        pair = p;
        break;
      }
    }
    if (pair < 0) {
      const int32_t length = kelvraGC_arrayLength(table);
      ObjectRef grown = kelvraGC_allocRefArray(ctx, length + TABLE_GROWTH_SLOTS);
      if (grown == 0) return kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "realloc implements array");
      for (int32_t i = 0; i < length; i++) kelvraGC_SetRefArray(ctx, grown, i, kelvraGC_GetRefArray(table, i));
      kelvraGC_setObjectRefWord(ctx, k, CLASS_IMPLS_OR_LINK_NEXT, grown);
      table = grown;
      pair = length / 2;
    }
  }
  kelvraGC_SetRefArray(ctx, table, 2 * pair, iface);
  ObjectRef methods = ctx->vm->emptyPlaceholder;
  if (!isInterface(k)) {
    VmErrorCode rc = buildMethodTable(ctx, k, iface, &methods);
    if (rc != VM_OK) return rc;
    table = ref(k, CLASS_IMPLS_OR_LINK_NEXT);   // unchanged: only this thread changes it
  }
  kelvraGC_SetRefArray(ctx, table, 2 * pair + 1, methods);
  return VM_OK;
}

// Step 3 of linking a class: the constant values of its static fields.
VmErrorCode storeConstantValues(ThreadContext* ctx, ObjectRef d) {
  ObjectRef pool = ref(d, CLASS_CPOOL_DATA);
  for (ObjectRef f = ref(d, CLASS_FIELDS); f != 0; f = ref(f, FIELD_NEXT)) {
    poll(ctx);
    const uint32_t fieldFlags = word(f, FIELD_FLAGS);
    const int32_t index = int32_t(word(f, FIELD_OFFSET_OR_VALUE));
    if ((fieldFlags & FIELD_ACC_STATIC) == 0 || index <= 0) continue;
    switch (int32_t(fieldFlags >> FIELD_TYPE_SHIFT)) {
      case TYPE_ID_LONG:
      case TYPE_ID_DOUBLE: {
        int64_t v;
        if (int32_t(fieldFlags >> FIELD_TYPE_SHIFT) == TYPE_ID_LONG) {
          v = kelvraCPool_getLong(ctx, pool, index);
        } else {
          const double dv = kelvraCPool_getDouble(ctx, pool, index);
          __builtin_memcpy(&v, &dv, sizeof v);
        }
        setWord(f, FIELD_OFFSET_OR_VALUE, uint32_t(uint64_t(v)));
        setWord(f, FIELD_OFFSET_OR_VALUE + 1, uint32_t(uint64_t(v) >> 32));
        break;
      }
      case TYPE_ID_REFERENCE: {
        ObjectRef s;
        VmErrorCode rc = kelvraCPool_resolveString(ctx, pool, index, &s);
        if (rc != VM_OK) return rc;
        kelvraGC_setObjectRefWord(ctx, f, FIELD_REFERENCE_VALUE, s);
        break;
      }
      case TYPE_ID_FLOAT: {
        const float v = kelvraCPool_getFloat(ctx, pool, index);
        uint32_t bits;
        __builtin_memcpy(&bits, &v, sizeof bits);
        setWord(f, FIELD_OFFSET_OR_VALUE, bits);
        break;
      }
      default: setWord(f, FIELD_OFFSET_OR_VALUE, uint32_t(kelvraCPool_getInt(ctx, pool, index))); break;
    }
  }
  return VM_OK;
}

// Eager resolution of the whole pool (configurations without lazy resolution).
VmErrorCode resolvePool(ThreadContext* ctx, ObjectRef d, LinkContext* link) {
  ObjectRef pool = ref(d, CLASS_CPOOL_DATA);
  const ApplicationConfig& config = ctx->vm->config;
  // The pool's slot count: the ints before the tag area (n + (n + 5) / 6 ints hold n slots).
  const int32_t ints = kelvraGC_arrayLength(pool);
  int32_t n = (6 * ints) / 7;
  while (n + (n + 5) / 6 < ints) n++;
  while (n > 0 && n + (n + 5) / 6 > ints) n--;
  const bool verify = kelvraVerifier_needsVerification(ctx, d) != 0;
  for (int32_t i = 1; i < n; i++) {
    poll(ctx);
    const int32_t tag = kelvraCPool_getTag(ctx, pool, i);
    VmErrorCode rc = VM_OK;
    if (tag == TAG_CLASS || tag == TAG_IMAGE_CLASS) {
      ObjectRef cls;
      rc = kelvraCPool_resolveClass(ctx, pool, i, &cls);
      if (rc == VM_OK) rc = kelvraClasses_prepareLink(ctx, cls, link);
    } else if (tag == TAG_STRING) {
      if (!config.lazyStringConstants) {
        ObjectRef s;
        rc = kelvraCPool_resolveString(ctx, pool, i, &s);
      }
    } else if (tag >= TAG_FIELDREF && tag <= TAG_INTERFACE_METHODREF) {
      // The verifier reads the class and name-and-type of a member entry, which resolution
      // replaces: the member entries of a class still to be verified resolve on first use.
      if (verify) continue;
      ObjectRef member;
      if (kelvraCPool_resolveMemberRef(ctx, tag, pool, i, kelvraGC_GetArray32Mix(pool, i), &member) != VM_OK) {
        kelvraExceptions_clearError(ctx);
      }
    } else if (tag == TAG_LONG || tag == TAG_DOUBLE) {
      i++;
    }
    if (rc != VM_OK) return rc;
  }
  return VM_OK;
}

constexpr const char* kAsyncInterruptedName = "javax/realtime/AsynchronouslyInterruptedException";

// A declared exception is the AsynchronouslyInterruptedException class.
bool isAsyncInterruptedClass(ThreadContext* ctx, ObjectRef cls) {
  const ObjectRef aie = ctx->vm->wkClass_javax_realtime_AsynchronouslyInterruptedException;
  if (aie == ObjectRef(-1)) {
    ObjectRef h;
    int32_t i;
    kelvraClasses_getClassName(cls, &h, &i);
    return kelvraUTF8_compareCString(ctx, h, i, kAsyncInterruptedName) == 0;
  }
  return cls == aie;
}

// Step 5: flags the methods that may be interrupted asynchronously. A class resolved from a name has
// that name, so only a declared exception named like the AsynchronouslyInterruptedException class is
// resolved: the others are neither loaded nor resolved (the throws clause of a method is not part of
// linking it).
VmErrorCode flagInterruptibleMethods(ThreadContext* ctx, ObjectRef d) {
  if (ctx->vm->wkClass_javax_realtime_AsynchronouslyInterruptedException == 0) return VM_OK;
  const bool application = kelvraClasses_isApplicationLoaded(ctx, d) != 0;
  ObjectRef pool = ref(d, CLASS_CPOOL_DATA);
  ObjectRef cnfe = ctx->vm->wkClass_java_lang_ClassNotFoundException;
  for (ObjectRef m = ref(d, CLASS_METHODS); m != 0; m = ref(m, METHOD_NEXT)) {
    bool interruptible = application;
    VmErrorCode rc = VM_OK;
    const int32_t n = interruptible ? 0 : kelvraClasses_numDeclaredExceptions(ctx, m);
    for (int32_t i = 0; i < n && !interruptible; i++) {
      poll(ctx);
      const int32_t entry = kelvraClasses_getDeclaredException(ctx, m, i);
      ObjectRef nameHolder;
      int32_t nameIndex;
      kelvraCPool_getClassName(ctx, pool, entry, &nameHolder, &nameIndex);
      if (kelvraUTF8_compareCString(ctx, nameHolder, nameIndex, kAsyncInterruptedName) != 0) continue;
      ObjectRef ex;
      rc = kelvraCPool_resolveClass(ctx, pool, entry, &ex);
      if (rc == VM_OK) {
        interruptible = isAsyncInterruptedClass(ctx, ex);
        continue;
      }
      ObjectRef pending = rc == VM_ERR_EXCEPTION_PENDING ? kelvraExceptions_getPending(ctx) : 0;
      if (rc == VM_ERR_CLASS_NOT_FOUND ||
          (pending != 0 && cnfe != 0 && kelvraClasses_compatibleClass(ctx, ref(pending, OBJ_CLASS_WORD), cnfe))) {
        kelvraExceptions_clearError(ctx);
        rc = VM_OK;
        continue;
      }
      break;
    }
    if (interruptible) setWord(m, METHOD_FLAGS, word(m, METHOD_FLAGS) | METHOD_ASYNC_INTERRUPTIBLE);
    if (rc != VM_OK) return rc;
  }
  return VM_OK;
}

// Step 6: the interface table, sharing the superclass's tables where they are equal.
VmErrorCode buildInterfaceTable(ThreadContext* ctx, ObjectRef d) {
  kelvraGC_setObjectRefWord(ctx, d, CLASS_IMPLS_OR_LINK_NEXT, ctx->vm->emptyPlaceholder);
  VmErrorCode rc = kelvraClasses_addInterface(ctx, d, d);
  if (rc != VM_OK) return rc;
  ObjectRef super;
  rc = kelvraClasses_getSuperclass(ctx, d, &super);
  if (rc != VM_OK || super == 0) return rc;
  ObjectRef inherited = ref(super, CLASS_IMPLS_OR_LINK_NEXT);
  if (inherited == 0) return VM_OK;
  ObjectRef own = ref(d, CLASS_IMPLS_OR_LINK_NEXT);
  const int32_t length = kelvraGC_arrayLength(inherited);
  if (length >= 2 && kelvraGC_arrayLength(own) >= length) {
    for (int32_t i = 0; i <= (length - 2) / 2; i++) {
      ObjectRef theirs = kelvraGC_GetRefArray(inherited, 2 * i + 1);
      if (kelvraGC_GetRefArray(own, 2 * i) == kelvraGC_GetRefArray(inherited, 2 * i) &&
          kelvraClasses_refArraysEqual(ctx, kelvraGC_GetRefArray(own, 2 * i + 1), theirs)) {
        kelvraGC_SetRefArray(ctx, own, 2 * i + 1, theirs);
      }
    }
  }
  if (kelvraClasses_refArraysEqual(ctx, own, inherited)) {
    kelvraGC_setObjectRefWord(ctx, d, CLASS_IMPLS_OR_LINK_NEXT, inherited);
  }
  return VM_OK;
}

// The steps of linking one class of the list.
void linkOne(ThreadContext* ctx, ObjectRef d, LinkContext* link) {
  kelvraGC_saveLocal(ctx, d);
  ObjectRef super;
  VmErrorCode rc = kelvraClasses_getSuperclass(ctx, d, &super);
  if (rc == VM_OK && super != 0 && (flags(super) & ACC_HAS_FINALIZER) != 0) {
    kelvraClasses_setAccessFlags(ctx, d, flags(d) | ACC_HAS_FINALIZER);
  }
  ObjectRef elementOrHost = ref(d, CLASS_ELEMENT_OR_HOST);
  if (rc == VM_OK && elementOrHost != 0) rc = kelvraClasses_prepareLink(ctx, elementOrHost, link);
  if (rc == VM_OK && ctx->vm->config.lazyResolution == 0) rc = resolvePool(ctx, d, link);
  if (rc == VM_OK) rc = storeConstantValues(ctx, d);
  if (rc == VM_OK) rc = flagInterruptibleMethods(ctx, d);
  if (rc == VM_OK) rc = buildInterfaceTable(ctx, d);
  const int32_t linked =
      (flags(d) & ACC_CLASS_NO_NEED_TO_INIT) != 0 ? KELVRA_CLASS_STATE_INITIALIZED : KELVRA_CLASS_STATE_LOADED;
  if (rc == VM_OK) {
    kelvraClasses_finishClassState(ctx, d, VM_OK, linked);
  } else {
    kelvraClasses_finishClassState(ctx, d, rc, linked);
    kelvraExceptions_clearError(ctx);
  }
  kelvraGC_releaseLocal(ctx);
}

}  // namespace

// ---- linking ---------------------------------------------------------------------------------------

VmErrorCode kelvraClasses_ensureLinked(ThreadContext* ctx, ObjectRef classRecord) {
  const int32_t s = state(classRecord);
  if (s < KELVRA_CLASS_STATE_LOADING || s > KELVRA_CLASS_STATE_LINKING) return VM_OK;
  kelvraGC_saveLocal(ctx, classRecord);
  ObjectRef lock;
  VmErrorCode rc = kelvraClasses_lockClassForLoading(ctx, classRecord, &lock);
  if (rc == VM_OK) {
    if (state(classRecord) == KELVRA_CLASS_STATE_LOADED_BUT_NOT_LINKED) rc = kelvraClasses_linkClass(ctx, classRecord);
    rc = kelvraClasses_unlockIfLocked(ctx, lock, rc);
  }
  kelvraGC_releaseLocal(ctx);
  return rc;
}

VmErrorCode kelvraClasses_linkClass(ThreadContext* ctx, ObjectRef classRecord) {
  LinkContext link{ref(classRecord, CLASS_LOADER), 0, 0};
  kelvraGC_saveLocal(ctx, classRecord);
  ObjectRef lock;
  VmErrorCode rc = kelvraClasses_lockClassForLoading(ctx, classRecord, &lock);
  if (rc != VM_OK) {
    kelvraGC_releaseLocal(ctx);
    return rc;
  }
  const bool failedBefore = state(classRecord) == KELVRA_CLASS_STATE_ERROR;
  if (state(classRecord) == KELVRA_CLASS_STATE_LOADED_BUT_NOT_LINKED) {
    const ObjectRef area = ctx->allocationArea;
    ctx->allocationArea = 0;
    rc = kelvraClasses_prepareLink(ctx, classRecord, &link);
    if (rc != VM_OK) {
      // The classes collected so far were in state 2: they go back there, so that a later link
      // of any of them starts afresh.
      while (link.head != 0) kelvraClasses_setClassState(ctx, popLinkList(&link), KELVRA_CLASS_STATE_LOADED_BUT_NOT_LINKED);
    }
    while (link.head != 0) linkOne(ctx, popLinkList(&link), &link);
    ctx->allocationArea = area;
  }
  if (rc == VM_OK && (failedBefore || state(classRecord) == KELVRA_CLASS_STATE_ERROR)) {
    rc = kelvraClasses_checkResolvable(ctx, classRecord);
  }
  rc = kelvraClasses_unlockIfLocked(ctx, lock, rc);
  kelvraGC_releaseLocal(ctx);
  return rc;
}

namespace {
// The topmost superclass of the class that the link would collect before it: the last of the
// chain of superclasses of the same loader that are still loaded but not linked (the class
// itself when its superclass is not such a class).
ObjectRef topUncollectedSuperclass(ThreadContext* ctx, ObjectRef classRecord, ObjectRef loader) {
  ObjectRef top = classRecord;
  while (true) {
    poll(ctx);
    ObjectRef super = 0;
    if (kelvraClasses_getSuperclass(ctx, top, &super) != VM_OK) {
      kelvraExceptions_clearError(ctx);
      return top;
    }
    if (super == 0 || ref(super, CLASS_LOADER) != loader || state(super) != KELVRA_CLASS_STATE_LOADED_BUT_NOT_LINKED) {
      return top;
    }
    top = super;
  }
}
}  // namespace

VmErrorCode kelvraClasses_prepareLink(ThreadContext* ctx, ObjectRef classRecord, LinkContext* link) {
  if (ref(classRecord, CLASS_LOADER) != link->loader) {
    VmErrorCode rc = kelvraClasses_ensureLinked(ctx, classRecord);
    if (rc != VM_OK) kelvraClasses_finishClassState(ctx, classRecord, rc, 0);
    return rc;
  }
  if (state(classRecord) != KELVRA_CLASS_STATE_LOADED_BUT_NOT_LINKED) return VM_OK;
  VmErrorCode rc = kelvraThreads_checkNativeStack(ctx);
  if (rc != VM_OK) return rc;
  kelvraGC_saveLocal(ctx, classRecord);
  // A long chain of superclasses is collected from its top down, one class after the other, so
  // that collecting a class does not nest one call per level of its hierarchy.
  for (ObjectRef top = topUncollectedSuperclass(ctx, classRecord, link->loader); top != classRecord && rc == VM_OK;
       top = topUncollectedSuperclass(ctx, classRecord, link->loader)) {
    rc = kelvraClasses_prepareLink(ctx, top, link);
  }
  if (rc != VM_OK) {
    kelvraGC_releaseLocal(ctx);
    return rc;
  }
  kelvraClasses_setClassState(ctx, classRecord, KELVRA_CLASS_STATE_LINKING);
  ObjectRef super;
  rc = kelvraClasses_getSuperclass(ctx, classRecord, &super);
  if (rc == VM_OK && super != 0) rc = kelvraClasses_prepareLink(ctx, super, link);
  ObjectRef pool = ref(classRecord, CLASS_CPOOL_DATA);
  const int32_t n = rc == VM_OK ? kelvraClasses_numInterfaces(ctx, classRecord) : 0;
  for (int32_t i = 0; i < n && rc == VM_OK; i++) {
    ObjectRef iface;
    rc = kelvraCPool_resolveSuperInterface(ctx, pool, kelvraClasses_getInterfaceIndex(ctx, classRecord, i), &iface);
    if (rc == VM_OK) rc = kelvraClasses_prepareLink(ctx, iface, link);
  }
  if (rc != VM_OK) {
    kelvraClasses_finishClassState(ctx, classRecord, rc, 0);
  } else {
    setWord(classRecord, CLASS_IMPLS_OR_LINK_NEXT, 0);
    if (link->tail != 0) {
      kelvraGC_setObjectRefWord(ctx, link->tail, CLASS_IMPLS_OR_LINK_NEXT, classRecord);
    } else {
      link->head = classRecord;
    }
    link->tail = classRecord;
  }
  kelvraGC_releaseLocal(ctx);
  return rc;
}

namespace {
// Adds the direct superinterfaces of `from` (and through them theirs) to the class's table.
VmErrorCode addSuperInterfaces(ThreadContext* ctx, ObjectRef classRecord, ObjectRef from) {
  VmErrorCode rc = VM_OK;
  const int32_t n = kelvraClasses_numInterfaces(ctx, from);
  for (int32_t i = 0; i < n && rc == VM_OK; i++) {
    ObjectRef superInterface;
    rc = kelvraClasses_getInterface(ctx, from, i, 1, &superInterface);
    if (rc == VM_OK) rc = kelvraClasses_addInterface(ctx, classRecord, superInterface);
    poll(ctx);
  }
  return rc;
}

// The interfaces of class c and its superclasses, those of the topmost superclass first. The
// superclass chain is put into an array and worked off in a loop, so that a deep hierarchy does
// not nest one call per level.
VmErrorCode addClassChainInterfaces(ThreadContext* ctx, ObjectRef classRecord, ObjectRef c) {
  int32_t n = 0;
  for (ObjectRef k = c; k != 0; n++) {
    poll(ctx);
    VmErrorCode rc = kelvraClasses_getSuperclass(ctx, k, &k);
    if (rc != VM_OK) return rc;
  }
  const ObjectRef chain = kelvraGC_allocRefArray(ctx, n);
  if (chain == 0) return kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "alloc superclass chain");
  kelvraGC_saveLocal(ctx, chain);
  ObjectRef k = c;
  for (int32_t i = 0; i < n && k != 0; i++) {
    kelvraGC_SetRefArray(ctx, chain, i, k);
    k = kelvraClasses_superclassOf(ctx, k);
  }
  VmErrorCode rc = VM_OK;
  for (int32_t i = n - 1; i >= 0 && rc == VM_OK; i--) {
    const ObjectRef level = kelvraGC_GetRefArray(chain, i);
    if (level != 0) rc = addSuperInterfaces(ctx, classRecord, level);
  }
  kelvraGC_releaseLocal(ctx);
  return rc;
}
}  // namespace

VmErrorCode kelvraClasses_addInterface(ThreadContext* ctx, ObjectRef classRecord, ObjectRef iface) {
  poll(ctx);
  VmErrorCode rc = kelvraThreads_checkNativeStack(ctx);
  if (rc != VM_OK) return rc;
  kelvraGC_saveLocal(ctx, classRecord);
  kelvraGC_saveLocal(ctx, iface);
  if (!isInterface(iface)) {
    rc = addClassChainInterfaces(ctx, classRecord, iface);
  } else {
    if (iface != classRecord || kelvraClasses_numInterfaces(ctx, iface) > 0) rc = addPair(ctx, classRecord, iface);
    ObjectRef super = 0;
    if (rc == VM_OK) rc = kelvraClasses_getSuperclass(ctx, iface, &super);
    if (rc == VM_OK && super != 0) rc = kelvraClasses_addInterface(ctx, classRecord, super);
    if (rc == VM_OK) rc = addSuperInterfaces(ctx, classRecord, iface);
  }
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  return rc;
}

VmErrorCode kelvraClasses_getInterface(ThreadContext* ctx, ObjectRef classRecord, int32_t i, int32_t link,
                                       ObjectRef* out) {
  ObjectRef pool = ref(classRecord, CLASS_CPOOL_DATA);
  const int32_t entry = kelvraClasses_getInterfaceIndex(ctx, classRecord, i);
  VmErrorCode rc = kelvraCPool_resolveSuperInterface(ctx, pool, entry, out);
  if (rc == VM_OK && link && *out != 0 && state(*out) == KELVRA_CLASS_STATE_LOADED_BUT_NOT_LINKED) {
    rc = kelvraClasses_linkClass(ctx, *out);
  }
  if (rc == VM_OK && !isInterface(*out)) {
    rc = kelvraExceptions_setErrorCMsg(ctx, VM_ERR_INCOMPATIBLE_CLASS_CHANGE, "Implementing class");
  }
  if (rc == VM_OK) rc = kelvraClasses_checkClassError(ctx, *out);
  if (rc != VM_OK) {
    *out = 0;
    kelvraClasses_translateLoadError(ctx, pool, entry, &rc);
  }
  return rc;
}

VmErrorCode kelvraClasses_resolveInterfaces(ThreadContext* ctx, ObjectRef classRecord) {
  ObjectRef pool = ref(classRecord, CLASS_CPOOL_DATA);
  const int32_t n = kelvraClasses_numInterfaces(ctx, classRecord);
  for (int32_t i = 0; i < n; i++) {
    ObjectRef iface;
    VmErrorCode rc =
        kelvraCPool_resolveSuperInterface(ctx, pool, kelvraClasses_getInterfaceIndex(ctx, classRecord, i), &iface);
    if (rc != VM_OK) return rc;
  }
  return VM_OK;
}

VmErrorCode kelvraClasses_forEachSuperInterface(ThreadContext* ctx, SuperInterfaceFunction function,
                                                void* argument, ObjectRef classRecord) {
  VmErrorCode rc = kelvraThreads_checkNativeStack(ctx);
  if (rc != VM_OK) return rc;
  if (isInterface(classRecord)) {
    rc = function(ctx, argument, classRecord);
    if (rc != VM_OK) return rc;
  }
  kelvraGC_saveLocal(ctx, classRecord);
  ObjectRef super;
  rc = kelvraClasses_getSuperclass(ctx, classRecord, &super);
  if (rc == VM_OK && super != 0 && isInterface(super)) rc = function(ctx, argument, super);
  const int32_t n = rc == VM_OK ? kelvraClasses_numInterfaces(ctx, classRecord) : 0;
  for (int32_t i = 0; i < n && rc == VM_OK; i++) {
    ObjectRef iface;
    rc = kelvraClasses_getInterface(ctx, classRecord, i, 0, &iface);
    if (rc == VM_OK) rc = kelvraClasses_forEachSuperInterface(ctx, function, argument, iface);
  }
  kelvraGC_releaseLocal(ctx);
  return rc;
}

int32_t kelvraClasses_refArraysEqual(ThreadContext*, ObjectRef a, ObjectRef b) {
  if (a == b) return 1;
  if (a == 0 || b == 0) return 0;
  const int32_t n = kelvraGC_arrayLength(a);
  if (n != kelvraGC_arrayLength(b)) return 0;
  for (int32_t i = 0; i < n; i++) {
    if (kelvraGC_GetRefArray(a, i) != kelvraGC_GetRefArray(b, i)) return 0;
  }
  return 1;
}

// ---- array classes ------------------------------------------------------------------------------------

ObjectRef kelvraClasses_getArrayClass(ThreadContext* ctx, ObjectRef element, int32_t link) {
  ObjectRef array = ref(element, CLASS_ARRAY_OF_CLASS);
  if (array == 0) {
    kelvraGC_saveLocal(ctx, element);
    const ObjectRef area = ctx->allocationArea;
    ctx->allocationArea = 0;
    ObjectRef lock;
    VmErrorCode rc = kelvraClasses_lockClassForLoading(ctx, element, &lock);
    if (rc == VM_OK) {
      ObjectRef name;
      const int32_t letter = primitiveLetter(int32_t(word(element, CLASS_TYPE_CODE)));
      if (letter != 0) {
        // Start-up makes these; should one be missing, its name is "[" and the type's letter.
        name = letter < 0 ? 0 : kelvraGC_allocArray8(ctx, 2);
        if (name != 0) {
          kelvraGC_SetArray8(name, 0, '[');
          kelvraGC_SetArray8(name, 1, uint32_t(letter));
        }
      } else {
        ObjectRef holder;
        int32_t index;
        kelvraClasses_getClassName(element, &holder, &index);
        const int32_t length = kelvraUTF8_length(ctx->vm, holder, index);
        const bool nested = length > 0 && kelvraUTF8_byteAt(ctx->vm, holder, index, 0) == '[';
        name = kelvraGC_allocArray8(ctx, length + (nested ? 1 : 3));
        if (name != 0) {
          kelvraGC_SetArray8(name, 0, '[');
          int32_t p = 1;
          if (!nested) kelvraGC_SetArray8(name, p++, 'L');
          for (int32_t i = 0; i < length; i++) {
            kelvraGC_SetArray8(name, p++, uint32_t(kelvraUTF8_byteAt(ctx->vm, holder, index, i)));
          }
          if (!nested) kelvraGC_SetArray8(name, p, ';');
        }
      }
      if (name != 0) rc = kelvraClasses_createArrayClass(ctx, name, element, &array);
      rc = kelvraClasses_unlockIfLocked(ctx, lock, rc);
      if (name == 0) array = 0;
    }
    if (rc != VM_OK) {
      kelvraExceptions_clearError(ctx);
      array = 0;
    }
    ctx->allocationArea = area;
    kelvraGC_releaseLocal(ctx);
    if (array == 0) return 0;
  }
  if (link && state(array) <= KELVRA_CLASS_STATE_LOADED) {
    kelvraGC_saveLocal(ctx, array);
    VmErrorCode rc = kelvraClasses_linkClass(ctx, array);
    kelvraGC_releaseLocal(ctx);
    if (rc != VM_OK) {
      kelvraExceptions_clearError(ctx);
      return 0;
    }
  }
  return array;
}

ObjectRef kelvraClasses_getArrayOf(ThreadContext* ctx, ObjectRef element) {
  return kelvraClasses_getArrayClass(ctx, element, 1);
}

VmErrorCode kelvraClasses_createArrayClass(ThreadContext* ctx, ObjectRef name, ObjectRef element, ObjectRef* out) {
  *out = ref(element, CLASS_ARRAY_OF_CLASS);
  if (*out != 0) return VM_OK;
  kelvraGC_saveLocal(ctx, name);
  kelvraGC_saveLocal(ctx, element);
  ObjectRef array;
  VmErrorCode rc = kelvraClasses_createClassFromBytes(ctx, kelvraClasses_arrayTemplate,
                                                      int32_t(sizeof kelvraClasses_arrayTemplate),
                                                      ref(element, CLASS_LOADER), &array);
  if (rc == VM_OK) {
    kelvraGC_saveLocal(ctx, array);
    if (name == 0) {
      rc = kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "allocate class name");
    } else {
      kelvraGC_setArray32MixRef(ctx, ref(array, CLASS_CPOOL_DATA), int32_t(word(array, CLASS_THIS_CLASS)), name);
      uint32_t access = (flags(element) & ACC_CLASS_OF_BOOTLOADER) | ACC_KELVRA_ARRAY | ACC_CLASS_NO_NEED_TO_INIT;
      if ((word(element, CLASS_TYPE_CODE) & 15) == TYPE_ID_REFERENCE) access |= ACC_KELVRA_REF_ARRAY;
      setWord(array, CLASS_STATE_AND_ACCESS, (flags(array) & ~CLASS_ACCESS_MASK) | access);
      kelvraGC_setObjectRefWord(ctx, array, CLASS_ELEMENT_OR_HOST, element);
      kelvraClasses_setObjectClass(ctx, array, ctx->vm->wkClass_java_lang_Class,
                                   kelvraClasses_currentAllocationArea(ctx));
      rc = kelvraClasses_registerClass(ctx, array, ref(element, CLASS_LOADER));
      if (rc == VM_OK) {
        // Remembered only once registered: a failed array class is never handed out.
        kelvraGC_setObjectRefWord(ctx, element, CLASS_ARRAY_OF_CLASS, array);
        *out = array;
      } else {
        kelvraClasses_setClassState(ctx, array, KELVRA_CLASS_STATE_ERROR);
      }
    }
    kelvraGC_releaseLocal(ctx);
  }
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  return rc;
}

VmErrorCode kelvraClasses_createArrayClassByCName(ThreadContext* ctx, const char* name, ObjectRef element,
                                                  ObjectRef* out) {
  *out = 0;
  kelvraGC_saveLocal(ctx, element);
  ObjectRef bytes = kelvraUTF8_encode(ctx, 0, name);
  kelvraGC_releaseLocal(ctx);
  if (bytes == 0) return kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "allocate class name");
  return kelvraClasses_createArrayClass(ctx, bytes, element, out);
}

// ---- the argument forms other modules call ----------------------------------------------------------

VmErrorCode kelvraClasses_getInterface(ThreadContext* ctx, ObjectRef classRecord, int32_t i, ObjectRef* out) {
  return kelvraClasses_getInterface(ctx, classRecord, i, 0, out);
}

int32_t kelvraClasses_refArraysEqual(ObjectRef a, ObjectRef b) { return kelvraClasses_refArraysEqual(nullptr, a, b); }
