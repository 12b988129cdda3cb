// Copying element ranges between arrays of the same width, between reference arrays, and between
// arrays and native buffers. Tree arrays are copied leaf stretch by leaf stretch; threads in the
// VM pass a sync point at least every 1024 bytes or every stretch.
#include <climits>
#include <cstring>

#include "kelvra_gc.h"
#include "kelvra_misc.h"
#include "kelvra_print.h"

namespace {

constexpr int32_t PIECE_BYTES = 1024;

// One side of a copy: the next element and how many elements follow it in the same stretch (the
// rest of a contiguous array, or the rest of the current leaf of a tree).
struct Stretch {
  uint8_t* address;
  int32_t available;
};

Stretch stretchAt(ObjectRef array, int32_t pos, int32_t shift) {
  Stretch s;
  s.address = kelvraGC_arrayElementAddress(array, pos, shift);
  if (kelvraGC_arrayDepth(array) == 0) {
    s.available = INT_MAX;
  } else {
    int32_t perLeaf = 32 >> shift;
    s.available = perLeaf - (pos & (perLeaf - 1));
  }
  return s;
}

inline int32_t min3(int32_t a, int32_t b, int32_t c) {
  int32_t m = a < b ? a : b;
  return m < c ? m : c;
}

// Copies within one array element by element in the overlap-safe direction, reading the header
// again for every element.
void copyWithin(ThreadContext* ctx, ObjectRef array, int32_t srcPos, int32_t dstPos, int32_t count,
                int32_t shift) {
  size_t size = size_t(1) << shift;
  bool backward = srcPos < dstPos;
  for (int32_t i = 0; i < count; i++) {
    int32_t k = backward ? count - 1 - i : i;
    memmove(kelvraGC_arrayElementAddress(array, dstPos + k, shift),
            kelvraGC_arrayElementAddress(array, srcPos + k, shift), size);
    kelvraGC_pollSyncPoint(ctx);
  }
}

void copySameWidth(ThreadContext* ctx, ObjectRef src, int32_t srcPos, ObjectRef dst, int32_t dstPos,
                   int32_t count, int32_t d) {
  if (count <= 0) return;
  kelvraGC_saveLocal(ctx, src);
  kelvraGC_saveLocal(ctx, dst);
  if (src == dst) copyWithin(ctx, src, srcPos, dstPos, count, d - 3);
  else kelvraGC_copyBetweenArrays(ctx, src, srcPos, dst, dstPos, count, d);
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
}

}  // namespace

void kelvraGC_copyBetweenArrays(ThreadContext* ctx, ObjectRef src, int32_t srcPos, ObjectRef dst,
                                int32_t dstPos, int32_t count, int32_t d) {
  int32_t shift = d - 3;
  bool srcTree = kelvraGC_arrayDepth(src) != 0, dstTree = kelvraGC_arrayDepth(dst) != 0;
  if (src == dst && (srcTree || dstTree)) kelvra_haltNotImplemented("copyArray");
  if (!srcTree && !dstTree) {
    uint8_t* from = kelvraGC_arrayElementAddress(src, srcPos, shift);
    uint8_t* to = kelvraGC_arrayElementAddress(dst, dstPos, shift);
    int64_t bytes = int64_t(count) << shift;
    while (bytes > PIECE_BYTES) {
      kelvraGC_saveLocal(ctx, src);
      kelvraGC_saveLocal(ctx, dst);
      kelvraGC_pollSyncPoint(ctx);
      kelvraGC_releaseLocal(ctx);
      kelvraGC_releaseLocal(ctx);
      memmove(to, from, PIECE_BYTES);
      from += PIECE_BYTES;
      to += PIECE_BYTES;
      bytes -= PIECE_BYTES;
    }
    kelvraGC_saveLocal(ctx, src);
    kelvraGC_saveLocal(ctx, dst);
    kelvraGC_pollSyncPoint(ctx);
    kelvraGC_releaseLocal(ctx);
    kelvraGC_releaseLocal(ctx);
    memmove(to, from, size_t(bytes));
    return;
  }
  kelvraGC_saveLocal(ctx, src);
  kelvraGC_saveLocal(ctx, dst);
  while (count > 0) {
    kelvraGC_pollSyncPoint(ctx);
    Stretch from = stretchAt(src, srcPos, shift), to = stretchAt(dst, dstPos, shift);
    int32_t j = min3(count, from.available, to.available);
    memmove(to.address, from.address, size_t(j) << shift);
    srcPos += j;
    dstPos += j;
    count -= j;
  }
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
}

