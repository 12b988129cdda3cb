// Names in modified UTF-8: where a (holder, index) pair finds its bytes, reading, comparing, JNI
// mangling, interning, and the conversions between chars and modified UTF-8.
#include "kelvra_utf8.h"

#include <cstring>

#include "kelvra_classes.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_monitor.h"
#include "kelvra_os.h"
#include "kelvra_resources.h"
#include "kelvra_sortedset.h"
#include "kelvra_vm.h"

namespace {

// Turns a (holder, index) pair into a Source, which says whether the name lies in a heap byte[], a
// class image or the prefix-compressed name pool. Reading, copying, mangling, hashing and
// comparing then work on that Source, mostly through a byte callback that can end the walk by
// returning 0. Pool names are read by following a chain of entries, so they have walks of their
// own, while the other two stores can often be read as one flat run. Loops that poll may let a
// collection happen, so raw heap pointers are used only where nothing polls or allocates.
constexpr const char* TAG = "UTF8";

inline void poll(ThreadContext* ctx) { kelvraGC_pollSyncPoint(ctx); }

// ---- pool entries ---------------------------------------------------------------------------------

// The parts of one pool entry.
struct PoolEntry {
  // A prefix above 0 means the first bytes are stored in earlier entries, so an entry alone need
  // not hold its whole name.
  int32_t prefix;          // bytes shared with the previous entry
  int32_t ownLength;       // bytes of its own
  const uint8_t* own;
  int32_t size;            // bytes the entry takes in the pool
};

// The first byte selects the form. Below 128 it is the length of a name stored whole; 255
// announces a two-byte length, high byte first; 128 to 254 means a shared prefix whose length is
// in the second byte. For example, bytes 131 and 5 give prefix 5, three own bytes and an entry
// size of 5.
PoolEntry parseEntry(const uint8_t* at) {
  const int32_t l = at[0];
  if (l < 128) return {0, l, at + 1, 1 + l};
  if (l == 255) {
    const int32_t n = (at[1] << 8) | at[2];
    return {0, n, at + 3, 3 + n};
  }
  return {at[1], l - 128, at + 2, 2 + l - 128};
}

PoolEntry entryAt(const NamePoolView* pool, int32_t i) {
  return parseEntry(pool->bytes + kelvraUTF8_poolEntryOffset(pool, i));
}

// Offers bytes [a, b) of entry i in order; every run of bytes comes from the entry that holds it
// (found by descending the prefix chain from i), so no recursion and no copy are needed.
int32_t poolForEach(ThreadContext* ctx, const NamePoolView* pool, int32_t i, int32_t a, int32_t b,
                    Utf8ByteCallback callback, void* state) {
  // Returns 0 as soon as the callback does and 1 when the walk runs to its end, so a caller can
  // tell a stopped walk from a complete one. The end is cut to the name's length, which lets
  // callers pass INT32_MAX for "to the end".
  const int32_t length = kelvraUTF8_poolLength(pool, i);
  const int32_t end = b < length ? b : length;
  int32_t e = a;
  while (e < end) {
    int32_t j = i;
    int32_t limit = end;
    PoolEntry entry = entryAt(pool, j);
    // Descends to the entry that stores byte e itself. Each prefix passed on the way lowers the
    // limit, because an earlier entry shares only that many bytes with entry i. With entry i at
    // prefix 5 plus 3 own bytes and a whole 7-byte entry before it, the first run is bytes 0 to 4
    // of the earlier entry, the second is bytes 5 to 7 of entry i.
    while (e < entry.prefix && j > 0) {
      if (entry.prefix < limit) limit = entry.prefix;
      entry = entryAt(pool, --j);
    }
    // Without the cut to limit, the earlier entry's own tail would be offered as part of this
    // name.
    int32_t runEnd = entry.prefix + entry.ownLength;
    if (limit < runEnd) runEnd = limit;
    if (e < entry.prefix || runEnd <= e) return 1;   // a malformed chain offers nothing more
    for (; e < runEnd; e++) {
      poll(ctx);
      if (!callback(ctx, state, entry.own[e - entry.prefix])) return 0;
    }
  }
  return 1;
}

// ---- where a name's bytes are ---------------------------------------------------------------------

using Store = Utf8Store;
using Source = Utf8Key;

// Element reads through the inline element address: these run for every name looked at.
inline int32_t intAt(ObjectRef array, int32_t index) {
  return *reinterpret_cast<const int32_t*>(kelvraGC_arrayElementAddress(array, index, 2));
}
// Bytes come back as 0 to 255, so differences between them give an unsigned order.
inline int32_t byteAt(ObjectRef array, int32_t index) {
  return *kelvraGC_arrayElementAddress(array, index, 0);
}

// The length comes from the entry's header, so no prefix chain is followed until bytes are needed.
Source poolSource(VmRecord* vm, int32_t index) {
  Source s{};
  s.store = Store::POOL;
  s.poolIndex = index;
  kelvraUTF8_namePool(vm, &s.pool);
  s.length = kelvraUTF8_poolLength(&s.pool, index);
  return s;
}

Source arraySource(ObjectRef array) {
  Source s{};
  s.store = Store::BYTE_ARRAY;
  s.array = array;
  s.length = kelvraGC_arrayLength(array);
  return s;
}

Source resolve(VmRecord* vm, ObjectRef holder, int32_t index) {
  // A negative index means the holder is itself the byte[] with the name. This is tested before
  // the null holder, whose index is a pool index.
  if (index < 0) return arraySource(holder);
  if (holder == 0) return poolSource(vm, index);
  // Slot 0 of the holder carries the mode bit and the class number, both of which are needed to
  // interpret the other slots.
  const int32_t head = intAt(holder, 0);
  // In pool mode an index past the end of the holder is not a slot but a pool index used directly,
  // so the test must come before the slot's address is taken.
  if ((head & KELVRA_CPOOL_NAME_POOL_MODE) && index >= kelvraGC_arrayLength(holder)) {
    return poolSource(vm, index);
  }
  // The slot is found once for its value and its reference bit.
  const int32_t* slot = reinterpret_cast<const int32_t*>(kelvraGC_arrayElementAddress(holder, index, 2));
  const int32_t v = *slot;
  // A reference slot holds a byte[] in either mode (a reference is never taken for a pool index).
  if (kelvraGC_wordHoldsRef(&vm->gc, slot)) return arraySource(ObjectRef(v));
  if ((head & KELVRA_CPOOL_NAME_POOL_MODE) && v >= 0) return poolSource(vm, v);
  Source s{};
  // What remains is an offset into the image of the class numbered in the head word. The constant
  // starts with a two-byte length, high byte first: bytes 1 and 4 mean 260 name bytes.
  s.store = Store::IMAGE;
  const uint8_t* constant =
      vm->config.classImages[head & KELVRA_CPOOL_CLASS_NUMBER_MASK] + uint32_t(v);
  s.length = (constant[0] << 8) | constant[1];
  s.bytes = constant + 2;
  return s;
}

// Does not check p against the length; callers keep it within the name.
int32_t sourceByte(const Source& s, int32_t p) {
  switch (s.store) {
    case Store::BYTE_ARRAY: return byteAt(s.array, p);
    case Store::IMAGE: return s.bytes[p];
    case Store::POOL: return kelvraUTF8_poolByteAt(&s.pool, s.poolIndex, p);
  }
  return 0;
}

// Offers bytes [a, b) of the source.
int32_t sourceForEach(ThreadContext* ctx, const Source& s, int32_t a, int32_t b,
                      Utf8ByteCallback callback, void* state) {
  // Pool names take the chain walk, because reading them with sourceByte would restart the descent
  // for every byte.
  if (s.store == Store::POOL) return poolForEach(ctx, &s.pool, s.poolIndex, a, b, callback, state);
  const int32_t end = b < s.length ? b : s.length;
  for (int32_t p = a < 0 ? 0 : a; p < end; p++) {
    poll(ctx);
    if (!callback(ctx, state, sourceByte(s, p))) return 0;
  }
  return 1;
}

// The bytes of a source that lie in one piece: image data, or a byte[] stored as one run (valid
// until the next allocation or sync point); null otherwise.
const uint8_t* flatBytes(const Source& s) {
  if (s.store == Store::IMAGE) return s.bytes;
  if (s.store == Store::BYTE_ARRAY && kelvraGC_arrayDepth(s.array) == 0) {
    return kelvraGC_arrayElementAddress(s.array, 0, 0);
  }
  return nullptr;
}

// Roots the holder of a name while an operation may allocate or pass a sync point.
void saveHolder(ThreadContext* ctx, ObjectRef holder) { kelvraGC_saveLocal(ctx, holder); }
void releaseHolder(ThreadContext* ctx) { kelvraGC_releaseLocal(ctx); }

// ---- comparison -----------------------------------------------------------------------------------

// Two names that are not pool names, byte by byte.
int32_t compareFlat(ThreadContext* ctx, const Source& x, const Source& y) {
  // Bytes decide first; when one name is a prefix of the other, the shorter one sorts first.
  const int32_t n = x.length < y.length ? x.length : y.length;
  const uint8_t* fx = flatBytes(x);
  const uint8_t* fy = flatBytes(y);
  if (fx != nullptr && fy != nullptr) {   // no sync point below, so heap bytes stay where they are
    // Eight bytes at a time past the common prefix (class names share their package), then the
    // first differing byte.
    int32_t p = 0;
    // The eight-byte words are tested only for equality, since their numeric order would depend on
    // the machine's byte order. If the names differ at byte 10, the words at 0 match, the loop
    // breaks at p = 8 and the byte loop finds the difference at 10.
    for (; p + 8 <= n; p += 8) {
      uint64_t a, b;
      std::memcpy(&a, fx + p, 8);
      std::memcpy(&b, fy + p, 8);
      if (a != b) break;
    }
    for (; p < n; p++) {
      if (fx[p] != fy[p]) return int32_t(fx[p]) - int32_t(fy[p]);
    }
    return x.length - y.length;
  }
  // At least one name is not in one piece, so each byte is fetched through its store, which also
  // makes polling possible here.
  for (int32_t p = 0; p < n; p++) {
    poll(ctx);
    const int32_t bx = sourceByte(x, p);
    const int32_t by = sourceByte(y, p);
    if (bx != by) return bx - by;
  }
  return x.length - y.length;
}

// The walk of a pool name against another name.
struct WalkState {
  const Source* other;
  int32_t position;
  int32_t result;
};

int32_t walkStep(ThreadContext*, void* state, int32_t byte) {
  WalkState* w = static_cast<WalkState*>(state);
  // The other name has ended while the pool name still has a byte, so the pool name is the greater
  // one.
  if (w->position >= w->other->length) {
    w->result = 1;
    return 0;
  }
  const int32_t o = sourceByte(*w->other, w->position);
  if (byte != o) {
    w->result = byte - o;
    return 0;
  }
  w->position++;
  return 1;
}

int32_t comparePoolWith(ThreadContext* ctx, const Source& pool, const Source& other) {
  WalkState w{&other, 0, 0};
  // A walk that was not stopped matched every pool byte, so only the lengths can still differ:
  // pool name "ab" against "abc" gives -1. A stopped walk has left its answer in result.
  if (poolForEach(ctx, &pool.pool, pool.poolIndex, 0, INT32_MAX, walkStep, &w)) {
    return pool.length - other.length;
  }
  return w.result;
}

// ---- JNI mangling ---------------------------------------------------------------------------------

struct MangleOutput {
  char* buffer;
  // One place is held back for the terminating 0, which the caller writes at buffer[count].
  int32_t limit;   // size - 1
  int32_t count;
};

bool put(MangleOutput* out, char c) {
  if (out->count >= out->limit) return false;
  out->buffer[out->count++] = c;
  return true;
}

// Stops at the first character that does not fit, so a full buffer can end within an escape
// sequence.
bool putText(MangleOutput* out, const char* text) {
  for (; *text != 0; text++) {
    if (!put(out, *text)) return false;
  }
  return true;
}

bool mangleChar(MangleOutput* out, uint32_t c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
    return put(out, char(c));
  }
  // The underscore stands for a slash, so a real underscore needs an escape to stay distinct, as
  // do ';' and '['.
  switch (c) {
    case '/': return put(out, '_');
    case '_': return putText(out, "_1");
    case ';': return putText(out, "_2");
    case '[': return putText(out, "_3");
    default: break;
  }
  static constexpr char HEX[] = "0123456789abcdef";
  // Anything else becomes "_0" and four lowercase hex digits, for example "_000e9" for U+00E9.
  // Four digits are enough because the caller decodes into a 16-bit char.
  const char escape[] = {'_', '0', HEX[(c >> 12) & 15], HEX[(c >> 8) & 15], HEX[(c >> 4) & 15],
                         HEX[c & 15], 0};
  return putText(out, escape);
}

