// The constant pool's layout: entries and 5-bit tags in one mixed int array, plain constants, and
// the names of entries and members.
#include "kelvra_cpool.h"

#include <cstring>

#include "kelvra_classes.h"
#include "kelvra_cpool_internal.h"
#include "kelvra_gc.h"
#include "kelvra_utf8.h"
#include "kelvra_vm.h"

namespace kelvraCPoolInternal {

bool slotIsReference(ThreadContext* ctx, ObjectRef pool, int32_t i) {
  return kelvraGC_arrayElementHoldsRef(ctx->gcRecord, pool, i);
}

ObjectRef imageClassName(ThreadContext* ctx, int32_t classNumber, ObjectRef* holder, int32_t* index) {
  const ApplicationConfig& config = ctx->vm->config;
  if (config.namePoolBytes != nullptr && config.classNameIndexes != nullptr) {
    *holder = 0;
    *index = config.classNameIndexes[classNumber];
    return 0;
  }
  const ObjectRef name = kelvraUTF8_encode(ctx, 0, config.classNames[classNumber]);
  *holder = name;
  *index = -1;
  return name;
}

}  // namespace kelvraCPoolInternal

using namespace kelvraCPoolInternal;

// ---- layout ---------------------------------------------------------------------------------------

ObjectRef kelvraCPool_create(ThreadContext* ctx, ObjectRef owner, int32_t n) {
  kelvraGC_saveLocal(ctx, owner);
  const ObjectRef pool = kelvraGC_allocPoolArray32Mix(ctx, n + (n + 5) / 6);
  kelvraGC_releaseLocal(ctx);
  kelvraGC_setObjectRefWord(ctx, owner, CLASS_CPOOL_DATA, pool);
  if (pool != 0) kelvraGC_setObjectRefWord(ctx, pool, OBJ_CLASS_WORD, owner);
  return pool;
}

int32_t kelvraCPool_size(ThreadContext*, ObjectRef pool) { return entryCount(pool); }

ObjectRef kelvraCPool_owner(ObjectRef pool) { return kelvraGC_words(pool)[OBJ_CLASS_WORD]; }

void kelvraCPool_setTag(ThreadContext*, ObjectRef pool, int32_t i, int32_t tag) {
  const int32_t at = kelvraCPool_tagSlot(entryCount(pool), i);
  kelvraGC_SetArray32Mix(pool, at, int32_t(uint32_t(kelvraGC_GetArray32Mix(pool, at)) | kelvraCPool_tagBits(i, tag)));
}

int32_t kelvraCPool_isResolved(ThreadContext* ctx, ObjectRef pool, int32_t i) {
  return slotIsReference(ctx, pool, i) ? 1 : 0;
}

int32_t kelvraCPool_getInt(ThreadContext*, ObjectRef pool, int32_t i) { return raw(pool, i); }

float kelvraCPool_getFloat(ThreadContext*, ObjectRef pool, int32_t i) {
  const int32_t bits = raw(pool, i);
  float value;
  memcpy(&value, &bits, sizeof value);
  return value;
}

int64_t kelvraCPool_getLong(ThreadContext*, ObjectRef pool, int32_t i) {
  return int64_t((uint64_t(uint32_t(raw(pool, i))) << 32) | uint32_t(raw(pool, i + 1)));
}

double kelvraCPool_getDouble(ThreadContext* ctx, ObjectRef pool, int32_t i) {
  const int64_t bits = kelvraCPool_getLong(ctx, pool, i);
  double value;
  memcpy(&value, &bits, sizeof value);
  return value;
}

int32_t kelvraCPool_getNameAndType(ThreadContext* ctx, ObjectRef pool, int32_t i, ObjectRef* nameHolder,
                                   int32_t* nameIndex, ObjectRef* descriptorHolder,
                                   int32_t* descriptorIndex) {
  if (namePoolMode(pool)) {
    const uint8_t* record = static_cast<const uint8_t*>(ctx->vm->config.nameAndTypeTable) + 8 * size_t(i);
    *nameHolder = 0;
    *nameIndex = int32_t((uint32_t(record[0]) << 24) | (record[1] << 16) | (record[2] << 8) | record[3]);
    *descriptorHolder = 0;
    *descriptorIndex = int32_t((uint32_t(record[4]) << 24) | (record[5] << 16) | (record[6] << 8) | record[7]);
    return *descriptorIndex;
  }
  const uint32_t value = uint32_t(raw(pool, i));
  *nameHolder = pool;
  *nameIndex = int32_t(value >> 16);
  *descriptorHolder = pool;
  *descriptorIndex = int32_t(value & 0xFFFF);
  return *descriptorIndex;
}

