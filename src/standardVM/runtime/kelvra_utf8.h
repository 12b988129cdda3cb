// Names in modified UTF-8 wherever they live (a byte array, a Utf8 constant of the class image, the
// builder's front-coded name pool), and the conversions between Java chars and modified UTF-8.
//
// A name is given as (holder, index):
//   index < 0                 holder is a byte[]; the name is all of its bytes;
//   holder == 0               index is a name-pool index;
//   otherwise                 holder is a constant pool (int[]) and index one of its Utf8 slots.
// Modified UTF-8: 1..127 one byte; 0 and 128..2047 two bytes; 2048..65535 three bytes; every UTF-16
// unit by itself, surrogates included.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kelvra_types.h"

// A name as holder and index (see above).
struct NameRef {
  ObjectRef holder;
  int32_t index;
};
static_assert(sizeof(NameRef) == 8 && offsetof(NameRef, index) == 4, "NameRef layout");

// Element 0 of a constant pool: bit 24 selects the name-pool mode, the low 24 bits are the class
// number of the pool's class.
constexpr int32_t KELVRA_CPOOL_NAME_POOL_MODE = 0x1000000;
constexpr int32_t KELVRA_CPOOL_CLASS_NUMBER_MASK = 0xFFFFFF;

// VM error recorded by kelvraUTF8_decodeToChars for malformed input.
constexpr VmErrorCode VM_ERR_BROKEN_UTF8 = 61;

// ---- the name pool --------------------------------------------------------------------------------
// Entry i starts with a byte L: 0..127 the name's L bytes follow; 128..254 a byte P follows and
// then L - 128 bytes that continue the first P bytes of entry i - 1; 255 a big-endian 16-bit length
// N and N bytes follow. Entries are distinct and sorted by unsigned bytes (a prefix first).
// groupOffsets[g] is the byte offset of entry 4g (null: entries are found by walking from 0).
struct NamePoolView {
  const uint8_t* bytes;
  const int32_t* groupOffsets;
  int32_t count;
};

// The VM's pool: the configuration's pool bytes and name count, the group-offset array of the
// VmRecord (contiguous int[] or 0). Returns 0 when the VM has no pool.
int32_t kelvraUTF8_namePool(VmRecord* vm, NamePoolView* pool);
int32_t kelvraUTF8_poolEntryOffset(const NamePoolView* pool, int32_t i);
int32_t kelvraUTF8_poolLength(const NamePoolView* pool, int32_t i);
// The byte at position p (< the length) of entry i, following the prefix chain.
int32_t kelvraUTF8_poolByteAt(const NamePoolView* pool, int32_t i, int32_t p);

// ---- reading names --------------------------------------------------------------------------------
// Called for every byte offered; returns 0 to stop.
using Utf8ByteCallback = int32_t (*)(ThreadContext* ctx, void* state, int32_t byte);

int32_t kelvraUTF8_length(VmRecord* vm, ObjectRef holder, int32_t index);
int32_t kelvraUTF8_byteAt(VmRecord* vm, ObjectRef holder, int32_t index, int32_t position);
// The bytes of a name that lies in the class image (read-only, never moved), its length in
// *length; null for a name held in a byte[] or the name pool.
const uint8_t* kelvraUTF8_imageBytes(VmRecord* vm, ObjectRef holder, int32_t index, int32_t* length);
// 1 when every byte from `start` to the end was offered, 0 when the callback stopped.
int32_t kelvraUTF8_forEachByte(ThreadContext* ctx, ObjectRef holder, int32_t index, int32_t start,
                               Utf8ByteCallback callback, void* state);
// Bytes [from, to) (to < 0: the length) into the buffer, at most size - 1, then a zero byte.
// -> the number of bytes stored.
int32_t kelvraUTF8_toCString(ThreadContext* ctx, ObjectRef holder, int32_t index, int32_t from,
                             int32_t to, char* buffer, int32_t size);
// Bytes [from, to) as a JNI short-name part; stops at size - 1 bytes, always zero-terminated.
// -> the number of bytes stored.
int32_t kelvraUTF8_mangleForJNI(ThreadContext* ctx, ObjectRef holder, int32_t index, int32_t from,
                                int32_t to, char* buffer, int32_t size);
// The first position >= from holding the byte, or -1.
int32_t kelvraUTF8_indexOf(ThreadContext* ctx, ObjectRef holder, int32_t index, int32_t byte,
                           int32_t from);
// A new byte[] of bytes [from, from + count); 0 when it cannot be allocated.
ObjectRef kelvraUTF8_subByteArray(ThreadContext* ctx, ObjectRef holder, int32_t index, int32_t from,
                                  int32_t count);
// A new java.lang.String of the decoded name; holder 0 with a negative index gives "null".
ObjectRef kelvraUTF8_toJavaString(ThreadContext* ctx, ObjectRef holder, int32_t index);
ObjectRef kelvraUTF8_memberNameString(ThreadContext* ctx, ObjectRef member);
ObjectRef kelvraUTF8_memberDescriptorString(ThreadContext* ctx, ObjectRef member);
void kelvraUTF8_writeFd(ThreadContext* ctx, int32_t fd, ObjectRef holder, int32_t index);
void kelvraUTF8_printOut(ThreadContext* ctx, ObjectRef holder, int32_t index);
void kelvraUTF8_printErr(ThreadContext* ctx, ObjectRef holder, int32_t index);