// ---- buffers of a name ------------------------------------------------------------------------------

struct CopyState {
  uint8_t* buffer;
  int32_t count;
  int32_t limit;
};

int32_t copyStep(ThreadContext*, void* state, int32_t byte) {
  CopyState* c = static_cast<CopyState*>(state);
  if (c->count >= c->limit) return 0;
  c->buffer[c->count++] = uint8_t(byte);
  // Returning 0 on the byte that fills the buffer ends the walk there instead of fetching one more
  // byte.
  return c->count < c->limit;
}

struct ArrayCopyState {
  ObjectRef array;
  int32_t count;
  int32_t limit;
};

int32_t arrayCopyStep(ThreadContext*, void* state, int32_t byte) {
  ArrayCopyState* c = static_cast<ArrayCopyState*>(state);
  // Protects the store when the step is called with the array already full, as it would be for a
  // limit of 0.
  if (c->count >= c->limit) return 0;
  kelvraGC_SetArray8(c->array, c->count++, uint32_t(byte));
  return c->count < c->limit;
}

struct IndexState {
  int32_t wanted;
  int32_t position;
};

int32_t indexStep(ThreadContext*, void* state, int32_t byte) {
  IndexState* s = static_cast<IndexState*>(state);
  // Here a stop means success: position then names the matching byte. Starting it at the walk's
  // first byte makes the result an index into the whole name.
  if (byte == s->wanted) return 0;
  s->position++;
  return 1;
}

