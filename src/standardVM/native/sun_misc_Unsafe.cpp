// The natives of sun/misc/Unsafe: slots addressed by base object and offset, raw native memory,
// compare-and-swap, bulk copy and fill, field offsets, classes, raw monitors, parking and fences.
// Direct natives: called by the shared stack adapter inside the VM with raw arguments; Java
// exceptions leave them by non-local jump, so no object with a non-trivial destructor lives in these
// frames. The receiver (the one Unsafe instance) is not used.
#include <malloc.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "kelvra_classes.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_misc.h"
#include "kelvra_monitor.h"
#include "kelvra_nativeentry.h"
#include "kelvra_print.h"
#include "kelvra_reflect.h"
#include "kelvra_resources.h"
#include "kelvra_scheduler.h"
#include "kelvra_threads.h"
#include "kelvra_unsafe.h"
#include "kelvra_vm.h"

namespace {

constexpr const char* kFaultMessage = "a fault occurred in a recent unsafe memory access operation in Java code";
constexpr const char* kIntArrayMessage = "Unsafe getInt/setInt not supported for arrays other than int[]";
constexpr const char* kRefArrayMessage = "Unsafe getObject/setObject not supported for non-ref-arrays";
constexpr const char* kOverflowMessage = "Overflow when adding offset and pos";

inline uint32_t word(ObjectRef object, int32_t n) { return kelvraGC_getObjectWord(object, n); }
inline ObjectRef classOf(ObjectRef object) { return kelvraGC_words(object)[OBJ_CLASS_WORD]; }
inline bool isStaticBase(ThreadContext* ctx, ObjectRef base) { return base == ctx->vm->unsafeStaticBase; }

// Array kinds of a base object.
enum class ArrayKind { NONE, INT, REFERENCE, OTHER };

ArrayKind arrayKindOf(ObjectRef object) {
  const ObjectRef cls = classOf(object);
  const uint32_t access = word(cls, CLASS_STATE_AND_ACCESS);
  if ((access & ACC_KELVRA_ARRAY) == 0) return ArrayKind::NONE;
  if ((access & ACC_KELVRA_REF_ARRAY) != 0) return ArrayKind::REFERENCE;
  const ObjectRef element = ObjectRef(word(cls, CLASS_ELEMENT_OR_HOST));
  return element != 0 && (word(element, CLASS_TYPE_CODE) & 15) == TYPE_ID_INT ? ArrayKind::INT : ArrayKind::OTHER;
}

// The element size of a primitive array (1, 2, 4 or 8), 0 for any other object.
int32_t primitiveElementSize(ObjectRef object) {
  const ObjectRef cls = classOf(object);
  const uint32_t access = word(cls, CLASS_STATE_AND_ACCESS);
  if ((access & ACC_KELVRA_ARRAY) == 0 || (access & ACC_KELVRA_REF_ARRAY) != 0) return 0;
  const ObjectRef element = ObjectRef(word(cls, CLASS_ELEMENT_OR_HOST));
  if (element == 0) return 0;
  switch (word(element, CLASS_TYPE_CODE) & 15) {
    case TYPE_ID_BOOLEAN: case TYPE_ID_BYTE: return 1;
    case TYPE_ID_CHAR: case TYPE_ID_SHORT: return 2;
    case TYPE_ID_INT: case TYPE_ID_FLOAT: return 4;
    case TYPE_ID_LONG: case TYPE_ID_DOUBLE: return 8;
    default: return 0;
  }
}

int32_t log2Size(int32_t size) { return size == 1 ? 0 : size == 2 ? 1 : size == 4 ? 2 : 3; }

// ---- the raw-access flag --------------------------------------------------------------------------
// The flag is read by the SIGBUS handler on the same thread, so a compiler fence keeps its writes
// around the access.

inline void raiseAccessFlag(ThreadContext* ctx) {
  __atomic_store_n(&ctx->inUnsafeAccess, 1, __ATOMIC_RELAXED);
  std::atomic_signal_fence(std::memory_order_seq_cst);
}
inline void lowerAccessFlag(ThreadContext* ctx) {
  std::atomic_signal_fence(std::memory_order_seq_cst);
  __atomic_store_n(&ctx->inUnsafeAccess, 0, __ATOMIC_RELAXED);
}

template <typename T>
T rawLoad(ThreadContext* ctx, int64_t address) {
  raiseAccessFlag(ctx);
  T value;
  std::memcpy(&value, reinterpret_cast<const void*>(address), sizeof(T));
  lowerAccessFlag(ctx);
  return value;
}

template <typename T>
void rawStore(ThreadContext* ctx, int64_t address, T value) {
  raiseAccessFlag(ctx);
  std::memcpy(reinterpret_cast<void*>(address), &value, sizeof(T));
  lowerAccessFlag(ctx);
}

// The byte at byte offset `at` of a primitive array's element data, element by element (also for
// block-tree arrays).
inline uint8_t* arrayByteAddress(ObjectRef array, int32_t elementSize, int64_t at) {
  const int32_t shift = log2Size(elementSize);
  return kelvraGC_arrayElementAddress(array, int32_t(at >> shift), shift) + (at & (elementSize - 1));
}

// ---- the accessor families, one template per slot kind ------------------------------------------

// An access of `width` bytes to a primitive array that is not one whole element of the array's own
// kind (a byte[] read four or eight bytes at a time, as hashing and comparison code does, or a
// byte, short, char, boolean or float element itself) covers the bytes from element `offset` on;
// they must lie inside the array, else ArrayIndexOutOfBoundsException. The element size, or 0 where
// the access takes a slot: fields, statics, raw memory, int[] by 4 bytes, long[] and double[] by 8.
int32_t bytewiseArrayElementSize(ThreadContext* ctx, ObjectRef base, int64_t offset, int32_t width) {
  if (base == 0 || isStaticBase(ctx, base)) return 0;
  const int32_t size = primitiveElementSize(base);
  if (size == 0 || (size == width && (size == 8 || arrayKindOf(base) == ArrayKind::INT))) return 0;
  const int64_t length = kelvraGC_arrayLength(base);
  if (offset < 0 || offset > length || offset * size + width > length * size) kelvra_throwArrIdxOutOfBndsExc(ctx);
  return size;
}

template <typename T>
T loadBytewise(ObjectRef array, int32_t size, int64_t offset) {
  uint8_t bytes[sizeof(T)];
  for (int32_t i = 0; i < int32_t(sizeof(T)); i++) bytes[i] = *arrayByteAddress(array, size, offset * size + i);
  T value;
  std::memcpy(&value, bytes, sizeof(T));
  return value;
}

template <typename T>
void storeBytewise(ObjectRef array, int32_t size, int64_t offset, T value) {
  uint8_t bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));
  for (int32_t i = 0; i < int32_t(sizeof(T)); i++) *arrayByteAddress(array, size, offset * size + i) = bytes[i];
}

