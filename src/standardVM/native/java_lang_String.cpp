// The natives of java/lang/String. A string is its own 16-bit array: the characters are the array
// elements and the array length is the string length. The storage of a 16-bit array ends on a
// 32-byte block boundary with its spare 16-bit slots zero; when at least two spare slots remain,
// the last 32-bit word of the storage caches the string's hash code (0 = not computed yet).
#include <cstdint>

#include "kelvra_classes.h"
#include "kelvra_cpool.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_misc.h"
#include "kelvra_vm.h"

namespace {

constexpr uint32_t IMMORTAL_AREA_SLOT = 1;   // memory-area slot of immortal memory
constexpr int32_t HASH_GROUP = 8;            // characters hashed between two sync-point polls

inline ObjectRef classOf(ObjectRef object) { return kelvraGC_words(object)[OBJ_CLASS_WORD]; }
inline int32_t lengthOf(ObjectRef s) { return kelvraGC_arrayLength(s); }
inline uint32_t charAt(ObjectRef s, int32_t i) { return kelvraGC_GetArray16(s, i); }
// The 32-bit word w of the element storage (elements 2w and 2w + 1).
inline uint32_t* storageWord(ObjectRef s, int64_t w) {
  return reinterpret_cast<uint32_t*>(kelvraGC_arrayElementAddress(s, int32_t(2 * w), 1));
}
// The elements of a contiguous array as one run; null for a block tree.
inline const uint16_t* contiguousChars(ObjectRef s) {
  return kelvraGC_arrayDepth(s) == 0 ? reinterpret_cast<const uint16_t*>(&kelvraGC_words(s)[ARRAY_DATA_WORD])
                                     : nullptr;
}
// Character i, read from the run when the array has one.
inline uint32_t charIn(const uint16_t* run, ObjectRef s, int32_t i) { return run != nullptr ? run[i] : charAt(s, i); }
// Storage word w, read from the run when the array has one.
inline uint32_t wordIn(const uint16_t* run, ObjectRef s, int64_t w) {
  return run != nullptr ? reinterpret_cast<const uint32_t*>(run)[w] : *storageWord(s, w);
}

// 32-bit words of storage of a 16-bit array of the given length and shape: a contiguous run holds
// 4 words in its head block and 8 in every further block; a tree holds 8 words in every leaf.
int64_t storageWords(int32_t length, int32_t depth) {
  const int64_t dataWords = (int64_t(length) + 1) / 2;
  return depth == 0 ? ((dataWords + 4 + 7) & ~int64_t(7)) - 4 : (dataWords + 7) & ~int64_t(7);
}

// The hash cache word of a string, null when its storage has fewer than two spare slots.
uint32_t* hashCacheWord(ObjectRef s) {
  const int32_t length = lengthOf(s);
  const int64_t words = storageWords(length, kelvraGC_arrayDepth(s));
  if (2 * words - length < 2) return nullptr;
  return storageWord(s, words - 1);
}

int32_t computeHash(ThreadContext* ctx, ObjectRef s) {
  const int32_t length = lengthOf(s);
  const uint16_t* run = contiguousChars(s);
  uint32_t h = 0;
  for (int32_t i = 0; i < length; i++) {
    h = 31 * h + charIn(run, s, i);
    if ((i + 1) % HASH_GROUP == 0) kelvraGC_pollSyncPoint(ctx);
  }
  return int32_t(h);
}

// Whether the pattern occurs in chars at position i.
bool occursAt(ThreadContext* ctx, ObjectRef chars, int32_t i, ObjectRef pattern, int32_t m) {
  const uint16_t* text = contiguousChars(chars);
  const uint16_t* wanted = contiguousChars(pattern);
  for (int32_t k = 0; k < m; k++) {
    if (charIn(text, chars, i + k) != charIn(wanted, pattern, k)) return false;
    kelvraGC_pollSyncPoint(ctx);
  }
  return true;
}

}  // namespace