int32_t printStep(ThreadContext*, void* state, int32_t byte) {
  // Only whether state is null matters; the value it points to is not read.
  if (state != nullptr) {
    kelvraOS_stderrPrintf("%c", byte);
  } else {
    kelvraOS_stdoutPrintf("%c", byte);
  }
  return 1;
}

}  // namespace

// ---- the name pool ----------------------------------------------------------------------------------

int32_t kelvraUTF8_namePool(VmRecord* vm, NamePoolView* pool) {
  pool->bytes = vm->config.namePoolBytes;
  pool->count = vm->config.namePoolNameCount;
  // The group offsets are read in place, which needs a contiguous array; without one, entries
  // are found by walking from the first.
  const ObjectRef groups = vm->namePoolGroups;
  pool->groupOffsets = groups != 0 && kelvraGC_arrayDepth(groups) == 0
                           ? kelvraGC_GetArray32Adr(groups, 0)
                           : nullptr;
  // Tells the caller whether there is a pool at all; the view is filled in either way.
  return pool->bytes != nullptr;
}

int32_t kelvraUTF8_poolEntryOffset(const NamePoolView* pool, int32_t i) {
  int32_t offset = 0;
  int32_t skip = i;
  if (pool->groupOffsets != nullptr) {
    // The array has one offset for every fourth entry. For i = 10 it gives the offset of entry 8
    // and two entries are stepped over; without the array, ten are stepped over from the start of
    // the pool.
    offset = pool->groupOffsets[i / 4];
    skip = i % 4;
  }
  for (; skip > 0; skip--) offset += parseEntry(pool->bytes + offset).size;
  return offset;
}

