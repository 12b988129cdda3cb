// The class data reader: one cursor type over a class's image data (packed integers) and over a
// byte[] range holding a class file (fixed-width big-endian fields). Reads never fail by
// themselves: a read past the end sets the sticky error flag, leaves the position and yields 0.
#include <cstring>

#include "kelvra_classes.h"
#include "kelvra_config.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_misc.h"
#include "kelvra_print.h"
#include "kelvra_vm.h"


namespace {

inline int32_t* word(ObjectRef reader, int32_t n) {
  return reinterpret_cast<int32_t*>(kelvraGC_words(reader)) + n;
}
// Word 7 lies in the second block of the reader.
inline int32_t* errorWord(ObjectRef reader) {
  return reinterpret_cast<int32_t*>(kelvraGC_objectWordAddress(reader, READER_ERROR));
}

inline const uint8_t* data(ObjectRef reader) {
  const uint8_t* p;
  memcpy(&p, word(reader, READER_DATA), sizeof p);
  return p;
}

inline bool isImage(ObjectRef reader) { return *word(reader, READER_CLASS_NUMBER) >= 0; }

// Takes n bytes from the position when they lie before the end; otherwise sets the flag.
inline bool take(ObjectRef reader, int32_t n, int32_t* at) {
  int32_t position = *word(reader, READER_POSITION);
  if (int64_t(position) + n > int64_t(*word(reader, READER_END))) {
    *errorWord(reader) = 1;
    return false;
  }
  *at = position;
  *word(reader, READER_POSITION) = position + n;
  return true;
}

inline uint32_t byteAt(ObjectRef reader, int32_t at) {
  if (isImage(reader)) return data(reader)[at];
  return kelvraGC_GetArray8(ObjectRef(*word(reader, READER_HOLDER)), at) & 0xFF;
}

uint32_t readBigEndian(ObjectRef reader, int32_t n) {
  int32_t at;
  if (!take(reader, n, &at)) return 0;
  uint32_t v = 0;
  for (int32_t i = 0; i < n; i++) v = (v << 8) | byteAt(reader, at + i);
  return v;
}

// A packed integer of the image; fails when its last byte would lie at or beyond the end.
int32_t readPacked(ObjectRef reader) {
  const int32_t position = *word(reader, READER_POSITION);
  const int64_t available = int64_t(*word(reader, READER_END)) - position;
  if (available < 1) {
    *errorWord(reader) = 1;
    return 0;
  }
  const uint8_t* p = data(reader) + position;
  const uint8_t b0 = p[0];
  const int32_t length = b0 < 0x80 ? 1 : b0 < 0xE0 ? 2 : KELVRA_PACKED_MAX_BYTES;
  if (available < length) {
    *errorWord(reader) = 1;
    return 0;
  }
  int32_t value = 0;
  kelvraImage_unpackInt(p, nullptr, &value);
  *word(reader, READER_POSITION) = position + length;
  return value;
}

ObjectRef allocReader(ThreadContext* ctx) {
  return kelvraGC_allocObject(ctx, READER_BITMAP, READER_WORDS);
}

}  // namespace

ObjectRef kelvraRider_createForByteArray(ThreadContext* ctx, ObjectRef bytes, int32_t offset,
                                         int32_t length) {
  kelvraGC_saveLocal(ctx, bytes);
  ObjectRef reader = allocReader(ctx);
  kelvraGC_releaseLocal(ctx);
  if (reader == 0) return 0;
  kelvraGC_setObjectRefWord(ctx, reader, READER_HOLDER, bytes);
  const uint8_t* none = nullptr;
  memcpy(word(reader, READER_DATA), &none, sizeof none);
  *word(reader, READER_CLASS_NUMBER) = -1;
  *word(reader, READER_POSITION) = offset;
  *word(reader, READER_END) = offset + length;
  *errorWord(reader) = 0;
  return reader;
}

ObjectRef kelvraRider_createForRomClass(ThreadContext* ctx, int32_t classNumber) {
  ObjectRef reader = allocReader(ctx);
  if (reader == 0) return 0;
  const uint8_t* p = kelvraClasses_romClassData(ctx->vm, classNumber);
  memcpy(word(reader, READER_DATA), &p, sizeof p);
  *word(reader, READER_CLASS_NUMBER) = classNumber;
  *word(reader, READER_POSITION) = 0;
  *word(reader, READER_END) = READER_IMAGE_END;
  *errorWord(reader) = 0;
  return reader;
}

