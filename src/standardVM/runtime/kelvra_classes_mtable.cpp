// Method tables, ancestor displays and default methods: the image's method-table runs, the
// class-file table built by merging the sorted new virtual methods into the sorted superclass
// table, and the completion of a table with the default and abstract methods of the interfaces.
#include <initializer_list>

#include "kelvra_classes.h"
#include "kelvra_config.h"
#include "kelvra_gc.h"
#include "kelvra_print.h"
#include "kelvra_threads.h"
#include "kelvra_vm.h"

using namespace kelvraReading;

namespace {

// Highest slot number the class-file builder hands out: slots 0 to 4094 make 4095 methods, which
// is the figure in the error text.
constexpr int32_t MAX_TABLE_INDEX = 4094;
constexpr uint32_t METHOD_ACC_FINAL = 0x0010;
constexpr uint32_t CLASS_ACC_FINAL = 0x0010;
// Slot of finalize()V, set while building the table of a class that inherits none. Until then it
// is -1, which matches no slot, so no class is marked as having a finalizer.
int32_t gFinalizeSlot = -1;

inline uint32_t tableIndex(ObjectRef m) { return getWord(m, METHOD_FLAGS) >> METHOD_MT_INDEX_SHIFT; }
// The index shares the flags word with the access bits: the bits below the shift are kept and the
// bits above it are replaced. An index stored here therefore belongs to the record, not to a
// table, and one record cannot carry different slots for different classes.
inline void setTableIndex(ObjectRef m, uint32_t index) {
  setWord(m, METHOD_FLAGS, (getWord(m, METHOD_FLAGS) & ((1u << METHOD_MT_INDEX_SHIFT) - 1)) |
                               (index << METHOD_MT_INDEX_SHIFT));
}
inline bool isInterface(ObjectRef cls) { return (getWord(cls, CLASS_STATE_AND_ACCESS) & ACC_CLASS_INTERFACE) != 0; }
inline void addAccess(ObjectRef cls, uint32_t bits) {
  setWord(cls, CLASS_STATE_AND_ACCESS, getWord(cls, CLASS_STATE_AND_ACCESS) | bits);
}

void memberNames(ThreadContext* ctx, ObjectRef m, NameRef* name, NameRef* descriptor) {
  kelvraClasses_getMemberNameAndType(ctx, m, &name->holder, &name->index, &descriptor->holder, &descriptor->index);
}

// Both name and descriptor must match, so an overload such as finalize(int) is not taken for the
// finalizer.
bool isFinalizeMethod(ThreadContext* ctx, ObjectRef m) {
  NameRef name, descriptor;
  memberNames(ctx, m, &name, &descriptor);
  return kelvraUTF8_compareCString(ctx, name.holder, name.index, "finalize") == 0 &&
         kelvraUTF8_compareCString(ctx, descriptor.holder, descriptor.index, "()V") == 0;
}

// Order of methods by name, then descriptor, bytewise.
int32_t compareMethods(ThreadContext* ctx, ObjectRef a, ObjectRef b) {
  NameRef an, ad, bn, bd;
  memberNames(ctx, a, &an, &ad);
  memberNames(ctx, b, &bn, &bd);
  const int32_t c = kelvraUTF8_compare(ctx, an.holder, an.index, bn.holder, bn.index);
  return c != 0 ? c : kelvraUTF8_compare(ctx, ad.holder, ad.index, bd.holder, bd.index);
}

// Sorts elements [0, n) of a reference array of at least 2n slots; the upper half is the buffer.
void sortMethods(ThreadContext* ctx, ObjectRef a, int32_t n) {
  // Bottom-up merge sort: runs of 1, 2, 4 and so on are merged in pairs. With n = 5, width 4
  // merges [0, 4) with [4, 5). For n of 0 or 1 no pass runs.
  for (int32_t width = 1; width < n; width *= 2) {
    for (int32_t lo = 0; lo < n; lo += 2 * width) {
      // Both ends are clamped to n. With n = 5, width = 2 and lo = 4, mid and hi are both 5, so
      // the lone element is just copied to the buffer and back.
      const int32_t mid = lo + width < n ? lo + width : n;
      const int32_t hi = lo + 2 * width < n ? lo + 2 * width : n;
      int32_t i = lo, j = mid, k = n + lo;
      while (i < mid || j < hi) {
        kelvraGC_pollSyncPoint(ctx);
        // On a tie the left element goes first, which keeps the sort stable. Superclass entries
        // with equal name and descriptor thus stay in slot order, and the candidate scan in
        // kelvraClasses_buildMethodTable depends on that.
        if (j >= hi || (i < mid && compareMethods(ctx, kelvraGC_GetRefArray(a, i), kelvraGC_GetRefArray(a, j)) <= 0)) {
          kelvraGC_SetRefArray(ctx, a, k++, kelvraGC_GetRefArray(a, i++));
        } else {
          kelvraGC_SetRefArray(ctx, a, k++, kelvraGC_GetRefArray(a, j++));
        }
      }
      for (int32_t t = lo; t < hi; t++) kelvraGC_SetRefArray(ctx, a, t, kelvraGC_GetRefArray(a, n + t));
    }
  }
  // Clears the buffer half, so the array holds no second reference to a method.
  for (int32_t t = n; t < 2 * n; t++) kelvraGC_SetRefArray(ctx, a, t, 0);
}

VmErrorCode superclassOf(ThreadContext* ctx, ObjectRef cls, ObjectRef* superclass) {
  *superclass = 0;
  // A class without a superclass yields 0 together with VM_OK, so callers must test the error
  // code, not the reference, to detect failure.
  if (getWord(cls, CLASS_SUPER) == 0) return VM_OK;
  return kelvraClasses_getSuperclass(ctx, cls, superclass);
}

// The declared method at position b of the class's list.
ObjectRef declaredMethod(ThreadContext* ctx, ObjectRef cls, int32_t b) {
  // Walks the linked list b steps and gives 0 when the list ends earlier; the table reader halts
  // on that.
  ObjectRef m = getWord(cls, CLASS_METHODS);
  for (int32_t i = 0; i < b && m != 0; i++) {
    kelvraGC_pollSyncPoint(ctx);
    m = getWord(m, METHOD_NEXT);
  }
  return m;
}

// The size of a method record: 11, 18 or 22 words. The block tree tells them apart: words 13-20
// share one block and word 21 starts another.
int32_t recordWords(ObjectRef m) {
  // The longest layout is tested first, because a record that reaches the parameters word would
  // also pass the exception table test.
  if (kelvraGC_hasFieldAt(m, METHOD_PARAMETERS)) return METHOD_FULL_WORDS;
  if (kelvraGC_hasFieldAt(m, METHOD_EXCEPTION_TABLE)) return METHOD_LONG_WORDS;
  return METHOD_SHORT_WORDS;
}

// A conflict copy is an abstract record whose slots word holds the message string. The size test
// must come before the read, since a short record need not have that word.
bool hasConflictMessage(ObjectRef m) {
  return (getWord(m, METHOD_FLAGS) & METHOD_ACC_ABSTRACT) != 0 && kelvraGC_hasFieldAt(m, METHOD_SLOTS) &&
         getWord(m, METHOD_SLOTS) != 0;
}

}  // namespace