int32_t kelvraUTF8_poolLength(const NamePoolView* pool, int32_t i) {
  // The prefix counts towards the name although its bytes are stored earlier, so one header is
  // enough for the length.
  const PoolEntry e = entryAt(pool, i);
  return e.prefix + e.ownLength;
}

int32_t kelvraUTF8_poolByteAt(const NamePoolView* pool, int32_t i, int32_t p) {
  // Steps back until an entry stores position p itself. Each call starts again from entry i, so
  // whole-name reads should use the walk instead.
  PoolEntry e = entryAt(pool, i);
  while (p < e.prefix && i > 0) e = entryAt(pool, --i);
  // Gives 0 if the chain reaches entry 0 without finding the byte. Positions past the end of the
  // name are not checked.
  return p >= e.prefix ? e.own[p - e.prefix] : 0;
}

// ---- reading names ----------------------------------------------------------------------------------

int32_t kelvraUTF8_length(VmRecord* vm, ObjectRef holder, int32_t index) {
  return resolve(vm, holder, index).length;
}

int32_t kelvraUTF8_byteAt(VmRecord* vm, ObjectRef holder, int32_t index, int32_t position) {
  // Resolves the name on every call; a loop over many bytes is cheaper with a key or a byte
  // callback.
  return sourceByte(resolve(vm, holder, index), position);
}

const uint8_t* kelvraUTF8_imageBytes(VmRecord* vm, ObjectRef holder, int32_t index, int32_t* length) {
  const Source s = resolve(vm, holder, index);
  // For a name in a byte[] or the pool the result is null and length is left untouched.
  if (s.store != Store::IMAGE) return nullptr;
  *length = s.length;
  return s.bytes;
}

int32_t kelvraUTF8_forEachByte(ThreadContext* ctx, ObjectRef holder, int32_t index, int32_t start,
                               Utf8ByteCallback callback, void* state) {
  const Source s = resolve(ctx->vm, holder, index);
  return sourceForEach(ctx, s, start, INT32_MAX, callback, state);
}

int32_t kelvraUTF8_toCString(ThreadContext* ctx, ObjectRef holder, int32_t index, int32_t from,
                             int32_t to, char* buffer, int32_t size) {
  // With no room even for the terminator, nothing is written, so the buffer must not be read as a
  // string.
  if (size <= 0) return 0;
  saveHolder(ctx, holder);
  const Source s = resolve(ctx->vm, holder, index);
  // A negative or too large end means the end of the name. A range that is empty after this gives
  // an empty string.
  if (to < 0 || to > s.length) to = s.length;
  CopyState c{reinterpret_cast<uint8_t*>(buffer), 0, size - 1};
  if (from < to && c.limit > 0) sourceForEach(ctx, s, from, to, copyStep, &c);
  buffer[c.count] = 0;
  releaseHolder(ctx);
  return c.count;
}