extern "C" {

int32_t Kvl_java_lang_String_length(ThreadContext*, ObjectRef self) { return lengthOf(self); }

void Kvl_java_lang_String_allocString(ThreadContext* ctx, ObjectRef self, int32_t n) {
  if (kelvraGC_initArray16InBlock(ctx, self, n) == 0) kelvra_throwOutOfMemErr(ctx);
}

void Kvl_java_lang_String_setCharacter(ThreadContext*, ObjectRef self, int32_t i, uint16_t c) {
  kelvraGC_SetArray16(self, i, c);
}

void Kvl_java_lang_String_copyChars(ThreadContext* ctx, ObjectRef src, int32_t srcPos, ObjectRef dst, int32_t dstPos,
                                    int32_t n) {
  if (src == 0) kelvra_throwNullPtrExccmsg(ctx, "String.copyChars: src");
  if (dst == 0) kelvra_throwNullPtrExccmsg(ctx, "String.copyChars: dst");
  if (n > 0) kelvraGC_copyArray16(ctx, src, srcPos, dst, dstPos, n);
}

// The array becomes the string of its first n characters in place; its former tail is zeroed, so
// the spare slots are zero and the hash cache starts empty.
ObjectRef Kvl_java_lang_String_cast2string(ThreadContext* ctx, ObjectRef array, int32_t n) {
  if (array == 0) kelvra_throwInternalErr(ctx);
  const int32_t length = lengthOf(array);
  // A length beyond the array's own would expose storage the array does not have.
  if (n < 0 || n > length) kelvra_throwInternalErr(ctx);
  for (int32_t i = n; i < length; i++) {
    kelvraGC_SetArray16(array, i, 0);
    kelvraGC_pollSyncPoint(ctx);
  }
  const ObjectRef area = ctx->gcRecord->memoryAreaSlots[kelvraGC_words(array)[OBJ_MONITOR_WORD] & 0xFFu];
  kelvraClasses_setObjectClass(ctx, array, ctx->vm->wkClass_java_lang_String, area);
  uint32_t* header = &kelvraGC_words(array)[ARRAY_HEADER_WORD];
  *header = (uint32_t(n) << 4) | (*header & 15u);
  return array;
}

ObjectRef Kvl_java_lang_String_makeImmortal0(ThreadContext*, ObjectRef o) {
  if (o != 0) {
    uint32_t* w = &kelvraGC_words(o)[OBJ_MONITOR_WORD];
    *w = (*w & ~0xFFu) | IMMORTAL_AREA_SLOT;
  }
  return o;
}

ObjectRef Kvl_java_lang_String_findInternedSystemString(ThreadContext* ctx, ObjectRef self) {
  ObjectRef interned = 0;
  if (kelvraCPool_findInternedSystemString(ctx, self, &interned) != 0) kelvraExceptions_throwError(ctx);
  return interned;
}

uint16_t Kvl_java_lang_String_charAt(ThreadContext* ctx, ObjectRef self, int32_t i) {
  const int32_t length = lengthOf(self);
  if (uint32_t(i) >= uint32_t(length)) kelvra_throwStringIdxOutOfBndsExc(ctx, i, 0, length - 1);
  return uint16_t(charAt(self, i));
}

// Two characters per step, from the last word down; the zero padding makes an odd length compare
// correctly.
uint8_t Kvl_java_lang_String_equals(ThreadContext* ctx, ObjectRef self, ObjectRef other) {
  if (other == self) return 1;
  if (other == 0 || classOf(other) != classOf(self)) return 0;
  const int32_t length = lengthOf(self);
  if (lengthOf(other) != length) return 0;
  const uint16_t* mine = contiguousChars(self);
  const uint16_t* theirs = contiguousChars(other);
  for (int64_t w = (int64_t(length) + 1) / 2 - 1; w >= 0; w--) {
    if (wordIn(mine, self, w) != wordIn(theirs, other, w)) return 0;
    kelvraGC_pollSyncPoint(ctx);
  }
  return 1;
}

int32_t Kvl_java_lang_String_compareTo(ThreadContext* ctx, ObjectRef self, ObjectRef other) {
  if (other == 0) kelvra_throwNullPtrExc(ctx);
  const int32_t n1 = lengthOf(self);
  const int32_t n2 = lengthOf(other);
  const int32_t shorter = n1 < n2 ? n1 : n2;
  const uint16_t* mine = contiguousChars(self);
  const uint16_t* theirs = contiguousChars(other);
  for (int32_t i = 0; i < shorter; i++) {
    const int32_t c1 = int32_t(charIn(mine, self, i));
    const int32_t c2 = int32_t(charIn(theirs, other, i));
    if (c1 != c2) return c1 - c2;
    kelvraGC_pollSyncPoint(ctx);
  }
  return n1 - n2;
}

int32_t Kvl_java_lang_String_hashCode(ThreadContext* ctx, ObjectRef self) {
  uint32_t* cache = hashCacheWord(self);
  if (cache != nullptr && *cache != 0) return int32_t(*cache);
  const int32_t h = computeHash(ctx, self);
  if (cache != nullptr) *cache = uint32_t(h);
  return h;
}

int32_t Kvl_java_lang_String_indexOf(ThreadContext* ctx, ObjectRef chars, int32_t end, ObjectRef str, int32_t from) {
  if (chars == 0) kelvra_throwNullPtrExc(ctx);
  if (end > lengthOf(chars)) kelvra_throwArrIdxOutOfBndsExc(ctx);
  if (str == 0) kelvra_throwNullPtrExccmsg(ctx, "String.indexOf: string");
  if (from < 0) from = 0;
  const int32_t m = lengthOf(str);
  if (m == 0) return from;
  for (int32_t i = from; i <= end - m; i++) {
    if (occursAt(ctx, chars, i, str, m)) return i;
  }
  return -1;
}

}  // extern "C"