void kelvraGC_copyArray8(ThreadContext* ctx, ObjectRef s, int32_t sp, ObjectRef d, int32_t dp, int32_t n) {
  copySameWidth(ctx, s, sp, d, dp, n, 3);
}
void kelvraGC_copyArray16(ThreadContext* ctx, ObjectRef s, int32_t sp, ObjectRef d, int32_t dp, int32_t n) {
  copySameWidth(ctx, s, sp, d, dp, n, 4);
}
void kelvraGC_copyArray32(ThreadContext* ctx, ObjectRef s, int32_t sp, ObjectRef d, int32_t dp, int32_t n) {
  copySameWidth(ctx, s, sp, d, dp, n, 5);
}
void kelvraGC_copyArray64(ThreadContext* ctx, ObjectRef s, int32_t sp, ObjectRef d, int32_t dp, int32_t n) {
  copySameWidth(ctx, s, sp, d, dp, n, 6);
}

void kelvraGC_copyRefArray(ThreadContext* ctx, ObjectRef src, int32_t srcPos, ObjectRef dst, int32_t dstPos,
                           int32_t count) {
  if (count <= 0) return;
  GcRecord* gc = ctx->gcRecord;
  kelvraGC_saveLocal(ctx, src);
  kelvraGC_saveLocal(ctx, dst);
  if (src == dst) {
    bool backward = srcPos < dstPos;
    for (int32_t i = 0; i < count; i++) {
      int32_t k = backward ? count - 1 - i : i;
      kelvraGC_SetRefArray(ctx, dst, dstPos + k, kelvraGC_GetRefArray(src, srcPos + k));
      kelvraGC_pollSyncPoint(ctx);
    }
  } else {
    // Two contiguous arrays form one stretch: cut it into pieces of 1024 bytes as well.
    constexpr int32_t PIECE_REFS = PIECE_BYTES / int32_t(sizeof(ObjectRef));
    while (count > 0) {
      Stretch from = stretchAt(src, srcPos, 2), to = stretchAt(dst, dstPos, 2);
      int32_t j = min3(count < PIECE_REFS ? count : PIECE_REFS, from.available, to.available);
      ObjectRef* f = reinterpret_cast<ObjectRef*>(from.address);
      ObjectRef* t = reinterpret_cast<ObjectRef*>(to.address);
      for (int32_t i = 0; i < j; i++) {
        kelvraGC_shade(gc, f[i]);
        t[i] = f[i];
      }
      srcPos += j;
      dstPos += j;
      count -= j;
      if (count > 0) kelvraGC_pollSyncPoint(ctx);
    }
  }
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
}

// ---- arrays and native buffers ----------------------------------------------------------------------

void kelvraGC_copyTreeToBuffer(ObjectRef array, int32_t pos, uint8_t* buffer, int32_t count, int32_t d) {
  int32_t shift = d - 3;
  while (count > 0) {
    Stretch s = stretchAt(array, pos, shift);
    int32_t j = count < s.available ? count : s.available;
    memcpy(buffer, s.address, size_t(j) << shift);
    buffer += size_t(j) << shift;
    pos += j;
    count -= j;
  }
}

void kelvraGC_copyArrayToBuffer(ObjectRef array, int32_t pos, uint8_t* buffer, int32_t count, int32_t d) {
  if (count <= 0) return;
  if (kelvraGC_arrayDepth(array) != 0) {
    kelvraGC_copyTreeToBuffer(array, pos, buffer, count, d);
    return;
  }
  memcpy(buffer, kelvraGC_arrayElementAddress(array, pos, d - 3), size_t(count) << (d - 3));
}

void kelvraGC_copyBufferToTree(const uint8_t* buffer, ObjectRef array, int32_t pos, int32_t count, int32_t d) {
  int32_t shift = d - 3;
  while (count > 0) {
    Stretch s = stretchAt(array, pos, shift);
    int32_t j = count < s.available ? count : s.available;
    memcpy(s.address, buffer, size_t(j) << shift);
    buffer += size_t(j) << shift;
    pos += j;
    count -= j;
  }
}