// 8-, 16- and 32-bit kinds: a field shares its word with others (byte offset & 3, half offset & 2);
// the static base keeps each value widened to a whole word.
template <typename T>
T getSmall(ThreadContext* ctx, ObjectRef base, int64_t offset) {
  static_assert(sizeof(T) <= 4);
  if (base == 0) return rawLoad<T>(ctx, offset);
  if (const int32_t size = bytewiseArrayElementSize(ctx, base, offset, int32_t(sizeof(T))))
    return loadBytewise<T>(base, size, offset);
  const uint32_t* slot = kelvraUnsafe_intSlotAddress(ctx, base, offset);
  T value;
  if (isStaticBase(ctx, base)) {
    const uint32_t widened = *slot;
    if constexpr (sizeof(T) == 4) std::memcpy(&value, &widened, 4);
    else value = T(widened);
    return value;
  }
  std::memcpy(&value, reinterpret_cast<const uint8_t*>(slot) + (uint64_t(offset) & ((4 - sizeof(T)) & 3)), sizeof(T));
  return value;
}

template <typename T>
void putSmall(ThreadContext* ctx, ObjectRef base, int64_t offset, T value) {
  static_assert(sizeof(T) <= 4);
  if (base == 0) return rawStore<T>(ctx, offset, value);
  if (const int32_t size = bytewiseArrayElementSize(ctx, base, offset, int32_t(sizeof(T))))
    return storeBytewise<T>(base, size, offset, value);
  uint32_t* slot = kelvraUnsafe_intSlotAddress(ctx, base, offset);
  if (isStaticBase(ctx, base)) {
    uint32_t widened;
    if constexpr (sizeof(T) == 4) std::memcpy(&widened, &value, 4);
    else widened = uint32_t(int32_t(value));   // byte and short sign-extended, char and boolean zero-extended
    *slot = widened;
    return;
  }
  std::memcpy(reinterpret_cast<uint8_t*>(slot) + (uint64_t(offset) & ((4 - sizeof(T)) & 3)), &value, sizeof(T));
}

template <typename T>
T getWide(ThreadContext* ctx, ObjectRef base, int64_t offset) {
  if (base == 0) return rawLoad<T>(ctx, offset);
  if (const int32_t size = bytewiseArrayElementSize(ctx, base, offset, 8)) return loadBytewise<T>(base, size, offset);
  T value;
  std::memcpy(&value, kelvraUnsafe_longSlotAddress(ctx, base, offset), 8);
  return value;
}

template <typename T>
void putWide(ThreadContext* ctx, ObjectRef base, int64_t offset, T value) {
  if (base == 0) return rawStore<T>(ctx, offset, value);
  if (const int32_t size = bytewiseArrayElementSize(ctx, base, offset, 8)) return storeBytewise<T>(base, size, offset, value);
  std::memcpy(kelvraUnsafe_longSlotAddress(ctx, base, offset), &value, 8);
}

ObjectRef getReference(ThreadContext* ctx, ObjectRef base, int64_t offset) {
  if (base == 0) return rawLoad<ObjectRef>(ctx, offset);
  const ObjectRef value = *kelvraUnsafe_slotAddress(ctx, base, offset, 1);
  if (value != 0) kelvraGC_shade(ctx->gcRecord, value);
  return value;
}

void putReference(ThreadContext* ctx, ObjectRef base, int64_t offset, ObjectRef value) {
  if (base != 0) kelvraUnsafe_checkReferenceStore(ctx, base, value);
  if (value != 0) kelvraGC_shade(ctx->gcRecord, value);
  if (base == 0) return rawStore<ObjectRef>(ctx, offset, value);
  *kelvraUnsafe_slotAddress(ctx, base, offset, 1) = value;
}