int32_t kelvraClasses_finalizeSlot() { return gFinalizeSlot; }

ObjectRef kelvraClasses_defaultConflictMessage(ObjectRef method) {
  return hasConflictMessage(method) ? ObjectRef(getWord(method, METHOD_SLOTS)) : 0;
}

// ---- ancestors ----------------------------------------------------------------------------------

VmErrorCode kelvraClasses_buildAncestors(ThreadContext* ctx, ObjectRef cls, ObjectRef superclass) {
  // The root class never appears in a display, so the root and its direct subclasses have none.
  // Code that reads CLASS_ANCESTORS must accept 0.
  if (superclass == 0 || getWord(superclass, CLASS_SUPER) == 0) {
    setWord(cls, CLASS_ANCESTORS, 0);
    return VM_OK;
  }
  const ObjectRef display = getWord(superclass, CLASS_ANCESTORS);
  // Example: C extends B, B extends A, A extends the root. The display of B holds A, so for C d is
  // 1, the new object has 4 words, its depth is 2 and its entries are A and B.
  const int32_t d = display == 0 ? 0 : int32_t(getWord(display, ANCESTORS_DEPTH));
  const int32_t words = d + 3;
  // The allocations below may collect garbage, so both classes are saved first. The superclass's
  // display needs no entry of its own, because the superclass refers to it.
  kelvraGC_saveLocal(ctx, cls);
  kelvraGC_saveLocal(ctx, superclass);
  ObjectRef result;
  if (words <= 32) {
    // One bit for each reference word, starting at the first entry; d = 1 gives two set bits. The
    // depth word gets no bit because it holds a number.
    const uint32_t bitmap = uint32_t(((uint64_t(1) << (d + 1)) - 1) << ANCESTORS_FIRST);
    result = kelvraGC_allocObject(ctx, bitmap, words);
  } else {
    // A 32-bit bitmap cannot describe more than 32 words, so deeper hierarchies mark their
    // reference words in a separate bit set, which must itself be saved during the second
    // allocation.
    ObjectRef bits = kelvraGC_allocBitSet(ctx, words);
    result = 0;
    if (bits != 0) {
      for (int32_t i = ANCESTORS_FIRST; i < words; i++) kelvraGC_setBit(bits, i);
      kelvraGC_saveLocal(ctx, bits);
      result = kelvraGC_allocObjectByBitmapArray(ctx, bits);
      kelvraGC_releaseLocal(ctx);
    }
  }
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  if (result == 0) return fail(ctx, VM_ERR_OUT_OF_MEMORY, "alloc ancestors array");
  setWord(result, ANCESTORS_DEPTH, uint32_t(d + 1));
  for (int32_t i = 0; i < d; i++) {
    kelvraGC_setObjectRefWord(ctx, result, ANCESTORS_FIRST + i, getWord(display, ANCESTORS_FIRST + i));
  }
  // The superclass goes last, so the entries run from the outermost ancestor to the nearest and an
  // ancestor has the same position in the display of each descendant.
  kelvraGC_setObjectRefWord(ctx, result, ANCESTORS_FIRST + d, superclass);
  kelvraGC_setObjectRefWord(ctx, cls, CLASS_ANCESTORS, result);
  return VM_OK;
}