int32_t kelvraRider_isRomReader(ObjectRef reader) { return isImage(reader) ? 1 : 0; }
int32_t kelvraRider_classNumber(ObjectRef reader) { return *word(reader, READER_CLASS_NUMBER); }
int32_t kelvraRider_position(ObjectRef reader) { return *word(reader, READER_POSITION); }
int32_t kelvraRider_hasError(ObjectRef reader) { return *errorWord(reader) != 0 ? 1 : 0; }

uint32_t kelvraRider_readU1(ObjectRef reader) { return readBigEndian(reader, 1); }
uint32_t kelvraRider_readU2(ObjectRef reader) { return readBigEndian(reader, 2); }
uint32_t kelvraRider_readU4(ObjectRef reader) { return readBigEndian(reader, 4); }

int32_t kelvraRider_readIndex(ObjectRef reader) {
  return isImage(reader) ? readPacked(reader) : int32_t(readBigEndian(reader, 2));
}

int32_t kelvraRider_readCount(ObjectRef reader) {
  return isImage(reader) ? readPacked(reader) : int32_t(readBigEndian(reader, 4));
}

const uint8_t* kelvraRider_currentPointer(ObjectRef reader) {
  if (!isImage(reader)) return nullptr;
  return data(reader) + *word(reader, READER_POSITION);
}

void kelvraRider_skip(ObjectRef reader, int32_t n) {
  const int64_t position = int64_t(*word(reader, READER_POSITION)) + n;
  const int32_t end = *word(reader, READER_END);
  if (position > end || position < 0) {
    *errorWord(reader) = 1;
    *word(reader, READER_POSITION) = end;
    return;
  }
  *word(reader, READER_POSITION) = int32_t(position);
}

VmErrorCode kelvraRider_checkEnd(ThreadContext* ctx, ObjectRef reader, ObjectRef classRecord) {
  if (*errorWord(reader) == 0 &&
      (isImage(reader) || *word(reader, READER_POSITION) == *word(reader, READER_END))) {
    return VM_OK;
  }
  kelvraGC_saveLocal(ctx, reader);
  kelvraGC_saveLocal(ctx, classRecord);
  ObjectRef message =
      kelvraMisc_createJavaString(ctx, "class file too short or too long for '%C'", classRecord);
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  return kelvraExceptions_setError(ctx, VM_ERR_CLASS_FORMAT, message);
}

VmErrorCode kelvraRider_readU16List(ThreadContext* ctx, ObjectRef reader, ObjectRef record,
                                    int32_t n) {
  const int32_t count = kelvraRider_readIndex(reader) & 0xFFFF;
  if (count == 0) return VM_OK;
  if (count <= 2) {
    uint32_t a = uint32_t(kelvraRider_readIndex(reader)) & 0xFFFF;
    uint32_t b = count == 2 ? uint32_t(kelvraRider_readIndex(reader)) & 0xFFFF : 0;
    // Index 0 would vanish from the inline form: no list of class entries holds it.
    if (!kelvraRider_hasError(reader) && (a == 0 || (count == 2 && b == 0))) {
      return kelvraExceptions_setErrorCMsg(ctx, VM_ERR_CLASS_FORMAT, "constant pool index 0 in a list of classes");
    }
    *kelvraGC_objectWordAddress(record, n) = a | (b << 16);
    return VM_OK;
  }
  kelvraGC_saveLocal(ctx, reader);
  kelvraGC_saveLocal(ctx, record);
  ObjectRef list = kelvraGC_allocArray16(ctx, count);
  if (list == 0) {
    kelvraGC_releaseLocal(ctx);
    kelvraGC_releaseLocal(ctx);
    return kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "alloc packed 16 array");
  }
  kelvraGC_setObjectRefWord(ctx, record, n, list);
  for (int32_t i = 0; i < count; i++) {
    kelvraGC_SetArray16(list, i, uint32_t(kelvraRider_readIndex(reader)) & 0xFFFF);
    kelvraGC_pollSyncPoint(ctx);
  }
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  return VM_OK;
}