// Compare-and-swap is one atomic instruction for every slot kind: raw memory may be shared with
// code that runs outside the VM (another process, a native thread), where holding the virtual CPU
// excludes nobody.
template <typename T>
bool compareAndSwap(ThreadContext* ctx, T* slot, T expected, T x) {
  raiseAccessFlag(ctx);
  const bool swapped = __atomic_compare_exchange_n(slot, &expected, x, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST);
  lowerAccessFlag(ctx);
  return swapped;
}

// Compare-and-swap of bytes of a primitive array that are not one slot of its own kind (a byte[]
// four or eight bytes at a time, as buffer libraries use it; see bytewiseArrayElementSize): the
// bytes are compared and stored while this thread holds the virtual CPU, so no other Java thread
// runs in between, and array data is reached only by Java threads.
template <typename T>
bool compareAndSwapBytewise(ObjectRef array, int32_t size, int64_t offset, T expected, T x) {
  if (loadBytewise<T>(array, size, offset) != expected) return false;
  storeBytewise<T>(array, size, offset, x);
  return true;
}

// ---- bulk operations -------------------------------------------------------------------------------

int64_t addOffset(ThreadContext* ctx, int64_t offset, int64_t position) {
  const int64_t at = offset + position;
  if (at > INT32_MAX || at < INT32_MIN)
    kelvra_throwArrIdxOutOfBndsExcMsg(ctx, kelvraMisc_createJavaString(ctx, kOverflowMessage));
  return at;
}

// Copies one unit of u bytes (u divides both sides' element sizes, so it lies in one element).
void copyUnit(ThreadContext* ctx, ObjectRef src, int32_t srcSize, int64_t srcAt, ObjectRef dst, int32_t dstSize,
              int64_t dstAt, int32_t u) {
  uint8_t unit[8];
  if (src == 0) {
    raiseAccessFlag(ctx);
    std::memcpy(unit, reinterpret_cast<const void*>(srcAt), size_t(u));
    lowerAccessFlag(ctx);
  } else {
    std::memcpy(unit, arrayByteAddress(src, srcSize, addOffset(ctx, srcAt, 0)), size_t(u));
  }
  if (dst == 0) {
    raiseAccessFlag(ctx);
    std::memcpy(reinterpret_cast<void*>(dstAt), unit, size_t(u));
    lowerAccessFlag(ctx);
  } else {
    std::memcpy(arrayByteAddress(dst, dstSize, addOffset(ctx, dstAt, 0)), unit, size_t(u));
  }
}

// The unit copy for block-tree arrays: units of the largest power of two up to 8 that divides the
// count, both offsets and both element sizes, a sync-point poll after each. When the destination
// lies above an overlapping source in the same memory, it runs backwards, so overlapping ranges
// copy like one memory move.
void copyInUnits(ThreadContext* ctx, ObjectRef src, int64_t srcOffset, ObjectRef dst, int64_t dstOffset,
                 int64_t bytes) {
  const int32_t srcSize = src == 0 ? 8 : kelvraUnsafe_elementSize(ctx, src);
  const int32_t dstSize = dst == 0 ? 8 : kelvraUnsafe_elementSize(ctx, dst);
  const uint64_t bits = uint64_t(bytes) | 8u | uint64_t(srcOffset) | uint64_t(dstOffset) | uint64_t(srcSize) |
                        uint64_t(dstSize);
  const int32_t u = int32_t(bits & (~bits + 1));
  const bool backwards = src == dst && dstOffset > srcOffset && dstOffset - srcOffset < bytes;
  for (int64_t k = 0; k < bytes; k += u) {
    const int64_t p = backwards ? bytes - u - k : k;
    copyUnit(ctx, src, srcSize, srcOffset + p, dst, dstSize, dstOffset + p, u);
    kelvraGC_pollSyncPoint(ctx);
  }
}

// ---- parking ----------------------------------------------------------------------------------------

[[noreturn]] void throwNullWith(ThreadContext* ctx, const char* text) { kelvra_throwNullPtrExccmsg(ctx, text); }

int32_t classState(ObjectRef cls) {
  return int32_t((word(cls, CLASS_STATE_AND_ACCESS) & CLASS_STATE_MASK) >> CLASS_STATE_SHIFT);
}

void initializeClass(ThreadContext* ctx, ObjectRef cls) {
  if (classState(cls) == KELVRA_CLASS_STATE_INITIALIZED) return;
  kelvraGC_saveLocal(ctx, cls);
  kelvraInterpreter_initialize_class_helper(ctx, cls, -2);
  kelvraExceptions_throwIfPending(ctx);
  kelvraGC_releaseLocal(ctx);
}

// The field record of a Field that must be static (or must not be): IllegalArgumentException when it
// is of the other kind, whose offset would name no slot.
ObjectRef fieldOfKind(ThreadContext* ctx, ObjectRef f, bool isStatic) {
  const ObjectRef field = kelvraReflect_memberOfChecked(ctx, f);
  if (((word(field, FIELD_FLAGS) & METHOD_ACC_STATIC) != 0) != isStatic) kelvra_throwIllArgExc(ctx);
  return field;
}

}  // namespace