// ---- copies of interface methods ----------------------------------------------------------------

VmErrorCode kelvraClasses_copyInterfaceMethod(ThreadContext* ctx, ObjectRef c, ObjectRef table, int32_t slot,
                                              ObjectRef* out) {
  *out = 0;
  // When the long and full layouts take the same number of blocks, the full one costs nothing
  // extra and is used for each copy.
  const bool longRecords = kelvraGC_objectBlockCount(ctx, METHOD_LONG_WORDS) ==
                           kelvraGC_objectBlockCount(ctx, METHOD_FULL_WORDS);
  const int32_t size = recordWords(c);
  const bool full = longRecords || size == METHOD_FULL_WORDS;
  const bool native = (getWord(c, METHOD_FLAGS) & METHOD_ACC_NATIVE) != 0;
  const uint32_t bitmap = full ? (native ? METHOD_FULL_NATIVE_BITMAP : METHOD_FULL_BITMAP)
                               : (native ? METHOD_LONG_NATIVE_BITMAP : METHOD_LONG_BITMAP);
  kelvraGC_saveLocal(ctx, c);
  kelvraGC_saveLocal(ctx, table);
  ObjectRef copy = kelvraGC_allocObject(ctx, bitmap, full ? METHOD_FULL_WORDS : METHOD_LONG_WORDS);
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  if (copy == 0) return fail(ctx, VM_ERR_OUT_OF_MEMORY, "alloc abstract method");
  const uint32_t flags = getWord(c, METHOD_FLAGS);
  // The copy gets its own slot number while the interface's record keeps its index. This is why
  // interface methods are copied: classes can place the same method in different slots.
  setWord(copy, METHOD_FLAGS, (flags & ((1u << METHOD_MT_INDEX_SHIFT) - 1)) | (uint32_t(slot) << METHOD_MT_INDEX_SHIFT));
  setWord(copy, METHOD_NAME_AND_TYPE, getWord(c, METHOD_NAME_AND_TYPE));
  setWord(copy, METHOD_NAME_AND_TYPE + 1, getWord(c, METHOD_NAME_AND_TYPE + 1));
  kelvraGC_setObjectRefWord(ctx, copy, METHOD_DECLARING_CLASS, getWord(c, METHOD_DECLARING_CLASS));
  int32_t argumentWords;
  // In an image record the two name-and-type words form one 64-bit native address, low word first,
  // and the argument count is unpacked from the data two bytes past it. Other records keep the
  // count in the upper half of a word.
  if (flags & MEMBER_IN_IMAGE) {
    const uint8_t* p = reinterpret_cast<const uint8_t*>(uint64_t(getWord(c, METHOD_NAME_AND_TYPE)) |
                                                        (uint64_t(getWord(c, METHOD_NAME_AND_TYPE + 1)) << 32));
    kelvraImage_unpackInt(p + 2, nullptr, &argumentWords);
  } else {
    argumentWords = int32_t(getWord(c, METHOD_ARGS_AND_LOCALS) >> 16);
  }
  // Without a body the locals are just the arguments, so the count fills both halves: 3 argument
  // words give 0x00030003. For a default method the loop below overwrites this with the original
  // word.
  setWord(copy, METHOD_ARGS_AND_LOCALS, (uint32_t(argumentWords) << 16) | (uint32_t(argumentWords) & 0xFFFF));
  // A default method has a body, so the rest of its record is copied too. An abstract method needs
  // no more than the words set so far.
  if (kelvraClasses_isDefaultMethod(ctx, c)) {
    // The copy can be longer than the source, so the loop is bounded by the source's size; going
    // further would read past the end of a short record.
    const int32_t last = size - 1;
    for (int32_t w = METHOD_ARGS_AND_LOCALS; w <= last; w++) {
      const uint32_t v = getWord(c, w);
      // Reference words must be stored through the collector's setter. The declared-exceptions
      // word can hold either a reference or plain data, so its content is examined as well as the
      // bitmap.
      if (((bitmap >> w) & 1) != 0 || (w == METHOD_DECLARED_EXCEPTIONS && v != 0 && isReferenceWord(ctx, c, w))) {
        kelvraGC_setObjectRefWord(ctx, copy, w, v);
      } else {
        setWord(copy, w, v);
      }
    }
    for (int32_t w : std::initializer_list<int32_t>{METHOD_COMPILED_ENTRY, METHOD_COMPILED_ENTRY + 1, METHOD_CODE_POINTER, METHOD_CODE_POINTER + 1}) {
      setWord(copy, w, getWord(c, w));
    }
  }
  // A caller that passes 0 as the table stores the copy itself, as the image reader does.
  if (table != 0) kelvraGC_SetRefArray(ctx, table, slot, copy);
  *out = copy;
  return VM_OK;
}