// ---- comparing names ------------------------------------------------------------------------------
// Unsigned byte order, a proper prefix first.
int32_t kelvraUTF8_compare(ThreadContext* ctx, ObjectRef holder1, int32_t index1, ObjectRef holder2,
                           int32_t index2);
int32_t kelvraUTF8_equals(ThreadContext* ctx, ObjectRef holder1, int32_t index1, ObjectRef holder2,
                          int32_t index2);
// A name resolved once to where its bytes are, for comparing it with many names (a search key).
// It stays valid while its holder is reachable (the caller roots it).
enum class Utf8Store : int32_t { BYTE_ARRAY, IMAGE, POOL };
struct Utf8Key {
  Utf8Store store;
  ObjectRef array;          // BYTE_ARRAY
  const uint8_t* bytes;     // IMAGE: the constant's bytes
  int32_t poolIndex;        // POOL
  int32_t length;
  NamePoolView pool;        // POOL
};
void kelvraUTF8_key(VmRecord* vm, ObjectRef holder, int32_t index, Utf8Key* key);
// kelvraUTF8_equals with the first name given as a key.
int32_t kelvraUTF8_equalsKey(ThreadContext* ctx, const Utf8Key* key, ObjectRef holder, int32_t index);
// A hash of the key's bytes (equal names hash alike wherever their bytes lie).
uint32_t kelvraUTF8_hash(const Utf8Key* key);
// Whether two keys name the same bytes.
int32_t kelvraUTF8_keysEqual(ThreadContext* ctx, const Utf8Key* a, const Utf8Key* b);
// kelvraUTF8_compare with the first name given as a key.
int32_t kelvraUTF8_compareKey(ThreadContext* ctx, const Utf8Key* key, ObjectRef holder, int32_t index);
// Comparator of a sorted set of byte[] names.
int32_t kelvraUTF8_compareByteArrays(ThreadContext* ctx, ObjectRef a, ObjectRef b);
// The name against a zero-terminated text, unsigned bytes.
int32_t kelvraUTF8_compareCString(ThreadContext* ctx, ObjectRef holder, int32_t index,
                                  const char* text);

// ---- interned names -------------------------------------------------------------------------------
ObjectRef kelvraUTF8_findInSetLocked(ThreadContext* ctx, ObjectRef element, ObjectRef set);
ObjectRef kelvraUTF8_findInterned(ThreadContext* ctx, ObjectRef byteArray);
// The canonical instance, or 0 when the set could not take it (the set's error is recorded).
ObjectRef kelvraUTF8_intern(ThreadContext* ctx, ObjectRef byteArray);

// ---- encoding and decoding ------------------------------------------------------------------------
// A new byte[]: the modified UTF-8 of the char[] (charArray != 0) or the bytes of the text; with
// dotToSlash every '.' becomes '/'. 0 when it cannot be allocated.
ObjectRef kelvraUTF8_encodeChars(ThreadContext* ctx, int32_t dotToSlash, ObjectRef charArray,
                                 const char* text);
ObjectRef kelvraUTF8_encode(ThreadContext* ctx, ObjectRef charArray, const char* text);
// Characters in zero-terminated modified UTF-8 (a malformed byte counts as one).
int32_t kelvraUTF8_countChars(ThreadContext* ctx, const char* text);
// Decodes into the char[] from element 0, after dropping `skip` characters, at most `max` (< 0: no
// limit, but never beyond the array). -> 0, or 61 when a malformed byte was met (stored as the
// character of its value; the error is recorded with the text).
int32_t kelvraUTF8_decodeToChars(ThreadContext* ctx, const char* text, ObjectRef charArray,
                                 int32_t skip, int32_t max);

// ---- pure helpers on byte buffers -------------------------------------------------------------------
// One character of modified UTF-8 at text[0..available): stores it and returns the bytes it takes
// (1 for a malformed byte, *malformed then 1).
// Inline: the decoders of names and string constants call it for every non-ASCII character.
inline int32_t kelvraUTF8_decodeOne(const uint8_t* text, int32_t available, uint16_t* character,
                                    int32_t* malformed) {
  const uint32_t b0 = text[0];
  if (b0 < 0x80) {
    *character = uint16_t(b0);
    return 1;
  }
  if ((b0 & 0xE0) == 0xC0 && available >= 2 && (text[1] & 0xC0) == 0x80) {
    *character = uint16_t(((b0 & 0x1F) << 6) | (text[1] & 0x3F));
    return 2;
  }
  if ((b0 & 0xF0) == 0xE0 && available >= 3 && (text[1] & 0xC0) == 0x80 && (text[2] & 0xC0) == 0x80) {
    *character = uint16_t(((b0 & 0x0F) << 12) | ((text[1] & 0x3F) << 6) | (text[2] & 0x3F));
    return 3;
  }
  *character = uint16_t(b0);
  *malformed = 1;
  return 1;
}
// Bytes of one UTF-16 unit in modified UTF-8 (1, 2 or 3).
inline int32_t kelvraUTF8_encodedLength(uint32_t c) { return c >= 1 && c <= 127 ? 1 : c <= 2047 ? 2 : 3; }
// Writes the unit; returns the bytes written.
int32_t kelvraUTF8_encodeOne(uint32_t c, uint8_t* out);
