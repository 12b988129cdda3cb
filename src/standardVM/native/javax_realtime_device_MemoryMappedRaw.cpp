// The natives of javax/realtime/device: single loads and stores of the MemoryMappedRaw classes
// and MemoryMappedRegionFactory's mapping of physical memory. Direct natives inside the VM.
//
// A load or store reaches only the bytes of a mapping recorded in the VM's table of raw-memory
// mappings (anything else is refused with IllegalArgumentException), and a region is mapped only
// within the physical ranges the application is configured with.
#include <cstring>

#include "kelvra_exceptions.h"
#include "kelvra_os.h"
#include "kelvra_realtime.h"
#include "kelvra_scheduler.h"
#include "kelvra_vm.h"

namespace {

template <typename T>
void checkMapped(ThreadContext* ctx, int64_t address) {
  if (!kelvraRealtime_mappingCovers(address, sizeof(T))) {
    kelvra_throwIllArgExccmsg(ctx, "address outside the raw memory mappings");
  }
}

template <typename T>
T load(ThreadContext* ctx, int64_t address) {
  checkMapped<T>(ctx, address);
  T value;
  std::memcpy(&value, reinterpret_cast<const void*>(address), sizeof(T));
  return value;
}

template <typename T>
void store(ThreadContext* ctx, int64_t address, T value) {
  checkMapped<T>(ctx, address);
  std::memcpy(reinterpret_cast<void*>(address), &value, sizeof(T));
}

}  // namespace

extern "C" {

#define KELVRA_DEVICE_ACCESSORS(Name, CType)                                                                  \
  CType Kvl_javax_realtime_device_MemoryMappedRaw##Name##_get(ThreadContext* ctx, int64_t address) {          \
    return load<CType>(ctx, address);                                                                         \
  }                                                                                                           \
  void Kvl_javax_realtime_device_MemoryMappedRaw##Name##_set(ThreadContext* ctx, int64_t address, CType value) { \
    store<CType>(ctx, address, value);                                                                        \
  }
KELVRA_DEVICE_ACCESSORS(Byte, int8_t)
KELVRA_DEVICE_ACCESSORS(Short, int16_t)
KELVRA_DEVICE_ACCESSORS(Int, int32_t)
KELVRA_DEVICE_ACCESSORS(Long, int64_t)
KELVRA_DEVICE_ACCESSORS(Float, float)
KELVRA_DEVICE_ACCESSORS(Double, double)
#undef KELVRA_DEVICE_ACCESSORS

// Maps outside the VM; 0 when the range is not admitted or cannot be mapped.
int64_t Kvl_javax_realtime_device_MemoryMappedRegionFactory_map(ThreadContext* ctx, int64_t offset, int32_t size) {
  const int64_t length = size;   // widened with its sign: a negative size is refused below
  if (!kelvraRealtime_physicalRangeAdmitted(ctx, offset, length)) return 0;
  kelvraScheduler_leaveVm(ctx);
  void* mapping = kelvraOS_mapPhysicalMemory(offset, length);
  kelvraScheduler_enterVm(ctx);
  if (mapping == nullptr) return 0;
  const int64_t address = reinterpret_cast<int64_t>(mapping);
  kelvraRealtime_addMapping(address, length);
  return address;
}

}  // extern "C"