// ---- image method tables ------------------------------------------------------------------------

VmErrorCode kelvraClasses_readImageMethodTable(ThreadContext* ctx, ObjectRef reader, ObjectRef cls) {
  const int32_t n = kelvraRider_readIndex(reader);
  ObjectRef superclass;
  VmErrorCode error = superclassOf(ctx, cls, &superclass);
  if (error != VM_OK) return error;
  const ObjectRef superTable = superclass == 0 ? 0 : ObjectRef(getWord(superclass, CLASS_MT));
  // Both classes then point to the same array. kelvraClasses_addDefaultMethods recognises this by
  // identity and makes a copy before it changes a slot.
  if (n == IMAGE_MT_SHARE_SUPER) {
    kelvraGC_setObjectRefWord(ctx, cls, CLASS_MT, superTable);
    return VM_OK;
  }
  if (n < 1) return VM_OK;
  kelvraGC_saveLocal(ctx, reader);
  kelvraGC_saveLocal(ctx, cls);
  kelvraGC_saveLocal(ctx, superclass);
  // The table is attached to the class before it is filled, so the saved class keeps it and the
  // method copies in it reachable while later steps load classes or allocate.
  ObjectRef table = kelvraGC_allocRefArray(ctx, n);
  if (table == 0) error = fail(ctx, VM_ERR_OUT_OF_MEMORY, "alloc method table");
  else kelvraGC_setObjectRefWord(ctx, cls, CLASS_MT, table);
  const int32_t superLength = superTable == 0 ? 0 : kelvraGC_arrayLength(superTable);
  const uint32_t classFlags = getWord(cls, CLASS_STATE_AND_ACCESS);
  const ObjectRef loader = getWord(cls, CLASS_LOADER);
  for (int32_t i = 0; error == VM_OK && i < n;) {
    kelvraGC_pollSyncPoint(ctx);
    const int32_t a = kelvraRider_readIndex(reader);
    // A value of -2 or less is a run of -a - 1 slots inherited unchanged: -2 means one slot, -5
    // means four. A value of -1 names a method of this class, and other values are the class
    // number of the owner.
    if (a <= -2) {
      for (int32_t k = 0; k < -a - 1 && i < n; k++, i++) {
        if (i < superLength) kelvraGC_SetRefArray(ctx, table, i, kelvraGC_GetRefArray(superTable, i));
      }
      continue;
    }
    const int32_t b = kelvraRider_readIndex(reader);
    ObjectRef owner = cls;
    if (a != -1) {
      // The owner may not be loaded yet; loading happens only when the lookup finds nothing.
      owner = kelvraClasses_lookupByClassNumber(ctx, loader, a);
      if (owner == 0) {
        error = kelvraClasses_loadClassHeapContext(ctx, loader, 0, -1, a, &owner);
        if (error != VM_OK) break;
      }
    }
    ObjectRef m = declaredMethod(ctx, owner, b);
    if (m == 0) kelvra_halt("INTERNAL ERROR: ", "method table names method %d of a class without it\n", b);
    // An interface's record may serve many classes, so this table gets a copy numbered for slot i
    // instead of having the shared record's index changed.
    if (isInterface(owner)) {
      error = kelvraClasses_copyInterfaceMethod(ctx, m, 0, i, &m);
      if (error != VM_OK) break;
    } else if (i < superLength) {
      // An overriding method takes over the index recorded in the superclass's entry for this
      // slot.
      setTableIndex(m, tableIndex(kelvraGC_GetRefArray(superTable, i)));
    } else if (owner == cls && (classFlags & CLASS_ACC_FINAL) == 0 && (getWord(m, METHOD_FLAGS) & METHOD_ACC_FINAL) == 0) {
      setTableIndex(m, uint32_t(i));
    }
    kelvraGC_SetRefArray(ctx, table, i, m);
    // Reached for slots that the image lists explicitly; slots covered by an inherited run have
    // already continued the loop and do not set the flag here.
    if (superTable != 0 && i == gFinalizeSlot) addAccess(cls, ACC_HAS_FINALIZER);
    if (superTable == 0 && isFinalizeMethod(ctx, m)) gFinalizeSlot = i;
    i++;
  }
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  return error;
}