// ---- the helpers -------------------------------------------------------------------------------------

uint32_t* kelvraUnsafe_slotAddress(ThreadContext* ctx, ObjectRef base, int64_t offset, int32_t reference) {
  if (base == 0) return reinterpret_cast<uint32_t*>(offset);
  if (isStaticBase(ctx, base))
    return kelvraGC_objectWordAddress(ObjectRef(offset), reference ? FIELD_REFERENCE_VALUE : FIELD_OFFSET_OR_VALUE);
  switch (arrayKindOf(base)) {
    case ArrayKind::NONE: return kelvraInterpreter_fieldAddress(base, int32_t(offset >> 2));
    case ArrayKind::INT:
      if (reference) kelvra_throwInternalErrcmsg(ctx, kRefArrayMessage);
      return reinterpret_cast<uint32_t*>(kelvraGC_arrayElementAddress(base, int32_t(offset), 2));
    case ArrayKind::REFERENCE:
      if (!reference) kelvra_throwInternalErrcmsg(ctx, kIntArrayMessage);
      return reinterpret_cast<uint32_t*>(kelvraGC_arrayElementAddress(base, int32_t(offset), 2));
    case ArrayKind::OTHER:
      kelvra_throwInternalErrcmsg(ctx, reference ? kRefArrayMessage : kIntArrayMessage);
  }
  kelvra_haltUnhandledCase();
}

int64_t* kelvraUnsafe_longSlotAddress(ThreadContext* ctx, ObjectRef base, int64_t offset) {
  if (base == 0) return reinterpret_cast<int64_t*>(offset);
  if (isStaticBase(ctx, base))
    return reinterpret_cast<int64_t*>(kelvraGC_objectWordAddress(ObjectRef(offset), FIELD_OFFSET_OR_VALUE));
  if (arrayKindOf(base) != ArrayKind::NONE) return kelvraGC_GetArray64Adr(base, int32_t(offset));
  return reinterpret_cast<int64_t*>(kelvraInterpreter_longFieldAddress(base, int32_t(offset >> 2)));
}

void kelvraUnsafe_checkReferenceStore(ThreadContext* ctx, ObjectRef base, ObjectRef value) {
  if (base == 0) return;
  kelvraInterpreter_checkAssignmentOrThrow(ctx, isStaticBase(ctx, base) ? ObjectRef(0) : base, value);
}

uint8_t* kelvraUnsafe_arrayDataPointer(ObjectRef array, int64_t byteOffset) {
  if (primitiveElementSize(array) == 0 || kelvraGC_arrayDepth(array) != 0) return nullptr;
  return reinterpret_cast<uint8_t*>(kelvraGC_words(array) + ARRAY_DATA_WORD) + byteOffset;
}

int32_t kelvraUnsafe_elementSize(ThreadContext* ctx, ObjectRef array) {
  const int32_t size = primitiveElementSize(array);
  if (size == 0) {
    kelvra_throwInternalErrMsg(ctx, kelvraMisc_createJavaString(
                                        ctx, "NYI: UNDER DEVELOPMENT: sun/misc/Unsafe.copyMemory does not support class %C",
                                        classOf(array)));
  }
  return size;
}

void kelvraUnsafe_setArrayByte(ThreadContext* ctx, ObjectRef array, int64_t offset, int64_t position, uint8_t value) {
  const int32_t size = kelvraUnsafe_elementSize(ctx, array);
  *arrayByteAddress(array, size, addOffset(ctx, offset, position)) = value;
}

int64_t kelvraUnsafe_objectFieldOffsetOf(ObjectRef field) {
  return int64_t(int32_t(word(field, FIELD_OFFSET_OR_VALUE)));
}

int64_t kelvraUnsafe_staticFieldOffsetOf(uint32_t value) { return int64_t(int32_t(value)); }

void kelvraUnsafe_busErrorHandler(int signal, siginfo_t*, void* context) {
  VmRecord* vm = kelvraVM_vm;
  ThreadContext* ctx = vm != nullptr ? kelvraThreads_currentContext(vm) : nullptr;
  if (ctx == nullptr || signal != SIGBUS || (__atomic_load_n(&ctx->state, __ATOMIC_ACQUIRE) & 7) != 0 ||
      __atomic_load_n(&ctx->inUnsafeAccess, __ATOMIC_RELAXED) == 0) {
    kelvra_halt("INTERNAL ERROR: ", "*** got signal %d", signal);
  }
  lowerAccessFlag(ctx);
  // The throw leaves the handler by non-local jump, which does not restore the signal mask the
  // kernel set for the handler (every signal blocked): the mask of the interrupted code is restored
  // here, so a later bus error and the VM's own signals reach the thread again.
  pthread_sigmask(SIG_SETMASK, &static_cast<ucontext_t*>(context)->uc_sigmask, nullptr);
  kelvra_throwInternalErrcmsg(ctx, kFaultMessage);
}

// ---- the natives ----------------------------------------------------------------------------------------