int32_t kelvraUTF8_mangleForJNI(ThreadContext* ctx, ObjectRef holder, int32_t index, int32_t from,
                                int32_t to, char* buffer, int32_t size) {
  if (size <= 0) return 0;
  saveHolder(ctx, holder);
  const Source s = resolve(ctx->vm, holder, index);
  if (to < 0 || to > s.length) to = s.length;
  MangleOutput out{buffer, size - 1, 0};
  int32_t p = from < 0 ? 0 : from;
  while (p < to) {
    poll(ctx);
    uint8_t bytes[3];
    // A char takes at most three bytes, and near the end fewer are offered, so the decoder does
    // not look past the range.
    const int32_t available = to - p < 3 ? to - p : 3;
    for (int32_t k = 0; k < available; k++) bytes[k] = uint8_t(sourceByte(s, p + k));
    uint16_t c;
    int32_t malformed = 0;
    p += kelvraUTF8_decodeOne(bytes, available, &c, &malformed);
    // A full buffer ends the loop; the name is cut short but still terminated, and the count is
    // that of the characters written.
    if (!mangleChar(&out, c)) break;
  }
  buffer[out.count] = 0;
  releaseHolder(ctx);
  return out.count;
}

int32_t kelvraUTF8_indexOf(ThreadContext* ctx, ObjectRef holder, int32_t index, int32_t byte,
                           int32_t from) {
  if (from < 0) from = 0;
  IndexState state{byte, from};
  const Source s = resolve(ctx->vm, holder, index);
  // The walk returns 1 when it ran out of bytes, which means not found. Searching "a/b" for '/'
  // from 0 moves position to 1 and stops there. A start past the end offers no bytes and gives -1.
  return sourceForEach(ctx, s, from, INT32_MAX, indexStep, &state) ? -1 : state.position;
}

ObjectRef kelvraUTF8_subByteArray(ThreadContext* ctx, ObjectRef holder, int32_t index, int32_t from,
                                  int32_t count) {
  saveHolder(ctx, holder);
  // Returns 0 if the allocation fails, and an empty array for a count of 0.
  const ObjectRef array = kelvraGC_allocArray8(ctx, count);
  if (array != 0 && count > 0) {
    kelvraGC_saveLocal(ctx, array);
    ArrayCopyState c{array, 0, count};
    // Resolved after the allocation because a pool view can point straight into the heap array of
    // group offsets, and such a pointer must not be held across an allocation.
    const Source s = resolve(ctx->vm, holder, index);
    sourceForEach(ctx, s, from, from + count, arrayCopyStep, &c);
    kelvraGC_releaseLocal(ctx);
  }
  releaseHolder(ctx);
  return array;
}

ObjectRef kelvraUTF8_toJavaString(ThreadContext* ctx, ObjectRef holder, int32_t index) {
  // A null holder with a negative index names nothing and would otherwise be resolved as a null
  // byte[], so it is given the text "null".
  if (holder == 0 && index < 0) return kelvraClasses_newStringFromUtf8(ctx, 0, -1, "null", 0, -1);
  return kelvraClasses_newStringFromUtf8(ctx, holder, index, nullptr, 0, -1);
}

ObjectRef kelvraUTF8_memberNameString(ThreadContext* ctx, ObjectRef member) {
  ObjectRef nameHolder, descriptorHolder;
  int32_t nameIndex, descriptorIndex;
  // The lookup delivers the name and the descriptor together; only the name's pair is used here.
  kelvraClasses_getMemberNameAndType(ctx, member, &nameHolder, &nameIndex, &descriptorHolder,
                                     &descriptorIndex);
  return kelvraUTF8_toJavaString(ctx, nameHolder, nameIndex);
}

ObjectRef kelvraUTF8_memberDescriptorString(ThreadContext* ctx, ObjectRef member) {
  ObjectRef nameHolder, descriptorHolder;
  int32_t nameIndex, descriptorIndex;
  kelvraClasses_getMemberNameAndType(ctx, member, &nameHolder, &nameIndex, &descriptorHolder,
                                     &descriptorIndex);
  return kelvraUTF8_toJavaString(ctx, descriptorHolder, descriptorIndex);
}

void kelvraUTF8_writeFd(ThreadContext* ctx, int32_t fd, ObjectRef holder, int32_t index) {
  const int32_t length = kelvraUTF8_length(ctx->vm, holder, index);
  // Sized from the name's own length plus the terminator, so the copy below is not truncated.
  char* buffer = static_cast<char*>(
      kelvraResources_mallocInVM(ctx, size_t(length) + 1, TAG, __LINE__));
  if (buffer == nullptr) {
    kelvraOS_stderrPrintf("** ERROR kelvravm: cannot allocate memory for UTF8 output!\n");
    return;
  }
  const int32_t n = kelvraUTF8_toCString(ctx, holder, index, 0, -1, buffer, length + 1);
  int32_t done = 0;
  // A write may take only part of the data, so the rest is offered again. A failure or a write of
  // 0 bytes ends the loop, which would otherwise not progress.
  while (done < n) {
    uint32_t written = 0;
    if (!kelvraOS_write(fd, buffer + done, uint32_t(n - done), &written) || written == 0) break;
    done += int32_t(written);
  }
  kelvraResources_freeInVM(ctx, buffer);
}