// ---- class-file method tables -------------------------------------------------------------------

VmErrorCode kelvraClasses_buildMethodTable(ThreadContext* ctx, ObjectRef cls) {
  // A class that already has a table is left alone, so a second call changes nothing.
  if (isInterface(cls) || getWord(cls, CLASS_MT) != 0) return VM_OK;
  ObjectRef superclass;
  VmErrorCode error = superclassOf(ctx, cls, &superclass);
  if (error != VM_OK) return error;
  const ObjectRef superTable = superclass == 0 ? 0 : ObjectRef(getWord(superclass, CLASS_MT));
  const int32_t d = superTable == 0 ? 0 : kelvraGC_arrayLength(superTable);
  int32_t fresh = 0;
  for (ObjectRef m = getWord(cls, CLASS_METHODS); m != 0; m = getWord(m, METHOD_NEXT)) {
    // Non-virtual methods are marked as having no slot here, because the final fill loop goes
    // through the whole method list and skips just those with that mark.
    if (kelvraClasses_isVirtualMethod(ctx, m)) fresh++;
    else setTableIndex(m, METHOD_MT_INDEX_NONE);
  }
  kelvraGC_saveLocal(ctx, cls);
  kelvraGC_saveLocal(ctx, superTable);
  // Twice the count gives sortMethods its buffer half, and the extra 2 keeps the length above zero
  // when there is nothing to sort.
  ObjectRef sortedSuper = kelvraGC_allocRefArray(ctx, 2 * d + 2);
  kelvraGC_saveLocal(ctx, sortedSuper);
  ObjectRef sortedNew = kelvraGC_allocRefArray(ctx, 2 * fresh + 2);
  kelvraGC_saveLocal(ctx, sortedNew);
  if (sortedSuper == 0 || sortedNew == 0) error = fail(ctx, VM_ERR_OUT_OF_MEMORY, "alloc method table");
  const uint32_t classFinal = getWord(cls, CLASS_STATE_AND_ACCESS) & CLASS_ACC_FINAL;
  // Inherited methods keep their slots 0 to d - 1, so new ones are numbered from d. Code that
  // calls through a superclass slot then works for the subclass too.
  int32_t next = d;
  if (error == VM_OK) {
    for (int32_t i = 0; i < d; i++) kelvraGC_SetRefArray(ctx, sortedSuper, i, kelvraGC_GetRefArray(superTable, i));
    int32_t k = 0;
    for (ObjectRef m = getWord(cls, CLASS_METHODS); m != 0; m = getWord(m, METHOD_NEXT)) {
      if (kelvraClasses_isVirtualMethod(ctx, m)) {
        kelvraGC_SetRefArray(ctx, sortedNew, k++, m);
      }
    }
    sortMethods(ctx, sortedSuper, d);
    sortMethods(ctx, sortedNew, fresh);
    // Both arrays are sorted, so the cursor only moves forward. It stops at the first entry not
    // below the current method, which is the start of a run of equal ones.
    int32_t cursor = 0;
    for (int32_t k2 = 0; k2 < fresh && error == VM_OK; k2++) {
      kelvraGC_pollSyncPoint(ctx);
      const ObjectRef m = kelvraGC_GetRefArray(sortedNew, k2);
      while (cursor < d && compareMethods(ctx, kelvraGC_GetRefArray(sortedSuper, cursor), m) < 0) cursor++;
      uint32_t candidate = METHOD_MT_INDEX_NONE;
      // A superclass table can hold several methods of the same name and descriptor, for instance
      // when a package-private one is not visible to a redeclaring class. The last accessible one
      // wins: with accessible entries indexed 5 and 9 in that order, the method takes 9.
      for (int32_t j = cursor; j < d; j++) {
        const ObjectRef e = kelvraGC_GetRefArray(sortedSuper, j);
        if (e == 0 || compareMethods(ctx, e, m) != 0) break;
        if (tableIndex(e) != METHOD_MT_INDEX_NONE && kelvraClasses_isMemberAccessible(ctx, e, cls)) {
          candidate = tableIndex(e);
        }
      }
      if (candidate != METHOD_MT_INDEX_NONE) {
        if (int32_t(candidate) == gFinalizeSlot) addAccess(cls, ACC_HAS_FINALIZER);
        setTableIndex(m, candidate);
      } else if (classFinal != 0 || (getWord(m, METHOD_FLAGS) & METHOD_ACC_FINAL) != 0) {
        setTableIndex(m, METHOD_MT_INDEX_NONE);
      } else {
        // Slot 4094 is still given out; the next new method fails with a class format error.
        if (next > MAX_TABLE_INDEX) {
          error = failClass(ctx, ERR_CLASS_FORMAT, " too many methods (more than 4095) in class '%C'", cls);
          break;
        }
        if (d < 1 && isFinalizeMethod(ctx, m)) gFinalizeSlot = next;
        setTableIndex(m, uint32_t(next++));
      }
    }
  }
  if (error == VM_OK) {
    ObjectRef table = kelvraGC_allocRefArray(ctx, next);
    if (table == 0) {
      error = fail(ctx, VM_ERR_OUT_OF_MEMORY, "alloc method table");
    } else {
      // Inherited entries go in first, so that the class's own methods then replace the ones they
      // override.
      for (int32_t i = 0; i < d; i++) kelvraGC_SetRefArray(ctx, table, i, kelvraGC_GetRefArray(superTable, i));
      for (ObjectRef m = getWord(cls, CLASS_METHODS); m != 0; m = getWord(m, METHOD_NEXT)) {
        if (tableIndex(m) != METHOD_MT_INDEX_NONE) kelvraGC_SetRefArray(ctx, table, int32_t(tableIndex(m)), m);
      }
      kelvraGC_setObjectRefWord(ctx, cls, CLASS_MT, table);
    }
  }
  // Matches the four saves above, which are made even when an allocation returned 0, so success
  // and failure release the same number.
  for (int32_t i = 0; i < 4; i++) kelvraGC_releaseLocal(ctx);
  return error;
}