extern "C" {

void Kvl_sun_misc_Unsafe_registerNatives(ThreadContext* ctx) {
  VmRecord* vm = ctx->vm;
  if (vm->unsafeStaticBase == 0) {
    const ObjectRef object = vm->wkClass_java_lang_Object;
    const int32_t words = int32_t(word(object, CLASS_LAYOUT) & CLASS_LAYOUT_WORDS_MASK);
    const ObjectRef base = kelvraGC_allocRootObjectInHeap(ctx, 0, words);
    if (base == 0) kelvra_throwOutOfMemErr(ctx);
    kelvraGC_setObjectRefWord(ctx, base, OBJ_CLASS_WORD, object);
    vm->unsafeStaticBase = base;
  }
  if (!kelvraOS_setFaultHandler(kelvraUnsafe_busErrorHandler, SIGBUS))
    kelvraPrint_printErr(ctx, "*** WARNING: failed to install signal handler for unsafe memory accesses\n");
}

// Object-based, volatile and ordered accessors: the forms do the same on the one virtual CPU.
#define KELVRA_UNSAFE_ACCESSORS(Type, GetName, PutName, T, get, put)                                   \
  T Kvl_sun_misc_Unsafe_##GetName(ThreadContext* ctx, ObjectRef, ObjectRef base, int64_t offset) {     \
    return get<T>(ctx, base, offset);                                                                  \
  }                                                                                                    \
  void Kvl_sun_misc_Unsafe_##PutName(ThreadContext* ctx, ObjectRef, ObjectRef base, int64_t offset, T x) { \
    put<T>(ctx, base, offset, x);                                                                      \
  }                                                                                                    \
  T Kvl_sun_misc_Unsafe_get##Type##Volatile(ThreadContext* ctx, ObjectRef, ObjectRef base, int64_t offset) { \
    return get<T>(ctx, base, offset);                                                                  \
  }                                                                                                    \
  void Kvl_sun_misc_Unsafe_put##Type##Volatile(ThreadContext* ctx, ObjectRef, ObjectRef base, int64_t offset, \
                                               T x) {                                                  \
    put<T>(ctx, base, offset, x);                                                                      \
  }

KELVRA_UNSAFE_ACCESSORS(Boolean, getBoolean, putBoolean, uint8_t, getSmall, putSmall)
KELVRA_UNSAFE_ACCESSORS(Byte, getByte__Ljava_lang_Object_2J, putByte__Ljava_lang_Object_2JB, int8_t, getSmall, putSmall)
KELVRA_UNSAFE_ACCESSORS(Short, getShort__Ljava_lang_Object_2J, putShort__Ljava_lang_Object_2JS, int16_t, getSmall,
                        putSmall)
KELVRA_UNSAFE_ACCESSORS(Char, getChar__Ljava_lang_Object_2J, putChar__Ljava_lang_Object_2JC, uint16_t, getSmall,
                        putSmall)
KELVRA_UNSAFE_ACCESSORS(Int, getInt__Ljava_lang_Object_2J, putInt__Ljava_lang_Object_2JI, int32_t, getSmall, putSmall)
KELVRA_UNSAFE_ACCESSORS(Float, getFloat__Ljava_lang_Object_2J, putFloat__Ljava_lang_Object_2JF, float, getSmall,
                        putSmall)
KELVRA_UNSAFE_ACCESSORS(Long, getLong__Ljava_lang_Object_2J, putLong__Ljava_lang_Object_2JJ, int64_t, getWide, putWide)
KELVRA_UNSAFE_ACCESSORS(Double, getDouble__Ljava_lang_Object_2J, putDouble__Ljava_lang_Object_2JD, double, getWide,
                        putWide)
#undef KELVRA_UNSAFE_ACCESSORS

ObjectRef Kvl_sun_misc_Unsafe_getObject(ThreadContext* ctx, ObjectRef, ObjectRef base, int64_t offset) {
  return getReference(ctx, base, offset);
}
ObjectRef Kvl_sun_misc_Unsafe_getObjectVolatile(ThreadContext* ctx, ObjectRef, ObjectRef base, int64_t offset) {
  return getReference(ctx, base, offset);
}
void Kvl_sun_misc_Unsafe_putObject(ThreadContext* ctx, ObjectRef, ObjectRef base, int64_t offset, ObjectRef x) {
  putReference(ctx, base, offset, x);
}
void Kvl_sun_misc_Unsafe_putObjectVolatile(ThreadContext* ctx, ObjectRef, ObjectRef base, int64_t offset, ObjectRef x) {
  putReference(ctx, base, offset, x);
}
void Kvl_sun_misc_Unsafe_putOrderedObject(ThreadContext* ctx, ObjectRef, ObjectRef base, int64_t offset, ObjectRef x) {
  putReference(ctx, base, offset, x);
}
void Kvl_sun_misc_Unsafe_putOrderedInt(ThreadContext* ctx, ObjectRef, ObjectRef base, int64_t offset, int32_t x) {
  putSmall<int32_t>(ctx, base, offset, x);
}
void Kvl_sun_misc_Unsafe_putOrderedLong(ThreadContext* ctx, ObjectRef, ObjectRef base, int64_t offset, int64_t x) {
  putWide<int64_t>(ctx, base, offset, x);
}