void kelvraUTF8_printOut(ThreadContext* ctx, ObjectRef holder, int32_t index) {
  kelvraUTF8_forEachByte(ctx, holder, index, 0, printStep, nullptr);
}

void kelvraUTF8_printErr(ThreadContext* ctx, ObjectRef holder, int32_t index) {
  // Exists only to have an address that is not null, which sends printStep to standard error.
  static int32_t toStandardError = 1;
  kelvraUTF8_forEachByte(ctx, holder, index, 0, printStep, &toStandardError);
}

// ---- comparing names --------------------------------------------------------------------------------

// Order of two resolved names; same is set when both are known to be one name.
static int32_t compareSources(ThreadContext* ctx, const Source& s1, const Source& s2, bool same) {
  const bool isPool1 = s1.store == Store::POOL;
  const bool isPool2 = s2.store == Store::POOL;
  // Pool names are ordered by index without reading their bytes. All other pairs are ordered by
  // bytes, so the two orders agree only if the pool itself is laid out in byte order.
  if (isPool1 && isPool2) return s1.poolIndex - s2.poolIndex;
  // comparePoolWith wants the pool name first, so the sign is turned round when the pool name is
  // the second one.
  if (isPool1 || isPool2) return isPool1 ? comparePoolWith(ctx, s1, s2) : -comparePoolWith(ctx, s2, s1);
  if (same) return 0;
  return compareFlat(ctx, s1, s2);
}

int32_t kelvraUTF8_compare(ThreadContext* ctx, ObjectRef holder1, int32_t index1, ObjectRef holder2,
                           int32_t index2) {
  VmRecord* vm = ctx->vm;
  return compareSources(ctx, resolve(vm, holder1, index1), resolve(vm, holder2, index2),
                        index1 >= 0 && index2 >= 0 && holder1 == holder2 && index1 == index2);
}

// Equality of two resolved names; same is set when both are one slot of one holder.
static int32_t equalSources(ThreadContext* ctx, const Source& s1, const Source& s2, bool same) {
  const bool isPool1 = s1.store == Store::POOL;
  const bool isPool2 = s2.store == Store::POOL;
  // Relies on each name being in the pool only once; two indexes with the same bytes would count
  // as different.
  if (isPool1 && isPool2) return s1.poolIndex == s2.poolIndex;
  if (same) return 1;
  // Unequal lengths settle the matter before any byte of either name is read.
  if (s1.length != s2.length) return 0;
  if (isPool1) return comparePoolWith(ctx, s1, s2) == 0;
  if (isPool2) return comparePoolWith(ctx, s2, s1) == 0;
  const uint8_t* f1 = flatBytes(s1);
  const uint8_t* f2 = flatBytes(s2);
  if (f1 != nullptr && f2 != nullptr) {   // no sync point below, so heap bytes stay where they are
    // Goes backwards because names from one package start alike and tend to differ near the end.
    // An ordering comparison cannot do this, since it needs the first difference.
    for (int32_t p = s1.length - 1; p >= 0; p--) {
      if (f1[p] != f2[p]) return 0;
    }
    return 1;
  }
  for (int32_t p = s1.length - 1; p >= 0; p--) {
    poll(ctx);
    if (sourceByte(s1, p) != sourceByte(s2, p)) return 0;
  }
  return 1;
}

int32_t kelvraUTF8_equals(ThreadContext* ctx, ObjectRef holder1, int32_t index1, ObjectRef holder2,
                          int32_t index2) {
  VmRecord* vm = ctx->vm;
  return equalSources(ctx, resolve(vm, holder1, index1), resolve(vm, holder2, index2),
                      holder1 == holder2 && index1 == index2);
}

// The key refers to the name's bytes and does not copy them. Nothing here roots a byte[], so the
// caller must keep it alive while the key is in use.
void kelvraUTF8_key(VmRecord* vm, ObjectRef holder, int32_t index, Utf8Key* key) {
  *key = resolve(vm, holder, index);
}

// Two image constants at one address, or one byte[], are one name.
static bool sameSource(const Source& a, const Source& b) {
  // Only a shortcut: false does not mean the names differ, just that their bytes have to be
  // compared. Pairs of pool names are settled by index before this result matters.
  return a.store == b.store && ((a.store == Store::IMAGE && a.bytes == b.bytes) ||
                                (a.store == Store::BYTE_ARRAY && a.array == b.array));
}

int32_t kelvraUTF8_equalsKey(ThreadContext* ctx, const Utf8Key* key, ObjectRef holder, int32_t index) {
  const Source other = resolve(ctx->vm, holder, index);
  return equalSources(ctx, *key, other, sameSource(*key, other));
}