// ---- interfaces and default methods -------------------------------------------------------------

VmErrorCode kelvraClasses_implementsInterface(ThreadContext* ctx, ObjectRef cls, ObjectRef iface, int32_t* flag) {
  *flag = 0;
  // The search calls itself for each direct interface, so a deep interface hierarchy must end in
  // an error rather than overrun the native stack.
  VmErrorCode error = kelvraThreads_checkNativeStack(ctx);
  if (error != VM_OK) return error;
  kelvraGC_saveLocal(ctx, iface);
  // Climbs the superclass chain and searches the direct interfaces of each class on the way. The
  // flag is also set when cls is iface itself; a caller that needs a strict relation must rule
  // that out first.
  for (ObjectRef c = cls; c != 0 && *flag == 0 && error == VM_OK;) {
    if (c == iface) {
      *flag = 1;
      break;
    }
    kelvraGC_saveLocal(ctx, c);
    const int32_t n = u16ListLength(ctx, c, CLASS_INTERFACES);
    for (int32_t i = 0; i < n && *flag == 0 && error == VM_OK; i++) {
      ObjectRef direct = 0;
      error = kelvraClasses_getInterface(ctx, c, i, 1, &direct);
      if (error == VM_OK && direct != 0) error = kelvraClasses_implementsInterface(ctx, direct, iface, flag);
    }
    ObjectRef superclass = 0;
    if (error == VM_OK && *flag == 0) error = superclassOf(ctx, c, &superclass);
    kelvraGC_releaseLocal(ctx);
    c = superclass;
  }
  kelvraGC_releaseLocal(ctx);
  return error;
}