// Address accessors.
#define KELVRA_UNSAFE_ADDRESS_ACCESSORS(GetName, PutName, T)                                        \
  T Kvl_sun_misc_Unsafe_##GetName(ThreadContext* ctx, ObjectRef, int64_t address) {                 \
    return rawLoad<T>(ctx, address);                                                                \
  }                                                                                                 \
  void Kvl_sun_misc_Unsafe_##PutName(ThreadContext* ctx, ObjectRef, int64_t address, T x) {         \
    rawStore<T>(ctx, address, x);                                                                   \
  }

KELVRA_UNSAFE_ADDRESS_ACCESSORS(getByte__J, putByte__JB, int8_t)
KELVRA_UNSAFE_ADDRESS_ACCESSORS(getShort__J, putShort__JS, int16_t)
KELVRA_UNSAFE_ADDRESS_ACCESSORS(getChar__J, putChar__JC, uint16_t)
KELVRA_UNSAFE_ADDRESS_ACCESSORS(getInt__J, putInt__JI, int32_t)
KELVRA_UNSAFE_ADDRESS_ACCESSORS(getLong__J, putLong__JJ, int64_t)
KELVRA_UNSAFE_ADDRESS_ACCESSORS(getFloat__J, putFloat__JF, float)
KELVRA_UNSAFE_ADDRESS_ACCESSORS(getDouble__J, putDouble__JD, double)
#undef KELVRA_UNSAFE_ADDRESS_ACCESSORS

// getAddress and putAddress do not raise the flag: a fault there halts the VM.
int64_t Kvl_sun_misc_Unsafe_getAddress(ThreadContext*, ObjectRef, int64_t address) {
  int64_t value;
  std::memcpy(&value, reinterpret_cast<const void*>(address), 8);
  return value;
}
void Kvl_sun_misc_Unsafe_putAddress(ThreadContext*, ObjectRef, int64_t address, int64_t x) {
  std::memcpy(reinterpret_cast<void*>(address), &x, 8);
}

uint8_t Kvl_sun_misc_Unsafe_compareAndSwapInt(ThreadContext* ctx, ObjectRef, ObjectRef base, int64_t offset,
                                              int32_t expected, int32_t x) {
  if (const int32_t size = bytewiseArrayElementSize(ctx, base, offset, 4))
    return compareAndSwapBytewise(base, size, offset, expected, x);
  return compareAndSwap(ctx, reinterpret_cast<int32_t*>(kelvraUnsafe_intSlotAddress(ctx, base, offset)), expected, x);
}

uint8_t Kvl_sun_misc_Unsafe_compareAndSwapLong(ThreadContext* ctx, ObjectRef, ObjectRef base, int64_t offset,
                                               int64_t expected, int64_t x) {
  if (const int32_t size = bytewiseArrayElementSize(ctx, base, offset, 8))
    return compareAndSwapBytewise(base, size, offset, expected, x);
  return compareAndSwap(ctx, kelvraUnsafe_longSlotAddress(ctx, base, offset), expected, x);
}

uint8_t Kvl_sun_misc_Unsafe_compareAndSwapObject(ThreadContext* ctx, ObjectRef, ObjectRef base, int64_t offset,
                                                 ObjectRef expected, ObjectRef x) {
  kelvraUnsafe_checkReferenceStore(ctx, base, x);
  uint32_t* slot = kelvraUnsafe_slotAddress(ctx, base, offset, 1);
  if (x != 0) kelvraGC_shade(ctx->gcRecord, x);
  return compareAndSwap(ctx, slot, uint32_t(expected), uint32_t(x));
}

// ---- native memory ----

int64_t Kvl_sun_misc_Unsafe_allocateMemory(ThreadContext* ctx, ObjectRef, int64_t bytes) {
  if (bytes < 0) kelvra_throwIllArgExc(ctx);
  if (bytes == 0) return 0;
  void* p = kelvraResources_mallocInVM(ctx, size_t(bytes), "sun_misc_Unsafe", __LINE__);
  if (p == nullptr) kelvra_throwOutOfMemErr(ctx);
  return int64_t(reinterpret_cast<intptr_t>(p));
}

void Kvl_sun_misc_Unsafe_freeMemory(ThreadContext* ctx, ObjectRef, int64_t address) {
  if (address != 0) kelvraResources_freeInVM(ctx, reinterpret_cast<void*>(address));
}

// A new block with the old contents (as far as both reach); 0 bytes frees, address 0 allocates.
int64_t Kvl_sun_misc_Unsafe_reallocateMemory(ThreadContext* ctx, ObjectRef self, int64_t address, int64_t bytes) {
  if (bytes < 0) kelvra_throwIllArgExc(ctx);
  if (bytes == 0) {
    Kvl_sun_misc_Unsafe_freeMemory(ctx, self, address);
    return 0;
  }
  const int64_t fresh = Kvl_sun_misc_Unsafe_allocateMemory(ctx, self, bytes);
  if (address != 0) {
    void* old = reinterpret_cast<void*>(address);
    const size_t usable = malloc_usable_size(old);
    std::memcpy(reinterpret_cast<void*>(fresh), old, usable < size_t(bytes) ? usable : size_t(bytes));
    kelvraResources_freeInVM(ctx, old);
  }
  return fresh;
}