uint32_t kelvraUTF8_hash(const Utf8Key* key) {
  // A 32-bit FNV-1a hash, with unsigned wrap-around as part of the method. It depends on the bytes
  // alone, so equal names hash alike whichever store holds them, and an empty name gives the start
  // value.
  uint32_t h = 2166136261u;
  if (const uint8_t* bytes = flatBytes(*key); bytes != nullptr) {
    for (int32_t i = 0; i < key->length; i++) h = (h ^ bytes[i]) * 16777619u;
  } else {
    for (int32_t i = 0; i < key->length; i++) h = (h ^ uint32_t(sourceByte(*key, i))) * 16777619u;
  }
  return h;
}

int32_t kelvraUTF8_keysEqual(ThreadContext* ctx, const Utf8Key* a, const Utf8Key* b) {
  return equalSources(ctx, *a, *b, sameSource(*a, *b));
}

int32_t kelvraUTF8_compareKey(ThreadContext* ctx, const Utf8Key* key, ObjectRef holder, int32_t index) {
  const Source other = resolve(ctx->vm, holder, index);
  return compareSources(ctx, *key, other, sameSource(*key, other));
}

int32_t kelvraUTF8_compareByteArrays(ThreadContext* ctx, ObjectRef a, ObjectRef b) {
  return kelvraUTF8_compare(ctx, a, -1, b, -1);
}

int32_t kelvraUTF8_compareCString(ThreadContext* ctx, ObjectRef holder, int32_t index,
                                  const char* text) {
  const Source s = resolve(ctx->vm, holder, index);
  const uint8_t* t = reinterpret_cast<const uint8_t*>(text);
  if (s.length == 0) return t[0] != 0 ? -1 : 0;
  for (int32_t p = 0;; p++) {
    poll(ctx);
    // The name has ended: the result is negative if the text goes on and 0 if it ends too. For
    // "ab" against "abc", p is 2 and the result is -99, the negated 'c'.
    if (p == s.length) return -int32_t(t[p]);   // 0 when both end here
    // The text has ended first, so the name is greater. Testing this before the byte comparison
    // also keeps the loop from reading past the terminator.
    if (t[p] == 0) return 1;
    const int32_t b = sourceByte(s, p);
    if (b != t[p]) return b - int32_t(t[p]);
  }
}

// ---- interned names ---------------------------------------------------------------------------------

ObjectRef kelvraUTF8_findInSetLocked(ThreadContext* ctx, ObjectRef element, ObjectRef set) {
  kelvraGC_saveLocal(ctx, element);
  kelvraGC_saveLocal(ctx, set);
  // The set is locked for the whole search so that it is not changed midway by a thread that takes
  // the same monitor. Both objects are rooted first, since entering may have to wait.
  kelvraMonitor_enterHaltOnError(ctx, set);
  const ObjectRef found = kelvraSortedSet_find(ctx, element, set);
  kelvraMonitor_exitHaltOnError(ctx, set);
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  return found;
}

ObjectRef kelvraUTF8_findInterned(ThreadContext* ctx, ObjectRef byteArray) {
  return kelvraUTF8_findInSetLocked(ctx, byteArray, ctx->vm->nameSet);
}

ObjectRef kelvraUTF8_intern(ThreadContext* ctx, ObjectRef byteArray) {
  ObjectRef element = byteArray;
  // The set may replace element, so callers must go on with the returned array and not assume it
  // is the one they passed. A nonzero code is turned into 0.
  if (kelvraSortedSet_intern(ctx, &element, ctx->vm->nameSet) != 0) return 0;
  return element;
}

// ---- encoding and decoding --------------------------------------------------------------------------

int32_t kelvraUTF8_encodeOne(uint32_t c, uint8_t* out) {
  c &= 0xFFFF;
  // Char 0 is left out of the one-byte form and falls into the two-byte one as C0 80, so encoded
  // names contain no zero byte and can be C strings. The caller provides room for three bytes.
  if (c >= 1 && c <= 127) {
    out[0] = uint8_t(c);
    return 1;
  }
  if (c <= 2047) {
    // For example, E9 becomes C3 A9.
    out[0] = uint8_t(0xC0 | (c >> 6));
    out[1] = uint8_t(0x80 | (c & 0x3F));
    return 2;
  }
  // For example, 20AC becomes E2 82 AC. Each half of a surrogate pair comes through here
  // separately, giving six bytes for the pair.
  out[0] = uint8_t(0xE0 | (c >> 12));
  out[1] = uint8_t(0x80 | ((c >> 6) & 0x3F));
  out[2] = uint8_t(0x80 | (c & 0x3F));
  return 3;
}