void kelvraGC_copyBufferToArray(const uint8_t* buffer, ObjectRef array, int32_t pos, int32_t count, int32_t d) {
  if (count <= 0) return;
  if (kelvraGC_arrayDepth(array) != 0) {
    kelvraGC_copyBufferToTree(buffer, array, pos, count, d);
    return;
  }
  memcpy(kelvraGC_arrayElementAddress(array, pos, d - 3), buffer, size_t(count) << (d - 3));
}

void kelvraGC_copyToJavaArray(ThreadContext* ctx, const uint8_t* buffer, ObjectRef array, int32_t pos,
                              int32_t count, int32_t d) {
  int32_t shift = d - 3;
  kelvraGC_saveLocal(ctx, array);
  if (count > 0 && kelvraGC_arrayDepth(array) == 0) {
    uint8_t* to = kelvraGC_arrayElementAddress(array, pos, shift);
    int64_t bytes = int64_t(count) << shift;
    while (bytes > PIECE_BYTES) {
      kelvraGC_pollSyncPoint(ctx);
      memcpy(to, buffer, PIECE_BYTES);
      to += PIECE_BYTES;
      buffer += PIECE_BYTES;
      bytes -= PIECE_BYTES;
    }
    kelvraGC_pollSyncPoint(ctx);
    memcpy(to, buffer, size_t(bytes));
  } else {
    while (count > 0) {
      kelvraGC_pollSyncPoint(ctx);
      Stretch s = stretchAt(array, pos, shift);
      int32_t j = count < s.available ? count : s.available;
      memcpy(s.address, buffer, size_t(j) << shift);
      buffer += size_t(j) << shift;
      pos += j;
      count -= j;
    }
  }
  kelvraGC_releaseLocal(ctx);
}

#define KELVRA_GC_BUFFER_COPIES(bits, type, d)                                                     \
  void kelvraGC_copyToCArray##bits(ThreadContext* ctx, ObjectRef array, int32_t pos, type* buffer, \
                                   int32_t bufferPos, int32_t count) {                             \
    kelvraGC_saveLocal(ctx, array);                                                                \
    kelvraMisc_leaveVM(ctx);                                                                                  \
    kelvraGC_copyArrayToBuffer(array, pos, reinterpret_cast<uint8_t*>(buffer + bufferPos), count, d); \
    kelvraMisc_enterVM(ctx);                                                                                  \
    kelvraGC_releaseLocal(ctx);                                                                    \
  }                                                                                                \
  void kelvraGC_detachedCopyToCArray##bits(ObjectRef array, int32_t pos, type* buffer,             \
                                           int32_t bufferPos, int32_t count) {                     \
    kelvraGC_copyArrayToBuffer(array, pos, reinterpret_cast<uint8_t*>(buffer + bufferPos), count, d); \
  }                                                                                                \
  void kelvraGC_copyToJavaArray##bits(ThreadContext* ctx, const type* buffer, int32_t bufferPos,   \
                                      ObjectRef array, int32_t pos, int32_t count) {               \
    kelvraGC_copyToJavaArray(ctx, reinterpret_cast<const uint8_t*>(buffer + bufferPos), array, pos, \
                             count, d);                                                            \
  }                                                                                                \
  void kelvraGC_detachedCopyToJavaArray##bits(const type* buffer, int32_t bufferPos,               \
                                              ObjectRef array, int32_t pos, int32_t count) {       \
    kelvraGC_copyBufferToArray(reinterpret_cast<const uint8_t*>(buffer + bufferPos), array, pos,   \
                               count, d);                                                          \
  }
KELVRA_GC_BUFFER_COPIES(8, int8_t, 3)
KELVRA_GC_BUFFER_COPIES(16, int16_t, 4)
KELVRA_GC_BUFFER_COPIES(32, int32_t, 5)
KELVRA_GC_BUFFER_COPIES(64, int64_t, 6)
#undef KELVRA_GC_BUFFER_COPIES

void kelvraGC_copyToCArrayReferences(ThreadContext*, ObjectRef, int32_t, ObjectRef*, int32_t, int32_t) {
  kelvra_haltNotImplemented("kelvraGC_copyToCArrayReferences");
}

void kelvraGC_copyToJavaArrayReferences(ThreadContext*, const ObjectRef*, int32_t, ObjectRef, int32_t,
                                        int32_t) {
  kelvra_haltNotImplemented("kelvraGC_copyToJavaArrayReferences");
}