void Kvl_sun_misc_Unsafe_setMemory(ThreadContext* ctx, ObjectRef, ObjectRef base, int64_t offset, int64_t bytes,
                                   int8_t value) {
  kelvraGC_saveLocal(ctx, base);
  uint8_t* target = base == 0 ? reinterpret_cast<uint8_t*>(offset) : kelvraUnsafe_arrayDataPointer(base, offset);
  if (target != nullptr) {
    kelvra_native::leaveVm(ctx);
    std::memset(target, uint8_t(value), size_t(bytes));
    kelvra_native::enterVm(ctx);
  } else {
    for (int64_t p = 0; p < bytes; p++) {
      kelvraGC_pollSyncPoint(ctx);
      kelvraUnsafe_setArrayByte(ctx, base, offset, p, uint8_t(value));
    }
  }
  kelvraGC_releaseLocal(ctx);
}

void Kvl_sun_misc_Unsafe_copyMemory(ThreadContext* ctx, ObjectRef, ObjectRef srcBase, int64_t srcOffset,
                                    ObjectRef destBase, int64_t destOffset, int64_t bytes) {
  kelvraGC_saveLocal(ctx, srcBase);
  kelvraGC_saveLocal(ctx, destBase);
  const uint8_t* src =
      srcBase == 0 ? reinterpret_cast<const uint8_t*>(srcOffset) : kelvraUnsafe_arrayDataPointer(srcBase, srcOffset);
  uint8_t* dest =
      destBase == 0 ? reinterpret_cast<uint8_t*>(destOffset) : kelvraUnsafe_arrayDataPointer(destBase, destOffset);
  if (src != nullptr && dest != nullptr) {
    kelvra_native::leaveVm(ctx);
    std::memmove(dest, src, size_t(bytes));
    kelvra_native::enterVm(ctx);
  } else {
    copyInUnits(ctx, srcBase, srcOffset, destBase, destOffset, bytes);
  }
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
}

// ---- layout ----

int64_t Kvl_sun_misc_Unsafe_objectFieldOffset(ThreadContext* ctx, ObjectRef, ObjectRef f) {
  return kelvraUnsafe_objectFieldOffsetOf(fieldOfKind(ctx, f, false));
}
int64_t Kvl_sun_misc_Unsafe_staticFieldOffset(ThreadContext* ctx, ObjectRef, ObjectRef f) {
  return kelvraUnsafe_staticFieldOffsetOf(fieldOfKind(ctx, f, true));
}
ObjectRef Kvl_sun_misc_Unsafe_staticFieldBase(ThreadContext* ctx, ObjectRef, ObjectRef) {
  return ctx->vm->unsafeStaticBase;
}
int32_t Kvl_sun_misc_Unsafe_arrayBaseOffset(ThreadContext*, ObjectRef, ObjectRef) { return 0; }
int32_t Kvl_sun_misc_Unsafe_arrayIndexScale(ThreadContext*, ObjectRef, ObjectRef) { return 1; }
int32_t Kvl_sun_misc_Unsafe_addressSize(ThreadContext*, ObjectRef) { return 8; }
int32_t Kvl_sun_misc_Unsafe_pageSize(ThreadContext* ctx, ObjectRef) {
  kelvra_native::leaveVm(ctx);
  const int32_t size = getpagesize();
  kelvra_native::enterVm(ctx);
  return size;
}

// ---- classes ----

uint8_t Kvl_sun_misc_Unsafe_shouldBeInitialized(ThreadContext* ctx, ObjectRef, ObjectRef cls) {
  if (cls == 0) throwNullWith(ctx, "Unsafe.shouldBeInitialized");
  return classState(cls) != KELVRA_CLASS_STATE_INITIALIZED ? 1 : 0;
}

void Kvl_sun_misc_Unsafe_ensureClassInitialized(ThreadContext* ctx, ObjectRef, ObjectRef cls) {
  if (cls == 0) kelvra_throwNullPtrExc(ctx);
  initializeClass(ctx, cls);
}

// Abstract classes, interfaces, array and primitive classes have no instances: InstantiationException
// with the class's name, as the reflective path reports it.
ObjectRef Kvl_sun_misc_Unsafe_allocateInstance(ThreadContext* ctx, ObjectRef, ObjectRef cls) {
  if (cls == 0) kelvra_throwNullPtrExc(ctx);
  const uint32_t access = word(cls, CLASS_STATE_AND_ACCESS);
  if ((access & (ACC_CLASS_INTERFACE | ACC_CLASS_ABSTRACT | ACC_KELVRA_ARRAY)) != 0 ||
      (word(cls, CLASS_TYPE_CODE) & 15) != TYPE_ID_REFERENCE) {
    kelvra_throw_wellknown(ctx, WK_java_lang_InstantiationException,
                       kelvraMisc_createJavaString(ctx, "%C", cls));
  }
  initializeClass(ctx, cls);
  return kelvra_allocJavaObjectOrThrow(ctx, cls);
}

ObjectRef Kvl_java_lang_ClassLoader_defineClass0(ThreadContext* ctx, ObjectRef self, ObjectRef name, ObjectRef b,
                                                 int32_t off, int32_t len, ObjectRef pd);

ObjectRef Kvl_sun_misc_Unsafe_defineClass(ThreadContext* ctx, ObjectRef, ObjectRef name, ObjectRef b, int32_t off,
                                          int32_t len, ObjectRef loader, ObjectRef pd) {
  kelvraGC_saveLocal(ctx, pd);
  const ObjectRef cls = Kvl_java_lang_ClassLoader_defineClass0(ctx, loader, name, b, off, len, pd);
  kelvraGC_releaseLocal(ctx);
  return cls;
}