ObjectRef kelvraUTF8_encodeChars(ThreadContext* ctx, int32_t dotToSlash, ObjectRef charArray,
                                 const char* text) {
  // Without a char array, text is taken as already encoded and copied byte for byte. Replacing
  // dots is still correct, because every byte of a multi-byte char is 128 or more.
  if (charArray == 0) {
    const int32_t n = int32_t(strlen(text));
    const ObjectRef array = kelvraGC_allocArray8(ctx, n);
    if (array == 0) return 0;
    kelvraGC_saveLocal(ctx, array);
    for (int32_t i = 0; i < n; i++) {
      poll(ctx);
      const uint8_t b = uint8_t(text[i]);
      kelvraGC_SetArray8(array, i, dotToSlash && b == '.' ? '/' : b);
    }
    kelvraGC_releaseLocal(ctx);
    return array;
  }
  kelvraGC_saveLocal(ctx, charArray);
  const int32_t chars = kelvraGC_arrayLength(charArray);
  // Counted in 64 bits because a char can take three bytes: 800 million such chars need 2.4
  // billion bytes, more than an int32_t holds. A length above the array limit gives 0 without
  // trying to allocate.
  int64_t length = 0;
  for (int32_t i = 0; i < chars; i++) {
    poll(ctx);
    length += kelvraUTF8_encodedLength(kelvraGC_GetArray16(charArray, i));
  }
  const ObjectRef array =
      length <= KELVRA_MAX_ARRAY_LENGTH ? kelvraGC_allocArray8(ctx, int32_t(length)) : 0;
  if (array != 0) {
    kelvraGC_saveLocal(ctx, array);
    int32_t at = 0;
    for (int32_t i = 0; i < chars; i++) {
      poll(ctx);
      uint32_t c = kelvraGC_GetArray16(charArray, i);
      // Both characters encode to one byte, so the length measured before the replacement still
      // fits.
      if (dotToSlash && c == '.') c = '/';
      uint8_t bytes[3];
      const int32_t n = kelvraUTF8_encodeOne(c, bytes);
      for (int32_t k = 0; k < n; k++) kelvraGC_SetArray8(array, at++, bytes[k]);
    }
    kelvraGC_releaseLocal(ctx);
  }
  kelvraGC_releaseLocal(ctx);
  return array;
}

ObjectRef kelvraUTF8_encode(ThreadContext* ctx, ObjectRef charArray, const char* text) {
  return kelvraUTF8_encodeChars(ctx, 0, charArray, text);
}

int32_t kelvraUTF8_countChars(ThreadContext* ctx, const char* text) {
  const uint8_t* t = reinterpret_cast<const uint8_t*>(text);
  int32_t count = 0;
  while (*t != 0) {
    poll(ctx);
    // Looks at t[2] only when t[1] is not the terminator, so nothing past the end of the text is
    // read.
    const int32_t available = t[1] == 0 ? 1 : t[2] == 0 ? 2 : 3;
    uint16_t c;
    int32_t malformed = 0;
    // Advances exactly as decodeToChars does, malformed bytes included, so the count can be used
    // to size its array.
    t += kelvraUTF8_decodeOne(t, available, &c, &malformed);
    count++;
  }
  return count;
}

int32_t kelvraUTF8_decodeToChars(ThreadContext* ctx, const char* text, ObjectRef charArray,
                                 int32_t skip, int32_t max) {
  kelvraGC_saveLocal(ctx, charArray);
  const int32_t capacity = kelvraGC_arrayLength(charArray);
  // A negative or too large max means the array's whole capacity, so a store cannot run past its
  // end.
  const int32_t limit = max < 0 || max > capacity ? capacity : max;
  const uint8_t* t = reinterpret_cast<const uint8_t*>(text);
  bool broken = false;
  int32_t stored = 0;
  while (*t != 0 && stored < limit) {
    poll(ctx);
    const int32_t available = t[1] == 0 ? 1 : t[2] == 0 ? 2 : 3;
    uint16_t c;
    int32_t malformed = 0;
    t += kelvraUTF8_decodeOne(t, available, &c, &malformed);
    // Only the first malformed sequence records an error; decoding carries on and stores what the
    // decoder delivers. Skipped chars are checked too, but text after the limit is reached is not
    // looked at.
    if (malformed && !broken) {
      broken = true;
      kelvraExceptions_setErrorCMsg(ctx, VM_ERR_BROKEN_UTF8, text);
    }
    // Skipped chars are decoded but take no place in the array: "abcde" with skip 2 and max 2
    // stores 'c' and 'd' at 0 and 1.
    if (skip > 0) {
      skip--;
    } else {
      kelvraGC_SetArray16(charArray, stored++, c);
    }
  }
  kelvraGC_releaseLocal(ctx);
  return broken ? VM_ERR_BROKEN_UTF8 : 0;
}