VmErrorCode kelvraClasses_addInterfaceMethods(ThreadContext* ctx, ObjectRef cls, ObjectRef iface) {
  VmErrorCode error = VM_OK;
  kelvraGC_saveLocal(ctx, cls);
  kelvraGC_saveLocal(ctx, iface);
  for (ObjectRef c = getWord(iface, CLASS_METHODS); c != 0 && error == VM_OK; c = getWord(c, METHOD_NEXT)) {
    kelvraGC_pollSyncPoint(ctx);
    if (!kelvraClasses_isVirtualMethod(ctx, c)) continue;
    kelvraGC_saveLocal(ctx, c);
    NameRef name, descriptor;
    memberNames(ctx, c, &name, &descriptor);
    // Read anew for each method, because adding a slot installs a different array in the class.
    ObjectRef table = getWord(cls, CLASS_MT);
    const int32_t slot = table == 0 ? -1 : kelvraClasses_findMemberInArray(ctx, table, name.holder, name.index, descriptor.holder, descriptor.index);
    if (slot < 0) {
      const int32_t length = table == 0 ? 0 : kelvraGC_arrayLength(table);
      ObjectRef grown = table == 0 ? kelvraGC_allocRefArray(ctx, 1) : kelvraGC_resizeRefArray(ctx, table, length + 1);
      if (grown == 0) {
        error = fail(ctx, VM_ERR_OUT_OF_MEMORY, "re-alloc method table");
      } else {
        kelvraGC_setObjectRefWord(ctx, cls, CLASS_MT, grown);
        ObjectRef match = 0;
        // A missing slot does not prove a missing implementation: a final method, or one in a
        // final class, may have been given none. If a final class declares a public run()V, the
        // search finds it here and that record fills the new slot. Without a match the interface's
        // method is copied in.
        for (ObjectRef k = cls; k != 0 && error == VM_OK;) {
          ObjectRef found = kelvraClasses_findMemberInList(ctx, getWord(k, CLASS_METHODS), name.holder, name.index, descriptor.holder,
                                                           descriptor.index);
          if (found != 0 && kelvraClasses_isPublicVirtualMethod(ctx, found)) {
            match = found;
            break;
          }
          ObjectRef superclass = 0;
          error = superclassOf(ctx, k, &superclass);
          k = superclass;
        }
        if (error == VM_OK) {
          if (match != 0) kelvraGC_SetRefArray(ctx, grown, length, match);
          else error = kelvraClasses_copyInterfaceMethod(ctx, c, grown, length, &match);
        }
      }
    } else if (kelvraClasses_isDefaultMethod(ctx, c)) {
      const ObjectRef e = kelvraGC_GetRefArray(table, slot);
      ObjectRef copy;
      if ((getWord(e, METHOD_FLAGS) & METHOD_ACC_ABSTRACT) != 0 && !hasConflictMessage(e)) {
        // An abstract method stays when a class declares it (class methods come first) or when its
        // interface is more specific than this one; otherwise the default fills the slot.
        const ObjectRef owner = getWord(e, METHOD_DECLARING_CLASS);
        int32_t ownerIsMoreSpecific = isInterface(owner) ? 0 : 1;
        if (!ownerIsMoreSpecific) error = kelvraClasses_implementsInterface(ctx, owner, iface, &ownerIsMoreSpecific);
        if (error == VM_OK && !ownerIsMoreSpecific) error = kelvraClasses_copyInterfaceMethod(ctx, c, table, slot, &copy);
      } else if (kelvraClasses_isDefaultMethod(ctx, e)) {
        const ObjectRef owner = getWord(e, METHOD_DECLARING_CLASS);
        int32_t ownerIsMoreSpecific = 0, ifaceIsMoreSpecific = 0;
        if (owner != iface) error = kelvraClasses_implementsInterface(ctx, owner, iface, &ownerIsMoreSpecific);
        else ownerIsMoreSpecific = 1;
        if (error == VM_OK && !ownerIsMoreSpecific) {
          error = kelvraClasses_implementsInterface(ctx, iface, owner, &ifaceIsMoreSpecific);
        }
        if (error == VM_OK && ifaceIsMoreSpecific) {
          error = kelvraClasses_copyInterfaceMethod(ctx, c, table, slot, &copy);
        } else if (error == VM_OK && !ownerIsMoreSpecific) {
          // A conflict: the slot gets its own abstract copy carrying the message, so that the
          // record in another class's table is never changed.
          kelvraGC_saveLocal(ctx, e);
          // The message is built and saved before the copy, whose allocation could otherwise let
          // the string be collected.
          ObjectRef message = kelvraMisc_createJavaString(ctx, "Conflicting default methods %Q and %Q", e, c);
          kelvraGC_saveLocal(ctx, message);
          error = kelvraClasses_copyInterfaceMethod(ctx, e, table, slot, &copy);
          if (error == VM_OK) {
            // The abstract bit and the string in the slots word together are what
            // hasConflictMessage tests. They are set after copying, since the copy has brought
            // over the default method's own flags and slots word.
            setWord(copy, METHOD_FLAGS, getWord(copy, METHOD_FLAGS) | METHOD_ACC_ABSTRACT);
            kelvraGC_setObjectRefWord(ctx, copy, METHOD_SLOTS, message);
          }
          kelvraGC_releaseLocal(ctx);
          kelvraGC_releaseLocal(ctx);
        }
      }
    }
    kelvraGC_releaseLocal(ctx);
  }
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  return error;
}