// ---- monitors and exceptions ----

void Kvl_sun_misc_Unsafe_monitorEnter(ThreadContext* ctx, ObjectRef, ObjectRef o) {
  if (o == 0) throwNullWith(ctx, "Unsafe.monitorEnter");
  kelvraInterpreter_enterMonitor(ctx, o);
}

void Kvl_sun_misc_Unsafe_monitorExit(ThreadContext* ctx, ObjectRef, ObjectRef o) {
  if (o == 0) throwNullWith(ctx, "Unsafe.monitorExit");
  kelvraInterpreter_exitMonitor(ctx, o);
}

uint8_t Kvl_sun_misc_Unsafe_tryMonitorEnter(ThreadContext* ctx, ObjectRef, ObjectRef o) {
  if (o == 0) throwNullWith(ctx, "Unsafe.tryMonitorEnter");
  ThreadContext* owner = kelvraMonitor_getOwner(ctx, o);
  if (owner != nullptr && owner != ctx) return 0;
  kelvraInterpreter_enterMonitor(ctx, o);
  return 1;
}

// A null throwable is thrown as NullPointerException, as athrow does.
void Kvl_sun_misc_Unsafe_throwException(ThreadContext* ctx, ObjectRef, ObjectRef t) {
  if (t == 0) kelvra_throwNullPtrExc(ctx);
  kelvraExceptions_throw(ctx, t);
}

// ---- parking ----
// park and unpark decide under the scheduler mutex, so an unpark cannot be lost against a thread
// about to block: either the target is blocked with a park reason and is made ready (and, when it
// has the higher priority, takes the CPU at once), or the permit is set before it blocks.

void Kvl_sun_misc_Unsafe_unpark(ThreadContext* ctx, ObjectRef, ObjectRef thread) {
  if (thread == 0) return;
  VmRecord* vm = ctx->vm;
  kelvraScheduler_lock(vm, ctx);
  ThreadContext* t = kelvraThreads_contextOfThread(thread);
  if (t != nullptr) {
    if (__atomic_load_n(&t->state, __ATOMIC_ACQUIRE) == THREAD_BLOCKED &&
        (t->blockedReasons & (BLOCK_UNSAFE_PARK | BLOCK_UNSAFE_TIMED_PARK)) != 0)
      kelvraScheduler_unblockLocked(ctx, t, BLOCK_UNSAFE_PARK | BLOCK_UNSAFE_TIMED_PARK, 1);
    else
      t->unparkPermit = 1;
  }
  kelvraScheduler_unlock(vm);
}

void Kvl_sun_misc_Unsafe_park(ThreadContext* ctx, ObjectRef, uint8_t isAbsolute, int64_t time) {
  VmRecord* vm = ctx->vm;
  kelvraScheduler_lock(vm, ctx);
  if (ctx->unparkPermit != 0) {
    ctx->unparkPermit = 0;
  } else if (ctx->pendingInterrupt == 0 && time >= 0) {
    if (isAbsolute) {
      kelvraScheduler_timedBlockLocked(ctx, BLOCK_UNSAFE_TIMED_PARK, vm->wallClock, time, 0, 1);
    } else if (time != 0) {
      kelvraScheduler_timedBlockLocked(ctx, BLOCK_UNSAFE_TIMED_PARK, vm->relativeClock, time / 1000000,
                                       int32_t(time % 1000000), 0);
    } else {
      kelvraScheduler_timedBlockLocked(ctx, BLOCK_UNSAFE_PARK, vm->relativeClock, 0, 0, 0);
    }
  }
  kelvraScheduler_unlock(vm);
  kelvraExceptions_throwStopRequest(ctx);  // a Throwable Thread.stop left ends the park
}

// The system's load averages over 1, 5 and 15 minutes, the first nelems of them into loadavg.
int32_t Kvl_sun_misc_Unsafe_getLoadAverage(ThreadContext* ctx, ObjectRef, ObjectRef loadavg, int32_t nelems) {
  if (loadavg == 0) throwNullWith(ctx, "loadavg");
  if (nelems < 0 || nelems > 3 || nelems > kelvraGC_arrayLength(loadavg)) kelvra_throwArrIdxOutOfBndsExc(ctx);
  double values[3];
  kelvra_native::leaveVm(ctx);
  const int found = getloadavg(values, nelems);
  kelvra_native::enterVm(ctx);
  if (found < 0) return -1;
  for (int32_t i = 0; i < found; i++) std::memcpy(kelvraGC_GetArray64Adr(loadavg, i), &values[i], 8);
  return found;
}

void Kvl_sun_misc_Unsafe_loadFence(ThreadContext*, ObjectRef) { __atomic_thread_fence(__ATOMIC_SEQ_CST); }
void Kvl_sun_misc_Unsafe_storeFence(ThreadContext*, ObjectRef) { __builtin_ia32_sfence(); }
void Kvl_sun_misc_Unsafe_fullFence(ThreadContext*, ObjectRef) { __atomic_thread_fence(__ATOMIC_SEQ_CST); }

}  // extern "C"
