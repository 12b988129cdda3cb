// Element access on both array shapes: contiguous runs (depth 0) and block trees of fan-out 8.
#include <cstring>

#include "kelvra_gc.h"

namespace {

template <class T, int Shift>
inline T* elementPtr(ObjectRef array, int32_t index) {
  return reinterpret_cast<T*>(kelvraGC_arrayElementAddress(array, index, Shift));
}

}  // namespace

uint32_t kelvraGC_GetArray8(ObjectRef a, int32_t i) { return *elementPtr<uint8_t, 0>(a, i); }
void kelvraGC_SetArray8(ObjectRef a, int32_t i, uint32_t v) { *elementPtr<uint8_t, 0>(a, i) = uint8_t(v); }
uint32_t kelvraGC_GetArray16(ObjectRef a, int32_t i) { return *elementPtr<uint16_t, 1>(a, i); }
void kelvraGC_SetArray16(ObjectRef a, int32_t i, uint32_t v) { *elementPtr<uint16_t, 1>(a, i) = uint16_t(v); }
int32_t kelvraGC_GetArray32(ObjectRef a, int32_t i) { return *elementPtr<int32_t, 2>(a, i); }
void kelvraGC_SetArray32(ObjectRef a, int32_t i, int32_t v) { *elementPtr<int32_t, 2>(a, i) = v; }
int32_t kelvraGC_GetArray32Mix(ObjectRef a, int32_t i) { return *elementPtr<int32_t, 2>(a, i); }
void kelvraGC_SetArray32Mix(ObjectRef a, int32_t i, int32_t v) { *elementPtr<int32_t, 2>(a, i) = v; }
float kelvraGC_GetArrayFloat(ObjectRef a, int32_t i) { return *elementPtr<float, 2>(a, i); }
void kelvraGC_SetArrayFloat(ObjectRef a, int32_t i, float v) { *elementPtr<float, 2>(a, i) = v; }
int32_t* kelvraGC_GetArray32Adr(ObjectRef a, int32_t i) { return elementPtr<int32_t, 2>(a, i); }
int64_t* kelvraGC_GetArray64Adr(ObjectRef a, int32_t i) { return elementPtr<int64_t, 3>(a, i); }
// 64-bit elements lie in two words of a 4-byte aligned block word: moved with memcpy.
int64_t kelvraGC_GetArray64(ObjectRef a, int32_t i) {
  int64_t v;
  memcpy(&v, kelvraGC_GetArray64Adr(a, i), sizeof v);
  return v;
}
void kelvraGC_SetArray64(ObjectRef a, int32_t i, int64_t v) { memcpy(kelvraGC_GetArray64Adr(a, i), &v, sizeof v); }
double kelvraGC_GetArrayDouble(ObjectRef a, int32_t i) {
  double v;
  memcpy(&v, kelvraGC_GetArray64Adr(a, i), sizeof v);
  return v;
}
void kelvraGC_SetArrayDouble(ObjectRef a, int32_t i, double v) { memcpy(kelvraGC_GetArray64Adr(a, i), &v, sizeof v); }
ObjectRef kelvraGC_GetRefArray(ObjectRef a, int32_t i) { return *elementPtr<ObjectRef, 2>(a, i); }

void kelvraGC_SetRefArray(ThreadContext* ctx, ObjectRef a, int32_t i, ObjectRef value) {
  ObjectRef* slot = elementPtr<ObjectRef, 2>(a, i);
  kelvraGC_shade(ctx->gcRecord, value);
  *slot = value;
}

void kelvraGC_setArray32MixRef(ThreadContext* ctx, ObjectRef a, int32_t i, ObjectRef value) {
  uint8_t* address = kelvraGC_arrayElementAddress(a, i, 2);
  ObjectRef block = kelvraGC_refOf(address);
  int32_t word = int32_t(((reinterpret_cast<uint64_t>(address) - kelvraMemoryBase) & 31) >> 2);
  GcRecord* gc = ctx->gcRecord;
  uint8_t* bitmap = kelvraGC_bitmap(gc, block);
  kelvraGC_shade(gc, value);
  *reinterpret_cast<ObjectRef*>(address) = value;
  *bitmap |= uint8_t(1u << word);
}