namespace {
// Adapts the table completion to the interface iterator; the argument points to the class
// reference held by kelvraClasses_addDefaultMethods during the iteration.
VmErrorCode visitInterface(ThreadContext* ctx, void* argument, ObjectRef iface) {
  return kelvraClasses_addInterfaceMethods(ctx, *static_cast<ObjectRef*>(argument), iface);
}
}  // namespace

VmErrorCode kelvraClasses_addDefaultMethods(ThreadContext* ctx, ObjectRef cls) {
  if (isInterface(cls)) return VM_OK;
  ObjectRef superclass;
  VmErrorCode error = superclassOf(ctx, cls, &superclass);
  if (error != VM_OK) return error;
  const ObjectRef superTable = superclass == 0 ? 0 : ObjectRef(getWord(superclass, CLASS_MT));
  kelvraGC_saveLocal(ctx, cls);
  kelvraGC_saveLocal(ctx, superTable);
  // A table shared with the superclass is copied first: slots are replaced in this class only.
  ObjectRef table = getWord(cls, CLASS_MT);
  if (table != 0 && table == superTable) {
    ObjectRef own = kelvraGC_resizeRefArray(ctx, table, kelvraGC_arrayLength(table));
    // Resizing to the same length can hand back the same array, which would still be the
    // superclass's, so in that case the entries are copied by hand into a new one.
    if (own == 0 || own == table) {
      own = kelvraGC_allocRefArray(ctx, kelvraGC_arrayLength(table));
      if (own != 0) {
        for (int32_t i = 0; i < kelvraGC_arrayLength(table); i++) kelvraGC_SetRefArray(ctx, own, i, kelvraGC_GetRefArray(table, i));
      }
    }
    if (own == 0) error = fail(ctx, VM_ERR_OUT_OF_MEMORY, "re-alloc method table");
    else kelvraGC_setObjectRefWord(ctx, cls, CLASS_MT, own);
  }
  ObjectRef argument = cls;
  if (error == VM_OK) error = kelvraClasses_forEachSuperInterface(ctx, visitInterface, &argument, cls);
  // If the interfaces changed nothing, the class returns to the superclass's array and its equal
  // copy is no longer referenced from the class.
  if (error == VM_OK && superTable != 0 && kelvraClasses_refArraysEqual(ctx, getWord(cls, CLASS_MT), superTable)) {
    kelvraGC_setObjectRefWord(ctx, cls, CLASS_MT, superTable);
  }
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  return error;
}