// ---- names ----------------------------------------------------------------------------------------

void kelvraCPool_getClassName(ThreadContext* ctx, ObjectRef pool, int32_t i, ObjectRef* holder,
                              int32_t* index) {
  if (slotIsReference(ctx, pool, i)) {
    kelvraClasses_getClassName(ObjectRef(raw(pool, i)), holder, index);
    return;
  }
  if (kelvraCPool_getTag(ctx, pool, i) == CPOOL_TAG_IMAGE_CLASS) {
    kelvraGC_saveLocal(ctx, pool);
    imageClassName(ctx, raw(pool, i), holder, index);
    kelvraGC_releaseLocal(ctx);
    return;
  }
  *holder = pool;
  *index = raw(pool, i);
}

void kelvraCPool_getRefNameAndType(ThreadContext* ctx, ObjectRef pool, int32_t i, ObjectRef* nameHolder,
                                   int32_t* nameIndex, ObjectRef* descriptorHolder,
                                   int32_t* descriptorIndex) {
  kelvraCPool_getNameAndType(ctx, pool, raw(pool, i) & 0xFFFF, nameHolder, nameIndex, descriptorHolder,
                             descriptorIndex);
}

void kelvraCPool_getRefClassName(ThreadContext* ctx, ObjectRef pool, int32_t i, ObjectRef* holder,
                                 int32_t* index) {
  if (slotIsReference(ctx, pool, i)) {
    const ObjectRef member = ObjectRef(raw(pool, i));
    kelvraClasses_getClassName(kelvraGC_getObjectWord(member, METHOD_DECLARING_CLASS), holder, index);
    return;
  }
  const int32_t hi = int32_t(uint32_t(raw(pool, i)) >> 16);
  if (isPreResolved(pool, hi)) {
    // The class is named by its class number in the image.
    kelvraGC_saveLocal(ctx, pool);
    imageClassName(ctx, hi & 0x7FFF, holder, index);
    kelvraGC_releaseLocal(ctx);
    return;
  }
  kelvraCPool_getClassName(ctx, pool, hi, holder, index);
}

void kelvraCPool_getRefMemberNameAndType(ThreadContext* ctx, ObjectRef pool, int32_t i,
                                         ObjectRef* nameHolder, int32_t* nameIndex,
                                         ObjectRef* descriptorHolder, int32_t* descriptorIndex) {
  if (slotIsReference(ctx, pool, i)) {
    kelvraClasses_getMemberNameAndType(ctx, ObjectRef(raw(pool, i)), nameHolder, nameIndex,
                                       descriptorHolder, descriptorIndex);
    return;
  }
  if (isPreResolved(pool, int32_t(uint32_t(raw(pool, i)) >> 16))) {
    // A position in a declared list names no NameAndType; the member is not known until resolved.
    *nameHolder = 0;
    *nameIndex = -1;
    *descriptorHolder = 0;
    *descriptorIndex = -1;
    return;
  }
  kelvraCPool_getRefNameAndType(ctx, pool, i, nameHolder, nameIndex, descriptorHolder, descriptorIndex);
}

int32_t kelvraCPool_stringEquals(ThreadContext* ctx, ObjectRef poolA, int32_t i, ObjectRef poolB, int32_t j) {
  const bool resolvedA = slotIsReference(ctx, poolA, i);
  const bool resolvedB = slotIsReference(ctx, poolB, j);
  if (resolvedA && resolvedB) {
    return kelvraClasses_compareCharArrays(ctx, ObjectRef(raw(poolA, i)), ObjectRef(raw(poolB, j))) == 0;
  }
  if (resolvedA) return kelvraClasses_compareNameToChars(ctx, poolB, raw(poolB, j), ObjectRef(raw(poolA, i))) == 0;
  if (resolvedB) return kelvraClasses_compareNameToChars(ctx, poolA, raw(poolA, i), ObjectRef(raw(poolB, j))) == 0;
  return kelvraUTF8_compare(ctx, poolA, raw(poolA, i), poolB, raw(poolB, j)) == 0;
}

ObjectRef kelvraCPool_forMemberWrapper(ObjectRef member) {
  const ObjectRef declaring = kelvraGC_getObjectWord(member, METHOD_DECLARING_CLASS);
  return declaring != 0 ? kelvraGC_getObjectWord(declaring, CLASS_CPOOL_DATA) : 0;
}
